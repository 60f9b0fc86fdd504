// The skinned frame on real (headless) windows: client insets and size limits, the
// window's shape, hit codes, moving with snapping, roll-up, maximize and minimize, and the
// frame without a skin.

#include "FrameTestSupport.h"

#include "wm/Input.h"

using namespace frametest;

// The chrome skin's insets show in the client rectangle: 5 at the left and right, 24 at the top
// and 5 at the bottom. A 742 by 534 client area therefore gives a 752 by 563 window. The minimum
// frame is 162 wide and as tall as the frame alone, 24 + 5 = 29.
TEST_F(FrameTest, MainWindowFrameAddsTenByTwentyNineWithMinimumSize162By29) {
    TForm* form = nullptr;
    skin::TSkinForm* frame = MainWindow(form, &chromeData);
    ASSERT_TRUE(frame->Skinned());
    const HWND wnd = form->Handle();
    EXPECT_EQ(wm::GetClientRect(wnd), (TRect{0, 0, 742, 534}));
    EXPECT_EQ(wm::GetClientRectInWindow(wnd), (TRect{5, 24, 747, 558}));
    EXPECT_FALSE(wm::GetWindowStyle(wnd) & wm::WS_CAPTION);
    wm::MINMAXINFO info;
    // The message is sent directly, so the limits are read without sizing the window; the largest
    // tracking size equals the work area.
    wm::SendMessage(wnd, wm::WM_GETMINMAXINFO, 0, reinterpret_cast<wm::LPARAM>(&info));
    EXPECT_EQ(info.ptMinTrackSize, (TPoint{162, 29}));
    EXPECT_EQ(info.ptMaxTrackSize, (TPoint{wm::GetWorkArea().Width(), wm::GetWorkArea().Height()}));
    // A window made smaller than the frame's minimum grows to it when the skin arrives.
    TForm* small = nullptr;
    // Asked for 100 by 20, which is below both minimum sides, the form grows to exactly 162 by 29
    // once the skin is set.
    MakeFramedForm(small, bsSizeable, TRect::FromSize(10, 10, 100, 20), {skin::biSystemMenu}, &chromeData);
    EXPECT_EQ(small->Width(), 162);
    EXPECT_EQ(small->Height(), 29);
}

TEST_F(FrameTest, WindowShapeFollowsTheMaskSoCornerClicksReachTheDesktop) {
    TForm* form = nullptr;
    MainWindow(form, &chromeData);
    const HWND wnd = form->Handle();
    // The window is 752 pixels wide, so (0,0) and (751,0) are its outermost top corners, which the
    // mask leaves out; (376,2) lies midway along the top edge.
    auto region = wm::GetWindowRgn(wnd);
    ASSERT_TRUE(region.has_value());
    EXPECT_FALSE(region->Contains(0, 0));       // rounded top-left corner
    EXPECT_FALSE(region->Contains(751, 0));     // and top-right
    EXPECT_TRUE(region->Contains(376, 2));      // the top edge between them
    EXPECT_TRUE(region->Contains(5, 300));      // the mask area
    // The display gets the shape, and the corner is not the window's.
    EXPECT_TRUE(h.Display().SurfaceOf(wnd)->shape.has_value());
    // WindowFromPoint follows the shape the display holds. A point in a cut-off corner finds
    // another window beneath, while a point in the client area finds this one.
    EXPECT_NE(wm::WindowFromPoint(OnScreen(form, {0, 0})), wnd);
    EXPECT_EQ(wm::WindowFromPoint(OnScreen(form, {376, 300})), wnd);
    // Growing the window rebuilds the shape at the new size.
    form->SetBounds(form->Left(), form->Top(), 900, 600);
    h.ProcessPending();
    region = wm::GetWindowRgn(wnd);
    ASSERT_TRUE(region.has_value());
    EXPECT_FALSE(region->Contains(899, 0));
    EXPECT_TRUE(region->Contains(880, 300));
}

