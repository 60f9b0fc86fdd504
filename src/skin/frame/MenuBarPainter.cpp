/*
 * Draws the main menu bar: its background, its items with and without a skin, and the overflow
 * arrow. Skinned faces tile a rectangle of the skin picture horizontally to the needed width,
 * keeping fixed left and right ends, and are drawn at the item's rectangle. Captions are measured
 * and drawn through the accelerator-text helpers, centred in their text area. Without a skin
 * record everything falls back to flat fills in system colours.
 */
#include "skin/frame/MenuBarPainter.h"

#include "skin/SkinDrawing.h"
#include "skin/SkinTiling.h"
#include "skin/TEffectBmp.h"
#include "skin/menus/AccelText.h"

namespace skin {

namespace {

void Fill(gfx::Canvas& c, const TRect& r, TColor color) {
    // The brush is set to solid before each fill, so the colour is painted whatever style the
    // canvas brush was left in.
    c.Brush().style = gfx::BrushStyle::Solid;
    c.Brush().color = base::ColorToRGB(color);
    c.FillRect(r);
}

// The source rectangle tiled to the item's width with the record's fixed ends.
gfx::Bitmap ItemFace(const TSkinMainMenuBarItem& item, const TRect& source) {
    // Record and picture are used without checks, so this is only for items whose Skinned() holds.
    const TDataSkinMainMenuItem& rec = *item.Record();
    gfx::Bitmap face;
    TileHorzImage(face, *item.Picture(), source, rec.itemleftoffset, rec.itemrightoffset,
                  item.ObjectRect.Width());
    return face;
}

// Draws the caption centred in `area`.
void DrawCentredCaption(gfx::Canvas& c, const gfx::Font& font, TColor color, const TRect& area,
                        const std::string& caption) {
    const int width = AccelTextWidth(font, caption);
    const int height = font.Height();
    // An area 100 wide at left 20 with a 60-wide caption gives x = 40; a caption wider than the
    // area starts left of area.Left.
    const int x = area.Left + (area.Width() - width) / 2;
    const int y = area.Top + (area.Height() - height) / 2;
    DrawAccelText(c, font, base::ColorToRGB(color), x, y, caption);
}

}  // namespace

void PaintMenuBarBackground(gfx::Canvas& c, const TDataSkinMainMenuBar* rec,
                            const gfx::Bitmap* picture, int width, int height) {
    // No record, no picture or an empty skinrect falls back to the button face; height is used
    // only by that fill, and the skinned band keeps the picture's height.
    if (!rec || !picture || rec->skinrect.IsEmpty()) {
        Fill(c, {0, 0, width, height}, clBtnFace);
        return;
    }
    gfx::Bitmap band;
    // The fixed ends are the items area's left margin and the gap from its right edge to the
    // skinrect's right edge, so only the middle stretches: skinrect 200 wide with itemsrect
    // 10..180 keeps 10 pixels on the left and 20 on the right.
    TileHorzImage(band, *picture, rec->skinrect, rec->itemsrect.Left,
                  rec->skinrect.Width() - rec->itemsrect.Right, width);
    c.Draw(0, 0, band);
}

void PaintSkinnedBarItem(gfx::Canvas& c, const TSkinMainMenuBarItem& item, const gfx::Font& font) {
    const TDataSkinMainMenuItem& rec = *item.Record();
    const TRect& r = item.ObjectRect;
    // Without an active face, the active look reuses the normal skinrect.
    const TRect active = rec.activeskinrect.IsEmpty() ? rec.skinrect : rec.activeskinrect;
    TColor color = rec.fontcolor;
    // Down wins over morphing, and morphing wins over a plain highlight.
    if (item.IsDown) {
        c.Draw(r.Left, r.Top, ItemFace(item, item.DownRect()));
        color = rec.downfontcolor;
    } else if (item.Morphs()) {
        // The face follows the fade; the text takes its colour from the state at once.
        if (item.MorphProgress <= 0) {
            c.Draw(r.Left, r.Top, ItemFace(item, rec.skinrect));
        } else if (item.MorphProgress >= 1) {
            c.Draw(r.Left, r.Top, ItemFace(item, active));
        } else {
            // Between 0 and 1 the normal face is morphed toward the active face by the progress
            // fraction.
            TEffectBmp normal(ItemFace(item, rec.skinrect));
            TEffectBmp hot(ItemFace(item, active));
            normal.Morph(rec.morphkind, hot, item.MorphProgress);
            normal.Draw(c, r.Left, r.Top);
        }
        color = item.Highlighted ? rec.activefontcolor : rec.fontcolor;
    } else if (item.Highlighted) {
        c.Draw(r.Left, r.Top, ItemFace(item, active));
        color = rec.activefontcolor;
    } else {
        c.Draw(r.Left, r.Top, ItemFace(item, rec.skinrect));
    }
    // A disabled menu item overrides every state colour.
    if (!item.MenuItem()->Enabled()) color = rec.unenabledfontcolor;
    // "textrect" stretches with the item, so the caption stays centred in it.
    TRect text = rec.textrect.Offset(r.Left, r.Top);
    // textrect 10..50 in a 60-wide skinrect, on an item 77 wide at left 100, gives a text area of
    // 110..167.
    text.Right += r.Width() - rec.skinrect.Width();
    DrawCentredCaption(c, font, color, text, item.MenuItem()->Caption());
}

void PaintDefaultBarItem(gfx::Canvas& c, const TSkinMainMenuBarItem& item, const gfx::Font& font,
                         TColor textColor) {
    const TRect& r = item.ObjectRect;
    // Highlighted or down draws a one-pixel frame-colour border with the state's fill inside it.
    if (item.IsDown || item.Highlighted) {
        Fill(c, r, kBarItemFrame);
        Fill(c, r.Inflate(-1, -1), item.IsDown ? kBarItemDownFill : kBarItemHotFill);
    } else {
        Fill(c, r, clBtnFace);
    }
    const TColor color = item.MenuItem()->Enabled() ? textColor : clBtnShadow;
    const TRect text = item.IsDown ? r.Offset(1, 1) : r;
    DrawCentredCaption(c, font, color, text, item.MenuItem()->Caption());
}

void PaintOverflowMark(gfx::Canvas& c, const TRect& mark, TColor color) {
    DrawArrow(c, mark, base::ColorToRGB(color), 2);
}

}  // namespace skin
