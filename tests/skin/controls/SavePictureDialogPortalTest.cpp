// The save-picture dialog asking the desktop's own save dialog through a portal of the
// test's own (private bus): the answer's file is chosen, a cancel chooses nothing, and
// without a portal the program's own dialog opens. The folder chosen last is offered next.
#include <filesystem>

#include "ControlsTestSupport.h"
#include "base/ShortCut.h"
#include "os/DesktopBus.h"
#include "os/TempFolder.h"
#include "os/portal/PrivatePortal.h"
#include "skin/controls/TSavePictureDialog.h"
#include "skin/controls/TSavePictureForm.h"
#include "wm/Services.h"

using namespace ctltest;
using skin::TSavePictureDialog;
using skin::TSavePictureForm;
using testing_support::PrivatePortal;

namespace {

struct PortalSaveTest : ControlsTest {
    testing_support::TempFolder temp;
    std::unique_ptr<PrivatePortal> portal;
    int watch = 0;

    // Starts the portal and connects the shared bus to the headless loop, as the program
    // connects it to its own.
    bool StartPortal(const PrivatePortal::Options& options) {
        portal = std::make_unique<PrivatePortal>(options);
        if (!portal->Available()) return false;
        os::DesktopBus::EnableShared([this](os::DesktopBus& bus) {
            wm::FdWatch w;
            w.fd = bus.Fd();
            w.events = [&bus] { return bus.Events(); };
            w.timeoutMs = [&bus] { return bus.TimeoutMs(); };
            w.ready = [&bus] { bus.Process(); };
            watch = wm::WatchFd(std::move(w));
        });
        TSavePictureDialog::ForgetLastFolder();
        return true;
    }
    void TearDown() override {
        wm::StopWatchingFd(watch);
        os::DesktopBus::DisableShared();
        TSavePictureDialog::ForgetLastFolder();
    }
};

TEST_F(PortalSaveTest, TheDesktopsAnswerIsTheFileAndItsFolderIsOfferedNextTime) {
    std::filesystem::create_directory(temp.Path() / "Meine Bilder");
    if (!StartPortal(PrivatePortal::Saving("file://" + temp.File("Meine%20Bilder/Torte"))))
        GTEST_SKIP() << portal->Why();
    TSavePictureDialog dialog(nullptr);
    bool ownDialog = false;
    dialog.OnShowForm = [&](TSavePictureForm&) { ownDialog = true; };
    ASSERT_TRUE(dialog.Execute());
    EXPECT_FALSE(ownDialog);
    EXPECT_EQ(dialog.FileName(), temp.File("Meine Bilder/Torte.jpg"));  // ".jpg" added
    std::optional<std::string> first = portal->WaitForCall("SaveFile");
    ASSERT_TRUE(first.has_value());
    EXPECT_NE(first->find("\"title\": \"Diagramm als Bitmap speichern\""), std::string::npos) << *first;
    EXPECT_NE(first->find("\"current_name\": \"Diagramm.jpg\""), std::string::npos) << *first;

    // The next save, by another dialog of the same run, starts in the folder used last.
    TSavePictureDialog next(nullptr);
    ASSERT_TRUE(next.Execute());
    ASSERT_EQ(portal->Calls().size(), 2u);
    EXPECT_NE(portal->Calls()[1].find("\"current_folder\": \"" + temp.File("Meine Bilder") + "\""), std::string::npos)
        << portal->Calls()[1];
}

TEST_F(PortalSaveTest, ACancelInTheDesktopsDialogChoosesNothingAndOpensNoDialogOfOurOwn) {
    if (!StartPortal(PrivatePortal::Saving("cancel"))) GTEST_SKIP() << portal->Why();
    TSavePictureDialog dialog(nullptr);
    bool ownDialog = false;
    dialog.OnShowForm = [&](TSavePictureForm&) { ownDialog = true; };
    EXPECT_FALSE(dialog.Execute());
    EXPECT_FALSE(ownDialog);
    EXPECT_EQ(dialog.FileName(), "");
    EXPECT_TRUE(portal->WaitForCall("SaveFile").has_value());
}

TEST_F(PortalSaveTest, WithoutAPortalTheOwnDialogOpensInThePicturesFolder) {
    if (!StartPortal(PrivatePortal::BusOnly())) GTEST_SKIP() << portal->Why();
    TSavePictureDialog dialog(nullptr);
    std::string folder;
    dialog.OnShowForm = [&](TSavePictureForm& form) {
        folder = form.Folder().string();
        h.QueueKey(base::VK_ESCAPE, true, 0x1B);
        h.QueueKey(base::VK_ESCAPE, false);
    };
    EXPECT_FALSE(dialog.Execute());
    EXPECT_EQ(folder, dialog.StartFolder());
    EXPECT_FALSE(folder.empty());
}

}  // namespace
