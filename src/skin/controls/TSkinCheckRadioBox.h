#pragma once
// The check box and the radio button: a check picture and a caption from a "checkradio"
// record, hover and focus, toggling on click, unchecking radio siblings of the same
// group, and OnClick by these rules: a radio box fires when it becomes (or is set)
// checked, a check box on every change; siblings are unchecked silently first.

#include "skin/controls/CheckRadioFace.h"
#include "skin/controls/TSkinFadeControl.h"

namespace skin {

class TSkinCheckRadioBox : public TSkinFadeControl {
public:
    explicit TSkinCheckRadioBox(TComponent* owner);
    ~TSkinCheckRadioBox() override;

    bool Checked() const { return checked_; }
    void SetChecked(bool on);
    bool Radio() const { return radio_; }
    void SetRadio(bool on);
    int GroupIndex() const { return groupIndex_; }
    void SetGroupIndex(int index) { groupIndex_ = index; }
    bool Flat() const { return flat_; }
    void SetFlat(bool on);

    virtual void Toggle();
    // The face the next paint shows, for every look.
    TControlFace Face() const;

    // Text and check-picture rectangles of the skinned layout (control coordinates).
    TRect TextRect() const { return textRect_; }
    TRect CheckRect() const { return checkRect_; }

    void FitSizeToSkin(int& width, int& height) override;
    void ApplySkinChange() override;
    bool DialogChar(char32_t ch, TShiftState shift) override;

protected:
    void Paint() override;
    void DrawDefaultImage(gfx::Bitmap& bitmap) override;
    // The looks of a face: from the "checkradio" record, over the parent's background
    // (Flat, with or without the record), and without skin.
    void DrawSkinLook(gfx::Bitmap& bitmap, const TControlFace& face);
    void DrawFlatLook(gfx::Bitmap& bitmap, const TControlFace& face);
    void DrawPlainLook(gfx::Bitmap& bitmap, const TControlFace& face);
    void MouseDown(TMouseButton button, TShiftState shift, int x, int y) override;
    void MouseUp(TMouseButton button, TShiftState shift, int x, int y) override;
    void MouseEnter() override;
    void MouseLeave() override;
    void KeyUp(uint16_t& key, TShiftState shift) override;
    void TextChanged() override { Invalidate(); }
    void BoundsChanged(bool sizeChanged) override;
    bool Morphing() const override;

private:
    const TDataSkinCheckRadioControl* BoxRecord() const { return RecordAs<TDataSkinCheckRadioControl>(); }
    TRect CheckPicture(const TControlFace& face) const;
    void DrawFace(gfx::Bitmap& bitmap, const TRect& source, const TControlFace& face);
    void DrawPlainBox(gfx::Canvas& c, int height, const TControlFace& face);

    bool checked_ = false;
    bool radio_ = false;
    int groupIndex_ = 0;
    bool flat_ = false;
    TRect textRect_, checkRect_;
};

}  // namespace skin
