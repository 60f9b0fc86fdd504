/*
 * Tests of TPieChart's data through its public setters and getters, often with a FakeHost to count
 * invalidations. Series and points are numbered from 1; out-of-range indices are ignored by
 * setters and read back as 0 or an empty string. Every setter fires OnChange and invalidates the
 * host unless BeginUpdate holds it back. Percents are computed only when Paint lays the chart out,
 * so tests paint before reading them or label and hint texts built from them.
 */
#include <gtest/gtest.h>

#include "ChartTestSupport.h"

using namespace chart;
using charttest::FakeHost;

// A new pie has no series but one point, with one point name to match.
TEST(ChartData, DefaultsOfANewPie) {
    TPieChart pie;
    EXPECT_EQ(pie.NSeries(), 0);
    EXPECT_EQ(pie.NPoint(), 1);
    EXPECT_EQ(pie.PointNames().size(), 1u);
    EXPECT_EQ(pie.BorderWidth(), 15);
    EXPECT_EQ(pie.AntiAlias(), aaLo);
    EXPECT_TRUE(pie.Chart3D());
    EXPECT_EQ(pie.Kind(), ckPie);
    EXPECT_TRUE(pie.Exploded());
    EXPECT_EQ(pie.PercentExplode(), 30);
    EXPECT_EQ(pie.HintOptions().Mask(), 31u);
    EXPECT_EQ(pie.Legend().Alignment(), laRight);
    EXPECT_EQ(pie.Legend().MaxWidth(), 50);
    EXPECT_EQ(pie.Width(), 320);
    EXPECT_EQ(pie.Height(), 220);
}

// The true argument asks for sample data: six named slices with values from 1 to 10.
TEST(ChartData, DesignTimePieStartsWithSixSampleSlices) {
    TPieChart pie(true);
    ASSERT_EQ(pie.NSeries(), 6);
    EXPECT_EQ(pie.GetSeriesName(3), "Slice 3");
    for (int s = 1; s <= 6; ++s) {
        EXPECT_GE(pie.GetValue(s, 1), 1.0f);
        EXPECT_LE(pie.GetValue(s, 1), 10.0f);
    }
}

// Twelve colours repeat: series 13 takes series 1's colour, series 14 series 2's.
TEST(ChartData, SeriesColoursCycleThroughTwelveDefaults) {
    TPieChart pie;
    pie.SetNSeries(3);
    EXPECT_EQ(pie.GetSeriesColor(1), clBlue);
    EXPECT_EQ(pie.GetSeriesColor(2), clRed);
    EXPECT_EQ(pie.GetSeriesColor(3), clLime);
    pie.SetNSeries(14);
    EXPECT_EQ(pie.GetSeriesColor(12), clPurple);
    EXPECT_EQ(pie.GetSeriesColor(13), clBlue);
    EXPECT_EQ(pie.GetSeriesColor(14), clRed);
    pie.SetNSeries(0);     // out of range: ignored
    pie.SetNSeries(1025);
    EXPECT_EQ(pie.NSeries(), 14);
}

// Shrinking drops the data beyond the new size, so growing again brings zeros and empty names
// rather than the old values.
TEST(ChartData, ResizingKeepsTheFirstSeriesAndPoints) {
    TPieChart pie;
    pie.SetNSeries(3);
    pie.SetNPoint(3);
    pie.SetValue(2, 2, 5.0f);
    pie.SetValue(2, 3, 7.0f);
    pie.SetSeriesName(2, "two");
    pie.SetSeriesColor(2, clTeal);
    pie.SetNSeries(2);
    pie.SetNPoint(2);
    EXPECT_EQ(pie.GetValue(2, 2), 5.0f);
    pie.SetNPoint(3);
    EXPECT_EQ(pie.GetValue(2, 3), 0.0f);  // the dropped point comes back as 0
    pie.SetNSeries(3);
    EXPECT_EQ(pie.GetSeriesName(2), "two");
    EXPECT_EQ(pie.GetSeriesColor(2), clTeal);
    EXPECT_EQ(pie.GetSeriesName(3), "");
    EXPECT_EQ(pie.GetValue(3, 2), 0.0f);
    EXPECT_EQ(pie.PointNames().size(), 3u);
}

