#pragma once
// The drive questions that can hang, asked outside the program's own process.
//
// statvfs of a network or user-space file system, a look at its mount point and probing a
// device can block in the kernel for as long as a server or a FUSE daemon keeps silent,
// and a thread blocked there cannot be killed: a process holding one cannot exit, so its
// window and its key grabs would stay. These questions therefore go to a helper process,
// the running program itself started again with VELMORA_DRIVE_HELPER=1 in its environment:
// every program built with the os layer turns into the helper before main() when it sees
// that variable (tests included), reads one request per line on standard input and writes
// one answer per line on standard output, until its input ends.
//
// Requests and answers are text lines, fields separated by tabs, paths and labels with
// tab, newline and backslash written as the mount table writes them (\011, \012, \134):
//   statfs <path>   ->  ok <f_blocks> <f_bavail> <f_frsize> <f_fsid> <is folder 0/1>  |  fail
//   probe <device>  ->  ok <label> <uuid>  |  fail
// A helper that does not answer in time is killed (SIGKILL; one stuck in an uninterruptible
// wait dies when the wait ends) and never used again.

#include <sys/statvfs.h>
#include <sys/types.h>

#include <chrono>
#include <functional>
#include <optional>
#include <string>

#include "os/VolumeIdentity.h"

namespace os {

// What a drive request is answered with: the system calls in the helper, a test's fakes
// beside them.
struct DriveRequestHandlers {
    std::function<std::optional<struct statvfs>(const std::string&)> statFs;
    std::function<std::optional<bool>(const std::string&)> isDirectory;
    std::function<std::optional<VolumeIdentity>(const std::string&)> probe;
};

struct StatFsAnswer {
    struct statvfs st {};
    bool isDirectory = true;
};

std::string StatFsRequest(const std::string& path);
std::string ProbeRequest(const std::string& devicePath);
// The answer line to one request line ("fail" for a request it does not know).
std::string AnswerDriveRequest(const std::string& request, const DriveRequestHandlers& handlers);
// nullopt for "fail" or a malformed answer.
std::optional<StatFsAnswer> ParseStatFsAnswer(const std::string& answer);
std::optional<VolumeIdentity> ParseProbeAnswer(const std::string& answer);

// The system calls themselves.
DriveRequestHandlers SystemDriveRequestHandlers();

// Answers requests from `in` on `out` until `in` ends.
void ServeDriveRequests(int in, int out, const DriveRequestHandlers& handlers);

// One helper process. Not thread-safe: one user at a time.
class DriveHelperProcess {
public:
    DriveHelperProcess() = default;
    ~DriveHelperProcess();  // kills the process unless it was handed back idle
    DriveHelperProcess(const DriveHelperProcess&) = delete;
    DriveHelperProcess& operator=(const DriveHelperProcess&) = delete;

    // Starts the running program as a helper; false when it could not be started.
    bool Start();
    // Sends the request and waits up to `limit` for the answer line. nullopt: no answer
    // in time; the process is then killed. A helper that ended answers "fail".
    std::optional<std::string> Ask(const std::string& request, std::chrono::milliseconds limit);
    bool Running() const { return pid_ > 0; }
    pid_t Pid() const { return pid_; }
    void Kill();

private:
    pid_t pid_ = -1;
    int toHelper_ = -1;
    int fromHelper_ = -1;
    std::string buffered_;
};

// The number of helper processes started so far (for the tests).
int DriveHelpersStarted();

}  // namespace os
