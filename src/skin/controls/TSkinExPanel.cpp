/*
 * Carries out the expanding panel's rolling, caption layout, two looks and caption-button mouse
 * handling. ComputeLayout is the single place that positions the caption text and the close and
 * roll buttons, either from the "expanel" record or from DefaultCaptionHeight when there is none.
 * Painting, hit-testing and the public button rectangles all read it, so they stay in step.
 * SetRollState saves the unrolled size, hides the visible children and shrinks the panel, and
 * SetBounds holds the rolled size against later layout. The mouse handlers keep hotButton_ and
 * pressedButton_, and a button acts only when it is released over the same button that was
 * pressed.
 */
#include "skin/controls/TSkinExPanel.h"

#include "gfx/TextEllipsis.h"
#include "skin/SkinDrawing.h"
#include "skin/SkinTiling.h"
#include "skin/controls/DefaultLook.h"
#include "skin/menus/AccelText.h"
#include "vcl/Accelerators.h"
#include "wm/Input.h"

namespace skin {

TSkinExPanel::TSkinExPanel(TComponent* owner) : TSkinCustomControl(owner) {
    // The record name must be set before any FetchSkinRecord call can find the panel's record.
    SetSkinDataName("expanel");
    vcl::TControlStyle style = ControlStyle();
    // csAcceptsControls lets other controls be placed on the panel, which is what rolling hides
    // and shows.
    SetControlStyle(style.Include(vcl::csAcceptsControls));
    SetBounds(0, 0, 150, 100);
}

TSkinExPanel::~TSkinExPanel() = default;

void TSkinExPanel::SetDefaultCaptionHeight(int h) {
    defaultCaptionHeight_ = h;
    Invalidate();
    Realign();
}

int TSkinExPanel::RolledSize() {
    // The record is fetched first so that a skin change is seen before the size is taken from it.
    FetchSkinRecord();
    const auto* r = PanelRecord();
    if (!r) return defaultCaptionHeight_;
    // A vertical roll keeps the height of the rolled picture and a horizontal roll keeps its
    // width, so the panel shrinks to exactly the rolled face.
    return rollKind_ == rkRollVertical ? r->rollvskinrect.Height() : r->rollhskinrect.Width();
}

TRect TSkinExPanel::ChildArea() {
    FetchSkinRecord();
    // Without a record the children get a 1-pixel border on the left, right and bottom, and start
    // below the caption. For example, 150x100 with a caption height of 21 gives {1, 21, 149, 99}.
    if (!PanelRecord()) return {1, defaultCaptionHeight_, Width() - 1, Height() - 1};
    return ResizedClientRect();
}

void TSkinExPanel::AlignControls(TControl* control, TRect& rect) {
    // The rect passed in is replaced, so aligned children always stay below the caption and inside
    // the frame.
    rect = ChildArea();
    TSkinCustomControl::AlignControls(control, rect);
}

void TSkinExPanel::SetBounds(int left, int top, int width, int height) {
    // While rolled, any resize from outside, such as alignment, is clamped along the rolling
    // direction to RolledSize; the other dimension passes through unchanged. The rolling_ flag
    // lets SetRollState's own size changes through.
    if (rollState_ && !rolling_) {
        // Alignment cannot stretch a rolled panel along its rolling direction.
        if (rollKind_ == rkRollHorizontal)
            width = RolledSize();
        else
            height = RolledSize();
    }
    TSkinCustomControl::SetBounds(left, top, width, height);
}

void TSkinExPanel::SetRollState(bool on) {
    // Setting the same state again does nothing, so the saved size and the hidden list are not
    // overwritten.
    if (on == rollState_) return;
    rolling_ = true;
    rollState_ = on;
    if (on) {
        hiddenByRoll_.clear();
        // Only children that are visible now are recorded, so children that were already hidden
        // stay hidden after unrolling.
        for (int i = 0; i < ControlCount(); ++i)
            if (Controls(i)->Visible()) hiddenByRoll_.push_back(Controls(i));
        for (TControl* c : hiddenByRoll_) c->Hide();
        if (rollKind_ == rkRollHorizontal) {
            sizeBeforeRoll_ = Width();
            SetWidth(RolledSize());
        } else {
            sizeBeforeRoll_ = Height();
            SetHeight(RolledSize());
        }
    } else {
        if (rollKind_ == rkRollHorizontal)
            SetWidth(sizeBeforeRoll_);
        else
            SetHeight(sizeBeforeRoll_);
        // The list is emptied by the swap before any child is shown. ContainsControl skips
        // children that were removed from the panel while it was rolled.
        std::vector<TControl*> shown;
        shown.swap(hiddenByRoll_);
        for (TControl* c : shown)
            if (ContainsControl(c)) c->Show();
    }
    rolling_ = false;
    Invalidate();
    // The event is raised after the size and the children have changed, and never at design time.
    if (OnChangeRollState && !IsDesigning()) OnChangeRollState(this);
}

void TSkinExPanel::ApplySkinChange() {
    TSkinCustomControl::ApplySkinChange();
    if (rollState_)
        SetBounds(Left(), Top(), Width(), Height());  // the new rolled size
    else
        Realign();
}

// --- layout --------------------------------------------------------------------------

TSkinExPanel::Layout TSkinExPanel::ComputeLayout() {
    // The layout is rebuilt on every call from the current record and size, and nothing is cached.
    FetchSkinRecord();
    Layout l;
    int w = Width(), h = Height();
    const auto* r = PanelRecord();
    bool sideways = rollState_ && rollKind_ == rkRollHorizontal;
    if (r) {
        gfx::TextSize closeSize{r->closebuttonrect.Width(), r->closebuttonrect.Height()};
        if (!sideways) {
            TRect cap = rollState_ ? r->rollvcaptionrect : r->captionrect;
            int face = rollState_ ? r->rollvskinrect.Width() : r->skinrect.Width();
            // The caption strip from the record is stretched by the control's extra width over the
            // skin face. For example, a face 150 wide on a control 200 wide moves cap.Right 50
            // pixels to the right.
            cap.Right += w - face;
            int right = cap.Right;
            if (showCloseButton_) {
                l.close = {cap.Right - closeSize.cx, cap.Top, cap.Right, cap.Top + closeSize.cy};
                // The close button sits at the right end, with a 2-pixel gap before whatever lies
                // to its left.
                right = l.close.Left - 2;
            }
            if (showRollButton_) {
                TRect rb = rollKind_ == rkRollVertical ? r->vrollbuttonrect : r->hrollbuttonrect;
                l.roll = {right - rb.Width(), cap.Top, right, cap.Top + rb.Height()};
                right = l.roll.Left;
            } else if (showCloseButton_) {
                // When there is no roll button, the caption runs up to the close button's edge and
                // the 2-pixel gap is dropped.
                right = l.close.Left;
            }
            l.caption = {cap.Left + 2, cap.Top, right, cap.Bottom};
        } else {
            TRect cap = r->rollhcaptionrect;
            // When rolled sideways the caption strip is stretched downward by the extra height,
            // and the buttons are stacked from its top.
            cap.Bottom += h - r->rollhskinrect.Height();
            int top = cap.Top;
            if (showCloseButton_) {
                l.close = {cap.Left, cap.Top, cap.Left + closeSize.cx, cap.Top + closeSize.cy};
                top = l.close.Bottom + 2;
            }
            if (showRollButton_) {
                TRect rb = r->hrollbuttonrect;
                l.roll = {cap.Left, top, cap.Left + rb.Width(), top + rb.Height()};
                top = l.roll.Bottom;
            }
            l.caption = {cap.Left, top, cap.Right, cap.Bottom};
            l.upwards = true;
        }
        return l;
    }
    // Without a record the buttons are squares b pixels on a side, inset 3 pixels. For a caption
    // height of 21 and a width of 150: b = 15, close {133,3,148,18}, roll {118,3,133,18}, caption
    // {5,1,116,20}.
    int b = defaultCaptionHeight_ - 6;
    if (!sideways) {
        int right = w - 2;
        if (showCloseButton_) {
            l.close = {right - b, 3, right, 3 + b};
            right = l.close.Left;
        }
        if (showRollButton_) {
            l.roll = {right - b, 3, right, 3 + b};
            right = l.roll.Left;
        }
        l.caption = {1 + 4, 1, right - 2, defaultCaptionHeight_ - 1};
    } else {
        int top = 3;
        if (showCloseButton_) {
            l.close = {3, top, 3 + b, top + b};
            top = l.close.Bottom;
        }
        if (showRollButton_) {
            l.roll = {3, top, 3 + b, top + b};
            top = l.roll.Bottom;
        }
        // The sideways caption takes the full width and everything below the buttons plus 2
        // pixels.
        l.caption = {0, top + 2, w, h};
        l.upwards = true;
    }
    return l;
}

// Both rectangles come from a full ComputeLayout, so they always match what is painted and
// hit-tested.
TRect TSkinExPanel::CloseButtonRect() { return ComputeLayout().close; }
TRect TSkinExPanel::RollButtonRect() { return ComputeLayout().roll; }

// --- painting ------------------------------------------------------------------------

namespace {
void DrawCaptionText(gfx::Canvas& c, const TRect& r, bool upwards, const std::string& text,
                     const gfx::Font& font, TColor color) {
    if (r.IsEmpty()) return;
    c.Save();
    c.IntersectClipRect(r);
    // Upward text runs along the height, so its room is the height less 2.
    const int room = upwards ? r.Height() - 2 : r.Width();
    // Only horizontal text that fits is drawn with its accelerator underline, centred vertically.
    if (!upwards && AccelTextWidth(font, text) <= room) {
        DrawAccelText(c, font, color, r.Left, r.Top + (r.Height() - font.Height()) / 2, text);
    } else {
        // Sideways text shows no accelerator underline, nor does a caption shortened with
        // "..." to the room the buttons leave.
        c.SetFont(font);
        c.SetFontColor(color);
        c.Brush().style = gfx::BrushStyle::Clear;
        // The hotkey marker is stripped before shortening, so it never counts toward the measured
        // width.
        const std::string shown = gfx::EllipsizeText(font, vcl::StripHotkey(text), room);
        if (!upwards) {
            c.TextOut(r.Left, r.Top + (r.Height() - font.Height()) / 2, shown);
        } else {
            int tw = font.TextWidth(shown);
            // Upward text is centred along the height but pulled back so it ends 2 pixels above
            // the bottom. For example, Top 40, Height 100, tw 30 gives top = 75, which is kept
            // because 105 is not past 138.
            int top = r.Top + r.Height() / 2 - tw / 2;
            if (top + tw > r.Bottom - 2) top = r.Bottom - 2 - tw;
            c.TextOutRotated90(r.Left + (r.Width() - font.Height()) / 2, top, shown);
        }
    }
    c.Restore();
}
}  // namespace

TExPanelFace TSkinExPanel::Face() const {
    // The integer button indices are cast straight to TExPanelButton; their values match per the
    // member comment.
    return ExPanelFace({IsEnabledChain(), static_cast<TExPanelButton>(hotButton_),
                        static_cast<TExPanelButton>(pressedButton_)});
}

void TSkinExPanel::DrawButtonSkin(gfx::Canvas& c, const TRect& at, TRect normal, TRect active,
                                    TRect down, const TControlFace& face) {
    if (at.IsEmpty() || !SkinPicture()) return;
    // The active picture falls back through OrElse to the normal one, and the down picture to the
    // active one. A pressed face takes precedence over a hot one.
    active = OrElse(active, normal);
    down = OrElse(down, active);
    TRect src = face.down ? down : face.hot ? active : normal;
    c.CopyRect(at, *SkinPicture(), src);
}

void TSkinExPanel::DrawButtonPlain(gfx::Canvas& c, const TRect& at, bool isClose, const TControlFace& face) {
    if (at.IsEmpty()) return;
    // Only a hot button gets a framed fill, darker when it is down; otherwise it blends into the
    // button face.
    if (face.hot)
        FillFramed(c, at, kNavy, face.down ? kPressedFill : kHotFill);
    else
        FillSolid(c, at, clBtnFace);
    // A pressed button shifts its symbol 1 pixel right and down, which gives the look of a push.
    int shift = face.down ? 1 : 0;
    TRect sym = at.Offset(shift, shift);
    if (isClose) {
        int cx = sym.Left + sym.Width() / 2, cy = sym.Top + sym.Height() / 2;
        // The cross arms reach at most 5 pixels from the centre. A 15-pixel button gives min(5, 7
        // - 2) = 5. Each stroke is drawn twice, 1 pixel apart, for a 2-pixel line.
        int half = std::min(5, std::min(sym.Width(), sym.Height()) / 2 - 2);
        c.Pen().color = clBlack;
        for (int d = 0; d < 2; ++d) {
            c.MoveTo(cx - half + d, cy - half);
            c.LineTo(cx + half + d, cy + half);
            c.MoveTo(cx + half - 1 + d, cy - half);
            c.LineTo(cx - half - 1 + d, cy + half);
        }
    } else {
        // The arrow direction is chosen from the roll kind and the roll state, so the arrow
        // changes once the panel is rolled.
        int dir = rollKind_ == rkRollVertical ? (rollState_ ? 4 : 3) : (rollState_ ? 2 : 1);
        DrawArrow(c, sym, clBlack, dir);
    }
}

void TSkinExPanel::DrawSkinImage(gfx::Bitmap& bitmap) { DrawSkinLook(bitmap, Face()); }

void TSkinExPanel::DrawDefaultImage(gfx::Bitmap& bitmap) { DrawPlainLook(bitmap, Face()); }

void TSkinExPanel::DrawSkinLook(gfx::Bitmap& bitmap, const TExPanelFace& face) {
    const auto* r = PanelRecord();
    // With no record or no skin picture the skin look draws nothing at all.
    if (!r || !SkinPicture()) return;
    Layout l = ComputeLayout();
    // An unrolled panel builds its frame from the whole skin rect. A rolled panel tiles the rolled
    // picture to the current width (vertical roll) or height (horizontal roll), keeping the edge
    // offsets.
    if (!rollState_)
        BuildSkinImage(bitmap, SkinPicture(), SkinRect());
    else if (rollKind_ == rkRollVertical)
        TileHorzImage(bitmap, *SkinPicture(), r->rollvskinrect, r->rollleftoffset, r->rollrightoffset,
                      Width());
    else
        TileVertImage(bitmap, *SkinPicture(), r->rollhskinrect, r->rolltopoffset, r->rollbottomoffset,
                      Height());
    gfx::Canvas c(bitmap);
    if (showCloseButton_)
        DrawButtonSkin(c, l.close, r->closebuttonrect, r->closebuttonactiverect, r->closebuttondownrect,
                       face.closeButton);
    if (showRollButton_) {
        bool h = rollKind_ == rkRollHorizontal;
        // A rolled panel shows the restore pictures in place of the roll pictures, in the same
        // button rectangle.
        if (!rollState_)
            DrawButtonSkin(c, l.roll, h ? r->hrollbuttonrect : r->vrollbuttonrect,
                           h ? r->hrollbuttonactiverect : r->vrollbuttonactiverect,
                           h ? r->hrollbuttondownrect : r->vrollbuttondownrect, face.rollButton);
        else
            DrawButtonSkin(c, l.roll, h ? r->hrestorebuttonrect : r->vrestorebuttonrect,
                           h ? r->hrestorebuttonactiverect : r->vrestorebuttonactiverect,
                           h ? r->hrestorebuttondownrect : r->vrestorebuttondownrect, face.rollButton);
    }
    DrawCaptionText(c, l.caption, l.upwards, Caption(),
                    SkinFont(r->font, UseSkinFont(), *DefaultFont()), r->font.fontcolor);
}

void TSkinExPanel::DrawPlainLook(gfx::Bitmap& bitmap, const TExPanelFace& face) {
    gfx::Canvas c(bitmap);
    Layout l = ComputeLayout();
    FillFramed(c, bitmap.Bounds(), clBtnShadow, clBtnFace);
    // A panel rolled sideways is all caption, so it gets one bevel over its whole area instead of
    // a caption bar.
    if (rollState_ && rollKind_ == rkRollHorizontal) {
        DrawBevel(c, bitmap.Bounds().Inflate(-1, -1), clBtnHighlight, clBtnFace);
    } else {
        TRect bar{0, 0, Width(), defaultCaptionHeight_};
        DrawBevel(c, bar, clBtnShadow, clBtnShadow);
        DrawBevel(c, bar.Inflate(-1, -1), clBtnHighlight, clBtnFace);
    }
    if (showCloseButton_) DrawButtonPlain(c, l.close, true, face.closeButton);
    if (showRollButton_) DrawButtonPlain(c, l.roll, false, face.rollButton);
    DrawCaptionText(c, l.caption, l.upwards, Caption(), PlainFont(*DefaultFont()),
                    DefaultFont()->Color());
}

// --- caption buttons -----------------------------------------------------------------

void TSkinExPanel::TrackHot(int x, int y) {
    // The close button is tested first, so it wins where the two rectangles overlap.
    Layout l = ComputeLayout();
    int hot = -1;
    if (showCloseButton_ && l.close.Contains(x, y))
        hot = 0;
    else if (showRollButton_ && l.roll.Contains(x, y))
        hot = 1;
    // While a button is held, only that button can be hot. Dragging off it, or onto the other
    // button, clears the hot state.
    if (pressedButton_ != -1 && hot != pressedButton_) hot = -1;  // only the pressed one
    // The panel repaints only when the hot button actually changes.
    if (hot != hotButton_) {
        hotButton_ = hot;
        Invalidate();
    }
}

void TSkinExPanel::MouseEnter() {
    TSkinCustomControl::MouseEnter();
    // The hot button is taken from the cursor on entry, so it lights up before the first move
    // arrives.
    if (hotButton_ == -1) {
        TPoint p = ScreenToClient(wm::GetCursorPos());
        TrackHot(p.X, p.Y);
    }
}

void TSkinExPanel::MouseMove(TShiftState shift, int x, int y) {
    TSkinCustomControl::MouseMove(shift, x, y);
    TrackHot(x, y);
}

void TSkinExPanel::MouseDown(TMouseButton button, TShiftState shift, int x, int y) {
    TSkinCustomControl::MouseDown(button, shift, x, y);
    // A press arms a button only when it lands on one; presses elsewhere leave pressedButton_ at
    // -1.
    if (hotButton_ != -1) {
        pressedButton_ = hotButton_;
        Invalidate();
    }
}

void TSkinExPanel::MouseUp(TMouseButton button, TShiftState shift, int x, int y) {
    TSkinCustomControl::MouseUp(button, shift, x, y);
    int pressed = pressedButton_;
    // pressedButton_ is cleared before TrackHot so that the release position is tested against
    // both buttons.
    pressedButton_ = -1;
    TrackHot(x, y);
    Invalidate();
    // The button acts only when the release happens over the same button that was pressed.
    if (pressed == -1 || hotButton_ != pressed) return;
    if (pressed == 0) {
        // The hot state is cleared before hiding, so a panel that is shown again starts with no
        // lit button.
        hotButton_ = -1;
        Hide();
        if (OnClose && !IsDesigning()) OnClose(this);
    } else {
        SetRollState(!rollState_);
        // Rolling moves the buttons, so the hot button is tracked again from the cursor's new
        // position.
        TPoint p = ScreenToClient(wm::GetCursorPos());
        TrackHot(p.X, p.Y);
    }
}

void TSkinExPanel::MouseLeave() {
    TSkinCustomControl::MouseLeave();
    // Leaving the panel clears only the hot state. A pressed button stays armed until MouseUp.
    if (hotButton_ != -1) {
        hotButton_ = -1;
        Invalidate();
    }
}

}  // namespace skin
