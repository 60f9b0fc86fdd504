// A real mount that does not answer (the tests' own FUSE file system, mounted as sshfs in
// a private mount namespace), asked through the helper processes: the caller waits once,
// at most the bound, then never again, and the late answer arrives by itself.

#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <iostream>
#include <thread>

#include "StuckFileSystem.h"
#include "os/DriveSystem.h"
#include "os/MountNamespace.h"

namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

long long Ms(Clock::duration d) { return std::chrono::duration_cast<std::chrono::milliseconds>(d).count(); }

}  // namespace

TEST(StuckMount, AskedThroughHelpersWithinTheBoundAndAnsweredLate) {
    if (std::string why = testing_support::StuckFileSystem::WhyNotAvailable(); !why.empty()) GTEST_SKIP() << why;
    VELMORA_RUN_IN_MOUNT_NAMESPACE("StuckMount.DISABLED_Inside");
}

TEST(StuckMount, DISABLED_Inside) {
    testing_support::StuckFileSystem fs;
    ASSERT_TRUE(fs.Mount("/mnt/velmora-stuck", "tester@nas:/export"));
    os::DriveSystemConfig config;
    config.driveMap = "c=/;d=/mnt/velmora-stuck";
    os::DriveSystem drives(config);
    EXPECT_EQ(drives.GetDriveType("d:\\"), os::DRIVE_REMOTE);
    EXPECT_EQ(drives.GetNetworkConnection("D:"), "\\\\nas\\export");

    auto start = Clock::now();
    EXPECT_EQ(drives.GetDiskFreeSpaceEx("d:\\").totalBytes, -1);
    const auto firstWait = Clock::now() - start;
    EXPECT_GE(firstWait, config.timeout);
    EXPECT_LT(firstWait, 1s);
    EXPECT_FALSE(drives.Answering("d:\\"));

    start = Clock::now();
    EXPECT_FALSE(drives.GetDiskFreeSpace("d:\\"));
    EXPECT_FALSE(drives.GetVolumeInformation("d:\\"));
    const auto laterWait = Clock::now() - start;
    EXPECT_LT(laterWait, 50ms);
    EXPECT_GT(drives.GetDiskFreeSpaceEx("c:\\").totalBytes, 0);
    EXPECT_TRUE(drives.Answering("c:\\"));

    fs.Release();
    start = Clock::now();
    while (drives.LateAnswers() == 0 && Clock::now() - start < 10s) std::this_thread::sleep_for(1ms);
    EXPECT_EQ(drives.LateAnswers(), 1u);
    EXPECT_TRUE(drives.Answering("d:\\"));
    os::DiskSpace space = drives.GetDiskFreeSpaceEx("d:\\");
    EXPECT_EQ(space.totalBytes, 25600 * 4096);
    EXPECT_EQ(space.freeBytesAvailable, 6400 * 4096);
    std::cout << "NOTE: first query of the stuck mount gave up after " << Ms(firstWait)
              << " ms; the next two took " << Ms(laterWait) << " ms together" << std::endl;
}
