/*
 * Draws and drives a check box or radio button in one of three looks: skinned from the control's
 * record, flat over the parent's background, or plain. Paint refreshes the record, builds a
 * TControlFace from the current hover, focus, checked and morph state, and passes it to one look.
 * Mouse, Space and accelerator input all go through Toggle, which calls SetChecked. SetChecked
 * updates the group and then fires OnClick. FitSizeToSkin computes the text and check rectangles
 * that DrawFace later uses.
 */
#include "skin/controls/TSkinCheckRadioBox.h"

#include <algorithm>

#include "base/ShortCut.h"
#include "skin/SkinDrawing.h"
#include "skin/SkinTiling.h"
#include "skin/TEffectBmp.h"
#include "skin/controls/DefaultLook.h"
#include "skin/menus/AccelText.h"
#include "vcl/Accelerators.h"
#include "wm/Messages.h"
#include "wm/Paint.h"
#include "wm/Timers.h"

namespace skin {

TSkinCheckRadioBox::TSkinCheckRadioBox(TComponent* owner) : TSkinFadeControl(owner) {
    SetSkinDataName("checkbox");
    // Boxes start unfocusable, and DialogChar accepts an accelerator only when CanFocused is true,
    // so accelerators do nothing until focusing is turned on.
    SetCanFocused(false);
    SetBounds(0, 0, 150, 25);
}

TSkinCheckRadioBox::~TSkinCheckRadioBox() = default;

void TSkinCheckRadioBox::SetRadio(bool on) {
    radio_ = on;
    // Only at design time does changing the kind also swap the skin record name and put a radio
    // box in group 1. At run time only the drawing changes.
    if (IsDesigning()) {
        SetSkinDataName(on ? "radiobox" : "checkbox");
        groupIndex_ = on ? 1 : 0;
    }
    Invalidate();
}

void TSkinCheckRadioBox::SetFlat(bool on) {
    flat_ = on;
    Invalidate();
}

void TSkinCheckRadioBox::Toggle() {
    // A radio box never unchecks itself. It is turned off only when another box in its group is
    // checked.
    if (!radio_)
        SetChecked(!checked_);
    else if (!checked_)
        SetChecked(true);
}

void TSkinCheckRadioBox::SetChecked(bool on) {
    checked_ = on;
    Invalidate();
    // Group 0 means no group. Unchecking a sibling passes false, so that call never reaches this
    // loop and cannot recurse further.
    if (on && groupIndex_ != 0 && Parent()) {
        TWinControl* parent = Parent();
        for (int i = 0; i < parent->ControlCount(); ++i) {
            auto* other = dynamic_cast<TSkinCheckRadioBox*>(parent->Controls(i));
            if (other && other != this && other->groupIndex_ == groupIndex_ && other->checked_) {
                other->SetChecked(false);
                other->Update();  // the sibling shows unchecked before this box's OnClick
            }
        }
    }
    if ((radio_ && on) || !radio_)
        if (OnClick) OnClick(this);
}

// --- layout --------------------------------------------------------------------------

void TSkinCheckRadioBox::FitSizeToSkin(int& width, int& height) {
    TSkinFadeControl::FitSizeToSkin(width, height);
    const auto* r = BoxRecord();
    // A flat box keeps the rectangles it already has. DrawFlatLook lays out its own text and
    // picture.
    if (!r || flat_) return;
    // For example, if the skin is 100 wide and the control is 150, dw is 50, and a text area from
    // 20 to 90 becomes 20 to 140.
    int dw = width - SkinRect().Width();
    textRect_ = {r->textarea.Left, r->textarea.Top, r->textarea.Right + dw, r->textarea.Bottom};
    TRect area = r->checkimagearea;
    // A check area to the right of the text moves right with the control's right edge. A check
    // area on the left stays where it is.
    if (r->textarea.Right < area.Right) area = area.Offset(dw, 0);
    int cw = r->checkimagerect.Width(), ch = r->checkimagerect.Height();
    // The picture is centred in its area: a 13-wide picture in a 16-wide area starts at area.Left
    // + 1.
    int x = area.Left + (area.Width() - cw) / 2, y = area.Top + (area.Height() - ch) / 2;
    checkRect_ = {x, y, x + cw, y + ch};
}

void TSkinCheckRadioBox::ApplySkinChange() {
    // A flat box skips the base class's handling. It only refetches its record and repaints.
    if (flat_) {
        FetchSkinRecord();
        Invalidate();
        return;
    }
    TSkinFadeControl::ApplySkinChange();
}

void TSkinCheckRadioBox::BoundsChanged(bool sizeChanged) {
    TSkinFadeControl::BoundsChanged(sizeChanged);
    if (flat_) Invalidate();
}

// --- painting ------------------------------------------------------------------------

bool TSkinCheckRadioBox::Morphing() const {
    const auto* r = BoxRecord();
    // A flat box never morphs, even when the record asks for it.
    return r && r->morphing && !flat_;
}

TControlFace TSkinCheckRadioBox::Face() const {
    TCheckRadioState s;
    s.enabled = IsEnabledChain();
    s.hot = Hot();
    s.focused = HasFocus();
    s.checked = checked_;
    s.morphing = Morphing();
    s.morphProgress = MorphProgress();
    return CheckRadioFace(s);
}

TRect TSkinCheckRadioBox::CheckPicture(const TControlFace& face) const {
    const auto* r = BoxRecord();
    if (!r) return {};
    // Disabled takes precedence over hot. Each state falls back to the plain checked or unchecked
    // picture via OrElse.
    if (!face.enabled)
        return face.checked ? OrElse(r->unenabledcheckimagerect, r->checkimagerect)
                            : OrElse(r->unenableduncheckimagerect, r->uncheckimagerect);
    if (face.hot)
        return face.checked ? OrElse(r->activecheckimagerect, r->checkimagerect)
                            : OrElse(r->activeuncheckimagerect, r->uncheckimagerect);
    return face.checked ? r->checkimagerect : r->uncheckimagerect;
}

namespace {
void DrawPictureTransparent(gfx::Canvas& c, int x, int y, const gfx::Bitmap* picture, const TRect& src) {
    if (!picture || IsEmptyRect(src)) return;
    gfx::Bitmap cell(src.Width(), src.Height());
    CopyUnscaled(cell, 0, 0, *picture, src);
    // The cell is copied out of the skin picture so that its own bottom-left pixel serves as the
    // transparent colour.
    c.DrawTransparent(x, y, cell, cell.Pixel(0, cell.Height() - 1));
}
}  // namespace

// Relies on BoxRecord being non-null and on checkRect_ and textRect_ having been set by
// FitSizeToSkin. DrawSkinLook ensures both before calling it.
void TSkinCheckRadioBox::DrawFace(gfx::Bitmap& bitmap, const TRect& source, const TControlFace& face) {
    const auto* r = BoxRecord();
    BuildSkinImage(bitmap, SkinPicture(), source);
    gfx::Canvas c(bitmap);
    DrawPictureTransparent(c, checkRect_.Left, checkRect_.Top, SkinPicture(), CheckPicture(face));
    gfx::Font font = SkinFont(r->font, UseSkinFont(), *DefaultFont());
    TColor color = face.active ? r->activefontcolor : r->font.fontcolor;
    // The disabled colour overrides both the active colour and the normal colour.
    if (!face.enabled) color = r->unenabledfontcolor;
    c.IntersectClipRect(textRect_);
    DrawAccelText(c, font, color, textRect_.Left, textRect_.Top + (textRect_.Height() - font.Height()) / 2,
                  Caption());
}

void TSkinCheckRadioBox::DrawPlainBox(gfx::Canvas& c, int height, const TControlFace& face) {
    // The 14-pixel box is vertically centred. At height 25, its top is 25/2 - 7 = 5.
    TRect box = TRect::FromSize(3, height / 2 - 7, 14, 14);
    FillFramed(c, box, face.hot ? kNavy : clBtnShadow, clWindow);
    TColor mark = face.enabled ? clBlack : clBtnShadow;
    if (face.checked) {
        if (radio_)
            DrawSquareMark(c, 7, height / 2 - 3, mark);
        else
            DrawCheckMark(c, 7, height / 2 - 4, mark);
    }
}

void TSkinCheckRadioBox::DrawFlatLook(gfx::Bitmap& bitmap, const TControlFace& face) {
    // The parent's background is drawn first, so a flat box looks transparent. Without a window
    // handle, the bitmap keeps its initial contents.
    if (HandleAllocated()) wm::PaintParentBackground(Handle(), bitmap, {0, 0});
    gfx::Canvas c(bitmap);
    int h = bitmap.Height();
    std::string text = vcl::StripHotkey(Caption());
    const auto* r = BoxRecord();
    TRect textBox;
    gfx::Font font;
    TColor color;
    if (r) {
        TRect pic = CheckPicture(face);
        DrawPictureTransparent(c, 3, (h - pic.Height()) / 2, SkinPicture(), pic);
        font = SkinFont(r->font, UseSkinFont(), *DefaultFont());
        color = face.enabled ? r->framefontcolor : r->unenabledfontcolor;
        // The text starts 7 pixels after the picture. It is cut short 2 pixels before the right
        // edge so the focus rectangle still fits.
        int x = pic.Width() + 7;
        int right = std::min(x + font.TextWidth(text), bitmap.Width() - 2);
        textBox = {x, (h - font.Height()) / 2, right, (h - font.Height()) / 2 + font.Height()};
    } else {
        DrawPlainBox(c, h, face);
        font = PlainFont(*DefaultFont());
        color = face.enabled ? DefaultFont()->Color() : clBtnShadow;
        int top = (h - font.Height()) / 2;
        textBox = {22, top, std::min(22 + font.TextWidth(text), bitmap.Width() - 2), top + font.Height()};
    }
    // Save and Restore confine the clip to the text. The focus rectangle, inflated by 2 by 1, is
    // drawn after the clip is removed.
    c.Save();
    c.IntersectClipRect(textBox);
    DrawAccelText(c, font, color, textBox.Left, textBox.Top, Caption());
    c.Restore();
    if (face.focused) c.DrawFocusRect(textBox.Inflate(2, 1));
}

void TSkinCheckRadioBox::DrawDefaultImage(gfx::Bitmap& bitmap) { DrawPlainLook(bitmap, Face()); }

void TSkinCheckRadioBox::DrawPlainLook(gfx::Bitmap& bitmap, const TControlFace& face) {
    gfx::Canvas c(bitmap);
    FillSolid(c, bitmap.Bounds(), clBtnFace);
    if (face.active) DrawBevel(c, bitmap.Bounds(), clBtnShadow, clBtnShadow);
    DrawPlainBox(c, bitmap.Height(), face);
    gfx::Font font = PlainFont(*DefaultFont());
    TRect textBox{19, 0, bitmap.Width(), bitmap.Height()};
    c.IntersectClipRect(textBox);
    DrawAccelText(c, font, face.enabled ? DefaultFont()->Color() : clBtnShadow, textBox.Left,
                  (textBox.Height() - font.Height()) / 2, Caption());
}

void TSkinCheckRadioBox::DrawSkinLook(gfx::Bitmap& bitmap, const TControlFace& face) {
    const auto* r = BoxRecord();
    if (!r) return;
    int w = Width(), h = Height();
    // This recomputes textRect_ and checkRect_ for the current size before either face is drawn.
    FitSizeToSkin(w, h);  // the text and picture rectangles of the current size
    TRect active = OrElse(r->activeskinrect, r->skinrect);
    // During a fade, both ends are drawn in full and blended by face.morph using the record's
    // morph kind.
    if (face.Fading()) {
        gfx::Bitmap normalFace(bitmap.Width(), bitmap.Height()), activeFace(bitmap.Width(), bitmap.Height());
        DrawFace(normalFace, r->skinrect, FadeEnd(face, false));
        DrawFace(activeFace, active, FadeEnd(face, true));
        TEffectBmp mixed(normalFace);
        mixed.Morph(r->morphkind, TEffectBmp(activeFace), face.morph);
        bitmap = mixed.Pixels();
    } else {
        DrawFace(bitmap, face.active ? active : r->skinrect, face);
    }
}

void TSkinCheckRadioBox::Paint() {
    if (Width() <= 0 || Height() <= 0) return;
    FetchSkinRecord();
    TControlFace face = Face();
    gfx::Bitmap bitmap(Width(), Height());
    // Flat wins over the skin record. The plain look is used only when there is no record.
    if (flat_)
        DrawFlatLook(bitmap, face);
    else if (BoxRecord())
        DrawSkinLook(bitmap, face);
    else
        DrawPlainLook(bitmap, face);
    PutImage(bitmap);
}

// --- input ---------------------------------------------------------------------------

void TSkinCheckRadioBox::MouseEnter() {
    TSkinFadeControl::MouseEnter();
    SetHot(true);
    StartMorph();
}

void TSkinCheckRadioBox::MouseLeave() {
    TSkinFadeControl::MouseLeave();
    SetHot(false);
    StartMorph();
}

void TSkinCheckRadioBox::MouseDown(TMouseButton button, TShiftState shift, int x, int y) {
    // Hot is set on press as well, so a press that arrives without a prior MouseEnter still
    // counts.
    if (!Hot()) {
        SetHot(true);
        Invalidate();
    }
    TSkinFadeControl::MouseDown(button, shift, x, y);
}

void TSkinCheckRadioBox::MouseUp(TMouseButton button, TShiftState shift, int x, int y) {
    TSkinFadeControl::MouseUp(button, shift, x, y);
    // A release after the pointer has left clears Hot, so the box does not toggle.
    if (button == vcl::mbLeft && Hot()) Toggle();
}

void TSkinCheckRadioBox::KeyUp(uint16_t& key, TShiftState shift) {
    TSkinFadeControl::KeyUp(key, shift);
    if (key == base::VK_SPACE && HasFocus()) Toggle();
}

bool TSkinCheckRadioBox::DialogChar(char32_t ch, TShiftState shift) {
    // The accelerator both focuses and toggles. Other characters go to the base class.
    if (CanFocused() && vcl::IsAccel(ch, Caption()) && CanFocus()) {
        SetFocus();
        Toggle();
        return true;
    }
    return TSkinFadeControl::DialogChar(ch, shift);
}

}  // namespace skin
