/*
 * A skinned push button that draws its face from the skin's button record when there is one, and a
 * plain framed look otherwise, with fade or morph transitions between the normal and active faces.
 * Mouse, keyboard and dialog keys all end in PerformClick, which also sets the parent form's modal
 * result for focusable buttons. A non-zero group index makes the button a latching toggle whose
 * press releases same-group siblings under the same parent. With index zero it clicks on release,
 * or clicks on a timer in repeat mode. The Enter flag and the default highlight are updated in
 * FocusMovedInForm when focus moves in the form.
 */
#include "skin/controls/TSkinButton.h"

#include "base/ShortCut.h"
#include "skin/TEffectBmp.h"
#include "skin/controls/DefaultLook.h"
#include "skin/controls/ImageListPictures.h"
#include "vcl/Accelerators.h"
#include "vcl/TForm.h"
#include "wm/Messages.h"
#include "wm/Timers.h"

namespace skin {

namespace {
// Timer id on this button's own window; only WndProc's repeat branch reacts to it.
constexpr uintptr_t kRepeatTimer = 1;
}  // namespace

TSkinButton::TSkinButton(TComponent* owner) : TSkinFadeControl(owner) {
    SetSkinDataName("button");
    SetTabStop(true);
    SetBounds(0, 0, 75, 25);
}

TSkinButton::~TSkinButton() = default;

void TSkinButton::SetGlyph(const gfx::Bitmap& glyph) {
    glyph_ = glyph;
    Invalidate();
}

void TSkinButton::SetNumGlyphs(int n) {
    // Only 1 to 4 glyph cells are accepted; any other value is ignored rather than clamped.
    if (n < 1 || n > 4) return;
    numGlyphs_ = n;
    Invalidate();
}

void TSkinButton::SetLayout(TButtonLayout layout) {
    layout_ = layout;
    Invalidate();
}

void TSkinButton::SetMargin(int margin) {
    // -1 is accepted and anything lower is ignored.
    if (margin < -1) return;
    margin_ = margin;
    Invalidate();
}

void TSkinButton::SetSpacing(int spacing) {
    spacing_ = spacing;
    Invalidate();
}

// Moving the free notification from the old list to the new one lets Notification clear images_
// when the list is destroyed.
void TSkinButton::SetImages(vcl::TImageList* images) {
    if (images_) RemoveFreeNotification(images_);
    images_ = images;
    if (images_) FreeNotification(images_);
    Invalidate();
}

void TSkinButton::Notification(TComponent* component, vcl::TOperation operation) {
    TSkinFadeControl::Notification(component, operation);
    if (operation == vcl::opRemove && component == images_) {
        images_ = nullptr;
        Invalidate();
    }
}

void TSkinButton::SetGroupIndex(int index) {
    groupIndex_ = index;
    // Grouped buttons are made unfocusable; setting the index back to 0 leaves that as it is.
    if (index != 0) SetCanFocused(false);
}

void TSkinButton::SetDefault(bool on) {
    default_ = on;
    // Every button recomputes its Enter flag from the form's focused control.
    if (vcl::TForm* form = vcl::GetParentForm(this)) AnnounceFocusMove(form->ActiveControl());
    Invalidate();
}

// A focused button owns Enter alone, otherwise the default button does. Example: default OK with
// focus on Cancel makes this false for OK and true for Cancel; with focus in an edit it is true
// for OK.
bool TSkinButton::EnterTarget() const {
    vcl::TForm* form = vcl::GetParentForm(this);
    TWinControl* active = form ? form->ActiveControl() : nullptr;
    if (dynamic_cast<TSkinButton*>(active)) return active == this;
    return default_;
}

void TSkinButton::CreateWnd() {
    TSkinFadeControl::CreateWnd();
    // A new window starts with the Enter flag taken from the default flag alone.
    enterTarget_ = default_;
}

// --- state ---------------------------------------------------------------------------

bool TSkinButton::Morphing() const {
    const auto* r = ButtonRecord();
    return r && r->morphing;
}

// Collects everything the painters need. The morphing and disabled-face flags need a skin record
// and are false without one.
TButtonState TSkinButton::State() const {
    const auto* r = ButtonRecord();
    TButtonState s;
    s.enabled = IsEnabledChain();
    s.hot = Hot();
    s.focused = HasFocus();
    s.down = down_;
    s.grouped = groupIndex_ != 0;
    s.mouseHeld = mouseHeld_;
    s.morphing = r && r->morphing;
    s.hasDisabledFace = r && !IsEmptyRect(r->disabledskinrect);
    s.morphProgress = MorphProgress();
    return s;
}

TRect TSkinButton::ActiveRect() const {
    const auto* r = ButtonRecord();
    return r ? OrElse(r->activeskinrect, r->skinrect) : TRect{};
}

TRect TSkinButton::DownRect() const {
    const auto* r = ButtonRecord();
    return r ? OrElse(r->downskinrect, ActiveRect()) : TRect{};
}

void TSkinButton::SetDown(bool down) {
    down_ = down;
    // When morphing, the face first jumps to active. Pressing stops the morph there and releasing
    // starts a new morph from it.
    if (Morphing()) {
        JumpToActiveFace();
        if (down)
            StopMorph();
        else
            StartMorph();
    }
    Invalidate();
    // Siblings are released only when this button goes down and all-up is not allowed.
    if (groupIndex_ != 0 && down && !allowAllUp_) ReleaseSiblings();
}

void TSkinButton::ReleaseSiblings() {
    TWinControl* parent = Parent();
    if (!parent) return;
    // Only direct children of the same parent with the same index count; each released sibling
    // repaints through its own SetDown.
    for (int i = 0; i < parent->ControlCount(); ++i) {
        auto* other = dynamic_cast<TSkinButton*>(parent->Controls(i));
        if (other && other != this && other->groupIndex_ == groupIndex_ && other->down_)
            other->SetDown(false);
    }
}

void TSkinButton::PerformClick() {
    // Non-focusable buttons, grouped ones included, leave the form's modal result alone. The
    // result is set before OnClick runs.
    if (CanFocused())
        if (vcl::TForm* form = vcl::GetParentForm(this)) form->SetModalResult(modalResult_);
    if (OnClick) OnClick(this);
}

// --- painting ------------------------------------------------------------------------

void TSkinButton::DrawDefaultImage(gfx::Bitmap& bitmap) { DrawPlainLook(bitmap, Face()); }

void TSkinButton::DrawSkinImage(gfx::Bitmap& bitmap) {
    if (ButtonRecord())
        DrawSkinLook(bitmap, Face());
    else
        TSkinFadeControl::DrawSkinImage(bitmap);
}

void TSkinButton::DrawSkinLook(gfx::Bitmap& bitmap, const TControlFace& face) {
    const auto* r = ButtonRecord();
    if (!r) return;
    // During a fade, both end faces are drawn into full-size bitmaps and blended with the skin's
    // morph kind at face.morph.
    if (face.Fading()) {
        gfx::Bitmap normal(bitmap.Width(), bitmap.Height()), active(bitmap.Width(), bitmap.Height());
        DrawButtonFace(normal, r->skinrect, FadeEnd(face, false));
        DrawButtonFace(active, ActiveRect(), FadeEnd(face, true));
        TEffectBmp mixed(normal);
        mixed.Morph(r->morphkind, TEffectBmp(active), face.morph);
        bitmap = mixed.Pixels();
        return;
    }
    // Priority is the disabled face (only if the skin has one), then down, then active, then
    // normal. A disabled button without a disabled face keeps its usual face.
    if (!face.enabled && !IsEmptyRect(r->disabledskinrect))
        DrawButtonFace(bitmap, r->disabledskinrect, face);
    else if (face.down)
        DrawButtonFace(bitmap, DownRect(), face);
    else if (face.active)
        DrawButtonFace(bitmap, ActiveRect(), face);
    else
        DrawButtonFace(bitmap, r->skinrect, face);
}

void TSkinButton::DrawButtonFace(gfx::Bitmap& bitmap, const TRect& source, const TControlFace& face) {
    const auto* r = ButtonRecord();
    if (!r) return;
    BuildSkinImage(bitmap, SkinPicture(), source);
    gfx::Font font = SkinFont(r->font, UseSkinFont(), *DefaultFont());
    TColor color = r->font.fontcolor;
    // The font colour follows the same priority, but without the check for a disabled face.
    if (!face.enabled)
        color = r->disabledfontcolor;
    else if (face.down)
        color = r->downfontcolor;
    else if (face.active)
        color = r->activefontcolor;
    gfx::Canvas c(bitmap);
    DrawCaption(c, ResizedClientRect(), face, font, color);
}

void TSkinButton::DrawCaption(gfx::Canvas& c, const TRect& rect, const TControlFace& face, const gfx::Font& font,
                              TColor color) {
    // An explicit glyph wins over the image list, and an image-list picture is drawn as a single
    // cell.
    if (glyph_.IsEmpty()) {
        gfx::Bitmap picture = ImageListPicture(images_, imageIndex_);
        if (!picture.IsEmpty()) {
            DrawGlyphAndText(c, rect, margin_, face.down, 1, 1, picture, Caption(), layout_, spacing_, font, color,
                             kImageBackground);
            return;
        }
    }
    DrawGlyphAndText(c, rect, margin_, face.down, ButtonGlyphCell(face, numGlyphs_), numGlyphs_, glyph_, Caption(),
                     layout_, spacing_, font, color);
}

void TSkinButton::DrawPlainLook(gfx::Bitmap& bitmap, const TControlFace& face) {
    gfx::Canvas c(bitmap);
    TRect all = bitmap.Bounds();
    if (face.down)
        FillFramed(c, all, kNavy, kPressedFill);
    else if (face.active)
        FillFramed(c, all, kNavy, kHotFill);
    else
        FillFramed(c, all, clBtnShadow, clBtnFace);
    // The plain look greys only the caption when disabled; the frame and fill follow the down and
    // active states.
    TColor color = face.enabled ? DefaultFont()->Color() : clBtnShadow;
    DrawCaption(c, all, face, PlainFont(*DefaultFont()), color);
}

// --- repeat ----------------------------------------------------------------

void TSkinButton::StartRepeat() {
    // Stopping first keeps one timer when a repeat starts twice. Without a window no timer is set
    // and repeatTimer_ stays false.
    StopRepeat();
    if (!HandleAllocated()) return;
    wm::SetTimer(Handle(), kRepeatTimer, static_cast<uint32_t>(repeatInterval_));
    repeatTimer_ = true;
}

void TSkinButton::StopRepeat() {
    if (repeatTimer_ && HandleAllocated()) wm::KillTimer(Handle(), kRepeatTimer);
    repeatTimer_ = false;
}

void TSkinButton::WndProc(TMessage& m) {
    if (m.Msg == wm::WM_TIMER) {
        // Each repeat tick clicks and is not passed on to the base class.
        if (m.WParam == kRepeatTimer) {
            PerformClick();
            return;
        }
    }
    TSkinFadeControl::WndProc(m);
}

void TSkinButton::ApplySkinChange() {
    // The morph is reset before the base applies the new skin. Afterwards a button that wants its
    // active face jumps there without fading.
    ResetMorph();
    TSkinFadeControl::ApplySkinChange();
    if (WantsActiveFace()) JumpToActiveFace();
}

// --- mouse ---------------------------------------------------------------------------

bool TSkinButton::HotChangeShows() const {
    // Whether a hot change shows on the face. Grouped buttons change only while up; ungrouped ones
    // change when not focused or while down.
    return (groupIndex_ != 0 && !down_) || (groupIndex_ == 0 && (!HasFocus() || down_));
}

void TSkinButton::MouseEnter() {
    TSkinFadeControl::MouseEnter();
    SetHot(true);
    if (HotChangeShows()) {
        if (down_) {
            // A held button that the pointer enters again shows its active face at once instead of
            // morphing.
            JumpToActiveFace();
            Invalidate();
        } else {
            StartMorph();
        }
    }
    // Entering again while still held resumes the repeat that MouseLeave stopped.
    if (down_ && repeatMode_ && groupIndex_ == 0) StartRepeat();
}

void TSkinButton::MouseLeave() {
    TSkinFadeControl::MouseLeave();
    // The default button stays hot when the pointer leaves, as long as Enter belongs to it and it
    // lacks focus.
    bool keepsHot = CanFocused() && default_ && EnterTarget() && !Focused();
    if (!keepsHot) SetHot(false);
    if (HotChangeShows()) StartMorph();
    if (down_ && repeatMode_ && groupIndex_ == 0) StopRepeat();
}

void TSkinButton::MouseDown(TMouseButton button, TShiftState shift, int x, int y) {
    TSkinFadeControl::MouseDown(button, shift, x, y);
    if (button != vcl::mbLeft) return;
    mouseHeld_ = true;
    // A press on an up button latches it down. Grouped buttons click on the press, repeat buttons
    // start ticking, and others wait for the release. A press on a grouped button that is already
    // down is only remembered for MouseUp.
    if (!down_) {
        SetHot(true);
        SetDown(true);
        if (repeatMode_ && groupIndex_ == 0)
            StartRepeat();
        else if (groupIndex_ != 0)
            PerformClick();
        pressedWhileDown_ = false;
    } else if (groupIndex_ != 0) {
        pressedWhileDown_ = true;
    }
}

void TSkinButton::MouseUp(TMouseButton button, TShiftState shift, int x, int y) {
    if (button == vcl::mbLeft) {
        mouseHeld_ = false;
        if (groupIndex_ == 0) {
            // Ungrouped buttons click only when the release happens over the button, which Hot
            // tells.
            if (Hot() && down_) {
                SetDown(false);
                StopRepeat();
                PerformClick();
            } else {
                down_ = false;  // released outside: no repaint, no click
                StopRepeat();
            }
        } else if (down_ && allowAllUp_ && pressedWhileDown_ && Hot()) {
            SetDown(false);
            PerformClick();
        }
    }
    TSkinFadeControl::MouseUp(button, shift, x, y);
}

// --- keyboard and focus --------------------------------------------------------------

bool TSkinButton::WantsKey(uint16_t key, TShiftState) const {
    return key == base::VK_SPACE;
}

void TSkinButton::KeyDown(uint16_t& key, TShiftState shift) {
    TSkinFadeControl::KeyDown(key, shift);
    if (!CanFocused() || !Focused()) return;
    if (key == base::VK_SPACE) {
        // Space presses on key down and clicks on key up. In repeat mode the key down clicks as
        // well, so one press and release clicks twice.
        SetDown(true);
        if (repeatMode_) PerformClick();
    } else if (key == base::VK_RETURN) {
        PerformClick();
    }
}

void TSkinButton::KeyUp(uint16_t& key, TShiftState shift) {
    TSkinFadeControl::KeyUp(key, shift);
    if (!CanFocused() || !Focused()) return;
    if (key == base::VK_SPACE && down_) {
        SetDown(false);
        PerformClick();
    }
}

bool TSkinButton::DialogKey(uint16_t key, TShiftState shift) {
    // Enter clicks the button that EnterTarget names, even without focus, as long as it and its
    // parents are enabled and visible.
    if (key == base::VK_RETURN && EnterTarget() && IsEnabledChain() && IsVisibleChain()) {
        PerformClick();
        return true;
    }
    // Escape clicks a cancel button only when Shift, Ctrl and Alt are all up.
    if (key == base::VK_ESCAPE && cancel_ && CanFocused() && !shift.Contains(vcl::ssShift) &&
        !shift.Contains(vcl::ssCtrl) && !shift.Contains(vcl::ssAlt) && CanFocus()) {
        PerformClick();
        return true;
    }
    return TSkinFadeControl::DialogKey(key, shift);
}

bool TSkinButton::DialogChar(char32_t ch, TShiftState shift) {
    // An accelerator character focuses the button and then clicks it.
    if (vcl::IsAccel(ch, Caption()) && CanFocused() && CanFocus()) {
        SetFocus();
        PerformClick();
        return true;
    }
    return TSkinFadeControl::DialogChar(ch, shift);
}

void TSkinButton::FocusMovedInForm(TWinControl* focused) {
    bool toButton = dynamic_cast<TSkinButton*>(focused) != nullptr;
    // Focus on a button gives Enter to that button only; focus anywhere else gives it back to the
    // default.
    enterTarget_ = toButton ? focused == this : default_;
    // Only a focusable default button changes its look here, and not when it received the focus
    // itself.
    if (!(CanFocused() && default_) || focused == this) return;
    // Focus moving to another button takes the default's highlight away with a morph. Focus moving
    // off buttons restores the highlight at once.
    if (toButton && Hot()) {
        SetHot(false);
        StartMorph();
    } else if (!toButton && !Hot()) {
        SetHot(true);
        JumpToActiveFace();
        Invalidate();
    }
}

}  // namespace skin
