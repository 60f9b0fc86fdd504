// What a skin can ask of the frame beyond the Chrome skin: the form's icon in place of the
// system-menu button, a client background picture of its own, and a text frame behind the
// caption text.

#include "FrameTestSupport.h"

#include "base/Color.h"
#include "skin/TStoredSkin.h"
#include "wm/Windows.h"

using namespace frametest;

namespace {

// The frame picture: a border colour, the caption band and the client part in colours of
// their own. The elements picture: the system-menu button's cell and a text frame whose
// fixed ends and middle differ.
constexpr TColor kBorder = base::RGB(60, 60, 60);
constexpr TColor kBand = base::RGB(40, 60, 110);
constexpr TColor kClientPart = base::RGB(230, 220, 200);
constexpr TColor kSysMenuCell = base::RGB(200, 120, 0);
constexpr TColor kFrameLeft = base::RGB(250, 0, 0);
constexpr TColor kFrameMiddle = base::RGB(0, 200, 0);
constexpr TColor kFrameRight = base::RGB(0, 0, 250);

void Fill(gfx::Bitmap& b, const TRect& r, TColor color) {
    for (int y = r.Top; y < r.Bottom; ++y)
        for (int x = r.Left; x < r.Right; ++x) b.SetPixel(x, y, color);
}

gfx::Bitmap FramePicture() {
    gfx::Bitmap b(100, 60);
    b.Fill(kBorder);
    Fill(b, {0, 2, 100, 18}, kBand);
    Fill(b, {4, 20, 96, 56}, kClientPart);
    return b;
}

gfx::Bitmap ElementsPicture() {
    gfx::Bitmap b(40, 40);
    b.Fill(kBorder);
    Fill(b, {0, 0, 14, 14}, kSysMenuCell);
    Fill(b, {0, 20, 5, 36}, kFrameLeft);
    Fill(b, {5, 20, 25, 36}, kFrameMiddle);
    Fill(b, {25, 20, 30, 36}, kFrameRight);
    return b;
}

// Every pixel of its own colour, so a tile placed wrongly shows.
gfx::Bitmap BackgroundPicture() {
    gfx::Bitmap b(7, 5);
    for (int y = 0; y < 5; ++y)
        for (int x = 0; x < 7; ++x) b.SetPixel(x, y, base::RGB(30 * x + 10, 40 * y + 20, 90));
    return b;
}

// `bgpictureindex` names picture 2 or, with -1, no background picture.
std::string FrameSkin(int bgPictureIndex) {
    return "[VERSION]\nskinname=Rahmenprobe\n[PICTURES]\n"
           "[FORMINFO]\nlefttoppoint=20,20\nrighttoppoint=80,20\nleftbottompoint=20,56\n"
           "rightbottompoint=80,56\nclientrect=4,20,96,56\nmaskrectarea=4,20,96,56\nborderwidth=3\n"
           "hittestlefttoppoint=6,6\nhittestrighttoppoint=94,6\nhittestleftbottompoint=6,54\n"
           "hittestrightbottompoint=94,54\ncaptionrect=4,2,96,18\nbgpictureindex=" +
           std::to_string(bgPictureIndex) +
           "\n[SKINOBJECTS]\ncount=2\n0=caption:caption\n1=sysmenubutton:stdbutton\n"
           "[caption]\nactivepictureindex=0\nskinrectinapicture=0\nskinrect=4,2,96,18\n"
           "textrect=2,0,90,16\nfontname=Arial\nfontheight=12\nfontcolor=16777215\n"
           "activefontcolor=16777215\nalignment=taleftjustify\nshadow=0\n"
           "framerect=0,20,30,36\nframetextrect=5,2,25,14\nframeleftoffset=5\nframerightoffset=5\n"
           "[sysmenubutton]\nactivepictureindex=0\nskinrectinapicture=1\nskinrect=0,0,14,14\n"
           "command=cmsysmenu\n"
           "[SKINCONTROLS]\ncount=0\n";
}

struct ProbeSkinTest : FrameTest {
    skin::TStoredSkin stored;
    skin::TSkinData probe;
    TForm* form = nullptr;
    skin::TSkinForm* frame = nullptr;

    void SetUpFrame(int bgPictureIndex = 2) {
        stored.SetIniStrings(skin::SplitLines(FrameSkin(bgPictureIndex)));
        stored.Pictures().picture = FramePicture();
        stored.Pictures().activepictures = {ElementsPicture(), gfx::Bitmap(1, 1), BackgroundPicture()};
        probe.SetStoredSkin(&stored);
        ASSERT_FALSE(probe.Empty());
        frame = MakeFramedForm(form, bsSizeable, TRect::FromSize(100, 100, 300, 200),
                               {skin::biSystemMenu}, &probe);
        ASSERT_TRUE(frame->Skinned());
    }
    gfx::Bitmap Window() {
        h.ProcessPending();
        return h.WindowImage(form->Handle());
    }
    static int Count(const gfx::Bitmap& img, const TRect& r, TColor c) {
        int n = 0;
        for (int y = r.Top; y < r.Bottom; ++y)
            for (int x = r.Left; x < r.Right; ++x) n += img.Pixel(x, y) == c;
        return n;
    }
};

}  // namespace

