// The main window's menus, popup switches, status-bar hints and system-wide hot keys.

#include <gtest/gtest.h>

#include <vector>

#include "MainFormTestFixture.h"
#include "app/AboutForm.h"
#include "app/ChartOptionsForm.h"
#include "base/ShortCut.h"
#include "wm/Messages.h"

using namespace app;

namespace {

// Adds PressCtrl, which reports whether the display delivered the Ctrl hot key and then processes
// pending messages, so the command has run before the caller checks its effects.
class MainFormCommandsTest : public apptest::MainFormFixture {
protected:
    bool PressCtrl(char letter) {
        bool held = h.Display().PressHotKey(wm::MOD_CONTROL, static_cast<unsigned>(letter));
        h.ProcessPending();
        return held;
    }
};

struct ExpectedItem {
    // Index into the menus' image list, -1 for an item without a picture.
    const char* caption;
    int picture;
    // The shortcut as base::ShortCutToText renders it, empty for none.
    const char* keys;
};

void ExpectItems(const TMenuItem* parent, const std::vector<ExpectedItem>& expected) {
    // ASSERT stops the function on a count mismatch, which keeps expected[i] below in range; the
    // parent's caption tells which menu failed.
    ASSERT_EQ(parent->Count(), static_cast<int>(expected.size())) << parent->Caption();
    for (int i = 0; i < parent->Count(); ++i) {
        SCOPED_TRACE(expected[i].caption);
        EXPECT_EQ(parent->Items(i)->Caption(), expected[i].caption);
        EXPECT_EQ(parent->Items(i)->ImageIndex(), expected[i].picture);
        EXPECT_EQ(base::ShortCutToText(parent->Items(i)->ShortCut()), expected[i].keys);
    }
}

}  // namespace

TEST_F(MainFormCommandsTest, MainAndSystemMenusHoldTheirItemsPicturesAndKeys) {
    TMenuItem* root = form->SkinMainMenu1->Items();
    // Captions keep the & before their accelerator letter; separators are items captioned "-" with
    // no picture and no key.
    ExpectItems(root, {{"&Datei", -1, ""}, {"&Info", -1, ""}});
    ExpectItems(form->Datei1, {{"&Aktualisieren", 0, "Strg+A"},
                               {"-", -1, ""},
                               {"Diagramm-&Optionen", 9, "Strg+O"},
                               {"-", -1, ""},
                               {"Diagramm &speichern", 1, "Strg+S"},
                               {"Diagramm &drucken", 2, "Strg+D"},
                               {"&Zwischenablage", 3, "Strg+Z"},
                               {"-", -1, ""},
                               {"&Beenden", 4, "Strg+B"}});
    ExpectItems(form->Info1, {{"Hilfe", 7, ""}, {"Über...", 8, ""}});
    ExpectItems(form->SkinPopupMenu1->Items(), {{"Beenden", 4, ""}});
    // The pictures come from the image list of the eleven menu pictures.
    EXPECT_EQ(form->SkinMainMenu1->Images(), form->ImageList1);
    EXPECT_EQ(form->SkinPopupMenu2->Images(), form->ImageList1);
    EXPECT_EQ(form->ImageList1->Count(), 11);
    // The main menu must point at the form's own SkinData1 member, compared by address.
    EXPECT_EQ(form->SkinMainMenu1->SkinData(), &form->SkinData1);
}

