/*
 * Keeps parallel text and value vectors, a selected index and a top visible row, and paints a
 * caption bar, the visible rows and up to two child scroll bars. Areas narrow in steps:
 * FramedArea, then RawClientArea (minus the caption and horizontal bar), then ItemArea (minus the
 * vertical bar), from which ItemRect and ItemAtPos work. UpdateScrollBar runs after changes to
 * items, caption, pictures, size or skin; it decides which bars are needed, creates or frees them
 * and resets their ranges. The updatingBar_ flag stops those bars' change events from feeding back
 * while it works. Each row is drawn skinned or plain depending on whether a list record exists,
 * and mouse, arrow keys and wheel move the selection and top row.
 */
#include "skin/controls/TSkinCustomListBox.h"

#include <algorithm>

#include "base/ShortCut.h"
#include "skin/SkinTiling.h"
#include "skin/controls/DefaultLook.h"
#include "skin/controls/ImageListPictures.h"
#include "skin/controls/TSkinScrollBar.h"
#include "vcl/Accelerators.h"
#include "wm/Messages.h"

namespace skin {

namespace {
// The vertical bar's width, and either bar's thickness, whenever no skin record supplies one.
constexpr int kPlainBarWidth = 19;
}

TSkinCustomListBox::TSkinCustomListBox(TComponent* owner) : TSkinCustomControl(owner) {
    SetSkinDataName("listbox");
    SetTabStop(true);
    SetBounds(0, 0, 120, 100);
    defaultCaptionFont_.SetName("Arial");
    defaultCaptionFont_.SetHeight(14);
    // A caption font change only repaints, because nothing derived from it is cached.
    defaultCaptionFont_.OnChange = [this](vcl::TObject*) { Invalidate(); };
}

TSkinCustomListBox::~TSkinCustomListBox() = default;

// --- items ---------------------------------------------------------------------------

void TSkinCustomListBox::AddItem(const std::string& text, intptr_t value) {
    int at = Count();
    // upper_bound places equal text after the existing copies, so equal items keep insertion
    // order. For example, adding "b" to a, b, c lands at index 2.
    if (sorted_) at = static_cast<int>(std::upper_bound(items_.begin(), items_.end(), text) - items_.begin());
    InsertItem(at, text, value);
}

void TSkinCustomListBox::InsertItem(int index, const std::string& text, intptr_t value) {
    // Out-of-range indexes clamp: -5 inserts first and a large index appends.
    index = std::clamp(index, 0, Count());
    items_.insert(items_.begin() + index, text);
    values_.insert(values_.begin() + index, value);
    // The selection follows its item, shifting down when the insert lands at or before it. No
    // selection (-1) is never shifted, and OnChange does not fire.
    if (itemIndex_ >= index) ++itemIndex_;
    UpdateScrollBar();
    Invalidate();
}

void TSkinCustomListBox::DeleteItem(int index) {
    if (index < 0 || index >= Count()) return;
    items_.erase(items_.begin() + index);
    values_.erase(values_.begin() + index);
    // Removing the selected item clears the selection without firing OnChange.
    if (itemIndex_ == index)
        itemIndex_ = -1;
    else if (itemIndex_ > index)
        --itemIndex_;
    // Re-clamps the current top row against the shorter list.
    SetTopIndex(topIndex_);
    UpdateScrollBar();
    Invalidate();
}

void TSkinCustomListBox::SetItems(const std::vector<std::string>& items) {
    Clear();
    for (const std::string& s : items) AddItem(s);
}

void TSkinCustomListBox::Clear() {
    items_.clear();
    values_.clear();
    itemIndex_ = -1;
    topIndex_ = 0;
    UpdateScrollBar();
    Invalidate();
}

void TSkinCustomListBox::SetSorted(bool on) {
    sorted_ = on;
    if (!on) return;
    std::vector<std::pair<std::string, intptr_t>> pairs;
    for (int i = 0; i < Count(); ++i) pairs.emplace_back(items_[size_t(i)], values_[size_t(i)]);
    // The stable sort keeps equal texts in their present order, with values moving alongside.
    // Turning sorting off leaves the order as it is.
    std::stable_sort(pairs.begin(), pairs.end(), [](auto& a, auto& b) { return a.first < b.first; });
    for (int i = 0; i < Count(); ++i) {
        items_[size_t(i)] = pairs[size_t(i)].first;
        values_[size_t(i)] = pairs[size_t(i)].second;
    }
    Invalidate();
}

// --- selection and geometry ----------------------------------------------------------

void TSkinCustomListBox::SetItemIndex(int index) {
    // An index that is no item selects nothing.
    if (index < -1 || index >= Count()) index = -1;
    // OnChange fires only on a real change of selection.
    if (index == itemIndex_) return;
    itemIndex_ = index;
    Invalidate();
    if (OnChange) OnChange(this);
}

void TSkinCustomListBox::SetTopIndex(int index) {
    // The top row is capped so the last page stays full: 10 items and 4 visible rows allow a top
    // of at most 6.
    int maxTop = std::max(0, Count() - VisibleRows());
    index = std::clamp(index, 0, maxTop);
    if (index == topIndex_) return;
    topIndex_ = index;
    // Skipped while the bar itself drives scrolling, so the bar is not re-ranged from inside its
    // own change event.
    if (scrollBar_ && !updatingBar_) UpdateScrollBar();
    Invalidate();
}

int TSkinCustomListBox::ItemHeight() {
    FetchSkinRecord();
    // Height comes from the record's item rectangle and is at least 1, since VisibleRows and
    // ItemAtPos divide by it.
    if (const auto* r = ListRecord()) return std::max(1, r->itemrect.Height());
    return defaultItemHeight_;
}

TRect TSkinCustomListBox::FramedArea() {
    FetchSkinRecord();
    // With a record this is the fitted client rectangle; without one, the bounds less a 2-pixel
    // border.
    if (ListRecord()) return ResizedClientRect();
    return TRect{0, 0, Width(), Height()}.Inflate(-2, -2);
}

TRect TSkinCustomListBox::RawClientArea() {
    TRect a = FramedArea();
    a.Top += CaptionHeight();
    if (horzScrollBar_ && horzScrollBar_->Visible()) a.Bottom -= horzScrollBar_->Height();
    return a;
}

// --- caption bar ---------------------------------------------------------------------

void TSkinCustomListBox::SetCaptionMode(bool on) {
    captionMode_ = on;
    UpdateScrollBar();
    Invalidate();
}

void TSkinCustomListBox::SetDefaultCaptionHeight(int h) {
    // Heights below 1 are ignored.
    if (h < 1) return;
    defaultCaptionHeight_ = h;
    UpdateScrollBar();
    Invalidate();
}

int TSkinCustomListBox::CaptionHeight() {
    if (!captionMode_) return 0;
    FetchSkinRecord();
    // A record with its own caption rectangle has the bar in its frame already.
    const auto* r = ListRecord();
    return r && !IsEmptyRect(r->captionrect) ? 0 : defaultCaptionHeight_;
}

TRect TSkinCustomListBox::CaptionRect() {
    if (!captionMode_) return {};
    TRect a = FramedArea();
    const auto* r = ListRecord();
    // The skin's caption rectangle is in skin coordinates, so it is moved to the current size.
    if (r && !IsEmptyRect(r->captionrect)) return MapSkinRect(r->captionrect);
    return {a.Left, a.Top, a.Right, a.Top + defaultCaptionHeight_};
}

gfx::Font TSkinCustomListBox::CaptionFont() {
    const auto* r = ListRecord();
    if (!r) return PlainFont(defaultCaptionFont_);
    TSkinFontGroup group{r->captionfontname, r->captionfontheight, r->captionfontstyle, r->captionfontcolor};
    return SkinFont(group, UseSkinFont(), defaultCaptionFont_);
}

void TSkinCustomListBox::DrawCaption(gfx::Canvas& c) {
    TRect bar = CaptionRect();
    if (IsEmptyRect(bar)) return;
    const auto* r = ListRecord();
    // With a record, the record's caption colour replaces the default font colour.
    TColor color = defaultCaptionFont_.Color();
    if (!r) {
        FillSolid(c, bar, clBtnFace);
        DrawBevel(c, bar, clBtnHighlight, clBtnShadow);
    } else {
        color = r->captionfontcolor;
        if (IsEmptyRect(r->captionrect)) {
            // The skin has no caption of its own: the bar lies on the rows' background,
            // set off from the rows by a line.
            if (SkinPicture() && !IsEmptyRect(r->itemrect)) {
                gfx::Bitmap bg;
                TileHorzImage(bg, *SkinPicture(), r->itemrect, r->itemleftoffset, r->itemrightoffset, bar.Width());
                c.CopyRect(bar, bg, bg.Bounds());
            }
            FillSolid(c, {bar.Left, bar.Bottom - 1, bar.Right, bar.Bottom}, clBtnShadow);
        }
    }
    std::string text = vcl::StripHotkey(Caption());
    gfx::Font font = CaptionFont();
    TRect inner = bar.Inflate(-2, 0);
    int tw = font.TextWidth(text);
    int x = inner.Left;
    // With a 100-wide inner area and 40-pixel text, right alignment starts at Left+60 and centre
    // at Left+30; the default is left.
    if (captionAlignment_ == taRightJustify) x = inner.Right - tw;
    if (captionAlignment_ == taCenter) x = inner.Left + (inner.Width() - tw) / 2;
    // Clips to the bar less 2 pixels each side, so long captions are cut rather than spilling
    // over.
    c.Save();
    c.IntersectClipRect(inner);
    c.SetFont(font);
    c.SetFontColor(color);
    c.Brush().style = gfx::BrushStyle::Clear;
    c.TextOut(x, bar.Top + (bar.Height() - font.Height()) / 2, text);
    c.Restore();
}

// --- pictures ------------------------------------------------------------------------

void TSkinCustomListBox::SetImages(vcl::TImageList* images) {
    // Moves the free notification to the new list, so destroying that list clears images_ in
    // Notification.
    if (images_) RemoveFreeNotification(images_);
    images_ = images;
    if (images_) FreeNotification(images_);
    UpdateScrollBar();
    Invalidate();
}

void TSkinCustomListBox::Notification(TComponent* component, vcl::TOperation operation) {
    TSkinCustomControl::Notification(component, operation);
    if (operation == vcl::opRemove && component == images_) {
        images_ = nullptr;
        UpdateScrollBar();
        Invalidate();
    }
}

int TSkinCustomListBox::ItemImage(int index) const {
    if (!images_ || index < 0 || index >= Count()) return -1;
    // A set imageIndex_ gives every item that one picture; otherwise item i shows picture i.
    // Pictures past the list's count give -1, meaning none.
    int image = imageIndex_ >= 0 ? imageIndex_ : index;
    return image < images_->Count() ? image : -1;
}

int TSkinCustomListBox::DrawItemImage(gfx::Canvas& c, int index, const TRect& textRect) {
    int image = ItemImage(index);
    if (image < 0) return textRect.Left;
    int y = textRect.Top + (textRect.Height() - images_->Height()) / 2;
    // The text starts after the drawn picture, with a 2-pixel gap.
    return textRect.Left + DrawImageListPicture(c, images_, image, textRect.Left, y) + 2;
}

// --- horizontal scrolling ------------------------------------------------------------

gfx::Font TSkinCustomListBox::ItemFont() {
    FetchSkinRecord();
    const auto* r = ListRecord();
    return r ? SkinFont(r->font, UseSkinFont(), *DefaultFont()) : PlainFont(*DefaultFont());
}

int TSkinCustomListBox::WidestItem() {
    gfx::Font font = ItemFont();
    int widest = 0;
    for (const std::string& item : items_) widest = std::max(widest, font.TextWidth(item));
    int picture = images_ ? images_->Width() + 2 : 0;
    // Widest text, plus picture width and 2-pixel gap, plus a 4-pixel margin. For example,
    // 80-pixel text with 16-pixel pictures gives 102.
    return widest + picture + 4;
}

void TSkinCustomListBox::SetHorizontalExtent(bool on) {
    horizontalExtent_ = on;
    if (!on) horzOffset_ = 0;
    UpdateScrollBar();
    Invalidate();
}

void TSkinCustomListBox::SetHorzOffset(int offset) {
    // Clamped to the widest row's overhang: a 150-pixel row in a 100-wide area allows 0 to 50.
    int maxOffset = std::max(0, WidestItem() - ItemArea().Width());
    offset = std::clamp(offset, 0, maxOffset);
    if (offset == horzOffset_) return;
    horzOffset_ = offset;
    if (horzScrollBar_ && !updatingBar_) UpdateScrollBar();
    Invalidate();
}

int TSkinCustomListBox::BarThickness(bool vertical) {
    FetchSkinRecord();
    const auto* r = ListRecord();
    if (r && SkinData()) {
        // The thickness comes from the named scroll-bar record in the skin: width for vertical,
        // height for horizontal. A missing name or empty rectangle falls back to 19.
        int index = SkinData()->FindControlRecord(vertical ? r->vscrollbarname : r->hscrollbarname);
        if (index >= 0) {
            const TRect& bar = SkinData()->ControlRecords()[static_cast<size_t>(index)]->skinrect;
            if (!IsEmptyRect(bar)) return vertical ? bar.Width() : bar.Height();
        }
    }
    return kPlainBarWidth;
}

int TSkinCustomListBox::HorzBarHeightFor(int width, int rows) {
    if (!horizontalExtent_ || Count() == 0) return 0;
    FetchSkinRecord();
    // The client area at that width, less a vertical bar when not all rows are shown.
    int frame = ListRecord() ? SkinRect().Width() - clientRect_.Width() : 4;
    int available = width - frame;
    // More items than rows means a vertical bar takes part of the width.
    if (Count() > rows) available -= BarThickness(true);
    return WidestItem() > available ? BarThickness(false) : 0;
}

int TSkinCustomListBox::VisibleRows() {
    // At least one row, even when the area is shorter than an item.
    return std::max(1, RawClientArea().Height() / ItemHeight());
}

TRect TSkinCustomListBox::ItemArea() {
    TRect a = RawClientArea();
    if (scrollBar_ && scrollBar_->Visible()) a.Right -= scrollBar_->Width();
    return a;
}

TRect TSkinCustomListBox::ItemRect(int index) {
    TRect a = ItemArea();
    int h = ItemHeight();
    // Rows above topIndex_ get negative offsets; callers clip or skip them.
    int top = a.Top + (index - topIndex_) * h;
    return {a.Left, top, a.Right, top + h};
}

int TSkinCustomListBox::ItemAtPos(TPoint p) {
    TRect a = ItemArea();
    if (!a.Contains(p)) return -1;
    // For example, top 3, item height 16 and a click 40 pixels below the area top give row 3+2=5.
    // A point past the last item gives -1.
    int index = topIndex_ + (p.Y - a.Top) / ItemHeight();
    return index < Count() ? index : -1;
}

// --- scroll bar ----------------------------------------------------------------------

void TSkinCustomListBox::UpdateScrollBar() {
    // Re-entry guard. The bars' change handlers check the same flag, so re-ranging a bar does not
    // scroll the list.
    if (updatingBar_) return;
    updatingBar_ = true;
    TRect area = FramedArea();
    area.Top += CaptionHeight();
    int itemHeight = ItemHeight();
    auto rowsIn = [&](int height) { return std::max(1, height / itemHeight); };
    // Each bar affects the other: a vertical bar narrows the room for text, and a horizontal bar
    // takes away rows. With an 80-pixel area, 16-pixel items and 5 items, no vertical bar is
    // needed at first. A wide item then adds a 19-pixel bar, leaving 3 rows, so the vertical bar
    // appears too.
    bool vertNeeded = Count() > rowsIn(area.Height());
    int barHeight = horizontalExtent_ ? BarThickness(false) : 0;
    bool horzNeeded = horizontalExtent_ && Count() > 0 &&
                      WidestItem() > area.Width() - (vertNeeded ? BarThickness(true) : 0);
    if (horzNeeded && !vertNeeded) vertNeeded = Count() > rowsIn(area.Height() - barHeight);
    if (horzNeeded) {
        TRect barArea{area.Left, area.Bottom - barHeight, area.Right - (vertNeeded ? BarThickness(true) : 0),
                      area.Bottom};
        UpdateHorzBar(barArea);
    } else {
        // An unneeded horizontal bar is freed and the offset reset.
        if (horzScrollBar_) vcl::TObject::Free(horzScrollBar_);
        horzScrollBar_ = nullptr;
        horzOffset_ = 0;
    }
    // RawClientArea already reflects the horizontal bar just shown or freed, so rows are counted
    // in the remaining space.
    UpdateVertBar(RawClientArea(), VisibleRows());
    updatingBar_ = false;
}

void TSkinCustomListBox::UpdateHorzBar(const TRect& barArea) {
    const auto* r = ListRecord();
    // Created once and reused; the change handler turns the bar position into the text offset.
    if (!horzScrollBar_) {
        horzScrollBar_ = new TSkinScrollBar(this);
        horzScrollBar_->SetKind(sbHorizontal);
        horzScrollBar_->SetCanFocused(false);
        horzScrollBar_->OnChange = [this](vcl::TObject*) {
            if (!updatingBar_) SetHorzOffset(horzScrollBar_->Position());
        };
    }
    // Skin name and data follow the current record: empty and null for the plain look.
    horzScrollBar_->SetSkinDataName(r ? r->hscrollbarname : "");
    horzScrollBar_->SetSkinData(r ? SkinData() : nullptr);
    horzScrollBar_->SetParent(this);
    horzScrollBar_->SetBounds(barArea.Left, barArea.Top, barArea.Width(), barArea.Height());
    int widest = WidestItem();
    // Re-clamps the offset to the new width before the bar takes it as its position.
    horzOffset_ = std::clamp(horzOffset_, 0, std::max(0, widest - barArea.Width()));
    horzScrollBar_->SetRange(0, widest - 1, barArea.Width(), horzOffset_);
    horzScrollBar_->Show();
}

void TSkinCustomListBox::UpdateVertBar(const TRect& a, int rows) {
    // When all items fit, the bar is freed and the list returns to the top.
    if (Count() <= rows) {
        if (scrollBar_) {
            vcl::TObject::Free(scrollBar_);
            scrollBar_ = nullptr;
        }
        topIndex_ = 0;
        return;
    }
    if (!scrollBar_) {
        scrollBar_ = new TSkinScrollBar(this);
        scrollBar_->SetKind(sbVertical);
        scrollBar_->SetCanFocused(false);
        scrollBar_->OnChange = [this](vcl::TObject*) {
            if (!updatingBar_) SetTopIndex(scrollBar_->Position());
        };
    }
    const auto* r = ListRecord();
    scrollBar_->SetSkinDataName(r ? r->vscrollbarname : "");
    scrollBar_->SetSkinData(r ? SkinData() : nullptr);
    // A skinned bar takes its width after fitting to its skin at the area's height; a plain bar
    // uses 19.
    int w = r ? scrollBar_->Width() : kPlainBarWidth;
    if (r) {
        int bw = w, bh = a.Height();
        scrollBar_->FitSizeToSkin(bw, bh);
        w = bw;
    }
    scrollBar_->SetParent(this);
    // Placed along the right edge; ItemArea then subtracts its width.
    scrollBar_->SetBounds(a.Right - w, a.Top, w, a.Height());
    scrollBar_->SetRange(0, Count() - 1, rows, topIndex_);
    scrollBar_->Show();
}

void TSkinCustomListBox::ApplySkinChange() {
    TSkinCustomControl::ApplySkinChange();
    // Runs after the base applies the new record and size, since bar thicknesses and areas depend
    // on both.
    UpdateScrollBar();
}

void TSkinCustomListBox::BoundsChanged(bool sizeChanged) {
    TSkinCustomControl::BoundsChanged(sizeChanged);
    if (sizeChanged) UpdateScrollBar();
}

// --- painting ------------------------------------------------------------------------

void TSkinCustomListBox::DrawItemPlain(gfx::Canvas& c, int index, const TRect& r, TItemState state) {
    FillSolid(c, r, state.selected ? clHighlight : clWindow);
    // The text rectangle starts left by horzOffset_, so horizontal scrolling moves the text while
    // the row fill stays put.
    TRect text{r.Left - horzOffset_, r.Top, r.Right, r.Bottom};
    if (OnDrawItem) {
        // The custom handler gets both the row and the scrolled text rectangle. The fill is
        // already done, and the focus rectangle is still drawn afterwards.
        OnDrawItem(c, index, r, text, state);
    } else {
        c.Save();
        c.IntersectClipRect(r);
        gfx::Font font = PlainFont(*DefaultFont());
        c.SetFont(font);
        c.SetFontColor(state.selected ? clHighlightText : DefaultFont()->Color());
        c.Brush().style = gfx::BrushStyle::Clear;
        int x = DrawItemImage(c, index, text.Inflate(-2, 0));
        c.TextOut(x, r.Top + (r.Height() - font.Height()) / 2, Item(index));
        c.Restore();
    }
    if (state.focused) c.DrawFocusRect(r);
}

void TSkinCustomListBox::DrawItemSkin(gfx::Canvas& c, int index, const TRect& r, TItemState state) {
    const auto* rec = ListRecord();
    // A focused row uses the focus rectangle and a selected row the active one, each falling back
    // through OrElse to the normal item rectangle.
    TRect src = state.focused ? OrElse(rec->focusitemrect, rec->itemrect)
                : state.selected ? OrElse(rec->activeitemrect, rec->itemrect)
                                 : rec->itemrect;
    if (SkinPicture() && !IsEmptyRect(src)) {
        gfx::Bitmap bg;
        TileHorzImage(bg, *SkinPicture(), src, rec->itemleftoffset, rec->itemrightoffset, r.Width());
        c.CopyRect(r, bg, bg.Bounds());
    }
    TRect text = rec->itemtextrect;
    // The text rectangle widens by the row's growth over the skin's item width, then moves to the
    // row less horzOffset_. For example, a 100-wide item and a 160-wide row turn text 10..90 into
    // 10..150.
    text.Right += r.Width() - rec->itemrect.Width();
    text = text.Offset(r.Left - horzOffset_, r.Top);
    if (OnDrawItem) {
        OnDrawItem(c, index, r, text, state);
        // The tiled background is already drawn; the handler replaces only the text.
        return;
    }
    gfx::Font font = SkinFont(rec->font, UseSkinFont(), *DefaultFont());
    TColor color = state.focused ? rec->focusfontcolor : state.selected ? rec->activefontcolor
                                                                         : rec->font.fontcolor;
    c.Save();
    c.IntersectClipRect(text);
    c.SetFont(font);
    c.SetFontColor(color);
    c.Brush().style = gfx::BrushStyle::Clear;
    int x = DrawItemImage(c, index, text);
    c.TextOut(x, text.Top + (text.Height() - font.Height()) / 2, Item(index));
    c.Restore();
}

void TSkinCustomListBox::DrawBarCorner(gfx::Canvas& c) {
    // Where the two bars meet: a plain square, as under any pair of scroll bars.
    if (!scrollBar_ || !horzScrollBar_ || !scrollBar_->Visible() || !horzScrollBar_->Visible()) return;
    FillSolid(c, {scrollBar_->Left(), horzScrollBar_->Top(), scrollBar_->Left() + scrollBar_->Width(),
                  horzScrollBar_->Top() + horzScrollBar_->Height()},
              clBtnFace);
}

void TSkinCustomListBox::DrawItems(gfx::Canvas& c) {
    TRect area = ItemArea();
    c.Save();
    c.IntersectClipRect(area);
    bool skinned = ListRecord() != nullptr;
    for (int i = topIndex_; i < Count(); ++i) {
        TRect r = ItemRect(i);
        // Stops at the first row starting below the area; a partial last row is drawn and clipped.
        if (r.Top >= area.Bottom) break;
        // The selected row counts as focused only while the control has focus.
        TItemState state{i == itemIndex_, i == itemIndex_ && Focused()};
        if (skinned)
            DrawItemSkin(c, i, r, state);
        else
            DrawItemPlain(c, i, r, state);
    }
    c.Restore();
}

void TSkinCustomListBox::DrawDefaultImage(gfx::Bitmap& bitmap) {
    gfx::Canvas c(bitmap);
    FillFramed(c, bitmap.Bounds(), clBtnShadow, clWindow);
    DrawCaption(c);
    DrawItems(c);
    DrawBarCorner(c);
}

void TSkinCustomListBox::DrawSkinImage(gfx::Bitmap& bitmap) {
    TSkinCustomControl::DrawSkinImage(bitmap);
    gfx::Canvas c(bitmap);
    DrawCaption(c);
    DrawItems(c);
    DrawBarCorner(c);
}

// --- input ---------------------------------------------------------------------------

void TSkinCustomListBox::MouseDown(TMouseButton button, TShiftState shift, int x, int y) {
    TSkinCustomControl::MouseDown(button, shift, x, y);
    if (button != vcl::mbLeft) return;
    // Focus is taken before selecting, so the new row already paints as focused.
    if (CanFocus() && !Focused()) SetFocus();
    int index = ItemAtPos({x, y});
    if (index >= 0) SetItemIndex(index);
}

bool TSkinCustomListBox::WantsKey(uint16_t key, TShiftState) const {
    return key == base::VK_UP || key == base::VK_DOWN;
}

void TSkinCustomListBox::KeyDown(uint16_t& key, TShiftState shift) {
    TSkinCustomControl::KeyDown(key, shift);
    int next = itemIndex_;
    // From no selection, both arrows give row 0. In an empty list, down gives -1, which the check
    // below rejects.
    if (key == base::VK_UP) next = std::max(0, itemIndex_ - 1);
    if (key == base::VK_DOWN) next = std::min(Count() - 1, itemIndex_ + 1);
    if (next != itemIndex_ && next >= 0) {
        SetItemIndex(next);
        // Scrolls just enough to keep the new row visible: with 4 rows, top 0 and next 4, the top
        // becomes 1.
        if (next < topIndex_) SetTopIndex(next);
        if (next >= topIndex_ + VisibleRows()) SetTopIndex(next - VisibleRows() + 1);
    }
}

// A positive count scrolls up toward row 0, clamped by SetTopIndex.
void TSkinCustomListBox::Wheel(int notches) { SetTopIndex(topIndex_ - notches); }

void TSkinCustomListBox::WndProc(TMessage& m) {
    if (m.Msg == wm::WM_MOUSEWHEEL) {
        // Counts whole notches only; the remainder of a partial delta is dropped, and the base
        // procedure never sees the message.
        Wheel(wm::WheelDelta(m.WParam) / wm::kWheelNotch);
        m.Result = 1;
        return;
    }
    TSkinCustomControl::WndProc(m);
}

}  // namespace skin
