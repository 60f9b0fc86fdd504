/*
 * Holds a hint's text, colour, font and screen rectangle, and draws it. The constructor sets a
 * fallback font on a canvas over a 1 x 1 bitmap, so text can be measured before the hint is
 * placed, and SetFont keeps that canvas in step. ActivateHint stores the text and the placed
 * rectangle. Paint draws the frame, the fill and the markup text from them, and Render runs Paint
 * on a bitmap of the rectangle's size.
 */
#include "chart/TChartHintWindow.h"

#include <algorithm>

#include "chart/MarkupRenderer.h"

namespace chart {

TChartHintWindow::TChartHintWindow() : measureBitmap_(1, 1), measureCanvas_(measureBitmap_) {
    font_.name = "Tahoma";
    font_.height = -11;
    measureCanvas_.SetFont(font_);
    measureCanvas_.SetFontColor(base::ColorToRGB(clInfoText));
}

void TChartHintWindow::SetFont(const gfx::FontSpec& font) {
    font_ = font;
    measureCanvas_.SetFont(font_);
}

void TChartHintWindow::ActivateHint(const TRect& rect, const std::string& text, const TRect& desktop) {
    text_ = text;
    TRect r = rect;
    r.Bottom += 4;
    // The right edge is corrected before the left, so a hint wider than the desktop ends up on its
    // left edge; the top is not checked. A hint at 1900..1980 on a desktop ending at 1920 moves to
    // 1840..1920.
    if (r.Right > desktop.Right) r = r.Offset(desktop.Right - r.Right, 0);
    if (r.Left < desktop.Left) r = r.Offset(desktop.Left - r.Left, 0);
    if (r.Bottom > desktop.Bottom) r = r.Offset(0, desktop.Bottom - r.Bottom);
    bounds_ = r;
}

void TChartHintWindow::Paint(gfx::Canvas& canvas) const {
    const TRect whole(0, 0, bounds_.Width(), bounds_.Height());
    canvas.Save();
    // Raised edge: light top and left, dark bottom and right.
    canvas.Pen().mode = gfx::RasterOp::Copy;
    canvas.Pen().color = base::ColorToRGB(clBtnHighlight);
    canvas.MoveTo(whole.Left, whole.Bottom - 1);
    canvas.LineTo(whole.Left, whole.Top);
    canvas.LineTo(whole.Right - 1, whole.Top);
    canvas.Pen().color = base::ColorToRGB(clBtnShadow);
    canvas.LineTo(whole.Right - 1, whole.Bottom - 1);
    canvas.LineTo(whole.Left - 1, whole.Bottom - 1);

    const TRect client = whole.Inflate(-1, -1);
    canvas.Brush().color = base::ColorToRGB(color_);
    canvas.Brush().style = gfx::BrushStyle::Solid;
    canvas.FillRect(client);
    canvas.SetFont(font_);
    canvas.SetFontColor(base::ColorToRGB(clInfoText));
    TRect text = client.Inflate(-3, -1);
    RenderMarkup(canvas, text_, text, true);
    canvas.Restore();
}

gfx::Bitmap TChartHintWindow::Render() const {
    gfx::Bitmap picture(std::max(bounds_.Width(), 0), std::max(bounds_.Height(), 0));
    gfx::Canvas canvas(picture);
    Paint(canvas);
    return picture;
}

}  // namespace chart
