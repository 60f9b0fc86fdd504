/*
 * Runs drive questions that can block in the kernel inside a child process and exchanges one-line
 * text messages with it over a socket. Start runs the current executable again with the helper
 * variable set. BecomeHelperWhenAsked then serves requests on fds 0 and 1 through
 * ServeDriveRequests and AnswerDriveRequest, which call SystemDriveRequestHandlers. The parent
 * sends lines with Ask and turns the answers into values with ParseStatFsAnswer or
 * ParseProbeAnswer. A process-wide registry, shared by every DriveHelperProcess under one mutex,
 * records live and killed helpers so they can be reaped and killed at exit.
 */
#include "os/DriveHelper.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <mutex>
#include <set>
#include <sstream>
#include <vector>

#include "os/MountTable.h"

extern char** environ;

namespace os {
namespace {

constexpr const char* kHelperVariable = "VELMORA_DRIVE_HELPER";

// Splits on every tab and unescapes each piece. A line with no tab gives one field, and
// consecutive tabs give empty fields, so "a\t\tb" gives three. When find returns npos, substr
// takes the rest of the line.
std::vector<std::string> SplitFields(const std::string& line) {
    std::vector<std::string> fields;
    size_t start = 0;
    while (true) {
        size_t tab = line.find('\t', start);
        fields.push_back(UnescapeMountField(line.substr(start, tab - start)));
        if (tab == std::string::npos) return fields;
        start = tab + 1;
    }
}

// Only 1 to 20 decimal digits pass, so signs, spaces and hex are rejected before strtoull runs. A
// 20-digit value above the 64-bit range sets ERANGE and is rejected as well. errno is cleared
// first because strtoull only sets it on failure.
std::optional<unsigned long long> Number(const std::string& text) {
    if (text.empty() || text.size() > 20 || text.find_first_not_of("0123456789") != std::string::npos)
        return std::nullopt;
    errno = 0;
    unsigned long long value = std::strtoull(text.c_str(), nullptr, 10);
    if (errno != 0) return std::nullopt;
    return value;
}

// Live helper processes, killed when the program ends: one stuck in a wait it cannot
// leave must not outlive its purpose. Never destroyed, as workers may still use it while
// the program's static objects go.
struct HelperRegistry {
    std::mutex mutex;
    // Spawned and not yet killed; the exit handler kills each of these.
    std::set<pid_t> live;
    std::vector<pid_t> dying;  // killed, not yet reaped
    // Counts every successful start. It is atomic so DriveHelpersStarted can read it without the
    // mutex.
    std::atomic<int> started{0};
};

HelperRegistry& Registry() {
    // Allocated once and never freed. The exit handler is registered inside the initializer, so it
    // is in place before any helper is recorded. Its own call to Registry() returns this same
    // object.
    static HelperRegistry* registry = [] {
        auto* r = new HelperRegistry;
        std::atexit([] {
            HelperRegistry& reg = Registry();
            std::lock_guard lock(reg.mutex);
            for (pid_t pid : reg.live) ::kill(pid, SIGKILL);
        });
        return r;
    }();
    return *registry;
}

// Collects killed helpers that have ended since (they stay zombies until then).
void ReapDying(HelperRegistry& reg) {
    // waitpid returns the pid once the helper is reaped, or -1 when it is no longer a child;
    // either way the pid is dropped. A 0 (still running) keeps the pid for a later call.
    std::erase_if(reg.dying, [](pid_t pid) { return ::waitpid(pid, nullptr, WNOHANG) != 0; });
}

// Before main(): the program started as a helper answers and ends.
__attribute__((constructor)) void BecomeHelperWhenAsked() {
    const char* value = std::getenv(kHelperVariable);
    // Only the exact value "1" turns the process into a helper; any other value lets the program
    // start normally.
    if (!value || std::strcmp(value, "1") != 0) return;
    ::unsetenv(kHelperVariable);
    // Fds 0 and 1 are the socket end that Start duplicated there. _exit ends the helper without
    // running main, exit handlers or static destructors.
    ServeDriveRequests(0, 1, SystemDriveRequestHandlers());
    ::_exit(0);
}

}  // namespace

// The path is escaped so a tab or newline in it cannot split the request line.
std::string StatFsRequest(const std::string& path) { return "statfs\t" + EscapeMountField(path); }
std::string ProbeRequest(const std::string& devicePath) { return "probe\t" + EscapeMountField(devicePath); }

// Example: "statfs\t/mnt/x" with a successful statvfs of a folder answers
// "ok\t<blocks>\t<bavail>\t<frsize>\t<fsid>\t1". Anything but exactly two fields, an unknown verb
// or a missing handler gives "fail".
std::string AnswerDriveRequest(const std::string& request, const DriveRequestHandlers& handlers) {
    std::vector<std::string> fields = SplitFields(request);
    if (fields.size() != 2) return "fail";
    if (fields[0] == "statfs" && handlers.statFs) {
        std::optional<struct statvfs> st = handlers.statFs(fields[1]);
        if (!st) return "fail";
        // A missing isDirectory handler or a failed stat counts as a folder, so only a stat that
        // succeeds on a non-folder yields 0.
        bool folder = handlers.isDirectory ? handlers.isDirectory(fields[1]).value_or(true) : true;
        std::ostringstream answer;
        answer << "ok\t" << st->f_blocks << '\t' << st->f_bavail << '\t' << st->f_frsize << '\t' << st->f_fsid << '\t'
               << (folder ? 1 : 0);
        return answer.str();
    }
    if (fields[0] == "probe" && handlers.probe) {
        std::optional<VolumeIdentity> identity = handlers.probe(fields[1]);
        if (!identity) return "fail";
        return "ok\t" + EscapeMountField(identity->label) + "\t" + EscapeMountField(identity->uuid);
    }
    return "fail";
}

// Needs exactly six fields: "ok", four numbers and a 0/1 flag. Every other statvfs field stays
// zero from StatFsAnswer's initializer.
std::optional<StatFsAnswer> ParseStatFsAnswer(const std::string& answer) {
    std::vector<std::string> f = SplitFields(answer);
    if (f.size() != 6 || f[0] != "ok") return std::nullopt;
    auto blocks = Number(f[1]), bavail = Number(f[2]), frsize = Number(f[3]), fsid = Number(f[4]);
    if (!blocks || !bavail || !frsize || !fsid || (f[5] != "0" && f[5] != "1")) return std::nullopt;
    StatFsAnswer result;
    result.st.f_blocks = *blocks;
    result.st.f_bavail = *bavail;
    result.st.f_frsize = *frsize;
    result.st.f_fsid = *fsid;
    result.isDirectory = f[5] == "1";
    return result;
}

// Label and UUID arrive already unescaped by SplitFields; either may be empty.
std::optional<VolumeIdentity> ParseProbeAnswer(const std::string& answer) {
    std::vector<std::string> f = SplitFields(answer);
    if (f.size() != 3 || f[0] != "ok") return std::nullopt;
    return VolumeIdentity{f[1], f[2]};
}

DriveRequestHandlers SystemDriveRequestHandlers() {
    DriveRequestHandlers handlers;
    handlers.statFs = [](const std::string& path) -> std::optional<struct statvfs> {
        struct statvfs st {};
        if (::statvfs(path.c_str(), &st) != 0) return std::nullopt;
        return st;
    };
    handlers.isDirectory = [](const std::string& path) -> std::optional<bool> {
        struct stat st {};
        if (::stat(path.c_str(), &st) != 0) return std::nullopt;
        return S_ISDIR(st.st_mode);
    };
    handlers.probe = ProbeVolumeIdentity;
    return handlers;
}

// Every complete line already buffered is answered before the next read, so several requests
// arriving in one read are answered in order. Returns when input ends, a read or write fails, or
// more than 1 MiB collects without a newline.
void ServeDriveRequests(int in, int out, const DriveRequestHandlers& handlers) {
    std::string pending;
    char buffer[4096];
    while (true) {
        size_t newline;
        while ((newline = pending.find('\n')) != std::string::npos) {
            std::string answer = AnswerDriveRequest(pending.substr(0, newline), handlers) + "\n";
            pending.erase(0, newline + 1);
            // Loops because write may take only part of the answer; EINTR retries the write.
            for (size_t done = 0; done < answer.size();) {
                ssize_t n = ::write(out, answer.data() + done, answer.size() - done);
                if (n < 0 && errno == EINTR) continue;
                if (n <= 0) return;
                done += static_cast<size_t>(n);
            }
        }
        ssize_t n = ::read(in, buffer, sizeof buffer);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return;
        pending.append(buffer, static_cast<size_t>(n));
        if (pending.size() > (1u << 20)) return;  // no request is that long
    }
}

DriveHelperProcess::~DriveHelperProcess() { Kill(); }

bool DriveHelperProcess::Start() {
    // Any earlier helper is killed first, so one object owns at most one process.
    Kill();
    int ends[2];
    // SOCK_CLOEXEC keeps both ends out of other children. dup2 clears that flag on the child's
    // copies at 0 and 1.
    if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, ends) != 0) return false;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, ends[1], 0);
    posix_spawn_file_actions_adddup2(&actions, ends[1], 1);
    // Nothing else of the program's: no display connection or pipe that a helper stuck in
    // the kernel would keep open after the program ended.
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addclosefrom_np(&actions, 3);
    std::vector<char*> env;
    // Any inherited helper variable is dropped, so exactly one entry, with value 1, reaches the
    // child.
    for (char** e = environ; e && *e; ++e)
        if (std::strncmp(*e, "VELMORA_DRIVE_HELPER=", 21) != 0) env.push_back(*e);
    std::string marker = std::string(kHelperVariable) + "=1";
    // env holds a pointer into marker, so marker must outlive the posix_spawn call, which it does.
    env.push_back(marker.data());
    env.push_back(nullptr);
    char name[] = "velmora-drive-helper";
    char* argv[] = {name, nullptr};
    HelperRegistry& reg = Registry();
    // The lock covers everything from spawning to recording the pid, so the exit handler cannot
    // run in between and miss a started helper.
    std::lock_guard lock(reg.mutex);
    ReapDying(reg);
    pid_t pid = -1;
    int error = ::posix_spawn(&pid, "/proc/self/exe", &actions, nullptr, argv, env.data());
    posix_spawn_file_actions_destroy(&actions);
    ::close(ends[1]);
    if (error != 0) {
        ::close(ends[0]);
        return false;
    }
    pid_ = pid;
    // Both directions use the single parent-side socket end, so Kill closes it only once.
    toHelper_ = fromHelper_ = ends[0];
    // Drops bytes left over from a previous helper so they are not read as answers.
    buffered_.clear();
    reg.live.insert(pid);
    ++reg.started;
    return true;
}

