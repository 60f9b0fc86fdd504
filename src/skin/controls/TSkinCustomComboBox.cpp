/*
 * Implements the skinned combo box around a popup list box it owns. Items, selection and list
 * drawing go through that list, while the box paints its own face from the "combobox" record or
 * with a plain look. Opening snapshots the selection in savedIndex_; the list then tracks the
 * pointer, wheel and keys, and CloseList either commits the row into Text or restores the
 * snapshot. In edit style a TComboEdit covers the item area, and syncingEdit_ keeps its text and
 * Text in step without echoing. Mouse, key, wheel and cancel-mode handling all end in OpenList,
 * StepTo, SetItemIndex or CloseList.
 */
#include "skin/controls/TSkinCustomComboBox.h"

#include <algorithm>

#include "base/ShortCut.h"
#include "skin/SkinDrawing.h"
#include "skin/SkinTiling.h"
#include "skin/SkinWindowHooks.h"
#include "vcl/TApplication.h"
#include "skin/controls/DefaultLook.h"
#include "skin/controls/TComboEdit.h"
#include "skin/controls/TSkinScrollBar.h"
#include "wm/Input.h"
#include "wm/Messages.h"
#include "wm/Windows.h"

namespace skin {

TSkinCustomComboBox::TSkinCustomComboBox(TComponent* owner) : TSkinCustomControl(owner) {
    SetSkinDataName("combobox");
    SetTabStop(true);
    Font()->SetName("Arial");
    Font()->SetHeight(14);
    list_ = new TPopupListBox(this);
    // The list starts with no record of its own; ConfigureList later gives it the name and skin
    // that the combo record names.
    list_->SetSkinDataName("");
    list_->OnAccept = [this](vcl::TObject*) { CloseList(true); };
    list_->OnCancel = [this](vcl::TObject*) { CloseList(false); };
    // OnListBoxDrawItem draws each list row when it is set. Otherwise the font and colour come
    // from the list's own skin record (focused row, then selected row, then normal), or, without a
    // record, from the list's default font with highlight text for a selected row. The content
    // then goes through DrawItemContent, so a subclass shapes both the list rows and the item
    // area.
    list_->OnDrawItem = [this](gfx::Canvas& c, int index, const TRect& itemRect, const TRect& textRect,
                               TItemState state) {
        if (OnListBoxDrawItem) {
            OnListBoxDrawItem(c, index, itemRect, textRect, state);
            return;
        }
        const auto* r = list_->RecordAs<TDataSkinListBox>();
        gfx::Font font = r ? SkinFont(r->font, list_->UseSkinFont(), *list_->DefaultFont())
                           : PlainFont(*list_->DefaultFont());
        TColor color = r ? (state.focused ? r->focusfontcolor : state.selected ? r->activefontcolor
                                                                               : r->font.fontcolor)
                         : (state.selected ? clHighlightText : list_->DefaultFont()->Color());
        DrawItemContent(c, index, itemRect, textRect, state, font, color);
    };
    SetBounds(0, 0, 120, 20);
}

TSkinCustomComboBox::~TSkinCustomComboBox() = default;

void TSkinCustomComboBox::SetItems(const std::vector<std::string>& items) {
    list_->SetItems(items);
    Invalidate();
}

// --- geometry ------------------------------------------------------------------------

TRect TSkinCustomComboBox::ButtonRect() {
    // The record is fetched first because this is also called outside Paint, from the mouse
    // handlers and from PlaceEdit.
    FetchSkinRecord();
    int w = Width(), h = Height();
    const auto* r = ComboRecord();
    // Without a skin the button is a 17 px strip inset 2 px from the right, top and bottom; on a
    // 120x20 box that is 101,2 to 118,18.
    if (!r) return {w - 19, 2, w - 2, h - 2};
    TRect b = r->buttonrect;
    // A skin button lying at or past SkinRect width minus rt_.X moves with the right edge. With a
    // 100 px picture, rt_.X 20 and a button at left 85, a 150 px box moves it 50 px to the right.
    if (b.Left >= SkinRect().Width() - rt_.X) b = b.Offset(w - SkinRect().Width(), 0);
    return b;
}

TRect TSkinCustomComboBox::ItemArea() {
    FetchSkinRecord();
    const auto* r = ComboRecord();
    // Plain look: from 2 px inside the left edge to 1 px before the button.
    if (!r) return {2, 2, ButtonRect().Left - 1, Height() - 2};
    TRect a = clientRect_;
    // The skin's client rect widens by as much as the box is wider than the skin picture: a 100 px
    // picture and a 150 px box add 50 px to its right edge.
    a.Right += Width() - SkinRect().Width();
    return a;
}

// --- edit style ----------------------------------------------------------------------

void TSkinCustomComboBox::SetStyle(TSkinCustomComboBoxStyle style) {
    // Setting the current style again does nothing, so no second edit is created.
    if (style == style_) return;
    style_ = style;
    if (style == cbEditStyle) {
        auto* edit = new TComboEdit(this, this);
        edit->SetUseSkinFont(UseSkinFont());
        edit->SetDefaultFont(DefaultFont());
        edit->SetEditText(Text());
        // Typing copies the edit's text into Text; the flag stops TextChanged from writing it back
        // into the edit while that copy runs.
        edit->OnChange = [this](vcl::TObject*) {
            if (syncingEdit_) return;
            syncingEdit_ = true;
            SetText(edit_->EditText());
            syncingEdit_ = false;
        };
        edit_ = edit;
        edit_->SetParent(this);
        PlaceEdit();
        // When the box already has the focus, the focus passes to the new edit at once.
        if (Focused() && edit_->CanFocus()) edit_->SetFocus();
    } else if (edit_) {
        // Leaving edit style frees the edit; the typed text stays in Text.
        vcl::TObject::Free(edit_);
        edit_ = nullptr;
    }
    Invalidate();
}

void TSkinCustomComboBox::PlaceEdit() {
    if (edit_) edit_->SetBoundsRect(ItemArea());
}

void TSkinCustomComboBox::BoundsChanged(bool sizeChanged) {
    TSkinCustomControl::BoundsChanged(sizeChanged);
    // Only a size change refits the edit, since a move keeps control coordinates unchanged.
    if (sizeChanged) PlaceEdit();
}

// --- selection and text --------------------------------------------------------------

void TSkinCustomComboBox::TextChanged() {
    // Text set from outside, such as a chosen item or SetItemIndex, reaches the edit. While the
    // edit itself is the source, the flag skips this step so the two do not loop.
    if (edit_ && !syncingEdit_) {
        syncingEdit_ = true;
        edit_->SetEditText(Text());
        syncingEdit_ = false;
    }
    Invalidate();
    if (OnChange) OnChange(this);
}

void TSkinCustomComboBox::FireClick() {
    if (OnClick) OnClick(this);
    AfterClick();
}

void TSkinCustomComboBox::SetItemIndex(int index) {
    // The list may adjust the index, so Text follows the index the list actually holds; -1 or an
    // empty list leaves Text as it was.
    list_->SetItemIndex(index);
    int sel = list_->ItemIndex();
    if (list_->Count() > 0 && sel != -1) SetText(list_->Item(sel));
    // savedIndex_ takes the new index so that a later cancel of an open list returns here.
    savedIndex_ = sel;
    Invalidate();
    // No OnClick fires while loading or in the designer.
    if (!IsLoading() && !IsDesigning()) FireClick();
}

int TSkinCustomComboBox::ShownIndex() const {
    // While the list is open, the item area keeps showing the index from when it opened, not the
    // row under the pointer or keys. Any out-of-range index shows as -1, which draws nothing.
    int i = list_->IsOpen() ? savedIndex_ : list_->ItemIndex();
    return i >= 0 && i < list_->Count() ? i : -1;
}

// --- the list ------------------------------------------------------------------------

void TSkinCustomComboBox::ConfigureList() {
    // Without a combo record the list gets neither a name nor a skin and draws its plain look.
    const auto* r = ComboRecord();
    list_->SetSkinDataName(r ? r->listboxname : "");
    list_->SetSkinData(r ? SkinData() : nullptr);
}

void TSkinCustomComboBox::OpenList() {
    // An empty list never opens, and opening an already open list is ignored.
    if (list_->Count() == 0 || list_->IsOpen()) return;
    ConfigureList();
    // The list's record is needed now for its frame size, before its first paint.
    list_->FetchSkinRecord();
    int rows = std::min(dropDownCount_, list_->Count());
    int itemHeight = list_->ItemHeight();
    const auto* lr = list_->RecordAs<TDataSkinListBox>();
    // Height is the rows shown plus a frame. For example, 5 items with DropDownCount 8 and 16 px
    // rows give 80 px, plus the skin frame (skinrect height minus clientrect height) or 4 px
    // without a skin. The caption bar and any horizontal scroll bar are added after that.
    int height = lr ? rows * itemHeight + (lr->skinrect.Height() - lr->clientrect.Height())
                    : rows * itemHeight + 4;
    height += list_->CaptionHeight() + list_->HorzBarHeightFor(Width(), rows);
    TPoint at = ClientToScreen({0, Height()});
    TRect work = wm::GetWorkArea();
    // If the list would pass the bottom of the work area, its bottom is placed on the box's top
    // edge instead.
    if (at.Y + height > work.Bottom) at.Y = ClientToScreen({0, 0}).Y - height;
    if (edit_ && edit_->CanFocus()) edit_->SetFocus();
    // This is the snapshot a cancel restores and the item area shows while the list is open.
    savedIndex_ = list_->ItemIndex();
    // With row 0 already selected, a step to row 1 and back sets the selection afresh; this needs
    // at least two rows.
    if (savedIndex_ == 0 && list_->Count() >= 2) {
        list_->SetItemIndex(1);
        list_->SetItemIndex(0);
    }
    bool translucent = alphaBlend_ && LayeredWindowsAvailable();
    // A faded list starts fully transparent; otherwise it gets its final opacity before it is
    // shown.
    if (translucent) SetWindowAlpha(list_, alphaBlendAnimation_ ? 0 : alphaBlendValue_);
    list_->ShowAt(TRect::FromSize(at.X, at.Y, Width(), height));
    // The selected row, or the first row when none is selected, becomes the top row.
    list_->SetTopIndex(std::max(0, list_->ItemIndex()));
    Invalidate();
    if (translucent && alphaBlendAnimation_) {
        // Fade in: the opacity rises by 2 per step, pending messages handled in between.
        for (int alpha = 0; alpha < alphaBlendValue_ && list_->IsOpen(); alpha += 2) {
            SetWindowAlpha(list_, alpha);
            if (vcl::Application) vcl::Application->ProcessMessages();
        }
        // The pending messages can close the list, so both the loop and the final opacity check
        // that it is still open.
        if (list_->IsOpen()) SetWindowAlpha(list_, alphaBlendValue_);
    }
}

void TSkinCustomComboBox::CloseList(bool accept) {
    // A call while the list is closed does nothing, so focus loss, presses, keys and cancel mode
    // may all call it.
    if (!list_->IsOpen()) return;
    list_->HideList();
    // A press on the box that opened the list ends with the list: its release, over the
    // list, went to the list.
    buttonPressed_ = false;
    // With no row selected, the snapshot is restored. An accepted valid row becomes Text
    // (OnChange) and then fires OnClick. A cancel restores the snapshot and fires nothing.
    int sel = list_->ItemIndex();
    if (sel == -1) {
        list_->SetItemIndex(savedIndex_);
    } else if (sel < list_->Count() && accept) {
        SetText(list_->Item(sel));
        Invalidate();
        FireClick();
    } else {
        list_->SetItemIndex(savedIndex_);
    }
    Invalidate();
    // OnCloseUp fires only on acceptance; ListClosed runs in both cases, last.
    if (accept && OnCloseUp) OnCloseUp(this);
    ListClosed(accept);
}

void TSkinCustomComboBox::ApplySkinChange() {
    // The base refetches the record and repaints first. The edit is then refitted to the new item
    // area, and the list gets the new record name and skin before it applies the change itself.
    TSkinCustomControl::ApplySkinChange();
    PlaceEdit();
    ConfigureList();
    list_->ApplySkinChange();
}

// --- painting ------------------------------------------------------------------------

void TSkinCustomComboBox::DrawItemContent(gfx::Canvas& c, int index, const TRect& itemRect,
                                            const TRect& textRect, TItemState state,
                                            const gfx::Font& font, TColor color) {
    // OnComboBoxDrawItem replaces all content drawing, in the list rows as well as in the item
    // area, since both come here.
    if (OnComboBoxDrawItem) {
        OnComboBoxDrawItem(c, index, itemRect, textRect, state);
        return;
    }
    c.Save();
    // Clipping and a clear brush keep the text inside textRect and leave the background that is
    // already painted.
    c.IntersectClipRect(textRect);
    c.SetFont(font);
    c.SetFontColor(color);
    c.Brush().style = gfx::BrushStyle::Clear;
    // The picture goes in 2 px from each side; the returned x is where the text starts.
    int x = list_->DrawItemImage(c, index, textRect.Inflate(-2, 0));
    // Text is centred vertically: a 20 px rect and a 14 px font put it 3 px below the top.
    c.TextOut(x, textRect.Top + (textRect.Height() - font.Height()) / 2, list_->Item(index));
    c.Restore();
}

void TSkinCustomComboBox::DrawShownItem(gfx::Canvas& c, const TRect& area, const TControlFace& face,
                                          const gfx::Font& font, TColor color, bool skinned) {
    int index = ShownIndex();
    // With nothing selected, the item area shows only its background.
    if (index < 0) return;
    // The shown item counts as selected, and as focused when the box is.
    TItemState state{true, face.focused};
    TRect textRect = area;
    // skinned is true only when called from DrawSkinLook, which has already checked that the combo
    // record exists.
    if (skinned) {
        const auto* r = ComboRecord();
        // The skin's text rect widens with the area, relative to its item rect, and moves from
        // item coordinates to the area's position; an empty one leaves the whole area as the text
        // rect.
        if (!IsEmptyRect(r->itemtextrect)) {
            textRect = r->itemtextrect;
            textRect.Right += area.Width() - r->itemrect.Width();
            textRect = textRect.Offset(area.Left, area.Top);
        }
    } else {
        // Plain look: the area less 2 px on each side.
        textRect = {area.Left + 2, area.Top, area.Right - 2, area.Bottom};
    }
    DrawItemContent(c, index, area, textRect, state, font, color);
}

TControlFace TSkinCustomComboBox::Face() const {
    // Hot and pressed come from the mouse handlers; focus comes from the box itself.
    return ComboBoxFace({IsEnabledChain(), Focused(), buttonHot_, buttonPressed_});
}

void TSkinCustomComboBox::DrawDefaultImage(gfx::Bitmap& bitmap) { DrawPlainLook(bitmap, Face()); }

void TSkinCustomComboBox::DrawSkinImage(gfx::Bitmap& bitmap) { DrawSkinLook(bitmap, Face()); }

void TSkinCustomComboBox::DrawPlainLook(gfx::Bitmap& bitmap, const TControlFace& face) {
    gfx::Canvas c(bitmap);
    FillFramed(c, bitmap.Bounds(), clBtnShadow, clBtnFace);
    TRect button = ButtonRect();
    DrawPlainButtonFace(c, button, face.hot, face.down);
    DrawArrow(c, button, face.enabled ? clBlack : clBtnShadow, 4);
    TRect area = ItemArea();
    bool focused = face.focused;
    // In edit style the edit draws the text, so the area is only cleared to the window colour.
    if (edit_) {
        FillSolid(c, area, clWindow);
        return;
    }
    FillSolid(c, area, focused ? clHighlight : clWindow);
    DrawShownItem(c, area, face, PlainFont(*Font()), focused ? clHighlightText : Font()->Color(), false);
    if (focused) c.DrawFocusRect(area);
}

void TSkinCustomComboBox::DrawSkinLook(gfx::Bitmap& bitmap, const TControlFace& face) {
    // When the record is not a combo box record, nothing is drawn and the bitmap stays as created.
    const auto* r = ComboRecord();
    if (!r) return;
    TSkinCustomControl::DrawSkinImage(bitmap);
    // Without the skin picture, only the base image is drawn.
    if (!SkinPicture()) return;
    gfx::Canvas c(bitmap);
    TRect button = ButtonRect();
    TRect pic;
    // The disabled button picture is used when the skin has one, else the pressed one, else the
    // hot one. With none of these the button stays as the base image drew it. A disabled box whose
    // skin lacks a disabled picture still shows pressed or hot.
    if (!face.enabled && !IsEmptyRect(r->unenabledbuttonrect))
        pic = r->unenabledbuttonrect;
    else if (face.down)
        pic = r->downbuttonrect;
    else if (face.hot)
        pic = r->activebuttonrect;
    if (!IsEmptyRect(pic)) c.CopyRect(button, *SkinPicture(), pic);
    TRect area = ItemArea();
    bool focused = face.focused;
    // A focused box uses focusitemrect, with itemrect as the OrElse alternative; the chosen strip
    // is tiled horizontally to the item area's width.
    TRect bg = focused ? OrElse(r->focusitemrect, r->itemrect) : r->itemrect;
    if (!IsEmptyRect(bg)) {
        gfx::Bitmap strip;
        TileHorzImage(strip, *SkinPicture(), bg, r->itemleftoffset, r->itemrightoffset, area.Width());
        c.CopyRect(area, strip, strip.Bounds());
    }
    // In edit style the edit draws over this background.
    if (edit_) return;
    DrawShownItem(c, area, face, SkinFont(r->font, UseSkinFont(), *DefaultFont()),
                  focused ? r->focusfontcolor : r->font.fontcolor, true);
}

// --- input ---------------------------------------------------------------------------

bool TSkinCustomComboBox::PointerOverList(TPoint client) {
    // The test runs in screen coordinates because the list is a popup outside the box.
    if (!list_->IsOpen()) return false;
    TPoint screen = ClientToScreen(client);
    return list_->BoundsRect().Contains(screen);
}

void TSkinCustomComboBox::MouseDown(TMouseButton button, TShiftState shift, int x, int y) {
    TSkinCustomControl::MouseDown(button, shift, x, y);
    if (button != vcl::mbLeft) return;
    // A press takes the focus first, so key handling and the focused look follow.
    if (!Focused() && CanFocus()) SetFocus();
    // A press in the item area always toggles the list; the button counts only while hot, that is,
    // after a move has marked it. Any other press, such as on the frame, closes the list without
    // accepting.
    if (ItemArea().Contains(x, y) || (ButtonRect().Contains(x, y) && buttonHot_)) {
        buttonPressed_ = true;
        Invalidate();
        if (list_->IsOpen())
            CloseList(false);
        else
            OpenList();
    } else {
        CloseList(false);
    }
}

void TSkinCustomComboBox::MouseMove(TShiftState shift, int x, int y) {
    TSkinCustomControl::MouseMove(shift, x, y);
    bool hot = ButtonRect().Contains(x, y);
    if (hot != buttonHot_) {
        buttonHot_ = hot;
        Invalidate();
    }
    // A press dragged from the box into the open list: the list follows the pointer.
    if (buttonPressed_ && PointerOverList({x, y})) {
        TPoint inList = list_->ScreenToClient(ClientToScreen({x, y}));
        int index = list_->ItemAtPos(inList);
        // A position off the rows (-1) leaves the selection unchanged.
        if (index >= 0) list_->SetItemIndex(index);
    }
}

void TSkinCustomComboBox::MouseUp(TMouseButton button, TShiftState shift, int x, int y) {
    // The flag is read before it is cleared, since CloseList also clears it.
    bool wasPressed = buttonPressed_;
    if (button == vcl::mbLeft) {
        buttonPressed_ = false;
        Invalidate();
        // Releasing a drag over the list accepts the row the drag reached.
        if (wasPressed && PointerOverList({x, y})) CloseList(true);
    }
    TSkinCustomControl::MouseUp(button, shift, x, y);
}

void TSkinCustomComboBox::MouseLeave() {
    TSkinCustomControl::MouseLeave();
    if (buttonHot_) {
        buttonHot_ = false;
        Invalidate();
    }
}

bool TSkinCustomComboBox::WantsKey(uint16_t key, TShiftState) const {
    // The arrows are always claimed; Return and Escape are claimed only while the list is open.
    if (key == base::VK_UP || key == base::VK_DOWN || key == base::VK_LEFT || key == base::VK_RIGHT)
        return true;
    return (key == base::VK_RETURN || key == base::VK_ESCAPE) && list_->IsOpen();
}

void TSkinCustomComboBox::StepTo(int index) {
    // Going through SetItemIndex means Text, savedIndex_ and OnClick follow each step, even while
    // the list is open.
    SetItemIndex(index);
    if (list_->IsOpen()) ScrollToSelection();
}

void TSkinCustomComboBox::ScrollToSelection() {
    int sel = list_->ItemIndex();
    if (sel < 0) return;
    // This scrolls up to make the row the top, or down to make it the bottom: with 8 visible rows,
    // top 0 and row 9 selected, the top becomes 2.
    if (sel < list_->TopIndex()) list_->SetTopIndex(sel);
    if (sel >= list_->TopIndex() + list_->VisibleRows()) list_->SetTopIndex(sel - list_->VisibleRows() + 1);
}

void TSkinCustomComboBox::WheelOpenList(int notches, TPoint screen) {
    if (list_->BoundsRect().Contains(screen)) {
        // Over the list: it scrolls a row per notch, and the row now under the pointer
        // becomes the selection, as a move there makes it.
        list_->SetTopIndex(list_->TopIndex() - notches);
        int index = list_->ItemAtPos(list_->ScreenToClient(screen));
        if (index >= 0) list_->SetItemIndex(index);
        return;
    }
    int sel = list_->ItemIndex();
    // Away from the list, each notch steps the selection; positive notches move to earlier rows,
    // held within 0..Count-1. Unlike StepTo this changes only the list, so Text waits until the
    // list closes with acceptance.
    int next = std::clamp(sel - notches, 0, list_->Count() - 1);
    if (next == sel) return;
    list_->SetItemIndex(next);
    ScrollToSelection();
}

void TSkinCustomComboBox::KeyDown(uint16_t& key, TShiftState shift) {
    TSkinCustomControl::KeyDown(key, shift);
    int sel = list_->ItemIndex();
    int last = list_->Count() - 1;
    bool alt = shift.Contains(vcl::ssAlt);
    switch (key) {
        case base::VK_UP:
        case base::VK_LEFT:
            if (alt) {
                // Alt with Up or Left closes without accepting; Alt with Down or Right opens the
                // list.
                CloseList(false);
            } else if (sel > 0) {
                StepTo(sel - 1);
            }
            break;
        case base::VK_DOWN:
        case base::VK_RIGHT:
            if (alt) {
                OpenList();
            } else if (sel < last) {
                StepTo(sel + 1);
            }
            break;
        case base::VK_PRIOR:
            // One page back, the mirror of PageDown (one row of the old page stays).
            if (last >= 0) StepTo(std::max(0, sel - (dropDownCount_ - 1)));
            break;
        case base::VK_NEXT:
            // PageDown moves DropDownCount-1 rows, clamped to the last row: with 8 and row 3 it
            // reaches row 10, and from no selection (-1) it reaches row 6.
            if (last >= 0) StepTo(std::min(last, sel + dropDownCount_ - 1));
            break;
        // Return accepts and Escape cancels; with the list closed, CloseList does nothing.
        case base::VK_RETURN: CloseList(true); break;
        case base::VK_ESCAPE: CloseList(false); break;
        default: break;
    }
}

void TSkinCustomComboBox::WndProc(TMessage& m) {
    if (m.Msg == wm::WM_MOUSEWHEEL) {
        // The wheel delta divided by the notch size gives a signed notch count.
        int notches = wm::WheelDelta(m.WParam) / wm::kWheelNotch;
        if (list_->IsOpen()) {
            WheelOpenList(notches, wm::PointFromParam(m.LParam));
        } else if (list_->Count() > 0) {
            int sel = list_->ItemIndex();
            int next = std::clamp(sel - notches, 0, list_->Count() - 1);
            if (next != sel) SetItemIndex(next);
        }
        // The message is marked handled and does not reach the base handler.
        m.Result = 1;
        return;
    }
    if (m.Msg == wm::WM_CANCELMODE) {
        // Cancel mode closes the list unless the mouse capture belongs to the box, the list or a
        // control inside the list, so the box's own press-and-drag keeps it open.
        wm::HWND holder = wm::GetCapture();
        auto* other = TWinControl::FindControl(holder);
        bool ours = other == this || other == list_ || (other && list_->ContainsControl(other));
        if (!ours) CloseList(false);
    }
    // Every other message, cancel mode included, then goes to the base handler.
    TSkinCustomControl::WndProc(m);
}

void TSkinCustomComboBox::DoEnter() {
    TSkinCustomControl::DoEnter();
    if (edit_ && edit_->CanFocus()) edit_->SetFocus();  // the edit takes the box's focus
    Invalidate();
}

void TSkinCustomComboBox::DoExit() {
    TSkinCustomControl::DoExit();
    // Focus moving into the box's own edit keeps the list open.
    if (!(edit_ && edit_->Focused())) CloseList(false);
    Invalidate();
}

void TSkinCustomComboBox::EnabledChanged() {
    TSkinCustomControl::EnabledChanged();
    Invalidate();
}

}  // namespace skin
