// Feeds arbitrary text to the mount table reader and the letter assignment, and to the
// drive helper's answer lines; every mount point must reach the helper unchanged.

#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "os/DriveAssignment.h"
#include "os/DriveHelper.h"
#include "os/MountTable.h"
#include "os/NetworkName.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::string_view text(reinterpret_cast<const char*>(data), size);
    os::AssignmentInput input;
    input.table = os::ParseMountInfo(text);
    input.home = "/home/user";
    std::string asked;
    os::DriveRequestHandlers handlers;
    handlers.statFs = [&asked](const std::string& path) -> std::optional<struct statvfs> {
        asked = path;
        return std::nullopt;
    };
    for (const os::MountEntry& m : input.table) {
        if (m.mountPoint.empty() || m.mountPoint[0] != '/') std::abort();
        (void)os::NetworkNameFromSource(m.source);
        if (os::AnswerDriveRequest(os::StatFsRequest(m.mountPoint), handlers) != "fail" || asked != m.mountPoint)
            std::abort();
    }
    // The text's lines as answers from a helper.
    for (size_t start = 0; start < text.size();) {
        size_t end = text.find('\n', start);
        if (end == std::string_view::npos) end = text.size();
        std::string line(text.substr(start, end - start));
        (void)os::ParseStatFsAnswer(line);
        (void)os::ParseProbeAnswer(line);
        start = end + 1;
    }
    std::vector<os::AssignedDrive> drives = os::AssignDriveLetters(input);
    char previous = 0;
    for (const os::AssignedDrive& d : drives) {
        if (d.letter < 'a' || d.letter > 'z' || d.letter <= previous) std::abort();
        previous = d.letter;
    }
    // The same text as a drive map.
    input.driveMap = std::string(text.substr(0, 512));
    (void)os::AssignDriveLetters(input);
    return 0;
}
