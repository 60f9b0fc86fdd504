/*
 * Builds the colour dialog and keeps values_ (red, green and blue, each 0..255) as the single
 * value that every view shows. Grid picks go to SetSelectedColor, bar moves and typed numbers go
 * to SetChannel, and both write values_ and then push it out to the other views. syncing_ is set
 * while views are being written, so the change events those writes raise return early instead of
 * re-entering. Refresh rewrites every view from values_.
 */
#include "skin/controls/TColorDialogForm.h"

#include <algorithm>
#include <string>

#include "skin/controls/DialogControls.h"
#include "vcl/TLabel.h"

namespace skin {

namespace {
// The number typed into a channel field: 0..255 (larger numbers count as 255), or -1
// when the field holds anything but digits.
int ParseChannel(const std::string& text) {
    // Anything longer than three characters is rejected before parsing, so value stays below 1000.
    // For example, "300" gives 255, "12a" gives -1, and "" gives -1.
    if (text.empty() || text.size() > 3) return -1;
    int value = 0;
    for (char ch : text) {
        if (ch < '0' || ch > '9') return -1;
        value = value * 10 + (ch - '0');
    }
    return std::min(value, 255);
}
}  // namespace

TColorDialogForm::TColorDialogForm(TComponent* owner, TSkinData* skinData) : vcl::TForm(owner) {
    SetBorderStyle(vcl::bsDialog);
    SetPosition(vcl::poScreenCenter);
    SetCaption("Farbe");
    SetClientSize(300, 240);
    grid_ = MakeDialogControl<TColorGrid>(this, skinData, {10, 10, 290, 90});
    // The grid raises OnChange only for mouse picks. The picked cell's colour replaces all three
    // channels at once.
    grid_->OnChange = [this](vcl::TObject*) {
        if (grid_->SelectedIndex() >= 0) SetSelectedColor(grid_->CellColor(grid_->SelectedIndex()));
    };
    const char* names[] = {"Rot:", "Grün:", "Blau:"};
    for (int i = 0; i < 3; ++i) {
        auto channel = static_cast<Channel>(i);
        // The rows are 30 pixels apart: red at 102, green at 132, blue at 162.
        int top = 102 + i * 30;
        auto* label = new vcl::TLabel(this);
        label->SetParent(this);
        label->SetBounds(10, top + 3, 40, 16);
        label->SetCaption(names[i]);
        bars_[channel] = MakeDialogControl<TSkinScrollBar>(this, skinData, {55, top, 225, top + 20});
        bars_[channel]->SetRange(0, 255, 0, 0);
        bars_[channel]->SetLargeChange(16);
        bars_[channel]->OnChange = [this, channel](vcl::TObject*) {
            SetChannel(channel, bars_[channel]->Position(), false);
        };
        edits_[channel] = MakeDialogControl<TSkinEdit>(this, skinData, {235, top, 290, top + 20});
        // Three characters match the longest input ParseChannel accepts.
        edits_[channel]->SetMaxLength(3);
        edits_[channel]->OnChange = [this, channel](vcl::TObject*) { EditChanged(channel); };
        // Entering a field selects its number, so typing replaces it.
        edits_[channel]->OnEnter = [this, channel](vcl::TObject*) { edits_[channel]->SelectAll(); };
    }
    preview_ = MakeDialogControl<TColorPreview>(this, skinData, {10, 195, 120, 230});
    ok_ = MakeDialogControl<TSkinButton>(this, skinData, {130, 200, 205, 225});
    ok_->SetCaption("OK");
    ok_->SetDefault(true);
    ok_->SetModalResult(vcl::mrOk);
    cancel_ = MakeDialogControl<TSkinButton>(this, skinData, {215, 200, 290, 225});
    cancel_->SetCaption("Abbrechen");
    cancel_->SetCancel(true);
    cancel_->SetModalResult(vcl::mrCancel);
    SetActiveControl(edits_[chRed]);
    // values_ starts at zero, so before any SetSelectedColor the dialog shows RGB(0, 0, 0).
    Refresh();
}

TColor TColorDialogForm::SelectedColor() const { return base::RGB(values_[0], values_[1], values_[2]); }

void TColorDialogForm::SetSelectedColor(TColor color) {
    TColor rgb = base::ColorToRGB(color);
    // The resolved colour is split into its three channels, and Refresh then rewrites every view
    // from them.
    values_ = {base::GetRValue(rgb), base::GetGValue(rgb), base::GetBValue(rgb)};
    Refresh();
}

void TColorDialogForm::SetChannel(Channel c, int value, bool fromEdit) {
    // A bar or edit written inside the guarded block below calls back here through its OnChange,
    // and that call returns at this line.
    if (syncing_) return;
    values_[c] = value;
    syncing_ = true;
    bars_[c]->SetPosition(value);
    // The field being typed in is not rewritten, so its text and caret stay as typed; "300" stays
    // "300" while the channel holds 255.
    if (!fromEdit) edits_[c]->SetEditText(std::to_string(value));
    syncing_ = false;
    // The grid marks the matching cell, or -1 clears the mark when no basic colour matches;
    // SetSelectedIndex fires no event, so this does not loop back.
    grid_->SetSelectedIndex(grid_->IndexOf(SelectedColor()));
    preview_->SetPreviewColor(SelectedColor());
}

void TColorDialogForm::EditChanged(Channel c) {
    if (syncing_) return;
    // Anything but a number leaves the channel as it was until the field holds one.
    int value = ParseChannel(edits_[c]->EditText());
    // Only a valid number goes on to SetChannel, with fromEdit true so the field keeps what was
    // typed.
    if (value >= 0) SetChannel(c, value, true);
}

void TColorDialogForm::Refresh() {
    // Every bar and edit is rewritten while guarded, so none of their change events reach
    // SetChannel or EditChanged.
    syncing_ = true;
    for (int i = 0; i < 3; ++i) {
        bars_[static_cast<size_t>(i)]->SetPosition(values_[static_cast<size_t>(i)]);
        edits_[static_cast<size_t>(i)]->SetEditText(std::to_string(values_[static_cast<size_t>(i)]));
    }
    syncing_ = false;
    grid_->SetSelectedIndex(grid_->IndexOf(SelectedColor()));
    preview_->SetPreviewColor(SelectedColor());
}

}  // namespace skin
