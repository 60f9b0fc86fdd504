/*
 * Fills a combo box with named colours and draws each item as a swatch, optionally with its name.
 * RebuildList builds the items from a fixed table according to the exStyle_ flags. An optional
 * "Custom..." entry at index 0 holds a user-chosen colour. Selected and SetSelected keep selected_
 * while no list is built, and map the colour to an item once it is. The custom entry opens a
 * colour dialog from ListClosed or from Enter in KeyDown.
 */
#include "skin/controls/TSkinColorComboBox.h"

#include <array>

#include "base/ShortCut.h"
#include "skin/controls/DefaultLook.h"
#include "skin/controls/TSkinColorDialog.h"

namespace skin {

namespace {
struct ColorEntry {
    const char* name;
    TColor color;
};
// The identifier table, in its order: 16 standard, 4 extended, 29 system colours.
const std::array<ColorEntry, 49> kColorTable{{
    {"clBlack", clBlack}, {"clMaroon", clMaroon}, {"clGreen", clGreen}, {"clOlive", clOlive},
    {"clNavy", clNavy}, {"clPurple", clPurple}, {"clTeal", clTeal}, {"clGray", clGray},
    {"clSilver", clSilver}, {"clRed", clRed}, {"clLime", clLime}, {"clYellow", clYellow},
    {"clBlue", clBlue}, {"clFuchsia", clFuchsia}, {"clAqua", clAqua}, {"clWhite", clWhite},
    {"clMoneyGreen", clMoneyGreen}, {"clSkyBlue", clSkyBlue}, {"clCream", clCream},
    {"clMedGray", clMedGray},
    {"clActiveBorder", clActiveBorder}, {"clActiveCaption", clActiveCaption},
    {"clAppWorkSpace", clAppWorkSpace}, {"clBackground", clBackground}, {"clBtnFace", clBtnFace},
    {"clBtnHighlight", clBtnHighlight}, {"clBtnShadow", clBtnShadow}, {"clBtnText", clBtnText},
    {"clCaptionText", clCaptionText}, {"clDefault", clDefault},
    {"clGradientActiveCaption", clGradientActiveCaption},
    {"clGradientInactiveCaption", clGradientInactiveCaption}, {"clGrayText", clGrayText},
    {"clHighlight", clHighlight}, {"clHighlightText", clHighlightText},
    {"clInactiveBorder", clInactiveBorder}, {"clInactiveCaption", clInactiveCaption},
    {"clInactiveCaptionText", clInactiveCaptionText}, {"clInfoBk", clInfoBk}, {"clInfoText", clInfoText},
    {"clMenu", clMenu}, {"clMenuText", clMenuText}, {"clNone", clNone}, {"clScrollBar", clScrollBar},
    {"cl3DDkShadow", cl3DDkShadow}, {"cl3DLight", cl3DLight}, {"clWindow", clWindow},
    {"clWindowFrame", clWindowFrame}, {"clWindowText", clWindowText},
}};
// The custom entry's caption. While cbCustomColor is set, it always sits at index 0.
constexpr const char* kCustomItem = "Custom...";
}  // namespace

std::string PrettyColorName(const std::string& identifier) {
    // Strips the "cl" prefix and puts a space before each capital after the first character:
    // "clMoneyGreen" becomes "Money Green".
    std::string name = identifier.rfind("cl", 0) == 0 ? identifier.substr(2) : identifier;
    std::string out;
    for (size_t i = 0; i < name.size(); ++i) {
        if (i > 0 && name[i] >= 'A' && name[i] <= 'Z') out += ' ';
        out += name[i];
    }
    return out;
}

TSkinColorComboBox::TSkinColorComboBox(TComponent* owner) : TSkinCustomComboBox(owner) {}

void TSkinColorComboBox::CreateWnd() {
    TSkinCustomComboBox::CreateWnd();
    RebuildList();
}

void TSkinColorComboBox::RebuildList() {
    TPopupListBox* list = ListBox();
    list->Clear();
    struct Item {
        std::string text;
        TColor color;
    };
    std::vector<Item> items;
    for (const ColorEntry& e : kColorTable)
        items.push_back({exStyle_ & cbPrettyNames ? PrettyColorName(e.name) : e.name, e.color});
    // Only the first item with that colour is removed.
    auto eraseColor = [&](TColor c) {
        for (size_t i = 0; i < items.size(); ++i)
            if (items[i].color == c) {
                items.erase(items.begin() + static_cast<long>(i));
                return;
            }
    };
    // clNone and clDefault lie in the system part, past index 20, so removing them leaves the
    // 16/20 boundaries used below intact.
    if (!(exStyle_ & cbIncludeNone)) eraseColor(clNone);
    if (!(exStyle_ & cbIncludeDefault)) eraseColor(clDefault);
    // Items 20 and beyond are the system colours.
    if (!(exStyle_ & cbSystemColors) && items.size() > 20) items.erase(items.begin() + 20, items.end());
    if (!(exStyle_ & cbExtendedColors) && items.size() > 16)
        items.erase(items.begin() + 16, items.begin() + std::min<long>(20, static_cast<long>(items.size())));
    // The standard colours are cut last, after the higher sections have already been removed.
    if (!(exStyle_ & cbStandardColors))
        items.erase(items.begin(), items.begin() + std::min<long>(16, static_cast<long>(items.size())));
    // Inserted after the cuts, so the section indices above were never shifted by it.
    if (exStyle_ & cbCustomColor) items.insert(items.begin(), {kCustomItem, customColor_});
    for (const Item& i : items) list->AddItem(i.text, static_cast<intptr_t>(i.color));
    built_ = true;
    // Applies a colour chosen before the list existed, or reapplies the current one.
    SetSelected(selected_);
}

void TSkinColorComboBox::SetExStyle(TColorBoxStyle style) {
    exStyle_ = style;
    // The box stays enabled only if at least one colour group or the custom entry is present.
    // cbIncludeNone and cbIncludeDefault alone leave it disabled.
    SetEnabled((style & (cbStandardColors | cbExtendedColors | cbSystemColors | cbCustomColor)) != 0);
    RebuildList();
    if (ItemIndex() == -1 && ItemCount() > 0) SetItemIndex(0);
}

TColor TSkinColorComboBox::Selected() const {
    // Before the first RebuildList there are no items, so only the stored colour is available.
    if (!built_) return selected_;
    int i = ItemIndex();
    return i < 0 ? kNoColorSelected : ItemColor(i);
}

void TSkinColorComboBox::SetSelected(TColor color) {
    if (!built_) {
        selected_ = color;
        return;
    }
    int found = -1;
    // The search skips the custom slot, so a colour that also appears in the table selects its
    // named entry.
    int first = (exStyle_ & cbCustomColor) ? 1 : 0;
    for (int i = first; i < ItemCount() && found < 0; ++i)
        if (ItemColor(i) == color) found = i;
    // An unknown colour is taken into the custom slot, except kNoColorSelected.
    if (found < 0 && (exStyle_ & cbCustomColor) && color != kNoColorSelected) {
        customColor_ = color;
        ListBox()->SetItemValue(0, static_cast<intptr_t>(color));
        found = 0;
    }
    if (found < 0) {
        // Nothing carries the colour: no selection; ItemIndex -1 keeps Text.
        ListBox()->SetItemIndex(-1);
        Invalidate();
        // A programmatic clear reports a click only at run time, not while loading or designing.
        if (!IsLoading() && !IsDesigning()) FireClick();
    } else {
        SetItemIndex(found);
    }
    selected_ = color;
}

// --- the custom colour ----------------------------------------------------------------

bool TSkinColorComboBox::ExecuteCustomColorDialog(TColor& color) {
    TSkinColorDialog dialog(nullptr);
    dialog.SetSkinData(SkinData());
    dialog.SetColor(color);
    // Cancelling leaves customColor_, the list and the selection unchanged.
    if (!dialog.Execute()) return false;
    color = dialog.Color();
    return true;
}

void TSkinColorComboBox::PickCustomColor() {
    // Without the custom style, index 0 is an ordinary colour, so no dialog is opened.
    if (!(exStyle_ & cbCustomColor) || ItemCount() == 0) return;
    TColor color = customColor_;
    if (!ExecuteCustomColorDialog(color)) return;
    customColor_ = color;
    ListBox()->SetItemValue(0, static_cast<intptr_t>(color));
    selected_ = color;
    Invalidate();
    FireClick();
    if (OnChange) OnChange(this);
}

void TSkinColorComboBox::ListClosed(bool accepted) {
    // Only an accepted close on the custom entry asks for a colour. Dismissing the list does not.
    if (accepted && CustomItemSelected()) PickCustomColor();
}

bool TSkinColorComboBox::WantsKey(uint16_t key, TShiftState shift) const {
    // Claims Enter while the custom entry is selected, so the key reaches KeyDown below.
    if (key == base::VK_RETURN && CustomItemSelected()) return true;
    return TSkinCustomComboBox::WantsKey(key, shift);
}

void TSkinColorComboBox::KeyDown(uint16_t& key, TShiftState shift) {
    // Enter on the selected "Custom..." item with the list closed asks for its colour;
    // with the list open, closing it does.
    bool pick = key == base::VK_RETURN && !IsListOpen() && CustomItemSelected();
    // pick is computed before the base class runs, because the base's Enter handling can change
    // whether the list is open.
    TSkinCustomComboBox::KeyDown(key, shift);
    if (pick) PickCustomColor();
}

// --- drawing -------------------------------------------------------------------------

void TSkinColorComboBox::DrawItemContent(gfx::Canvas& c, int index, const TRect& itemRect,
                                           const TRect& textRect, TItemState state,
                                           const gfx::Font& font, TColor color) {
    // A user draw handler replaces the swatch drawing entirely.
    if (OnComboBoxDrawItem || OnListBoxDrawItem) {
        TSkinCustomComboBox::DrawItemContent(c, index, itemRect, textRect, state, font, color);
        return;
    }
    TRect swatch = textRect.Inflate(-2, -2);
    TColor fill = ItemColor(index);
    // clDefault and clNone are drawn with the configurable colours, not as their own values.
    if (fill == clDefault) fill = defaultColorColor_;
    if (fill == clNone) fill = noneColorColor_;
    // With names shown, the swatch shrinks to a square as wide as it is tall.
    if (showNames_) swatch.Right = swatch.Left + swatch.Height();
    FillFramed(c, swatch, clBlack, fill);
    if (!showNames_) return;
    // The name starts 5 pixels after the swatch's width, plus 2 more when it is drawn.
    int x = textRect.Left + swatch.Width() + 5;
    c.Save();
    c.IntersectClipRect(textRect);
    c.SetFont(font);
    c.SetFontColor(color);
    c.Brush().style = gfx::BrushStyle::Clear;
    c.TextOut(x + 2, textRect.Top + (textRect.Height() - font.Height()) / 2, ListBox()->Item(index));
    c.Restore();
}

}  // namespace skin
