#pragma once
// Sockets the loop watches besides the display: the desktop's message bus. When a watched
// descriptor is ready for what it waits for, or its time limit has passed, the display's
// WaitForInput calls its `ready` and returns, so the loop looks at its queue again.

#include <poll.h>

#include <functional>
#include <map>
#include <optional>
#include <vector>

namespace wm {

struct FdWatch {
    int fd = -1;
    std::function<short()> events;                   // the poll events waited for now
    std::function<std::optional<int>()> timeoutMs;   // until `ready` is due anyway (empty: none)
    std::function<void()> ready;
};

class FdWatches {
public:
    int Add(FdWatch watch);
    void Remove(int id);
    bool Empty() const { return watches_.empty(); }

    // Appends one pollfd per watch to `fds` and shortens `timeoutMs` (-1: none) to the
    // nearest time limit.
    void Prepare(std::vector<pollfd>& fds, int& timeoutMs);
    // Calls `ready` of the watches whose pollfds (from `first`, in Prepare's order) saw
    // an event or whose time has come; true when any was called. A watch removed or added
    // by a callback is handled correctly.
    bool Dispatch(const pollfd* first, size_t count);

private:
    std::map<int, FdWatch> watches_;
    std::vector<int> prepared_;  // the ids in Prepare's order
    int nextId_ = 1;
};

}  // namespace wm
