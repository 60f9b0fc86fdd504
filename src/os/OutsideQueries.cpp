/*
 * Keeps one Entry per distinct request text in a shared State and gets answers from detached
 * worker threads. Ask marks each request as wanted and starts a worker when none is running. It
 * then waits on the condition variable until each request has a new answer or has passed its
 * deadline; the ones that missed are flagged notAnswering. A worker reuses an idle channel or
 * makes one, records when it sent the request and asks with the retry limit. On an answer it
 * stores it, keeps the channel and notifies. On silence it drops the channel and tries again only
 * if the request was asked for meanwhile. Workers hold the State by shared_ptr, so it outlives the
 * OutsideQueries that started them.
 */
#include "os/OutsideQueries.h"

#include <algorithm>
#include <condition_variable>
#include <map>
#include <mutex>
#include <system_error>
#include <thread>

#include "os/DriveHelper.h"

namespace os {
namespace {

using Clock = std::chrono::steady_clock;

class HelperProcessChannel : public QueryChannel {
public:
    bool Start() { return helper_.Start(); }
    bool WaitUntilReady(std::chrono::milliseconds limit) override {
        return helper_.Ask("ready?", limit).has_value();  // any answer: it is up
    }
    std::optional<std::string> Ask(const std::string& request, std::chrono::milliseconds limit) override {
        return helper_.Ask(request, limit);
    }

private:
    DriveHelperProcess helper_;
};

}  // namespace

std::unique_ptr<QueryChannel> MakeHelperProcessChannel() {
    auto channel = std::make_unique<HelperProcessChannel>();
    // A helper that does not start gives nullptr, which a worker turns into the answer "fail".
    if (!channel->Start()) return nullptr;
    return channel;
}

struct OutsideQueries::State {
    struct Entry {
        bool running = false;       // a worker is asking
        bool notAnswering = false;  // missed the foreground bound, no answer since
        bool late = false;          // the answer below came after the bound
        Clock::time_point sentAt;   // when the request last went to a ready channel
        uint64_t answers = 0;       // answers received so far
        std::optional<std::string> answer;
        Clock::time_point answeredAt;
        Clock::time_point lastAttempt;
        Clock::time_point lastWanted;
    };

    QueryChannelFactory channels;
    OutsideQueryTimes times;
    std::mutex mutex;
    std::condition_variable answered;
    std::map<std::string, Entry> entries;
    std::vector<std::unique_ptr<QueryChannel>> idle;  // channels that answered, for reuse
    uint64_t lateAnswers = 0;
    int channelsMade = 0;

    // When two channels are already idle, an answering channel is not kept and is destroyed as the
    // worker returns.
    static constexpr size_t kIdleKept = 2;

    // Under the lock: a worker for `request`.
    static void Start(const std::shared_ptr<State>& self, const std::string& request) {
        // Callers hold the mutex; operator[] creates the entry if the request is new.
        Entry& entry = self->entries[request];
        entry.running = true;
        entry.lastAttempt = Clock::now();
        try {
            // The lambda copies the shared_ptr, so the State stays alive for a detached worker
            // after its owner is gone.
            std::thread([self, request] { Work(self, request); }).detach();
        } catch (const std::system_error&) {
            entry.running = false;  // no thread: counts as a failed query
            entry.answer = "fail";
            entry.late = false;
            ++entry.answers;
        }
    }

