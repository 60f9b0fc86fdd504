// Questions that may hang: the helper process and its line protocol, and the rules for
// waiting (a short bound in the foreground, late answers kept, retries in the background
// at most once per interval).

#include <gtest/gtest.h>

#include <sys/statvfs.h>
#include <unistd.h>

#include <condition_variable>
#include <filesystem>
#include <mutex>
#include <thread>

#include "os/DriveHelper.h"
#include "os/OutsideQueries.h"

namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

template <typename F>
bool WaitUntil(F condition, std::chrono::milliseconds timeout = 10s) {
    const auto end = Clock::now() + timeout;
    while (!condition()) {
        if (Clock::now() > end) return false;
        std::this_thread::sleep_for(1ms);
    }
    return true;
}

// A channel beside the real helper: it answers "answer:<request>" once the test opens
// the gate, and gives up at the channel's limit as a helper does.
struct Gate {
    std::mutex mutex;
    std::condition_variable opened;
    bool open = false;
    int asked = 0;
    void Open() {
        std::lock_guard lock(mutex);
        open = true;
        opened.notify_all();
    }
    int Asked() {
        std::lock_guard lock(mutex);
        return asked;
    }
};

class GatedChannel : public os::QueryChannel {
public:
    explicit GatedChannel(std::shared_ptr<Gate> gate) : gate_(std::move(gate)) {}
    std::optional<std::string> Ask(const std::string& request, std::chrono::milliseconds limit) override {
        std::unique_lock lock(gate_->mutex);
        ++gate_->asked;
        if (!gate_->opened.wait_for(lock, limit, [&] { return gate_->open; })) return std::nullopt;
        return "answer:" + request;
    }

private:
    std::shared_ptr<Gate> gate_;
};

os::QueryChannelFactory Gated(std::shared_ptr<Gate> gate) {
    return [gate] { return std::make_unique<GatedChannel>(gate); };
}

os::OutsideQueryTimes Times(std::chrono::milliseconds foreground, std::chrono::milliseconds retry) {
    os::OutsideQueryTimes times;
    times.foreground = foreground;
    times.retry = retry;
    return times;
}

}  // namespace

TEST(OutsideQueries, AnAnswerInTimeIsGivenAndItsChannelUsedAgain) {
    auto gate = std::make_shared<Gate>();
    gate->Open();
    os::OutsideQueries queries(Gated(gate), Times(2000ms, 30000ms));
    EXPECT_EQ(queries.Ask("a"), "answer:a");
    EXPECT_EQ(queries.Ask(std::vector<std::string>{"b", "c"}),
              (std::vector<std::optional<std::string>>{"answer:b", "answer:c"}));
    EXPECT_TRUE(queries.Answering("a"));
    EXPECT_LE(queries.ChannelsMade(), 2);  // b and c may run side by side
    EXPECT_EQ(queries.LateAnswers(), 0u);
}

TEST(OutsideQueries, ASilentRequestWaitsOnceThenNeverInTheForegroundAndItsLateAnswerIsKept) {
    auto gate = std::make_shared<Gate>();
    os::OutsideQueries queries(Gated(gate), Times(100ms, 30000ms));
    auto start = Clock::now();
    EXPECT_EQ(queries.Ask("slow"), std::nullopt);
    auto waited = Clock::now() - start;
    EXPECT_GE(waited, 100ms);
    EXPECT_LT(waited, 1000ms);
    EXPECT_FALSE(queries.Answering("slow"));
    EXPECT_TRUE(queries.Answering("other"));

    // Asked again while silent: nothing, at once, and the channel is not asked again.
    start = Clock::now();
    for (int i = 0; i < 5; ++i) EXPECT_EQ(queries.Ask("slow"), std::nullopt);
    EXPECT_LT(Clock::now() - start, 50ms);
    EXPECT_EQ(gate->Asked(), 1);

    gate->Open();
    ASSERT_TRUE(WaitUntil([&] { return queries.LateAnswers() == 1; }));
    EXPECT_TRUE(queries.Answering("slow"));
    EXPECT_EQ(queries.Ask("slow"), "answer:slow");  // the late answer, not a new question
    EXPECT_EQ(gate->Asked(), 1);
}

TEST(OutsideQueries, ASilentRequestIsAskedAgainInTheBackgroundAtMostOncePerInterval) {
    auto gate = std::make_shared<Gate>();
    const auto retry = 300ms;
    os::OutsideQueries queries(Gated(gate), Times(20ms, retry));
    const auto start = Clock::now();
    EXPECT_EQ(queries.Ask("slow"), std::nullopt);
    // Someone keeps asking: after each interval a fresh channel is asked.
    ASSERT_TRUE(WaitUntil([&] {
        queries.Ask("slow");
        return gate->Asked() >= 3;
    }));
    const auto elapsed = Clock::now() - start;
    EXPECT_GE(elapsed, 2 * retry);
    EXPECT_EQ(queries.ChannelsMade(), gate->Asked());  // an abandoned channel is never used again

    // Nobody asks any more: the attempts stop after the one running.
    std::this_thread::sleep_for(2 * retry + 100ms);
    const int asked = gate->Asked();
    std::this_thread::sleep_for(2 * retry);
    EXPECT_EQ(gate->Asked(), asked);
    // The next ask starts an attempt in the background and still answers nothing at once.
    const auto again = Clock::now();
    EXPECT_EQ(queries.Ask("slow"), std::nullopt);
    EXPECT_LT(Clock::now() - again, 50ms);
    EXPECT_TRUE(WaitUntil([&] { return gate->Asked() == asked + 1; }));
    gate->Open();
    EXPECT_TRUE(WaitUntil([&] { return queries.Answering("slow"); }));
}

