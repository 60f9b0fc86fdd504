#pragma once
// Reading chart pictures back: where the ink of texts lies, pictures of texts drawn at
// chosen places for comparison, and charts whose shapes all vanish into the background.

#include <sstream>
#include <string>
#include <vector>

#include "ChartTestSupport.h"
#include "chart/MarkupRenderer.h"

namespace charttest {

inline std::string Str(const TRect& r) {
    std::ostringstream s;
    s << "(" << r.Left << ", " << r.Top << ") - (" << r.Right << ", " << r.Bottom << ")";
    return s.str();
}

// The bounding box of the pixels that differ from `background` (all zero when none).
inline TRect InkBounds(const gfx::Bitmap& b, TColor background) {
    TRect box{b.Width(), b.Height(), 0, 0};
    for (int y = 0; y < b.Height(); ++y)
        for (int x = 0; x < b.Width(); ++x)
            if (b.Pixel(x, y) != background) box = {std::min(box.Left, x), std::min(box.Top, y),
                                                    std::max(box.Right, x + 1), std::max(box.Bottom, y + 1)};
    return box.IsEmpty() ? TRect{} : box;
}

inline int DifferingPixels(const gfx::Bitmap& a, const gfx::Bitmap& b) {
    if (a.Width() != b.Width() || a.Height() != b.Height()) return -1;
    int n = 0;
    for (int y = 0; y < a.Height(); ++y)
        for (int x = 0; x < a.Width(); ++x) n += a.Pixel(x, y) != b.Pixel(x, y);
    return n;
}

// One marked-up text and the rectangle it is drawn into.
struct PlacedText {
    std::string text;
    TRect cell;
};

// What a chart with invisible shapes should show: white texts in the 14-pixel test font
// on black, each drawn into its rectangle as the chart's markup renderer draws it.
inline gfx::Bitmap TextsOnBlack(int w, int h, const std::vector<PlacedText>& texts) {
    gfx::Bitmap b(w, h);
    gfx::Canvas c(b);
    c.Brush().style = gfx::BrushStyle::Solid;
    c.Brush().color = clBlack;
    c.FillRect(b.Bounds());
    c.SetFont(Font14());
    c.SetFontColor(clWhite);
    c.Brush().style = gfx::BrushStyle::Clear;
    for (const PlacedText& t : texts) {
        TRect r = t.cell;
        chart::RenderMarkup(c, t.text, r, true);
    }
    return b;
}

// A chart drawn black on black (every darkened wall stays black too) with white texts
// in the 14-pixel test font, unsmoothed, without border or legend: only texts show.
inline void MakeShapesInvisible(chart::TPieChart& pie) {
    pie.SetAntiAlias(chart::aaNone);
    pie.SetBorderWidth(0);
    pie.Legend().SetVisible(false);
    pie.SetFont(Font14());
    pie.SetFontColor(clWhite);
    pie.SetBackColor(clBlack);
    pie.SetForeColor(clBlack);
    for (int s = 1; s <= pie.NSeries(); ++s) pie.SetSeriesColor(s, clBlack);
}

}  // namespace charttest