// Points are window coordinates of the 752 by 563 window: y 12 is in the 24-pixel caption band, x
// 1 and y 1 are on the edges, and (300,300) is in the client area.
TEST_F(FrameTest, HitCodesOfButtonsCaptionEdgesAndClient) {
    TForm* form = nullptr;
    skin::TSkinForm* frame = MainWindow(form, &chromeData);
    const TRect close = frame->FindElement("closebutton")->WindowRect;
    EXPECT_EQ(HitAt(form, Centre(close)), wm::HTOBJECT);
    EXPECT_EQ(HitAt(form, {300, 12}), wm::HTCAPTION);
    EXPECT_EQ(HitAt(form, {300, 300}), wm::HTCLIENT);
    EXPECT_EQ(HitAt(form, {300, 1}), wm::HTTOP);
    EXPECT_EQ(HitAt(form, {1, 300}), wm::HTLEFT);
    // The skin's mask area ends at the client area: the bottom edge sizes as the others do.
    EXPECT_EQ(HitAt(form, {300, 561}), wm::HTBOTTOM);
    EXPECT_EQ(HitAt(form, {300, 559}), wm::HTBOTTOM);
    EXPECT_EQ(HitAt(form, {1, 561}), wm::HTBOTTOMLEFT);
    EXPECT_EQ(HitAt(form, {750, 300}), wm::HTRIGHT);
    EXPECT_EQ(HitAt(form, {749, 560}), wm::HTBOTTOMRIGHT);
    // A press on a button neither moves nor sizes the window.
    const TRect before = form->BoundsRect();
    const TPoint at = OnScreen(form, Centre(close));
    // A 40-pixel diagonal drag in 4 steps that starts on the close button leaves the bounds
    // unchanged, so HTOBJECT neither moves nor sizes.
    h.Drag(at, at + TPoint{40, 40}, 4);
    EXPECT_EQ(form->BoundsRect(), before);
}

// The dialog is 400 by 300. Every third row is probed at its six outer columns on each side and at
// the middle, then every seventh column along its outer rows; no probe may return a sizing code.
TEST_F(FrameTest, SingleBorderNeverSizesAndNoBorderGetsNoFrame) {
    TForm* main = nullptr;
    MainWindow(main, &chromeData);
    TForm* dialog = nullptr;
    MakeFramedForm(dialog, bsSingle, TRect::FromSize(200, 150, 400, 300), {skin::biSystemMenu}, &chromeData);
    for (int y = 0; y < 300; y += 3)
        for (int x : {0, 1, 2, 3, 4, 5, 200, 394, 395, 396, 397, 398, 399})
            ASSERT_FALSE(wm::IsSizingHitCode(HitAt(dialog, {x, y}))) << x << "," << y;
    for (int x = 0; x < 400; x += 7)
        for (int y : {0, 1, 2, 3, 297, 298, 299})
            ASSERT_FALSE(wm::IsSizingHitCode(HitAt(dialog, {x, y}))) << x << "," << y;

    TForm* borderless = nullptr;
    skin::TSkinForm* frame = MakeFramedForm(
        borderless, bsNone, TRect::FromSize(300, 200, 300, 200), {skin::biSystemMenu}, &chromeData);
    const HWND wnd = borderless->Handle();
    // With bsNone the client area fills the whole 300 by 200 window and no region is set, so this
    // frame has no insets and no cut corners.
    EXPECT_EQ(wm::GetClientRectInWindow(wnd), (TRect{0, 0, 300, 200}));
    EXPECT_FALSE(wm::GetWindowRgn(wnd).has_value());
    // Its client background is the skin's; nothing of a frame is drawn over it.
    const gfx::Bitmap image = h.WindowImage(wnd);
    const TRect& c = chromeData.FormInfo().clientrect;
    // The window's top-left pixel must match the skin picture at the top-left of the skin's client
    // rectangle, which shows that the skin's client background is drawn with no frame over it.
    EXPECT_EQ(image.Pixel(0, 0), chromeData.Picture().Pixel(c.Left, c.Top));
    EXPECT_EQ(frame->FrameHitTest({1, 1}), wm::HTCLIENT);
}

