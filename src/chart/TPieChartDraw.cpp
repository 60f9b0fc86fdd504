// Drawing the pie and doughnut: slice geometry, the 2D top faces and rings, the 3D side
// walls, rim and hole, and the slice labels.

#include <array>
#include <cmath>

#include "base/Rounding.h"
#include "chart/MarkupRenderer.h"
#include "chart/TPieChart.h"

namespace chart {

namespace {

// Shifts a point down by d pixels, onto the lower face of a 3D disc.
constexpr TPoint Down(TPoint p, int d) { return {p.X, p.Y + d}; }

}  // namespace

// The distance a pulled-out slice moves is percentExplode_ percent of the horizontal radius. For
// example, Rx() = 100 at 30 gives 30.
int TPieChart::ExplodeOffset() const {
    return base::rnd(double(static_cast<long double>(Rx()) * (percentExplode_ * 0.01L)));
}

// Returns false for doughnuts and for series numbers outside the flag vector, so callers may pass
// any series number.
bool TPieChart::IsPulledOut(int series) const {
    return kind_ == ckPie && series >= 1 && size_t(series) <= explodedSlices_.size() &&
           explodedSlices_[size_t(series - 1)];
}

// While the mask is being drawn, every part is black, so MaskIsHit sees it whatever the series
// colour.
TColor TPieChart::Ink(TColor color) const { return drawingMask_ ? clBlack : base::ColorToRGB(color); }

// Positions are percentages of a full turn from 12 o'clock, turned into rim offsets by
// PointOnEllipse. The first slice starts exactly at the top. The last slice, or any slice ending
// at 100, ends one pixel below the top, so its end point differs from the first slice's start
// point.
TPieChart::Slice TPieChart::SliceGeometry(int series, float start, float end) const {
    Slice s;
    const int rx = Rx(), ry = Ry();
    const bool flat = Chart3D();
    s.R = pieRect_;
    if (IsPulledOut(series)) {
        // The move follows the slice's middle direction. For example, a slice from 10 to 30 moves
        // outward along 20.
        TPoint move = PointOnEllipse(ExplodeOffset(), flat, (start + end) * 0.5f);
        s.R = s.R.Offset(move.X, move.Y);
    }
    s.m = {s.R.Left + rx, s.R.Top + ry};
    if (series == 1) {
        s.ps = {s.m.X, s.R.Top};
        s.startDir = {0, -ry};
    } else {
        s.startDir = PointOnEllipse(rx, flat, start);
        s.ps = s.m + s.startDir;
    }
    if (series == NSeries() || end == 100.0f) {
        s.pe = {s.m.X, s.R.Top + 1};
        s.endDir = {0, -ry};
    } else {
        s.endDir = PointOnEllipse(rx, flat, end);
        s.pe = s.m + s.endDir;
    }
    return s;
}

void TPieChart::DrawTopFace(gfx::Canvas& canvas, const Slice& slice) const {
    // Each rim point is pushed out by a further radius along its direction, so the pie's edges are
    // aimed through the true rim points, even on the flattened 3D ellipse.
    canvas.Pie(slice.R, slice.pe + slice.endDir, slice.ps + slice.startDir);
}

// Shapes are drawn first, and the text pass draws only labels, so labels lie on top of every
// slice. In 3D, the side walls are drawn before the top faces, which then cover the walls' upper
// edges.
void TPieChart::DrawChart(gfx::Canvas& canvas, bool textPass) {
    if (textPass) {
        DrawLabels(canvas);
        return;
    }
    canvas.Pen() = {Ink(ForeColor()), gfx::PenStyle::Solid, gfx::RasterOp::Copy};
    canvas.Brush().style = gfx::BrushStyle::Solid;
    if (Chart3D()) DrawSidePass(canvas);
    if (kind_ == ckPie) {
        DrawPieSlices(canvas);
        return;
    }
    DrawRings(canvas);
    if (Chart3D()) {
        DrawHole3D(canvas);
    } else {
        canvas.Pen().color = Ink(ForeColor());
        canvas.Brush().color = Ink(BackColor());
        // The centre ellipse, filled with the background colour, forms the hole of the 2D
        // doughnut.
        canvas.Ellipse(RingRect(pieRect_, 0));
    }
}

void TPieChart::DrawPieSlices(gfx::Canvas& canvas) {
    canvas.Pen().color = Ink(ForeColor());
    float cum = 0.0f;
    for (int i = 1; i <= NSeries(); ++i) {
        // A zero share is skipped, but cum has already advanced past it.
        const float start = cum, end = cum + Share(i, 1);
        cum = end;
        if (start == end) continue;
        canvas.Brush().color = Ink(GetSeriesColor(i));
        DrawTopFace(canvas, SliceGeometry(i, start, end));
    }
}

void TPieChart::DrawRings(gfx::Canvas& canvas) {
    const TPoint m = Centre();
    const int w = pieRect_.Width();
    canvas.Pen().color = Ink(ForeColor());
    // Rings are drawn from the highest point number down to ring 1, ending with the hole as ring
    // 0, so each later, smaller ellipse covers the inside of the one before it.
    for (int ring = NPoint(); ring >= 1; --ring) {
        const TRect rr = RingRect(pieRect_, ring);
        TPoint prev{m.X, pieRect_.Top};
        float cum = 0.0f;
        for (int j = 1; j <= NSeries(); ++j) {
            cum += Share(j, ring);
            // The full width is used as the radius, far beyond any ring, so one direction point
            // serves every ring's rectangle. The closing boundary uses the same
            // one-pixel-below-top point as SliceGeometry.
            const TPoint pt = (j == NSeries() || cum == 100.0f) ? TPoint{m.X, pieRect_.Top + 1}
                                                                 : m + PointOnEllipse(w, Chart3D(), cum);
            canvas.Brush().color = Ink(GetSeriesColor(j));
            // Equal points mean a zero share, and that slice is skipped.
            if (!(pt == prev)) canvas.Pie(rr, pt, prev);
            prev = pt;
        }
    }
}

// --- 3D ------------------------------------------------------------------------------------

void TPieChart::DrawSidePass(gfx::Canvas& canvas) {
    // Orders the 3D walls from back to front so nearer walls paint over farther ones. A doughnut
    // sorts by the shares of its last point.
    const int point = kind_ == ckPie ? 1 : NPoint();
    const int n = NSeries();
    float cum = 0.0f;
    int i = 1;
    // The right half from the top down...
    for (; i <= n; ++i) {
        const float end = cum + Share(i, point);
        // Stops at the first slice that reaches past 50, and the second loop draws that slice
        // last. Example with shares 20, 40, 40: slice 1 (0 to 20) is drawn here, then slice 3 (60
        // to 100), then slice 2 (20 to 60).
        if (end > 50.0f) break;
        DrawSides(canvas, i, cum, end);
        cum = end;
    }
    // ...then the left half from the top down, ending with the slice at 6 o'clock.
    float end = 100.0f;
    // The condition j >= i stops before the slices the first loop already drew.
    for (int j = n; j >= i && j >= 1; --j) {
        const float start = end - Share(j, point);
        DrawSides(canvas, j, start, end);
        end = start;
    }
}

// Draws one slice's lower parts offset down by Depth(): the bottom face, the radial walls with
// their inner edges, the walls at the 3 and 9 o'clock silhouettes, the vertical rim edges and the
// front lower rim arc. Walls use a darkened series colour, and edges use the fore colour.
void TPieChart::DrawSides(gfx::Canvas& canvas, int series, float start, float end) {
    if (start == end) return;
    const Slice s = SliceGeometry(series, start, end);
    const int d = Depth();
    const TColor wall = Ink(DarkenColor(GetSeriesColor(series)));
    const TColor fore = Ink(ForeColor());
    canvas.Brush().style = gfx::BrushStyle::Solid;
    canvas.Brush().color = wall;
    canvas.Pen().color = wall;

    // Bottom face.
    canvas.Pie(s.R.Offset(0, d), Down(s.pe + s.endDir, d), Down(s.ps + s.startDir, d));

    // A radial wall from the centre to rim point p, with its inner vertical edge.
    auto radialWall = [&](TPoint p) {
        canvas.Pen().color = wall;
        const std::array<TPoint, 4> face{s.m, p, Down(p, d), Down(s.m, d)};
        canvas.Polygon(face);
        canvas.Pen().color = fore;
        canvas.MoveTo(Down(s.m, d));
        canvas.LineTo(s.m);
    };
    radialWall(s.ps);
    // A slice starting past 50 shows the bottom edge of its start wall. A slice ending before 50
    // shows the bottom edge of its end wall.
    if (start > 50.0f) {
        canvas.MoveTo(Down(s.m, d));
        canvas.LineTo(Down(s.ps, d));
    }
    radialWall(s.pe);
    if (end < 50.0f) {
        canvas.MoveTo(Down(s.m, d));
        canvas.LineTo(Down(s.pe, d));
    }
    const int ry = Ry(), rx = Rx();
    // Where the slice reaches 3 or 9 o'clock its silhouette edge is a wall too.
    auto silhouette = [&](TPoint p) {
        radialWall(p);
        canvas.MoveTo(p);
        canvas.LineTo(Down(p, d));
    };
    // Position 25 is 3 o'clock and 75 is 9 o'clock. A slice spanning either position has its
    // widest rim point there.
    if (start <= 25.0f && 25.0f <= end) silhouette({s.R.Right - 1, s.R.Top + ry});
    if (start <= 75.0f && 75.0f <= end) silhouette({s.R.Left, s.R.Top + ry});

    canvas.Pen().color = fore;
    // Vertical rim edges are drawn only for boundaries lying between 25 and 75, the front half.
    if (start >= 25.0f) {
        canvas.MoveTo(s.ps);
        canvas.LineTo(Down(s.ps, d));
    }
    if (end <= 75.0f) {
        canvas.MoveTo(s.pe);
        canvas.LineTo(Down(s.pe, d));
    }

    // The visible lower edge of the rim.
    TPoint pe = s.pe, endDir = s.endDir, ps = s.ps, startDir = s.startDir;
    // Clamps the lower rim arc to the front half: an end past 9 o'clock stops at the left extreme,
    // and a start before 3 o'clock stops at the right extreme. A slice lying only in the back half
    // draws no arc.
    if (end >= 75.0f) {
        pe = {s.R.Left, s.R.Top + ry};
        endDir = {-rx, 0};
    }
    if (start <= 25.0f) {
        ps = {s.R.Right, s.R.Top + ry};
        startDir = {rx, 0};
    }
    if (start < 75.0f && end > 25.0f) canvas.Arc(s.R.Offset(0, d), Down(pe + endDir, d), Down(ps + startDir, d));
}

// Clipped to the hole ellipse, this fills vertical strips in each slice's darkened colour, using
// point 1's shares. It then covers them with the hole ellipse moved down, leaving a crescent of
// wall, and finally outlines the hole again without the clip.
void TPieChart::DrawHole3D(gfx::Canvas& canvas) {
    const TRect h = RingRect(pieRect_, 0);
    const int hw = h.Width() / 2;
    const int d = Depth();
    canvas.Save();
    gfx::Region clip = gfx::Region::FromEllipse(h);
    // The region is in device coordinates, so it is shifted by the canvas origin.
    clip.Offset(canvas.Origin().X, canvas.Origin().Y);
    canvas.SetClipRegion(&clip);
    canvas.Pen().color = Ink(ForeColor());
    canvas.Brush().style = gfx::BrushStyle::Solid;

    // The far inner wall: right part clockwise from 12 o'clock, left part anticlockwise,
    // each up to the first boundary that lies in the near half.
    int x0 = h.Left + hw;
    float cum = 0.0f;
    for (int i = 1; i <= NSeries(); ++i) {
        cum += Share(i, 1);
        const TPoint v = PointOnEllipse(hw, true, cum);
        canvas.Brush().color = Ink(DarkenColor(GetSeriesColor(i)));
        // A positive y offset means the boundary lies in the front half. The current slice then
        // fills the rest of the strip and the scan stops.
        if (v.Y > 0) {
            canvas.Rectangle({x0, h.Top, h.Right, h.Bottom});
            break;
        }
        const int x1 = h.Left + hw + v.X;
        // The +1 makes neighbouring strips overlap by a pixel.
        canvas.Rectangle({x0, h.Top, x1 + 1, h.Bottom});
        x0 = x1;
    }
    x0 = h.Left + hw;
    cum = 100.0f;
    for (int i = NSeries(); i >= 1; --i) {
        cum -= Share(i, 1);
        const TPoint v = PointOnEllipse(hw, true, cum);
        canvas.Brush().color = Ink(DarkenColor(GetSeriesColor(i)));
        if (v.Y > 0) {
            canvas.Rectangle({h.Left, h.Top, x0 + 1, h.Bottom});
            break;
        }
        const int x1 = h.Left + hw + v.X;
        canvas.Rectangle({x1, h.Top, x0 + 1, h.Bottom});
        x0 = x1;
    }
    // The floor leaves only a crescent of wall at the top.
    canvas.Brush().color = Ink(BackColor());
    // Offset by one less than the depth, the floor leaves a crescent d - 1 pixels tall at the top.
    canvas.Ellipse(h.Offset(0, d - 1));
    canvas.Restore();

    canvas.Pen().color = Ink(ForeColor());
    canvas.Arc(h, {h.Left + hw, h.Top + 1}, {h.Left + hw, h.Top});
}

// --- Labels --------------------------------------------------------------------------------

void TPieChart::DrawLabels(gfx::Canvas& canvas) {
    canvas.Brush().style = gfx::BrushStyle::Clear;
    // The clear brush is set first so the markup text is drawn without a background.
    if (options_.Empty()) return;
    const int t = canvas.TextHeight("Wg");
    const int w = pieRect_.Width();
    const int ry = Ry();
    const TPoint m = Centre();
    const bool flat = Chart3D();
    auto draw = [&](TPoint topLeft, int series, int point) {
        TRect cell = TRect::FromSize(topLeft.X, topLeft.Y, labelWidth_, labelHeight_);
        RenderMarkup(canvas, "<center>" + LabelText(series, point), cell, true);
    };

    if (kind_ == ckPie) {
        // In 3D, labels whose middle lies in the front half drop by half a text height plus width
        // / 10, which clears the side wall.
        const int depth = flat ? base::div(t, 2) + base::div(w, 10) : 0;
        const int hw = base::div(labelWidth_, 2), hh = base::div(labelHeight_, 2);
        // Places the label cell's centre beyond the rim by half a text height plus half the cell's
        // diagonal. Example with width 200, t = 16 and a 60×30 cell: hw = 30, hh = 15, and radius
        // = 8 + 100 + rnd(√1125) = 8 + 100 + 34 = 142.
        int radius = base::div(t, 2) + base::div(w, 2) + base::rnd(std::sqrt(double(hw) * hw + double(hh) * hh));
        if (exploded_) radius += ExplodeOffset();
        float cum = 0.0f;
        for (int i = 1; i <= NSeries(); ++i) {
            const float mid = Share(i, 1) * 0.5f + cum;
            TPoint q = m + PointOnEllipse(radius, flat, mid);
            if (mid >= 25.0f && mid < 75.0f) q.Y += depth;
            draw({q.X - hw, q.Y - hh}, i, 1);
            cum += Share(i, 1);
        }
        return;
    }

    const int rings = NPoint();
    // The inset g moves labels from the ring's outer edge inward. It is a quarter of ry for a
    // single ring. Otherwise, for example, 2 rings with ry = 100 give rnd(0.5 × 65 × 0.5) = 16.
    const int g = rings == 1 ? base::rnd(ry * 0.25) : base::rnd(1.0 / rings * (ry * 0.65) * 0.5);
    for (int ring = 1; ring <= rings; ++ring) {
        // 3D rings are twice as wide as they are tall, so the horizontal inset doubles.
        const TRect r = RingRect(pieRect_, ring).Inflate(flat ? -2 * g : -g, -g);
        const int mx = r.Width() / 2;
        // The origin is the ring centre minus half the label cell, so adding a rim offset centres
        // the cell on that rim point.
        const TPoint origin{r.Left + mx - base::div(labelWidth_, 2),
                            r.Top - base::div(labelHeight_, 2) + (flat ? mx / 2 : mx)};
        float cum = 0.0f;
        for (int j = 1; j <= NSeries(); ++j) {
            const float mid = Share(j, ring) * 0.5f + cum;
            draw(origin + PointOnEllipse(mx, flat, mid), j, ring);
            cum += Share(j, ring);
        }
    }
}

}  // namespace chart
