/*
 * Draws and runs the panel and its optional caption bar, which can hold a check box (checkedMode_)
 * and a roll-up marker (rollUpMode_). ChildArea decides where children are aligned. CaptionRect
 * and MouseUp give the caption's area, either from the record or from defaultCaptionHeight_ and
 * the border style. Rolling up saves the height and the visible children, then shrinks the panel
 * to its frame with no client area; rolling down restores both. SetChecked can enable or disable
 * all children along with the check.
 */
#include "skin/controls/TSkinPanel.h"

#include <algorithm>

#include "skin/SkinDrawing.h"
#include "skin/SkinTiling.h"
#include "skin/controls/DefaultLook.h"
#include "skin/menus/AccelText.h"
#include "vcl/Accelerators.h"

namespace skin {

TSkinPanel::TSkinPanel(TComponent* owner) : TSkinCustomControl(owner) {
    SetSkinDataName("panel");
    vcl::TControlStyle style = ControlStyle();
    SetControlStyle(style.Include(vcl::csAcceptsControls));
    // The record name is set before the bounds, so the first layout already looks for the "panel"
    // record.
    SetBounds(0, 0, 185, 41);
}

TSkinPanel::~TSkinPanel() = default;

void TSkinPanel::SetCaptionMode(bool on) {
    captionMode_ = on;
    Invalidate();
    Realign();
}

void TSkinPanel::SetDefaultCaptionHeight(int height) {
    defaultCaptionHeight_ = height;
    Invalidate();
    Realign();
}

void TSkinPanel::SetBorderStyle(TSkinBorderStyle style) {
    borderStyle_ = style;
    Invalidate();
    Realign();
}

TRect TSkinPanel::ChildArea() const {
    TRect all{0, 0, Width(), Height()};
    const auto* r = PanelRecord();
    if (RecordIndex() == -1 || !r) {
        // Without a record, any border takes 1 pixel on each side and a caption takes its height
        // from the top. For example, 185x41 with a raised border and a caption height of 21 gives
        // {1, 22, 184, 40}.
        TRect a = borderStyle_ == bvNone ? all : all.Inflate(-1, -1);
        if (captionMode_) a.Top += defaultCaptionHeight_;
        return a;
    }
    // A background picture, or a bare corner frame with no border and no caption, is tiled over
    // the whole control, so children may use all of it.
    if (r->bgpictureindex != -1 ||
        (borderStyle_ == bvNone && !captionMode_ && FrameMode() == fmCorners))
        return all;
    return ResizedClientRect();
}

void TSkinPanel::AlignControls(TControl* control, TRect& rect) {
    // The record is fetched first because ChildArea is const and only reads the current record.
    const_cast<TSkinPanel*>(this)->FetchSkinRecord();
    rect = ChildArea();
    TSkinCustomControl::AlignControls(control, rect);
}

TRect TSkinPanel::CaptionRect() {
    FetchSkinRecord();
    if (const auto* r = PanelRecord(); r && RecordIndex() != -1)
        return MapSkinRect(r->captionrect);
    TRect bar = borderStyle_ == bvFrame ? TRect{0, 0, Width(), defaultCaptionHeight_}
                                        : TRect{1, 1, Width() - 1, defaultCaptionHeight_};
    // The default bar leaves 20 pixels on the left for the check box and 10 on the right for the
    // roll-up triangle.
    if (checkedMode_) bar.Left += 20;
    if (rollUpMode_) bar.Right -= 10;
    return bar;
}

// --- painting ------------------------------------------------------------------------

void TSkinPanel::DrawCaptionContent(gfx::Canvas& c, TRect r, TAlignment alignment,
                                      const gfx::Font& font, TColor color, int indent) {
    // The width is measured on the caption without its hotkey marker, while the text itself is
    // drawn with the marker.
    std::string text = vcl::StripHotkey(Caption());
    // Each glyph cell is the strip's width divided by numGlyphs_.
    int gw = glyph_.IsEmpty() ? 0 : glyph_.Width() / numGlyphs_;
    int gh = glyph_.Height();
    int tw = font.TextWidth(text);
    int total = tw + (gw > 0 ? gw + spacing_ : 0);
    int x = r.Left + indent;
    // Right alignment ignores the indent. Centring splits the space left after the indent: r
    // 0..100, indent 2, total 40 gives x = 2 + 58 / 2 = 31.
    if (alignment == taRightJustify)
        x = r.Right - total;
    else if (alignment == taCenter)
        x = r.Left + indent + (r.Width() - indent - total) / 2;
    c.Save();
    c.IntersectClipRect(r);
    if (gw > 0) {
        // A disabled panel uses the second cell only when the strip has exactly two cells.
        int cell = (!IsEnabledChain() && numGlyphs_ == 2) ? 2 : 1;
        DrawGlyphCell(c, x, r.Top + (r.Height() - gh) / 2, cell, numGlyphs_, glyph_);
        x += gw + spacing_;
    }
    DrawAccelText(c, font, color, x, r.Top + (r.Height() - font.Height()) / 2, Caption());
    c.Restore();
}

void TSkinPanel::DrawSkinImage(gfx::Bitmap& bitmap) {
    const auto* r = PanelRecord();
    if (!r) {
        TSkinCustomControl::DrawSkinImage(bitmap);
        return;
    }
    // A background picture from the record replaces the whole frame, caption and marker.
    if (const gfx::Bitmap* bg = SkinData()->ActivePicture(r->bgpictureindex)) {
        TileRect(bitmap, bitmap.Bounds(), *bg, bg->Bounds());
        return;
    }
    if (!SkinPicture()) return;
    // A bare corner frame tiles the part of the skin under the client area over the whole control,
    // and draws no frame.
    if (borderStyle_ == bvNone && FrameMode() == fmCorners && !captionMode_) {
        TRect src = clientRect_.Offset(SkinRect().Left, SkinRect().Top);
        TileRect(bitmap, bitmap.Bounds(), *SkinPicture(), src);
        return;
    }
    BuildSkinImage(bitmap, SkinPicture(), SkinRect());
    gfx::Canvas c(bitmap);
    if (!Caption().empty() && !IsEmptyRect(r->captionrect)) {
        TRect cap = MapSkinRect(r->captionrect);
        if (checkedMode_) {
            TRect pic = checked_ ? r->checkimagerect : r->uncheckimagerect;
            if (!IsEmptyRect(pic)) {
                gfx::Bitmap cell(pic.Width(), pic.Height());
                CopyUnscaled(cell, 0, 0, *SkinPicture(), pic);
                // The pixel at the bottom-left corner of the check picture is its transparent
                // colour.
                c.DrawTransparent(cap.Left, cap.Top + (cap.Height() - pic.Height()) / 2, cell,
                                  cell.Pixel(0, cell.Height() - 1));
            }
            // The text moves 2 pixels past the check picture, and still moves 2 pixels when that
            // picture is empty.
            cap.Left += pic.Width() + 2;
        }
        DrawCaptionContent(c, cap, r->alignment, SkinFont(r->font, UseSkinFont(), *DefaultFont()),
                           r->font.fontcolor, 0);
    }
    if (rollUpMode_ && !IsEmptyRect(r->rollupmarkerrect)) {
        TRect marker = MapSkinRect(r->rollupmarkerrect);
        // The marker is drawn only while rolled up, with the restore picture, or the roll-up
        // picture when that one is empty. Unrolled, the frame's own marker shows.
        TRect pic = rollUpState_ ? OrElse(r->restoremarkerrect, r->rollupmarkerrect) : TRect{};
        if (!IsEmptyRect(pic)) c.CopyRect(marker, *SkinPicture(), pic);
    }
}

void TSkinPanel::DrawDefaultImage(gfx::Bitmap& bitmap) {
    gfx::Canvas c(bitmap);
    int w = bitmap.Width();
    FillSolid(c, bitmap.Bounds(), clBtnFace);
    switch (borderStyle_) {
        case bvRaised: DrawBevel(c, bitmap.Bounds(), clBtnHighlight, clBtnShadow); break;
        case bvLowered: DrawBevel(c, bitmap.Bounds(), clBtnShadow, clBtnHighlight); break;
        case bvFrame: DrawBevel(c, bitmap.Bounds(), clBtnShadow, clBtnShadow); break;
        case bvNone: break;
    }
    if (!captionMode_) return;
    TRect bar;
    if (borderStyle_ == bvFrame) {
        // With a frame border the bar starts at the edge and is framed again. Other styles inset
        // it by 1 pixel.
        bar = {0, 0, w, defaultCaptionHeight_};
        DrawBevel(c, bar, clBtnShadow, clBtnShadow);
        DrawBevel(c, bar.Inflate(-1, -1), clBtnHighlight, clBtnFace);
    } else {
        bar = {1, 1, w - 1, defaultCaptionHeight_};
        DrawBevel(c, bar, clBtnShadow, clBtnHighlight);
        DrawBevel(c, bar.Inflate(-1, -1), clBtnHighlight, clBtnShadow);
    }
    TRect cap = CaptionRect();
    int cy = bar.Top + bar.Height() / 2;
    if (checkedMode_) {
        // The 14x14 check box is centred on the bar and its left side lies inside the 20 pixels
        // CaptionRect keeps free.
        TRect box = TRect::FromSize(5, cy - 7, 14, 14);
        FillFramed(c, box, clBtnShadow, clWindow);
        if (checked_) DrawCheckMark(c, box.Left + 3, box.Top + 3, clBtnText);
    }
    if (rollUpMode_) {
        // A small triangle in the last 10 pixels: down when rolled up, up otherwise.
        int x0 = bar.Right - 9;
        for (int i = 0; i < 4; ++i) {
            // The rows narrow from 7 pixels to 1.
            int y = rollUpState_ ? cy - 2 + i : cy + 1 - i;
            FillSolid(c, {x0 + i, y, x0 + 7 - i, y + 1}, clBtnText);
        }
    }
    if (!Caption().empty()) {
        TColor color = IsEnabledChain() ? DefaultFont()->Color() : clBtnShadow;
        // Text gets a 2-pixel indent unless it is right-aligned.
        DrawCaptionContent(c, cap, defaultAlignment_, PlainFont(*DefaultFont()), color,
                           defaultAlignment_ == taRightJustify ? 0 : 2);
    }
}

// --- behaviour -----------------------------------------------------------------------

void TSkinPanel::MouseUp(TMouseButton button, TShiftState shift, int x, int y) {
    TSkinCustomControl::MouseUp(button, shift, x, y);
    // Only left clicks count, and only when the caption bar shows a check box or a roll-up marker.
    if (button != vcl::mbLeft || !captionMode_ || !(checkedMode_ || rollUpMode_)) return;
    TRect hit;
    const auto* r = PanelRecord();
    if (RecordIndex() != -1 && r) {
        hit = MapSkinRect(r->captionrect);
        // With a record, a click on the marker counts even outside the caption rect, through a 1x1
        // hit rect at the click.
        if (rollUpMode_ && MapSkinRect(r->rollupmarkerrect).Contains(x, y)) hit = {x, y, x + 1, y + 1};
    } else {
        hit = {1, 1, Width() - 1, defaultCaptionHeight_};
    }
    if (!hit.Contains(x, y)) return;
    // When both modes are on, one click toggles both the check and the roll-up.
    if (checkedMode_) SetChecked(!checked_);
    if (rollUpMode_) SetRollUpState(!rollUpState_);
}

void TSkinPanel::SetChecked(bool on) {
    // No same-value check is made, so setting the current value still repaints, re-applies
    // enabling and raises OnChecked.
    checked_ = on;
    if (checkedMode_) Invalidate();
    if (autoEnabledControls_ && checkedMode_)
        for (int i = 0; i < ControlCount(); ++i) Controls(i)->SetEnabled(on);
    if (OnChecked) OnChecked(this);
}

void TSkinPanel::SetRollUpState(bool on) {
    // Without rollUpMode_ the panel can only be unrolled, so the state is forced to false.
    if (!rollUpMode_) on = false;
    if (on == rollUpState_) return;
    rollUpState_ = on;
    if (on)
        RollUp();
    else
        RollDown();
    Invalidate();
}

void TSkinPanel::RollUp() {
    heightBeforeRoll_ = Height();
    hiddenByRoll_.clear();
    for (int i = 0; i < ControlCount(); ++i)
        if (Controls(i)->Visible()) {
            hiddenByRoll_.push_back(Controls(i));
            Controls(i)->Hide();
        }
    FetchSkinRecord();
    // Without a record the panel keeps its caption height plus 1. With a record it keeps its
    // height minus the client height: for example, Height 100 with client Top 22 and Bottom 96
    // gives 26.
    int h = RecordIndex() == -1
                ? defaultCaptionHeight_ + 1
                : Height() + ResizedClientRect().Top - ResizedClientRect().Bottom;
    SetHeight(h);
}

void TSkinPanel::RollDown() {
    // heightBeforeRoll_ is -1 when there is no saved height, and then the height is left as it is.
    if (heightBeforeRoll_ > 0) SetHeight(heightBeforeRoll_);
    heightBeforeRoll_ = -1;
    std::vector<TControl*> shown;
    shown.swap(hiddenByRoll_);
    for (TControl* c : shown)
        if (ContainsControl(c)) c->Show();
}

void TSkinPanel::ApplySkinChange() {
    TSkinCustomControl::ApplySkinChange();
    // A rolled-up panel is resized to the new skin's frame; an unrolled one only realigns its
    // children to the new ChildArea.
    if (rollUpState_) {
        FetchSkinRecord();
        int h = RecordIndex() == -1
                    ? defaultCaptionHeight_ + 1
                    : Height() + ResizedClientRect().Top - ResizedClientRect().Bottom;
        SetHeight(h);
    } else {
        Realign();
    }
}

void TSkinPanel::TextChanged() {
    // The caption shows only in caption mode, so other text changes need no repaint.
    if (captionMode_) Invalidate();
}

void TSkinPanel::EnabledChanged() {
    TSkinCustomControl::EnabledChanged();
    Invalidate();
}

void TSkinPanel::BoundsChanged(bool sizeChanged) {
    TSkinCustomControl::BoundsChanged(sizeChanged);
    // Without a record a change of size repaints the whole default look.
    if (RecordIndex() == -1 && sizeChanged) Invalidate();
}

}  // namespace skin
