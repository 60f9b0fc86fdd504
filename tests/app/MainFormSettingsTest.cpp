// The main window's six settings in Velmora.ini: read at creation, written at destruction
// and at the session's end, and a write the system refuses.

#include <gtest/gtest.h>

#include <filesystem>

#include "MainFormTestFixture.h"
#include "os/IniFile.h"

using namespace app;

namespace {

class MainFormSettingsTest : public apptest::MainFormFixture {
protected:
    // Each call builds a new IniFile over the fixture's settings path, so a test can read the file
    // after application.reset() without holding a reader across the form's destruction.
    os::IniFile Ini() const { return os::IniFile(settings.IniPath()); }
};

class MainFormStoredSettingsTest : public MainFormSettingsTest {
protected:
    // Runs in place of the base fixture's settings step, and the test body finds these values
    // already applied to the form. The file uses CRLF line ends, a lower-case "panel2" and
    // Status=2 for true, and writes 32 both as 0x20 and as $20.
    void PrepareSettings() override {
        testing_support::WriteBytes(settings.IniPath(),
                                    "[panel2]\r\nStatus=2\r\n[Panel3]\r\nStatus=0\r\n[Top]\r\nStatus=0x20\r\n"
                                    "[Left]\r\nStatus=$20\r\n[Width]\r\nStatus=900\r\n[Height]\r\nStatus=650\r\n");
    }
};

}  // namespace

TEST_F(MainFormSettingsTest, AFirstRunWritesTheSixSectionsInOrderWithTheWindowAsItWas) {
    h.Display().SetWorkArea({0, 0, 1280, 1024});
    form->Show();
    h.ProcessPending();
    EXPECT_FALSE(form->SkinExPanel2->RollState());
    EXPECT_FALSE(form->SkinExPanel3->RollState());
    const TRect bounds = form->BoundsRect();
    ASSERT_FALSE(std::filesystem::exists(settings.IniPath())) << "nothing is written while the window lives";
    // Destroying the application destroys the form, and that is when the six sections get written.
    application.reset();

    // The written file uses plain "\n" line ends, this fixed section order and a capitalised
    // "Panel2". False is written as 0, and the four numbers are the window's bounds as it was
    // shown.
    EXPECT_EQ(testing_support::ReadBytes(settings.IniPath()),
              "[Panel2]\nStatus=0\n[Panel3]\nStatus=0\n[Top]\nStatus=" + std::to_string(bounds.Top) +
                  "\n[Left]\nStatus=" + std::to_string(bounds.Left) + "\n[Width]\nStatus=" +
                  std::to_string(bounds.Width()) + "\n[Height]\nStatus=" + std::to_string(bounds.Height()) + "\n");
}

TEST_F(MainFormStoredSettingsTest, StoredValuesApplyAndTheWindowStillOpensCentred) {
    // "2" is true, lower-case section names are found, hexadecimal numbers read.
    EXPECT_TRUE(form->SkinExPanel2->RollState());
    EXPECT_FALSE(form->Label14->Visible());
    EXPECT_FALSE(form->SkinExPanel3->RollState());
    EXPECT_EQ(form->Top(), 32);
    EXPECT_EQ(form->Left(), 32);
    EXPECT_EQ(form->Width(), 900);
    EXPECT_EQ(form->Height(), 650);

    // Showing the form centres it whatever Top and Left said, and it keeps the stored size: (1280
    // - 900) / 2 = 190 and (1024 - 650) / 2 = 187.
    h.Display().SetWorkArea({0, 0, 1280, 1024});
    form->Show();
    h.ProcessPending();
    EXPECT_EQ(form->BoundsRect(), (TRect{190, 187, 1090, 837}));

    // Written back: true as "1", the bounds as they are now.
    form->SkinExPanel3->SetRollState(true);
    // Destruction writes Panel2's stored "2" back as "1", and Panel3 as the "1" set just above. It
    // writes the centred bounds, not the stored 32 and 32.
    application.reset();
    os::IniFile ini = Ini();
    EXPECT_EQ(ini.ReadString("Panel2", "Status"), "1");
    EXPECT_EQ(ini.ReadString("Panel3", "Status"), "1");
    EXPECT_EQ(ini.ReadInteger("Top", "Status", 0), 187);
    EXPECT_EQ(ini.ReadInteger("Left", "Status", 0), 190);
    EXPECT_EQ(ini.ReadInteger("Width", "Status", 0), 900);
    EXPECT_EQ(ini.ReadInteger("Height", "Status", 0), 650);
}

TEST_F(MainFormSettingsTest, ValuesThatAreNoNumbersOrNoSizeKeepTheWindowAsDescribed) {
    // The fixture's form was created without a settings file, so its bounds are the described
    // ones. Destroying it writes a file, which the next statement overwrites.
    const TRect described = form->BoundsRect();
    application.reset();
    testing_support::WriteBytes(settings.IniPath(),
                                "[Top]\nStatus=abc\n[Left]\nStatus=\n[Width]\nStatus=-40\n[Height]\nStatus=0\n");
    application = std::make_unique<vcl::TApplication>();
    form = application->CreateForm<TForm1>();
    // A Top and Left that are not numbers leave the form at 106 and 192, and the rejected width of
    // -40 and height of 0 leave the described size.
    EXPECT_EQ(form->Top(), 106);
    EXPECT_EQ(form->Left(), 192);
    EXPECT_EQ(form->Width(), described.Width());
    EXPECT_EQ(form->Height(), described.Height());
}

