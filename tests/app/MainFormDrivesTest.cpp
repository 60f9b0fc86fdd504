// The main window and drives that change under it: a real mount that does not answer
// (the tests' stuck FUSE file system) never stops the window and is refreshed when its
// answer comes; mounts that come and go while the window is open. Both in a private mount
// namespace, where the test may mount.

#include <gtest/gtest.h>
#include <sys/mount.h>
#include <unistd.h>

#include <chrono>
#include <cstring>
#include <filesystem>
#include <iostream>
#include <thread>

#include "MainFormTestFixture.h"
#include "StuckFileSystem.h"
#include "os/MountNamespace.h"

namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

long long Ms(Clock::duration d) { return std::chrono::duration_cast<std::chrono::milliseconds>(d).count(); }

std::vector<std::string> Entries(app::TForm1* form) { return form->SkinDriveComboBox1->Items(); }

// The folder of the selected drive.
std::string SelectedFolder(app::TForm1* form) {
    const auto& items = form->SkinDriveComboBox1->DriveList().Items();
    const int index = form->SkinDriveComboBox1->ItemIndex();
    return index >= 0 && index < static_cast<int>(items.size()) ? items[index].mountPoint : std::string();
}

}  // namespace

TEST(MainFormSilentDrive, NeverStopsTheWindowAndShowsTheLateAnswer) {
    if (std::string why = testing_support::StuckFileSystem::WhyNotAvailable(); !why.empty()) GTEST_SKIP() << why;
    VELMORA_RUN_IN_MOUNT_NAMESPACE("MainFormSilentDrive.DISABLED_Inside");
}

TEST(MainFormSilentDrive, DISABLED_Inside) {
    testing_support::StuckFileSystem fs;
    ASSERT_TRUE(fs.Mount("/mnt/velmora-stuck"));
    apptest::ScopedEnv drives{"VELMORA_DRIVES", "c=/;d=/mnt/velmora-stuck"};
    apptest::ScopedSettingsFolder settings;
    wm::headless::HeadlessSession h{1280, 1024};
    auto application = std::make_unique<vcl::TApplication>();

    // Start-up selects d, the silent drive: it shows as a failed query and is named.
    auto start = Clock::now();
    auto* form = application->CreateForm<app::TForm1>();
    const auto startUp = Clock::now() - start;
    EXPECT_LT(startUp, 1s);
    EXPECT_EQ(form->SkinDriveComboBox1->Text(), "d: \\\\nas\\export");
    EXPECT_EQ(form->Label13->Caption(), "d");
    EXPECT_EQ(form->Label17->Caption(), "0 MB");
    EXPECT_EQ(form->PieChart1->Chart().GetSeriesName(1), "Frei (0 MB)");
    EXPECT_EQ(form->StatusBar1->Panels(1)->Text(), "Laufwerk d: antwortet nicht");

    // Ctrl+A, the button, the unit switch: none of them waits for the drive again.
    start = Clock::now();
    uint16_t key = 0;
    form->GlobalHotKey1KeyDown(nullptr, key, {});
    form->SkinButton1->Click();
    form->KBClick(nullptr);
    const auto refreshes = Clock::now() - start;
    EXPECT_LT(refreshes, 250ms);
    EXPECT_EQ(form->StatusBar1->Panels(1)->Text(), "Laufwerk d: antwortet nicht");
    // A hint takes the panel while the pointer is on its control; off it, the notice is back.
    form->ShowStatusHint("Anzeige aktualisieren...");
    EXPECT_EQ(form->StatusBar1->Panels(1)->Text(), "Anzeige aktualisieren...");
    form->ShowStatusHint("");
    EXPECT_EQ(form->StatusBar1->Panels(1)->Text(), "Laufwerk d: antwortet nicht");

    // The server answers: within a tick of the drive watch the figures are there and the
    // notice is gone.
    fs.Release();
    ASSERT_TRUE([&] {
        for (auto until = Clock::now() + 10s; Clock::now() < until; std::this_thread::sleep_for(1ms))
            if (os::MachineDrives().Answering("d:\\")) return true;
        return false;
    }());
    h.Advance(app::TForm1::kDriveWatchInterval);
    EXPECT_EQ(form->Label17->Caption(), "100 MB");
    EXPECT_EQ(form->Label14->Caption(), "25 MB");
    EXPECT_EQ(form->PieChart1->Chart().GetSeriesName(1), "Frei (25 MB)");
    EXPECT_EQ(form->StatusBar1->Panels(1)->Text(), "");
    form->ShowStatusHint("");
    EXPECT_EQ(form->StatusBar1->Panels(1)->Text(), "");
    std::cout << "NOTE: start-up on the silent drive took " << Ms(startUp) << " ms; Ctrl+A, Aktualisieren and KB "
              << "together " << Ms(refreshes) << " ms" << std::endl;
    application.reset();
}

