// Where slice labels are drawn. The charts' shapes are black on black, so the picture
// holds only the labels; it is compared with the labels drawn by hand into the cells
// the geometry gives, and the cells' relation to the pie is checked on the ink itself.

#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "PictureProbe.h"
#include "base/Rounding.h"

using namespace chart;
using charttest::PlacedText;
using charttest::Str;

namespace {

constexpr int kT = 14;  // text height of the test font

struct LabelledChart {
    LabelledChart(int w, int h, TPieKind kind, bool chart3D, const std::vector<std::vector<float>>& rings) {
        pie.SetBounds(0, 0, w, h);
        pie.SetKind(kind);
        pie.SetChart3D(chart3D);
        pie.SetNSeries(int(rings[0].size()));
        pie.SetNPoint(int(rings.size()));
        for (size_t p = 0; p < rings.size(); ++p)
            for (size_t s = 0; s < rings[p].size(); ++s) pie.SetValue(int(s) + 1, int(p) + 1, rings[p][s]);
        for (int s = 1; s <= pie.NSeries(); ++s) pie.SetSeriesName(s, "S" + std::to_string(s));
        pie.SetOptions({coShowLabel, coShowPercent});
        charttest::MakeShapesInvisible(pie);
    }
    const gfx::Bitmap& Paint() {
        host = std::make_unique<charttest::FakeHost>(pie);
        pie.Paint(host->canvas);
        return host->screen;
    }
    TRect Cell(TPoint centre) const {
        return TRect::FromSize(centre.X - pie.LabelWidth() / 2, centre.Y - pie.LabelHeight() / 2,
                               pie.LabelWidth(), pie.LabelHeight());
    }
    PlacedText Label(int series, int point, TRect cell) const {
        return {"<center>" + pie.LabelText(series, point), cell};
    }

    TPieChart pie;
    std::unique_ptr<charttest::FakeHost> host;
};

// Pie labels: centred at the label radius in the middle direction of their slice; that
// radius clears the rim by half a text height plus the cell's half diagonal (plus the
// explode offset), and in 3D the lower half's labels also clear the depth band.
std::vector<PlacedText> ExpectedPieLabels(const LabelledChart& c) {
    const TPieChart& pie = c.pie;
    const TRect r = pie.PieRect();
    const int w = r.Width(), rx = w / 2, ry = pie.Chart3D() ? rx / 2 : rx;
    const TPoint m{r.Left + rx, r.Top + ry};
    const double hw = pie.LabelWidth() / 2, hh = pie.LabelHeight() / 2;
    int radius = kT / 2 + w / 2 + base::rnd(std::sqrt(hw * hw + hh * hh));
    if (pie.Exploded()) radius += base::rnd(double(rx * (pie.PercentExplode() * 0.01L)));
    const int depth = pie.Chart3D() ? kT / 2 + w / 10 : 0;
    std::vector<PlacedText> labels;
    float cum = 0.0f;
    for (int s = 1; s <= pie.NSeries(); ++s) {
        const float mid = pie.GetPercent(s, 1) * 0.5f + cum;
        TPoint q = m + PointOnEllipse(radius, pie.Chart3D(), mid);
        if (mid >= 25.0f && mid < 75.0f) q.Y += depth;
        labels.push_back(c.Label(s, 1, c.Cell(q)));
        cum += pie.GetPercent(s, 1);
    }
    return labels;
}

void ExpectPicture(const gfx::Bitmap& picture, const std::vector<PlacedText>& labels) {
    const gfx::Bitmap expected = charttest::TextsOnBlack(picture.Width(), picture.Height(), labels);
    EXPECT_EQ(charttest::DifferingPixels(picture, expected), 0)
        << "ink at " << Str(charttest::InkBounds(picture, clBlack)) << ", expected at "
        << Str(charttest::InkBounds(expected, clBlack));
}

// The ink of the part of a picture inside `area`.
TRect InkIn(const gfx::Bitmap& picture, const TRect& area) {
    gfx::Bitmap part(area.Width(), area.Height());
    for (int y = 0; y < area.Height(); ++y)
        for (int x = 0; x < area.Width(); ++x) part.SetPixel(x, y, picture.Pixel(area.Left + x, area.Top + y));
    return charttest::InkBounds(part, clBlack).Offset(area.Left, area.Top);
}

bool OutsideCircle(TPoint p, TPoint centre, int radius) {
    const double dx = p.X - centre.X, dy = p.Y - centre.Y;
    return dx * dx + dy * dy > double(radius) * radius;
}

}  // namespace

