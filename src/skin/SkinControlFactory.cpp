// The kinds of [SKINCONTROLS] and the record class each one creates.

#include <functional>

#include "skin/SkinControlRecords.h"
#include "skin/SkinExtraControlRecords.h"

namespace skin {
namespace {

// One instantiation per record type turns each constructor into a plain function pointer that the
// constexpr table can hold.
template <typename Record>
std::unique_ptr<TDataSkinControl> Make(std::string name) {
    return std::make_unique<Record>(std::move(name));
}

struct ControlKind {
    std::string_view kind;
    std::unique_ptr<TDataSkinControl> (*create)(std::string);
};

// Kinds are compared exactly and case-sensitively, and the first equal entry wins.
constexpr ControlKind kControlKinds[] = {
    {"panel", Make<TDataSkinPanelControl>},
    {"expanel", Make<TDataSkinExPanelControl>},
    {"menubutton", Make<TDataSkinMenuButtonControl>},
    {"button", Make<TDataSkinButtonControl>},
    {"checkradio", Make<TDataSkinCheckRadioControl>},
    {"gauge", Make<TDataSkinGaugeControl>},
    {"splitter", Make<TDataSkinSplitterControl>},
    {"trackbar", Make<TDataSkinTrackBarControl>},
    {"label", Make<TDataSkinLabelControl>},
    {"stdlabel", Make<TDataSkinStdLabelControl>},
    {"updown", Make<TDataSkinUpDownControl>},
    {"grid", Make<TDataSkinGridControl>},
    {"tab", Make<TDataSkinTabControl>},
    {"mainmenubar", Make<TDataSkinMainMenuBar>},
    {"controlbar", Make<TDataSkinControlBar>},
    {"memo", Make<TDataSkinMemoControl>},
    {"edit", Make<TDataSkinEditControl>},
    {"checklistbox", Make<TDataSkinCheckListBox>},
    {"listbox", Make<TDataSkinListBox>},
    {"combobox", Make<TDataSkinComboBox>},
    {"scrollbar", Make<TDataSkinScrollBarControl>},
    {"spinedit", Make<TDataSkinSpinEditControl>},
    {"scrollbox", Make<TDataSkinScrollBoxControl>},
    {"treeview", Make<TDataSkinTreeView>},
    {"bevel", Make<TDataSkinBevel>},
    {"slider", Make<TDataSkinSlider>},
    {"listview", Make<TDataSkinListView>},
    {"richedit", Make<TDataSkinRichEdit>},
};

}  // namespace

// This is a linear search over the 28 kinds. The name goes to the record's constructor, which for
// the base records stores it as SectionName.
std::unique_ptr<TDataSkinControl> CreateControlRecord(std::string_view kind, std::string name) {
    for (const ControlKind& k : kControlKinds)
        if (k.kind == kind) return k.create(std::move(name));
    // An unknown kind yields nullptr, so callers must check before calling ReadFrom.
    return nullptr;
}

}  // namespace skin
