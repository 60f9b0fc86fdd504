/*
 * Lays out pie charts on bitmaps and checks where the layout puts the legend, the plot area and
 * the captions, and which legend item a point hits. The unit sizes derived from the text height
 * are checked first. The LaidOut helper builds a chart with one equal value per series. Its Layout
 * must run before any rectangle, column count or hit is read. Tests that change bounds, legend
 * width or alignment call Layout again before checking the new result.
 */
#include <gtest/gtest.h>

#include "ChartTestSupport.h"
#include "PictureProbe.h"

using namespace chart;

namespace {

// Lays a pie out on a bitmap of the given size at scale 1.
struct LaidOut {
    // The canvas is built on the bitmap, so the bitmap member must be declared before the canvas;
    // that member order makes the bitmap exist first.
    LaidOut(int w, int h, int series, TLegendAlignment align) : bitmap(w, h), canvas(bitmap) {
        pie.SetBounds(0, 0, w, h);
        pie.SetFont(charttest::Font14());
        // With no border the plot starts at 0,0, which the expected rectangles below rely on.
        pie.SetBorderWidth(0);
        pie.SetChart3D(false);
        pie.SetNSeries(series);
        for (int s = 1; s <= series; ++s) {
            pie.SetSeriesName(s, "Item");
            // Every series gets value 1 and the same name, so all legend items have one text
            // width.
            pie.SetValue(s, 1, 1.0f);
        }
        pie.Legend().SetAlignment(align);
    }
    void Layout() {
        pie.Changed(3);
        // The bitmap's bounds are passed, so after a resize the bitmap must be resized too before
        // calling this again.
        pie.Layout(canvas, bitmap.Bounds(), pie.BorderWidth());
    }
    TPieChart pie;
    gfx::Bitmap bitmap;
    gfx::Canvas canvas;
};

}  // namespace

// At scale 1 the text height 14 gives G 7, V 10, Q 3 and Dp 3; scale 2 doubles Th, V and Dp to 28,
// 20 and 6.
TEST(ChartLayout, UnitSizesFromTextHeight) {
    ChartUnits u = ChartUnits::From(14, 1);
    EXPECT_EQ(u.Th, 14);
    EXPECT_EQ(u.G, 7);
    EXPECT_EQ(u.V, 10);
    EXPECT_EQ(u.Q, 3);
    EXPECT_EQ(u.Dp, 3);
    ChartUnits twice = ChartUnits::From(14, 2);
    EXPECT_EQ(twice.Th, 28);
    EXPECT_EQ(twice.V, 20);
    EXPECT_EQ(twice.Dp, 6);
    LaidOut l(400, 300, 2, laBottom);
    l.Layout();  // sets the chart font on the canvas
    EXPECT_EQ(l.pie.Units(l.canvas).T, 14);  // the test font really is 14 pixels high
}

TEST(ChartLayout, BottomLegendOfTwoSeriesCosts42Pixels) {
    LaidOut l(600, 300, 2, laBottom);
    l.Layout();
    EXPECT_EQ(l.pie.LegendColumns(), 2);
    EXPECT_EQ(l.pie.LegendRect().Height(), 14);
    // 42 is 7 + 14 + 7 + 14: the plot ends at 258 and the spacing reaches 272. The legend row then
    // runs from 279 to 293, leaving 7 below it.
    EXPECT_EQ(l.pie.PlotRect(), TRect(0, 0, 600, 300 - 42));  // margin, row, margin, spacing
    EXPECT_EQ(l.pie.LegendRect().Bottom, 300 - 7);
}

TEST(ChartLayout, FiveSeriesWrapThreeAndTwo) {
    LaidOut l(10, 300, 5, laBottom);
    l.Layout();
    // The first layout at width 10 only serves to measure one item's text width.
    const int tw = l.pie.LegendTextWidth();
    // Room for exactly four items: 4 rows would also need 2 rows with 3 columns.
    l.pie.SetBounds(0, 0, 4 * (2 * 14 + tw + 7) + 3, 300);
    // The bitmap must match the new bounds, since Layout is handed its rectangle.
    l.bitmap.SetSize(l.pie.Width(), 300);
    l.Layout();
    EXPECT_EQ(l.pie.LegendColumns(), 3);
    // Two 14-pixel rows with V (10) between them.
    EXPECT_EQ(l.pie.LegendRect().Height(), 2 * 14 + 10);
    EXPECT_EQ(l.pie.LegendRect().Width(), 3 * (2 * 14 + tw));

    // Items 1-3 on the first row, 4-5 on the second.
    TChartHit hit;
    const TRect lr = l.pie.LegendRect();
    EXPECT_TRUE(l.pie.HitTest(lr.Left + 1, lr.Top + 3, hit));
    EXPECT_EQ(hit.LegendItem, 1);
    // Each x falls just inside one third of the legend. Top + 3 lies in the first row and Bottom −
    // 5 in the second.
    EXPECT_TRUE(l.pie.HitTest(lr.Left + 2 * lr.Width() / 3 + 1, lr.Top + 3, hit));
    EXPECT_EQ(hit.LegendItem, 3);
    EXPECT_TRUE(l.pie.HitTest(lr.Left + lr.Width() / 3 + 1, lr.Bottom - 5, hit));
    EXPECT_EQ(hit.LegendItem, 5);
    // The third column of the second row holds no item.
    EXPECT_FALSE(l.pie.HitTest(lr.Left + 2 * lr.Width() / 3 + 1, lr.Bottom - 5, hit));
}

