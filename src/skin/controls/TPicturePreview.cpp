/*
 * A lowered skinned panel that holds one decoded bitmap and draws it over whichever panel face is
 * painted, default or skinned. LoadFile picks the decoder from the file's first two bytes and
 * leaves the bitmap empty on any other data or on an exception. PictureRect fits the bitmap inside
 * a 4-pixel margin, never enlarging it, and centres it.
 */
#include "skin/controls/TPicturePreview.h"

#include <algorithm>

#include "gfx/BmpCodec.h"
#include "gfx/ImageFile.h"
#include "gfx/JpegCodec.h"

namespace skin {

TPicturePreview::TPicturePreview(TComponent* owner) : TSkinPanel(owner) {
    SetBorderStyle(bvLowered);
}

void TPicturePreview::LoadFile(const std::string& path) {
    picture_ = {};
    try {
        std::vector<uint8_t> bytes = gfx::ReadImageFile(path);
        // Files that start neither with FF D8 nor with 'B' 'M' fall through with picture_ still
        // empty.
        if (bytes.size() >= 2 && bytes[0] == 0xFF && bytes[1] == 0xD8)
            picture_ = gfx::DecodeJpeg(bytes);
        else if (bytes.size() >= 2 && bytes[0] == 'B' && bytes[1] == 'M')
            picture_ = gfx::DecodeBmp(bytes).pixels;
    } catch (const std::exception&) {
        picture_ = {};  // not a picture we can show: an empty preview says so
    }
    Invalidate();
}

void TPicturePreview::Clear() {
    picture_ = {};
    Invalidate();
}

TRect TPicturePreview::PictureRect() const {
    if (picture_.IsEmpty()) return {};
    int aw = Width() - 8, ah = Height() - 8;
    // Example: a 400x300 picture in a 208x158 panel gives aw=200, ah=150, scale=min(1, 0.5,
    // 0.5)=0.5, so a 200x150 rectangle at (4,4).
    double scale = std::min({1.0, static_cast<double>(aw) / picture_.Width(),
                             static_cast<double>(ah) / picture_.Height()});
    // At least one pixel each way, so even a tiny panel gets a non-empty rectangle.
    int w = std::max(1, static_cast<int>(picture_.Width() * scale));
    int h = std::max(1, static_cast<int>(picture_.Height() * scale));
    return TRect::FromSize((Width() - w) / 2, (Height() - h) / 2, w, h);
}

void TPicturePreview::DrawPicture(gfx::Bitmap& bitmap) const {
    if (picture_.IsEmpty()) return;
    gfx::Canvas c(bitmap);
    c.CopyRect(PictureRect(), picture_, picture_.Bounds());
}

void TPicturePreview::DrawDefaultImage(gfx::Bitmap& bitmap) {
    TSkinPanel::DrawDefaultImage(bitmap);
    DrawPicture(bitmap);
}

void TPicturePreview::DrawSkinImage(gfx::Bitmap& bitmap) {
    TSkinPanel::DrawSkinImage(bitmap);
    DrawPicture(bitmap);
}

}  // namespace skin
