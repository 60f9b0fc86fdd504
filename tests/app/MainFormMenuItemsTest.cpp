// Every command item of the four forms' menus, chosen with the mouse through the menu
// that shows it: each must run its own command (a handler wired to the wrong item fails
// here), and the menus' key combinations still work while another program holds the
// system-wide key of the same name.

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cups/cups.h>

#include <filesystem>
#include <string>
#include <vector>

#include "MainFormTestFixture.h"
#include "app/AboutForm.h"
#include "app/ChartOptionsForm.h"
#include "app/ProgramOptionsForm.h"
#include "os/TempFolder.h"
#include "skin/menus/TSkinMenu.h"
#include "skin/menus/TSkinPopupWindow.h"
#include "vcl/TScreen.h"
#include "vcl/TTimer.h"
#include "wm/MessageLoop.h"
#include "wm/Windows.h"

using namespace app;

namespace {

// Points the print system at a socket where no server listens.
class NoPrintServer {
public:
    explicit NoPrintServer(const std::string& socket) {
        ::setenv("CUPS_SERVER", socket.c_str(), 1);
        cupsSetServer(socket.c_str());
    }
    ~NoPrintServer() {
        ::unsetenv("CUPS_SERVER");
        cupsSetServer(nullptr);
    }
};

// Runs the test in another current folder and comes back.
class ScopedCurrentFolder {
public:
    explicit ScopedCurrentFolder(const std::filesystem::path& folder) : saved_(std::filesystem::current_path()) {
        std::filesystem::current_path(folder);
    }
    ~ScopedCurrentFolder() { std::filesystem::current_path(saved_); }

private:
    std::filesystem::path saved_;
};

class MainFormMenuItemsTest : public apptest::MainFormFixture {
protected:
    TForm2* about = nullptr;
    TForm3* chartOptions = nullptr;
    TForm4* programOptions = nullptr;
    // What the last Choose saw open over the main window: the caption of a modal form,
    // or "box: " and the text of a message box.
    std::vector<std::string> modal;

    void SetUp() override {
        MainFormFixture::SetUp();
        about = application->CreateForm<TForm2>();
        chartOptions = application->CreateForm<TForm3>();
        programOptions = application->CreateForm<TForm4>();
        about->OpenDocument = [](const std::string&) { return true; };
        h.Display().SetWorkArea({0, 0, 1280, 1024});
        form->Show();
        h.ProcessPending();
    }

