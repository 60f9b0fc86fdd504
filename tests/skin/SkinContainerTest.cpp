/*
 * Checks the packed skin container from end to end. MakeContainer lays out a version, three
 * picture flags, each optionally followed by BMP bytes, a picture count, the extra pictures and
 * the INI text. DeflateSkin packs that into a TCompressedStoredSkin, and TSkinData parses it and
 * reports each load through the notice sink. A successful load and a version-rejected load both
 * send WM_SKIN_CHANGING, WM_SKIN_CHANGED and WM_SKIN_REFIT. A load that throws stops after
 * WM_SKIN_CHANGING with the skin cleared. TStoredSkin feeds the data from INI lines and in-memory
 * pictures, and the importer builds a container from an INI file and the BMP files it names.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "gfx/ImageError.h"
#include "skin/SkinImporter.h"
#include "skin/TCompressedStoredSkin.h"
#include "skin/TSkinData.h"
#include "skin/TStoredSkin.h"
#include "SkinTestSupport.h"

using namespace skin;
using skintest::MakeContainer;
using skintest::SolidBmp;

namespace {

// The smallest text used here: all five sections, CR LF line ends, and one object and one control,
// so index 0 of each list can be looked up by name.
const std::string kMinimalText =
    "[VERSION]\r\nskinname=Probe\r\n[PICTURES]\r\n[FORMINFO]\r\nclientrect=5,24,157,135\r\n"
    "[SKINOBJECTS]\r\ncount=1\r\n0=caption:caption\r\n[SKINCONTROLS]\r\ncount=1\r\n0=button:button\r\n";

// Packs a container with DeflateSkin into a fresh stored skin, the form LoadCompressedSkin reads.
std::unique_ptr<TCompressedStoredSkin> Compressed(const std::vector<uint8_t>& container) {
    auto stored = std::make_unique<TCompressedStoredSkin>();
    stored->SetCompressedData(DeflateSkin(container));
    return stored;
}

// Skin data with a recording sink attached from construction on, so every notice of every load is
// captured. Data is declared after the sink, so it is destroyed first and never outlives the sink
// it points to.
struct Loader {
    int owner = 0;
    skintest::RecordingSink sink;
    TSkinData data;
    Loader() {
        sink.owner = &owner;
        sink.forms = {&owner};
        data.SetNoticeSink(&sink);
    }
};

}  // namespace

TEST(SkinContainer, ThreeEmptyFlagsAndNoPicturesPutTheTextAtByte11) {
    // With all three pictures empty, the version takes the bytes before offset 4. Bytes 4, 5 and 6
    // are the frame, inactive and mask flags, where 1 means no picture. Bytes 7 to 10 hold the
    // picture count, so the text begins at byte 11.
    std::vector<uint8_t> c = MakeContainer(1, {{}, {}, {}}, {}, kMinimalText);
    EXPECT_EQ(c[4], 1);
    EXPECT_EQ(c[5], 1);
    EXPECT_EQ(c[6], 1);
    EXPECT_EQ(c[7] | c[8] | c[9] | c[10], 0);  // count 0
    EXPECT_EQ(c[11], '[');

    Loader l;
    l.data.LoadCompressedSkin(*Compressed(c));
    EXPECT_FALSE(l.data.Empty());
    EXPECT_TRUE(l.data.Picture().IsEmpty());
    EXPECT_TRUE(l.data.Mask().IsEmpty());
    EXPECT_TRUE(l.data.ActivePictures().empty());
    EXPECT_EQ(l.data.VersionInfo().skinname, "Probe");
    EXPECT_EQ(l.data.FindObjectRecord("caption"), 0);
    EXPECT_EQ(l.data.FindControlRecord("button"), 0);
    // A successful load sends the three notices in this order.
    EXPECT_EQ(l.sink.Messages(), (std::vector<unsigned>{WM_SKIN_CHANGING, WM_SKIN_CHANGED, WM_SKIN_REFIT}));
}

TEST(SkinContainer, PicturesLieBackToBackByTheirFileSize) {
    auto frame = SolidBmp(6, 4, 0x336699, 8);
    auto mask = SolidBmp(6, 4, clBlack, 1);
    auto extra1 = SolidBmp(3, 2, clWhite);
    auto extra2 = SolidBmp(5, 5, 0x123456, 8);
    std::vector<uint8_t> c = MakeContainer(1, {frame, {}, mask}, {extra1, extra2}, "[VERSION]");
    // The fields' offsets follow from the BMP sizes alone.
    const size_t inactiveFlag = 5 + frame.size();
    EXPECT_EQ(c[4], 0);
    EXPECT_EQ(c[inactiveFlag], 1);
    EXPECT_EQ(c[inactiveFlag + 1], 0);  // mask flag
    EXPECT_EQ(c[inactiveFlag + 2 + mask.size()], 2);  // count

    Loader l;
    l.data.LoadCompressedSkin(*Compressed(c));
    EXPECT_EQ(l.data.Picture().Width(), 6);
    EXPECT_EQ(l.data.Picture().Pixel(5, 3), 0x336699);
    EXPECT_TRUE(l.data.InactivePicture().IsEmpty());
    EXPECT_TRUE(l.data.Mask().IsBlack(0, 0));
    ASSERT_EQ(l.data.ActivePictures().size(), 2u);
    EXPECT_EQ(l.data.ActivePicture(1)->Pixel(4, 4), 0x123456);
    // Indices outside 0 to count minus 1, above or below, give null instead of throwing.
    EXPECT_EQ(l.data.ActivePicture(2), nullptr);
    EXPECT_EQ(l.data.ActivePicture(-1), nullptr);
}

TEST(SkinContainer, NoTextGivesAllDefaultsAndALastLineWithoutEndCounts) {
    Loader l;
    // An empty text still yields a non-empty skin, with default settings and no records.
    l.data.LoadCompressedSkin(*Compressed(MakeContainer(1, {{}, {}, {}}, {}, "")));
    EXPECT_FALSE(l.data.Empty());
    EXPECT_TRUE(l.data.ObjectRecords().empty());
    EXPECT_TRUE(l.data.ControlRecords().empty());

    // Loading again into the same data replaces the records. The text's last line has no CR LF and
    // is still read, so the edit control lands at index 0.
    l.data.LoadCompressedSkin(
        *Compressed(MakeContainer(1, {{}, {}, {}}, {}, "[SKINCONTROLS]\r\ncount=1\r\n0=edit:edit")));
    EXPECT_EQ(l.data.FindControlRecord("edit"), 0);
}

TEST(SkinContainer, VersionTwoLeavesTheSkinEmptyAndStillCompletes) {
    Loader l;
    l.data.LoadCompressedSkin(*Compressed(MakeContainer(1, {{}, {}, {}}, {}, kMinimalText)));
    // Only the second load's notices are checked below.
    l.sink.sent.clear();
    // A version 2 container is rejected without an exception. The skin is cleared, including the
    // one loaded before, yet all three notices are sent.
    l.data.LoadCompressedSkin(*Compressed(MakeContainer(2, {{}, {}, {}}, {}, kMinimalText)));
    EXPECT_TRUE(l.data.Empty());
    EXPECT_TRUE(l.data.ObjectRecords().empty());
    EXPECT_EQ(l.sink.Messages(), (std::vector<unsigned>{WM_SKIN_CHANGING, WM_SKIN_CHANGED, WM_SKIN_REFIT}));
}

TEST(SkinContainer, EmptyStoredSkinChangesNothing) {
    Loader l;
    l.data.LoadCompressedSkin(*Compressed(MakeContainer(1, {{}, {}, {}}, {}, kMinimalText)));
    l.sink.sent.clear();
    TCompressedStoredSkin empty;
    EXPECT_TRUE(empty.IsEmpty());
    // An empty stored skin is skipped before any notice: the previous skin stays loaded and the
    // sink receives nothing.
    l.data.LoadCompressedSkin(empty);
    EXPECT_FALSE(l.data.Empty());
    EXPECT_EQ(l.data.FindControlRecord("button"), 0);
    EXPECT_TRUE(l.sink.sent.empty());
}

TEST(SkinContainer, DamagedContainersFailWithTheSkinClearedAndNoCompletion) {
    auto good = DeflateSkin(MakeContainer(1, {SolidBmp(4, 4, clRed), {}, {}}, {}, kMinimalText));
    auto corrupt = good;
    // Flips bits in the middle of the packed stream.
    corrupt[corrupt.size() / 2] ^= 0x55;
    auto truncatedStream = std::vector<uint8_t>(good.begin(), good.begin() + long(good.size() / 2));
    // A picture slot filled with 60 bytes that are not a BMP. Any gfx::ImageError is accepted, so
    // this case gives no message.
    auto badBmp = MakeContainer(1, {{}, {}, {}}, {std::vector<uint8_t>(60, 'x')}, "");
    auto shortContainer = MakeContainer(1, {SolidBmp(4, 4, clRed)}, {}, "");
    shortContainer.resize(shortContainer.size() - 4);  // ends inside the flags

    struct Case {
        const char* name;
        std::vector<uint8_t> compressed;
        const char* message;
    };
    // Each case loads into a fresh Loader and must throw. A null message means only the
    // exception's class is checked.
    for (const Case& c : {Case{"corrupt", corrupt, "compression error"},
                          Case{"truncated stream", truncatedStream, "compression error"},
                          Case{"bad bmp", DeflateSkin(badBmp), nullptr},
                          Case{"short container", DeflateSkin(shortContainer), "Stream-Lesefehler"},
                          Case{"empty container", DeflateSkin({}), "Stream-Lesefehler"}}) {
        Loader l;
        TCompressedStoredSkin stored;
        stored.SetCompressedData(c.compressed);
        try {
            l.data.LoadCompressedSkin(stored);
            // Reached only when nothing was thrown. ADD_FAILURE records it and lets the state
            // checks below still run.
            ADD_FAILURE() << c.name << " loaded";
        } catch (const std::exception& e) {
            if (c.message) EXPECT_STREQ(e.what(), c.message) << c.name;
            else EXPECT_TRUE(dynamic_cast<const gfx::ImageError*>(&e)) << c.name;
        }
        // Whatever failed, the data is left empty and only the opening WM_SKIN_CHANGING was sent,
        // never the closing pair.
        EXPECT_TRUE(l.data.Empty()) << c.name;
        EXPECT_TRUE(l.data.Picture().IsEmpty()) << c.name;
        EXPECT_EQ(l.sink.Messages(), std::vector<unsigned>{WM_SKIN_CHANGING}) << c.name;
    }
}

TEST(StoredSkin, MissingSectionStopsWithAnEmptySkin) {
    Loader l;
    TStoredSkin stored;
    // Four of the five sections: SetStoredSkin loads at once, stops with an empty skin for lack of
    // [SKINCONTROLS], and still sends all three notices.
    stored.SetIniStrings({"[VERSION]", "[PICTURES]", "[FORMINFO]", "[SKINOBJECTS]"});
    l.data.SetStoredSkin(&stored);
    EXPECT_TRUE(l.data.Empty());
    EXPECT_EQ(l.sink.Messages(), (std::vector<unsigned>{WM_SKIN_CHANGING, WM_SKIN_CHANGED, WM_SKIN_REFIT}));

    // Loading from the same object again succeeds once its lines are complete, and it then holds
    // one 3 x 3 active picture.
    stored.SetIniStrings(SplitLines(kMinimalText));
    stored.Pictures().activepictures.emplace_back(3, 3);
    l.data.SetStoredSkin(&stored);
    EXPECT_FALSE(l.data.Empty());
    EXPECT_EQ(l.data.ActivePictures().size(), 1u);
    EXPECT_EQ(l.data.FormInfo().clientrect, TRect(5, 24, 157, 135));
}

TEST(StoredSkin, PicturesDataRoundTripsAndDestructionDropsTheReference) {
    TSkinData data;
    {
        TStoredSkin stored;
        stored.Pictures().picture = gfx::Bitmap(7, 3);
        stored.Pictures().picture.SetPixel(6, 2, clRed);
        stored.Pictures().activepictures.emplace_back(2, 2);
        TStoredSkin copy;
        // PicturesData turns every picture into one block. SetPicturesData on another stored skin
        // restores the frame's pixels, the active picture count and the empty mask.
        copy.SetPicturesData(stored.PicturesData());
        EXPECT_EQ(copy.Pictures().picture.Pixel(6, 2), clRed);
        EXPECT_EQ(copy.Pictures().activepictures.size(), 1u);
        EXPECT_TRUE(copy.Pictures().mask.IsEmpty());

        stored.SetIniStrings(SplitLines(kMinimalText));
        data.SetStoredSkin(&stored);
        EXPECT_EQ(data.StoredSkin(), &stored);
    }
    // Destroying the stored skin clears the data's reference to it, but the skin already parsed
    // from it, pixels included, stays loaded.
    EXPECT_EQ(data.StoredSkin(), nullptr);
    EXPECT_FALSE(data.Empty());  // the loaded skin stays
    EXPECT_EQ(data.Picture().Pixel(6, 2), clRed);
}

// Each test writes its INI and BMP files into a folder named after the process ID under the
// temporary directory. SetUp creates the folder and TearDown removes it with its contents.
class SkinImport : public ::testing::Test {
protected:
    std::filesystem::path dir = std::filesystem::temp_directory_path() /
                                ("velmora_skin_import_" + std::to_string(::getpid()));
    void SetUp() override { std::filesystem::create_directories(dir); }
    void TearDown() override { std::filesystem::remove_all(dir); }
    // Writes the bytes unchanged in binary mode, replacing any file of that name. The string
    // overload keeps LF line ends as they are.
    void Write(const std::string& name, const std::vector<uint8_t>& bytes) {
        std::ofstream(dir / name, std::ios::binary)
            .write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
    }
    void Write(const std::string& name, const std::string& text) {
        Write(name, std::vector<uint8_t>(text.begin(), text.end()));
    }
};

TEST_F(SkinImport, PacksPicturesAndLinesAtLevelNine) {
    auto frame = SolidBmp(8, 6, 0x808080, 8);
    Write("frame.bmp", frame);
    Write("a.bmp", SolidBmp(3, 3, clWhite, 8));
    Write("b.bmp", SolidBmp(2, 2, clBlack, 1));
    // LF-only lines and no final line end: the container gets CR LF after every line.
    Write("skin.ini",
          "[VERSION]\nskinname=T\n[PICTURES]\npicture=frame.bmp\ninactivepicture=\nmask=\n"
          "activepicturescount=2\n0=a.bmp\n1=b.bmp\n[FORMINFO]\n[SKINOBJECTS]\n[SKINCONTROLS]");
    TCompressedStoredSkin stored;
    // The importer finds the picture files named in the INI beside the INI file itself.
    ASSERT_TRUE(stored.ImportFile((dir / "skin.ini").string()));
    // Only the file's own name is kept, not its folder.
    EXPECT_EQ(stored.FileName(), "skin.ini");
    ASSERT_GE(stored.CompressedData().size(), 2u);
    // The packed data must begin with the two header bytes that mark packing at level nine.
    EXPECT_EQ(stored.CompressedData()[0], 0x78);
    EXPECT_EQ(stored.CompressedData()[1], 0xDA);

    std::vector<uint8_t> c = stored.Unpack();
    EXPECT_EQ(c[0], 1);
    EXPECT_EQ(c[4], 0);
    // The frame BMP is copied byte for byte right after its flag 0 at offset 4.
    EXPECT_TRUE(std::equal(frame.begin(), frame.end(), c.begin() + 5));
    EXPECT_EQ(c[5 + frame.size()], 1);      // no inactive picture
    EXPECT_EQ(c[5 + frame.size() + 1], 1);  // no mask
    EXPECT_EQ(c[5 + frame.size() + 2], 2);  // count
    // The last 18 bytes are CR LF, [SKINCONTROLS] (14 bytes) and CR LF. The previous line's LF
    // became CR LF, and the final line, which had no end, got one appended.
    std::string tail(c.end() - 18, c.end());
    EXPECT_EQ(tail, "\r\n[SKINCONTROLS]\r\n");

    Loader l;
    l.data.LoadCompressedSkin(stored);
    ASSERT_EQ(l.data.ActivePictures().size(), 2u);
    // Index 1 is b.bmp, the 2 x 2 black 1-bit picture.
    EXPECT_TRUE(l.data.ActivePicture(1)->IsBlack(1, 1));
    EXPECT_EQ(l.data.VersionInfo().skinname, "T");
}

// A first, successful import sets the container and file name that the three failing imports must
// leave untouched.
TEST_F(SkinImport, FailuresKeepTheOldContainer) {
    Write("ok.ini", "[VERSION]\n[PICTURES]\n[FORMINFO]\n[SKINOBJECTS]\n[SKINCONTROLS]\n");
    TCompressedStoredSkin stored;
    ASSERT_TRUE(stored.ImportFile((dir / "ok.ini").string()));
    const std::vector<uint8_t> before(stored.CompressedData().begin(), stored.CompressedData().end());

    Write("nosection.ini", "[VERSION]\n[PICTURES]\n[FORMINFO]\n[SKINOBJECTS]\n");
    // A missing section makes the import return false without throwing. A named picture file that
    // does not exist throws gfx::ImageFileError.
    EXPECT_FALSE(stored.ImportFile((dir / "nosection.ini").string()));
    Write("nofile.ini", "[VERSION]\n[PICTURES]\npicture=missing.bmp\n[FORMINFO]\n[SKINOBJECTS]\n[SKINCONTROLS]\n");
    EXPECT_THROW(stored.ImportFile((dir / "nofile.ini").string()), gfx::ImageFileError);
    // A file that starts with "BM" but is no picture throws gfx::ImageError.
    Write("junk.bmp", std::string("BM not a picture at all, really not"));
    Write("junk.ini", "[VERSION]\n[PICTURES]\nactivepicturescount=1\n0=junk.bmp\n[FORMINFO]\n[SKINOBJECTS]\n[SKINCONTROLS]\n");
    EXPECT_THROW(stored.ImportFile((dir / "junk.ini").string()), gfx::ImageError);

    // Byte for byte, the container and its file name are still those of the first import.
    EXPECT_EQ(std::vector<uint8_t>(stored.CompressedData().begin(), stored.CompressedData().end()), before);
    EXPECT_EQ(stored.FileName(), "ok.ini");
}

TEST(SkinContainer, InflatingRestoresDataFarLargerThanItsPackedForm) {
    // A thousand-fold packing makes the unpacked result grow many times over.
    std::vector<uint8_t> data(3 << 20, 0);
    // Zero bytes with a marker every 4099 bytes. The cast wraps i / 4099 past 255, and the first
    // marker is 0 like its neighbours. 3 << 20 gives 3,145,728 bytes.
    for (size_t i = 0; i < data.size(); i += 4099) data[i] = static_cast<uint8_t>(i / 4099);
    const auto packed = DeflateSkin(data);
    // Packing must shrink the input below 1 percent, here under about 31,457 bytes, before the
    // round trip is checked.
    ASSERT_LT(packed.size() * 100, data.size());
    EXPECT_EQ(InflateSkin(packed), data);
    // Empty input packs and unpacks back to empty output.
    EXPECT_TRUE(InflateSkin(DeflateSkin({})).empty());
}
