#pragma once
// The test's stuck FUSE file system (velmora_stuck_fs) mounted for one test: a network
// mount whose statfs does not answer until Release(). Mount it only inside a private mount
// namespace (tests/os/MountNamespace.h), so nothing else on the machine sees it.

#include <sys/types.h>

#include <string>

namespace testing_support {

class StuckFileSystem {
public:
    // Empty when FUSE can be used here; else why not (no /dev/fuse, no libfuse3 at build).
    static std::string WhyNotAvailable();

    // Mounts at `mountPoint` (made if missing) with `source` as the mount's source, and
    // waits until the mount table shows it. False when it did not appear.
    bool Mount(const std::string& mountPoint, const std::string& source = "tester@nas:/export");
    // statfs answers from now on.
    void Release();
    // Unmounts (lazily: a request may still be waiting) and ends the file system.
    ~StuckFileSystem();

private:
    pid_t pid_ = -1;
    std::string mountPoint_;
    std::string releaseFile_;
};

}  // namespace testing_support