TEST(LabelPlacement, PieLabelsClearTheRimAtTheLabelRadius) {
    LabelledChart c(400, 400, ckPie, false, {{1, 1, 1, 1}});  // labels at 1:30, 4:30, ...
    ASSERT_TRUE(c.pie.Exploded());                            // the explode offset counts too
    const gfx::Bitmap& picture = c.Paint();
    ExpectPicture(picture, ExpectedPieLabels(c));

    // No label's ink comes nearer the centre than half a text height outside the rim of a
    // pulled-out slice: each quadrant's ink box stays outside that circle (a box is
    // outside when its corner nearest the centre is).
    const TRect r = c.pie.PieRect();
    const int rx = r.Width() / 2;
    const TPoint m{r.Left + rx, r.Top + rx};
    const int clear = rx + base::rnd(rx * 0.3) + kT / 2 - 1;
    const TRect quadrants[] = {{m.X, 0, 400, m.Y}, {m.X, m.Y, 400, 400}, {0, m.Y, m.X, 400}, {0, 0, m.X, m.Y}};
    for (const TRect& q : quadrants) {
        const TRect ink = InkIn(picture, q);
        ASSERT_FALSE(ink.IsEmpty()) << Str(q);
        const TPoint nearest{q.Left == m.X ? ink.Left : ink.Right - 1, q.Top == m.Y ? ink.Top : ink.Bottom - 1};
        EXPECT_TRUE(OutsideCircle(nearest, m, clear)) << Str(ink);
    }
}

TEST(LabelPlacement, ThreeDLowerHalfLabelsMoveDownByHalfATextAndTheDepth) {
    // Middles at 25 % (3 o'clock, the lower half starts there) and 75 % (9 o'clock, the
    // upper half starts there): without the shift both labels would share one row.
    LabelledChart c(600, 300, ckPie, true, {{1, 1}});  // room beside the pie
    c.pie.SetExploded(false);
    const gfx::Bitmap& picture = c.Paint();
    ExpectPicture(picture, ExpectedPieLabels(c));

    const TRect r = c.pie.PieRect();
    const int mx = r.Left + r.Width() / 2;
    const TRect right = InkIn(picture, {mx, 0, 600, 300}), left = InkIn(picture, {0, 0, mx, 300});
    ASSERT_FALSE(right.IsEmpty());
    ASSERT_FALSE(left.IsEmpty());
    EXPECT_EQ(right.Top - left.Top, kT / 2 + r.Width() / 10);
    EXPECT_GE(right.Left, r.Right);  // both beside the pie, wholly in the picture
    EXPECT_LE(left.Right, r.Left);
    EXPECT_GT(left.Left, 0);
    EXPECT_LT(right.Right, 600);
}

TEST(LabelPlacement, DoughnutLabelsSitOnTheMiddleOfTheirRing) {
    for (bool chart3D : {false, true}) {
        LabelledChart c(400, 400, ckDoughnut, chart3D, {{1, 3}, {3, 1}});
        const gfx::Bitmap& picture = c.Paint();
        // Ring i's labels are centred on the ellipse halfway between its inner and outer
        // edge (half a ring's thickness inside the outer edge), in the middle direction
        // of each slice.
        const int rings = 2;
        const TRect pr = c.pie.PieRect();
        const int ry = chart3D ? pr.Width() / 2 / 2 : pr.Width() / 2;
        const int g = base::rnd(1.0 / rings * (ry * 0.65) * 0.5);
        std::vector<PlacedText> labels;
        for (int ring = 1; ring <= rings; ++ring) {
            const TRect mid = c.pie.RingRect(pr, ring).Inflate(chart3D ? -2 * g : -g, -g);
            const TPoint centre{mid.Left + mid.Width() / 2, mid.Top + mid.Height() / 2};
            float cum = 0.0f;
            for (int s = 1; s <= 2; ++s) {
                const float share = c.pie.GetPercent(s, ring);
                const TPoint q = centre + PointOnEllipse(mid.Width() / 2, chart3D, share * 0.5f + cum);
                labels.push_back(c.Label(s, ring, c.Cell(q)));
                cum += share;
            }
        }
        SCOPED_TRACE(chart3D ? "3D" : "2D");
        ExpectPicture(picture, labels);
    }
}
