// TDiskInfo over machines built by the test.

#include <gtest/gtest.h>

#include "base/Encoding.h"
#include "drive/TDiskInfo.h"
#include "os/FakeMachine.h"

using testing_support::FakeMachine;

namespace {

class DiskInfo : public ::testing::Test {
protected:
    // / has 50000 blocks of 4096 bytes. sdb1 is given 4096, so d's clusters below are single
    // 4096-byte sectors, and /big's 1048576 blocks of 4096 bytes make exactly 2^32 bytes.
    void SetUp() override {
        m.AddBlockDevice({8, 1, "sda1", "sda"});
        m.AddBlockDevice({8, 17, "sdb1", "sdb", false, 4096});
        m.AddUdevLink("by-label", "SYSTEM", "sda1");
        m.AddUdevLink("by-uuid", "0012-ABCD", "sda1");
        m.SetMountTable(FakeMachine::Line(1, "8:1", "/", "/", "vfat", "/dev/sda1") +
                        FakeMachine::Line(2, "8:17", "/", "/big", "ext4", "/dev/sdb1") +
                        FakeMachine::Line(3, "0:40", "/", "/mnt/nfs", "nfs", "srv:/x"));
        m.SetFileSystem("/", 50'000, 20'000, 4096);
        m.SetFileSystem("/big", 1'048'576, 1'000, 4096, 0xFEDCBA9876543210ul);  // exactly 4 GiB
    }
    FakeMachine m;
};

}  // namespace

TEST_F(DiskInfo, ConstructionQueriesDriveC) {
    os::DriveSystem drives(m.Config());
    drive::TDiskInfo info(drives);
    EXPECT_EQ(info.Drive(), "C");
    // The 4096-byte blocks come out as 8 sectors of 512 bytes.
    EXPECT_EQ(info.BytesPerSector(), 512u);
    EXPECT_EQ(info.SectorsPerCluster(), 8u);
    EXPECT_EQ(info.Clusters(), 50'000u);
    EXPECT_EQ(info.FreeClusters(), 20'000u);
    EXPECT_EQ(info.TotalDiskSpace(), 50'000u * 4096);
    EXPECT_EQ(info.DiskFreeSpace(), 20'000u * 4096);
    EXPECT_EQ(info.VolumeName(), "SYSTEM");
    EXPECT_EQ(info.SerialNumber(), "0012ABCD");  // leading zeros kept, 8 digits
    EXPECT_EQ(info.FileSystemType(), "vfat");
    EXPECT_EQ(info.DriveType(), "Lokales Laufwerk");
}

TEST_F(DiskInfo, DriveKeepsTheFirstCharacterAsGiven) {
    os::DriveSystem drives(m.Config());
    drive::TDiskInfo info(drives);
    // Only the first character is kept, in its own case, yet the lookup still finds drive c.
    info.SetDrive("c: [system]");
    EXPECT_EQ(info.Drive(), "c");
    EXPECT_EQ(info.VolumeName(), "SYSTEM");  // the lower-case path names the same drive
    info.SetDrive("");
    EXPECT_EQ(info.Drive(), "");
    // An empty drive gives the type text at index 1.
    EXPECT_EQ(info.DriveType(), "Ursprungsverzeichnis existiert");
    info.SetDrive("äx");
    EXPECT_EQ(info.Drive(), "ä");  // one character, not one byte
}

TEST_F(DiskInfo, MountPointAndSourceFollowTheDriveAndAreEmptyForNoDrive) {
    os::DriveSystem drives(m.Config());
    drive::TDiskInfo info(drives);
    EXPECT_EQ(info.MountPoint(), "/");
    EXPECT_EQ(info.Source(), "/dev/sda1");
    info.SetDrive("d");
    EXPECT_EQ(info.MountPoint(), "/big");
    EXPECT_EQ(info.Source(), "/dev/sdb1");
    // The text after the letter is ignored; only e matters.
    info.SetDrive("e: \\\\srv\\x");
    EXPECT_EQ(info.MountPoint(), "/mnt/nfs");
    EXPECT_EQ(info.Source(), "srv:/x");
    info.SetDrive("q");
    // There is no drive q, so both are empty.
    EXPECT_EQ(info.MountPoint(), "");
    EXPECT_EQ(info.Source(), "");
}

TEST_F(DiskInfo, FourGibibytesWrapTheByteCountsToZero) {
    os::DriveSystem drives(m.Config());
    drive::TDiskInfo info(drives);
    info.SetDrive("d");
    EXPECT_EQ(info.Clusters(), 1'048'576u);
    EXPECT_EQ(info.BytesPerSector(), 4096u);
    EXPECT_EQ(info.SectorsPerCluster(), 1u);
    // 1048576 * 4096 = 2^32, which wraps the byte count to 0, while the free 1000 * 4096 = 4096000
    // fits.
    EXPECT_EQ(info.TotalDiskSpace(), 0u);
    EXPECT_EQ(info.DiskFreeSpace(), 1000u * 4096);
    EXPECT_EQ(info.SerialNumber(), "76543210");  // the low half of the file system id
    EXPECT_EQ(info.VolumeName(), "");
}

TEST_F(DiskInfo, AFailedQueryKeepsTheNumbersAndEmptiesTheTexts) {
    os::DriveSystem drives(m.Config());
    drive::TDiskInfo info(drives);
    info.SetDrive("e");  // the NFS server does not answer
    EXPECT_EQ(info.Drive(), "e");
    // The figures still hold drive C's from construction. Only the texts are emptied, and the
    // serial reads as zeros.
    EXPECT_EQ(info.Clusters(), 50'000u);
    EXPECT_EQ(info.FreeClusters(), 20'000u);
    EXPECT_EQ(info.SectorsPerCluster(), 8u);
    EXPECT_EQ(info.BytesPerSector(), 512u);
    EXPECT_EQ(info.TotalDiskSpace(), 50'000u * 4096);
    EXPECT_EQ(info.DiskFreeSpace(), 20'000u * 4096);
    EXPECT_EQ(info.VolumeName(), "");
    EXPECT_EQ(info.SerialNumber(), "00000000");
    EXPECT_EQ(info.FileSystemType(), "");
    // The type still comes out, since it does not depend on the failed query.
    EXPECT_EQ(info.DriveType(), "Netzwerk Laufwerk");
}

TEST_F(DiskInfo, DriveTypeIsAskedOnEveryRead) {
    os::DriveSystem drives(m.Config());
    drive::TDiskInfo info(drives);
    info.SetDrive("e");
    EXPECT_EQ(info.DriveType(), "Netzwerk Laufwerk");
    m.SetMountTable(FakeMachine::Line(1, "8:1", "/", "/", "vfat", "/dev/sda1"));  // disconnected
    // With e gone from the mount table, the same object now reports the type text at index 1.
    EXPECT_EQ(info.DriveType(), "Ursprungsverzeichnis existiert");
}

TEST(DiskInfoTexts, TheSevenTypeTexts) {
    const char* expected[] = {"Keine Information", "Ursprungsverzeichnis existiert", "Diskette", "Lokales Laufwerk",
                              "Netzwerk Laufwerk", "CD-ROM", "RamDisk"};
    // Index 7, past the seven texts, gives an empty string.
    for (unsigned i = 0; i < 7; ++i) EXPECT_EQ(drive::TDiskInfo::DriveTypeText(i), expected[i]);
    // That is 20 + 1 + 9 characters.
    EXPECT_EQ(base::Utf8Length(drive::TDiskInfo::DriveTypeText(1)), 30u);
    EXPECT_EQ(drive::TDiskInfo::DriveTypeText(7), "");
}