// Snapping happens when the left edge comes within fewer than MagneticSize pixels of the work
// area: 4 pixels away snaps to the edge, 5 stays, and 60 is well clear.
TEST_F(FrameTest, MagneticSnapsToTheWorkAreaAtFourPixelsButNotAtFive) {
    TForm* form = nullptr;
    skin::TSkinForm* frame = MainWindow(form, &chromeData);
    frame->SetMagnetic(true);
    ASSERT_EQ(frame->MagneticSize(), 5);
    const TRect area = wm::GetWorkArea();
    // The drag grabs the caption at (300,12) and moves it sideways by the distance from the
    // current left to the target. Without snapping the form ends exactly at left; the lambda
    // returns where it actually landed.
    auto dragCaptionTo = [&](int left) {
        const TPoint grip = OnScreen(form, {300, 12});
        h.Drag(grip, grip + TPoint{left - form->Left(), 0}, 3);
        return form->Left();
    };
    EXPECT_EQ(dragCaptionTo(area.Left + 4), area.Left);
    EXPECT_EQ(dragCaptionTo(area.Left + 60), area.Left + 60);
    EXPECT_EQ(dragCaptionTo(area.Left + 5), area.Left + 5);
    frame->SetMagnetic(false);
    // With magnetism off, the same 4-pixel approach stays at area.Left + 4.
    EXPECT_EQ(dragCaptionTo(area.Left + 4), area.Left + 4);
}

TEST_F(FrameTest, SizingByTheBottomRightEdgeRebuildsTheFrame) {
    TForm* form = nullptr;
    skin::TSkinForm* frame = MainWindow(form, &chromeData);
    // Dragging the bottom-right grip by (-200,-100) gives 752 - 200 = 552 by 563 - 100 = 463, and
    // the close button's right edge follows at the 5-pixel right inset.
    const TPoint edge = OnScreen(form, {750, 561});
    h.Drag(edge, edge + TPoint{-200, -100}, 4);
    EXPECT_EQ(form->Width(), 552);
    EXPECT_EQ(form->Height(), 463);
    EXPECT_EQ(frame->FindElement("closebutton")->WindowRect.Right, 552 - 5);
    // Never below the minimum.
    const TPoint edge2 = OnScreen(form, {550, 461});
    h.Drag(edge2, edge2 + TPoint{-900, -900}, 4);
    EXPECT_EQ(form->Width(), 162);
    EXPECT_EQ(form->Height(), 29);
}

// Without biMaximize a caption double click toggles roll-up. The window shrinks to the 29-pixel
// frame height while the state stays fsNormal, and the second double click brings back 563; each
// change raises OnChangeRollUpState once.
TEST_F(FrameTest, DoubleClickOnCaptionRollsUpAWindowWithoutMaximize) {
    TForm* form = nullptr;
    skin::TSkinForm* frame = MainWindow(form, &chromeData);
    int notices = 0;
    frame->OnChangeRollUpState = [&](TObject*) { ++notices; };
    const TPoint caption = OnScreen(form, {300, 12});
    h.DoubleClick(caption.X, caption.Y);
    EXPECT_TRUE(frame->RolledUp());
    EXPECT_EQ(form->Height(), 29);
    EXPECT_EQ(frame->FrameState(), skin::fsNormal);
    // Rolled up, everything but the caption is an object: no sizing.
    EXPECT_EQ(HitAt(form, {751, 28}), wm::HTOBJECT);
    h.DoubleClick(caption.X, caption.Y);
    EXPECT_FALSE(frame->RolledUp());
    EXPECT_EQ(form->Height(), 563);
    EXPECT_EQ(notices, 2);

    // With biMaximize the same double click maximizes and then restores.
    frame->SetBorderIcons({skin::biSystemMenu, skin::biMinimize, skin::biMaximize, skin::biRollUp});
    h.DoubleClick(caption.X, caption.Y);
    EXPECT_EQ(frame->FrameState(), skin::fsMaximized);
    EXPECT_EQ(form->BoundsRect(), wm::GetWorkArea());
    // The caption point is taken again from the maximized bounds because the window has moved.
    // Restoring returns it to 100,80 at 752 by 563 and leaves RestoreBounds empty.
    const TPoint top = OnScreen(form, {300, 12});
    h.DoubleClick(top.X, top.Y);
    EXPECT_EQ(frame->FrameState(), skin::fsNormal);
    EXPECT_EQ(form->BoundsRect(), TRect::FromSize(100, 80, 752, 563));
    EXPECT_TRUE(frame->RestoreBounds().IsEmpty());
}

