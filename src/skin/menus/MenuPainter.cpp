/*
 * Draws menu levels. The background is either the window picture tiled to the window's size or a
 * plain window-colour panel with a button-face glyph column and a two-line frame. Each item is
 * clipped to its rectangle and drawn in the skinned or the plain style, and the scroll arrows are
 * drawn last. Skinned items are tiled from the item picture to the item's width, and mid-fade they
 * morph between the normal and active images. Both styles then share PaintItemContent for the
 * caption, short cut, triangle and glyph. Every picture and record comes from the MenuLevelLook;
 * nothing here keeps state.
 */
#include "skin/menus/MenuPainter.h"

#include <string>

#include "base/ShortCut.h"
#include "skin/SkinDrawing.h"
#include "skin/SkinTiling.h"
#include "skin/TEffectBmp.h"
#include "skin/menus/AccelText.h"
#include "skin/menus/FrameGlyphs.h"
#include "vcl/TCanvas.h"

namespace skin {

namespace {

// Colours of the plain look's active item: its frame and its fill.
constexpr TColor kDefaultActiveFrame = base::RGB(0, 0, 128);
constexpr TColor kDefaultActiveFill = base::RGB(182, 189, 210);

void FillRect(gfx::Canvas& c, const TRect& r, TColor color) {
    c.Brush().style = gfx::BrushStyle::Solid;
    // ColorToRGB turns system colours such as clBtnFace into plain RGB before filling.
    c.Brush().color = base::ColorToRGB(color);
    c.FillRect(r);
}

gfx::Bitmap TiledItemImage(const MenuLevelLook& look, const TRect& source, int a, int b, int width) {
    // A fresh bitmap for each call; the caller needs itemPicture to be set, which ItemsSkinned
    // ensures.
    gfx::Bitmap image;
    TileHorzImage(image, *look.itemPicture, source, a, b, width);
    return image;
}

// The parts every item shares once its background is drawn: caption, short cut,
// sub-menu triangle, picture or check mark. `area` is the text area; `captionOffset`
// the glyph column before the caption; `shortCutGap` the room after the short cut.
void PaintItemContent(gfx::Canvas& c, const MenuLevelLook& look, const TSkinMenuItem& item,
                      const TRect& area, int captionOffset, int shortCutGap, int markX,
                      int imageX, TColor color) {
    const vcl::TMenuItem* mi = item.MenuItem();
    const gfx::Font& font = look.font;
    const int textH = font.Height();
    // Vertical centring: an area 20 high with a font 14 high puts the text at Top + 3.
    const int textY = area.Top + (area.Height() - textH) / 2;
    // Drawn centred in its measured rectangle widened by 2: one pixel in.
    DrawAccelText(c, font, color, area.Left + captionOffset + 1, textY, mi->Caption());
    // A short cut of 0 means none; otherwise its text ends shortCutGap pixels before the area's
    // right edge.
    if (mi->ShortCut() != 0) {
        std::string text = base::ShortCutToText(mi->ShortCut());
        int x = area.Right - shortCutGap - font.TextWidth(text);
        DrawAccelText(c, font, color, x, textY, text);
    }
    const int midY = area.Top + area.Height() / 2;
    // The triangle starts at Right - 11, so its 4 columns end 7 pixels before the right edge.
    if (item.HasChildren()) DrawSubMenuTriangle(c, area.Right - 7 - 4, midY, color);

    const int index = mi->ImageIndex();
    // A picture from the image list replaces every other mark; a checked item gets a frame one
    // pixel around the image, and the function returns.
    if (look.images && index >= 0 && index < look.images->Count()) {
        const int y = area.Top + (area.Height() - look.images->Height()) / 2;
        vcl::TCanvas vc;
        vc.Attach(&c);
        look.images->Draw(&vc, imageX, y, index, mi->Enabled());
        vc.Detach();
        if (mi->Checked()) {
            c.Brush().style = gfx::BrushStyle::Solid;
            c.Brush().color = color;
            c.FrameRect({imageX - 1, y - 1, imageX + look.images->Width() + 1,
                         y + look.images->Height() + 1});
        }
        return;
    }
    // A frame glyph chosen by the item's name wins over the check and radio marks.
    TFrameGlyph glyph = FrameGlyphOfItemName(mi->Name());
    if (glyph != fgNone) {
        DrawFrameGlyph(c, glyph, {markX, midY - 5, markX + 10, midY + 5}, 8, color);
    } else if (mi->Checked() && mi->RadioItem()) {
        c.Pen().style = gfx::PenStyle::Solid;
        c.Pen().color = color;
        c.Brush().style = gfx::BrushStyle::Solid;
        c.Brush().color = color;
        // A radio item shows a filled circle 6 pixels across, centred on midY.
        c.Ellipse({markX + 1, midY - 3, markX + 7, midY + 3});
    } else if (mi->Checked()) {
        DrawCheckMark(c, markX, midY - 4, color);
    }
}

void PaintSkinnedItem(gfx::Canvas& c, const MenuLevelLook& look, const TSkinMenuItem& item) {
    const TDataSkinMenuItem& rec = *look.itemRecord;
    const TRect& r = item.ItemRect;
    // A divider is only its tiled strip, with its own end offsets; no text is drawn.
    if (item.IsDivider()) {
        c.Draw(r.Left, r.Top, TiledItemImage(look, rec.dividerrect, rec.dividerleftoffset,
                                             rec.dividerrightoffset, r.Width()));
        return;
    }
    // A down item counts as active.
    const bool active = item.Active || item.Down;
    // The morph runs only strictly between 0 and 1 and only when the record has an active image;
    // at 0 or 1 the plain image is exact.
    const bool morphing = rec.morphing && !rec.activeskinrect.IsEmpty() && item.MorphLevel > 0 &&
                          item.MorphLevel < 1;
    if (morphing) {
        TEffectBmp normal(TiledItemImage(look, rec.skinrect, rec.itemleftoffset,
                                           rec.itemrightoffset, r.Width()));
        TEffectBmp hot(TiledItemImage(look, rec.activeskinrect, rec.itemleftoffset,
                                        rec.itemrightoffset, r.Width()));
        normal.Morph(rec.morphkind, hot, item.MorphLevel);
        normal.Draw(c, r.Left, r.Top);
    } else {
        const TRect& src = active && !rec.activeskinrect.IsEmpty() ? rec.activeskinrect : rec.skinrect;
        c.Draw(r.Left, r.Top, TiledItemImage(look, src, rec.itemleftoffset, rec.itemrightoffset,
                                             r.Width()));
    }
    // Disabled wins over active, and active wins over normal.
    TColor color = !item.IsEnabled() ? rec.unenabledfontcolor
                   : active          ? rec.activefontcolor
                                     : rec.fontcolor;
    TRect area = rec.textrect.Offset(r.Left, r.Top);
    // The right edge grows with the item's extra width over skinrect. Example: skinrect 100 wide,
    // textrect right at 90, an item 160 wide: the area ends at Left + 150.
    area.Right += r.Width() - rec.skinrect.Width();
    const int glyph = look.images ? look.images->Width() : 16;
    PaintItemContent(c, look, item, area, glyph, 16, area.Left + 2, area.Left + 2, color);
}

void PaintDefaultItem(gfx::Canvas& c, const MenuLevelLook& look, const TSkinMenuItem& item) {
    const TRect& r = item.ItemRect;
    const int glyph = look.images ? look.images->Width() : 19;
    // A divider never shows as active.
    const bool active = (item.Active || item.Down) && !item.IsDivider();
    if (active) {
        FillRect(c, r, kDefaultActiveFill);
        c.Brush().color = kDefaultActiveFrame;
        c.FrameRect(r);
    } else {
        // When inactive, the glyph column is button face and the rest window colour.
        FillRect(c, {r.Left, r.Top, r.Left + glyph, r.Bottom}, clBtnFace);
        FillRect(c, {r.Left + glyph, r.Top, r.Right, r.Bottom}, clWindow);
    }
    if (item.IsDivider()) {
        const int y = r.Top + r.Height() / 2;
        FillRect(c, {r.Left + glyph, y, r.Right, y + 1}, clBtnShadow);
        return;
    }
    TColor color = base::ColorToRGB(item.IsEnabled() ? clWindowText : clBtnShadow);
    // The content is inset by 2 pixels.
    TRect area = r.Inflate(-2, -2);
    PaintItemContent(c, look, item, area, glyph, 19, area.Left + 3, area.Left, color);
}

}  // namespace

void DrawSubMenuTriangle(gfx::Canvas& c, int x, int midY, TColor color) {
    static constexpr int kHeights[] = {7, 5, 3, 1};
    for (int i = 0; i < 4; ++i) {
        // The halves 3, 2, 1 and 0 give columns spanning midY-3..midY+3 down to midY alone.
        int half = kHeights[i] / 2;
        for (int y = midY - half; y <= midY + half; ++y) c.SetPixel(x + i, y, color);
    }
}

void PaintMenuBackground(gfx::Canvas& c, const MenuLevelLook& look, int width, int height,
                         bool scrolling) {
    if (look.WindowSkinned()) {
        gfx::Bitmap image;
        // The picture's own geometry is mapped onto the one WindowGeometry gives for this size.
        TileFrameImage(image, *look.windowPicture, look.windowPicture->Bounds(),
                       look.PictureGeometry(), width, height, look.WindowGeometry(width, height),
                       scrolling);
        c.Draw(0, 0, image);
        return;
    }
    // In the plain look, the glyph column is the image width + 2, or 21 without images.
    const int column = look.images ? look.images->Width() + 2 : 21;
    FillRect(c, {0, 0, width, height}, clWindow);
    FillRect(c, {0, 0, column, height}, clBtnFace);
    // The outer frame is shadow, with a window-colour frame one pixel inside it.
    c.Brush().color = base::ColorToRGB(clBtnShadow);
    c.FrameRect({0, 0, width, height});
    c.Brush().color = base::ColorToRGB(clWindow);
    c.FrameRect({1, 1, width - 1, height - 1});
}

void PaintMenuItem(gfx::Canvas& c, const MenuLevelLook& look, const TSkinMenuItem& item) {
    // Items scrolled out of view or with an empty rectangle are skipped; Save, clip and Restore
    // keep each item's drawing inside its own rectangle.
    if (!item.InView || item.ItemRect.IsEmpty()) return;
    c.Save();
    c.IntersectClipRect(item.ItemRect);
    if (look.ItemsSkinned()) PaintSkinnedItem(c, look, item);
    else PaintDefaultItem(c, look, item);
    c.Restore();
}

TRect ScrollUpZone(const MenuLevelLook& look, const TRect& items, int width) {
    // Each zone is 10 pixels high; the plain look insets it 3 pixels from the window's edges.
    if (!look.WindowSkinned()) return {3, 3, width - 3, 13};
    return {items.Left, items.Top, items.Right, items.Top + 10};
}

TRect ScrollDownZone(const MenuLevelLook& look, const TRect& items, int width, int height) {
    if (!look.WindowSkinned()) return {3, height - 10, width - 3, height - 3};
    return {items.Left, items.Bottom - 10, items.Right, items.Bottom};
}

void PaintScrollMarkers(gfx::Canvas& c, const MenuLevelLook& look, const TRect& items, int width,
                        int height, int active) {
    TColor normal = look.WindowSkinned() ? look.windowRecord->scrollmarkercolor : clBtnShadow;
    TColor hot = look.WindowSkinned() ? look.windowRecord->scrollmarkeractivecolor : clBtnText;
    // Skinned colours come from the popup-window record; both are resolved to RGB.
    normal = base::ColorToRGB(normal);
    hot = base::ColorToRGB(hot);
    // An active value below 0 lights the up arrow, and one above 0 lights the down arrow.
    DrawArrow(c, ScrollUpZone(look, items, width), active < 0 ? hot : normal, 3);
    DrawArrow(c, ScrollDownZone(look, items, width, height), active > 0 ? hot : normal, 4);
}

}  // namespace skin
