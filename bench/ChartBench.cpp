// What the user feels of the chart: a full paint of the main window's chart (563 x 491)
// at each smoothing quality in 2D and 3D, one hover hit test, and, as the memory floor,
// one copy of the supersampled scratch bitmap's bytes.
//
// Run: ChartBench --benchmark_repetitions=5 --benchmark_report_aggregates_only=true
//      ChartBench --screenshots docs/screenshots   (writes the chart-*.png pictures)

#include <benchmark/benchmark.h>
#include <pixman.h>

#include <cstdlib>
#include <cstring>
#include <iostream>
#include <string>
#include <vector>

#include "chart/ChartHost.h"
#include "chart/ResampleFilters.h"
#include "chart/ResampleKernels.h"
#include "chart/TPieChart.h"
#include "gfx/ImageFile.h"
#include "gfx/PngCodec.h"

namespace {

constexpr int kWidth = 563;
constexpr int kHeight = 491;

class ScreenHost : public chart::ChartHost {
public:
    ScreenHost() : screen(kWidth, kHeight), canvas(screen) {}
    void InvalidateChart() override {}
    gfx::Canvas* ChartScreenCanvas() override { return &canvas; }
    TPoint ChartClientToScreen(TPoint p) override { return p; }
    TRect DesktopWorkArea() override { return {0, 0, 1920, 1080}; }
    void ShowHintWindow(chart::TChartHintWindow&) override {}
    void HideHintWindow(chart::TChartHintWindow&) override {}
    gfx::Bitmap screen;
    gfx::Canvas canvas;
};

// The drive chart with the main window's settings: a pie with labels and percentages,
// slices pulled out by 20 %, the legend at the bottom, Arial 8 point, hints on.
void DriveChart(chart::TPieChart& pie, bool chart3D, chart::TAntiAlias aa) {
    pie.BeginUpdate();
    pie.SetBounds(0, 0, kWidth, kHeight);
    gfx::FontSpec font;
    font.name = "Arial";
    font.height = -11;
    pie.SetFont(font);
    pie.SetChart3D(chart3D);
    pie.SetAntiAlias(aa);
    pie.SetOptions({chart::coShowLabel, chart::coShowPercent});
    pie.SetPercentExplode(20);
    pie.SetHintOptions({chart::hoSeries, chart::hoPercent, chart::hoFocus});
    pie.Legend().SetAlignment(chart::laBottom);
    pie.SetNSeries(2);
    pie.SetSeriesName(1, "Frei (41203 MB)");
    pie.SetSeriesName(2, "Belegt (78552 MB)");
    pie.SetValue(1, 1, 41203.0f);
    pie.SetValue(2, 1, 78552.0f);
    pie.SetBottomCaption("Laufwerk: c: [System]");
    pie.SetShowHint(true);
    pie.EndUpdate();
}

void BM_FullPaint(benchmark::State& state) {
    chart::TPieChart pie;
    DriveChart(pie, state.range(1) != 0, chart::TAntiAlias(state.range(0)));
    ScreenHost host;
    pie.SetHost(&host);
    for (auto _ : state) {
        pie.Changed(3);
        pie.Paint(host.canvas);
        benchmark::DoNotOptimize(host.screen.Data());
    }
}
BENCHMARK(BM_FullPaint)
    ->ArgNames({"aa", "3d"})
    ->Args({chart::aaNone, 0})
    ->Args({chart::aaLo, 0})
    ->Args({chart::aaHi, 0})
    ->Args({chart::aaNone, 1})
    ->Args({chart::aaLo, 1})
    ->Args({chart::aaHi, 1})
    ->Unit(benchmark::kMillisecond);

void BM_HoverHitTest(benchmark::State& state) {
    chart::TPieChart pie;
    DriveChart(pie, state.range(0) != 0, chart::aaHi);
    ScreenHost host;
    pie.SetHost(&host);
    pie.Paint(host.canvas);
    const TRect r = pie.PieRect();
    // A point on the left half, where the search draws the most slices.
    const int x = r.Left + r.Width() / 4, y = r.Top + r.Height() * 3 / 4;
    chart::TChartHit hit;
    for (auto _ : state) benchmark::DoNotOptimize(pie.HitTest(x, y, hit));
}
BENCHMARK(BM_HoverHitTest)->ArgName("3d")->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

// What a hover that changes slice costs in all: hit test, removing and drawing the focus
// outline on screen, the hint text and measuring the hint window.
void BM_HoverMoveAcrossSlices(benchmark::State& state) {
    chart::TPieChart pie;
    DriveChart(pie, true, chart::aaHi);
    ScreenHost host;
    pie.SetHost(&host);
    pie.Paint(host.canvas);
    const TRect r = pie.PieRect();
    const TPoint a{r.Left + r.Width() / 4, r.Top + r.Height() * 3 / 4};
    const TPoint b{r.Left + r.Width() * 3 / 4, r.Top + r.Height() / 4};
    pie.MouseMove(0, a.X, a.Y);  // the move after the last change is skipped
    bool flip = false;
    for (auto _ : state) {
        const TPoint p = flip ? a : b;
        flip = !flip;
        pie.MouseMove(0, p.X, p.Y);
    }
}
BENCHMARK(BM_HoverMoveAcrossSlices)->Unit(benchmark::kMicrosecond);

// The scratch picture the filter benchmarks reduce: a pattern that changes from pixel to
// pixel and row to row, so no filter finds anything to reuse.
gfx::Bitmap PatternScratch() {
    gfx::Bitmap scratch(2 * kWidth, 2 * kHeight);
    for (int y = 0; y < scratch.Height(); ++y)
        for (int x = 0; x < scratch.Width(); ++x) {
            uint8_t* p = scratch.Row(y) + 3 * x;
            p[0] = uint8_t(x + 3 * y);
            p[1] = uint8_t(x ^ y);
            p[2] = uint8_t(7 * x - y);
        }
    return scratch;
}

// The two filters alone, on the scratch of a smoothed paint; with the AVX2 loops (where
// the processor has them) and with the plain ones.
void BM_Filter(benchmark::State& state) {
    const gfx::Bitmap scratch = PatternScratch();
    gfx::Bitmap target(kWidth, kHeight);
    if (chart::kernels::UseAvx2(state.range(1) != 0) != (state.range(1) != 0)) {
        state.SkipWithError("no AVX2 here");
        return;
    }
    for (auto _ : state) {
        if (state.range(0) == chart::aaLo) chart::BoxFilterReduce(scratch, target);
        else chart::TentFilterReduce(scratch, target);
        benchmark::DoNotOptimize(target.Data());
    }
    chart::kernels::UseAvx2(true);
}
BENCHMARK(BM_Filter)
    ->ArgNames({"aa", "avx2"})
    ->Args({chart::aaLo, 1})
    ->Args({chart::aaHi, 1})
    ->Args({chart::aaLo, 0})
    ->Args({chart::aaHi, 0})
    ->Unit(benchmark::kMillisecond);

// The same reductions by pixman's separable convolution filter: the same scratch picture
// (its 24-bit rows as they are, or copied to pixman's 32-bit format beforehand), scaled by
// one half, a triangle (tent) or box kernel 4 or 2 source pixels wide, mirrored edges.
void BM_PixmanFilter(benchmark::State& state) {
    const bool tent = state.range(0) == chart::aaHi;
    const bool wide = state.range(1) != 0;
    const gfx::Bitmap scratch = PatternScratch();
    const int sw = scratch.Width(), sh = scratch.Height();
    std::vector<uint32_t> src32, dst32;
    gfx::Bitmap target(kWidth, kHeight);
    pixman_image_t *src, *dst;
    if (wide) {
        src32.resize(size_t(sw) * size_t(sh));
        for (int y = 0; y < sh; ++y)
            for (int x = 0; x < sw; ++x) {
                const uint8_t* p = scratch.Row(y) + 3 * x;
                src32[size_t(y) * size_t(sw) + size_t(x)] = uint32_t(p[0]) | uint32_t(p[1]) << 8 | uint32_t(p[2]) << 16;
            }
        dst32.resize(size_t(kWidth) * kHeight);
        src = pixman_image_create_bits(PIXMAN_x8r8g8b8, sw, sh, src32.data(), sw * 4);
        dst = pixman_image_create_bits(PIXMAN_x8r8g8b8, kWidth, kHeight, dst32.data(), kWidth * 4);
    } else {
        // pixman only reads its bits; the cast is its interface's.
        auto* bits = reinterpret_cast<uint32_t*>(const_cast<uint8_t*>(scratch.Data()));
        src = pixman_image_create_bits(PIXMAN_r8g8b8, sw, sh, bits, scratch.Stride());
        dst = pixman_image_create_bits(PIXMAN_r8g8b8, kWidth, kHeight, reinterpret_cast<uint32_t*>(target.Data()),
                                       target.Stride());
    }
    pixman_transform_t scale;
    pixman_transform_init_scale(&scale, pixman_double_to_fixed(2.0), pixman_double_to_fixed(2.0));
    pixman_image_set_transform(src, &scale);
    const pixman_kernel_t kernel = tent ? PIXMAN_KERNEL_LINEAR : PIXMAN_KERNEL_BOX;
    int count = 0;
    pixman_fixed_t* params = pixman_filter_create_separable_convolution(
        &count, pixman_double_to_fixed(2.0), pixman_double_to_fixed(2.0), PIXMAN_KERNEL_IMPULSE,
        PIXMAN_KERNEL_IMPULSE, kernel, kernel, 1, 1);
    pixman_image_set_filter(src, PIXMAN_FILTER_SEPARABLE_CONVOLUTION, params, count);
    free(params);
    pixman_image_set_repeat(src, PIXMAN_REPEAT_REFLECT);
    for (auto _ : state) {
        pixman_image_composite32(PIXMAN_OP_SRC, src, nullptr, dst, 0, 0, 0, 0, 0, 0, kWidth, kHeight);
        benchmark::DoNotOptimize(target.Data());
        benchmark::DoNotOptimize(dst32.data());
    }
    pixman_image_unref(src);
    pixman_image_unref(dst);
}
BENCHMARK(BM_PixmanFilter)
    ->ArgNames({"aa", "32bit"})
    ->Args({chart::aaLo, 0})
    ->Args({chart::aaHi, 0})
    ->Args({chart::aaLo, 1})
    ->Args({chart::aaHi, 1})
    ->Unit(benchmark::kMillisecond);

// The floor of a smoothed paint: touching the 2x scratch bitmap's bytes once.
void BM_ScratchCopyFloor(benchmark::State& state) {
    gfx::Bitmap from(2 * kWidth, 2 * kHeight), to(2 * kWidth, 2 * kHeight);
    const size_t bytes = size_t(from.Stride()) * size_t(from.Height());
    for (auto _ : state) {
        std::memcpy(to.Data(), from.Data(), bytes);
        benchmark::DoNotOptimize(to.Data());
    }
}
BENCHMARK(BM_ScratchCopyFloor)->Unit(benchmark::kMillisecond);

// --- Screenshots -------------------------------------------------------------------------

void Save(chart::TPieChart& pie, const std::string& dir, const std::string& name) {
    ScreenHost host;
    pie.SetHost(&host);
    pie.Paint(host.canvas);
    gfx::WriteImageFile(dir + "/" + name, gfx::EncodePng(host.screen));
    std::cout << dir << "/" << name << "\n";
}

void WriteScreenshots(const std::string& dir) {
    {
        chart::TPieChart pie;
        DriveChart(pie, false, chart::aaHi);
        Save(pie, dir, "chart-pie-2d.png");
        pie.SetAntiAlias(chart::aaLo);
        Save(pie, dir, "chart-pie-2d-aalo.png");
    }
    {
        chart::TPieChart pie;
        DriveChart(pie, true, chart::aaHi);
        Save(pie, dir, "chart-pie-3d.png");
        pie.SetSliceExploded(1, true);
        Save(pie, dir, "chart-pie-3d-pulled-out.png");
        pie.SetAntiAlias(chart::aaLo);
        Save(pie, dir, "chart-pie-3d-pulled-out-aalo.png");
        pie.SetAntiAlias(chart::aaHi);
        pie.SetChart3D(false);
        Save(pie, dir, "chart-pie-2d-pulled-out.png");
    }
    {
        chart::TPieChart pie;
        DriveChart(pie, false, chart::aaHi);
        pie.SetKind(chart::ckDoughnut);
        pie.SetOptions({chart::coShowPercent});
        Save(pie, dir, "chart-doughnut-2d.png");
    }
    {
        chart::TPieChart pie;
        DriveChart(pie, true, chart::aaHi);
        pie.SetKind(chart::ckDoughnut);
        pie.SetOptions({chart::coShowPercent});
        pie.SetNSeries(3);
        pie.SetNPoint(3);
        pie.SetSeriesName(3, "Reserviert");
        const float values[3][3] = {{40, 30, 20}, {50, 45, 60}, {10, 25, 20}};
        for (int s = 1; s <= 3; ++s)
            for (int p = 1; p <= 3; ++p) pie.SetValue(s, p, values[s - 1][p - 1]);
        Save(pie, dir, "chart-doughnut-3d-three-rings.png");
    }
    const std::pair<chart::TLegendAlignment, const char*> legends[] = {
        {chart::laLeft, "left"}, {chart::laRight, "right"}, {chart::laTop, "top"}, {chart::laBottom, "bottom"}};
    for (auto [align, name] : legends) {
        chart::TPieChart pie;
        DriveChart(pie, true, chart::aaHi);
        pie.SetNSeries(5);
        const char* names[5] = {"Frei", "Belegt", "System", "Papierkorb", "Auslagerung"};
        for (int s = 1; s <= 5; ++s) {
            pie.SetSeriesName(s, names[s - 1]);
            pie.SetValue(s, 1, float(10 + 7 * s));
        }
        pie.SetOptions({chart::coShowPercent});
        pie.Legend().SetAlignment(align);
        Save(pie, dir, std::string("chart-legend-") + name + ".png");
    }
}

}  // namespace

int main(int argc, char** argv) {
    if (argc == 3 && std::string(argv[1]) == "--screenshots") {
        WriteScreenshots(argv[2]);
        return 0;
    }
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
