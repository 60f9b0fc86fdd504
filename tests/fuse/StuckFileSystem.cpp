/*
 * Runs the stuck test file system as a child process and tracks it until the object is destroyed.
 * Mount creates the mount point, picks a release file name, and spawns the helper with the mount
 * point, release file and source as its arguments. It then polls /proc/self/mountinfo every 5 ms
 * for a fuse.sshfs entry at that point. Release writes the release file that Mount named, so it
 * does nothing before Mount. The destructor releases, detaches the mount, terminates and reaps the
 * child, and deletes the release file.
 */
#include "StuckFileSystem.h"

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/mount.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <thread>

#include "os/MountTable.h"

extern char** environ;

namespace testing_support {
namespace {

bool Mounted(const std::string& mountPoint) {
    for (const os::MountEntry& m : os::ReadMountTable("/proc/self/mountinfo"))
        if (m.mountPoint == mountPoint && m.fsType == "fuse.sshfs") return true;
    return false;
}

}  // namespace

std::string StuckFileSystem::WhyNotAvailable() {
#ifndef VELMORA_STUCK_FS
    return "libfuse3 was not found when building (scripts/deps.sh installs libfuse3-dev)";
#else
    int fd = ::open("/dev/fuse", O_RDWR | O_CLOEXEC);
    if (fd < 0) return "/dev/fuse is missing or cannot be opened here: FUSE tests skipped";
    ::close(fd);
    if (::access(VELMORA_STUCK_FS, X_OK) != 0) return std::string("the test file system is missing: ") + VELMORA_STUCK_FS;
    return {};
#endif
}

bool StuckFileSystem::Mount(const std::string& mountPoint, const std::string& source) {
#ifdef VELMORA_STUCK_FS
    std::error_code ignored;
    std::filesystem::create_directories(mountPoint, ignored);
    mountPoint_ = mountPoint;
    // The pid and the object's address keep the name distinct across processes and across
    // instances in one process.
    releaseFile_ = "/tmp/velmora-stuck-release-" + std::to_string(::getpid()) + "-" +
                   std::to_string(reinterpret_cast<uintptr_t>(this));
    std::filesystem::remove(releaseFile_, ignored);
    std::vector<std::string> args = {VELMORA_STUCK_FS, mountPoint, releaseFile_, source};
    std::vector<char*> argv;
    for (std::string& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    if (::posix_spawn(&pid_, VELMORA_STUCK_FS, nullptr, nullptr, argv.data(), environ) != 0) return false;
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (!Mounted(mountPoint)) {
        // Gives up after 10 seconds, or as soon as waitpid reports that the child has exited,
        // since an exited helper will never mount.
        if (std::chrono::steady_clock::now() > end || ::waitpid(pid_, nullptr, WNOHANG) == pid_) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return true;
#else
    (void)mountPoint;
    (void)source;
    return false;
#endif
}

void StuckFileSystem::Release() {
    if (!releaseFile_.empty()) std::ofstream(releaseFile_) << "go\n";
}

StuckFileSystem::~StuckFileSystem() {
    // Releasing first lets a waiting request finish before the unmount and the kill.
    Release();
    if (!mountPoint_.empty()) ::umount2(mountPoint_.c_str(), MNT_DETACH);
    if (pid_ > 0) {
        ::kill(pid_, SIGTERM);
        ::waitpid(pid_, nullptr, 0);
    }
    std::error_code ignored;
    if (!releaseFile_.empty()) std::filesystem::remove(releaseFile_, ignored);
}

}  // namespace testing_support
