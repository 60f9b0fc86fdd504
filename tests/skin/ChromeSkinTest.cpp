// The embedded Chrome skin loads and keeps the geometry the program relies on.

#include <gtest/gtest.h>

#include "skin/EmbeddedSkin.h"
#include "skin/SkinExtraControlRecords.h"
#include "skin/SkinRegions.h"
#include "SkinTestSupport.h"

using namespace skin;

namespace {

// Each test gets a fresh TSkinData loaded from the embedded Chrome skin. `chrome` keeps the packed
// form, so a test can unpack and inspect the raw container next to the parsed data.
class ChromeSkin : public ::testing::Test {
protected:
    TSkinData data;
    TCompressedStoredSkin chrome;
    void SetUp() override {
        // The error callback turns any load report into a test failure. ASSERT_TRUE stops the test
        // when loading returns false, so no test body runs on a half-loaded skin.
        ASSERT_TRUE(LoadEmbeddedChromeSkin(data, chrome, [](const std::string& e) { FAIL() << e; }));
    }
    // Finds a control record by section name and checks that it has the expected record class. A
    // missing name and a record of another class both give null from dynamic_cast.
    template <typename Record>
    const Record& Control(const char* name) {
        auto* r = dynamic_cast<const Record*>(data.ControlRecord(data.FindControlRecord(name)));
        EXPECT_NE(r, nullptr) << name;
        // On null the failure is recorded but the test goes on with a static, empty-named record,
        // one per Record type. Later field checks then compare against its defaults instead of
        // dereferencing null.
        static Record none("");
        return r ? *r : none;
    }
    // Same lookup as Control, done over the object records (buttons, caption, menu items) instead
    // of the controls.
    template <typename Record>
    const Record& Object(const char* name) {
        auto* r = dynamic_cast<const Record*>(data.ObjectRecord(data.FindObjectRecord(name)));
        EXPECT_NE(r, nullptr) << name;
        static Record none("");
        return r ? *r : none;
    }
};

// Classifies a record by which stretch points are set. Corners needs both coordinates of
// rightbottompoint nonzero. Horizontal needs a nonzero righttoppoint without corners. Vertical
// needs a nonzero leftbottompoint with neither. The button's right-top (24,13) and right-bottom
// (0,0) make it Horizontal.
bool Corners(const TDataSkinCustomControl& r) { return r.rightbottompoint.X != 0 && r.rightbottompoint.Y != 0; }
bool Horizontal(const TDataSkinCustomControl& r) {
    return !Corners(r) && (r.righttoppoint.X != 0 || r.righttoppoint.Y != 0);
}
// A record with all three points at zero counts as none of the three kinds.
bool Vertical(const TDataSkinCustomControl& r) {
    return !Corners(r) && !Horizontal(r) && (r.leftbottompoint.X != 0 || r.leftbottompoint.Y != 0);
}

}  // namespace

