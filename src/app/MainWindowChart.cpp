/*
 * Sets up the main window's pie chart once and then feeds it on every refresh.
 * SetUpMainWindowChart prepares two series of one point each, ShowDriveSpace fills them with free
 * and used space, and ToggleClickedSlice flips a slice between pulled out and in place when it is
 * clicked.
 */
#include "app/MainWindowChart.h"

namespace app {

using namespace chart;

void SetUpMainWindowChart(TPieChartControl& control) {
    TPieChart& chart = control.Chart();
    chart.SetKind(ckPie);
    chart.SetChart3D(true);
    chart.SetOptions({coShowLabel, coShowPercent});
    chart.SetExploded(true);
    chart.SetPercentExplode(20);
    chart.SetHintOptions({hoSeries, hoPercent, hoFocus});
    // Series 1 holds the free space and series 2 the used space, each as its single point 1, and
    // ShowDriveSpace writes exactly these indices.
    chart.SetNSeries(2);
    chart.SetNPoint(1);
    chart.SetBorderWidth(15);
    chart.SetForeColor(clWindowText);
    chart.SetBackColor(clWindow);
    chart.Legend().SetAlignment(laBottom);
    chart.Legend().SetColor(clWindow);
    chart.Legend().SetFrame(true);
    chart.Legend().SetVisible(true);
    chart.Legend().SetMaxWidth(50);
    chart.SetAntiAlias(aaHi);
    control.Font()->SetName("Arial");
    control.Font()->SetHeight(-11);  // 8 point
    control.SetShowHint(true);
}

void ShowDriveSpace(TPieChart& chart, int64_t freeSpace, int64_t usedSpace, drive::TCapacityUnit unit,
                    const std::string& driveEntryText) {
    // The closing parenthesis is part of the suffix, so 1024 free MB names series 1 "Frei (1024
    // MB)".
    const char* suffix = unit == drive::cuKB ? " KB)" : " MB)";
    chart.BeginUpdate();
    chart.SetBottomCaption("Laufwerk: " + driveEntryText);
    chart.SetValue(1, 1, float(freeSpace));
    chart.SetValue(2, 1, float(usedSpace));
    chart.SetSeriesName(1, "Frei (" + std::to_string(freeSpace) + suffix);
    chart.SetSeriesName(2, "Belegt (" + std::to_string(usedSpace) + suffix);
    chart.EndUpdate();
}

void ToggleClickedSlice(TPieChart& chart, int aSeries, int aLegend) {
    const int series = aSeries != 0 ? aSeries : aLegend;
    chart.BeginUpdate();
    // When both numbers are 0 (a click on empty ground), every slice stays as it is, but the
    // update bracket still runs.
    if (series >= 1) chart.SetSliceExploded(series, !chart.GetSliceExploded(series));
    chart.EndUpdate();
}

}  // namespace app