// SetRollUp(true) does nothing while biRollUp is missing or while the frame is minimized. Back at
// fsNormal the 300 by 200 bounds return unrolled, and only then does roll-up take.
TEST_F(FrameTest, RollUpIsRefusedWithoutItsIconAndWhileMinimized) {
    TForm* main = nullptr;
    MainWindow(main, &chromeData);
    TForm* form = nullptr;
    skin::TSkinForm* frame = MakeFramedForm(
        form, bsSizeable, TRect::FromSize(200, 100, 300, 200), {skin::biSystemMenu}, &chromeData);
    frame->SetRollUp(true);
    EXPECT_FALSE(frame->RolledUp());
    frame->SetBorderIcons({skin::biSystemMenu, skin::biRollUp, skin::biMinimize});
    frame->SetFrameState(skin::fsMinimized);
    frame->SetRollUp(true);
    EXPECT_FALSE(frame->RolledUp());
    frame->SetFrameState(skin::fsNormal);
    EXPECT_EQ(form->BoundsRect(), TRect::FromSize(200, 100, 300, 200));
    frame->SetRollUp(true);
    EXPECT_TRUE(frame->RolledUp());
}

// Each minimized frame becomes a 162 by 29 strip on the bottom of the work area, the first at its
// left edge and the next 162 pixels to the right. RestoreBounds keeps the normal bounds, which
// fsNormal puts back.
TEST_F(FrameTest, MinimizedWindowsTakeTheFirstFreePlaceFromTheBottomLeft) {
    TForm* main = nullptr;
    skin::TSkinForm* mainFrame = MainWindow(main, &chromeData);
    const TRect area = wm::GetWorkArea();
    TForm* a = nullptr;
    TForm* b = nullptr;
    skin::TSkinForm* fa = MakeFramedForm(a, bsSizeable, TRect::FromSize(200, 100, 300, 200),
                                                   {skin::biSystemMenu, skin::biMinimize}, &chromeData);
    skin::TSkinForm* fb = MakeFramedForm(b, bsSizeable, TRect::FromSize(250, 150, 300, 200),
                                                   {skin::biSystemMenu, skin::biMinimize}, &chromeData);
    fa->SetFrameState(skin::fsMinimized);
    fb->SetFrameState(skin::fsMinimized);
    EXPECT_EQ(a->BoundsRect(), TRect::FromSize(area.Left, area.Bottom - 29, 162, 29));
    EXPECT_EQ(b->BoundsRect(), TRect::FromSize(area.Left + 162, area.Bottom - 29, 162, 29));
    EXPECT_EQ(fa->RestoreBounds(), TRect::FromSize(200, 100, 300, 200));
    fa->SetFrameState(skin::fsNormal);
    EXPECT_EQ(a->BoundsRect(), TRect::FromSize(200, 100, 300, 200));

    // The main window takes the application down; its own state stays normal.
    const TRect r = mainFrame->FindElement("minbutton")->WindowRect;
    const TPoint at = OnScreen(main, Centre(r));
    h.Click(at.X, at.Y);
    EXPECT_EQ(mainFrame->FrameState(), skin::fsNormal);
    EXPECT_TRUE(h.Display().SurfaceOf(main->Handle())->minimized);
}