    skin::TSkinMenu& Engine(vcl::TForm& owner) {
        if (&owner == form) return *form->SkinForm1->SkinMenuEngine();
        if (&owner == about) return *about->SkinForm1->SkinMenuEngine();
        if (&owner == chartOptions) return *chartOptions->SkinForm1->SkinMenuEngine();
        return *programOptions->SkinForm1->SkinMenuEngine();
    }
    static TPoint Centre(const TRect& r) { return {(r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2}; }

    // Clicks the item of the deepest open menu level whose caption is `caption`. A modal
    // window it opens is noted in `modal` and closed again: a modal form from a timer
    // inside its loop, a message box by the Escape queued behind the click.
    void Choose(vcl::TForm& owner, const std::string& caption) {
        modal.clear();
        skin::TSkinMenu& engine = Engine(owner);
        ASSERT_GE(engine.LevelCount(), 1) << caption;
        skin::TSkinPopupWindow* level = engine.Levels(engine.LevelCount() - 1);
        int index = -1;
        for (int i = 0; i < level->ItemCount(); ++i)
            if (level->Item(i).MenuItem()->Caption() == caption) index = i;
        ASSERT_GE(index, 0) << caption << " is not in the open menu";
        const TPoint p = Centre(level->ItemScreenRect(index));
        h.MoveTo(p.X, p.Y);
        h.Advance(60);

        vcl::TTimer timer(nullptr);
        timer.SetInterval(100);
        timer.SetOnTimer([&](TObject*) {
            timer.SetEnabled(false);
            vcl::TForm* active = vcl::Screen->ActiveForm();
            if (active && active != &owner && active != form && active->Visible()) {
                modal.push_back(active->Caption());
                active->Close();
            }
        });
        const int hook = wm::AddMessageHook([this](wm::MSG& m) {
            if (m.message != wm::WM_KEYDOWN) return false;
            const wm::HWND root = wm::GetRootWindow(m.hwnd);
            if (wm::GetClassName(root) != "TMessageForm") return false;
            for (wm::HWND child : wm::GetChildWindows(root))
                if (wm::GetClassName(child) == "TMessageText") modal.push_back("box: " + wm::GetWindowText(child));
            return false;
        });
        h.QueueButton(wm::MouseButton::Left, true);
        h.QueueButton(wm::MouseButton::Left, false);
        h.QueueAdvance(150);
        h.QueueKey(base::VK_ESCAPE, true, 0x1B);
        h.QueueKey(base::VK_ESCAPE, false);
        h.ProcessPending();
        wm::RemoveMessageHook(hook);
        EXPECT_EQ(engine.LevelCount(), 0) << "the menu closes when " << caption << " is chosen";
    }

    // Opens a drop-down of the main window's menu bar by clicking its title.
    void OpenBarMenu(int index) {
        const TPoint p = Centre(form->SkinMainMenuBar1->ItemScreenRect(index));
        h.MoveTo(p.X, p.Y);
        h.Click(p.X, p.Y);
        h.ProcessPending();
        ASSERT_EQ(Engine(*form).LevelCount(), 1);
    }
    // Opens a form's system menu by clicking its system-menu button.
    void OpenSystemMenu(vcl::TForm& owner, skin::TSkinForm& frame) {
        const TRect button = frame.FindElement("sysmenubutton")->WindowRect;
        const TPoint p = Centre(button.Offset(owner.Left(), owner.Top()));
        h.MoveTo(p.X, p.Y);
        h.Click(p.X, p.Y);
        h.ProcessPending();
        ASSERT_EQ(Engine(owner).LevelCount(), 1);
    }
};

}  // namespace

TEST_F(MainFormMenuItemsTest, TheDateiItemsRunTheirOwnCommands) {
    testing_support::TempFolder temp;
    NoPrintServer none(temp.File("no-server.sock"));
    form->Label17->SetCaption("Gesamt");

    OpenBarMenu(0);
    Choose(*form, "&Aktualisieren");
    EXPECT_TRUE(form->Label17->Caption().ends_with(" MB")) << form->Label17->Caption();
    EXPECT_TRUE(modal.empty());

    OpenBarMenu(0);
    Choose(*form, "Diagramm-&Optionen");
    EXPECT_EQ(modal, std::vector<std::string>{"Diagramm-Optionen"});

    OpenBarMenu(0);
    Choose(*form, "Diagramm &speichern");
    EXPECT_EQ(modal, std::vector<std::string>{"Diagramm als Bitmap speichern"});

    // Printing without a print server: the message says so.
    OpenBarMenu(0);
    Choose(*form, "Diagramm &drucken");
    EXPECT_EQ(modal, std::vector<std::string>{"box: Zur Zeit ist kein Standarddrucker gewählt."});

    EXPECT_FALSE(h.Display().ClipboardPicture().has_value());
    OpenBarMenu(0);
    Choose(*form, "&Zwischenablage");
    ASSERT_TRUE(h.Display().ClipboardPicture().has_value());
    EXPECT_EQ(h.Display().ClipboardPicture()->Width(), form->PieChart1->ClientWidth());
    EXPECT_TRUE(modal.empty());

    EXPECT_FALSE(application->Terminated());
    OpenBarMenu(0);
    Choose(*form, "&Beenden");
    EXPECT_TRUE(application->Terminated());
}

TEST_F(MainFormMenuItemsTest, TheInfoItemsShowTheAboutBoxAndHandTheHelpPageToTheOpener) {
    OpenBarMenu(1);
    Choose(*form, "Über...");
    EXPECT_EQ(modal, std::vector<std::string>{"Über..."});

    // A stand-in opener first on PATH records what it was asked to open.
    testing_support::TempFolder openerFolder, pageFolder;
    const std::string log = openerFolder.File("opened.log");
    const std::string opener = openerFolder.File("xdg-open");
    testing_support::WriteBytes(opener, "#!/bin/sh\necho \"$1\" >> '" + log + "'\n");
    ::chmod(opener.c_str(), 0755);
    apptest::ScopedEnv path("PATH", (openerFolder.Path().string() + ":" + std::getenv("PATH")).c_str());
    testing_support::WriteBytes(pageFolder.File("Hilfe.html"), "<html></html>");
    ScopedCurrentFolder cd(pageFolder.Path());
    OpenBarMenu(1);
    Choose(*form, "Hilfe");
    EXPECT_TRUE(modal.empty());
    // The opener is a program of its own: wait for its line, at most 20 s.
    bool opened = false;
    for (int i = 0; i < 2000 && !opened; ++i) {
        opened = std::filesystem::exists(log) && std::filesystem::file_size(log) > 0;
        if (!opened) ::usleep(10'000);
    }
    ASSERT_TRUE(opened);
    EXPECT_EQ(testing_support::ReadBytes(log), std::filesystem::canonical(pageFolder.File("Hilfe.html")).string() + "\n");
}

TEST_F(MainFormMenuItemsTest, ThePopupsOptionsItemAndEverySystemMenuCloseItem) {
    // The chart's popup menu: its last item opens the chart options.
    const TPoint onChart = form->PieChart1->ClientToScreen({420, 80});
    h.MoveTo(onChart.X, onChart.Y);
    h.Click(onChart.X, onChart.Y, wm::MouseButton::Right);
    h.ProcessPending();
    Choose(*form, "Diagramm-Optionen");
    EXPECT_EQ(modal, std::vector<std::string>{"Diagramm-Optionen"});

    // The dialogs' system menus: "Schliessen" hides each again.
    struct Dialog {
        vcl::TForm* form;
        skin::TSkinForm* frame;
    };
    for (Dialog d : {Dialog{about, about->SkinForm1}, Dialog{chartOptions, chartOptions->SkinForm1}}) {
        SCOPED_TRACE(d.form->Name());
        d.form->Show();
        h.ProcessPending();
        OpenSystemMenu(*d.form, *d.frame);
        Choose(*d.form, "Schliessen");
        EXPECT_FALSE(d.form->Visible());
        EXPECT_FALSE(application->Terminated());
    }

    // The borderless program options window draws no frame, so nothing can open its
    // menu; its item still closes it.
    programOptions->Show();
    h.ProcessPending();
    programOptions->Schliessen1->Click();
    EXPECT_FALSE(programOptions->Visible());

    // The main window's system menu ends the program.
    OpenSystemMenu(*form, *form->SkinForm1);
    Choose(*form, "Beenden");
    EXPECT_TRUE(application->Terminated());
}

TEST(MainFormMenuKeys, CtrlAIsTheMenusKeyWhileAnotherProgramHoldsTheSystemWideOne) {
    apptest::ScopedEnv drives{"VELMORA_DRIVES", "c=/;d=/tmp"};
    apptest::ScopedSettingsFolder settings;
    wm::headless::HeadlessSession h{1280, 1024};
    h.Display().HoldHotKeyElsewhere(wm::MOD_CONTROL, 'A');
    auto application = std::make_unique<vcl::TApplication>();
    TForm1* form = application->CreateForm<TForm1>();
    form->Show();
    h.ProcessPending();
    int refreshes = 0;
    form->Aktualisieren1->OnClick = [&](TObject* sender) {
        ++refreshes;
        form->Aktualisieren1Click(sender);
    };
    form->Label17->SetCaption("Gesamt");
    // Typed into the focused window the key is the menu item's, as there is no grab of ours.
    h.KeyDown(base::VK_CONTROL);
    h.Key('A', 1);
    h.KeyUp(base::VK_CONTROL);
    h.ProcessPending();
    EXPECT_EQ(refreshes, 1);
    EXPECT_TRUE(form->Label17->Caption().ends_with(" MB")) << form->Label17->Caption();
    application.reset();
}