TEST_F(ProbeSkinTest, ShowIconDrawsTheFormsIconInPlaceOfTheSystemMenuButton) {
    SetUpFrame();
    skin::TActiveSkinObject* sysMenu = frame->FindElement("sysmenubutton");
    ASSERT_NE(sysMenu, nullptr);
    // At the caption rectangle's left edge, vertically centred in it.
    EXPECT_EQ(sysMenu->WindowRect, (TRect{4, 3, 18, 17}));
    gfx::Bitmap plain = Window();
    EXPECT_EQ(Count(plain, sysMenu->WindowRect, kSysMenuCell), 14 * 14);

    frame->SetShowIcon(true);
    // The small icon's size at the button's place.
    EXPECT_EQ(sysMenu->WindowRect, (TRect{4, 3, 20, 19}));
    gfx::Bitmap icon = Window();
    const TRect r = sysMenu->WindowRect;
    EXPECT_EQ(Count(icon, r, kSysMenuCell), 0);
    EXPECT_EQ(icon.Pixel(r.Left, r.Top), base::ColorToRGB(clBtnFace));
    EXPECT_GT(Count(icon, r, base::ColorToRGB(clBtnText)), 10);  // the symbol

    frame->SetShowIcon(false);
    EXPECT_EQ(sysMenu->WindowRect, (TRect{4, 3, 18, 17}));
    EXPECT_EQ(Count(Window(), sysMenu->WindowRect, kSysMenuCell), 14 * 14);
}

TEST_F(ProbeSkinTest, AClientBackgroundPictureIsTiledFromTheClientsTopLeft) {
    SetUpFrame();
    const TRect client = wm::GetClientRectInWindow(form->Handle());
    ASSERT_EQ(client, (TRect{4, 20, 296, 196}));
    const gfx::Bitmap bg = BackgroundPicture();
    gfx::Bitmap img = Window();
    for (TPoint p : {TPoint{0, 0}, TPoint{6, 4}, TPoint{7, 5}, TPoint{10, 3}, TPoint{150, 99},
                     TPoint{291, 175}})
        EXPECT_EQ(img.Pixel(client.Left + p.X, client.Top + p.Y), bg.Pixel(p.X % 7, p.Y % 5))
            << p.X << "," << p.Y;
    EXPECT_EQ(Count(img, client, kClientPart), 0);
}

TEST_F(ProbeSkinTest, WithoutABackgroundPictureTheClientPartOfTheFramePictureFillsIt) {
    SetUpFrame(-1);
    const TRect client = wm::GetClientRectInWindow(form->Handle());
    EXPECT_EQ(Count(Window(), client, kClientPart), client.Width() * client.Height());
}

TEST_F(ProbeSkinTest, ATextFramePlacesTheCaptionTextInItsTextRectangleAndDrawsBehindIt) {
    SetUpFrame();
    auto* caption = dynamic_cast<skin::TSkinCaptionObject*>(frame->FindElement("caption"));
    ASSERT_NE(caption, nullptr);
    // The caption runs from the system-menu button (right edge 18) to 296.
    ASSERT_EQ(caption->WindowRect, (TRect{18, 2, 296, 18}));
    gfx::Bitmap img = Window();
    // "textrect" 2,0,90,16 grown with the caption is 20,2,294,18; the text frame moves it
    // in by "frametextrect" (5 and 2 from the left and top, 5 from the right).
    EXPECT_EQ(caption->LastTextRect, (TRect{25, 4, 289, 18}));
    EXPECT_EQ(caption->LastText, "Velmora");

    // The frame lies so that its text rectangle's top-left is the text's position.
    const skin::CaptionTextLayout t =
        skin::LayoutCaptionText(caption->Caption(), "Velmora", caption->LastTextRect);
    ASSERT_EQ(t.x, 25);
    const int w = t.font.TextWidth(t.shown);
    const int top = t.y - 2;
    const int left = t.x - 5;
    EXPECT_EQ(img.Pixel(left - 1, top + 1), kBand);
    for (int x = left; x < left + 5; ++x) EXPECT_EQ(img.Pixel(x, top + 1), kFrameLeft) << x;
    // As wide as the text plus the frame's ends: the middle stretches to the text.
    for (int x = left + 5; x < left + 5 + w; ++x) EXPECT_EQ(img.Pixel(x, top), kFrameMiddle) << x;
    for (int x = left + 5 + w; x < left + 10 + w; ++x) EXPECT_EQ(img.Pixel(x, top + 1), kFrameRight) << x;
    EXPECT_EQ(img.Pixel(left + 10 + w, top + 1), kBand);
    EXPECT_EQ(img.Pixel(left, top + 15), kFrameLeft);
    // The text is drawn over the frame's middle, and nothing of it beyond the frame.
    const TRect middle{left + 5, top, left + 5 + w, top + 16};
    EXPECT_GT(middle.Width() * middle.Height() - Count(img, middle, kFrameMiddle), 20);
    const TRect beyond{left + 10 + w, 2, 296, 18};
    EXPECT_EQ(Count(img, beyond, kBand), beyond.Width() * beyond.Height());
}