TEST(MainFormMounts, TheDriveListFollowsMountsAndUnmountsWhileTheWindowIsOpen) {
    VELMORA_RUN_IN_MOUNT_NAMESPACE("MainFormMounts.DISABLED_Inside");
}

TEST(MainFormMounts, DISABLED_Inside) {
    ::umount2("/tmp", MNT_DETACH);  // whatever the machine has there, in this namespace only
    ::unsetenv("VELMORA_DRIVES");
    apptest::ScopedSettingsFolder settings;
    wm::headless::HeadlessSession h{1280, 1024};
    auto application = std::make_unique<vcl::TApplication>();
    auto* form = application->CreateForm<app::TForm1>();
    form->Show();
    h.ProcessPending();
    const std::vector<std::string> before = Entries(form);
    const std::string selected = SelectedFolder(form);
    ASSERT_GE(before.size(), 1u);

    // A RAM file system at /tmp is a drive: it appears in the open list.
    form->SkinDriveComboBox1->OpenList();
    ASSERT_EQ(::mount("velmora-ram", "/tmp", "tmpfs", 0, "size=4m"), 0) << std::strerror(errno);
    h.Advance(app::TForm1::kDriveWatchInterval);
    std::vector<std::string> with = Entries(form);
    ASSERT_EQ(with.size(), before.size() + 1);
    const auto& items = form->SkinDriveComboBox1->DriveList().Items();
    auto ram = std::find_if(items.begin(), items.end(), [](const drive::TDriveItem& i) { return i.mountPoint == "/tmp"; });
    ASSERT_NE(ram, items.end());
    EXPECT_EQ(ram->source, "velmora-ram");
    EXPECT_EQ(ram->pictureName, "BS_RAM");
    EXPECT_EQ(form->SkinDriveComboBox1->ItemCount(), static_cast<int>(with.size()));
    // The selected drive stays selected; its letter may have moved (a file system at /tmp
    // holding the home folder takes d).
    EXPECT_EQ(SelectedFolder(form), selected);
    EXPECT_EQ(form->Label13->Caption(), form->SkinDriveComboBox1->Text().substr(0, 1));

    // Chosen, then unmounted: the selector goes to the first entry and the window shows it.
    form->SkinDriveComboBox1->CloseList(false);
    form->SkinDriveComboBox1->SetItemIndex(static_cast<int>(ram - items.begin()));
    EXPECT_EQ(form->Label11->Caption(), "tmpfs");
    ASSERT_EQ(::umount2("/tmp", 0), 0) << std::strerror(errno);
    h.Advance(app::TForm1::kDriveWatchInterval);
    EXPECT_EQ(Entries(form), before);
    EXPECT_EQ(form->SkinDriveComboBox1->ItemIndex(), 0);
    EXPECT_EQ(form->Label13->Caption(), "c");
    EXPECT_EQ(form->PieChart1->Chart().BottomCaption(), "Laufwerk: " + before[0]);

    // A disk image on a loop device is a disk, listed once however often it is mounted.
    using testing_support::Shell;
    ASSERT_EQ(Shell("rm -f /tmp/velmora-disk.img && truncate -s 16M /tmp/velmora-disk.img && "
                    "mkdir -p /mnt/velmora-disk /mnt/velmora-bind"), 0);
    if (Shell("mkfs.ext4 -q -L STICK /tmp/velmora-disk.img >/dev/null 2>&1") != 0 ||
        Shell("mount -o loop /tmp/velmora-disk.img /mnt/velmora-disk 2>/dev/null") != 0) {
        std::cout << "NOTE: no disk image could be mounted here (mkfs.ext4 or loop devices missing)" << std::endl;
    } else {
        h.Advance(app::TForm1::kDriveWatchInterval);
        ASSERT_EQ(Entries(form).size(), before.size() + 1);
        ASSERT_EQ(Shell("mount --bind /mnt/velmora-disk /mnt/velmora-bind"), 0);
        h.Advance(app::TForm1::kDriveWatchInterval);
        const auto& disks = form->SkinDriveComboBox1->DriveList().Items();
        EXPECT_EQ(Entries(form).size(), before.size() + 1);
        EXPECT_EQ(std::count_if(disks.begin(), disks.end(),
                                [](const drive::TDriveItem& i) { return i.text.ends_with(": [stick]"); }),
                  1);
        Shell("umount /mnt/velmora-bind; umount /mnt/velmora-disk");
        h.Advance(app::TForm1::kDriveWatchInterval);
        EXPECT_EQ(Entries(form), before);
        std::cout << "NOTE: a loop-mounted ext4 image came and went" << std::endl;
    }
    Shell("rm -f /tmp/velmora-disk.img");
    application.reset();
}