std::optional<std::string> DriveHelperProcess::Ask(const std::string& request, std::chrono::milliseconds limit) {
    // A helper that is not running answers "fail", the same text a helper sends for a failed
    // request, so callers treat both alike. Only a timeout gives nullopt.
    if (pid_ <= 0) return "fail";
    const auto deadline = std::chrono::steady_clock::now() + limit;
    const std::string line = request + "\n";
    for (size_t done = 0; done < line.size();) {
        // MSG_NOSIGNAL turns a closed peer into an error return instead of a SIGPIPE.
        ssize_t n = ::send(toHelper_, line.data() + done, line.size() - done, MSG_NOSIGNAL);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            Kill();
            return "fail";
        }
        done += static_cast<size_t>(n);
    }
    while (true) {
        // An answer already buffered is returned before polling; any extra bytes stay for the next
        // call.
        size_t newline = buffered_.find('\n');
        if (newline != std::string::npos) {
            std::string answer = buffered_.substr(0, newline);
            buffered_.erase(0, newline + 1);
            return answer;
        }
        // The time left is recomputed on each pass, so EINTR and empty polls do not stretch the
        // deadline.
        auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
        if (left.count() <= 0) {
            Kill();
            return std::nullopt;
        }
        struct pollfd p {fromHelper_, POLLIN, 0};
        int ready = ::poll(&p, 1, static_cast<int>(left.count()));
        if (ready < 0 && errno == EINTR) continue;
        if (ready == 0) continue;
        char buffer[4096];
        // When poll fails with an error other than EINTR, n becomes -1 and is handled as the
        // helper having ended.
        ssize_t n = ready > 0 ? ::read(fromHelper_, buffer, sizeof buffer) : -1;
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {  // the helper ended without an answer
            Kill();
            return "fail";
        }
        buffered_.append(buffer, static_cast<size_t>(n));
    }
}

void DriveHelperProcess::Kill() {
    // Moves the pid from live to dying and tries to reap it at once. A helper still in an
    // uninterruptible wait stays in dying until a later Start or Kill reaps it.
    if (pid_ <= 0) return;
    HelperRegistry& reg = Registry();
    std::lock_guard lock(reg.mutex);
    ::kill(pid_, SIGKILL);
    reg.live.erase(pid_);
    reg.dying.push_back(pid_);
    ReapDying(reg);
    ::close(toHelper_);
    toHelper_ = fromHelper_ = -1;
    pid_ = -1;
}

int DriveHelpersStarted() { return Registry().started.load(); }

}  // namespace os
