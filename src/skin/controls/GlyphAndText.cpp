/*
 * Works out where a glyph cell and one line of text go inside a rectangle, then draws them there.
 * PlaceGlyphAndText only does the geometry. It centres both items across the layout axis. Along
 * that axis it either centres the pair as one block (margin -1) or puts the glyph `margin` pixels
 * from an edge with the text `spacing` beyond it. DrawGlyphAndText measures the glyph cell and the
 * caption with its hotkey marks stripped, asks for the placement, and draws the text first, then
 * the glyph.
 */
#include "skin/controls/GlyphAndText.h"

#include <string>

#include "skin/SkinDrawing.h"
#include "skin/menus/AccelText.h"
#include "vcl/Accelerators.h"

namespace skin {

TGlyphTextPlacement PlaceGlyphAndText(const TRect& rect, int margin, TButtonLayout layout,
                                        int spacing, int gw, int gh, int tw, int th, bool pressed) {
    // The centre, used by both axes; for example, Left 10 and width 100 give cx 60.
    int cx = rect.Left + rect.Width() / 2;
    int cy = rect.Top + rect.Height() / 2;
    TGlyphTextPlacement p;
    // Left and right layouts centre each item vertically on its own height; top and bottom layouts
    // centre each horizontally on its own width.
    bool horizontal = layout == blGlyphLeft || layout == blGlyphRight;
    if (horizontal) {
        p.glyph.Y = cy - gh / 2;
        p.text.Y = cy - th / 2;
    } else {
        p.glyph.X = cx - gw / 2;
        p.text.X = cx - tw / 2;
    }
    if (margin == -1) {
        // Half of the pair's combined width. With gw 16, tw 40, spacing 4 and cx 60, m is 30: the
        // glyph spans 30..46 and the text starts at 50, which leaves exactly the 4-pixel gap.
        int m = (gw + tw + spacing) / 2;
        // Odd sums are truncated, so the centred pair can sit one pixel off true centre.
        int v = (th + gh + spacing) / 2;
        switch (layout) {
            case blGlyphLeft: p.glyph.X = cx - m; p.text.X = cx + m - tw; break;
            case blGlyphRight: p.text.X = cx - m; p.glyph.X = cx + m - gw; break;
            case blGlyphTop: p.glyph.Y = cy - v; p.text.Y = cy + v - th; break;
            case blGlyphBottom: p.text.Y = cy - v; p.glyph.Y = cy + v - gh; break;
        }
    } else {
        switch (layout) {
            case blGlyphLeft:
                // The glyph is anchored at the left edge plus margin, and the text follows after
                // the glyph and the gap.
                p.glyph.X = rect.Left + margin;
                p.text.X = p.glyph.X + gw + spacing;
                break;
            case blGlyphRight:
                // The glyph's right side sits margin pixels inside rect.Right, and the text ends
                // spacing pixels before the glyph.
                p.glyph.X = rect.Right - gw - margin;
                p.text.X = p.glyph.X - spacing - tw;
                break;
            case blGlyphTop:
                p.glyph.Y = rect.Top + margin;
                p.text.Y = p.glyph.Y + gh + spacing;
                break;
            case blGlyphBottom:
                p.glyph.Y = rect.Bottom - gh - margin;
                p.text.Y = p.glyph.Y - spacing - th;
                break;
        }
    }
    // The one-pixel shift is applied last, so it holds for every layout and for both margin modes.
    if (pressed) {
        p.glyph = p.glyph + TPoint{1, 1};
        p.text = p.text + TPoint{1, 1};
    }
    return p;
}

void DrawGlyphAndText(gfx::Canvas& canvas, const TRect& rect, int margin, bool pressed,
                      int glyphNumber, int numGlyphs, const gfx::Bitmap& glyph,
                      std::string_view text, TButtonLayout layout, int spacing,
                      const gfx::Font& font, TColor color) {
    // Passes clNone as the transparent colour, which takes the DrawGlyphCell path below.
    DrawGlyphAndText(canvas, rect, margin, pressed, glyphNumber, numGlyphs, glyph, text, layout, spacing,
                     font, color, clNone);
}

void DrawGlyphAndText(gfx::Canvas& canvas, const TRect& rect, int margin, bool pressed,
                      int glyphNumber, int numGlyphs, const gfx::Bitmap& glyph,
                      std::string_view text, TButtonLayout layout, int spacing,
                      const gfx::Font& font, TColor color, TColor glyphTransparent) {
    // The stripped text is only used to measure the caption; DrawAccelText gets the raw text so it
    // can find the accelerator letter.
    std::string shown = vcl::StripHotkey(text);
    int gw = 0, gh = 0;
    // An empty bitmap or a zero cell count gives a 0x0 cell, and nothing of the glyph is drawn
    // later.
    if (!glyph.IsEmpty() && numGlyphs > 0) {
        // Cells lie side by side in one strip; for example, a strip 64 pixels wide with 4 cells
        // gives gw 16.
        gw = glyph.Width() / numGlyphs;
        gh = glyph.Height();
    }
    // An empty caption counts as a 0x0 box and is not drawn.
    int tw = shown.empty() ? 0 : font.TextWidth(shown);
    int th = shown.empty() ? 0 : font.Height();
    TGlyphTextPlacement p = PlaceGlyphAndText(rect, margin, layout, spacing, gw, gh, tw, th, pressed);
    if (!shown.empty()) {
        // The text is centred in its measured box plus two pixels and is not clipped; the
        // accelerator's letter is underlined.
        DrawAccelText(canvas, font, color, p.text.X + 1, p.text.Y, text);
    }
    if (gw <= 0) return;
    // An explicit transparent colour is only used for a single-cell strip; multi-cell strips
    // always go through DrawGlyphCell, which picks cell glyphNumber.
    if (glyphTransparent != clNone && numGlyphs == 1)
        canvas.DrawTransparent(p.glyph.X, p.glyph.Y, glyph, glyphTransparent);
    else
        DrawGlyphCell(canvas, p.glyph.X, p.glyph.Y, glyphNumber, numGlyphs, glyph);
}

}  // namespace skin