TEST_F(MainFormCommandsTest, EachPopupSwitchSetsTheChartAndChecksOnlyItselfInItsGroup) {
    chart::TPieChart& pie = form->PieChart1->Chart();
    // A group is one set of mutually exclusive items plus a reader that turns the chart's current
    // state into the index of the item that ought to be checked.
    struct Group {
        std::vector<TMenuItem*> items;
        std::function<int()> property;  // the index of the item the chart's state matches
    };
    std::vector<Group> groups = {
        {{form->orte1, form->Doughnut1}, [&] { return pie.Kind() == chart::ckPie ? 0 : 1; }},
        {{form->N3D1, form->N2D1}, [&] { return pie.Chart3D() ? 0 : 1; }},
        {{form->Hoch1, form->Mittel1, form->Niedrig1},
         [&] { return pie.AntiAlias() == chart::aaHi ? 0 : pie.AntiAlias() == chart::aaLo ? 1 : 2; }},
        {{form->anzeigen1, form->Legendeausblenden1}, [&] { return pie.Legend().Visible() ? 0 : 1; }},
        {{form->Links1, form->Rechts1, form->Oben1, form->Unten1}, [&] {
             // Any alignment other than left, right and top maps to the fourth item, so the start
             // alignment, bottom, gives 3.
             switch (pie.Legend().Alignment()) {
                 case chart::laLeft: return 0;
                 case chart::laRight: return 1;
                 case chart::laTop: return 2;
                 default: return 3;
             }
         }}};
    // Start: the marks match the chart's start settings (pie, 3D, high, shown, bottom).
    const int startIndex[] = {0, 0, 0, 0, 3};
    // Before any click, both the chart's state and every item's check mark must agree with the
    // group's start index.
    for (size_t g = 0; g < groups.size(); ++g) {
        EXPECT_EQ(groups[g].property(), startIndex[g]);
        for (size_t i = 0; i < groups[g].items.size(); ++i)
            EXPECT_EQ(groups[g].items[i]->Checked(), static_cast<int>(i) == startIndex[g]) << groups[g].items[i]->Name();
    }
    // Every item, then the first again (already checked: the marks stay).
    for (Group& group : groups) {
        std::vector<int> order;
        for (size_t i = 0; i < group.items.size(); ++i) order.push_back(static_cast<int>(i));
        // The last index is added once more, so three items are clicked in the order 0, 1, 2, 2
        // and the final click hits an item that is already checked.
        order.push_back(static_cast<int>(group.items.size()) - 1);
        for (int chosen : order) {
            SCOPED_TRACE(group.items[chosen]->Name());
            group.items[chosen]->Click();
            // After each click the chart must report the chosen index, and only that item may be
            // checked.
            EXPECT_EQ(group.property(), chosen);
            for (size_t i = 0; i < group.items.size(); ++i)
                EXPECT_EQ(group.items[i]->Checked(), static_cast<int>(i) == chosen);
        }
    }
    // The captions of the popup menu, in order, with the separators.
    std::vector<std::string> captions;
    // The captions are gathered into one list so that both order and separators are compared.
    for (int i = 0; i < form->SkinPopupMenu2->Items()->Count(); ++i)
        captions.push_back(form->SkinPopupMenu2->Items()->Items(i)->Caption());
    EXPECT_EQ(captions, (std::vector<std::string>{"Diagramm-Typ", "Diagramm Design", "Auflösung", "-", "Legende",
                                                  "Ausrichting Legende", "-", "Diagramm-Optionen"}));
    EXPECT_EQ(form->DiagrammOptionen1->ImageIndex(), 9);
}

TEST_F(MainFormCommandsTest, MovingOverTheControlsWritesTheirHintsIntoTheSecondPanel) {
    form->Show();
    h.ProcessPending();
    // Panels(1) is the second panel, the one that takes the hints.
    TStatusPanel* panel = form->StatusBar1->Panels(1);
    auto moveOver = [&](TControl* c, int x, int y) {
        TPoint p = c->ClientToScreen({x, y});
        h.MoveTo(p.X, p.Y);
        // The second move, one pixel further on, makes the pointer move inside the control after
        // it has entered it.
        h.MoveTo(p.X + 1, p.Y);
        return panel->Text();
    };
    EXPECT_EQ(moveOver(form->SkinButton1, 20, 12), "Anzeige aktualisieren...");
    EXPECT_EQ(moveOver(form->SkinButton2, 20, 12), "Velmora beenden...");
    EXPECT_EQ(moveOver(form->MB, 20, 12), "Anzeige in MB...");
    EXPECT_EQ(moveOver(form->KB, 20, 12), "Anzeige in KB...");
    EXPECT_EQ(moveOver(form->PieChart1, 5, 5), "Rechtsklick um Anzeigeoptionen aufzurufen...");
    // A label and the selector have no handler: the text stays.
    EXPECT_EQ(moveOver(form->Label14, 2, 2), "Rechtsklick um Anzeigeoptionen aufzurufen...");
    EXPECT_EQ(moveOver(form->SkinDriveComboBox1, 20, 10), "Rechtsklick um Anzeigeoptionen aufzurufen...");
    // The panels' own area empties it.
    EXPECT_EQ(moveOver(form->SkinExPanel2, 150, 80), "");
    // Moving back over KB between the panel checks refills the text, so each empty result shows
    // that this panel cleared it and not a leftover.
    EXPECT_EQ(moveOver(form->KB, 20, 12), "Anzeige in KB...");
    EXPECT_EQ(moveOver(form->SkinExPanel3, 150, 215), "");
    EXPECT_EQ(moveOver(form->KB, 20, 12), "Anzeige in KB...");
    EXPECT_EQ(moveOver(form->SkinExPanel1, 100, 488), "");
}

