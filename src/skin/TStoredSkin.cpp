/*
 * Fills a stored skin's pictures from container bytes, or fills its pictures and lines from a
 * description file and the bitmaps it names. Both paths build a fresh SkinPictureSet and move it
 * in only after every read succeeds, so a failure leaves the old contents. Decode turns an empty
 * byte vector into an empty bitmap.
 */
#include "skin/TStoredSkin.h"

#include "gfx/BmpCodec.h"
#include "skin/SkinImporter.h"

namespace skin {
namespace {

gfx::Bitmap Decode(const std::vector<uint8_t>& bmp) {
    return bmp.empty() ? gfx::Bitmap() : gfx::ReadBmp(bmp);
}

}  // namespace

void TStoredSkin::SetPicturesData(std::span<const uint8_t> data) {
    SkinPictureSet pictures;
    SkinContainerReader reader(data);
    reader.ReadPictures(pictures);
    pictures_ = std::move(pictures);
}

void TStoredSkin::ImportFile(const std::string& iniPath) {
    SkinSourceFiles files = ReadSkinSourceFiles(iniPath, ReadSkinDescriptionFile(iniPath));
    SkinPictureSet pictures;
    pictures.picture = Decode(files.picture);
    pictures.inactivepicture = Decode(files.inactivepicture);
    pictures.mask = Decode(files.mask);
    // The active pictures keep the order of the files.
    for (const auto& bmp : files.activepictures) pictures.activepictures.push_back(Decode(bmp));
    pictures_ = std::move(pictures);
    // The lines and file name change only after every picture is decoded.
    iniStrings_ = std::move(files.lines);
    fileName_ = FileNameWithoutDirectory(iniPath);
}

}  // namespace skin
