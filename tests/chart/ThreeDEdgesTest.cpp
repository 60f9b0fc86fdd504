// The lines and depths that give the 3D disc its shape: the bottom edges of the radial
// walls (shown only where the wall faces the viewer) and the floor of the doughnut hole.

#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "ChartTestSupport.h"
#include "base/Rounding.h"
#include "chart/PieGeometry.h"

using namespace chart;

namespace {

const TColor kFore = base::ColorToRGB(clWindowText);

struct Disc {
    Disc(int w, int h, const std::vector<float>& values) {
        pie.SetBounds(0, 0, w, h);
        pie.SetBorderWidth(0);
        pie.SetChart3D(true);
        pie.SetAntiAlias(aaNone);
        pie.Legend().SetVisible(false);
        pie.SetNSeries(int(values.size()));
        for (size_t i = 0; i < values.size(); ++i) pie.SetValue(int(i) + 1, 1, values[i]);
    }
    void Paint() {
        host = std::make_unique<charttest::FakeHost>(pie);
        pie.Paint(host->canvas);
    }
    int Rx() const { return pie.PieRect().Width() / 2; }
    int Depth() const { return pie.PieRect().Width() / 10; }
    TPoint Centre() const { return {pie.PieRect().Left + Rx(), pie.PieRect().Top + Rx() / 2}; }
    // The row of segment a-b at column x.
    static int RowAt(TPoint a, TPoint b, int x) {
        return base::rnd(a.Y + double(x - a.X) * (b.Y - a.Y) / (b.X - a.X));
    }
    // Whether the foreground colour lies within a row of segment a-b at column x.
    bool LineAt(TPoint a, TPoint b, int x) const {
        const int y = RowAt(a, b, x);
        for (int dy = -1; dy <= 1; ++dy)
            if (host->screen.Pixel(x, y + dy) == kFore) return true;
        return false;
    }

    TPieChart pie;
    std::unique_ptr<charttest::FakeHost> host;
};

TPoint Down(TPoint p, int d) { return {p.X, p.Y + d}; }

}  // namespace

TEST(ThreeDEdges, WallsFacingAwayShowNoBottomEdgeInTheRim) {
    // Slice 2 (30-70 %) is in front. Its walls at 30 % and 70 % face away; their bottom
    // edges would run from under the centre out across its own front rim.
    Disc disc(400, 300, {30, 40, 30});
    disc.pie.SetExploded(false);
    disc.Paint();
    const TPoint m = disc.Centre();
    const int rx = disc.Rx(), ry = rx / 2, d = disc.Depth();
    int inRim = 0, withLine = 0;
    for (float at : {30.0f, 70.0f}) {
        const TPoint a = Down(m, d), b = Down(m + PointOnEllipse(rx, true, at), d);
        for (int x = std::min(a.X, b.X); x <= std::max(a.X, b.X); ++x) {
            // Only columns where the edge would lie well inside the rim band.
            const double u = double(x - m.X) / rx;
            const double top = m.Y + ry * std::sqrt(std::max(0.0, 1 - u * u));
            const int y = Disc::RowAt(a, b, x);
            if (y < top + 5 || y > top + d - 5) continue;
            ++inRim;
            withLine += disc.LineAt(a, b, x);
        }
    }
    ASSERT_GT(inRim, 20);
    EXPECT_EQ(withLine, 0);
}

TEST(ThreeDEdges, WallsFacingTheViewerShowTheirBottomEdge) {
    // Slices 1 (0-20 %) and 4 (80-100 %) pulled out: the end wall of slice 1 and the start
    // wall of slice 4 face the viewer, and their bottom edges show beyond the pie.
    Disc disc(400, 300, {20, 30, 30, 20});
    disc.pie.SetSliceExploded(1, true);
    disc.pie.SetSliceExploded(4, true);
    disc.Paint();
    const TRect r = disc.pie.PieRect();
    const int rx = disc.Rx(), d = disc.Depth();
    const int e = base::rnd(double(rx * (disc.pie.PercentExplode() * 0.01L)));

    const TPoint m1 = disc.Centre() + PointOnEllipse(e, true, 10.0f);
    const TPoint end1 = m1 + PointOnEllipse(rx, true, 20.0f);
    int columns = 0, withLine = 0;
    for (int x = r.Right + 2; x <= end1.X - 3; ++x, ++columns) withLine += disc.LineAt(Down(m1, d), Down(end1, d), x);
    ASSERT_GE(columns, 5);
    EXPECT_EQ(withLine, columns) << "end wall of slice 1";

    const TPoint m4 = disc.Centre() + PointOnEllipse(e, true, 90.0f);
    const TPoint start4 = m4 + PointOnEllipse(rx, true, 80.0f);
    columns = withLine = 0;
    for (int x = start4.X + 3; x <= r.Left - 3; ++x, ++columns)
        withLine += disc.LineAt(Down(m4, d), Down(start4, d), x);
    ASSERT_GE(columns, 5);
    EXPECT_EQ(withLine, columns) << "start wall of slice 4";
}

TEST(ThreeDEdges, DoughnutHoleFloorLeavesACrescentOneRowShortOfTheDepth) {
    Disc disc(400, 300, {50, 50});
    disc.pie.SetKind(ckDoughnut);
    disc.pie.SetBackColor(clWhite);
    disc.Paint();
    const TRect hole = disc.pie.RingRect(disc.pie.PieRect(), 0);
    const int d = disc.Depth();
    // Just right of the centre: the hole's outline, the far wall of series 1 down to the
    // floor's outline d - 1 rows below the hole's top, then the floor.
    const int x = hole.Left + hole.Width() / 2 + 2;
    const gfx::Bitmap& s = disc.host->screen;
    EXPECT_EQ(s.Pixel(x, hole.Top), kFore);
    for (int y = hole.Top + 1; y < hole.Top + d - 1; ++y) EXPECT_EQ(s.Pixel(x, y), DarkenColor(clBlue)) << y;
    EXPECT_EQ(s.Pixel(x, hole.Top + d - 1), kFore);
    EXPECT_EQ(s.Pixel(x, hole.Top + d), clWhite);
}