TEST_F(ChromeSkin, ContainerAndFrame) {
    // Unpack inflates the stored bytes back into the container. Its first byte is the container
    // version, and 1 is the version that loads.
    std::vector<uint8_t> c = chrome.Unpack();
    // The second packed byte equals the header byte the importer writes when packing at level
    // nine.
    EXPECT_EQ(chrome.CompressedData()[1], 0xDA);
    EXPECT_EQ(c[0], 1);
    EXPECT_EQ(data.Picture().Width(), 162);
    EXPECT_EQ(data.Picture().Height(), 140);
    EXPECT_TRUE(data.InactivePicture().IsEmpty());
    // In the mask, black marks pixels inside the window shape, as the region check at the end of
    // this test confirms.
    EXPECT_EQ(data.Mask().Width(), 162);
    EXPECT_FALSE(data.Mask().IsBlack(0, 0));  // rounded top corners cut away
    EXPECT_TRUE(data.Mask().IsBlack(0, 139));

    const TFormInfo& f = data.FormInfo();
    EXPECT_EQ(f.clientrect, TRect(5, 24, 157, 135));
    // All four stretch points lie within the client rectangle's bounds, edges included: X from 5
    // to 157, Y from 24 to 135.
    for (TPoint p : {f.lefttoppoint, f.righttoppoint, f.leftbottompoint, f.rightbottompoint}) {
        EXPECT_GE(p.X, 5);
        EXPECT_LE(p.X, 157);
        EXPECT_GE(p.Y, 24);
        EXPECT_LE(p.Y, 135);
    }
    // The frame alone: 162 x (140 - 111) = 162 x 29.
    EXPECT_EQ(data.Picture().Height() - f.clientrect.Height(), 29);
    EXPECT_FALSE(f.maskrectarea.IsEmpty());
    EXPECT_GT(f.borderwidth, 0);
    EXPECT_NE(f.hittestrightbottompoint, TPoint());
    EXPECT_TRUE(f.autorenderinginactiveimage);
    EXPECT_FALSE(f.captionrect.IsEmpty());

    EXPECT_GE(data.FindObjectRecord("caption"), 0);
    const int rollup = data.FindObjectRecord("rollupbutton");
    const int tray = data.FindObjectRecord("traybutton");
    // The tray button's record must come after the roll-up button's, and despite its name it
    // carries the roll-up command.
    EXPECT_GT(tray, rollup);
    auto& t = Object<TDataSkinStdButton>("traybutton");
    EXPECT_EQ(t.command, cmRollUp);
    EXPECT_EQ(t.skinrect, TRect(1, 9, 15, 23));
    EXPECT_GE(f.captionrect.Left, t.skinrect.Right);  // the system menu button cannot cover it
    EXPECT_EQ(Object<TDataSkinStdButton>("closebutton").command, cmClose);
    EXPECT_EQ(Object<TDataSkinStdButton>("minbutton").command, cmMinimize);
    EXPECT_EQ(Object<TDataSkinStdButton>("sysmenubutton").command, cmSysMenu);
    auto& max = Object<TDataSkinStdButton>("maxbutton");
    EXPECT_EQ(max.command, cmMaximize);
    // Maximize and close must draw from different active pictures.
    EXPECT_NE(max.activepictureindex, Object<TDataSkinStdButton>("closebutton").activepictureindex);

    // The window shape: the mask turns into a region without the corner pixels.
    auto region = TileFrameRegion(data.Mask(), {f.lefttoppoint, f.righttoppoint, f.leftbottompoint,
                                                f.rightbottompoint, f.clientrect},
                                  162, 140, {f.lefttoppoint, f.righttoppoint, f.leftbottompoint,
                                             f.rightbottompoint, f.clientrect});
    // Source and target geometry above are identical, at the mask's own 162 x 140 size, so the
    // region is the mask unstretched. The corner pixel (0,0) falls outside and (80,0) on the top
    // edge falls inside.
    ASSERT_TRUE(region.has_value());
    EXPECT_FALSE(region->Contains(0, 0));
    EXPECT_TRUE(region->Contains(80, 0));
}

