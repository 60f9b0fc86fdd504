#pragma once
// The drive selector: a combo box over the drive list model, each item drawn with the
// picture of its drive type. The list is built, and the current drive selected through
// ItemIndex (with OnChange and OnClick), when the window is created. Its own OnChange
// makes the chosen entry's drive the current one (a host that sets OnChange replaces it).
// The rows of the open list show, after the entry text and greyed, where the letter
// points (the drive's folder); the box itself shows the entry text alone.

#include <memory>

#include "drive/TDriveList.h"
#include "skin/controls/TSkinComboBox.h"

namespace skin {

class TSkinDriveComboBox : public TSkinComboBox {
public:
    explicit TSkinDriveComboBox(TComponent* owner);
    ~TSkinDriveComboBox() override;

    // The machine whose drives are listed (the real one unless a test gives another).
    void UseDrives(const os::DriveSystem& drives);
    drive::TDriveList& DriveList() { return *drives_; }
    // The case of the entries' texts; a change rebuilds the entries and selects the
    // current drive again.
    drive::TTextCase TextCase() const { return drives_->TextCase(); }
    void SetTextCase(drive::TTextCase textCase);
    // Builds the items from the machine and selects the current drive.
    virtual void RebuildDriveList();
    // The entries again from the machine after its mount table changed: the selected drive
    // stays selected (found by its folder and source; its letter may have changed), else
    // the first entry is. When anything changed, the selection is set through ItemIndex,
    // with OnChange (if the text changed) and OnClick, so the host shows it. Returns
    // whether the entries changed.
    bool FollowDrives();

protected:
    void CreateWnd() override;
    void DrawItemContent(gfx::Canvas& c, int index, const TRect& itemRect, const TRect& textRect,
                         TItemState state, const gfx::Font& font, TColor color) override;

private:
    // The greyed folder at the right of a list row, shortened with "..." when room is short.
    void DrawMountPoint(gfx::Canvas& c, const drive::TDriveItem& item, int textRight, const TRect& textRect,
                        TItemState state, TColor color);
    // The items from the model, and the model's selection set as ItemIndex.
    void ShowModel();

    std::unique_ptr<drive::TDriveList> drives_;
    bool drawingListRow_ = false;
};

}  // namespace skin
