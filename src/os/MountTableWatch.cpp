#include "os/MountTableWatch.h"

#include <fcntl.h>
#include <poll.h>
#include <unistd.h>

namespace os {

MountTableWatch::MountTableWatch(const std::string& path) {
    fd_ = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    // The mark is taken against the table as it was when opened; a first look clears any
    // change the kernel counted before.
    Changed();
}

MountTableWatch::~MountTableWatch() {
    if (fd_ >= 0) ::close(fd_);
}

bool MountTableWatch::Changed() {
    if (fd_ < 0) return false;
    struct pollfd p {fd_, POLLPRI, 0};
    if (::poll(&p, 1, 0) <= 0) return false;
    return (p.revents & (POLLPRI | POLLERR)) != 0;
}

}  // namespace os
