#pragma once
// The main window's chart PieChart1: its start-up settings, the drive figures a refresh
// writes into it, and what a click on a slice or a legend entry does.
//
// A form uses it like this:
//   PieChart1 = new chart::TPieChartControl(this);
//   PieChart1->SetParent(SkinPanel1);
//   PieChart1->SetAlign(vcl::alClient);
//   SetUpMainWindowChart(*PieChart1);
//   PieChart1->SetPopupMenu(SkinPopupMenu2);
//   PieChart1->Chart().OnClickOnChart = [this](chart::TChartBase&, chart::TShiftState, int s, int, int l) {
//       ToggleClickedSlice(PieChart1->Chart(), s, l);
//   };
//   ... on every refresh:
//   ShowDriveSpace(PieChart1->Chart(), free, used, drive::cuMB, SkinDriveComboBox1->Text());

#include <cstdint>
#include <string>

#include "chart/control/TPieChartControl.h"
#include "drive/Capacity.h"

namespace app {

// Applies the main window's chart settings through the property setters, in the order
// the window lists them: a 3D pie with labels and percentages, slices pulled out by 20 %,
// hints with name, share and focus outline, two series of one point, the legend at the
// bottom, high smoothing, Arial 8 point, hints on.
void SetUpMainWindowChart(chart::TPieChartControl& control);

// One refresh of the chart: between BeginUpdate and EndUpdate (so it repaints once) the
// bottom title "Laufwerk: " + the drive entry's text, free and used space as the values
// of series 1 and 2, and the names "Frei (<free> MB)" and "Belegt (<used> MB)" (KB with
// drive::cuKB).
void ShowDriveSpace(chart::TPieChart& chart, int64_t freeSpace, int64_t usedSpace, drive::TCapacityUnit unit,
                    const std::string& driveEntryText);

// The main window's click rule: pulls the clicked slice out of the pie or puts it back.
// A legend click arrives with aSeries 0 and the entry in aLegend, which then names the
// series. Nothing happens for doughnuts (the chart keeps no pulled-out slices there).
void ToggleClickedSlice(chart::TPieChart& chart, int aSeries, int aLegend);

}  // namespace app
