#pragma once
// The colour combo box: one item per colour of the identifier table (standard, extended
// and system colours, optionally "none", "default" and a "Custom..." item), each drawn as
// a swatch with or without its name. The list is built when the window is created or the
// style changes; Selected chooses the item carrying a colour.

#include <cstdint>

#include "skin/controls/TSkinCustomComboBox.h"

namespace skin {

enum TColorBoxStyleValue : unsigned {
    cbStandardColors = 1u << 0,
    cbExtendedColors = 1u << 1,
    cbSystemColors = 1u << 2,
    cbIncludeNone = 1u << 3,
    cbIncludeDefault = 1u << 4,
    cbCustomColor = 1u << 5,
    cbPrettyNames = 1u << 6,
};
using TColorBoxStyle = unsigned;

// The value Selected reads when nothing is selected.
constexpr TColor kNoColorSelected = static_cast<TColor>(0xFF000000u);

class TSkinColorComboBox : public TSkinCustomComboBox {
public:
    explicit TSkinColorComboBox(TComponent* owner);

    TColorBoxStyle ExStyle() const { return exStyle_; }
    void SetExStyle(TColorBoxStyle style);
    TColor Selected() const;
    void SetSelected(TColor color);
    bool ShowNames() const { return showNames_; }
    void SetShowNames(bool on) { showNames_ = on; Invalidate(); }
    TColor DefaultColorColor() const { return defaultColorColor_; }
    void SetDefaultColorColor(TColor c) { defaultColorColor_ = c; Invalidate(); }
    TColor NoneColorColor() const { return noneColorColor_; }
    void SetNoneColorColor(TColor c) { noneColorColor_ = c; Invalidate(); }

    TColor ItemColor(int index) const { return static_cast<TColor>(ListBox()->ItemValue(index)); }
    void RebuildList();
    // The colour the "Custom..." item carries.
    TColor CustomColor() const { return customColor_; }
    // Asks for a colour for the "Custom..." item, starting at its colour; on
    // confirmation the item takes it, the box repaints, and OnClick then OnChange fire.
    void PickCustomColor();

    bool WantsKey(uint16_t key, TShiftState shift) const override;

protected:
    // Shows the colour dialog; false when the user cancelled. Replaceable, so a box can
    // bring its own picker.
    virtual bool ExecuteCustomColorDialog(TColor& color);
    bool CustomItemSelected() const { return (exStyle_ & cbCustomColor) && ItemIndex() == 0; }
    void ListClosed(bool accepted) override;
    void KeyDown(uint16_t& key, TShiftState shift) override;
    void CreateWnd() override;
    void DrawItemContent(gfx::Canvas& c, int index, const TRect& itemRect, const TRect& textRect,
                         TItemState state, const gfx::Font& font, TColor color) override;

private:
    TColorBoxStyle exStyle_ = cbStandardColors | cbExtendedColors | cbSystemColors;
    TColor selected_ = 0;
    bool showNames_ = true;
    TColor defaultColorColor_ = 0;
    TColor noneColorColor_ = 0;
    TColor customColor_ = clBlack;
    bool built_ = false;
};

// "clMoneyGreen" as "Money Green".
std::string PrettyColorName(const std::string& identifier);

}  // namespace skin
