/*
 * Keeps the state behind a chart: a list of series, each with rows of values, percents, a name and
 * a colour, plus one name per point. Series and points are numbered from 1, and getters return 0
 * or an empty string for an index out of range. Most setters store their value and then call
 * Changed with a level: 1 for colours and anti-aliasing, 2 for shifted points, 3 for texts, fonts
 * and layout. Changed tells the OnChange listener every time, but only raises the pending redraw
 * level and asks the host to repaint while redraw is enabled; EndUpdate turns it back on.
 */
#include "chart/TChartBase.h"

#include <algorithm>
#include <cmath>

namespace chart {

TChartBase::TChartBase() : separators_(LocaleNumberSeparators()) {
    // A change of the legend counts as a full level-3 change of the chart.
    legend_.OnChange = [this] { Changed(3); };
}

TChartBase::~TChartBase() = default;

void TChartBase::SetBounds(int left, int top, int width, int height) {
    // Negative sizes become 0, so the rectangle never has a negative width or height.
    bounds_ = TRect::FromSize(left, top, std::max(width, 0), std::max(height, 0));
}

// --- Properties ----------------------------------------------------------------------------

void TChartBase::SetNSeries(int count) {
    if (count < 1 || count > kMaxCount) return;
    ResizeSeries(count);
}

void TChartBase::SetNPoint(int count) {
    if (count < 1 || count > kMaxCount) return;
    const int old = nPoint_;
    // Every per-point array grows or shrinks to the new count, and new entries start at 0 or
    // empty, before PointsResized is given the old count.
    pointNames_.resize(size_t(count));
    nPoint_ = count;
    for (TSeriesData& s : series_) {
        for (auto& row : s.Values) row.resize(size_t(count), 0.0f);
        for (auto& row : s.IntValues) row.resize(size_t(count), 0);
        s.Percents.resize(size_t(count), 0.0f);
    }
    PointsResized(old);
}

void TChartBase::SetBorderWidth(int width) {
    if (width < 0) return;
    borderWidth_ = width;
    Changed(3);
}

void TChartBase::SetTopCaption(const std::string& text) {
    topCaption_ = text;
    Changed(3);
}

void TChartBase::SetBottomCaption(const std::string& text) {
    bottomCaption_ = text;
    Changed(3);
}

void TChartBase::SetForeColor(TColor color) {
    foreColor_ = color;
    Changed(1);
}

void TChartBase::SetBackColor(TColor color) {
    backColor_ = color;
    Changed(1);
}

void TChartBase::SetAntiAlias(TAntiAlias value) {
    antiAlias_ = value;
    Changed(1);
}

void TChartBase::SetChart3D(bool value) {
    chart3D_ = value;
    Changed(3);
}

void TChartBase::SetValueFormat(const std::string& format) {
    valueFormat_ = format;
    Changed(3);
}

void TChartBase::SetFont(const gfx::FontSpec& font) {
    font_ = font;
    parentFont_ = false;
    Changed(3);
}

void TChartBase::SetFontColor(TColor color) {
    fontColor_ = color;
    parentFont_ = false;
    Changed(3);
}

void TChartBase::AssignControlFont(const gfx::FontSpec& font, TColor color) {
    // Skips Changed when nothing differs; unlike SetFont it leaves parentFont_ as it is.
    if (font == font_ && color == fontColor_) return;
    font_ = font;
    fontColor_ = color;
    Changed(3);
}

// --- Data ----------------------------------------------------------------------------------

void TChartBase::SetValue(int series, int point, float value) {
    if (ValidSeries(series) && ValidPoint(point)) Series(series).Values[0][size_t(point - 1)] = value;
    // Changed runs even when the indices are out of range and nothing was stored.
    Changed(3);
}

float TChartBase::GetValue(int series, int point) const {
    if (!ValidSeries(series) || !ValidPoint(point)) return 0.0f;
    return Series(series).Values[0][size_t(point - 1)];
}

float TChartBase::GetPercent(int series, int point) const { return Share(series, point); }

float TChartBase::Share(int series, int point) const {
    if (!ValidSeries(series) || !ValidPoint(point)) return 0.0f;
    const std::vector<float>& p = Series(series).Percents;
    // Percents may be shorter than the point count; a point past its end reads as 0.
    return size_t(point) <= p.size() ? p[size_t(point - 1)] : 0.0f;
}

void TChartBase::SetSeriesName(int series, const std::string& name) {
    if (ValidSeries(series)) Series(series).Name = name;
    Changed(3);
}

std::string TChartBase::GetSeriesName(int series) const { return ValidSeries(series) ? Series(series).Name : ""; }

std::string TChartBase::GetPointName(int point) const {
    return ValidPoint(point) ? pointNames_[size_t(point - 1)] : "";
}

void TChartBase::SetSeriesColor(int series, TColor color) {
    if (ValidSeries(series)) Series(series).Color = color;
}

TColor TChartBase::GetSeriesColor(int series) const { return ValidSeries(series) ? Series(series).Color : 0; }

void TChartBase::AddSeries() {
    TSeriesData s;
    s.RowCount = 1;
    s.Values.assign(1, std::vector<float>(size_t(nPoint_), 0.0f));
    s.Percents.assign(size_t(nPoint_), 0.0f);
    series_.push_back(std::move(s));
}

void TChartBase::DeleteSeries(int series) {
    if (ValidSeries(series)) series_.erase(series_.begin() + (series - 1));
}

// --- Change notification -------------------------------------------------------------------

void TChartBase::EndUpdate() {
    redrawEnabled_ = true;
    Changed(3);
}

void TChartBase::Changed(int level) {
    // The listener hears every change, including those made while redraw is suspended.
    if (OnChange) OnChange(*this);
    if (!redrawEnabled_) return;
    // Keeps the highest level asked for: a 1 followed by a 3 leaves 3 pending.
    redrawLevel_ = std::max(redrawLevel_, level);
    // A visible hint is hidden and the hit is reset, and the next mouse move is skipped so the
    // hint does not come back at once.
    if (showHint_) {
        HideHint();
        skipNextMove_ = true;
        hit_ = {};
    }
    if (host_) host_->InvalidateChart();
}

// --- Texts ---------------------------------------------------------------------------------

std::string TChartBase::FormatValue(float value) const {
    // An empty format means the general number format with the locale's separators.
    if (valueFormat_.empty()) return FormatGeneral(value, separators_);
    return FormatTemplate(valueFormat_, value, separators_);
}

std::string TChartBase::FormatPercent(float percent, bool inParentheses) const {
    return FormatPercentText(percent, inParentheses, separators_);
}

// --- Series and point operations -----------------------------------------------------------

void TChartBase::ExchangeSeries(int a, int b) {
    if (ValidSeries(a) && ValidSeries(b)) std::swap(Series(a), Series(b));
}

// Only the first value row moves. With 5 points and n = 2, [a,b,c,d,e] becomes [c,d,e,0,0]; count
// - k needs n to be at most the point count.
void TChartBase::ShiftPointsDown(int n) {
    if (!ValidPoint(n)) return;
    const size_t count = size_t(nPoint_), k = size_t(n);
    for (TSeriesData& s : series_) {
        std::vector<float>& v = s.Values[0];
        for (size_t p = 0; p + k < count; ++p) v[p] = v[p + k];
        for (size_t p = count - k; p < count; ++p) v[p] = 0.0f;
    }
    // The last n names keep their texts.
    for (size_t p = 0; p + k < count; ++p) pointNames_[p] = pointNames_[p + k];
    Changed(2);
}

void TChartBase::ShiftPointsUp(int n) {
    if (!ValidPoint(n)) return;
    const size_t count = size_t(nPoint_), k = size_t(n);
    for (TSeriesData& s : series_) {
        std::vector<float>& v = s.Values[0];
        // Walks from the top down so that each value is read before it is overwritten: [a,b,c,d,e]
        // with n = 2 becomes [0,0,a,b,c].
        for (size_t p = count; p-- > k;) v[p] = v[p - k];
        for (size_t p = 0; p < k; ++p) v[p] = 0.0f;
    }
    // The first n names keep their texts.
    for (size_t p = count; p-- > k;) pointNames_[p] = pointNames_[p - k];
    Changed(2);
}

void TChartBase::ClearData(int what) {
    // what selects the part to clear: 0 everything, 1 every value row, 2 series names, 3 point
    // names; other values clear nothing, and no Changed follows.
    if (what == 0 || what == 1)
        for (TSeriesData& s : series_)
            for (auto& row : s.Values) std::fill(row.begin(), row.end(), 0.0f);
    if (what == 0 || what == 2)
        for (TSeriesData& s : series_) s.Name.clear();
    if (what == 0 || what == 3)
        for (std::string& name : pointNames_) name.clear();
}

}  // namespace chart
