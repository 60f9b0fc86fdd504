/*
 * Draws a form's main menu as a skinned bar. The visible top-level items of the attached main menu
 * become bar items, laid out left to right inside the skin's items area, with a mark painted when
 * they overflow. A change of menu, skin or size rebuilds or re-places the items, and painting
 * re-places them again before it composes the background, the items and the mark into one bitmap.
 * A hover timer calls HoverTick, and a morph timer moves each item's highlight progress in tenths.
 * Free notifications clear the menu and frame pointers when those components are freed.
 */
#include "skin/frame/TSkinMainMenuBar.h"

#include <algorithm>
#include <cmath>

#include "skin/TSkinData.h"
#include "skin/frame/MenuBarPainter.h"
#include "skin/menus/TSkinMenu.h"
#include "vcl/TMenu.h"
#include "wm/Input.h"

namespace skin {

// The default font repaints only when it is the font in use: RecordIndex is -1, or skin fonts are
// off.
TSkinMainMenuBar::TSkinMainMenuBar(TComponent* owner) : TSkinControl(owner) {
    SetSkinDataName("mainmenubar");
    defItemFont_.SetName("Arial");
    defItemFont_.SetHeight(14);
    defItemFont_.SetColor(clBtnText);
    defItemFont_.OnChange = [this](vcl::TObject*) {
        if (RecordIndex() == -1 || !useSkinFont_) Repaint();
    };
    SetAlign(vcl::alTop);
    SetHeight(defaultHeight_);
    hoverTimer_ = new vcl::TTimer(this);
    hoverTimer_->SetEnabled(false);
    hoverTimer_->SetInterval(kHoverInterval);
    hoverTimer_->SetOnTimer([this](vcl::TObject*) { HoverTick(); });
    morphTimer_ = new vcl::TTimer(this);
    morphTimer_->SetEnabled(false);
    morphTimer_->SetInterval(kMorphInterval);
    morphTimer_->SetOnTimer([this](vcl::TObject*) { MorphTick(); });
}

TSkinMainMenuBar::~TSkinMainMenuBar() {
    hoverTimer_->SetEnabled(false);
    morphTimer_->SetEnabled(false);
}

// --- properties -----------------------------------------------------------------------------

void TSkinMainMenuBar::SetMainMenu(vcl::TMainMenu* menu) {
    // The free notification moves from the old menu to the new one, so Notification can clear the
    // pointer when the menu is freed.
    if (mainMenu_) RemoveFreeNotification(mainMenu_);
    mainMenu_ = menu;
    if (mainMenu_) FreeNotification(mainMenu_);
    RebuildItems();
    Repaint();
}

void TSkinMainMenuBar::SetSkinForm(MenuBarFrame* frame) {
    if (frameComponent_) RemoveFreeNotification(frameComponent_);
    frame_ = frame;
    // Kept apart: while the frame is being destroyed it can no longer be cast to.
    frameComponent_ = dynamic_cast<vcl::TComponent*>(frame);
    if (frameComponent_) FreeNotification(frameComponent_);
}

void TSkinMainMenuBar::SetUseSkinFont(bool on) {
    useSkinFont_ = on;
    Repaint();
}

void TSkinMainMenuBar::SetDefaultWidth(int width) {
    defaultWidth_ = width;
    // While a skin record is set, only the value is stored; widths of zero or less are never
    // applied.
    if (RecordIndex() == -1 && width > 0) SetWidth(width);
}

void TSkinMainMenuBar::SetDefaultHeight(int height) {
    defaultHeight_ = height;
    if (RecordIndex() == -1 && height > 0) SetHeight(height);
}

void TSkinMainMenuBar::Notification(vcl::TComponent* component, vcl::TOperation operation) {
    TSkinControl::Notification(component, operation);
    if (operation != vcl::opRemove) return;
    // When the main menu is freed, the items are emptied and hover is reset; when the frame is
    // freed, both frame pointers are cleared.
    if (component == mainMenu_) {
        mainMenu_ = nullptr;
        items_.clear();
        hoverIndex_ = -1;
        Repaint();
    }
    if (component == frameComponent_) {
        frame_ = nullptr;
        frameComponent_ = nullptr;
    }
}

// --- skin -----------------------------------------------------------------------------------

const gfx::Bitmap* TSkinMainMenuBar::BarPicture() const {
    const TDataSkinMainMenuBar* rec = BarRecord();
    return rec && SkinData() ? SkinData()->ActivePicture(rec->pictureindex) : nullptr;
}

void TSkinMainMenuBar::ApplySkinChange() {
    FetchSkinRecord();
    RebuildItems();
    if (Skinned()) FitHeightToSkin();
    else if (defaultHeight_ > 0) SetHeight(defaultHeight_);
    PlaceItems();
    Repaint();
}

void TSkinMainMenuBar::PrepareSkinChange() {
    TSkinControl::PrepareSkinChange();
    items_.clear();
    hoverIndex_ = -1;
}

void TSkinMainMenuBar::FitHeightToSkin() {
    // Only called while Skinned(); a skin height of zero leaves the bar's height as it is.
    const int height = BarRecord()->skinrect.Height();
    if (height > 0 && Height() != height) SetHeight(height);
}

void TSkinMainMenuBar::SetBounds(int left, int top, int width, int height) {
    // Whenever the skin gives a bar height, it overrides the requested height, so the bar keeps
    // the skin's height at any size.
    if (const TDataSkinMainMenuBar* rec = BarRecord(); rec && rec->skinrect.Height() > 0)
        height = rec->skinrect.Height();
    TSkinControl::SetBounds(left, top, width, height);
    PlaceItems();
}

void TSkinMainMenuBar::RebuildItems() {
    items_.clear();
    hoverIndex_ = -1;
    if (!mainMenu_) return;
    const TDataSkinMainMenuItem* itemRecord = nullptr;
    const gfx::Bitmap* itemPicture = nullptr;
    TSkinData* skin = SkinData();
    // The item record and picture come from the skin object named by menubaritem; when it is
    // missing or of another record type, items are built with a null record and picture.
    if (const TDataSkinMainMenuBar* rec = BarRecord(); rec && skin && !skin->Empty()) {
        const int index = skin->FindObjectRecord(rec->menubaritem);
        if (index >= 0) {
            itemRecord = dynamic_cast<const TDataSkinMainMenuItem*>(
                skin->ObjectRecords()[static_cast<size_t>(index)].get());
        }
        if (itemRecord) itemPicture = skin->ActivePicture(itemRecord->activepictureindex);
    }
    vcl::TMenuItem* root = mainMenu_->Items();
    for (int i = 0; i < root->Count(); ++i) {
        vcl::TMenuItem* menuItem = root->Items(i);
        // Hidden menu items get no bar item, so bar indices differ from menu indices once any item
        // is hidden.
        if (!menuItem->Visible()) continue;
        items_.push_back(std::make_unique<TSkinMainMenuBarItem>(menuItem, itemRecord, itemPicture));
    }
    PlaceItems();
}

// --- geometry -------------------------------------------------------------------------------

TRect TSkinMainMenuBar::ItemsRect() const {
    if (const TDataSkinMainMenuBar* rec = BarRecord()) {
        const TRect& items = rec->itemsrect;
        // The right edge keeps the skin's right margin as the bar widens: with skinrect 300 wide,
        // itemsrect.Right 280 and a bar 500 wide, items end at 500 - 20 = 480.
        return {items.Left, items.Top, Width() - (rec->skinrect.Width() - items.Right), items.Bottom};
    }
    // Without a record there is a 2-pixel margin on all sides.
    return {2, 2, Width() - 2, Height() - 2};
}

TRect TSkinMainMenuBar::OverflowMarkRect() const {
    const TRect items = ItemsRect();
    return {items.Right - kOverflowMarkWidth, items.Top, items.Right, items.Bottom};
}

gfx::Font TSkinMainMenuBar::ItemFont(const TSkinMainMenuBarItem& item) const {
    if (useSkinFont_ && item.Skinned()) {
        const TDataSkinMainMenuItem& rec = *item.Record();
        gfx::FontSpec fontSpec;
        fontSpec.name = rec.fontname;
        fontSpec.height = rec.fontheight;
        fontSpec.bold = rec.fontstyle.bold;
        fontSpec.italic = rec.fontstyle.italic;
        fontSpec.underline = rec.fontstyle.underline;
        fontSpec.strikeOut = rec.fontstyle.strikeOut;
        return gfx::Font(fontSpec);
    }
    return defItemFont_.Resolved();
}

void TSkinMainMenuBar::PlaceItems() {
    const TRect area = ItemsRect();
    // An item is shown only if it ends at or left of the space kept for the overflow mark; placing
    // continues from each item's right edge whether or not that item is shown.
    const int limit = area.Right - kOverflowMarkWidth;
    overflow_ = false;
    int left = area.Left;
    for (auto& item : items_) {
        item->Place(left, area, ItemFont(*item));
        left = item->ObjectRect.Right;
        const bool fits = item->ObjectRect.Right <= limit;
        if (!fits) overflow_ = true;
        if (item->Shown != fits) {
            item->Shown = fits;
            if (!fits) {
                // An item that becomes hidden loses its highlight and hover flags.
                item->Highlighted = false;
                item->MouseIn = false;
            }
        }
    }
    if (!overflow_) markHot_ = false;
    // Hover is dropped when the hovered item is no longer shown.
    if (hoverIndex_ >= 0 && !Item(hoverIndex_).Shown) hoverIndex_ = -1;
}

TRect TSkinMainMenuBar::ItemScreenRect(int index) const {
    if (index < 0 || index >= ItemCount()) return {};
    const TPoint origin = ClientOrigin();
    return items_[static_cast<size_t>(index)]->ObjectRect.Offset(origin.X, origin.Y);
}

// --- painting -------------------------------------------------------------------------------

void TSkinMainMenuBar::Paint() {
    // Drawing goes into an offscreen bitmap that is put on screen in one step; items are re-placed
    // first, so painting uses current positions.
    if (Width() <= 0 || Height() <= 0) return;
    FetchSkinRecord();
    gfx::Bitmap image(Width(), Height());
    gfx::Canvas canvas(image);
    const TDataSkinMainMenuBar* rec = BarRecord();
    PaintMenuBarBackground(canvas, rec, BarPicture(), Width(), Height());
    PlaceItems();
    for (const auto& item : items_) {
        if (!item->Shown) continue;
        const gfx::Font font = ItemFont(*item);
        if (item->Skinned()) PaintSkinnedBarItem(canvas, *item, font);
        else PaintDefaultBarItem(canvas, *item, font, defItemFont_.Color());
    }
    if (overflow_) {
        TColor color = markHot_ ? clBtnText : clBtnShadow;
        // When a bar record exists, its mark colors replace the system colors.
        if (rec) color = markHot_ ? rec->trackmarkactivecolor : rec->trackmarkcolor;
        PaintOverflowMark(canvas, OverflowMarkRect(), color);
    }
    PutImage(image);
}

// --- morphs ---------------------------------------------------------------------------------

void TSkinMainMenuBar::StartMorph() {
    // The morph timer starts only if at least one item morphs.
    for (const auto& item : items_) {
        if (item->Morphs()) {
            morphTimer_->SetEnabled(true);
            return;
        }
    }
}

// Each tick moves progress by 0.1 toward 1 for a highlighted item, or toward 0 otherwise, clamped,
// and snapped to the target within 1e-9, so 0.0 reaches exactly 1.0 in ten ticks. The timer stops
// after a tick in which no item moved.
void TSkinMainMenuBar::MorphTick() {
    bool moved = false;
    for (const auto& item : items_) {
        if (!item->Morphs()) continue;
        // A down item shows its own face; it does not fade while down.
        if (item->IsDown && !item->Record()->downrect.IsEmpty()) continue;
        const double target = item->Highlighted ? 1.0 : 0.0;
        if (item->MorphProgress == target) continue;
        const double step = target > item->MorphProgress ? 0.1 : -0.1;
        item->MorphProgress = std::clamp(item->MorphProgress + step, 0.0, 1.0);
        if (std::abs(item->MorphProgress - target) < 1e-9) item->MorphProgress = target;
        moved = true;
    }
    if (moved) Repaint();
    else morphTimer_->SetEnabled(false);
}

}  // namespace skin
