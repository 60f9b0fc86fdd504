#pragma once
// Questions that may never be answered (see DriveHelper.h), asked so that the asker never
// waits longer than a short bound, and answers that come late are kept.
//
// Each request runs in a worker thread of its own that hands it to a channel (a helper
// process) and waits for the answer; the worker only ever waits on a socket, which never
// holds up the program's exit. The asker waits at most the foreground bound. A request
// that has not answered by then "does not answer": until its answer comes, asking again
// answers nothing at once, without waiting, and the worker goes on waiting in the
// background. When the channel has not answered after the retry interval, it is abandoned
// and a fresh one asked, as long as someone asked for the answer meanwhile; so a silent
// mount is asked again at most once per retry interval. A late answer counts in
// LateAnswers() (the window refreshes when it changes) and is given to the next ask
// within `lateAnswerKept`.

#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace os {

class QueryChannel {
public:
    virtual ~QueryChannel() = default;
    // Waits until a fresh channel can take requests (a helper process has started); false
    // when it cannot. The asker's bound counts from then, not from the channel's start.
    virtual bool WaitUntilReady(std::chrono::milliseconds) { return true; }
    // The answer line, or nullopt when none came within `limit` (the channel is then
    // abandoned).
    virtual std::optional<std::string> Ask(const std::string& request, std::chrono::milliseconds limit) = 0;
};

// A fresh channel; nullptr when none can be made (the request then fails).
using QueryChannelFactory = std::function<std::unique_ptr<QueryChannel>()>;

struct OutsideQueryTimes {
    std::chrono::milliseconds foreground{200};
    // How long a fresh channel may take to get ready before the foreground bound starts
    // (a helper process starting on a busy machine); a waiting asker waits this long
    // at most in addition.
    std::chrono::milliseconds channelStart{2000};
    std::chrono::milliseconds retry{30000};
    std::chrono::milliseconds lateAnswerKept{2000};
};

class OutsideQueries {
public:
    OutsideQueries(QueryChannelFactory channels, OutsideQueryTimes times);
    ~OutsideQueries();
    OutsideQueries(const OutsideQueries&) = delete;
    OutsideQueries& operator=(const OutsideQueries&) = delete;

    // The answers to `requests`, in their order, all asked at once and waited for together
    // at most the foreground bound; nullopt where no answer came.
    std::vector<std::optional<std::string>> Ask(const std::vector<std::string>& requests);
    std::optional<std::string> Ask(const std::string& request);

    // False from the moment a request missed the foreground bound until its answer came.
    bool Answering(const std::string& request) const;
    // How many answers came late so far.
    uint64_t LateAnswers() const;
    // Channels made so far (each one a helper process).
    int ChannelsMade() const;

private:
    struct State;
    std::shared_ptr<State> state_;
};

// The channel to a helper process (DriveHelper.h).
std::unique_ptr<QueryChannel> MakeHelperProcessChannel();

}  // namespace os
