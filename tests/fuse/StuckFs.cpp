// A small FUSE file system for the tests: an empty folder whose statfs does not answer
// until the test releases it, like a network mount whose server went silent.
//
//   velmora_stuck_fs MOUNT-POINT RELEASE-FILE SOURCE
//
// Mounted as type "fuse.sshfs" with SOURCE as its source, in the foreground; statfs waits
// until RELEASE-FILE exists, then answers 100 MiB in 4 KiB blocks, 25 MiB of them free.
// Other requests answer at once.

#define FUSE_USE_VERSION 31

#include <fuse.h>
#include <fuse_lowlevel.h>
#include <sys/prctl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

namespace {

std::string releaseFile;

int GetAttr(const char* path, struct stat* st, struct fuse_file_info*) {
    std::memset(st, 0, sizeof *st);
    if (std::strcmp(path, "/") != 0) return -ENOENT;
    st->st_mode = S_IFDIR | 0755;
    st->st_nlink = 2;
    return 0;
}

int ReadDir(const char* path, void* buffer, fuse_fill_dir_t fill, off_t, struct fuse_file_info*,
            enum fuse_readdir_flags) {
    if (std::strcmp(path, "/") != 0) return -ENOENT;
    fill(buffer, ".", nullptr, 0, static_cast<fuse_fill_dir_flags>(0));
    fill(buffer, "..", nullptr, 0, static_cast<fuse_fill_dir_flags>(0));
    return 0;
}

int StatFs(const char*, struct statvfs* st) {
    struct fuse_session* session = fuse_get_session(fuse_get_context()->fuse);
    while (::access(releaseFile.c_str(), F_OK) != 0) {
        if (fuse_session_exited(session)) return -EIO;  // ending: let go of the waiting request
        ::usleep(5000);
    }
    std::memset(st, 0, sizeof *st);
    st->f_bsize = st->f_frsize = 4096;
    st->f_blocks = 25600;
    st->f_bfree = st->f_bavail = 6400;
    st->f_namemax = 255;
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 4) {
        std::fprintf(stderr, "usage: velmora_stuck_fs MOUNT-POINT RELEASE-FILE SOURCE\n");
        return 2;
    }
    releaseFile = argv[2];
    // A test that dies leaves no file system behind: the end of the test program ends it.
    ::prctl(PR_SET_PDEATHSIG, SIGTERM);
    struct fuse_operations ops {};
    ops.getattr = GetAttr;
    ops.readdir = ReadDir;
    ops.statfs = StatFs;
    std::string options = "fsname=" + std::string(argv[3]) + ",subtype=sshfs";
    std::vector<char*> args = {argv[0], argv[1], const_cast<char*>("-f"), const_cast<char*>("-o"), options.data()};
    return fuse_main(static_cast<int>(args.size()), args.data(), &ops, nullptr);
}
