#pragma once
// "velmora --list-drives": the drive list printed without opening a window, one line per
// listed drive with tab-separated columns:
//   entry text, type text, file system, serial number, total bytes, free bytes,
//   mount point, source
// (the byte counts -1 where the query failed). "--list-drives --json" prints the same as
// one JSON array, an object per drive:
//   {"letter": "c", "text": "c: [system]", "type": "Lokales Laufwerk", "filesystem": "ext4",
//    "serial": "1234ABCD", "mountpoint": "/", "source": "/dev/sda2",
//    "total": 40000000000, "free": 1000, "answered": true}
// total and free are null where the query failed; answered is false for a drive that did
// not answer in time (a hung network or user-space file system).

#include <cstdint>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "os/DriveSystem.h"

namespace drive {

struct ListedDrive {
    std::string text;
    std::string type;
    std::string fileSystem;
    std::string serial;
    std::string mountPoint;
    std::string source;
    int64_t totalBytes = -1;
    int64_t freeBytes = -1;
    bool answered = true;
};

// Every listed drive with its figures.
std::vector<ListedDrive> CollectListedDrives(const os::DriveSystem& drives = os::MachineDrives());

enum class ListFormat { Text, Json };

// Returns the exit code: 0, or 1 when no drive could be listed.
int ListDrives(std::ostream& out, const os::DriveSystem& drives = os::MachineDrives(),
               ListFormat format = ListFormat::Text);

// `text` as a JSON string with its quotes; bytes that are not UTF-8 become U+FFFD.
std::string JsonString(std::string_view text);

}  // namespace drive