// Both calls are out of range yet still count, giving 2 changes and 2 invalidations.
TEST(ChartData, InvalidNumbersAreIgnoredButStillNotify) {
    TPieChart pie;
    pie.SetNSeries(2);
    FakeHost host(pie);
    int changes = 0;
    pie.OnChange = [&](TChartBase&) { ++changes; };
    pie.SetValue(5, 1, 10.0f);
    pie.SetSeriesName(0, "x");
    EXPECT_EQ(changes, 2);
    EXPECT_EQ(host.invalidations, 2);
    EXPECT_EQ(pie.GetValue(5, 1), 0.0f);
    EXPECT_EQ(pie.GetSeriesName(-1), "");
    EXPECT_EQ(pie.GetPercent(1, 9), 0.0f);
    EXPECT_EQ(pie.GetSeriesColor(3), 0);
    EXPECT_EQ(pie.GetPointName(2), "");
}

// BeginUpdate holds back invalidation, not OnChange; EndUpdate adds one more OnChange (2 + 1 = 3),
// a single invalidation and a full relayout level of 3.
TEST(ChartData, UpdatesNotifyButDoNotInvalidateUntilTheEnd) {
    TPieChart pie;
    pie.SetNSeries(2);
    FakeHost host(pie);
    pie.SetBounds(0, 0, 50, 50);
    pie.Paint(host.canvas);  // settles the redraw level at 0
    int changes = 0;
    pie.OnChange = [&](TChartBase&) { ++changes; };
    pie.BeginUpdate();
    pie.SetValue(1, 1, 3.0f);
    pie.SetForeColor(clRed);
    EXPECT_EQ(changes, 2);
    EXPECT_EQ(host.invalidations, 0);
    EXPECT_EQ(pie.RedrawLevel(), 0);
    pie.EndUpdate();
    EXPECT_EQ(changes, 3);
    EXPECT_EQ(host.invalidations, 1);
    EXPECT_EQ(pie.RedrawLevel(), 3);
}

// Magnitudes are summed: |-30| + 10 = 40, so slice 1 is 30 / 40 = 75 % and slice 2 is 25 %.
TEST(ChartData, PercentsComeFromTheLastFullRelayout) {
    TPieChart pie;
    FakeHost host(pie);
    pie.SetNSeries(2);
    pie.SetValue(1, 1, -30.0f);
    pie.SetValue(2, 1, 10.0f);
    EXPECT_EQ(pie.GetPercent(1, 1), 0.0f);  // not laid out yet
    pie.Paint(host.canvas);
    EXPECT_FLOAT_EQ(pie.GetPercent(1, 1), 75.0f);  // magnitudes count
    EXPECT_FLOAT_EQ(pie.GetPercent(2, 1), 25.0f);
    pie.SetValue(1, 1, 0.0f);
    pie.SetValue(2, 1, 0.0f);
    EXPECT_FLOAT_EQ(pie.GetPercent(1, 1), 75.0f);
    pie.Paint(host.canvas);
    EXPECT_EQ(pie.GetPercent(1, 1), 0.0f);  // all zero: no division by zero
    EXPECT_EQ(pie.GetPercent(2, 1), 0.0f);
}

// Turning Exploded off clears every slice flag, and turning it back on does not restore them.
TEST(ChartData, SliceFlagsFollowKindAndExploded) {
    TPieChart pie;
    pie.SetNSeries(3);
    pie.SetExploded(false);
    pie.SetSliceExploded(2, true);
    EXPECT_TRUE(pie.GetSliceExploded(2));
    EXPECT_TRUE(pie.Exploded());  // turned on with the flag
    pie.SetExploded(false);
    EXPECT_FALSE(pie.GetSliceExploded(2));
    pie.SetExploded(true);
    EXPECT_FALSE(pie.GetSliceExploded(2));  // not restored

    pie.SetSliceExploded(1, true);
    pie.SetKind(ckDoughnut);
    EXPECT_FALSE(pie.GetSliceExploded(1));
    pie.SetSliceExploded(1, true);
    EXPECT_FALSE(pie.GetSliceExploded(1));  // doughnuts have no pulled-out slices
    pie.SetKind(ckPie);
    EXPECT_FALSE(pie.GetSliceExploded(1));
    pie.SetNSeries(5);
    pie.SetSliceExploded(5, true);
    EXPECT_TRUE(pie.GetSliceExploded(5));
}

// Rejected values leave the old ones: 51 and -1 are refused, 60 exceeds the legend's 50, while 0
// is accepted.
TEST(ChartData, PropertySettersCheckTheirRanges) {
    TPieChart pie;
    pie.SetPercentExplode(51);
    pie.SetBorderWidth(-1);
    pie.Legend().SetMaxWidth(60);
    EXPECT_EQ(pie.PercentExplode(), 30);
    EXPECT_EQ(pie.BorderWidth(), 15);
    EXPECT_EQ(pie.Legend().MaxWidth(), 50);
    pie.Legend().SetMaxWidth(0);
    EXPECT_EQ(pie.Legend().MaxWidth(), 0);
}