TEST_F(MainFormSettingsTest, AWindowRolledUpAtTheEndComesBackWithItsWholeHeight) {
    form->Show();
    h.ProcessPending();
    const int height = form->Height();
    form->SkinForm1->SetRollUp(true);
    ASSERT_LT(form->Height(), height);
    // EndSession writes while the application still lives, and it stores the unrolled height.
    // Destruction afterwards writes the same value again.
    application->EndSession();
    EXPECT_EQ(Ini().ReadInteger("Height", "Status", 0), height);
    application.reset();
    EXPECT_EQ(Ini().ReadInteger("Height", "Status", 0), height);

    application = std::make_unique<vcl::TApplication>();
    form = application->CreateForm<TForm1>();
    // A new form reads that height back and gets its full client height of 534.
    EXPECT_EQ(form->Height(), height);
    EXPECT_EQ(form->ClientHeight(), 534);
}

TEST_F(MainFormSettingsTest, StoredBoundsAreMadeToFitTheWorkArea) {
    const TRect described = form->BoundsRect();
    // The caption-only height of a rolled-up frame, read while the fixture's form still exists.
    const int frameHeight = form->SkinForm1->MinFrameHeight();
    application.reset();
    // Each call destroys the current application and writes the given file. It then creates and
    // shows a new form and returns the bounds left after pending messages.
    auto start = [&](const std::string& ini) {
        application.reset();
        testing_support::WriteBytes(settings.IniPath(), ini);
        application = std::make_unique<vcl::TApplication>();
        form = application->CreateForm<TForm1>();
        form->Show();
        h.ProcessPending();
        return form->BoundsRect();
    };
    const TRect work{0, 0, 1280, 1024};
    h.Display().SetWorkArea(work);
    // A height of the caption alone (a window written while rolled up) counts as absent.
    TRect r = start("[Height]\nStatus=" + std::to_string(frameHeight) + "\n");
    EXPECT_EQ(r.Height(), described.Height());
    // Larger than the work area: cut to it, the caption on the screen.
    r = start("[Width]\nStatus=3000\n[Height]\nStatus=5000\n");
    EXPECT_EQ(r, work);
    // A far-off position: the window still opens whole, centred, at its size.
    r = start("[Top]\nStatus=2147483647\n[Left]\nStatus=-2147483648\n");
    EXPECT_EQ(r.Width(), described.Width());
    EXPECT_EQ(r.Height(), described.Height());
    // The top-left and bottom-right pixels both lie inside the work area, so the window is whole
    // on screen even from positions at the limits of int.
    EXPECT_TRUE(work.Contains(r.TopLeft()));
    EXPECT_TRUE(work.Contains({r.Right - 1, r.Bottom - 1}));
}

TEST_F(MainFormSettingsTest, TheSessionEndWritesAtOnceAndOtherSectionsStay) {
    // This IniFile is created before EndSession and read after it, so its reads must show the file
    // as the session end left it.
    os::IniFile ini = Ini();
    // The main window does not own this section, and its write must leave the section in place.
    ini.WriteInteger("HintergrundD", "Status", 255);
    form->SkinExPanel3->SetRollState(true);
    application->EndSession();
    EXPECT_EQ(ini.ReadString("Panel3", "Status"), "1");
    EXPECT_EQ(ini.ReadInteger("Width", "Status", 0), form->Width());
    EXPECT_EQ(ini.ReadInteger("HintergrundD", "Status", 0), 255);
}

TEST(MainFormSettingsRefused, AWriteTheSystemRefusesIsShownOnceAndTheWindowStillGoes) {
    apptest::ScopedEnv drives{"VELMORA_DRIVES", "c=/;d=/tmp"};
    apptest::ScopedSettingsFolder settings;
    // A folder that does not exist cannot take the file.
    const std::string path = (settings.folder.Path() / "fehlt" / "Velmora.ini").string();
    // The static override points the settings at a file in a missing folder, so the write at
    // destruction fails.
    TForm1::SettingsPathOverride = path;
    wm::headless::HeadlessSession h{1280, 1024};
    auto application = std::make_unique<vcl::TApplication>();
    application->SetTitle("Velmora");
    std::vector<std::string> errors;
    // Collects every exception message reported to the application, so the test can count the
    // reports.
    application->OnException = [&](TObject*, const std::exception& e) { errors.push_back(e.what()); };
    application->CreateForm<TForm1>();
    application.reset();
    // Exactly one message naming the path is expected, and the global Form1 is cleared in spite of
    // the failed write.
    EXPECT_EQ(errors, (std::vector<std::string>{"In " + path + " kann nicht geschrieben werden"}));
    EXPECT_EQ(Form1, nullptr);
    EXPECT_FALSE(std::filesystem::exists(path));
}
