// Descriptors the loops watch besides the display (the desktop's message bus): a ready
// one's callback runs, an idle one's does not, a time limit that passed counts as ready,
// and a watch removed by another's callback is skipped. Through the loop: a message the
// callback posts ends a modal loop waiting for it.

#include <gtest/gtest.h>
#include <unistd.h>

#include <vector>

#include "WmTestSupport.h"
#include "wm/FdWatches.h"
#include "wm/MessageLoop.h"
#include "wm/Services.h"

using wm::headless::HeadlessSession;

namespace {

struct Pipe {
    int fds[2] = {-1, -1};
    Pipe() { EXPECT_EQ(::pipe(fds), 0); }
    ~Pipe() {
        ::close(fds[0]);
        ::close(fds[1]);
    }
    void Write() const { EXPECT_EQ(::write(fds[1], "x", 1), 1); }
    void Read() const {
        char c;
        EXPECT_EQ(::read(fds[0], &c, 1), 1);
    }
};

// One round as a display does it: prepare, poll, dispatch.
bool Round(wm::FdWatches& watches, int& timeout) {
    std::vector<pollfd> fds;
    timeout = -1;
    watches.Prepare(fds, timeout);
    ::poll(fds.data(), fds.size(), 0);
    return watches.Dispatch(fds.data(), fds.size());
}

TEST(FdWatches, ReadyIdleDueAndRemovedWatches) {
    Pipe first, second;
    wm::FdWatches watches;
    int calledFirst = 0, calledSecond = 0, calledDue = 0;
    int secondId = 0;
    wm::FdWatch a;
    a.fd = first.fds[0];
    a.ready = [&] {
        ++calledFirst;
        first.Read();
        watches.Remove(secondId);  // the next one in this round is skipped
    };
    watches.Add(a);
    wm::FdWatch b;
    b.fd = second.fds[0];
    b.ready = [&] { ++calledSecond; };
    secondId = watches.Add(b);
    Pipe third;
    std::optional<int> limit = 250;
    wm::FdWatch c;
    c.fd = third.fds[0];
    c.timeoutMs = [&] { return limit; };
    c.ready = [&] { ++calledDue; };
    const int dueId = watches.Add(c);

    int timeout = 0;
    EXPECT_FALSE(Round(watches, timeout));  // nothing written, no time passed
    EXPECT_EQ(timeout, 250);                // the nearest limit bounds the wait

    first.Write();
    second.Write();
    EXPECT_TRUE(Round(watches, timeout));
    EXPECT_EQ(calledFirst, 1);
    EXPECT_EQ(calledSecond, 0);

    limit = 0;  // the watch's time has come
    EXPECT_TRUE(Round(watches, timeout));
    EXPECT_EQ(calledDue, 1);
    EXPECT_EQ(calledFirst, 1);  // its byte was read: not ready again
    watches.Remove(dueId);
    EXPECT_FALSE(Round(watches, timeout));
}

TEST(FdWatches, AModalLoopEndsOnAMessageTheWatchPosts) {
    HeadlessSession h;
    Pipe pipe;
    bool seen = false;
    wm::FdWatch w;
    w.fd = pipe.fds[0];
    w.ready = [&] {
        pipe.Read();
        seen = true;
        wm::PostMessage(0, wm::WM_NULL);
    };
    const int id = wm::WatchFd(w);
    ASSERT_NE(id, 0);
    pipe.Write();
    // The headless display has no script: it waits for the watched descriptor in real time.
    EXPECT_TRUE(wm::RunModalLoop(0, [&] { return seen; }));
    wm::StopWatchingFd(id);
}

TEST(FdWatches, WithoutAWindowSystemNothingIsWatched) {
    wm::FdWatch w;
    w.fd = 0;
    EXPECT_EQ(wm::WatchFd(w), 0);
    wm::StopWatchingFd(1);
    EXPECT_EQ(wm::PortalWindowHandle(1), "");
}

}  // namespace
