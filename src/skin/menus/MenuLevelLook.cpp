/*
 * Derives a menu level's metrics from its look: item heights, the room the window adds around its
 * items, and the corner and items geometry used to tile the window picture at any size.
 * MakeMenuLevelLook fills the look from the skin's popup-window record and from the first
 * menu-item object record. It drops any picture that is missing or empty, so WindowSkinned and
 * ItemsSkinned fall back to the plain look.
 */
#include "skin/menus/MenuLevelLook.h"

#include "skin/TSkinData.h"

namespace skin {

int MenuLevelLook::ItemHeight(bool divider) const {
    if (ItemsSkinned()) return divider ? itemRecord->dividerrect.Height() : itemRecord->skinrect.Height();
    // Without skinned items, a divider is 4 pixels high and any other item defaultItemHeight.
    return divider ? 4 : defaultItemHeight;
}

int MenuLevelLook::ExtraWidth() const {
    int extra = 19;
    // Adds the item padding outside the text: textrect.Left plus the part of skinrect right of
    // textrect. Example: skinrect 100 wide and textrect 8..90 give 8 + 10, so the total is 37. The
    // plain look gives 29.
    if (ItemsSkinned())
        extra += itemRecord->textrect.Left + (itemRecord->skinrect.Width() - itemRecord->textrect.Right);
    else
        extra += 10;
    // Adds the window border: the picture's width minus its items rect.
    if (WindowSkinned()) extra += windowPicture->Width() - windowRecord->itemsrect.Width();
    return extra;
}

int MenuLevelLook::ExtraHeight() const {
    if (WindowSkinned()) return windowPicture->Height() - windowRecord->itemsrect.Height();
    // The plain border is 2 pixels on each side, matching the client inset in WindowGeometry.
    return 4;
}

TFrameGeometry MenuLevelLook::PictureGeometry() const {
    TFrameGeometry g;
    if (!WindowSkinned()) return g;
    g.lt = windowRecord->lefttoppoint;
    g.rt = windowRecord->righttoppoint;
    g.lb = windowRecord->leftbottompoint;
    g.rb = windowRecord->rightbottompoint;
    g.client = windowRecord->itemsrect;
    return g;
}

TFrameGeometry MenuLevelLook::WindowGeometry(int width, int height) const {
    if (!WindowSkinned()) {
        TFrameGeometry g;
        g.client = {2, 2, width - 2, height - 2};
        return g;
    }
    // Right and bottom edges move with the window's growth over the picture.
    const int dx = width - windowPicture->Width();
    // Example: a 100x80 picture and a 160x200 window give dx = 60 and dy = 120. The right-top
    // point moves 60 to the right, the left-bottom point 120 down, and the items rect grows by the
    // same amounts, while the left-top point stays.
    const int dy = height - windowPicture->Height();
    TFrameGeometry g = PictureGeometry();
    g.rt = g.rt + TPoint{dx, 0};
    g.lb = g.lb + TPoint{0, dy};
    g.rb = g.rb + TPoint{dx, dy};
    g.client.Right += dx;
    g.client.Bottom += dy;
    return g;
}

MenuLevelLook MakeMenuLevelLook(const TSkinData* skin, const gfx::Font& font,
                                const vcl::TImageList* images, int defaultItemHeight) {
    MenuLevelLook look;
    look.font = font;
    // An empty image list counts as none, so GlyphColumn falls back to 19.
    look.images = images && images->Count() > 0 ? images : nullptr;
    look.defaultItemHeight = defaultItemHeight;
    if (!skin || skin->Empty()) return look;
    const TDataSkinPopupWindow& w = skin->PopupWindowRecord();
    // An index of -1 means the record has no picture.
    if (w.windowpictureindex != -1) {
        if (const gfx::Bitmap* pic = skin->ActivePicture(w.windowpictureindex); pic && !pic->IsEmpty()) {
            look.windowRecord = &w;
            look.windowPicture = pic;
            look.maskPicture = skin->ActivePicture(w.maskpictureindex);
            if (look.maskPicture && look.maskPicture->IsEmpty()) look.maskPicture = nullptr;
        }
    }
    // Only the first menu-item record among the object records is used.
    for (const auto& record : skin->ObjectRecords()) {
        if (auto* item = dynamic_cast<const TDataSkinMenuItem*>(record.get())) {
            look.itemRecord = item;
            look.itemPicture = skin->ActivePicture(item->activepictureindex);
            if (look.itemPicture && look.itemPicture->IsEmpty()) look.itemPicture = nullptr;
            break;
        }
    }
    return look;
}

}  // namespace skin
