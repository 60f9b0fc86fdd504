// Geometry, capacity, volume information and network names of drives on a machine built
// by the test, and the time bound on queries that hang.

#include <gtest/gtest.h>

#include <chrono>
#include <future>
#include <map>
#include <memory>
#include <thread>

#include "os/DriveSystem.h"
#include "os/FakeMachine.h"
#include "os/NetworkName.h"
#include "os/VolumeIdentity.h"

using testing_support::FakeMachine;

namespace {

// Fixture machine with two disks (512-byte and 4096-byte sectors), a tmpfs, and two network
// mounts; the tests reach them as drives c, d, g, e and f.
class TwoDisks : public ::testing::Test {
protected:
    void SetUp() override {
        m.AddBlockDevice({8, 1, "sda1", "sda", false, 512});
        m.AddBlockDevice({259, 1, "nvme0n1p1", "nvme0n1", false, 4096});
        m.SetMountTable(FakeMachine::Line(1, "8:1", "/", "/", "ext4", "/dev/sda1") +
                        FakeMachine::Line(2, "259:1", "/", "/data", "xfs", "/dev/nvme0n1p1") +
                        FakeMachine::Line(3, "0:40", "/", "/tmp", "tmpfs", "tmpfs") +
                        FakeMachine::Line(4, "0:41", "/", "/mnt/smb", "cifs", "//fileserver/Team") +
                        FakeMachine::Line(5, "0:42", "/", "/mnt/ssh", "fuse.sshfs", "me@host.example:/srv/files"));
        m.AddUdevLink("by-label", "SYSTEM", "sda1");
        m.AddUdevLink("by-uuid", "0a1b2c3d-1111-2222-3333-444455556666", "sda1");
        m.AddUdevLink("by-label", "Daten\\x20Gr\\xc3\\xb6\\xc3\\x9fe", "nvme0n1p1");
        // This UUID belongs to sda2, which nothing mounts, so it must not reach any drive; d's
        // serial stays 0.
        m.AddUdevLink("by-uuid", "01234567-89ab-cdef-0123-456789abcdef", "sda2");
        // Arguments: path, total blocks, available blocks, fragment size, and an optional
        // filesystem id. "/mnt/ssh" gets no entry, so its statvfs fails.
        m.SetFileSystem("/", 10'000'000, 2'500'000, 4096, 0xAABBCCDD11223344ul);
        m.SetFileSystem("/data", 1'000'000, 999'999, 4096);
        m.SetFileSystem("/tmp", 1024, 1000, 4096, 0x5EEDull);
        m.SetFileSystem("/mnt/smb", 500, 100, 1024 * 1024, 0x77);
    }
    // Each test changes this machine and then builds a new DriveSystem from m.Config() to see the
    // change.
    FakeMachine m;
};

}  // namespace

TEST_F(TwoDisks, GeometryUsesTheSectorSizeAndTheFragmentSize) {
    os::DriveSystem drives(m.Config());
    auto c = drives.GetDiskFreeSpace("c:\\");
    ASSERT_TRUE(c);
    EXPECT_EQ(c->bytesPerSector, 512u);
    // 4096-byte fragment / 512-byte sector = 8.
    EXPECT_EQ(c->sectorsPerCluster, 8u);  // 4096-byte fragments
    EXPECT_EQ(c->totalClusters, 10'000'000u);
    EXPECT_EQ(c->freeClusters, 2'500'000u);  // f_bavail, not f_bfree

    auto d = drives.GetDiskFreeSpace("D:\\");
    ASSERT_TRUE(d);
    EXPECT_EQ(d->bytesPerSector, 4096u);
    EXPECT_EQ(d->sectorsPerCluster, 1u);

    auto ram = drives.GetDiskFreeSpace("g:\\");  // no block device: 512-byte sectors
    ASSERT_TRUE(ram);
    EXPECT_EQ(ram->bytesPerSector, 512u);
    // tmpfs has no block device, so 512-byte sectors are assumed: 4096 / 512 = 8.
    EXPECT_EQ(ram->sectorsPerCluster, 8u);
}

TEST_F(TwoDisks, FragmentsSmallerThanASectorStillMakeOneSectorClusters) {
    // A 1024-byte fragment is smaller than d's 4096-byte sector.
    m.SetFileSystem("/data", 8000, 4000, 1024);
    auto d = os::DriveSystem(m.Config()).GetDiskFreeSpace("d:\\");
    ASSERT_TRUE(d);
    EXPECT_EQ(d->sectorsPerCluster, 1u);
    // 8000 blocks × 1024 bytes = 8,192,000 bytes; divided by 4096 that gives 2000 clusters.
    EXPECT_EQ(d->totalClusters, 2000u);  // 8000 KiB in 4 KiB clusters
    EXPECT_EQ(d->freeClusters, 1000u);
}

TEST_F(TwoDisks, HugeCountsStopAtThe32BitLimitInsteadOfWrapping) {
    // 2^34 clusters do not fit in 32 bits, but 2^34 × 4096 = 2^46 bytes still fits in int64.
    m.SetFileSystem("/data", uint64_t(1) << 34, uint64_t(1) << 33, 4096);  // 64 TiB
    os::DriveSystem drives(m.Config());
    auto d = drives.GetDiskFreeSpace("d:\\");
    ASSERT_TRUE(d);
    EXPECT_EQ(d->totalClusters, 0xFFFFFFFFu);
    EXPECT_EQ(drives.GetDiskFreeSpaceEx("d:\\").totalBytes, int64_t(1) << 46);
    // All-ones blocks × 4096 overflows int64, so the byte count saturates at INT64_MAX.
    m.SetFileSystem("/data", ~uint64_t(0), 1, 4096);
    EXPECT_EQ(os::DriveSystem(m.Config()).GetDiskFreeSpaceEx("d:\\").totalBytes, INT64_MAX);
}

TEST_F(TwoDisks, CapacityIsBlocksTimesFragmentSizeAndMinusOneOnFailure) {
    os::DriveSystem drives(m.Config());
    os::DiskSpace c = drives.GetDiskFreeSpaceEx("c:\\");
    EXPECT_EQ(c.totalBytes, 10'000'000ll * 4096);
    EXPECT_EQ(c.freeBytesAvailable, 2'500'000ll * 4096);
    os::DiskSpace ssh = drives.GetDiskFreeSpaceEx("f:\\");  // statvfs fails
    EXPECT_EQ(ssh.totalBytes, -1);
    EXPECT_EQ(ssh.freeBytesAvailable, -1);
    EXPECT_FALSE(drives.GetDiskFreeSpace("f:\\"));
    EXPECT_EQ(drives.GetDiskFreeSpaceEx("q:\\").totalBytes, -1);
    // With a zero fragment size no meaningful figure can be formed, so the failure value -1 is
    // returned.
    m.SetFileSystem("/data", 100, 10, 0);  // no fragment size: no figures
    EXPECT_EQ(os::DriveSystem(m.Config()).GetDiskFreeSpaceEx("d:\\").totalBytes, -1);
}

TEST_F(TwoDisks, VolumeInformationFromUdevLinksAndFileSystemIds) {
    os::DriveSystem drives(m.Config());
    auto c = drives.GetVolumeInformation("c:\\");
    ASSERT_TRUE(c);
    EXPECT_EQ(c->volumeName, "SYSTEM");
    // Taken from the by-uuid link, not from the filesystem id set for "/".
    EXPECT_EQ(c->serialNumber, 0x0a1b2c3du);  // first 32 bits of the UUID
    EXPECT_EQ(c->fileSystemName, "ext4");

    auto d = drives.GetVolumeInformation("d:\\");
    ASSERT_TRUE(d);
    EXPECT_EQ(d->volumeName, "Daten Größe");
    EXPECT_EQ(d->fileSystemName, "xfs");
    EXPECT_EQ(d->serialNumber, 0u);  // no UUID and fsid 0

    auto ram = drives.GetVolumeInformation("g:\\");
    ASSERT_TRUE(ram);
    EXPECT_EQ(ram->volumeName, "");
    // With no UUID link, the serial falls back to the statvfs filesystem id.
    EXPECT_EQ(ram->serialNumber, 0x5EEDu);  // the statvfs id
    EXPECT_EQ(ram->fileSystemName, "tmpfs");

    EXPECT_FALSE(drives.GetVolumeInformation("f:\\"));  // not answering
    EXPECT_FALSE(drives.GetVolumeInformation("x:\\"));  // no such drive
}

TEST_F(TwoDisks, NetworkNamesOnlyForNetworkDrives) {
    os::DriveSystem drives(m.Config());
    EXPECT_EQ(drives.GetNetworkConnection("E:").value_or("-"), "\\\\fileserver\\Team");
    EXPECT_EQ(drives.GetNetworkConnection("F:").value_or("-"), "\\\\host.example\\srv\\files");
    EXPECT_FALSE(drives.GetNetworkConnection("C:"));
    EXPECT_FALSE(drives.GetNetworkConnection("Q:"));
}

TEST(NetworkName, SourcesOfTheCommonNetworkFileSystems) {
    // Trailing slashes are dropped and the remaining slashes become backslashes.
    EXPECT_EQ(os::NetworkNameFromSource("//server/share"), "\\\\server\\share");
    EXPECT_EQ(os::NetworkNameFromSource("//server/share/sub/dir/"), "\\\\server\\share\\sub\\dir");
    EXPECT_EQ(os::NetworkNameFromSource("server:/export"), "\\\\server\\export");
    EXPECT_EQ(os::NetworkNameFromSource("10.0.0.5:/volume1/backup"), "\\\\10.0.0.5\\volume1\\backup");
    // The brackets around an IPv6 address are removed; the colons inside it are kept.
    EXPECT_EQ(os::NetworkNameFromSource("[fd00::5]:/export"), "\\\\fd00::5\\export");
    // A "user@" prefix is dropped from ssh-style sources.
    EXPECT_EQ(os::NetworkNameFromSource("user@host:/path/x"), "\\\\host\\path\\x");
    EXPECT_EQ(os::NetworkNameFromSource("user@host:"), "\\\\host");
    // Sources that are not in host:path or //host form, or whose host is empty or malformed, give
    // an empty name.
    EXPECT_EQ(os::NetworkNameFromSource("tmpfs"), "");
    EXPECT_EQ(os::NetworkNameFromSource("//"), "");
    EXPECT_EQ(os::NetworkNameFromSource(":/x"), "");
    EXPECT_EQ(os::NetworkNameFromSource("/dev/sda1"), "");
    EXPECT_EQ(os::NetworkNameFromSource("[broken:/x"), "");
}

TEST(VolumeIdentity, SerialNumbersFromTheKindsOfUuid) {
    EXPECT_EQ(os::SerialFromUuid("1234-ABCD"), 0x1234ABCDu);          // FAT, exFAT
    EXPECT_EQ(os::SerialFromUuid("0012-00AB"), 0x001200ABu);
    // A 16-digit id keeps only its low 32 bits.
    EXPECT_EQ(os::SerialFromUuid("0123456789ABCDEF"), 0x89ABCDEFu);   // NTFS: low half
    EXPECT_EQ(os::SerialFromUuid("f81d4fae-7dec-11d0-a765-00a0c91e6bf6"), 0xf81d4faeu);
    EXPECT_EQ(os::SerialFromUuid(""), std::nullopt);
    EXPECT_EQ(os::SerialFromUuid("--"), std::nullopt);
    // "\x20" and "\x5c" are decoded; "\xZZ" is not hex and is kept literally.
    EXPECT_EQ(os::UnescapeUdevName("A\\x20B\\x5c\\xZZ"), "A B\\\\xZZ");
}

TEST(HungFileSystem, EveryQueryFailsWithinTheBoundAndOnlyTheFirstWaits) {
    FakeMachine m;
    m.SetMountTable(FakeMachine::Line(1, "8:1", "/", "/", "ext4", "/dev/sda1") +
                    FakeMachine::Line(2, "0:40", "/", "/mnt/nfs", "nfs", "srv:/x"));
    m.SetFileSystem("/", 100, 50);
    auto release = std::make_shared<std::promise<void>>();
    std::shared_future<void> gate = release->get_future().share();
    auto config = m.Config();
    auto inner = config.statFs;
    // Wraps the machine's statFs so the nfs mount blocks until the promise is set. The future is
    // shared so the wrapper can be copied.
    config.statFs = [inner, gate](const std::string& path) -> std::optional<struct statvfs> {
        if (path == "/mnt/nfs") gate.wait();  // hangs like an unreachable server
        return inner(path);
    };
    config.timeout = std::chrono::milliseconds(60);
    os::DriveSystem drives(config);
    auto start = std::chrono::steady_clock::now();
    // The type comes from the mount table alone, so it returns without blocking on the gate.
    EXPECT_EQ(drives.GetDriveType("d:\\"), os::DRIVE_REMOTE);  // listed without touching it
    EXPECT_TRUE(drives.Answering("d:\\"));
    // This first query waits the full 60 ms timeout and then reports failure.
    EXPECT_EQ(drives.GetDiskFreeSpaceEx("d:\\").totalBytes, -1);
    auto firstWait = std::chrono::steady_clock::now() - start;
    EXPECT_GE(firstWait, std::chrono::milliseconds(60));
    // After the timeout d is marked as not answering; c is unaffected.
    EXPECT_FALSE(drives.Answering("d:\\"));
    EXPECT_TRUE(drives.Answering("c:\\"));
    // Not asked again in the foreground: the others fail at once.
    auto again = std::chrono::steady_clock::now();
    // These queries are not sent to d again, so together they stay well under the timeout.
    EXPECT_FALSE(drives.GetDiskFreeSpace("d:\\"));
    EXPECT_FALSE(drives.GetVolumeInformation("d:\\"));
    EXPECT_EQ(drives.GetDiskFreeSpaceEx("d:\\").freeBytesAvailable, -1);
    EXPECT_LT(std::chrono::steady_clock::now() - again, std::chrono::milliseconds(50));
    EXPECT_EQ(drives.GetDiskFreeSpaceEx("c:\\").totalBytes, 100 * 4096);
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(1500));

