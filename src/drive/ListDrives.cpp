/*
 * Gathers one ListedDrive per entry of TDriveList and prints the set as tab-separated lines or as
 * a JSON array. TDiskInfo supplies each entry's type, file system and serial, and
 * QueryDriveCapacity supplies its byte counts. CollectListedDrives feeds both formats, so both
 * print the same rows in list order. JsonString escapes every text field, and JsonBytes turns the
 * -1 failure marker into null.
 */
#include "drive/ListDrives.h"

#include <cstdio>

#include "base/Encoding.h"
#include "drive/Capacity.h"
#include "drive/TDiskInfo.h"
#include "drive/TDriveList.h"
#include "os/MountTable.h"

namespace drive {
namespace {

// A negative count is the -1 left by a failed capacity query, so -1 prints as null while 1000
// prints as 1000.
std::string JsonBytes(int64_t bytes) { return bytes < 0 ? "null" : std::to_string(bytes); }

void WriteJson(std::ostream& out, const std::vector<ListedDrive>& rows) {
    out << '[';
    for (size_t i = 0; i < rows.size(); ++i) {
        const ListedDrive& d = rows[i];
        // The first object gets a newline and a space before it, and later objects also get a
        // comma, so each object sits on its own line; letter is the first byte of the entry text.
        out << (i ? ",\n " : "\n ") << "{\"letter\": " << JsonString(d.text.substr(0, 1))
            << ", \"text\": " << JsonString(d.text) << ", \"type\": " << JsonString(d.type)
            << ", \"filesystem\": " << JsonString(d.fileSystem) << ", \"serial\": " << JsonString(d.serial)
            << ", \"mountpoint\": " << JsonString(d.mountPoint) << ", \"source\": " << JsonString(d.source)
            << ", \"total\": " << JsonBytes(d.totalBytes) << ", \"free\": " << JsonBytes(d.freeBytes)
            << ", \"answered\": " << (d.answered ? "true" : "false") << '}';
    }
    // An empty list prints "[]" on one line; otherwise the closing bracket goes on its own line.
    out << (rows.empty() ? "]\n" : "\n]\n");
}

}  // namespace

std::string JsonString(std::string_view text) {
    std::string json = "\"";
    size_t pos = 0;
    while (pos < text.size()) {
        // Reads whole code points, so multi-byte characters are written back as UTF-8 rather than
        // escaped byte by byte.
        char32_t c = base::Utf8Next(text, pos);
        switch (c) {
        case '"': json += "\\\""; break;
        case '\\': json += "\\\\"; break;
        case '\n': json += "\\n"; break;
        case '\t': json += "\\t"; break;
        case '\r': json += "\\r"; break;
        default:
            if (c < 0x20 || c == 0x7F) {
                char escaped[8];
                std::snprintf(escaped, sizeof escaped, "\\u%04x", static_cast<unsigned>(c));
                json += escaped;
            } else {
                base::Utf8Append(json, c);
            }
        }
    }
    return json + "\"";
}

std::vector<ListedDrive> CollectListedDrives(const os::DriveSystem& drives) {
    TDriveList list(drives);
    list.BuildDriveList();
    TDiskInfo info(drives);
    std::vector<ListedDrive> rows;
    for (const TDriveItem& item : list.Items()) {
        // The same TDiskInfo is pointed at each entry in turn, so the getters read below describe
        // only this item.
        info.SetDrive(item.text);
        os::DiskSpace space = QueryDriveCapacity(item.text, drives);
        // The root is built from the entry's first byte, so "c: [system]" gives "c:\".
        const char root[] = {item.text[0], ':', '\\', '\0'};
        rows.push_back({item.text, info.DriveType(), info.FileSystemType(), info.SerialNumber(), item.mountPoint,
                        item.source, space.totalBytes, space.freeBytesAvailable, drives.Answering(root)});
    }
    return rows;
}

int ListDrives(std::ostream& out, const os::DriveSystem& drives, ListFormat format) {
    std::vector<ListedDrive> rows = CollectListedDrives(drives);
    if (format == ListFormat::Json) {
        WriteJson(out, rows);
    } else {
        // The text format prints the byte counts raw, so a failed query shows -1, and it has no
        // answered column; only the mount point and source pass through EscapeMountField.
        for (const ListedDrive& d : rows)
            out << d.text << '\t' << d.type << '\t' << d.fileSystem << '\t' << d.serial << '\t' << d.totalBytes << '\t'
                << d.freeBytes << '\t' << os::EscapeMountField(d.mountPoint) << '\t' << os::EscapeMountField(d.source) << '\n';
    }
    out.flush();
    // Returns 1 only for an empty list; drives whose queries failed still count as listed.
    return rows.empty() ? 1 : 0;
}

}  // namespace drive
