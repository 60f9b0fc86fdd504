// The drive list model: entries, texts in both cases, pictures and selection.

#include <gtest/gtest.h>

#include "drive/DrivePictures.h"
#include "drive/TDriveList.h"
#include "os/FakeMachine.h"

using testing_support::FakeMachine;

namespace {

// Floppy a, fixed c labelled SYSTEM, an unlabelled CD-ROM d, a network share e.
class FourDrives : public ::testing::Test {
protected:
    // The expectations below show the floppy taking letter a and the other mounts taking c onwards
    // in mount-table order. The current directory lies under /mnt/data, so e is the current drive.
    void SetUp() override {
        m.AddBlockDevice({2, 0, "fd0", "", true});
        m.AddBlockDevice({8, 1, "sda1", "sda"});
        m.AddBlockDevice({11, 0, "sr0", "", true, 2048, 5});
        m.AddUdevLink("by-label", "SYSTEM", "sda1");
        m.SetMountTable(FakeMachine::Line(1, "8:1", "/", "/", "ext4", "/dev/sda1") +
                        FakeMachine::Line(2, "2:0", "/", "/media/floppy", "vfat", "/dev/fd0") +
                        FakeMachine::Line(3, "11:0", "/", "/media/cdrom", "udf", "/dev/sr0") +
                        FakeMachine::Line(4, "0:40", "/", "/mnt/data", "cifs", "//srv/data"));
        for (const char* p : {"/", "/media/floppy", "/media/cdrom", "/mnt/data"}) m.SetFileSystem(p, 100, 10);
        m.currentDirectory = "/mnt/data/reports";
    }
    // Joins each entry's text and picture name with a bar, so one vector comparison checks both.
    std::vector<std::string> Texts(const drive::TDriveList& list) {
        std::vector<std::string> texts;
        for (const auto& item : list.Items()) texts.push_back(item.text + "|" + item.pictureName);
        return texts;
    }
    FakeMachine m;
};

}  // namespace

TEST_F(FourDrives, EntriesInLowerCase) {
    os::DriveSystem drives(m.Config());
    drive::TDriveList list(drives);
    list.BuildDriveList();
    // The by-label link's SYSTEM shows lower-cased in brackets and the unlabelled CD-ROM shows
    // empty brackets. The share's //srv/data source shows with backslashes in place of a label.
    EXPECT_EQ(Texts(list), (std::vector<std::string>{"a:|BS_FLOPPY", "c: [system]|BS_HARD", "d: []|BS_CDROM",
                                                     "e: \\\\srv\\data|BS_NETWORK"}));
    for (const auto& item : list.Items()) {
        ASSERT_NE(list.Picture(item), nullptr) << item.pictureName;
        EXPECT_EQ(item.text[1], ':');
    }
}

TEST_F(FourDrives, EveryEntryKnowsItsFolderAndSourceWithoutThemInItsText) {
    os::DriveSystem drives(m.Config());
    drive::TDriveList list(drives);
    list.BuildDriveList();
    std::vector<std::string> places;
    // Mount point and source come from the mount table, while the text keeps only the letter and
    // the label.
    for (const auto& item : list.Items()) places.push_back(item.mountPoint + " <- " + item.source);
    EXPECT_EQ(places, (std::vector<std::string>{"/media/floppy <- /dev/fd0", "/ <- /dev/sda1",
                                                "/media/cdrom <- /dev/sr0", "/mnt/data <- //srv/data"}));
    EXPECT_EQ(list.Items()[1].text, "c: [system]");
}

TEST_F(FourDrives, EntriesInUpperCaseAndBackAgain) {
    os::DriveSystem drives(m.Config());
    drive::TDriveList list(drives);
    list.InitializeList();
    int changes = 0;
    // Set after InitializeList, so only the case change itself is counted.
    list.OnChange = [&] { ++changes; };
    list.SetTextCase(drive::tcUpperCase);
    EXPECT_EQ(Texts(list), (std::vector<std::string>{"A:|BS_FLOPPY", "C: [SYSTEM]|BS_HARD", "D: []|BS_CDROM",
                                                     "E: \\\\SRV\\DATA|BS_NETWORK"}));
    EXPECT_EQ(list.Text(), "E: \\\\SRV\\DATA");  // the current drive selected again
    EXPECT_EQ(list.CurrentDriveLetter(), 'E');
    // Rebuilding the list and selecting the current drive again fires OnChange exactly once.
    EXPECT_EQ(changes, 1);
    list.SetTextCase(drive::tcLowerCase);
    EXPECT_EQ(list.Text(), "e: \\\\srv\\data");
}

