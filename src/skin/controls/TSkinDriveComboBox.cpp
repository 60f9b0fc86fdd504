/*
 * Fills the combo box from a drive::TDriveList model and draws each entry with its drive picture.
 * The items are built when the window is created (CreateWnd, then RebuildDriveList, then
 * ShowModel). UseDrives refills them only once a handle exists, so before that the box stays
 * empty. FollowDrives compares the model before and after a rebuild and refills the box only when
 * something differs. DrawItemContent serves both the box and its list rows; the wrapper put on the
 * list's OnDrawItem sets drawingListRow_ for the length of each row's drawing, so only rows get
 * the greyed mount point.
 */
#include "skin/controls/TSkinDriveComboBox.h"

#include <algorithm>

namespace skin {

TSkinDriveComboBox::TSkinDriveComboBox(TComponent* owner)
    : TSkinComboBox(owner), drives_(std::make_unique<drive::TDriveList>()) {
    // Selects the drive named by the first character of the shown text; an empty text selects
    // nothing.
    OnChange = [this](vcl::TObject*) {
        const std::string& text = Text();
        if (!text.empty()) drives_->SelectDrive(text[0]);
    };
    // The list's rows are drawn by DrawItemContent like the box's own item; this tells
    // them apart.
    TDrawSkinItemEvent drawRow = ListBox()->OnDrawItem;
    // Wraps the list's existing handler rather than replacing it, so rows keep their drawing path;
    // the flag is true only for the length of that call.
    ListBox()->OnDrawItem = [this, drawRow](gfx::Canvas& c, int index, const TRect& itemRect, const TRect& textRect,
                                            TItemState state) {
        drawingListRow_ = true;
        drawRow(c, index, itemRect, textRect, state);
        drawingListRow_ = false;
    };
}

TSkinDriveComboBox::~TSkinDriveComboBox() = default;

void TSkinDriveComboBox::UseDrives(const os::DriveSystem& drives) {
    // The new model replaces the old one; without a handle its items wait for CreateWnd.
    drives_ = std::make_unique<drive::TDriveList>(drives);
    if (HandleAllocated()) RebuildDriveList();
}

void TSkinDriveComboBox::CreateWnd() {
    TSkinComboBox::CreateWnd();
    // Filling comes after the base window exists, because ShowModel fills the list box and sets
    // ItemIndex.
    RebuildDriveList();
}

void TSkinDriveComboBox::RebuildDriveList() {
    drives_->InitializeList();
    ShowModel();
}

bool TSkinDriveComboBox::FollowDrives() {
    if (!HandleAllocated()) return false;
    // Held by value, because RebuildFollowing replaces the model's items and `after` then refers
    // to the new ones.
    const std::vector<drive::TDriveItem> before = drives_->Items();
    const int selected = ItemIndex();
    const int followed = drives_->RebuildFollowing(selected);
    const std::vector<drive::TDriveItem>& after = drives_->Items();
    auto same = [](const drive::TDriveItem& a, const drive::TDriveItem& b) {
        return a.text == b.text && a.mountPoint == b.mountPoint && a.source == b.source && a.driveType == b.driveType;
    };
    // Nothing is refilled when the followed index equals the old selection and every entry matches
    // on all four fields; the four-iterator std::equal also fails when the counts differ.
    if (followed == selected && std::equal(before.begin(), before.end(), after.begin(), after.end(), same))
        return false;
    ListBox()->Clear();
    for (const auto& item : after) AddItem(item.text);
    // When the old drive is gone (followed is -1) the first entry is chosen, or none when the list
    // is empty.
    SetItemIndex(followed >= 0 ? followed : (after.empty() ? -1 : 0));
    return true;
}

void TSkinDriveComboBox::SetTextCase(drive::TTextCase textCase) {
    if (textCase == drives_->TextCase()) return;
    drives_->SetTextCase(textCase);
    if (HandleAllocated()) ShowModel();
}

void TSkinDriveComboBox::ShowModel() {
    ListBox()->Clear();
    for (const auto& item : drives_->Items()) AddItem(item.text);
    int index = drives_->ItemIndex();
    // When the model selects nothing (-1), ItemIndex is left untouched.
    if (index >= 0) SetItemIndex(index);
}

void TSkinDriveComboBox::DrawItemContent(gfx::Canvas& c, int index, const TRect& itemRect,
                                           const TRect& textRect, TItemState state,
                                           const gfx::Font& font, TColor color) {
    // Host draw handlers, or an index past the model's items, fall back to the base drawing.
    if (OnComboBoxDrawItem || OnListBoxDrawItem || index >= static_cast<int>(drives_->Items().size())) {
        TSkinComboBox::DrawItemContent(c, index, itemRect, textRect, state, font, color);
        return;
    }
    const drive::TDriveItem& item = drives_->Items()[static_cast<size_t>(index)];
    const gfx::Bitmap* picture = drives_->Picture(item);
    // Without a picture the text starts 6 pixels in; with one it starts 6 pixels past the
    // picture's width.
    int x = textRect.Left + 6;
    c.Save();
    c.IntersectClipRect(textRect);
    if (picture && !picture->IsEmpty()) {
        int y = textRect.Top + (textRect.Height() - picture->Height()) / 2;
        // The picture's bottom-left pixel serves as its transparent colour.
        c.DrawTransparent(textRect.Left, y, *picture, picture->Pixel(0, picture->Height() - 1));
        x = textRect.Left + picture->Width() + 6;
    }
    c.SetFont(font);
    c.SetFontColor(color);
    c.Brush().style = gfx::BrushStyle::Clear;
    // Measuring a sample with a tall and a descending letter gives every row the same vertical
    // placement, whatever its text.
    int th = font.TextExtent("Wg").cy;
    c.TextOut(x, textRect.Top + (textRect.Height() - th) / 2, item.text);
    if (drawingListRow_) DrawMountPoint(c, item, x + font.TextWidth(item.text), textRect, state, color);
    c.Restore();
}

void TSkinDriveComboBox::DrawMountPoint(gfx::Canvas& c, const drive::TDriveItem& item, int textRight,
                                        const TRect& textRect, TItemState state, TColor color) {
    constexpr int kGap = 8;
    // The room runs from 8 pixels after the text to 2 pixels before the row's right edge. For
    // example, text ending at 60 in a row whose right edge is 200 gives 68 to 198, which is 130
    // wide.
    const TRect room{textRight + kGap, textRect.Top, textRect.Right - 2, textRect.Bottom};
    // An empty mount point, or room narrower than "/...", draws nothing.
    if (item.mountPoint.empty() || room.Width() < c.TextWidth("/...")) return;
    // Greyed on the list's own background; a selected row keeps its text colour, as grey
    // would vanish on the highlight.
    c.SetFontColor(state.selected ? color : clGrayText);
    gfx::TextBoxFlags flags;
    flags.endEllipsis = true;
    flags.verticalCenter = true;
    // Right-aligned when it fits, else from the left edge of the room with "...".
    const int width = c.TextWidth(item.mountPoint);
    c.TextRect(width <= room.Width() ? TRect{room.Right - width, room.Top, room.Right, room.Bottom} : room,
               item.mountPoint, flags);
}

}  // namespace skin
