/*
 * Holds the pie and doughnut engine's properties, its series bookkeeping, its layout and its hint
 * text. Most setters store the value and call Changed(3). The per-series exploded flags exist only
 * while Kind is ckPie, so SetKind rebuilds them and ResizeSeries keeps their length equal to the
 * series count. LayoutPlot must run before drawing or hit testing. It fills each series' Percents,
 * measures every label through LabelText to set labelWidth_ and labelHeight_, and leaves pieRect_,
 * which the drawing and hit-testing code reads. In design mode, new series and points get integer
 * sample values from 1 to 10 from the member generator.
 */
#include "chart/TPieChart.h"

#include <algorithm>
#include <cmath>

#include "base/Rounding.h"
#include "chart/MarkupRenderer.h"

namespace chart {

namespace {

// Colours given to new series by ResizeSeries. Series n takes entry (n - 1) % 12, so series 13
// reuses the first entry.
constexpr TColor kDefaultSeriesColors[12] = {
    0x00FF0000, 0x000000FF, 0x0000FF00, 0x00FFFF00, 0x0000FFFF, 0x00FF00FF,
    0x00800000, 0x00000080, 0x00008000, 0x00808000, 0x00008080, 0x00800080,
};

// Removes the trailing four-character "<br>" separator that the label and hint builders append
// after each part. A string shorter than four characters is emptied rather than underflowing the
// index.
void DropLast4(std::string& s) { s.erase(s.size() - std::min<size_t>(4, s.size())); }

}  // namespace

// Starts with one point. In design mode, six series are added, each with sample values and the
// names "Slice 1" to "Slice 6".
TPieChart::TPieChart(bool designing) {
    designing_ = designing;
    SetNPoint(1);
    if (designing) ResizeSeries(6);
}

// --- Properties ----------------------------------------------------------------------------

void TPieChart::SetKind(TPieKind kind) {
    // Returning early on an unchanged kind keeps the existing per-slice exploded flags.
    if (kind == kind_) return;
    kind_ = kind;
    explodedSlices_.clear();
    // A pie gets one cleared flag per series. A doughnut keeps an empty vector, so IsPulledOut and
    // GetSliceExploded report false for it.
    if (kind == ckPie) explodedSlices_.assign(size_t(NSeries()), false);
    Changed(3);
}

void TPieChart::SetOptions(TPieOptions options) {
    options_ = options;
    Changed(3);
}

void TPieChart::SetExploded(bool value) {
    // Doughnuts ignore this switch. Turning it off clears every slice flag, so turning it back on
    // does not restore slices that were pulled out earlier.
    if (kind_ == ckDoughnut || value == exploded_) return;
    exploded_ = value;
    if (!value) std::fill(explodedSlices_.begin(), explodedSlices_.end(), false);
    Changed(3);
}

void TPieChart::SetPercentExplode(int value) {
    // Values below 0 or above 50 are dropped silently. A doughnut stores the value but does not
    // redraw, because only pies use the offset.
    if (value == percentExplode_ || value < 0 || value > 50) return;
    percentExplode_ = value;
    if (kind_ == ckPie) Changed(3);
}

void TPieChart::SetSliceExploded(int series, bool exploded) {
    // Series numbers are 1-based. The flag for series n sits at index n - 1, so n may not exceed
    // the vector's length.
    if (kind_ != ckPie || !ValidSeries(series) || size_t(series) > explodedSlices_.size()) return;
    explodedSlices_[size_t(series - 1)] = exploded;
    // Pulling one slice out also switches Exploded on, which makes LayoutPlot reserve room.
    // Clearing a slice leaves Exploded as it is.
    if (exploded) exploded_ = true;
    Changed(3);
}

bool TPieChart::GetSliceExploded(int series) const {
    if (kind_ != ckPie || !ValidSeries(series) || size_t(series) > explodedSlices_.size()) return false;
    return explodedSlices_[size_t(series - 1)];
}

// --- Series and points ---------------------------------------------------------------------

void TPieChart::ResizeSeries(int count) {
    // Grows by appending after the existing series and shrinks by deleting from the end. Surviving
    // series therefore keep their numbers, colours and values.
    const int old = NSeries();
    for (int n = old + 1; n <= count; ++n) {
        AddSeries();
        SetSeriesColor(n, kDefaultSeriesColors[(n - 1) % 12]);
        if (designing_) {
            // The generator is a member with a fixed seed, so successive calls continue one
            // reproducible sequence.
            std::uniform_int_distribution<int> sample(1, 10);
            for (int p = 1; p <= NPoint(); ++p) Series(n).Values[0][size_t(p - 1)] = float(sample(sampleValues_));
            Series(n).Name = "Slice " + std::to_string(n);
        }
    }
    for (int n = old; n > count; --n) DeleteSeries(NSeries());
    // Pads the flags of new series with false and drops the flags of removed ones.
    if (kind_ == ckPie) explodedSlices_.resize(size_t(count), false);
    Changed(3);
}

void TPieChart::PointsResized(int oldCount) {
    // Only growth triggers sampling, and then every point of every series is given a new value,
    // not just the new points.
    if (designing_ && NPoint() > oldCount) {
        std::uniform_int_distribution<int> sample(1, 10);
        for (int s = 1; s <= NSeries(); ++s)
            for (int p = 1; p <= NPoint(); ++p) Series(s).Values[0][size_t(p - 1)] = float(sample(sampleValues_));
    }
    Changed(3);
}

// --- Layout --------------------------------------------------------------------------------

std::string TPieChart::LabelText(int series, int point) const {
    // Each enabled part (name, value, percent) is added followed by "<br>". With name "A" and
    // value "5" and all three options set, the result is "A<br>5 " followed by the percent, which
    // shares the value's line.
    std::string text;
    const bool label = options_.Contains(coShowLabel), value = options_.Contains(coShowValue);
    if (label) text += GetSeriesName(series) + "<br>";
    if (value) text += FormatValue(GetValue(series, point)) + "<br>";
    if (options_.Contains(coShowPercent)) {
        if (label && value) {
            // Strips the value's separator so the percent follows the value on the same line after
            // a space.
            DropLast4(text);
            text += " " + FormatPercent(GetPercent(series, point), true) + "<br>";
        } else {
            text += FormatPercent(GetPercent(series, point), false) + "<br>";
        }
    }
    // Removes the final separator. With no options set, the text stays empty.
    DropLast4(text);
    return text;
}

void TPieChart::LayoutPlot(gfx::Canvas& canvas, const TRect& plot) {
    // Label sizes come in canvas units and are multiplied by k, and the padding below is scaled
    // the same way.
    const int k = scaleFactor_;
    // Percent shares: magnitudes summed in 32-bit floats; an all-zero point gives 0 %.
    for (int p = 1; p <= NPoint(); ++p) {
        float sum = 0.0f;
        for (int s = 1; s <= NSeries(); ++s) sum += std::fabs(GetValue(s, p));
        // Values count by magnitude: 3 and -1 give a sum of 4 and shares of 75 and 25. When every
        // value is zero, the divisor becomes 1, so each share is 0 × 100 / 1 = 0.
        if (sum == 0.0f) sum = 1.0f;
        for (int s = 1; s <= NSeries(); ++s)
            Series(s).Percents[size_t(p - 1)] = std::fabs(GetValue(s, p)) * 100.0f / sum;
    }

    TRect r = plot;
    // Half the height of "Wg", scaled, is added to both label extents as padding.
    const int halfText = base::div(canvas.TextHeight("Wg"), 2) * k;
    labelWidth_ = labelHeight_ = 0;
    if (!options_.Empty()) {
        // A pie labels only point 1. A doughnut measures every ring's labels, so one cell size
        // fits the largest label of all.
        const int points = kind_ == ckPie ? 1 : NPoint();
        for (int p = 1; p <= points; ++p)
            for (int s = 1; s <= NSeries(); ++s) {
                TPoint size = MeasureMarkup(canvas, LabelText(s, p));
                labelWidth_ = std::max(labelWidth_, size.X * k);
                labelHeight_ = std::max(labelHeight_, size.Y * k);
            }
        labelWidth_ += halfText;
        labelHeight_ += halfText;
    }

    if (kind_ == ckPie) {
        // A pie's labels sit outside it, so the plot shrinks by the full label extents.
        r = r.Inflate(-labelWidth_, -labelHeight_);
        if (exploded_) {
            // Room for a pulled-out slice: roughly the offset of a slice of the shrunk pie.
            // Left to right in extended precision, as the offset itself is computed.
            const long double s = FitSize(r.Width(), r.Height()).SX;
            // Worked example with s = 200 and percentExplode_ = 30: b1 = rnd(200 × 0.5 × 0.3) =
            // 30, b2 = rnd((100 - 30) × 0.3) = 21, and e = div(51, 2) = 25.
            const int b1 = base::rnd(double(s * 0.5L * percentExplode_ * 0.01L));
            const int b2 = base::rnd(double((s * 0.5L - b1) * percentExplode_ * 0.01L));
            const int e = base::div(b1 + b2, 2);
            // A 3D pie is drawn at half height, so it gives up only half as much room vertically.
            r = Chart3D() ? r.Inflate(-e, -base::div(e, 2)) : r.Inflate(-e, -e);
        }
    } else {
        // Doughnut labels sit on the rings, so a quarter of the label size is enough margin.
        r = r.Inflate(-base::div(labelWidth_, 4), -base::div(labelHeight_, 4));
    }

    TPieSize size = FitSize(r.Width(), r.Height());
    // An even width keeps both halves of the pie the same size.
    if (size.SX % 2 != 0) size.SX -= 1;
    // Centres the fitted box in what is left. For example, a width of 400 with SX = 300 moves Left
    // by 50.
    r.Left += base::div(r.Width() - size.SX, 2);
    r.Right = r.Left + size.SX;
    r.Top += base::div(r.Height() - size.SY, 2);
    r.Bottom = r.Top + size.SY;
    // Raises the bottom by the same width / 10 that Depth() later draws below the top face.
    if (Chart3D()) r.Bottom -= base::div(size.SX, 10);  // the depth band lies below
    pieRect_ = r;
}

// --- Hint text -----------------------------------------------------------------------------

std::string TPieChart::GetHintText(const TChartHit& hit) {
    // Builds the hover text from hintOptions_, one line per part. The point line appears only for
    // doughnuts, where the point is a ring, and falls back to "Point n" when the point has no
    // name. A series without a name adds no line.
    std::string text;
    if (kind_ == ckDoughnut && hintOptions_.Contains(hoPoint)) {
        std::string name = GetPointName(hit.Point);
        text += (name.empty() ? "Point " + std::to_string(hit.Point) : name) + "<br>";
    }
    if (hintOptions_.Contains(hoSeries)) {
        std::string name = GetSeriesName(hit.Series);
        if (!name.empty()) text += name + "<br>";
    }
    if (hintOptions_.Contains(hoValue)) text += FormatValue(GetValue(hit.Series, hit.Point)) + "<br>";
    if (hintOptions_.Contains(hoPercent)) text += FormatPercent(GetPercent(hit.Series, hit.Point), false) + "<br>";
    // The guard keeps an empty hint empty.
    if (!text.empty()) DropLast4(text);
    return text;
}

}  // namespace chart