TEST_F(FourDrives, ANetworkDriveWithoutNetworkNameShowsItsLabel) {
    m.SetMountTable(FakeMachine::Line(1, "8:1", "/", "/", "ext4", "/dev/sda1") +
                    FakeMachine::Line(4, "0:40", "/", "/mnt/odd", "nfs", "no-share-here"));
    m.SetFileSystem("/mnt/odd", 10, 1);
    os::DriveSystem drives(m.Config());
    drive::TDriveList list(drives);
    list.BuildDriveList();
    ASSERT_EQ(list.Items().size(), 2u);
    EXPECT_EQ(list.Items()[1].text, "d: []");
    EXPECT_EQ(list.Items()[1].pictureName, "BS_NETWORK");
}

TEST_F(FourDrives, SelectionFollowsTheCurrentDriveAndSelectDrive) {
    os::DriveSystem drives(m.Config());
    drive::TDriveList list(drives);
    // The current drive is known before the list is built, from the mount that holds the current
    // directory.
    EXPECT_EQ(list.CurrentDriveLetter(), 'e');
    std::vector<std::string> events;
    list.OnChange = [&] { events.push_back("change:" + list.Text()); };
    list.OnClick = [&] { events.push_back("click"); };
    list.InitializeList();
    // Index 3 is the fourth entry, e, the current drive.
    EXPECT_EQ(list.ItemIndex(), 3);
    EXPECT_EQ(events, (std::vector<std::string>{"change:e: \\\\srv\\data", "click"}));

    events.clear();
    list.SelectDrive('E');  // the current drive again: nothing happens
    EXPECT_TRUE(events.empty());
    // The letter is stored lower-case, so 'C' selects entry c at index 1.
    list.SelectDrive('C');
    EXPECT_EQ(list.ItemIndex(), 1);
    EXPECT_EQ(list.CurrentDriveLetter(), 'c');
    list.SelectDrive('q');  // no such entry: the selection stays, the letter changes
    EXPECT_EQ(list.ItemIndex(), 1);
    EXPECT_EQ(list.CurrentDriveLetter(), 'q');
    // nullopt clears both the selection and the letter.
    list.SelectDrive(std::nullopt);
    EXPECT_EQ(list.ItemIndex(), -1);
    EXPECT_EQ(list.CurrentDriveLetter(), std::nullopt);

    events.clear();
    // Each in-range SetItemIndex fires OnClick; OnChange fires only when the selected text
    // differs.
    list.SetItemIndex(1);
    list.SetItemIndex(1);  // same text: a click only
    list.SetItemIndex(9);  // outside the list: ignored
    EXPECT_EQ(events, (std::vector<std::string>{"change:c: [system]", "click", "click"}));
}

TEST_F(FourDrives, ACurrentFolderOnNoDriveSelectsNothing) {
    m.currentDirectory = "/proc/self";
    m.SetMountTable(FakeMachine::Line(1, "8:1", "/", "/", "ext4", "/dev/sda1") +
                    FakeMachine::Line(9, "0:9", "/", "/proc", "proc", "proc"));
    os::DriveSystem drives(m.Config());
    drive::TDriveList list(drives);
    list.InitializeList();
    EXPECT_EQ(list.CurrentDriveLetter(), std::nullopt);
    EXPECT_EQ(list.ItemIndex(), -1);
    EXPECT_EQ(list.Items().size(), 1u);
}

TEST(DrivePictures, FiveEmbeddedPicturesOfTheStatedSizes) {
    struct Expected {
        const char* name;
        int width, height;
    };
    // BS_RAM alone is 16 by 11.
    for (Expected e : {Expected{"BS_FLOPPY", 16, 16}, Expected{"BS_HARD", 16, 16}, Expected{"BS_NETWORK", 16, 16},
                       Expected{"BS_CDROM", 16, 16}, Expected{"BS_RAM", 16, 11}}) {
        gfx::Bitmap picture = drive::LoadDrivePicture(e.name);
        EXPECT_EQ(picture.Width(), e.width) << e.name;
        EXPECT_EQ(picture.Height(), e.height) << e.name;
        // The bottom-left pixel is the transparent colour; the drawing itself must use
        // other colours, and enough of them to be a picture.
        TColor transparent = picture.Pixel(0, e.height - 1);
        int drawn = 0;
        for (int y = 0; y < e.height; ++y)
            for (int x = 0; x < e.width; ++x) drawn += picture.Pixel(x, y) != transparent;
        // For 16 by 16, more than 85 of the 256 pixels must differ from the transparent colour,
        // yet not all of them.
        EXPECT_GT(drawn, e.width * e.height / 3) << e.name;
        EXPECT_LT(drawn, e.width * e.height) << e.name;
    }
    EXPECT_TRUE(drive::LoadDrivePicture("BS_NONE").IsEmpty());
    // A drive type with no root directory has no picture name.
    EXPECT_EQ(drive::DrivePictureName(os::DRIVE_NO_ROOT_DIR), "");
    EXPECT_EQ(drive::DrivePictureName(os::DRIVE_RAMDISK), "BS_RAM");
}