TEST_F(MainFormCommandsTest, TheSixHotKeysRunTheirCommandsAndAreReleasedWithTheWindow) {
    // Six hot keys are registered before the window is even shown.
    EXPECT_EQ(h.Display().HotKeyCount(), 6);
    form->Show();
    h.ProcessPending();
    // A known caption makes Ctrl+A's refresh visible through the " MB" ending it leaves.
    form->Label17->SetCaption("Gesamt");
    EXPECT_TRUE(PressCtrl('A'));
    EXPECT_TRUE(form->Label17->Caption().ends_with(" MB"));

    // Ctrl+Z runs the copy command, which renders the chart at its size into the export
    // picture first.
    EXPECT_EQ(form->Image2->Picture()->Pixels().Width(), 0);
    // The export picture is empty before the copy; afterwards it has the chart's client size.
    EXPECT_TRUE(PressCtrl('Z'));
    EXPECT_EQ(form->Image2->Picture()->Pixels().Width(), form->PieChart1->ClientWidth());
    EXPECT_EQ(form->Image2->Picture()->Pixels().Height(), form->PieChart1->ClientHeight());

    // Ctrl+B closes the window, which ends the application.
    EXPECT_TRUE(PressCtrl('B'));
    EXPECT_TRUE(application->Terminated());
    // Destroying the application takes the window with it, after which no hot key may stay
    // registered.
    application.reset();
    EXPECT_EQ(h.Display().HotKeyCount(), 0);
}

TEST_F(MainFormCommandsTest, EveryCloseCommandClosesTheWindow) {
    int closes = 0;
    // The button and both Beenden items must each reach OnClose once, giving 3.
    form->OnClose = [&](TObject*, TCloseAction&) { ++closes; };
    form->Show();
    h.ProcessPending();
    form->SkinButton2->Click();
    form->Beenden1->Click();
    form->Beenden2->Click();
    h.ProcessPending();
    EXPECT_EQ(closes, 3);
    EXPECT_TRUE(application->Terminated());
}

// Built without the fixture, so Ctrl+A can be held by another program before the form registers
// its keys.
TEST(MainFormHotKeys, AKeyHeldByAnotherProgramDoesNothingHereAndTheOthersWork) {
    apptest::ScopedEnv drives{"VELMORA_DRIVES", "c=/;d=/tmp"};
    apptest::ScopedSettingsFolder settings;
    wm::headless::HeadlessSession h{1280, 1024};
    h.Display().HoldHotKeyElsewhere(wm::MOD_CONTROL, 'A');
    auto application = std::make_unique<vcl::TApplication>();
    TForm1* form = application->CreateForm<TForm1>();
    form->Label17->SetCaption("Gesamt");
    // The press is not delivered here, so the caption keeps its known value.
    EXPECT_FALSE(h.Display().PressHotKey(wm::MOD_CONTROL, 'A'));
    h.ProcessPending();
    EXPECT_EQ(form->Label17->Caption(), "Gesamt");
    // Ctrl+B is still delivered: one key held elsewhere does not stop the others.
    EXPECT_TRUE(h.Display().PressHotKey(wm::MOD_CONTROL, 'B'));
    application.reset();
}

TEST(MainFormHotKeys, OptionsKeyWhileTheDialogIsOpenShowsTheErrorAndStaysUsable) {
    apptest::ScopedEnv drives{"VELMORA_DRIVES", "c=/;d=/tmp"};
    apptest::ScopedSettingsFolder settings;
    wm::headless::HeadlessSession h{1280, 1024};
    auto application = std::make_unique<vcl::TApplication>();
    application->SetTitle("Velmora");
    application->CreateForm<TForm1>();
    application->CreateForm<TForm2>();
    application->CreateForm<TForm3>();
    std::vector<std::string> errors;
    application->OnException = [&](TObject*, const std::exception& e) { errors.push_back(e.what()); };
    Form1->Show();
    // Form3 is shown first, so each Ctrl+O asks for a visible window to be made modal.
    Form3->Show();  // as if it were open already
    h.ProcessPending();
    // Two presses show that the hot key still works after the first error; each error reaches
    // OnException.
    for (int press = 0; press < 2; ++press) {
        EXPECT_TRUE(h.Display().PressHotKey(wm::MOD_CONTROL, 'O'));
        h.ProcessPending();
    }
    EXPECT_EQ(errors, (std::vector<std::string>{"Aus einem sichtbaren Fenster kann kein modales gemacht werden",
                                                "Aus einem sichtbaren Fenster kann kein modales gemacht werden"}));
    // The menu command reports the same.
    EXPECT_THROW(Form1->DiagrammOptionen2->Click(), std::exception);
    application.reset();
}