TEST(ChartLayout, SideLegendIsCappedByMaxWidth) {
    LaidOut l(400, 300, 3, laRight);
    l.pie.Legend().SetMaxWidth(0);
    l.Layout();
    EXPECT_EQ(l.pie.LegendRect().Width(), 0);
    // 400 − 7 − 14 − 7 = 372.
    EXPECT_EQ(l.pie.PlotRect().Right, 400 - 7 - 14 - 7);  // still loses Th + 2G
    // Three 14-pixel rows with two gaps of 10 give 62.
    EXPECT_EQ(l.pie.LegendRect().Height(), 3 * 14 + 2 * 10);

    l.pie.Legend().SetMaxWidth(50);
    l.pie.Legend().SetAlignment(laLeft);
    l.Layout();
    const int g = l.pie.LegendTextWidth() + 14 + 7;
    // The legend starts G (7) from the left and is centred vertically: (300 − 62) / 2 = 119.
    EXPECT_EQ(l.pie.LegendRect(), TRect(7, (300 - 62) / 2, 7 + g, (300 - 62) / 2 + 62));
    EXPECT_EQ(l.pie.PlotRect().Left, 7 + g + 14 + 7);
}

TEST(ChartLayout, HiddenLegendTakesNoRoomAndIsNeverHit) {
    LaidOut l(400, 300, 3, laRight);
    l.pie.Legend().SetVisible(false);
    l.Layout();
    EXPECT_EQ(l.pie.PlotRect(), TRect(0, 0, 400, 300));
    TChartHit hit;
    const TRect lr = l.pie.LegendRect();
    // This holds if the hit test fails or if it finds no legend item.
    EXPECT_FALSE(l.pie.HitTest(lr.Left + 1, lr.Top + 1, hit) && hit.LegendItem != 0);
}

TEST(ChartLayout, CaptionsTakeTheirMarkupHeight) {
    LaidOut l(400, 300, 0, laRight);
    l.pie.SetBorderWidth(10);
    l.pie.SetTopCaption("Title<br>second line");
    l.pie.SetBottomCaption("C:");
    l.Layout();
    // The border trims 10 from every side. The two-line top caption takes 28 and the one-line
    // bottom caption 14, so the plot runs from 38 to 276.
    EXPECT_EQ(l.pie.PlotRect(), TRect(10, 10 + 28, 390, 290 - 14));
    EXPECT_EQ(l.pie.BottomCaptionTop(), 290 - 14);
    l.pie.SetTopCaption("");
    l.Layout();
    // An empty caption takes no height.
    EXPECT_EQ(l.pie.PlotRect().Top, 10);
}

TEST(ChartLayout, BottomCaptionIsDrawnAtItsLaidOutTop) {
    TPieChart pie;
    pie.SetBounds(0, 0, 300, 200);
    charttest::MakeShapesInvisible(pie);  // no series: captions only
    pie.SetBorderWidth(10);
    pie.SetTopCaption("Top");
    pie.SetBottomCaption("Laufwerk: <right>C:");
    charttest::FakeHost host(pie);
    pie.Paint(host.canvas);
    // 200 − 10 − 14 = 176: the bottom caption's line sits on the inner border edge.
    ASSERT_EQ(pie.BottomCaptionTop(), 200 - 10 - 14);
    // Both inside the border; the bottom one's lines start at its laid-out top.
    const gfx::Bitmap expected = charttest::TextsOnBlack(
        300, 200, {{"Top", TRect(10, 10, 290, 190)}, {"Laufwerk: <right>C:", TRect(10, 200 - 10 - 14, 290, 190)}});
    // Zero differing pixels means the captions match texts drawn into exactly these rectangles; on
    // failure both ink boxes are printed.
    EXPECT_EQ(charttest::DifferingPixels(host.screen, expected), 0)
        << "ink at " << charttest::Str(charttest::InkBounds(host.screen, clBlack)) << ", expected at "
        << charttest::Str(charttest::InkBounds(expected, clBlack));
}
