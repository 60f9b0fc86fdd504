// Which shape ends up on top where shapes overlap: the 3D side walls back to front, and
// the doughnut's rings from the outermost in.

#include <gtest/gtest.h>

#include "ChartTestSupport.h"
#include "chart/PieGeometry.h"

using namespace chart;

namespace {

void Plain(TPieChart& pie, int w, int h, bool chart3D) {
    pie.SetBounds(0, 0, w, h);
    pie.SetBorderWidth(0);
    pie.SetChart3D(chart3D);
    pie.SetAntiAlias(aaNone);
    pie.SetExploded(false);
    pie.Legend().SetVisible(false);
}

}  // namespace

TEST(DrawingOrder, ThreeDWallsAreDrawnBackToFront) {
    // Slices 0-30 (blue), 30-40 (red), 40-60 (lime, holds 6 o'clock), 60-100 (aqua).
    TPieChart pie;
    Plain(pie, 400, 300, true);
    pie.SetNSeries(4);
    const float values[] = {30, 10, 20, 40};
    for (int s = 1; s <= 4; ++s) pie.SetValue(s, 1, values[s - 1]);
    charttest::FakeHost host(pie);
    pie.Paint(host.canvas);
    const TRect r = pie.PieRect();
    const int rx = r.Width() / 2, d = r.Width() / 10;
    const TPoint m{r.Left + rx, r.Top + rx / 2};

    // Two neighbours share the wall at their boundary. Below the rim, just on the near
    // side of that wall, the nearer slice's rim must show: at 60 % that is slice 3 (drawn
    // after slice 4, which runs behind it to 12 o'clock), at 30 % slice 2 (drawn after
    // slice 1 above it).
    const TPoint at60 = m + PointOnEllipse(rx, true, 60.0f);
    EXPECT_EQ(host.screen.Pixel(at60.X + 2, at60.Y + d / 2), DarkenColor(clLime));
    EXPECT_EQ(host.screen.Pixel(at60.X - 4, at60.Y + d / 2), DarkenColor(clAqua));  // slice 4's own rim
    const TPoint at30 = m + PointOnEllipse(rx, true, 30.0f);
    EXPECT_EQ(host.screen.Pixel(at30.X - 2, at30.Y + d / 2), DarkenColor(clRed));
    EXPECT_EQ(host.screen.Pixel(at30.X + 4, at30.Y + d / 2), DarkenColor(clBlue));  // slice 1's own rim
}

TEST(DrawingOrder, DoughnutRingsAreDrawnFromTheOutermostIn) {
    // Ring 1 (inner): blue 0-25, red 25-100. Ring 2 (outer): blue 0-75, red 75-100. At
    // 6 o'clock the inner ring is red and the outer one blue.
    for (bool chart3D : {false, true}) {
        TPieChart pie;
        Plain(pie, 400, 400, chart3D);
        pie.SetKind(ckDoughnut);
        pie.SetNSeries(2);
        pie.SetNPoint(2);
        pie.SetValue(1, 1, 25);
        pie.SetValue(2, 1, 75);
        pie.SetValue(1, 2, 75);
        pie.SetValue(2, 2, 25);
        charttest::FakeHost host(pie);
        pie.Paint(host.canvas);
        const TRect r = pie.PieRect();
        const int rx = r.Width() / 2;
        const TPoint m{r.Left + rx, r.Top + (chart3D ? rx / 2 : rx)};
        // Halfway between the edges of each ring, straight down from the centre.
        auto middleOfRing = [&](int ring) {
            const int inner = pie.RingRect(r, ring - 1).Width() / 2, outer = pie.RingRect(r, ring).Width() / 2;
            return m + PointOnEllipse((inner + outer) / 2, chart3D, 50.0f);
        };
        const TPoint inner = middleOfRing(1), outer = middleOfRing(2);
        EXPECT_EQ(host.screen.Pixel(inner.X + 3, inner.Y), clRed) << chart3D;
        EXPECT_EQ(host.screen.Pixel(outer.X + 3, outer.Y), clBlue) << chart3D;
    }
}
