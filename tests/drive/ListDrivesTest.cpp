// The command-line drive list, on a machine built by the test and on this machine.

#include <gtest/gtest.h>

#include <sys/statvfs.h>

#include <cstdio>
#include <fstream>
#include <sstream>

#include "drive/ListDrives.h"
#include "os/FakeMachine.h"
#include "os/TempFolder.h"

using testing_support::FakeMachine;

TEST(ListDrives, OneTabSeparatedLinePerDrive) {
    FakeMachine m;
    m.AddBlockDevice({8, 1, "sda1", "sda"});
    m.AddUdevLink("by-label", "Root", "sda1");
    m.AddUdevLink("by-uuid", "1234-ABCD", "sda1");
    m.SetMountTable(FakeMachine::Line(1, "8:1", "/", "/", "vfat", "/dev/sda1") +
                    FakeMachine::Line(2, "0:40", "/", "/tmp", "tmpfs", "tmpfs", "rw", "rw,size=1024k"));
    m.SetFileSystem("/", 1000, 250, 4096);
    m.SetFileSystem("/tmp", 256, 256, 4096, 0xC0FFEE);
    os::DriveSystem drives(m.Config());
    std::ostringstream out;
    EXPECT_EQ(drive::ListDrives(out, drives), 0);
    // The columns are text, type text, file system, serial, total bytes, free bytes, mount point
    // and source. For /, 1000 blocks of 4096 bytes give 4096000, and 250 free give 1024000. The
    // uuid 1234-ABCD loses its dash, and the tmpfs serial is its file system id 0xC0FFEE in eight
    // hex digits.
    EXPECT_EQ(out.str(),
              "c: [root]\tLokales Laufwerk\tvfat\t1234ABCD\t4096000\t1024000\t/\t/dev/sda1\n"
              "d: []\tRamDisk\ttmpfs\t00C0FFEE\t1048576\t1048576\t/tmp\ttmpfs\n");
}

namespace {

// Reads a JSON text with Python's own parser and prints what it found, one line per
// drive, each string in Python's escaped form (so tabs and newlines stay on the line).
std::string ParsedByPython(const std::string& json) {
    testing_support::TempFolder folder;
    const std::string file = folder.File("drives.json");
    // The JSON goes through a temporary file that python3 reads by path.
    std::ofstream(file) << json;
    const std::string command =
        "python3 -c 'import json,sys\n"
        "for d in json.load(open(sys.argv[1], encoding=\"utf-8\")):\n"
        "  print(\" \".join(ascii(d[k]) for k in (\"letter\",\"text\",\"type\",\"filesystem\",\"serial\","
        "\"mountpoint\",\"source\",\"total\",\"free\",\"answered\")))' " + file;
    std::string output;
    if (FILE* pipe = ::popen(command.c_str(), "r")) {
        char buffer[4096];
        size_t n;
        while ((n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0) output.append(buffer, n);
        // On a failed python3 exit the result carries the JSON itself, so the failing expectation
        // shows what was written. If popen fails, the result is empty.
        if (::pclose(pipe) != 0) return "python3 failed on:\n" + json;
    }
    return output;
}

}  // namespace

TEST(ListDrives, JsonIsAnArrayOfOneObjectPerDriveThatAParserReads) {
    FakeMachine m;
    m.AddBlockDevice({8, 1, "sda1", "sda"});
    m.AddUdevLink("by-uuid", "1234-ABCD", "sda1");
    // A folder with a quote, a tab, a backslash and a byte that is no UTF-8; a server
    // that is not answered (no figures).
    const std::string odd = "/mnt/a\"b\tc\\d\xff";
    m.SetMountTable(FakeMachine::Line(1, "8:1", "/", "/", "ext4", "/dev/sda1") +
                    FakeMachine::Line(2, "8:2", "/", odd, "ext4", "/dev/sda2") +
                    FakeMachine::Line(3, "0:50", "/", "/mnt/nfs", "nfs4", "srv:/export"));
    m.SetFileSystem("/", 1000, 250, 4096);
    m.SetFileSystem(odd, 10, 5, 1024);
    os::DriveSystem drives(m.Config());
    std::ostringstream out;
    ASSERT_EQ(drive::ListDrives(out, drives, drive::ListFormat::Json), 0);
    // The 0xff byte comes back as U+FFFD, so the JSON held valid UTF-8. The unanswered NFS mount
    // gives null figures, read as None. The odd folder's 10 blocks of 1024 give 10240 and 5120,
    // and sda2 has no uuid link, so its serial is zeros.
    EXPECT_EQ(ParsedByPython(out.str()),
              "'c' 'c: []' 'Lokales Laufwerk' 'ext4' '1234ABCD' '/' '/dev/sda1' 4096000 1024000 True\n"
              "'d' 'd: []' 'Lokales Laufwerk' 'ext4' '00000000' '/mnt/a\"b\\tc\\\\d\\ufffd' '/dev/sda2' 10240 5120 True\n"
              "'e' 'e: \\\\\\\\srv\\\\export' 'Netzwerk Laufwerk' '' '00000000' '/mnt/nfs' 'srv:/export' None None True\n");
}

TEST(ListDrives, AFolderWithATabOrNewlineKeepsTheColumns) {
    FakeMachine m;
    m.SetMountTable(FakeMachine::Line(1, "8:1", "/", "/", "ext4", "/dev/sda1") +
                    FakeMachine::Line(2, "8:2", "/", "/mnt/a\tb\nc\\d", "ext4", "/dev/sda2"));
    m.SetFileSystem("/", 1000, 250, 4096);
    m.SetFileSystem("/mnt/a\tb\nc\\d", 10, 5, 1024);
    std::ostringstream out;
    ASSERT_EQ(drive::ListDrives(out, os::DriveSystem(m.Config())), 0);
    std::istringstream lines(out.str());
    std::string line;
    std::getline(lines, line);
    std::getline(lines, line);
    // Tab, newline and backslash are written as three-digit octal escapes, so the line keeps its
    // eight tab-separated columns.
    EXPECT_EQ(line, "d: []\tLokales Laufwerk\text4\t00000000\t10240\t5120\t/mnt/a\\011b\\012c\\134d\t/dev/sda2");
    // The newline in the folder name did not start a third line.
    EXPECT_FALSE(std::getline(lines, line));
}

TEST(ListDrives, NoDrivesIsAnError) {
    FakeMachine m;
    m.SetMountTable("");
    std::ostringstream out;
    // With no mount entries ListDrives returns 1 and writes nothing.
    EXPECT_EQ(drive::ListDrives(out, os::DriveSystem(m.Config())), 1);
    EXPECT_EQ(out.str(), "");
}

TEST(ListDrives, ThisMachineListsItsRootAsC) {
    std::ostringstream out;
    // Called without a drive system, ListDrives reads this machine.
    ASSERT_EQ(drive::ListDrives(out), 0);
    std::string first = out.str().substr(0, out.str().find('\n'));
    ASSERT_EQ(first.substr(0, 3), "c: ") << out.str();
    struct statvfs root {};
    ASSERT_EQ(::statvfs("/", &root), 0);
    // The total column is statvfs's, counted in fragments.
    std::string total = std::to_string(static_cast<long long>(root.f_blocks * root.f_frsize));
    // Searching between tabs makes the total match a whole column, not part of a larger number.
    EXPECT_NE(first.find("\t" + total + "\t"), std::string::npos) << first;
}
