#pragma once
// Tells whether the kernel's mount table changed since the last look: the kernel marks
// an open /proc/self/mountinfo with POLLPRI | POLLERR after every mount and unmount in the
// process's namespace. Looking never blocks.

#include <string>

namespace os {

class MountTableWatch {
public:
    explicit MountTableWatch(const std::string& path = "/proc/self/mountinfo");
    ~MountTableWatch();
    MountTableWatch(const MountTableWatch&) = delete;
    MountTableWatch& operator=(const MountTableWatch&) = delete;

    // True once after each change (several changes between two looks count once).
    bool Changed();
    bool Watching() const { return fd_ >= 0; }

private:
    int fd_ = -1;
};

}  // namespace os