    // The server answers: the answer counts as late, and the drive answers again.
    m.SetFileSystem("/mnt/nfs", 300, 30);
    release->set_value();
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    // Polls for up to 10 s, because the answer arrives on another thread.
    while (drives.LateAnswers() == 0 && std::chrono::steady_clock::now() < until)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    EXPECT_EQ(drives.LateAnswers(), 1u);
    EXPECT_TRUE(drives.Answering("d:\\"));
    // Once the late answer has come in, d is queried normally again and gives the new figures.
    EXPECT_EQ(drives.GetDiskFreeSpaceEx("d:\\").totalBytes, 300 * 4096);
}

TEST(DriveListReuse, OneRefreshBuildsTheListOnceAndAChangedMountTableIsSeenAtOnce) {
    FakeMachine m;
    m.SetMountTable(FakeMachine::Line(1, "8:1", "/", "/", "ext4", "/dev/sda1"));
    m.SetFileSystem("/", 100, 50);
    m.SetFileSystem("/media/stick", 200, 20);
    auto config = m.Config();
    auto inner = config.statFs;
    auto calls = std::make_shared<std::map<std::string, int>>();
    // Counts statFs calls per path to show which queries reach the filesystem.
    config.statFs = [inner, calls](const std::string& path) {
        ++(*calls)[path];
        return inner(path);
    };
    config.listReuse = std::chrono::hours(1);
    os::DriveSystem drives(config);

    // The questions of one refresh: the list is built (and "/" probed) once, the figures
    // are asked for each time.
    EXPECT_EQ(drives.GetDriveType("c:\\"), os::DRIVE_FIXED);
    EXPECT_EQ(drives.GetDiskFreeSpaceEx("c:\\").totalBytes, 100 * 4096);
    m.SetFileSystem("/", 100, 10);
    EXPECT_EQ(drives.GetDiskFreeSpaceEx("c:\\").freeBytesAvailable, 10 * 4096);
    // 3 calls: one probe when the list is built, plus one for each GetDiskFreeSpaceEx.
    EXPECT_EQ((*calls)["/"], 3);

    // A stick mounted meanwhile is a drive at the next question, not after the reuse time.
    m.SetMountTable(FakeMachine::Line(1, "8:1", "/", "/", "ext4", "/dev/sda1") +
                    FakeMachine::Line(2, "8:17", "/", "/media/stick", "vfat", "/dev/sdb1"));
    // The mount table changed, so the list is rebuilt at once, despite the one-hour reuse time.
    EXPECT_EQ(drives.GetDiskFreeSpaceEx("d:\\").totalBytes, 200 * 4096);
    EXPECT_EQ(drives.ListedDrives().size(), 2u);

    // Without reuse every question builds the list again.
    config.listReuse = std::chrono::milliseconds(0);
    os::DriveSystem fresh(config);
    // Cleared after construction, so only the two GetDriveType calls are counted.
    calls->clear();
    fresh.GetDriveType("c:\\");
    fresh.GetDriveType("c:\\");
    // With zero reuse, each call rebuilds the list and probes "/" once.
    EXPECT_EQ((*calls)["/"], 2);
}