// Shifts move by the given count of places: down by 1 turns values 1,2,3,4 into 2,3,4,0, and up by
// 2 then turns that into 0,0,2,3.
TEST(ChartData, ShiftExchangeAndClear) {
    TPieChart pie;
    pie.SetNSeries(2);
    pie.SetNPoint(4);
    for (int p = 1; p <= 4; ++p) {
        pie.SetValue(1, p, float(p));
        pie.PointNames()[size_t(p - 1)] = "P" + std::to_string(p);
    }
    pie.ShiftPointsDown(1);
    EXPECT_EQ(pie.GetValue(1, 1), 2.0f);
    EXPECT_EQ(pie.GetValue(1, 3), 4.0f);
    EXPECT_EQ(pie.GetValue(1, 4), 0.0f);
    EXPECT_EQ(pie.GetPointName(1), "P2");
    EXPECT_EQ(pie.GetPointName(4), "P4");  // the last name keeps its text
    // Names shift by the same count: P2,P3,P4,P4 becomes P2,P3,P2,P3.
    pie.ShiftPointsUp(2);
    EXPECT_EQ(pie.GetValue(1, 1), 0.0f);
    EXPECT_EQ(pie.GetValue(1, 2), 0.0f);
    EXPECT_EQ(pie.GetValue(1, 3), 2.0f);
    EXPECT_EQ(pie.GetPointName(1), "P2");  // the first names keep theirs
    EXPECT_EQ(pie.GetPointName(3), "P2");
    // A shift of 5 on 4 points moves nothing.
    pie.ShiftPointsUp(5);  // not a point: nothing moves
    EXPECT_EQ(pie.GetValue(1, 3), 2.0f);

    pie.SetSeriesName(1, "one");
    pie.SetSeriesColor(2, clOlive);
    // The exchange swaps values as well, so series 2 now holds 0,0,2,3.
    pie.ExchangeSeries(1, 2);
    EXPECT_EQ(pie.GetSeriesName(2), "one");
    EXPECT_EQ(pie.GetSeriesColor(1), clOlive);
    pie.ExchangeSeries(1, 3);  // invalid
    EXPECT_EQ(pie.GetSeriesColor(1), clOlive);

    // Each level clears one more kind of data: 3 clears point names, 2 also series names, and 1
    // also values.
    pie.ClearData(3);
    EXPECT_EQ(pie.GetPointName(1), "");
    EXPECT_EQ(pie.GetSeriesName(2), "one");
    pie.ClearData(2);
    EXPECT_EQ(pie.GetSeriesName(2), "");
    EXPECT_EQ(pie.GetValue(2, 3), 2.0f);
    pie.ClearData(1);
    EXPECT_EQ(pie.GetValue(2, 3), 0.0f);
}

// 12 of 12 + 18 is 40 %; parts of a label or hint are joined by <br>.
TEST(ChartData, LabelAndHintTextsFollowTheirOptions) {
    TPieChart pie;
    FakeHost host(pie);
    pie.SetNumberSeparators({".", ""});
    pie.SetNSeries(2);
    pie.SetSeriesName(1, "Frei");
    pie.SetValue(1, 1, 12.0f);
    pie.SetValue(2, 1, 18.0f);
    pie.Paint(host.canvas);
    pie.SetOptions({coShowLabel, coShowValue, coShowPercent});
    EXPECT_EQ(pie.LabelText(1, 1), "Frei<br>12 (40%)");
    pie.SetOptions({coShowLabel, coShowPercent});
    EXPECT_EQ(pie.LabelText(1, 1), "Frei<br>40%");
    pie.SetOptions({coShowValue, coShowPercent});
    EXPECT_EQ(pie.LabelText(1, 1), "12<br>40%");
    pie.SetOptions({});
    EXPECT_EQ(pie.LabelText(1, 1), "");

    pie.SetHintOptions({hoSeries, hoPercent, hoFocus});
    EXPECT_EQ(pie.GetHintText({1, 1, 0, {}}), "Frei<br>40%");
    // Series 2 has no name, so only its share, 18 / 30 = 60 %, is shown.
    EXPECT_EQ(pie.GetHintText({2, 1, 0, {}}), "60%");  // no name, no empty line
    pie.SetHintOptions({hoPoint, hoValue});
    EXPECT_EQ(pie.GetHintText({1, 1, 0, {}}), "12");  // the point only for doughnuts
    pie.SetKind(ckDoughnut);
    EXPECT_EQ(pie.GetHintText({1, 1, 0, {}}), "Point 1<br>12");
}
