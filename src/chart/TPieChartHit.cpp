// Hit testing by drawing into the mask, and the focus outlines drawn on screen.

#include <cmath>
#include <numbers>

#include "base/Rounding.h"
#include "chart/TPieChart.h"

namespace chart {

namespace {

// Restores normal drawing however a mask drawing ends.
class MaskInk {
public:
    // Sets the flag for the object's lifetime, so Ink returns black throughout hit testing, and
    // clears it on every exit, including early returns.
    explicit MaskInk(bool& flag) : flag_(flag) { flag_ = true; }
    ~MaskInk() { flag_ = false; }
    MaskInk(const MaskInk&) = delete;
    MaskInk& operator=(const MaskInk&) = delete;

private:
    bool& flag_;
};

}  // namespace

// Both paths find the hit by drawing shapes in black and then sampling the mask at the point.
bool TPieChart::HitTestChart(gfx::Canvas& canvas, TPoint point, TChartHit& hit) {
    MaskInk ink(drawingMask_);
    return kind_ == ckPie ? HitTestPie(canvas, point, hit) : HitTestDoughnut(point, hit);
}

void TPieChart::DrawPieSliceForHit(gfx::Canvas& canvas, int series, float start, float end) {
    if (start == end) return;
    // A 3D slice includes its side walls, so a point on the rim hits that slice.
    if (Chart3D()) DrawSides(canvas, series, start, end);
    canvas.Pen().color = clBlack;
    canvas.Brush() = {clBlack, gfx::BrushStyle::Solid};
    DrawTopFace(canvas, SliceGeometry(series, start, end));
}

// Slices are drawn into the mask one at a time from the front, checking the point after each one,
// so the first slice that turns the point black is the front-most slice covering it. Example with
// shares 20, 40, 40: k = 2. Left-side points test slices 2 then 3, and right-side points test
// slices 2 then 1.
bool TPieChart::HitTestPie(gfx::Canvas& canvas, TPoint point, TChartHit& hit) {
    const int n = NSeries();
    // The slice at 6 o'clock is the front-most of both halves.
    float cum = 0.0f;
    // k stays n + 1 when no running total passes 50, as with all-zero values. The left loop then
    // draws nothing, and the right loop starts at n.
    int k = n + 1;
    for (int i = 1; i <= n; ++i) {
        cum += Share(i, 1);
        if (cum > 50.0f) {
            k = i;
            break;
        }
    }
    auto found = [&](int i) {
        if (!MaskIsHit(point.X, point.Y)) return false;
        hit.Series = i;
        hit.Point = 1;
        return true;
    };
    // The pie's vertical centre line divides the two halves.
    if (point.X < pieRect_.Left + Rx()) {
        float start = cum - Share(k, 1);
        for (int i = k; i <= n; ++i) {
            const float end = start + Share(i, 1);
            DrawPieSliceForHit(canvas, i, start, end);
            if (found(i)) return true;
            start = end;
        }
    } else {
        float end = cum;
        for (int i = std::min(k, n); i >= 1; --i) {
            const float start = end - Share(i, 1);
            DrawPieSliceForHit(canvas, i, start, end);
            if (found(i)) return true;
            end = start;
        }
    }
    return false;
}

// First the outer disc is drawn in black with the hole in white, to decide whether the point lies
// on any ring. Then rings are drawn from ring 1 outward until the point turns black, which gives
// hit.Point. Finally, the angle from the centre picks the slice.
bool TPieChart::HitTestDoughnut(TPoint point, TChartHit& hit) {
    gfx::Canvas* mask = &PrepareHitMask();
    mask->Pen().color = clBlack;
    mask->Brush().color = clBlack;
    mask->Ellipse(pieRect_);
    mask->Pen().color = clWhite;
    mask->Brush().color = clWhite;
    mask->Ellipse(RingRect(pieRect_, 0));
    int x = point.X, y = point.Y;
    bool inside = MaskIsHit(x, y);
    if (Chart3D() && !inside) {
        // A point on the rim below a ring maps onto the ring's top face above it.
        const int d = Depth();
        // Tests one full depth and half a depth above the point. If either lies on the top face, y
        // moves up pixel by pixel, at most d + 1 times, to the first point that is on it.
        if (MaskIsHit(x, y - d) || MaskIsHit(x, y - d / 2)) {
            for (int steps = 0; steps <= d && !MaskIsHit(x, y); ++steps) --y;
            inside = MaskIsHit(x, y);
        }
    }
    if (!inside) return false;

    mask = &PrepareHitMask();
    // The first ring whose disc covers the point is the ring it lies on. If none does, hit.Point
    // keeps its previous value.
    for (int ring = 1; ring <= NPoint(); ++ring) {
        mask->Pen().color = clBlack;
        mask->Brush().color = clBlack;
        mask->Ellipse(RingRect(pieRect_, ring));
        if (MaskIsHit(x, y)) {
            hit.Point = ring;
            break;
        }
    }

    const TPoint m = Centre();
    const int dx = x - m.X;
    // 3D ellipses are half as tall, so doubling dy recovers the angle on the round pie.
    const int dy = (y - m.Y) * (Chart3D() ? 2 : 1);
    const float pi = std::numbers::pi_v<float>;
    float a;
    if (dx == 0) {
        // The angle a is measured from 3 o'clock with y pointing down, so straight up is -π/2 and
        // straight down is π/2.
        a = dy < 0 ? -pi / 2 : pi / 2;
    } else if (dy == 0) {
        a = dx < 0 ? pi : 0.0f;
    } else {
        const float t = std::atan(std::fabs(float(dy) / float(dx)));
        if (dx > 0) a = dy > 0 ? t : -t;
        else a = dy > 0 ? pi - t : pi + t;
    }
    // Maps the angle onto slice positions: 12 o'clock is 0, straight right is 25, straight down is
    // 50 and the far left is 75.
    const float pos = (a + pi / 2) / (2 * pi) * 100.0f;
    float cum = 0.0f;
    for (int j = 1; j <= NSeries(); ++j) {
        cum += Share(j, hit.Point);
        if (pos < cum) {
            hit.Series = j;
            break;
        }
    }
    return true;
}

// The not-xor pen means drawing the same outline a second time removes it, so showing and hiding
// draw the same shapes.
void TPieChart::DrawFocus(gfx::Canvas& canvas, const TChartHit& hit, bool /*show: outlines invert*/) {
    if (!hintOptions_.Contains(hoFocus)) return;
    // Legend focus is handed to the legend routine with a copy of the hit, because that routine
    // takes the hit by reference.
    if (hit.LegendItem > 0) {
        TChartHit copy = hit;
        LegendRoutine(canvas, LegendMode::Focus, false, copy, {});
    }
    if (hit.Series <= 0 || hit.Point <= 0) return;
    canvas.Save();
    canvas.Pen() = {base::ColorToRGB(ForeColor()), gfx::PenStyle::Solid, gfx::RasterOp::NotXor};
    if (kind_ == ckPie) {
        float start = 0.0f;
        // The slice's start is the sum of the earlier shares, as in DrawPieSlices.
        for (int i = 1; i < hit.Series; ++i) start += Share(i, 1);
        const float end = start + Share(hit.Series, 1);
        if (start != end) {
            // White in not-xor leaves the interior as it is; only the outline shows.
            canvas.Brush() = {clWhite, gfx::BrushStyle::Solid};
            DrawTopFace(canvas, SliceGeometry(hit.Series, start, end));
        }
        canvas.Restore();
        return;
    }
    canvas.Brush().style = gfx::BrushStyle::Clear;
    float start = 0.0f;
    for (int i = 1; i < hit.Series; ++i) start += Share(i, hit.Point);
    const float end = start + Share(hit.Series, hit.Point);
    const TPoint m = Centre();
    const int rx = Rx(), ry = Ry();
    // Directions use twice the radius, and each point adds its direction twice, so the edge lines
    // reach well beyond the outer ring. The first slice starts straight up.
    const TPoint startDir = hit.Series == 1 ? TPoint{0, -ry} : PointOnEllipse(2 * rx, Chart3D(), start);
    const TPoint endDir = PointOnEllipse(2 * rx, Chart3D(), end);
    const TPoint ps = m + startDir + startDir, pe = m + endDir + endDir;
    // The ring inside the focused one is hit.Point - 1, which for ring 1 is the hole.
    const TRect inner = RingRect(pieRect_, hit.Point - 1);
    canvas.Arc(inner, pe, ps);
    // The outer outline without the part inside the inner edge.
    gfx::Region outside = gfx::Region::Combine(gfx::Region::FromRect(ClientRect()), gfx::Region::FromEllipse(inner),
                                               gfx::RegionOp::Diff);
    outside.Offset(canvas.Origin().X, canvas.Origin().Y);
    canvas.SetClipRegion(&outside);
    // Clipped to the area outside the inner ellipse, the pie shows the outer arc and the radial
    // edges only across the focused ring.
    canvas.Pie(RingRect(pieRect_, hit.Point), pe, ps);
    canvas.Restore();
}

}  // namespace chart