TEST(DriveRequests, LinesCarryAnyPathAndMalformedAnswersAreFailures) {
    const std::string odd = "/mnt/a\tb\nc\\d e";
    os::DriveRequestHandlers handlers;
    std::string seen;
    handlers.statFs = [&](const std::string& path) -> std::optional<struct statvfs> {
        seen = path;
        struct statvfs st {};
        st.f_blocks = 1ull << 40;
        st.f_bavail = 7;
        st.f_frsize = 4096;
        st.f_fsid = 0xFEDCBA9876543210ul;
        return st;
    };
    handlers.isDirectory = [](const std::string&) -> std::optional<bool> { return false; };
    handlers.probe = [](const std::string& device) -> std::optional<os::VolumeIdentity> {
        if (device != "/dev/sda1") return std::nullopt;
        return os::VolumeIdentity{"My\tDisk\\", "1234-ABCD"};
    };
    const std::string request = os::StatFsRequest(odd);
    EXPECT_EQ(request.find('\n'), std::string::npos);
    std::optional<os::StatFsAnswer> st = os::ParseStatFsAnswer(os::AnswerDriveRequest(request, handlers));
    EXPECT_EQ(seen, odd);
    ASSERT_TRUE(st);
    EXPECT_EQ(st->st.f_blocks, 1ull << 40);
    EXPECT_EQ(st->st.f_bavail, 7u);
    EXPECT_EQ(st->st.f_frsize, 4096u);
    EXPECT_EQ(st->st.f_fsid, 0xFEDCBA9876543210ul);
    EXPECT_FALSE(st->isDirectory);

    std::optional<os::VolumeIdentity> id =
        os::ParseProbeAnswer(os::AnswerDriveRequest(os::ProbeRequest("/dev/sda1"), handlers));
    ASSERT_TRUE(id);
    EXPECT_EQ(id->label, "My\tDisk\\");
    EXPECT_EQ(id->uuid, "1234-ABCD");
    EXPECT_EQ(os::AnswerDriveRequest(os::ProbeRequest("/dev/sdz"), handlers), "fail");
    for (const char* bad : {"", "fail", "ok", "ok\t1\t2\t3\t4", "ok\t1\t2\t3\t4\t2", "ok\t-1\t2\t3\t4\t1",
                            "ok\t1\t2\t3\t99999999999999999999999\t1", "ok\tx\t2\t3\t4\t1"})
        EXPECT_EQ(os::ParseStatFsAnswer(bad), std::nullopt) << bad;
    EXPECT_EQ(os::AnswerDriveRequest("remove\t/", handlers), "fail");
    EXPECT_EQ(os::AnswerDriveRequest("statfs", handlers), "fail");
}

TEST(DriveHelperProcess, TheProgramItselfAnswersAsAHelperWithNothingOfOursOpen) {
    os::DriveHelperProcess helper;
    ASSERT_TRUE(helper.Start());
    const int started = os::DriveHelpersStarted();
    std::optional<std::string> answer = helper.Ask(os::StatFsRequest("/"), 10s);
    ASSERT_TRUE(answer);
    std::optional<os::StatFsAnswer> st = os::ParseStatFsAnswer(*answer);
    ASSERT_TRUE(st) << *answer;
    struct statvfs root {};
    ASSERT_EQ(::statvfs("/", &root), 0);
    EXPECT_EQ(st->st.f_blocks, root.f_blocks);
    EXPECT_EQ(st->st.f_frsize, root.f_frsize);
    EXPECT_TRUE(st->isDirectory);
    EXPECT_EQ(helper.Ask(os::StatFsRequest("/no/such/folder"), 10s), "fail");

    // Only its request socket and /dev/null: a helper stuck in the kernel keeps none of the
    // program's files (its display connection, a pipe someone reads to the end) open.
    std::vector<std::string> fds;
    for (const auto& fd : std::filesystem::directory_iterator("/proc/" + std::to_string(helper.Pid()) + "/fd"))
        fds.push_back(fd.path().filename().string());
    std::sort(fds.begin(), fds.end());
    EXPECT_EQ(fds, (std::vector<std::string>{"0", "1", "2"}));
    EXPECT_EQ(std::filesystem::read_symlink("/proc/" + std::to_string(helper.Pid()) + "/fd/2"), "/dev/null");

    const pid_t pid = helper.Pid();
    helper.Kill();
    EXPECT_FALSE(helper.Running());
    EXPECT_TRUE(WaitUntil([&] { return ::kill(pid, 0) != 0 || std::filesystem::exists("/proc/" + std::to_string(pid)) == false ||
                                       std::filesystem::is_empty("/proc/" + std::to_string(pid) + "/fd"); }));
    EXPECT_EQ(helper.Ask(os::StatFsRequest("/"), 1s), "fail");  // a killed helper answers nothing useful
    EXPECT_EQ(os::DriveHelpersStarted(), started);
}

namespace {

// Slow to start, then quick to answer: a helper starting on a busy machine.
class SlowStartChannel : public os::QueryChannel {
public:
    bool WaitUntilReady(std::chrono::milliseconds) override {
        std::this_thread::sleep_for(300ms);
        return true;
    }
    std::optional<std::string> Ask(const std::string& request, std::chrono::milliseconds) override {
        std::this_thread::sleep_for(20ms);
        return "answer:" + request;
    }
};

}  // namespace

TEST(OutsideQueries, AChannelsStartDoesNotCountAgainstTheDrive) {
    os::OutsideQueries queries([] { return std::make_unique<SlowStartChannel>(); }, Times(100ms, 30000ms));
    EXPECT_EQ(queries.Ask("a"), "answer:a");
    EXPECT_TRUE(queries.Answering("a"));
    EXPECT_EQ(queries.LateAnswers(), 0u);
}
