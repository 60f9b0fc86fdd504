/*
 * Keeps one drive's answers from a DriveSystem. SetDrive reduces the given text to its first
 * character, builds the root path from it, and stores the geometry, volume and mount answers;
 * DriveType queries again on each call. The constructor calls SetDrive, so a new object already
 * holds drive C's answers.
 */
#include "drive/TDiskInfo.h"

#include <array>
#include <cstdio>

#include "base/Encoding.h"

namespace drive {

TDiskInfo::TDiskInfo(const os::DriveSystem& drives) : drives_(drives) { SetDrive("C"); }

std::string TDiskInfo::DriveTypeText(unsigned driveType) {
    static constexpr std::array<const char*, 7> kTexts = {
        "Keine Information", "Ursprungsverzeichnis existiert", "Diskette", "Lokales Laufwerk",
        "Netzwerk Laufwerk", "CD-ROM", "RamDisk"};
    // Values 0 to 6 index the table, and anything larger gives an empty text.
    return driveType < kTexts.size() ? kTexts[driveType] : "";
}

std::string TDiskInfo::RootPath() const {
    // Letter, colon, backslash: at most 3 characters (an empty drive gives ":\").
    return drive_ + ":\\";
}

void TDiskInfo::SetDrive(std::string_view text) {
    size_t firstCharEnd = 0;
    // Takes the whole first UTF-8 character, not just one byte; an empty text leaves drive_ empty.
    if (!text.empty()) base::Utf8Next(text, firstCharEnd);
    drive_ = std::string(text.substr(0, firstCharEnd));
    std::string root = RootPath();

    if (std::optional<os::ClusterGeometry> g = drives_.GetDiskFreeSpace(root)) {
        sectorsPerCluster_ = g->sectorsPerCluster;
        bytesPerSector_ = g->bytesPerSector;
        freeClusters_ = g->freeClusters;
        clusters_ = g->totalClusters;
        // Unsigned 32-bit products wrap modulo 2^32, as the property is defined.
        diskFreeSpace_ = freeClusters_ * bytesPerSector_ * sectorsPerCluster_;
        // Example: 2,000,000 clusters × 512 × 8 is 8,192,000,000, which is stored as 3,897,032,704
        // after one wrap of 2^32.
        totalDiskSpace_ = clusters_ * bytesPerSector_ * sectorsPerCluster_;
    }

    os::VolumeInformation volume = drives_.GetVolumeInformation(root).value_or(os::VolumeInformation{});
    volumeName_ = volume.volumeName;
    char serial[9];
    // Zero-padded to eight digits, so serial 0x1234 gives "00001234"; the buffer fits eight digits
    // and the terminator.
    std::snprintf(serial, sizeof serial, "%08X", static_cast<unsigned>(volume.serialNumber));
    serialNumber_ = serial;
    fileSystemType_ = volume.fileSystemName;

    std::optional<os::AssignedDrive> place = drives_.DriveOf(root);
    // Without a DriveOf answer both fields are cleared, so no values from the previous drive
    // remain.
    mountPoint_ = place ? place->path : std::string();
    source_ = place ? place->mount.source : std::string();
}

std::string TDiskInfo::DriveType() const { return DriveTypeText(drives_.GetDriveType(RootPath())); }

}  // namespace drive
