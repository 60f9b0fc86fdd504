#pragma once
// The window of the colour dialog, built from the skinned controls: a grid of basic
// colours, a scroll bar and a number field for each of red, green and blue, a preview,
// "OK" (default) and "Abbrechen" (cancel). The three channels always agree: picking a
// cell, moving a bar or typing a number updates the other two views and the preview.

#include <array>

#include "skin/controls/TColorSwatches.h"
#include "skin/controls/TSkinButton.h"
#include "skin/controls/TSkinEdit.h"
#include "skin/controls/TSkinScrollBar.h"
#include "vcl/TForm.h"

namespace skin {

class TColorDialogForm : public vcl::TForm {
public:
    TColorDialogForm(TComponent* owner, TSkinData* skinData);

    enum Channel { chRed, chGreen, chBlue };

    // The colour shown (0x00BBGGRR); system colours are resolved when set.
    TColor SelectedColor() const;
    void SetSelectedColor(TColor color);

    TColorGrid* Grid() const { return grid_; }
    TSkinScrollBar* ChannelBar(Channel c) const { return bars_[c]; }
    TSkinEdit* ChannelEdit(Channel c) const { return edits_[c]; }
    TColorPreview* Preview() const { return preview_; }
    TSkinButton* OkButton() const { return ok_; }
    TSkinButton* CancelButton() const { return cancel_; }

private:
    void SetChannel(Channel c, int value, bool fromEdit);
    void EditChanged(Channel c);
    void Refresh();

    std::array<int, 3> values_{};
    bool syncing_ = false;
    TColorGrid* grid_ = nullptr;
    std::array<TSkinScrollBar*, 3> bars_{};
    std::array<TSkinEdit*, 3> edits_{};
    TColorPreview* preview_ = nullptr;
    TSkinButton* ok_ = nullptr;
    TSkinButton* cancel_ = nullptr;
};

}  // namespace skin
