/*
 * Answers drive-letter questions from the Linux mount table and statvfs, building a snapshot of
 * the assigned drives for each call. TakeSnapshot reads the mount table and either reuses the last
 * snapshot or calls BuildSnapshot. BuildSnapshot's prober calls statvfs directly for kernel-local
 * file systems and sends the rest to OutsideQueries in one batch. Each public query finds its
 * drive through DriveOf, and StatFs applies the same direct-or-outside split. The constructor
 * fills in the config's functions and channel factory, and the last snapshot is shared between
 * threads under reuseMutex_.
 */
#include "os/DriveSystem.h"

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <limits>
#include <set>

#include "os/DriveHelper.h"
#include "os/FileText.h"
#include "os/NetworkName.h"
#include "os/UserFolders.h"
#include "os/VolumeIdentity.h"

namespace os {
namespace {

std::optional<struct statvfs> SystemStatFs(const std::string& path) {
    struct statvfs result {};
    if (::statvfs(path.c_str(), &result) != 0) return std::nullopt;
    return result;
}

// File systems the kernel answers statvfs for from memory: no server, no user-space
// daemon that could hang the call.
bool AnswersFromKernel(const std::string& fsType) {
    // std::less<> allows lookup without building a std::string. Any type not listed, including an
    // empty one, goes to the outside queries.
    static const std::set<std::string, std::less<>> kernelLocal = {
        "ext2",  "ext3",  "ext4",  "xfs",   "btrfs",    "vfat",    "msdos",   "exfat", "ntfs3",  "f2fs",
        "jfs",   "reiserfs", "nilfs2", "hfsplus", "tmpfs", "ramfs", "devtmpfs", "iso9660", "udf", "squashfs",
        "erofs", "overlay", "zfs"};
    return kernelLocal.count(fsType) != 0;
}

std::optional<bool> SystemIsDirectory(const std::string& path) {
    struct stat st {};
    if (::stat(path.c_str(), &st) != 0) return std::nullopt;
    return S_ISDIR(st.st_mode);
}


// Doubles the buffer from 4096 bytes on ERANGE, and gives up past 1 MiB or on any other error.
std::optional<std::string> CurrentFolder() {
    std::vector<char> buffer(4096);
    while (::getcwd(buffer.data(), buffer.size()) == nullptr) {
        if (errno != ERANGE || buffer.size() > (1u << 20)) return std::nullopt;
        buffer.resize(buffer.size() * 2);
    }
    std::string folder = buffer.data();
    if (folder.empty() || folder[0] != '/') return std::nullopt;  // "(unreachable)/..."
    return folder;
}

// a * b, or the largest value when it does not fit.
uint64_t SaturatingProduct(uint64_t a, uint64_t b) {
    // Example: a = 2^40 and b = 2^30 overflow 64 bits, because max()/a = 2^24 - 1 is less than b,
    // so the maximum is returned. a = 0 always gives 0.
    if (a != 0 && b > std::numeric_limits<uint64_t>::max() / a) return std::numeric_limits<uint64_t>::max();
    return a * b;
}

// Caps instead of wrapping, so 2^63 becomes INT64_MAX rather than a negative number.
int64_t ToInt64(uint64_t value) {
    return value > static_cast<uint64_t>(std::numeric_limits<int64_t>::max()) ? std::numeric_limits<int64_t>::max()
                                                                               : static_cast<int64_t>(value);
}

// Caps the value, so 2^32 becomes 4294967295.
uint32_t ToUint32(uint64_t value) {
    return value > std::numeric_limits<uint32_t>::max() ? std::numeric_limits<uint32_t>::max()
                                                         : static_cast<uint32_t>(value);
}

}  // namespace

namespace {

// Answers the requests with the given functions in the worker thread that asks: for
// machines whose file systems are functions rather than the system's.
class FunctionChannel : public QueryChannel {
public:
    explicit FunctionChannel(DriveRequestHandlers handlers) : handlers_(std::move(handlers)) {}
    // The time limit is ignored; the functions run to completion in the calling thread.
    std::optional<std::string> Ask(const std::string& request, std::chrono::milliseconds) override {
        return AnswerDriveRequest(request, handlers_);
    }

private:
    DriveRequestHandlers handlers_;
};

}  // namespace

DriveSystem::DriveSystem(DriveSystemConfig config) : config_(std::move(config)) {
    // Computed before the defaults below are filled in; after that, all three would always be set.
    const bool ownFunctions = config_.statFs || config_.isDirectory || config_.probe;
    if (!config_.statFs) config_.statFs = SystemStatFs;
    if (!config_.isDirectory) config_.isDirectory = SystemIsDirectory;
    if (!config_.probe) config_.probe = ProbeVolumeIdentity;
    QueryChannelFactory channels = config_.channels;
    // Example: a test that sets only statFs gets a FunctionChannel with its statFs plus the system
    // isDirectory and ProbeVolumeIdentity. A config with nothing replaced and no channels gets
    // helper processes.
    if (!channels && ownFunctions) {
        DriveRequestHandlers handlers{config_.statFs, config_.isDirectory, config_.probe};
        // Each channel the factory makes gets its own copy of the handlers.
        channels = [handlers] { return std::make_unique<FunctionChannel>(handlers); };
    }
    if (!channels) channels = MakeHelperProcessChannel;
    OutsideQueryTimes times;
    times.foreground = config_.timeout;
    times.retry = config_.retryInterval;
    outside_ = std::make_unique<OutsideQueries>(std::move(channels), times);
}

DriveSystem::~DriveSystem() = default;

// Accepts one to three characters: a letter, then optionally ':', then optionally '\' or '/'.
// "D:\" and "d" give 'd'; "d:x", "dd" and "d:\x" give nullopt.
std::optional<char> DriveSystem::LetterOfRootPath(std::string_view rootPath) {
    if (rootPath.empty() || rootPath.size() > 3) return std::nullopt;
    char letter = rootPath[0];
    if (letter >= 'A' && letter <= 'Z') letter = static_cast<char>(letter - 'A' + 'a');
    if (letter < 'a' || letter > 'z') return std::nullopt;
    if (rootPath.size() >= 2 && rootPath[1] != ':') return std::nullopt;
    if (rootPath.size() == 3 && rootPath[2] != '\\' && rootPath[2] != '/') return std::nullopt;
    return letter;
}

std::optional<struct statvfs> DriveSystem::StatFs(const AssignedDrive& drive) const {
    // Kernel-local types skip the helper. For the others, a timeout, a "fail" or an unparsable
    // answer all give nullopt, the same as a failed statvfs.
    if (AnswersFromKernel(drive.mount.fsType)) return config_.statFs(drive.path);
    std::optional<std::string> answer = outside_->Ask(StatFsRequest(drive.path));
    std::optional<StatFsAnswer> parsed = answer ? ParseStatFsAnswer(*answer) : std::nullopt;
    if (!parsed) return std::nullopt;
    return parsed->st;
}

bool DriveSystem::Answering(std::string_view rootPath) const {
    std::optional<AssignedDrive> drive = DriveOf(rootPath);
    // A path naming no drive, and any kernel-local drive, counts as answering because nothing
    // could hang for it.
    if (!drive || AnswersFromKernel(drive->mount.fsType)) return true;
    return outside_->Answering(StatFsRequest(drive->path));
}

DriveSystem::Snapshot DriveSystem::TakeSnapshot() const {
    // The read is capped at 64 MiB. An unreadable table gives an empty snapshot with tableRead
    // false.
    std::optional<std::string> tableText = ReadFileText(config_.mountInfoPath, 64 << 20);
    if (!tableText) return {};
    const std::string home = config_.home ? *config_.home : HomeFolder();
    std::string driveMap;
    if (config_.driveMap) {
        driveMap = *config_.driveMap;
    } else if (const char* map = std::getenv("VELMORA_DRIVES")) {
        driveMap = map;
    }
    // A zero or negative reuse time builds the snapshot without taking the lock.
    if (config_.listReuse.count() <= 0) return BuildSnapshot(*tableText, driveMap, home);
    const auto now = std::chrono::steady_clock::now();
    // The lock is also held during BuildSnapshot, so concurrent callers wait for one build instead
    // of each asking the outside questions.
    std::lock_guard lock(reuseMutex_);
    const ReusableSnapshot* last = lastSnapshot_ ? &*lastSnapshot_ : nullptr;
    // Reuse needs identical table text, drive map and home, and an age below listReuse. Any mount
    // change alters the text and forces a rebuild.
    if (last && last->tableText == *tableText && last->driveMap == driveMap && last->home == home &&
        now - last->taken < config_.listReuse)
        return last->snapshot;
    lastSnapshot_ = ReusableSnapshot{*tableText, driveMap, home, now, BuildSnapshot(*tableText, driveMap, home)};
    return lastSnapshot_->snapshot;
}

DriveSystem::Snapshot DriveSystem::BuildSnapshot(const std::string& tableText, const std::string& driveMap,
                                                 const std::string& home) const {
    Snapshot snapshot;
    snapshot.tableRead = true;
    AssignmentInput input;
    input.table = ParseMountInfo(tableText);
    input.home = home;
    input.driveMap = driveMap;
    BlockDevices devices(config_.sysfsRoot);
    input.devices = &devices;
    // Mount points of file systems the kernel keeps are looked at directly; the others
    // are asked of the helper all at once, and one that does not answer in time counts as
    // not looked at (and stays listed).
    std::map<std::string, std::string> fsTypes;
    // Keyed by mount point, so when several entries share one, the last entry in the table decides
    // its type.
    for (const MountEntry& m : input.table) fsTypes[m.mountPoint] = m.fsType;
    // fsTypes is captured by reference. This works because input, which holds the prober, is local
    // to this function and ends with it.
    input.prober = [this, &fsTypes](const std::vector<std::string>& paths) {
        std::map<std::string, MountProbe> found;
        std::vector<std::string> outside;
        for (const std::string& path : paths) {
            // operator[] gives an empty type for a path not in the table; that type is not
            // kernel-local, so such a path is asked outside.
            if (!AnswersFromKernel(fsTypes[path])) {
                outside.push_back(path);
                continue;
            }
            MountProbe probe;
            if (std::optional<struct statvfs> st = config_.statFs(path)) {
                probe.ok = true;
                probe.blocks = st->f_blocks;
                // A failed stat after a successful statvfs counts as a folder, matching
                // AnswerDriveRequest.
                probe.isDirectory = config_.isDirectory(path).value_or(true);
            }
            found[path] = probe;
        }
        std::vector<std::string> requests;
        for (const std::string& path : outside) requests.push_back(StatFsRequest(path));
        // All outside paths are sent in one call. Answers are read in request order, and a missing
        // or failed answer leaves probe.ok false.
        std::vector<std::optional<std::string>> answers = outside_->Ask(requests);
        for (size_t i = 0; i < outside.size(); ++i) {
            MountProbe probe;
            if (std::optional<StatFsAnswer> st = answers[i] ? ParseStatFsAnswer(*answers[i]) : std::nullopt) {
                probe.ok = true;
                probe.blocks = st->st.f_blocks;
                probe.isDirectory = st->isDirectory;
            }
            found[outside[i]] = probe;
        }
        return found;
    };
    snapshot.drives = AssignDriveLetters(input);
    snapshot.visible = VisibleMounts(input.table);
    return snapshot;
}

std::vector<AssignedDrive> DriveSystem::ListedDrives() const { return TakeSnapshot().drives; }

std::optional<AssignedDrive> DriveSystem::DriveOf(std::string_view rootPath) const {
    std::optional<char> letter = LetterOfRootPath(rootPath);
    if (!letter) return std::nullopt;
    // The matching drive is moved out of the temporary snapshot's list.
    for (AssignedDrive& drive : TakeSnapshot().drives)
        if (drive.letter == *letter) return std::move(drive);
    return std::nullopt;
}

uint32_t DriveSystem::GetLogicalDrives() const {
    uint32_t mask = 0;
    // Bit n is letter 'a' + n, so drives c and e give 0x14.
    for (const AssignedDrive& drive : ListedDrives()) mask |= uint32_t(1) << (drive.letter - 'a');
    return mask;
}

unsigned DriveSystem::GetDriveType(std::string_view rootPath) const {
    std::optional<char> letter = LetterOfRootPath(rootPath);
    if (!letter) return DRIVE_NO_ROOT_DIR;
    Snapshot snapshot = TakeSnapshot();
    // A path naming no letter gives DRIVE_NO_ROOT_DIR, while an unreadable mount table makes every
    // letter DRIVE_UNKNOWN.
    if (!snapshot.tableRead) return DRIVE_UNKNOWN;
    for (const AssignedDrive& drive : snapshot.drives)
        if (drive.letter == *letter) return drive.type;
    return DRIVE_NO_ROOT_DIR;
}

std::optional<ClusterGeometry> DriveSystem::GetDiskFreeSpace(std::string_view rootPath) const {
    std::optional<AssignedDrive> drive = DriveOf(rootPath);
    if (!drive) return std::nullopt;
    std::optional<struct statvfs> st = StatFs(*drive);
    if (!st || st->f_frsize == 0) return std::nullopt;
    BlockDevices devices(config_.sysfsRoot);
    ClusterGeometry geometry;
    // A mount with major 0 has no block device and takes 512-byte sectors; others take the
    // device's logical sector size from sysfs.
    geometry.bytesPerSector = drive->mount.major != 0 ? devices.LogicalSectorSize(drive->mount.major, drive->mount.minor) : 512;
    // Example: f_frsize 4096 with 512-byte sectors gives 8 sectors per cluster. f_frsize 1024 on a
    // device with 4096-byte sectors gives 0, which is raised to 1.
    geometry.sectorsPerCluster = std::max<uint32_t>(1, ToUint32(st->f_frsize / geometry.bytesPerSector));
    // With clusters of 4096 bytes, f_blocks 1000 at f_frsize 4096 is 4096000 bytes, or 1000
    // clusters. In the 1-sector case, four 1024-byte blocks make one cluster.
    uint64_t clusterBytes = uint64_t(geometry.sectorsPerCluster) * geometry.bytesPerSector;
    // Clusters are counted in the cluster size; figures beyond 32 bits stop at the largest.
    geometry.totalClusters = ToUint32(SaturatingProduct(st->f_blocks, st->f_frsize) / clusterBytes);
    geometry.freeClusters = ToUint32(SaturatingProduct(st->f_bavail, st->f_frsize) / clusterBytes);
    return geometry;
}

DiskSpace DriveSystem::GetDiskFreeSpaceEx(std::string_view rootPath) const {
    std::optional<AssignedDrive> drive = DriveOf(rootPath);
    if (!drive) return {};
    std::optional<struct statvfs> st = StatFs(*drive);
    // Failure returns the default DiskSpace, whose -1 fields mark it; f_frsize 0 also counts as
    // failure.
    if (!st || st->f_frsize == 0) return {};
    return {ToInt64(SaturatingProduct(st->f_blocks, st->f_frsize)),
            ToInt64(SaturatingProduct(st->f_bavail, st->f_frsize))};
}

// Prefers the kernel name that sysfs gives for the mount's major:minor; otherwise a source such as
// /dev/sdb1 yields sdb1. The result is devRoot joined with that name, and kernelName receives its
// BaseName. When no name is found, the result is empty and kernelName is left untouched.
std::string DriveSystem::DevicePath(const MountEntry& mount, std::string* kernelName) const {
    BlockDevices devices(config_.sysfsRoot);
    std::optional<std::string> name;
    if (mount.major != 0) name = devices.KernelName(mount.major, mount.minor);
    if (!name && mount.source.rfind("/dev/", 0) == 0) name = mount.source.substr(5);
    if (!name || name->empty()) return {};
    *kernelName = BaseName(*name);
    return config_.devRoot + "/" + *name;
}

std::optional<VolumeInformation> DriveSystem::GetVolumeInformation(std::string_view rootPath) const {
    std::optional<AssignedDrive> drive = DriveOf(rootPath);
    if (!drive) return std::nullopt;
    // A file system that does not answer has no volume information either.
    std::optional<struct statvfs> st = StatFs(*drive);
    if (!st) return std::nullopt;
    VolumeInformation info;
    info.fileSystemName = drive->mount.fsType;
    VolumeIdentity identity;
    // Network drives have no local device, so their identity stays empty and the serial comes from
    // f_fsid.
    if (drive->type != DRIVE_REMOTE) {
        std::string kernelName;
        std::string device = DevicePath(drive->mount, &kernelName);
        if (!device.empty()) {
            std::optional<VolumeIdentity> probed;
            if (config_.probeDevices) {
                // Probing a device may block, so it goes through OutsideQueries. A timeout or a
                // "fail" falls back to the udev links under devRoot.
                std::optional<std::string> answer = outside_->Ask(ProbeRequest(device));
                if (answer) probed = ParseProbeAnswer(*answer);
            }
            identity = probed ? *probed : VolumeIdentityFromUdevLinks(config_.devRoot, kernelName);
        }
    }
    info.volumeName = identity.label;
    // The UUID-derived serial is used first; otherwise the low 32 bits of f_fsid are used.
    if (std::optional<uint32_t> serial = SerialFromUuid(identity.uuid)) {
        info.serialNumber = *serial;
    } else {
        info.serialNumber = static_cast<uint32_t>(st->f_fsid & 0xFFFFFFFFu);
    }
    return info;
}

std::optional<std::string> DriveSystem::GetNetworkConnection(std::string_view localName) const {
    std::optional<AssignedDrive> drive = DriveOf(localName);
    if (!drive || drive->type != DRIVE_REMOTE) return std::nullopt;
    std::string name = NetworkNameFromSource(drive->mount.source);
    // An empty network name from the mount source means the drive has no connection to report.
    if (name.empty()) return std::nullopt;
    return name;
}

std::optional<char> DriveSystem::CurrentDriveLetter() const {
    std::optional<std::string> folder = config_.currentDirectory ? config_.currentDirectory : CurrentFolder();
    if (!folder) return std::nullopt;
    Snapshot snapshot = TakeSnapshot();
    // holder is the visible mount that holds the folder; when there is none, the folder lies on no
    // listed mount.
    const MountEntry* holder = MountHolding(snapshot.visible, *folder);
    if (!holder) return std::nullopt;
    // The drive whose folder holds the current one most closely, if it is on the same
    // file system; else the drive standing for that file system (reached through a bind
    // mount, say); else none (the current folder is on a file system that is no drive).
    const AssignedDrive* closest = nullptr;
    for (const AssignedDrive& drive : snapshot.drives)
        if (PathIsAtOrBelow(*folder, drive.path) && (!closest || drive.path.size() > closest->path.size()))
            closest = &drive;
    if (closest && closest->mount.SameDevice(*holder)) return closest->letter;
    for (const AssignedDrive& drive : snapshot.drives)
        if (drive.mount.SameDevice(*holder)) return drive.letter;
    return std::nullopt;
}

DriveSystem& MachineDrives() {
    // Built on the first call through function-static initialization, and kept until the program
    // ends.
    static DriveSystem drives = [] {
        DriveSystemConfig config;
        config.listReuse = std::chrono::milliseconds(1000);
        return DriveSystem(config);
    }();
    return drives;
}

}  // namespace os
