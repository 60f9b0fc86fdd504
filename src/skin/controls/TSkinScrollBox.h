#pragma once
// The scroll box: a container whose skin frame lies in the non-client area, with a tiled
// background, that can scroll its children with attached skinned scroll bars placed
// elsewhere (each shown only while the children reach beyond the client area).

#include "skin/controls/NonClientFrame.h"
#include "skin/controls/TSkinPanel.h"

namespace skin {

class TSkinScrollBar;

class TSkinScrollBox : public TSkinCustomControl {
public:
    explicit TSkinScrollBox(TComponent* owner);
    ~TSkinScrollBox() override;

    TSkinBorderStyle BorderStyle() const { return borderStyle_; }
    void SetBorderStyle(TSkinBorderStyle style);
    TSkinScrollBar* VScrollBar() const { return vBar_; }
    void SetVScrollBar(TSkinScrollBar* bar);
    TSkinScrollBar* HScrollBar() const { return hBar_; }
    void SetHScrollBar(TSkinScrollBar* bar);

    TFrameInsets FrameInsets();
    // Compares the children's extent with the client area and updates the bars.
    void UpdateScrollBars();

    void ApplySkinChange() override;
    void WndProc(TMessage& message) override;

protected:
    void Paint() override;
    void DrawDefaultImage(gfx::Bitmap& bitmap) override;
    void DrawSkinImage(gfx::Bitmap& bitmap) override;
    TRect ClientRectWithoutHandle() const override;
    void BoundsChanged(bool sizeChanged) override;
    // Aligned children take their places in the scrolled area: the client area shifted by
    // the bar positions, at least as large as the bars' ranges.
    void AlignControls(TControl* control, TRect& rect) override;
    void VisibleChanged() override;
    void Notification(TComponent* component, vcl::TOperation operation) override;

private:
    const TDataSkinScrollBoxControl* BoxRecord() const { return RecordAs<TDataSkinScrollBoxControl>(); }
    void PaintFrame();
    void AttachBar(TSkinScrollBar* bar, bool vertical);
    void ScrollChildren(int dx, int dy);
    void UpdateBar(TSkinScrollBar* bar, bool vertical);

    TSkinBorderStyle borderStyle_ = bvFrame;
    TSkinScrollBar* vBar_ = nullptr;
    TSkinScrollBar* hBar_ = nullptr;
    int vPos_ = 0, hPos_ = 0;
};

}  // namespace skin