TEST_F(ChromeSkin, ControlGeometry) {
    auto& button = Control<TDataSkinButtonControl>("button");
    EXPECT_EQ(button.skinrect.Height(), 25);
    EXPECT_EQ(button.righttoppoint, TPoint(24, 13));
    EXPECT_EQ(button.rightbottompoint, TPoint(0, 0));
    EXPECT_TRUE(Horizontal(button));
    // The disabled state has no picture rectangle of its own.
    EXPECT_TRUE(button.disabledskinrect.IsEmpty());
    EXPECT_FALSE(button.morphing);
    EXPECT_NE(button.disabledfontcolor, button.font.fontcolor);
    EXPECT_TRUE(Corners(Control<TDataSkinButtonControl>("resizebutton")));

    // Each of these panel kinds stretches by four corner points and has neither a roll-up marker
    // nor a check image.
    for (const char* name : {"panel", "groupbox", "toolpanel", "statusbar", "bigtoolpanel"}) {
        auto& p = Control<TDataSkinPanelControl>(name);
        EXPECT_TRUE(Corners(p)) << name;
        EXPECT_TRUE(p.rollupmarkerrect.IsEmpty()) << name;
        EXPECT_TRUE(p.checkimagerect.IsEmpty()) << name;
    }
    auto& panel = Control<TDataSkinPanelControl>("panel");
    // The panel's client area is its skin rectangle inset by 2 pixels on every side, whatever the
    // skin's size.
    EXPECT_EQ(panel.clientrect, TRect(2, 2, panel.skinrect.Width() - 2, panel.skinrect.Height() - 2));
    auto& group = Control<TDataSkinPanelControl>("groupbox");
    EXPECT_EQ(group.skinrect.Width(), 59);
    EXPECT_EQ(group.skinrect.Height(), 52);
    EXPECT_EQ(group.lefttoppoint, TPoint(8, 20));
    EXPECT_EQ(group.righttoppoint, TPoint(50, 21));
    EXPECT_EQ(group.leftbottompoint, TPoint(5, 45));
    EXPECT_EQ(group.rightbottompoint, TPoint(52, 46));
    EXPECT_EQ(group.captionrect, TRect(3, 2, 56, 18));
    EXPECT_EQ(group.alignment, taCenter);

    auto& ex = Control<TDataSkinExPanelControl>("expanel");
    EXPECT_TRUE(Corners(ex));
    // The expanel's client area starts 20 pixels down, matching the height of its vertical roll
    // picture, and is inset by 1 pixel on the other three sides.
    EXPECT_EQ(ex.clientrect, TRect(1, 20, ex.skinrect.Width() - 1, ex.skinrect.Height() - 1));
    EXPECT_EQ(ex.rollvskinrect.Height(), 20);
    EXPECT_EQ(ex.rollhskinrect.Width(), 20);
    auto& box = Control<TDataSkinScrollBoxControl>("scrollbox");
    EXPECT_TRUE(Corners(box));
    EXPECT_EQ(box.clientrect, TRect(1, 1, box.skinrect.Width() - 1, box.skinrect.Height() - 1));

    auto& combo = Control<TDataSkinComboBox>("combobox");
    EXPECT_EQ(combo.skinrect.Width(), 58);
    EXPECT_EQ(combo.skinrect.Height(), 21);
    // The combo box button occupies x 41 to 58 at the right edge over the full 21-pixel height.
    // The client area ends at 39, 2 pixels short of the button.
    EXPECT_EQ(combo.buttonrect, TRect(41, 0, 58, 21));
    EXPECT_EQ(combo.clientrect, TRect(2, 2, 39, 19));
    EXPECT_TRUE(Horizontal(combo));
    EXPECT_TRUE(combo.activebuttonrect.IsEmpty());
    // The combo box refers by name to the listbox record checked next.
    EXPECT_EQ(combo.listboxname, "listbox");
    auto& list = Control<TDataSkinListBox>("listbox");
    EXPECT_EQ(list.itemrect.Height(), 21);
    // Eight items of 21 pixels plus the listbox frame (skin height minus client height) must come
    // to 172, which leaves 4 pixels of frame.
    EXPECT_EQ(8 * 21 + list.skinrect.Height() - list.clientrect.Height(), 172);

    auto& radio = Control<TDataSkinCheckRadioControl>("radiobox");
    EXPECT_TRUE(Horizontal(radio));
    EXPECT_TRUE(Horizontal(Control<TDataSkinCheckRadioControl>("checkbox")));
    EXPECT_EQ(radio.skinrect.Width(), 33);
    EXPECT_EQ(radio.skinrect.Height(), 19);
    // The 13 x 13 check picture fills the check area 3..16 exactly, and the text area starts 4
    // pixels to its right.
    EXPECT_EQ(radio.checkimagearea, TRect(3, 3, 16, 16));
    EXPECT_EQ(radio.textarea, TRect(20, 3, 30, 16));
    EXPECT_EQ(radio.checkimagerect.Width(), 13);
    EXPECT_EQ(radio.checkimagerect.Height(), 13);

    // Both horizontal scroll bars classify as Horizontal by their set points, and the vertical one
    // as Vertical.
    EXPECT_TRUE(Horizontal(Control<TDataSkinScrollBarControl>("hscrollbar")));
    EXPECT_TRUE(Horizontal(Control<TDataSkinScrollBarControl>("bothhscrollbar")));
    EXPECT_TRUE(Vertical(Control<TDataSkinScrollBarControl>("vscrollbar")));
    auto& edit = Control<TDataSkinEditControl>("edit");
    EXPECT_EQ(edit.skinrect.Width(), 57);
    EXPECT_EQ(edit.skinrect.Height(), 21);
    EXPECT_EQ(edit.clientrect, TRect(3, 3, 54, 18));
}

