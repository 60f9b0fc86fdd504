/*
 * Implements a single-line skinned edit. Its frame is painted in the non-client area, and its
 * text, selection and caret are painted in the client area from buffer_. FrameInsets sizes the
 * frame from the "edit" record, or uses a plain 2-pixel border that widens on the right for the
 * button. WM_NCCALCSIZE applies those insets. PaintFrame copies the four border strips of
 * FrameImage to the window DC, while Paint copies the image's inner part as the text background.
 * TextOrigin and XOfPosition map text positions to pixels, and hit tests, scrolling and the caret
 * all reuse them. Text changes made here go through Changed, which clamps scroll_, repaints and
 * raises OnChange.
 */
#include "skin/controls/TSkinEdit.h"

#include <algorithm>

#include "base/Encoding.h"
#include "base/ShortCut.h"
#include "skin/SkinTiling.h"
#include "skin/controls/DefaultLook.h"
#include "skin/controls/TEditContextMenu.h"
#include "wm/Paint.h"
#include "wm/Services.h"
#include "wm/Windows.h"

namespace skin {

namespace {
// Pixels before the first character of left-aligned text.
constexpr int kLeftMargin = 2;
// Width of the unskinned button; the plain right inset reserves it plus 2.
constexpr int kPlainButtonWidth = 20;
// The hit code of the edit's button: its own, so the frame's presses come as WM_NC*.
constexpr wm::LRESULT kHitEditButton = 100;
// The keyboard's context-menu key.
constexpr uint16_t kMenuKey = 0x5D;
}  // namespace

TSkinEdit::TSkinEdit(TComponent* owner) : TSkinCustomControl(owner) {
    SetSkinDataName("edit");
    SetTabStop(true);
    SetCursor(vcl::crIBeam);
    SetDefaultHeight(20);
    SetBounds(0, 0, 121, 20);
}

TSkinEdit::~TSkinEdit() = default;

void TSkinEdit::SetEditText(const std::string& text) {
    // Assigning the same text does nothing, so OnChange fires only on a real change.
    if (text == buffer_.Text()) return;
    buffer_.SetText(text);
    Changed();
}

void TSkinEdit::SetCharCase(TEditCharCase charCase) {
    // SetCharCase returns whether the text changed.
    if (buffer_.SetCharCase(charCase)) Changed();
}

void TSkinEdit::SetButtonMode(bool on) {
    buttonMode_ = on;
    // The record name follows the mode only at design time.
    if (IsDesigning()) SetSkinDataName(on ? "buttonedit" : "edit");
    RefreshAll();
}

void TSkinEdit::Changed() {
    // Only ever lowers scroll_, so a shortened text does not end left of the client's right edge
    // less 2. Example: scroll_ 30, text end at 80, client 100 gives max(0, 80+30-100+2) = 12, so
    // scroll_ becomes 12.
    scroll_ = std::min(scroll_, std::max(0, XOfPosition(buffer_.Length()) + scroll_ - ClientWidth() + 2));
    Invalidate();
    if (OnChange) OnChange(this);
}

void TSkinEdit::RefreshAll() {
    // SWP_FRAMECHANGED has the frame recomputed, so new insets take effect.
    if (HandleAllocated())
        wm::SetWindowPos(Handle(), 0, 0, 0, 0, 0,
                         wm::SWP_NOMOVE | wm::SWP_NOSIZE | wm::SWP_NOZORDER | wm::SWP_FRAMECHANGED);
    Invalidate();
}

// --- geometry ------------------------------------------------------------------------

TFrameInsets TSkinEdit::FrameInsets() {
    FetchSkinRecord();
    // With a record, the insets come from how the record's clientrect sits inside its skinrect.
    if (const auto* r = EditRecord()) return SkinFrameInsets(r->skinrect, r->clientrect);
    // Plain frame: 2 pixels on each side, and on the right 22 when the button shows.
    return {2, 2, buttonMode_ ? kPlainButtonWidth + 2 : 2, 2};
}

TRect TSkinEdit::ClientRectWithoutHandle() const {
    // const_cast is needed because FrameInsets fetches the skin record and is not const.
    TRect r = InsetRect({0, 0, Width(), Height()}, const_cast<TSkinEdit*>(this)->FrameInsets());
    return {0, 0, std::max(0, r.Width()), std::max(0, r.Height())};
}

TRect TSkinEdit::ButtonRect() {
    if (!buttonMode_) return {};
    FetchSkinRecord();
    if (const auto* r = EditRecord()) {
        TRect b = r->buttonrect;
        // A button rect starting at or right of rt_.X keeps its distance from the right edge. For
        // example, a skin 100 wide on a control 150 wide shifts it 50 pixels right.
        if (b.Left >= rt_.X) b = b.Offset(Width() - SkinRect().Width(), 0);
        return b;
    }
    // Plain button: the rightmost 20 pixels at full height, inside the right inset.
    return {Width() - kPlainButtonWidth, 0, Width(), Height()};
}

gfx::Font TSkinEdit::TextFont() {
    if (const auto* r = EditRecord()) return SkinFont(r->font, UseSkinFont(), *DefaultFont());
    return PlainFont(*DefaultFont());
}

TColor TSkinEdit::TextColor() {
    FetchSkinRecord();
    const auto* r = EditRecord();
    // Disabled text takes the record's disabled colour only with the skin font; otherwise it takes
    // clGrayText.
    if (!IsEnabledChain()) return r && UseSkinFont() ? r->disabledfontcolor : clGrayText;
    if (!r) return DefaultFont()->Color();
    // Hover or focus picks the record's active colour.
    return hot_ || Focused() ? r->activefontcolor : r->font.fontcolor;
}

int TSkinEdit::TextOrigin() {
    gfx::Font font = TextFont();
    int width = font.TextWidth(buffer_.Shown(passwordChar_));
    int client = ClientWidth();
    switch (alignment_) {
        // Right and centre alignment ignore scroll_; right alignment leaves 3 pixels at the edge.
        case taRightJustify: return client - 3 - width;
        case taCenter: return (client - width) / 2;
        // Left alignment slides the text left by scroll_: with scroll_ 10 it starts at -8.
        default: return kLeftMargin - scroll_;
    }
}

int TSkinEdit::XOfPosition(size_t pos) {
    // Measures the prefix that ShownPrefix gives for pos with passwordChar_, so positions match
    // the drawn text.
    return TextOrigin() + TextFont().TextWidth(buffer_.ShownPrefix(pos, passwordChar_));
}

size_t TSkinEdit::CharacterAt(int x) {
    // Returns the first character whose right edge lies past x, or Length() past the end. Each
    // step measures a prefix again, so cost grows with the square of the length.
    for (size_t i = 0; i < buffer_.Length(); ++i)
        if (x < XOfPosition(i + 1)) return i;
    return buffer_.Length();
}

size_t TSkinEdit::PositionAt(int x) {
    // The nearest boundary wins; on a tie the earlier one stays, since only a strictly smaller
    // distance replaces it.
    size_t best = 0;
    int bestDistance = INT32_MAX;
    for (size_t i = 0; i <= buffer_.Length(); ++i) {
        int d = std::abs(XOfPosition(i) - x);
        if (d < bestDistance) {
            bestDistance = d;
            best = i;
        }
    }
    return best;
}

// --- painting ------------------------------------------------------------------------

gfx::Bitmap TSkinEdit::FrameImage() {
    int w = Width(), h = Height();
    gfx::Bitmap image(w, h);
    gfx::Canvas c(image);
    FetchSkinRecord();
    const auto* r = EditRecord();
    bool active = hot_ || Focused();
    if (r && SkinPicture()) {
        TRect src = active ? OrElse(r->activeskinrect, r->skinrect) : r->skinrect;
        gfx::Bitmap face;
        TileHorzImage(face, *SkinPicture(), src, lt_.X, SkinRect().Width() - rt_.X, w);
        c.Draw(0, 0, face);
        if (buttonMode_) {
            TRect pic;
            // The button picture is chosen in this order: disabled, then pressed while still under
            // the mouse, then hot. In the normal state pic stays empty and the face's own pixels
            // show.
            if (!IsEnabledChain())
                pic = r->unenabledbuttonrect;
            else if (buttonPressed_ && buttonHot_)
                pic = OrElse(r->downbuttonrect, r->activebuttonrect);
            else if (buttonHot_)
                pic = r->activebuttonrect;
            if (!IsEmptyRect(pic)) c.CopyRect(ButtonRect(), *SkinPicture(), pic);
        }
        return image;
    }
    FillSolid(c, image.Bounds(), clWindow);
    int bw = buttonMode_ ? kPlainButtonWidth : 0;
    TRect outer{0, 0, w - bw, h};
    // Two nested one-pixel bevels; hover or focus swaps which colour is outer and which is inner.
    DrawBevel(c, outer, active ? clBtnShadow : clBtnFace, active ? clBtnShadow : clBtnFace);
    DrawBevel(c, outer.Inflate(-1, -1), active ? clBtnFace : clBtnShadow, active ? clBtnFace : clBtnShadow);
    if (buttonMode_) DrawPlainButtonFace(c, ButtonRect(), buttonHot_, buttonPressed_);
    return image;
}

void TSkinEdit::PaintFrame() {
    if (!HandleAllocated()) return;
    TFrameInsets in = FrameInsets();
    // No frame means nothing to paint.
    if (in.left == 0 && in.top == 0 && in.right == 0 && in.bottom == 0) return;
    gfx::Bitmap image = FrameImage();
    int w = Width(), h = Height();
    wm::HDC dc = wm::GetWindowDC(Handle());
    // Only the four border strips are copied; the client area belongs to Paint.
    if (gfx::Canvas* c = wm::GetCanvas(dc))
        for (TRect piece : {TRect{0, 0, w, in.top}, TRect{0, h - in.bottom, w, h},
                            TRect{0, in.top, in.left, h - in.bottom},
                            TRect{w - in.right, in.top, w, h - in.bottom}})
            if (!piece.IsEmpty()) c->CopyRect(piece, image, piece);
    wm::ReleaseDC(Handle(), dc);
}

void TSkinEdit::PaintTextBackground(gfx::Bitmap& bitmap) {
    TFrameInsets in = FrameInsets();
    gfx::Bitmap frame = FrameImage();
    // Copies the client-sized part of the frame image at the insets' offset, so the text sits on
    // the same face the frame shows.
    CopyUnscaled(bitmap, 0, 0, frame, TRect::FromSize(in.left, in.top, bitmap.Width(), bitmap.Height()));
}

void TSkinEdit::Paint() {
    TRect client = ClientRect();
    if (client.Width() <= 0 || client.Height() <= 0) return;
    gfx::Bitmap bitmap(client.Width(), client.Height());
    PaintTextBackground(bitmap);
    gfx::Canvas c(bitmap);
    gfx::Font font = TextFont();
    std::string shown = buffer_.Shown(passwordChar_);
    int x0 = TextOrigin();
    // A disabled edit writes its text 2 pixels higher, as its own drawing always did.
    int y = (client.Height() - font.Height()) / 2 - (IsEnabledChain() ? 0 : 2);
    c.SetFont(font);
    c.Brush().style = gfx::BrushStyle::Clear;
    c.SetFontColor(TextColor());
    c.TextOut(x0, y, shown);
    // The text is drawn twice. Over the highlight box it is redrawn clipped to that box in the
    // highlight colour, so a glyph cut by the selection edge changes colour exactly there.
    if (buffer_.HasSelection() && IsEnabledChain()) {
        int sx = XOfPosition(buffer_.SelStart()), ex = XOfPosition(buffer_.SelEnd());
        TRect sel{sx, 0, ex, client.Height()};
        FillSolid(c, sel, clHighlight);
        c.Save();
        c.IntersectClipRect(sel);
        c.SetFontColor(clHighlightText);
        c.TextOut(x0, y, shown);
        c.Restore();
    }
    if (Focused() && IsEnabledChain()) {
        int cx = XOfPosition(buffer_.Caret());
        // The caret is one pixel wide and as tall as the font.
        FillSolid(c, {cx, y, cx + 1, y + font.Height()}, TextColor());
    }
    PutImage(bitmap);
}

// --- clipboard and editing -----------------------------------------------------------

void TSkinEdit::CopyToClipboard() {
    // Password text never goes to the clipboard.
    if (!buffer_.HasSelection() || passwordChar_ != 0) return;
    wm::Display::ClipboardContent content;
    content.text = buffer_.SelectedText();
    wm::SetClipboard(content);
}

void TSkinEdit::CutToClipboard() {
    // A password edit neither gives its text away nor loses it to a cut.
    if (buffer_.ReadOnly() || passwordChar_ != 0 || !buffer_.HasSelection()) return;
    CopyToClipboard();
    if (buffer_.DeleteSelection()) Changed();
}

void TSkinEdit::ClearSelection() {
    if (buffer_.DeleteSelection()) Changed();
}

TEditContextMenu* TSkinEdit::ContextMenu() {
    // Created on first use and reused afterwards.
    if (!contextMenu_) contextMenu_ = new TEditContextMenu(this);
    return contextMenu_;
}

bool TSkinEdit::DoContextPopup(TPoint screen) {
    // A host PopupMenu takes precedence over the built-in menu.
    if (PopupMenu()) return TSkinCustomControl::DoContextPopup(screen);
    ContextMenu()->PopupFor(screen);
    return true;
}

void TSkinEdit::PasteFromClipboard() {
    std::optional<std::string> text = wm::ClipboardText();
    if (!text) return;
    // One line: a pasted text ends at its first line break.
    std::string line = text->substr(0, text->find_first_of("\r\n"));
    if (buffer_.Insert(line)) Changed();
}

void TSkinEdit::Undo() {
    if (buffer_.Undo()) Changed();
}

size_t TSkinEdit::WordLeft() const {
    // In a password edit, word moves jump to the ends, so the caret does not reveal where words
    // break.
    return passwordChar_ != 0 ? 0 : buffer_.PreviousWordStart(buffer_.Caret());
}

size_t TSkinEdit::WordRight() const {
    return passwordChar_ != 0 ? buffer_.Length() : buffer_.NextWordStart(buffer_.Caret());
}

void TSkinEdit::ScrollCaretIntoView() {
    // Shifts scroll_ just enough to bring the caret between 0 and the client width less 2, never
    // below 0. Example: caret at 105 in a 100-pixel client raises scroll_ by 7.
    int cx = XOfPosition(buffer_.Caret());
    if (cx < 0) scroll_ += cx;
    if (cx > ClientWidth() - 2) scroll_ += cx - (ClientWidth() - 2);
    scroll_ = std::max(0, scroll_);
    Invalidate();
}

bool TSkinEdit::WantsKey(uint16_t key, TShiftState) const {
    return key == base::VK_LEFT || key == base::VK_RIGHT || key == base::VK_HOME || key == base::VK_END ||
           key == base::VK_DELETE || key == base::VK_BACK || key == base::VK_INSERT;
}

void TSkinEdit::KeyDown(uint16_t& key, TShiftState shift) {
    TSkinCustomControl::KeyDown(key, shift);
    bool ext = shift.Contains(vcl::ssShift), ctrl = shift.Contains(vcl::ssCtrl);
    // Only caret moves scroll into view at the end; each editing or clipboard case clears moved.
    bool moved = true;
    switch (key) {
        case base::VK_LEFT:
            if (ctrl)
                buffer_.MoveTo(WordLeft(), ext);
            else
                buffer_.MoveLeft(ext);
            break;
        case base::VK_RIGHT:
            if (ctrl)
                buffer_.MoveTo(WordRight(), ext);
            else
                buffer_.MoveRight(ext);
            break;
        case base::VK_HOME: buffer_.MoveTo(0, ext); break;
        case base::VK_END: buffer_.MoveTo(buffer_.Length(), ext); break;
        case base::VK_DELETE:
            moved = false;
            if (ctrl) {
                if (buffer_.DeleteTo(WordRight())) Changed();
            } else if (ext) {
                CutToClipboard();
            } else if (buffer_.DeleteForward()) {
                Changed();
            }
            break;
        case base::VK_BACK:
            moved = false;
            // Ctrl+Backspace deletes back to the previous word start.
            if (ctrl ? buffer_.DeleteTo(WordLeft()) : buffer_.DeleteBackward()) Changed();
            break;
        case base::VK_INSERT:
            moved = false;
            // Ctrl+Insert copies; Shift+Insert pastes.
            if (ctrl) CopyToClipboard();
            if (ext) PasteFromClipboard();
            break;
        default:
            moved = false;
            if (ctrl && key == 'C') CopyToClipboard();
            if (ctrl && key == 'X') CutToClipboard();
            if (ctrl && key == 'V') PasteFromClipboard();
            if (ctrl && key == 'Z') Undo();
            if (ctrl && key == 'A') SelectAll();
            if (key == kMenuKey || (ext && !ctrl && key == base::VK_F1 + 9)) {
                // From the keyboard the menu opens under the caret.
                TPoint at = ClientToScreen({XOfPosition(buffer_.Caret()), ClientHeight()});
                DoContextPopup(at);
                // Clearing key marks it as handled.
                key = 0;
            }
            break;
    }
    if (moved) ScrollCaretIntoView();
}

void TSkinEdit::KeyPress(char32_t& key) {
    TSkinCustomControl::KeyPress(key);
    if (key < 0x20 || key == 0x7F) return;  // control characters come as keys
    std::string utf8;
    base::Utf8Append(utf8, key);
    if (buffer_.Insert(utf8)) {
        Changed();
        int cx = XOfPosition(buffer_.Caret());
        // Typing past the right edge scrolls by the overshoot, because Changed only ever lowers
        // scroll_.
        if (cx > ClientWidth() - 2) {
            scroll_ += cx - (ClientWidth() - 2);
            Invalidate();
        }
    }
}

// --- mouse, focus, frame -------------------------------------------------------------

void TSkinEdit::FocusByMouse() {
    if (Focused() || !CanFocus()) return;
    // The flag tells DoEnter that the focus came from a press, so AutoSelect does not replace the
    // caret the press places.
    focusingByMouse_ = true;
    SetFocus();
    focusingByMouse_ = false;
}

void TSkinEdit::MouseDown(TMouseButton button, TShiftState shift, int x, int y) {
    // A right press takes the focus but keeps the selection the context menu acts on.
    if (button == vcl::mbRight) FocusByMouse();
    if (button == vcl::mbLeft) {
        FocusByMouse();
        if (shift.Contains(vcl::ssDouble)) {
            // In a password edit a double click selects all, since word boundaries are hidden.
            if (passwordChar_ != 0)
                buffer_.SelectAll();
            else
                buffer_.SelectWordAt(CharacterAt(x));
        } else {
            // A plain press moves the caret (Shift extends the selection) and starts drag
            // selection, which lasts until the left button is released or the focus leaves.
            buffer_.MoveTo(PositionAt(x), shift.Contains(vcl::ssShift));
            selecting_ = true;
        }
        Invalidate();
    }
    TSkinCustomControl::MouseDown(button, shift, x, y);
}

void TSkinEdit::MouseMove(TShiftState shift, int x, int y) {
    if (selecting_) {
        buffer_.MoveTo(PositionAt(x), true);
        Invalidate();
    }
    TSkinCustomControl::MouseMove(shift, x, y);
}

void TSkinEdit::MouseUp(TMouseButton button, TShiftState shift, int x, int y) {
    if (button == vcl::mbLeft) selecting_ = false;
    TSkinCustomControl::MouseUp(button, shift, x, y);
}

void TSkinEdit::MouseEnter() {
    hot_ = true;
    // Hover changes the look only while unfocused, since focus already shows the active face.
    if (!Focused()) {
        if (HandleAllocated()) wm::InvalidateFrame(Handle());
        Invalidate();
    }
    TSkinCustomControl::MouseEnter();
}

void TSkinEdit::MouseLeave() {
    hot_ = false;
    // Leaving clears the button states, so a press dragged off the control does not click on
    // release.
    buttonHot_ = buttonPressed_ = false;
    if (HandleAllocated()) wm::InvalidateFrame(Handle());
    Invalidate();
    TSkinCustomControl::MouseLeave();
}

void TSkinEdit::DoEnter() {
    TSkinCustomControl::DoEnter();
    // AutoSelect applies only to keyboard focus.
    if (autoSelect_ && !focusingByMouse_) buffer_.SelectAll();
    if (HandleAllocated()) wm::InvalidateFrame(Handle());
    Invalidate();
}

void TSkinEdit::DoExit() {
    TSkinCustomControl::DoExit();
    selecting_ = false;
    if (HandleAllocated()) wm::InvalidateFrame(Handle());
    Invalidate();
}

void TSkinEdit::EnabledChanged() {
    TSkinCustomControl::EnabledChanged();
    if (HandleAllocated()) wm::InvalidateFrame(Handle());
    Invalidate();
}

void TSkinEdit::BoundsChanged(bool sizeChanged) {
    TSkinCustomControl::BoundsChanged(sizeChanged);
    if (sizeChanged && HandleAllocated()) wm::InvalidateFrame(Handle());
}

void TSkinEdit::ApplySkinChange() {
    TSkinCustomControl::ApplySkinChange();
    RefreshAll();
}

void TSkinEdit::WndProc(TMessage& m) {
    using namespace wm;
    switch (m.Msg) {
        case WM_NCCALCSIZE: {
            auto* params = reinterpret_cast<NCCALCSIZE_PARAMS*>(m.LParam);
            // The client area is the window rect less FrameInsets.
            if (params) params->rgrc[0] = InsetRect(params->rgrc[0], FrameInsets());
            m.Result = 0;
            return;
        }
        case WM_NCPAINT:
            PaintFrame();
            m.Result = 0;
            return;
        case WM_NCHITTEST: {
            // Presses on the frame never reach the text; the button answers as a client.
            TPoint p = PointFromParam(m.LParam);
            // Moves the screen point into window coordinates: the client origin less the left and
            // top insets gives the window's corner.
            TPoint local{p.X - ClientOrigin().X + FrameInsets().left, p.Y - ClientOrigin().Y + FrameInsets().top};
            TRect client = InsetRect({0, 0, Width(), Height()}, FrameInsets());
            // Points inside the client go to the default hit test, so the text gets normal mouse
            // messages.
            if (client.Contains(local)) break;
            bool onButton = ButtonRect().Contains(local);
            // The button's hot look is tracked here, and the frame is repainted only when it
            // changes.
            if (onButton != buttonHot_) {
                buttonHot_ = onButton;
                PaintFrame();
            }
            m.Result = onButton ? kHitEditButton : HTBORDER;
            return;
        }
        case WM_NCLBUTTONDOWN:
        case WM_NCLBUTTONDBLCLK:
            // A frame press arms the button only when it lands on the button; other frame presses
            // are swallowed.
            if (buttonHot_) {
                buttonPressed_ = true;
                PaintFrame();
            }
            return;
        case WM_NCLBUTTONUP:
            if (buttonPressed_) {
                buttonPressed_ = false;
                PaintFrame();
                if (CanFocus()) SetFocus();
                // The focus moves first, and the click fires only if the release is still over the
                // button.
                if (buttonHot_ && OnButtonClick) OnButtonClick(this);
            }
            return;
        default: break;
    }
    TSkinCustomControl::WndProc(m);
}

}  // namespace skin