    static void Work(const std::shared_ptr<State>& self, const std::string& request) {
        while (true) {
            std::unique_ptr<QueryChannel> channel;
            {
                std::lock_guard lock(self->mutex);
                // The time is refreshed each round so that the wanted check below compares against
                // the start of this attempt.
                self->entries[request].lastAttempt = Clock::now();
                if (!self->idle.empty()) {
                    channel = std::move(self->idle.back());
                    self->idle.pop_back();
                }
            }
            if (!channel) {
                // The factory and the readiness wait run outside the lock. A missing factory, a
                // nullptr or a channel that never gets ready all leave channel empty, and the
                // request is then answered "fail".
                channel = self->channels ? self->channels() : nullptr;
                if (channel && !channel->WaitUntilReady(self->times.channelStart)) channel.reset();
                std::lock_guard lock(self->mutex);
                if (channel) ++self->channelsMade;
            }
            {
                std::lock_guard lock(self->mutex);
                // Ask counts its deadline from sentAt, and the notify lets a waiting Ask replace
                // the channelStart allowance with the real send time.
                self->entries[request].sentAt = Clock::now();
                self->answered.notify_all();
            }
            std::optional<std::string> answer = channel ? channel->Ask(request, self->times.retry) : "fail";
            std::unique_ptr<QueryChannel> abandoned;
            std::lock_guard lock(self->mutex);
            Entry& entry = self->entries[request];
            if (answer) {
                if (channel && self->idle.size() < kIdleKept) self->idle.push_back(std::move(channel));
                // An answer is late when an Ask already gave up on it.
                entry.late = entry.notAnswering;
                if (entry.late) ++self->lateAnswers;
                entry.notAnswering = false;
                entry.running = false;
                entry.answer = std::move(answer);
                entry.answeredAt = Clock::now();
                ++entry.answers;
                self->answered.notify_all();
                return;
            }
            // The variable abandoned is declared before the lock guard, so it is destroyed after
            // the mutex is released, and a silent channel is torn down without holding the lock.
            abandoned = std::move(channel);
            // Nobody asked during this attempt: stop here; the next ask starts again.
            if (entry.lastWanted < entry.lastAttempt) {
                entry.running = false;
                return;
            }
        }
    }
};

OutsideQueries::OutsideQueries(QueryChannelFactory channels, OutsideQueryTimes times)
    : state_(std::make_shared<State>()) {
    state_->channels = std::move(channels);
    state_->times = times;
}

OutsideQueries::~OutsideQueries() = default;

std::vector<std::optional<std::string>> OutsideQueries::Ask(const std::vector<std::string>& requests) {
    std::vector<std::optional<std::string>> results(requests.size());
    std::vector<std::pair<size_t, uint64_t>> waiting;  // index, answers counted before
    const auto now = Clock::now();
    std::unique_lock lock(state_->mutex);
    for (size_t i = 0; i < requests.size(); ++i) {
        State::Entry& entry = state_->entries[requests[i]];
        entry.lastWanted = now;
        if (entry.notAnswering) {
            // Not again in the foreground; in the background once per retry interval.
            if (!entry.running && now - entry.lastAttempt >= state_->times.retry) State::Start(state_, requests[i]);
            continue;
        }
        if (entry.late && entry.answer && now - entry.answeredAt < state_->times.lateAnswerKept) {
            results[i] = entry.answer;
            continue;
        }
        // The answer count taken here tells a new answer from an earlier one, even when the
        // request was already running.
        const uint64_t before = entry.answers;
        if (!entry.running) State::Start(state_, requests[i]);
        waiting.emplace_back(i, before);
    }
    // Each request is waited for the foreground bound from the moment it reached a ready
    // channel (a fresh helper's start-up does not count against the drive).
    const OutsideQueryTimes& times = state_->times;
    while (true) {
        Clock::time_point until = now;
        bool allAnswered = true;
        for (const auto& [index, before] : waiting) {
            const State::Entry& entry = state_->entries[requests[index]];
            if (entry.answers != before) continue;
            allAnswered = false;
            // Until a send at or after this Ask's start is recorded, the channel is assumed ready
            // after channelStart. With the defaults, an unsent request waits until now + 2200 ms;
            // once sentAt is now + 500 ms, the deadline becomes now + 700 ms.
            const Clock::time_point sent = entry.sentAt >= now ? entry.sentAt : now + times.channelStart;
            until = std::max(until, sent + times.foreground);
        }
        // The wait ends early on any notify or a spurious wake, and the loop then works out the
        // deadline again.
        if (allAnswered || Clock::now() >= until) break;
        state_->answered.wait_until(lock, until);
    }
    for (const auto& [index, before] : waiting) {
        State::Entry& entry = state_->entries[requests[index]];
        // Requests still unanswered are flagged, so later asks return nothing at once until the
        // worker's answer arrives.
        if (entry.answers != before) results[index] = entry.answer;
        else entry.notAnswering = true;
    }
    return results;
}

std::optional<std::string> OutsideQueries::Ask(const std::string& request) {
    return Ask(std::vector<std::string>{request}).front();
}

bool OutsideQueries::Answering(const std::string& request) const {
    std::lock_guard lock(state_->mutex);
    auto it = state_->entries.find(request);
    // A request never asked counts as answering.
    return it == state_->entries.end() || !it->second.notAnswering;
}

uint64_t OutsideQueries::LateAnswers() const {
    std::lock_guard lock(state_->mutex);
    return state_->lateAnswers;
}

int OutsideQueries::ChannelsMade() const {
    std::lock_guard lock(state_->mutex);
    return state_->channelsMade;
}

}  // namespace os
