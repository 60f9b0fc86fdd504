/*
 * Implements the scroll bar's position rules, layout, painting and mouse and keyboard handling.
 * Every position setter clamps into min_ through max_ - pageSize_ + 1, or through max_ when there
 * is no page size. ComputeParts builds the buttons, track and thumb from the skin record,
 * stretched by how far the control exceeds the skin rect, or from fixed plain sizes. Both painting
 * looks and the hit test use that same layout. Mouse handlers share hotPart_, pressedPart_,
 * repeat_ and lastPointer_, and one window timer drives button and track repeats.
 */
#include "skin/controls/TSkinScrollBar.h"

#include <algorithm>

#include "base/Rounding.h"
#include "base/ShortCut.h"
#include "skin/SkinDrawing.h"
#include "skin/SkinTiling.h"
#include "skin/controls/DefaultLook.h"
#include "wm/Input.h"
#include "wm/Messages.h"
#include "wm/Timers.h"

namespace skin {

namespace {
// WndProc only reacts to WM_TIMER carrying this id.
constexpr uintptr_t kRepeatTimer = 1;
constexpr unsigned kFirstDelay = 500;
constexpr unsigned kRepeatPeriod = 50;
// In the plain look this is both the button's extent from the end of the bar and where the track
// begins.
constexpr int kPlainButton = 17;
// Minimum thumb length when there is no skin record.
constexpr int kPlainThumb = 16;
}  // namespace

TSkinScrollBar::TSkinScrollBar(TComponent* owner) : TSkinCustomControl(owner) {
    SetSkinDataName("hscrollbar");
    SetTabStop(false);
    SetBounds(0, 0, 200, 20);
}

TSkinScrollBar::~TSkinScrollBar() = default;

void TSkinScrollBar::SetKind(TScrollBarKind kind) {
    kind_ = kind;
    // The skin record name follows the kind only at design time; at run time only the orientation
    // changes.
    if (IsDesigning()) SetSkinDataName(kind == sbVertical ? "vscrollbar" : "hscrollbar");
    Invalidate();
}

void TSkinScrollBar::SetCanFocused(bool on) {
    canFocused_ = on;
    SetTabStop(on);
}

void TSkinScrollBar::SetBoth(bool on) {
    // Needed: without it, setting the same value again would swap the two names back.
    if (on == both_) return;
    both_ = on;
    std::string old = SkinDataName();
    // Swaps the current record name with bothSkinDataName_, so turning the mode off restores the
    // previous name.
    SetSkinDataName(bothSkinDataName_);
    bothSkinDataName_ = old;
    ApplySkinChange();
}

// --- position rules ------------------------------------------------------------------

void TSkinScrollBar::SetPosition(int v) {
    // Example: min 0, max 99, page 10 gives upper 90, so 95 becomes 90. Because std::max is
    // applied last, min wins if max lies below it.
    int upper = pageSize_ != 0 ? max_ - pageSize_ + 1 : max_;
    v = std::max(min_, std::min(v, upper));
    if (v == position_) return;
    position_ = v;
    Invalidate();
    // Fires only on a real change, after the repaint has been requested.
    if (OnChange) OnChange(this);
}

void TSkinScrollBar::SetRange(int min, int max, int pageSize, int position) {
    min_ = min;
    max_ = max;
    pageSize_ = pageSize;
    int upper = pageSize_ != 0 ? max_ - pageSize_ + 1 : max_;
    position_ = std::max(min_, std::min(position, upper));
    Invalidate();
}

void TSkinScrollBar::SetMin(int v) {
    min_ = v;
    // Only raises the position, without checking the upper bound and without OnChange.
    if (position_ < min_) position_ = min_;
    Invalidate();
}

void TSkinScrollBar::SetMax(int v) {
    max_ = v;
    if (pageSize_ != 0) {
        // Example: min 0, max 50, page 10, position 45. Since 55 > 50, position becomes max(0, 50
        // - 0 - 10 + 1) = 41.
        if (position_ + pageSize_ > max_ - min_) position_ = std::max(min_, max_ - min_ - pageSize_ + 1);
    } else if (position_ > max_) {
        position_ = max_;
    }
    Invalidate();
}

void TSkinScrollBar::SetPageSize(int v) {
    // The page is accepted only if it fits from the current position. For min 0, max 99, position
    // 95, a page of 5 is kept (100 >= 100) and 6 is ignored, yet either way the bar repaints.
    if (max_ - min_ + 1 >= v + position_) pageSize_ = v;
    Invalidate();
}

// --- layout --------------------------------------------------------------------------

void TSkinScrollBar::SkinButtons(ButtonPictures& dec, ButtonPictures& inc) {
    const auto* r = BarRecord();
    // How far the control is larger than the skin rect; parts at the far end move by this much.
    int dw = Width() - SkinRect().Width(), dh = Height() - SkinRect().Height();
    auto moved = [&](TRect rect) {
        // Only buttons at or beyond rt_.X (horizontal) or lb_.Y (vertical) are shifted, so the
        // near button stays put.
        if (Horizontal() && rect.Left >= rt_.X) return rect.Offset(dw, 0);
        if (!Horizontal() && rect.Top >= lb_.Y) return rect.Offset(0, dh);
        return rect;
    };
    ButtonPictures up{moved(r->upbuttonrect), r->activeupbuttonrect,
                      OrElse(r->downupbuttonrect, r->activeupbuttonrect)};
    ButtonPictures down{moved(r->downbuttonrect), r->activedownbuttonrect,
                        OrElse(r->downdownbuttonrect, r->activedownbuttonrect)};
    // The button at the start of the bar steps back, whatever the record calls it.
    if (Along(up.rect.TopLeft()) < Along(down.rect.TopLeft())) std::swap(up, down);
    dec = down;
    inc = up;
}

int TSkinScrollBar::ThumbLength(int trackLength) {
    const auto* r = BarRecord();
    int minimum = kPlainThumb;
    if (r) minimum = Horizontal() ? r->thumbrect.Width() : r->thumbrect.Height();
    // Without a page size the thumb keeps its minimum length.
    if (pageSize_ == 0) return minimum;
    int span = max_ - min_;
    // Example: track 180, page 10, min 0, max 99 gives 180 * 10 / 100 = 18. A larger record thumb,
    // or 16 in the plain look, wins.
    int t = base::rnd(static_cast<double>(trackLength) * pageSize_ / (span + 1));
    return std::max(t, minimum);
}

TSkinScrollBar::Parts TSkinScrollBar::ComputeParts() {
    // Fetched first so BarRecord reflects the current skin before any layout is read.
    FetchSkinRecord();
    Parts p;
    int w = Width(), h = Height();
    const auto* r = BarRecord();
    if (r) {
        int dw = w - SkinRect().Width(), dh = h - SkinRect().Height();
        p.track = r->trackarea;
        if (Horizontal())
            p.track.Right += dw;
        else
            p.track.Bottom += dh;
        ButtonPictures dec, inc;
        SkinButtons(dec, inc);
        p.decButton = dec.rect;
        p.incButton = inc.rect;
    } else if (Horizontal()) {
        // With both_ on, the plain horizontal layout ends bothMarkerWidth_ pixels before the right
        // edge.
        int wb = both_ ? w - bothMarkerWidth_ : w;
        p.decButton = {1, 1, kPlainButton, h - 1};
        p.incButton = {wb - kPlainButton, 1, wb - 1, h - 1};
        p.track = {kPlainButton, 1, wb - kPlainButton, h - 1};
    } else {
        p.decButton = {1, 1, w - 1, kPlainButton};
        p.incButton = {1, h - kPlainButton, w - 1, h - 1};
        p.track = {1, kPlainButton, w - 1, h - kPlainButton};
    }
    int length = TrackLength(p.track);
    int t = ThumbLength(length);
    // Rounded down to even (17 gives 16); ThumbSpan uses the same rounding, so dragging maps onto
    // the same travel.
    int drawn = 2 * (t / 2);
    int span = max_ - min_;
    double f = 0;
    if (pageSize_ == 0) {
        if (span != 0) f = static_cast<double>(position_ - min_) / span;
    } else if (span - pageSize_ + 1 > 0) {
        f = static_cast<double>(position_ - min_) / (span - pageSize_ + 1);
    }
    // Example: min 0, max 99, page 10, position 45 gives f = 45 / 90 = 0.5. With length 180 and
    // drawn 18, offset = rnd(0.5 * 162) = 81.
    int offset = base::rnd(f * (length - drawn));
    int thickness = Horizontal() ? p.track.Height() : p.track.Width();
    // The record's thumb sets the thickness across the track; either way the thumb is centred
    // across it.
    if (r) thickness = Horizontal() ? r->thumbrect.Height() : r->thumbrect.Width();
    if (Horizontal()) {
        int top = p.track.Top + (p.track.Height() - thickness) / 2;
        p.thumb = {p.track.Left + offset, top, p.track.Left + offset + drawn, top + thickness};
    } else {
        int left = p.track.Left + (p.track.Width() - thickness) / 2;
        p.thumb = {left, p.track.Top + offset, left + thickness, p.track.Top + offset + drawn};
    }
    return p;
}

// --- painting ------------------------------------------------------------------------

TScrollBarFace TSkinScrollBar::Face() const {
    // Focus only shows on the face when the bar may take focus.
    return ScrollBarFace({IsEnabledChain(), canFocused_ && Focused(), hotPart_, pressedPart_});
}

void TSkinScrollBar::DrawDefaultImage(gfx::Bitmap& bitmap) { DrawPlainLook(bitmap, Face()); }

void TSkinScrollBar::DrawSkinImage(gfx::Bitmap& bitmap) { DrawSkinLook(bitmap, Face()); }

void TSkinScrollBar::DrawButtonPlain(gfx::Canvas& c, const TRect& r, int direction, const TControlFace& face) {
    DrawPlainButtonFace(c, r, face.hot, face.down);
    DrawArrow(c, r, clBlack, direction);
}

void TSkinScrollBar::DrawPlainLook(gfx::Bitmap& bitmap, const TScrollBarFace& face) {
    gfx::Canvas c(bitmap);
    FillSolid(c, bitmap.Bounds(), clBtnFace);
    Parts p = ComputeParts();
    DrawButtonPlain(c, p.decButton, Horizontal() ? 1 : 3, face.decButton);
    DrawButtonPlain(c, p.incButton, Horizontal() ? 2 : 4, face.incButton);
    // The buttons are drawn even when the face hides the thumb.
    if (!face.showsThumb) return;
    // The plain thumb shows the pressed colours for a pressed face, hot or not.
    DrawPlainButtonFace(c, p.thumb, face.thumb.active, face.thumb.down);
}

void TSkinScrollBar::DrawSkinLook(gfx::Bitmap& bitmap, const TScrollBarFace& face) {
    const auto* r = BarRecord();
    // Without a record or picture the bitmap is left as it came.
    if (!r || !SkinPicture()) return;
    BuildSkinImage(bitmap, SkinPicture(), SkinRect());
    gfx::Canvas c(bitmap);
    Parts p = ComputeParts();
    ButtonPictures dec, inc;
    SkinButtons(dec, inc);
    auto button = [&](const ButtonPictures& b, const TControlFace& part) {
        // A picture is copied only for a pressed or hot button, and pressed wins; the normal
        // button is already in the base image.
        TRect src = part.down ? b.down : part.hot ? b.active : TRect{};
        if (!IsEmptyRect(src)) c.CopyRect(b.rect, *SkinPicture(), src);
    };
    button(dec, face.decButton);
    button(inc, face.incButton);
    if (!face.showsThumb) return;
    TRect active = OrElse(r->activethumbrect, r->thumbrect);
    TRect down = OrElse(r->downthumbrect, active);
    TRect glyphActive = OrElse(r->activeglyphrect, r->glyphrect);
    TRect glyphDown = OrElse(r->downglyphrect, glyphActive);
    const TControlFace& thumbFace = face.thumb;
    TRect src = thumbFace.down ? down : thumbFace.hot ? active : r->thumbrect;
    TRect glyph = thumbFace.down ? glyphDown : thumbFace.hot ? glyphActive : r->glyphrect;
    if (p.thumb.IsEmpty() || IsEmptyRect(src)) return;
    gfx::Bitmap thumb;
    // With a page size the thumb has variable length, so its picture is tiled to p.thumb's length
    // using the two thumb offsets. Without a page size the source is copied straight.
    if (pageSize_ != 0) {
        if (Horizontal())
            TileHorzImage(thumb, *SkinPicture(), src, r->thumboffset1, r->thumboffset2, p.thumb.Width());
        else
            TileVertImage(thumb, *SkinPicture(), src, r->thumboffset1, r->thumboffset2, p.thumb.Height());
        c.CopyRect(p.thumb, thumb, thumb.Bounds());
    } else {
        c.CopyRect(p.thumb, *SkinPicture(), src);
    }
    if (!IsEmptyRect(glyph)) {
        // The glyph is centred on the thumb.
        int gx = p.thumb.Left + (p.thumb.Width() - glyph.Width()) / 2;
        int gy = p.thumb.Top + (p.thumb.Height() - glyph.Height()) / 2;
        c.CopyRect(TRect::FromSize(gx, gy, glyph.Width(), glyph.Height()), *SkinPicture(), glyph);
    }
}

// --- mouse ---------------------------------------------------------------------------

TSkinScrollBar::Part TSkinScrollBar::PartAt(int x, int y) {
    Parts p = ComputeParts();
    // The thumb is tested before the buttons, and only while the control and its parents are
    // enabled.
    if (IsEnabledChain() && p.thumb.Contains(x, y)) return kThumb;
    if (p.incButton.Contains(x, y)) return kIncButton;
    if (p.decButton.Contains(x, y)) return kDecButton;
    return kNone;
}

void TSkinScrollBar::StepInc() {
    // When a handler is set it replaces the default step; the position is then left to the
    // handler.
    if (OnUpButtonClick)
        OnUpButtonClick(this);
    else
        SetPosition(position_ + smallChange_);
}

void TSkinScrollBar::StepDec() {
    if (OnDownButtonClick)
        OnDownButtonClick(this);
    else
        SetPosition(position_ - smallChange_);
}

void TSkinScrollBar::StartRepeatTimer() {
    // Without a window handle no timer starts and timerRunning_ stays unchanged.
    if (!HandleAllocated()) return;
    wm::SetTimer(Handle(), kRepeatTimer, kFirstDelay);
    timerRunning_ = true;
    // The first tick only switches to the repeat period, so the second step comes about 550 ms
    // after the press.
    firstTick_ = true;
}

void TSkinScrollBar::StopRepeatTimer() {
    if (timerRunning_ && HandleAllocated()) wm::KillTimer(Handle(), kRepeatTimer);
    timerRunning_ = false;
    // Clearing repeat_ here ends every repeat mode, including those stopped from DoRepeat.
    repeat_ = rpNone;
}

bool TSkinScrollBar::PointerBeforeThumb() {
    Parts p = ComputeParts();
    return Along(lastPointer_) < Along(p.thumb.TopLeft());
}

bool TSkinScrollBar::PointerAfterThumb() {
    Parts p = ComputeParts();
    // At or past the thumb's far edge counts as after, since that edge is exclusive.
    return Along(lastPointer_) >= Along(p.thumb.BottomRight());
}

void TSkinScrollBar::DoRepeat() {
    switch (repeat_) {
        // While paused the timer keeps running but skips steps; MouseMove sets the pause when the
        // pointer leaves the pressed button.
        case rpDecStep: if (!repeatPaused_) StepDec(); break;
        case rpIncStep: if (!repeatPaused_) StepInc(); break;
        case rpDecPage:
            // Paging stops once the thumb has reached the pointer.
            if (!PointerBeforeThumb()) { StopRepeatTimer(); break; }
            SetPosition(position_ - largeChange_);
            break;
        case rpIncPage:
            if (!PointerAfterThumb()) { StopRepeatTimer(); break; }
            SetPosition(position_ + largeChange_);
            break;
        case rpNone: StopRepeatTimer(); break;
    }
}

void TSkinScrollBar::WndProc(TMessage& m) {
    if (m.Msg == wm::WM_TIMER && m.WParam == kRepeatTimer) {
        if (firstTick_) {
            firstTick_ = false;
            wm::SetTimer(Handle(), kRepeatTimer, kRepeatPeriod);
        } else {
            DoRepeat();
        }
        return;
    }
    if (m.Msg == wm::WM_MOUSEWHEEL && canFocused_ && Focused()) {
        // A positive delta lowers the position: a delta of two notches steps back by 2 *
        // smallChange_.
        int notches = wm::WheelDelta(m.WParam) / wm::kWheelNotch;
        SetPosition(position_ - notches * smallChange_);
        // Handled here and not passed on to the base procedure.
        m.Result = 1;
        return;
    }
    TSkinCustomControl::WndProc(m);
}

void TSkinScrollBar::MouseDown(TMouseButton button, TShiftState shift, int x, int y) {
    TSkinCustomControl::MouseDown(button, shift, x, y);
    if (button != vcl::mbLeft) return;
    if (canFocused_ && !Focused() && CanFocus()) SetFocus();
    mouseHeld_ = true;
    lastPointer_ = {x, y};
    Part part = PartAt(x, y);
    repeatPaused_ = false;
    if (part == kIncButton || part == kDecButton) {
        pressedPart_ = hotPart_ = part;
        Invalidate();
        if (part == kIncButton) {
            StepInc();
            repeat_ = rpIncStep;
        } else {
            StepDec();
            repeat_ = rpDecStep;
        }
        // One step is applied on the press itself; the timer then repeats it.
        StartRepeatTimer();
    } else if (part == kThumb) {
        pressedPart_ = hotPart_ = kThumb;
        Parts p = ComputeParts();
        dragAnchor_ = Along({x, y});
        // The grab point and the thumb's offset in the track are kept, so dragging moves the thumb
        // relative to where it was grabbed instead of snapping its start to the pointer.
        dragThumbOffset_ = Along(p.thumb.TopLeft()) - Along(p.track.TopLeft());
        Invalidate();
    } else if (ComputeParts().track.Contains(x, y)) {
        trackPressed_ = true;
        if (PointerBeforeThumb()) {
            SetPosition(position_ - largeChange_);
            StartRepeatTimer();
            repeat_ = rpDecPage;
        } else {
            SetPosition(position_ + largeChange_);
            StartRepeatTimer();
            repeat_ = rpIncPage;
        }
    }
}

void TSkinScrollBar::MouseMove(TShiftState shift, int x, int y) {
    TSkinCustomControl::MouseMove(shift, x, y);
    lastPointer_ = {x, y};
    if (pressedPart_ == kThumb) {
        Parts p = ComputeParts();
        int span = ThumbSpan(TrackLength(p.track));
        // Example: span 162, offset 81, grabbed at x 100 and moved to 118 gives g = 99 / 162 ≈
        // 0.611. With min 0, max 99, page 10, position becomes rnd(90 * 0.611) = 55.
        double g = span > 0 ? static_cast<double>(dragThumbOffset_ + Along({x, y}) - dragAnchor_) / span : 0;
        g = std::clamp(g, 0.0, 1.0);
        int s = max_ - min_;
        SetPosition(pageSize_ != 0 ? min_ + base::rnd((s - pageSize_ + 1) * g) : min_ + base::rnd(s * g));
        return;
    }
    Part part = PartAt(x, y);
    if (pressedPart_ == kIncButton || pressedPart_ == kDecButton) {
        bool over = part == pressedPart_;
        // Stepping pauses while the pointer is off the pressed button and resumes when it returns.
        repeatPaused_ = !over;
        Part hot = over ? pressedPart_ : kNone;
        if (hot != hotPart_) {
            hotPart_ = hot;
            Invalidate();
        }
        return;
    }
    // Hover tracking only runs while nothing is pressed.
    if (pressedPart_ == kNone && part != hotPart_) {
        hotPart_ = part;
        Invalidate();
    }
}

void TSkinScrollBar::MouseUp(TMouseButton button, TShiftState shift, int x, int y) {
    if (button == vcl::mbLeft) {
        mouseHeld_ = false;
        bool buttonWasPressed = pressedPart_ == kIncButton || pressedPart_ == kDecButton;
        bool wasLive = pressedPart_ == kThumb || trackPressed_;
        trackPressed_ = false;
        StopRepeatTimer();
        pressedPart_ = kNone;
        // The hot part is recomputed at the release point, so a button still under the pointer
        // stays lit.
        hotPart_ = PartAt(x, y);
        Invalidate();
        // Button releases never raise OnLastChange; only a thumb drag or a track press do.
        if (!buttonWasPressed && wasLive && OnLastChange) OnLastChange(this);
    }
    TSkinCustomControl::MouseUp(button, shift, x, y);
}

void TSkinScrollBar::MouseLeave() {
    TSkinCustomControl::MouseLeave();
    if (pressedPart_ == kNone && hotPart_ != kNone) {
        hotPart_ = kNone;
        Invalidate();
    }
    // Only upward paging stops when the pointer leaves; the other repeats continue.
    if (repeat_ == rpIncPage) StopRepeatTimer();
}

// --- keyboard ------------------------------------------------------------------------

bool TSkinScrollBar::WantsKey(uint16_t key, TShiftState) const {
    // Arrow keys are claimed only when the bar may take focus.
    return canFocused_ && (key == base::VK_LEFT || key == base::VK_RIGHT || key == base::VK_UP ||
                           key == base::VK_DOWN);
}

void TSkinScrollBar::KeyDown(uint16_t& key, TShiftState shift) {
    TSkinCustomControl::KeyDown(key, shift);
    if (!canFocused_) return;
    // Left and Up step back, Right and Down step forward, regardless of the bar's kind.
    if (key == base::VK_LEFT || key == base::VK_UP) SetPosition(position_ - smallChange_);
    if (key == base::VK_RIGHT || key == base::VK_DOWN) SetPosition(position_ + smallChange_);
}

void TSkinScrollBar::DoEnter() {
    TSkinCustomControl::DoEnter();
    // Face depends on Focused(), so gaining or losing focus must repaint.
    Invalidate();
}

void TSkinScrollBar::DoExit() {
    TSkinCustomControl::DoExit();
    Invalidate();
}

}  // namespace skin
