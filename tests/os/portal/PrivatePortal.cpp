/*
 * Starts and stops the processes behind PrivatePortal. The constructor forks a dbus-daemon on a
 * socket in its temporary folder, waits for the socket, points DBUS_SESSION_BUS_ADDRESS at it,
 * then may start the Python portal with its options as flags and wait for it to print ready. A
 * failure stores its reason in why_ and returns early, which is what Available() reports. The
 * portal writes each call it gets to calls.log, and Calls, CountCalls and WaitForCall reread that
 * file on every use.
 */
#include "os/portal/PrivatePortal.h"

#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>

namespace testing_support {

namespace {

// Starts `argv` with its output in `output` (when given); it dies with the test.
pid_t Spawn(const std::vector<std::string>& argv, const std::string& output) {
    // A failed fork returns -1 to the caller unchanged, and Stop ignores it.
    pid_t pid = ::fork();
    if (pid != 0) return pid;
    ::prctl(PR_SET_PDEATHSIG, SIGKILL);
    // Stdout is reopened onto the file and stderr joined to it, so the constructor can look for
    // "ready" in that one file.
    if (!output.empty()) {
        FILE* out = std::freopen(output.c_str(), "w", stdout);
        (void)out;
        ::dup2(STDOUT_FILENO, STDERR_FILENO);  // the daemon's notices stay out of the test's output
    }
    // The pointers reach into the caller's strings, which the child still holds after fork. The
    // final null ends the list as execvp requires.
    std::vector<char*> args;
    for (const std::string& a : argv) args.push_back(const_cast<char*>(a.c_str()));
    args.push_back(nullptr);
    ::execvp(args[0], args.data());
    ::_exit(127);
}

// Polls every 5 ms and returns false once the deadline passes with the condition still false.
template <typename F>
bool WaitFor(F condition, double seconds) {
    auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    while (!condition()) {
        if (std::chrono::steady_clock::now() > end) return false;
        timespec pause{0, 5'000'000};
        nanosleep(&pause, nullptr);
    }
    return true;
}

// Signals, then blocks until the child is reaped. A pid of -1, meaning it was never started, is
// skipped.
void Stop(pid_t pid) {
    if (pid <= 0) return;
    ::kill(pid, SIGTERM);
    ::waitpid(pid, nullptr, 0);
}

}  // namespace

PrivatePortal::PrivatePortal(const Options& options) {
    if (::access("/usr/bin/dbus-daemon", X_OK) != 0) {
        why_ = "dbus-daemon is not installed (scripts/deps.sh)";
        return;
    }
    // Saved before setenv so the destructor can put it back.
    if (const char* saved = std::getenv("DBUS_SESSION_BUS_ADDRESS")) savedAddress_ = saved;
    const std::string socket = folder_.File("bus");
    address_ = "unix:path=" + socket;
    daemon_ = Spawn({"dbus-daemon", "--session", "--nofork", "--nopidfile", "--address=" + address_},
                    folder_.File("daemon.log"));
    // The socket file appearing is taken as the daemon being ready.
    if (!WaitFor([&] { return std::filesystem::exists(socket); }, 10)) {
        why_ = "dbus-daemon did not start";
        return;
    }
    ::setenv("DBUS_SESSION_BUS_ADDRESS", address_.c_str(), 1);
    WriteBytes(folder_.File("calls.log"), "");
    // BusOnly stops here: the bus runs, but nobody serves the portal.
    if (!options.portal) return;
    // Debian's own interpreter, which has the D-Bus and GLib modules.
    std::vector<std::string> argv = {"/usr/bin/python3", VELMORA_TEST_PORTAL, "--log", folder_.File("calls.log"),
                                     "--save", options.save, "--bind", options.bind};
    if (!options.fileChooser) argv.push_back("--no-file-chooser");
    if (!options.shortcuts) argv.push_back("--no-shortcuts");
    if (!options.leaveUnbound.empty()) argv.insert(argv.end(), {"--leave-unbound", options.leaveUnbound});
    const std::string ready = folder_.File("portal.out");
    portal_ = Spawn(argv, ready);
    // rfind from position 0 is a prefix test: the portal's output must begin with "ready".
    if (!WaitFor([&] { return ReadBytes(ready).rfind("ready", 0) == 0; }, 10))
        why_ = "the test portal did not start (python3-dbus and python3-gi installed?)";
}

// The portal is stopped before the bus it is attached to. The address is unset if none was saved.
PrivatePortal::~PrivatePortal() {
    Stop(portal_);
    Stop(daemon_);
    if (savedAddress_) ::setenv("DBUS_SESSION_BUS_ADDRESS", savedAddress_->c_str(), 1);
    else ::unsetenv("DBUS_SESSION_BUS_ADDRESS");
}

std::vector<std::string> PrivatePortal::Calls() const {
    std::vector<std::string> lines;
    std::ifstream in(folder_.File("calls.log"));
    for (std::string line; std::getline(in, line);)
        if (!line.empty()) lines.push_back(line);
    return lines;
}

// Counts matching lines, not matches: each line adds 0 or 1.
int PrivatePortal::CountCalls(const std::string& text) const {
    int count = 0;
    for (const std::string& line : Calls()) count += line.find(text) != std::string::npos;
    return count;
}

std::optional<std::string> PrivatePortal::WaitForCall(const std::string& text, double seconds) const {
    std::optional<std::string> found;
    WaitFor(
        [&] {
            // Assigns the first matching line in log order and returns true through has_value. On
            // timeout, found stays nullopt.
            for (const std::string& line : Calls())
                if (line.find(text) != std::string::npos) return (found = line).has_value();
            return false;
        },
        seconds);
    return found;
}

bool PrivatePortal::Control(const std::string& method, const std::string& argument) const {
    // With --print-reply, dbus-send waits for the method's reply. It is true only if dbus-send
    // started, was reaped and exited with 0.
    pid_t pid = Spawn({"dbus-send", "--session", "--print-reply", "--dest=org.freedesktop.portal.Desktop",
                       "/org/freedesktop/portal/desktop", "org.velmora.TestPortal." + method, "string:" + argument},
                      "/dev/null");
    int status = 0;
    return pid > 0 && ::waitpid(pid, &status, 0) == pid && WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

}  // namespace testing_support
