/*
 * Keeps the extra descriptors in a map under increasing ids (the first is 1) and splits each poll
 * round into two calls. Prepare builds the pollfd list and the shortest time limit, and Dispatch,
 * given those pollfds back after poll, runs the callbacks. `prepared_` links the two by keeping
 * the ids in pollfd order.
 */
#include "wm/FdWatches.h"

namespace wm {

int FdWatches::Add(FdWatch watch) {
    int id = nextId_++;
    watches_.emplace(id, std::move(watch));
    return id;
}

void FdWatches::Remove(int id) { watches_.erase(id); }

void FdWatches::Prepare(std::vector<pollfd>& fds, int& timeoutMs) {
    prepared_.clear();
    for (const auto& [id, watch] : watches_) {
        if (watch.fd < 0) continue;
        // A watch without an `events` function waits for POLLIN.
        fds.push_back({watch.fd, watch.events ? watch.events() : short(POLLIN), 0});
        prepared_.push_back(id);
        if (!watch.timeoutMs) continue;
        // Example: with `timeoutMs` at -1 and limits of 500 and 200, the result is 200. A limit
        // function returning nullopt sets nothing.
        if (std::optional<int> limit = watch.timeoutMs(); limit && (timeoutMs < 0 || *limit < timeoutMs))
            timeoutMs = *limit;
    }
}

bool FdWatches::Dispatch(const pollfd* first, size_t count) {
    bool called = false;
    const std::vector<int> ids = prepared_;
    for (size_t i = 0; i < ids.size() && i < count; ++i) {
        auto it = watches_.find(ids[i]);
        // A watch removed after Prepare is skipped; one added since is not in `ids` and waits for
        // the next round.
        if (it == watches_.end()) continue;
        bool due = first[i].revents != 0;
        if (!due && it->second.timeoutMs) {
            std::optional<int> limit = it->second.timeoutMs();
            due = limit && *limit <= 0;
        }
        if (!due || !it->second.ready) continue;
        std::function<void()> ready = it->second.ready;  // the callback may remove its watch
        ready();
        called = true;
    }
    return called;
}

}  // namespace wm