TEST_F(ChromeSkin, MenusAndEveryKind) {
    auto& bar = Control<TDataSkinMainMenuBar>("mainmenubar");
    EXPECT_EQ(bar.skinrect.Height(), 22);
    // The bar's items area is inset by 1 pixel and runs from 1 to 21, 20 pixels high, the same
    // height as its item record.
    EXPECT_EQ(bar.itemsrect, TRect(1, 1, bar.skinrect.Width() - 1, 21));
    // The item record is found under the name the bar stores in menubaritem, not under a fixed
    // section name.
    auto& barItem = Object<TDataSkinMainMenuBarItem>(bar.menubaritem.c_str());
    EXPECT_EQ(barItem.skinrect.Width(), 61);
    EXPECT_EQ(barItem.textrect.Width(), 51);
    EXPECT_EQ(barItem.skinrect.Height(), 20);
    auto& item = Object<TDataSkinMenuItem>("menuitem");
    EXPECT_EQ(item.skinrect.Width(), 67);
    EXPECT_EQ(item.skinrect.Height(), 20);
    EXPECT_EQ(item.dividerrect.Height(), 5);
    EXPECT_EQ(item.textrect, TRect(2, 2, 66, 18));
    EXPECT_FALSE(item.morphing);
    // The bar's window buttons must name existing object records. FindObjectRecord gives a
    // negative index for an unknown name.
    for (const std::string& name : {bar.closebutton, bar.minbutton, bar.maxbutton, bar.sysmenubutton})
        EXPECT_GE(data.FindObjectRecord(name), 0) << name;

    const auto& popup = data.PopupWindowRecord();
    // The popup's window picture is found by index in the active picture list. Null would mean the
    // index lies outside the list.
    const gfx::Bitmap* window = data.ActivePicture(popup.windowpictureindex);
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->Width(), 88);
    EXPECT_EQ(window->Height(), 80);
    EXPECT_EQ(popup.itemsrect, TRect(2, 2, 86, 78));
    EXPECT_FALSE(data.HintWindowRecord().fontname.empty());

    // A record of every control kind and every object kind.
    const std::vector<std::string> kinds = {
        "panel", "expanel", "menubutton", "button", "checkradio", "gauge", "splitter", "trackbar",
        "label", "stdlabel", "updown", "grid", "tab", "mainmenubar", "controlbar", "memo", "edit",
        "checklistbox", "listbox", "combobox", "scrollbar", "spinedit", "scrollbox", "treeview",
        "bevel", "slider", "listview", "richedit"};
    // Each kind makes an empty-named probe of its record class. A kind counts as present when some
    // loaded record has exactly that dynamic class, since typeid through a reference to a
    // polymorphic object yields its most derived type.
    for (const std::string& kind : kinds) {
        auto probe = CreateControlRecord(kind, "");
        const auto& probeRecord = *probe;
        bool found = false;
        for (const auto& r : data.ControlRecords()) {
            const auto& record = *r;
            found |= typeid(record) == typeid(probeRecord);
        }
        EXPECT_TRUE(found) << kind;
    }
    // Object kinds are checked the same way against the object records.
    for (const char* kind : {"menuitem", "mainmenubaritem", "stdbutton", "mainmenubarbutton", "button",
                             "caption", "userobject"}) {
        auto probe = CreateObjectRecord(kind, "");
        const auto& probeRecord = *probe;
        bool found = false;
        for (const auto& r : data.ObjectRecords()) {
            const auto& record = *r;
            found |= typeid(record) == typeid(probeRecord);
        }
        EXPECT_TRUE(found) << kind;
    }
    // Every picture index of a control points into the picture list.
    for (const auto& r : data.ControlRecords())
        if (!r->skinrect.IsEmpty()) {
            // Records with an empty skin rectangle are skipped. For the rest, ActivePicture
            // returns null when pictureindex lies outside the picture list.
            EXPECT_NE(data.ActivePicture(r->pictureindex), nullptr) << r->SectionName;
        }
}

// On a damaged container LoadCompressedSkin throws after only WM_SKIN_CHANGING. LoadSkinAtStartUp
// instead does not throw: it reports the message once through the callback, returns false and
// still sends WM_SKIN_CHANGED and WM_SKIN_REFIT.
TEST(SkinStartUp, AFailingSkinIsReportedOnceAndLeavesTheLooksWithoutSkin) {
    int owner = 0;
    skintest::RecordingSink sink;
    sink.owner = &owner;
    sink.forms = {&owner};
    TSkinData data;
    data.SetNoticeSink(&sink);
    TCompressedStoredSkin stored;
    std::vector<std::string> reports;
    // The two leading bytes match the header the importer writes, so only the stream after them is
    // bad.
    const std::vector<uint8_t> junk = {0x78, 0xDA, 1, 2, 3, 4, 5};
    EXPECT_FALSE(LoadSkinAtStartUp(data, stored, junk, [&](const std::string& e) { reports.push_back(e); }));
    EXPECT_EQ(reports, std::vector<std::string>{"compression error"});
    EXPECT_TRUE(data.Empty());
    EXPECT_EQ(sink.Messages(), (std::vector<unsigned>{WM_SKIN_CHANGING, WM_SKIN_CHANGED, WM_SKIN_REFIT}));
}
