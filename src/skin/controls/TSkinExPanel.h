#pragma once
// The expanding panel (record "expanel"): a caption with a close button and a roll
// button. Rolling hides the visible children and shrinks the panel to its caption, across
// (rkRollVertical: the height) or sideways (rkRollHorizontal: the width, the caption then
// written upwards); unrolling restores the size and exactly the children it hid.

#include <vector>

#include "skin/controls/PartFaces.h"
#include "skin/controls/TSkinCustomControl.h"

namespace skin {

enum TExPanelRollKind { rkRollHorizontal, rkRollVertical };

class TSkinExPanel : public TSkinCustomControl {
public:
    explicit TSkinExPanel(TComponent* owner);
    ~TSkinExPanel() override;

    int DefaultCaptionHeight() const { return defaultCaptionHeight_; }
    void SetDefaultCaptionHeight(int h);
    bool ShowRollButton() const { return showRollButton_; }
    void SetShowRollButton(bool on) { showRollButton_ = on; Invalidate(); }
    bool ShowCloseButton() const { return showCloseButton_; }
    void SetShowCloseButton(bool on) { showCloseButton_ = on; Invalidate(); }
    bool RollState() const { return rollState_; }
    void SetRollState(bool on);
    TExPanelRollKind RollKind() const { return rollKind_; }
    void SetRollKind(TExPanelRollKind kind) { rollKind_ = kind; Invalidate(); }

    // The size along the rolling direction while rolled.
    int RolledSize();
    // Button rectangles of the current look (control coordinates); empty when hidden.
    TRect CloseButtonRect();
    TRect RollButtonRect();
    TRect ChildArea();

    void SetBounds(int left, int top, int width, int height) override;
    void ApplySkinChange() override;

    TNotifyEvent OnChangeRollState, OnClose;

    // The faces of the caption buttons the next paint shows, for either look.
    TExPanelFace Face() const;

protected:
    void DrawDefaultImage(gfx::Bitmap& bitmap) override;
    void DrawSkinImage(gfx::Bitmap& bitmap) override;
    // The two looks of a face: from the "expanel" record, and without skin.
    void DrawSkinLook(gfx::Bitmap& bitmap, const TExPanelFace& face);
    void DrawPlainLook(gfx::Bitmap& bitmap, const TExPanelFace& face);
    void AlignControls(TControl* control, TRect& rect) override;
    void MouseDown(TMouseButton button, TShiftState shift, int x, int y) override;
    void MouseMove(TShiftState shift, int x, int y) override;
    void MouseUp(TMouseButton button, TShiftState shift, int x, int y) override;
    void MouseEnter() override;
    void MouseLeave() override;
    void TextChanged() override { Invalidate(); }

private:
    struct Layout {
        TRect caption;  // where the text goes
        TRect close, roll;
        bool upwards = false;
    };
    const TDataSkinExPanelControl* PanelRecord() const { return RecordAs<TDataSkinExPanelControl>(); }
    Layout ComputeLayout();
    void TrackHot(int x, int y);
    void DrawButtonSkin(gfx::Canvas& c, const TRect& at, TRect normal, TRect active, TRect down,
                        const TControlFace& face);
    void DrawButtonPlain(gfx::Canvas& c, const TRect& at, bool isClose, const TControlFace& face);

    int defaultCaptionHeight_ = 21;
    bool showRollButton_ = true;
    bool showCloseButton_ = true;
    bool rollState_ = false;
    TExPanelRollKind rollKind_ = rkRollVertical;
    bool rolling_ = false;
    int sizeBeforeRoll_ = 0;
    std::vector<TControl*> hiddenByRoll_;
    // 0 the close button, 1 the roll button, -1 none (TExPanelButton's values).
    int hotButton_ = -1;
    int pressedButton_ = -1;
};

}  // namespace skin
