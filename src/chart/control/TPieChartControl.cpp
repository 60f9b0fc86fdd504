/*
 * Adapts the chart engine to the component framework. The control passes size, font, paint and
 * mouse events to its TPieChart, translating the framework's shift states and buttons into the
 * chart's own, and implements the host callbacks through which the engine reaches the screen and
 * shows hints. The ShowHint state is pushed to the engine before every mouse event and whenever it
 * may have changed. The hint window is a framework window created when a hint is shown and deleted
 * when it is hidden.
 */
#include "chart/control/TPieChartControl.h"

#include "chart/MarkupRenderer.h"
#include "vcl/TScreen.h"

namespace chart {

namespace {

// Each framework flag maps onto the chart flag of the same name, and any other flag is dropped.
TShiftState ToChartShift(vcl::TShiftState s) {
    TShiftState out = 0;
    if (s.Contains(vcl::ssShift)) out |= chart::ssShift;
    if (s.Contains(vcl::ssAlt)) out |= chart::ssAlt;
    if (s.Contains(vcl::ssCtrl)) out |= chart::ssCtrl;
    if (s.Contains(vcl::ssLeft)) out |= chart::ssLeft;
    if (s.Contains(vcl::ssRight)) out |= chart::ssRight;
    if (s.Contains(vcl::ssMiddle)) out |= chart::ssMiddle;
    return out;
}

TMouseButton ToChartButton(vcl::TMouseButton b) {
    switch (b) {
    case vcl::mbRight: return TMouseButton::mbRight;
    case vcl::mbMiddle: return TMouseButton::mbMiddle;
    // Every other button, including the left button, is reported as left.
    default: return TMouseButton::mbLeft;
    }
}

}  // namespace

// Fills the window with its colour, then renders the marked-up text in the info-text colour inside
// a margin of 3 pixels across and 1 pixel down.
void TChartHintWindowControl::Paint() {
    gfx::Canvas* c = Canvas()->Native();
    if (!c) return;
    c->Brush() = {base::ColorToRGB(Color()), gfx::BrushStyle::Solid};
    const TRect client = ClientRect();
    c->FillRect(client);
    c->SetFont(Font()->Resolved().Attributes());
    c->SetFontColor(base::ColorToRGB(clInfoText));
    TRect r = client.Inflate(-3, -1);
    RenderMarkup(*c, Text(), r, true);
}

TPieChartControl::TPieChartControl(vcl::TComponent* owner) : vcl::TCustomControl(owner) {
    // The engine's bounds are always in client coordinates starting at 0,0.
    vcl::TCustomControl::SetBounds(0, 0, 320, 220);
    chart_.SetBounds(0, 0, 320, 220);
    SetControlStyle(ControlStyle() + vcl::TControlStyle{vcl::csCaptureMouse, vcl::csOpaque});
    // Registers as host so the engine can call back. The destructor unregisters before chart_ is
    // destroyed.
    chart_.SetHost(this);
    chart_.AssignControlFont(Font()->Attributes(), Font()->Color());
}

TPieChartControl::~TPieChartControl() { chart_.SetHost(nullptr); }

void TPieChartControl::SetBounds(int left, int top, int width, int height) {
    vcl::TCustomControl::SetBounds(left, top, width, height);
    // The engine gets the client size, not the outer size.
    chart_.SetBounds(0, 0, ClientWidth(), ClientHeight());
}

void TPieChartControl::SetShowHint(bool on) {
    vcl::TCustomControl::SetShowHint(on);
    SyncShowHint();
}

void TPieChartControl::ParentShowHintChanged() {
    vcl::TCustomControl::ParentShowHintChanged();
    SyncShowHint();
}

void TPieChartControl::Loaded() {
    vcl::TCustomControl::Loaded();
    SyncShowHint();
}

void TPieChartControl::FontChanged() {
    vcl::TCustomControl::FontChanged();
    chart_.AssignControlFont(Font()->Attributes(), Font()->Color());
}

void TPieChartControl::Paint() {
    if (gfx::Canvas* c = Canvas()->Native()) chart_.Paint(*c);
}

void TPieChartControl::MouseDown(vcl::TMouseButton button, vcl::TShiftState shift, int x, int y) {
    // Synced before every mouse event, so a ShowHint inherited from the parent is current when the
    // engine handles hover.
    SyncShowHint();
    vcl::TCustomControl::MouseDown(button, shift, x, y);
    chart_.MouseDown(ToChartButton(button), ToChartShift(shift), x, y);
}

void TPieChartControl::MouseMove(vcl::TShiftState shift, int x, int y) {
    SyncShowHint();
    vcl::TCustomControl::MouseMove(shift, x, y);
    chart_.MouseMove(ToChartShift(shift), x, y);
}

void TPieChartControl::MouseUp(vcl::TMouseButton button, vcl::TShiftState shift, int x, int y) {
    SyncShowHint();
    vcl::TCustomControl::MouseUp(button, shift, x, y);
    chart_.MouseUp(ToChartButton(button), ToChartShift(shift), x, y);
}

void TPieChartControl::MouseLeave() {
    vcl::TCustomControl::MouseLeave();
    chart_.MouseLeft();
}

// Returns null until the window handle exists.
gfx::Canvas* TPieChartControl::ChartScreenCanvas() { return HandleAllocated() ? Canvas()->Native() : nullptr; }

gfx::FontSpec TPieChartControl::HintFont() { return vcl::Screen->HintFont()->Attributes(); }

TRect TPieChartControl::DesktopWorkArea() { return vcl::Screen->WorkAreaRect(); }

void TPieChartControl::ShowHintWindow(TChartHintWindow& window) {
    // Only one hint window exists at a time, because any previous one is deleted first.
    HideHintWindow(window);
    hintWindow_ = new TChartHintWindowControl(this);
    hintWindow_->Font()->SetSpec(window.Font());
    // The framework's activation adds the 4 pixels and keeps the window on the desktop.
    TRect r = window.BoundsRect();
    // Taking the 4 pixels off here keeps the final height equal to what the engine measured.
    r.Bottom -= 4;
    hintWindow_->ActivateHint(r, window.Text());
}

void TPieChartControl::HideHintWindow(TChartHintWindow&) {
    if (!hintWindow_) return;
    hintWindow_->ReleaseHandle();
    delete hintWindow_;
    hintWindow_ = nullptr;
}

}  // namespace chart