// Without a skin the frame uses insets of 3 at the sides and bottom and 22 at the top. Its buttons
// are 17 pixels wide and 4 from the top; the close button ends at the right inset, and the
// maximize button sits 1 pixel left of it.
TEST_F(FrameTest, WithoutSkinAPlainFrameWithFiveDefaultButtons) {
    TForm* form = nullptr;
    skin::TSkinForm* frame = MakeFramedForm(
        form, bsSizeable, TRect::FromSize(100, 100, 400, 300),
        {skin::biSystemMenu, skin::biMinimize, skin::biMaximize, skin::biRollUp}, nullptr);
    const HWND wnd = form->Handle();
    EXPECT_FALSE(frame->Skinned());
    EXPECT_EQ(wm::GetClientRectInWindow(wnd), (TRect{3, 22, 397, 297}));
    ASSERT_EQ(frame->ElementCount(), 5);
    EXPECT_EQ(frame->FindElement("closebutton")->WindowRect, (TRect{380, 4, 397, 21}));
    EXPECT_EQ(frame->FindElement("maxbutton")->WindowRect, (TRect{362, 4, 379, 21}));
    EXPECT_EQ(frame->FindElement("sysmenubutton")->WindowRect, (TRect{4, 4, 21, 21}));
    // The fallback minimum is 120 by 25, below the chrome skin's 162 by 29.
    EXPECT_EQ(frame->MinFrameWidth(), 120);
    EXPECT_EQ(frame->MinFrameHeight(), 25);
    EXPECT_EQ(HitAt(form, {200, 10}), wm::HTCAPTION);
    EXPECT_EQ(HitAt(form, {0, 150}), wm::HTLEFT);
    EXPECT_EQ(HitAt(form, {399, 299}), wm::HTBOTTOMRIGHT);
    const TPoint close = OnScreen(form, {388, 12});
    h.MoveTo(close.X, close.Y);
    EXPECT_EQ(HitAt(form, {388, 12}), wm::HTOBJECT);
    // Hovered: the light fill inside a one-pixel frame.
    h.Advance(60);
    const gfx::Bitmap image = h.WindowImage(wnd);
    EXPECT_EQ(base::ColorToRGB(image.Pixel(381, 5)), 13811126);
    // Without biMaximize the maximize button goes and the others close up.
    frame->SetBorderIcons({skin::biSystemMenu, skin::biMinimize});
    // Removing biMaximize hides the maximize button, and the minimize button moves into its slot
    // at 362 to 379.
    EXPECT_FALSE(frame->FindElement("maxbutton")->IsVisible);
    EXPECT_EQ(frame->FindElement("minbutton")->WindowRect, (TRect{362, 4, 379, 21}));
    h.ProcessPending();
    Save(h.WindowImage(wnd), "frame-without-skin.png");
}

// Only window activation sets the caption's active look. The mouse entering or leaving sets
// MouseIn and raises the enter and leave events with the element's name appended.
TEST_F(FrameTest, TheCaptionShowsTheWindowsActivationAndTheMouseOnlyRaisesEvents) {
    TForm* form = nullptr;
    skin::TSkinForm* frame = MainWindow(form, &chromeData);
    skin::TActiveSkinObject* caption = nullptr;
    for (int i = 0; i < frame->ElementCount() && !caption; ++i)
        if (frame->Element(i)->IsCaption()) caption = frame->Element(i);
    ASSERT_NE(caption, nullptr);
    std::vector<std::string> events;
    frame->OnMouseEnterEvent = [&](const std::string& name) { events.push_back("enter " + name); };
    frame->OnMouseLeaveEvent = [&](const std::string& name) { events.push_back("leave " + name); };
    // WA_INACTIVE is sent first so the caption starts inactive; any later change to IsActive can
    // then come only from the mouse.
    wm::SendMessage(form->Handle(), wm::WM_ACTIVATE, wm::WA_INACTIVE, 0);
    ASSERT_FALSE(caption->IsActive);

    // Over the caption of the inactive window: the events, but the inactive look stays.
    const TPoint over = OnScreen(form, Centre(caption->WindowRect));
    h.MoveTo(over.X, over.Y);
    h.Advance(100);
    EXPECT_TRUE(caption->MouseIn);
    EXPECT_FALSE(caption->IsActive);
    // On to the close button: the caption is left.
    const TPoint client = OnScreen(form, Centre(frame->FindElement("closebutton")->WindowRect));
    h.MoveTo(client.X, client.Y);
    h.Advance(100);
    EXPECT_FALSE(caption->MouseIn);
    ASSERT_GE(events.size(), 2u);
    // rfind at position 0 checks that each string starts with the prefix; only the first two
    // events are checked, enter before leave.
    EXPECT_EQ(events[0].rfind("enter ", 0), 0u);
    EXPECT_EQ(events[1].rfind("leave ", 0), 0u);

    // Activation makes it active, and leaving it with the mouse does not undo that.
    wm::SendMessage(form->Handle(), wm::WM_ACTIVATE, wm::WA_ACTIVE, 0);
    EXPECT_TRUE(caption->IsActive);
    h.MoveTo(over.X, over.Y);
    h.Advance(100);
    h.MoveTo(client.X, client.Y);
    h.Advance(100);
    // After activation, a full pass of the mouse over the caption and away leaves IsActive set.
    EXPECT_TRUE(caption->IsActive);
}
