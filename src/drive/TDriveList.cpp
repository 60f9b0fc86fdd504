/*
 * Builds the drive entries from a DriveSystem. BuildDriveList walks the logical-drive mask from a
 * to z, skips types that have no picture name, composes each entry's text from the letter and the
 * label or network name, and attaches the mount folder and source from ListedDrives. The selection
 * is an index into items_, kept alongside currentLetter_: SelectDrive finds an entry by its
 * leading letter, and SetItemIndex fires the callbacks. SetTextCase and InitializeList both
 * rebuild and then reselect, because rebuilding clears the index.
 */
#include "drive/TDriveList.h"

#include "drive/DrivePictures.h"
#include "os/TextCase.h"

namespace drive {
namespace {

// ASCII-only case mapping for drive letters, independent of locale; all other bytes pass through
// unchanged.
char Upper(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; }
char Lower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

}  // namespace

TDriveList::TDriveList(const os::DriveSystem& drives) : drives_(drives) {
    for (const char* name : {"BS_FLOPPY", "BS_HARD", "BS_NETWORK", "BS_CDROM", "BS_RAM"})
        pictures_[name] = LoadDrivePicture(name);
    currentLetter_ = drives_.CurrentDriveLetter();
}

const gfx::Bitmap* TDriveList::Picture(const TDriveItem& item) const {
    auto it = pictures_.find(item.pictureName);
    return it == pictures_.end() || it->second.IsEmpty() ? nullptr : &it->second;
}

void TDriveList::SetTextCase(TTextCase textCase) {
    // An unchanged case returns at once, keeping the list and selection and firing no callback.
    if (textCase == textCase_) return;
    textCase_ = textCase;
    BuildDriveList();
    SelectDrive(currentLetter_);
}

void TDriveList::InitializeList() {
    BuildDriveList();
    SelectDrive(currentLetter_);
}

std::string TDriveList::InCase(const std::string& text) const {
    return textCase_ == tcUpperCase ? os::UpperCaseText(text) : os::LowerCaseText(text);
}

std::string TDriveList::LabelText(char rootLetter) const {
    const char root[] = {rootLetter, ':', '\\', '\0'};
    std::optional<os::VolumeInformation> volume = drives_.GetVolumeInformation(root);
    // A failed volume query gives "[]", the same as a drive without a label.
    return "[" + InCase(volume ? volume->volumeName : std::string()) + "]";
}

std::string TDriveList::NetworkText(char rootLetter) const {
    // The connection is asked for with the upper-case letter and a colon, such as "E:", whatever
    // the list's case.
    const char localName[] = {Upper(rootLetter), ':', '\0'};
    if (std::optional<std::string> name = drives_.GetNetworkConnection(localName)) return InCase(*name);
    return LabelText(rootLetter);
}

void TDriveList::BuildDriveList() {
    items_.clear();
    // Rebuilding drops the selection without firing OnChange or OnClick; callers reselect
    // afterwards.
    itemIndex_ = -1;
    uint32_t mask = drives_.GetLogicalDrives();
    std::map<char, os::AssignedDrive> places;
    // Keyed by letter so each drive bit below needs one lookup; a later entry with the same letter
    // replaces an earlier one.
    for (os::AssignedDrive& drive : drives_.ListedDrives()) places[drive.letter] = std::move(drive);
    for (int bit = 0; bit < 26; ++bit) {
        // Bit 0 is a and bit 25 is z, so a mask of 0x0C lists c and d.
        if (!(mask & (uint32_t(1) << bit))) continue;
        char letter = static_cast<char>('a' + bit);
        const char root[] = {letter, ':', '\\', '\0'};
        unsigned type = drives_.GetDriveType(root);
        std::string pictureName(DrivePictureName(type));
        if (pictureName.empty()) continue;  // unknown or no root directory
        std::string head{textCase_ == tcUpperCase ? Upper(letter) : letter, ':'};
        std::string text;
        switch (type) {
        // A removable drive gets only its letter and colon, and no volume query is made for it.
        case os::DRIVE_REMOVABLE: text = head; break;
        case os::DRIVE_REMOTE: text = head + " " + NetworkText(letter); break;
        default: text = head + " " + LabelText(letter); break;
        }
        TDriveItem item{std::move(text), std::move(pictureName), type, {}, {}};
        if (auto place = places.find(letter); place != places.end()) {
            item.mountPoint = place->second.path;
            item.source = place->second.mount.source;
        }
        items_.push_back(std::move(item));
    }
}

int TDriveList::RebuildFollowing(int index) {
    std::optional<TDriveItem> followed;
    // The entry is copied before the rebuild, because BuildDriveList clears items_.
    if (index >= 0 && index < static_cast<int>(items_.size())) followed = items_[index];
    BuildDriveList();
    if (!followed) return -1;
    for (size_t i = 0; i < items_.size(); ++i)
        if (items_[i].mountPoint == followed->mountPoint && items_[i].source == followed->source)
            return itemIndex_ = static_cast<int>(i);
    return -1;
}

void TDriveList::SelectDrive(std::optional<char> letter) {
    auto upper = [](std::optional<char> c) { return c ? std::optional<char>(Upper(*c)) : std::nullopt; };
    // Compares letters regardless of case; returns only while an entry is selected, so after a
    // rebuild, which resets the index, the search runs again.
    if (itemIndex_ >= 0 && upper(letter) == upper(currentLetter_)) return;
    if (!letter) {
        currentLetter_.reset();
        SetItemIndex(-1);
        return;
    }
    // currentLetter_ is stored in the list's case even when no entry matches; in that case the
    // index stays as it was.
    currentLetter_ = textCase_ == tcUpperCase ? Upper(*letter) : Lower(*letter);
    for (size_t i = 0; i < items_.size(); ++i) {
        const std::string& text = items_[i].text;
        if (text.size() >= 2 && Upper(text[0]) == Upper(*letter) && text[1] == ':') {
            SetItemIndex(static_cast<int>(i));
            return;
        }
    }
}

void TDriveList::SetItemIndex(int index) {
    // An index outside -1 to the last entry returns with nothing changed and no callback fired.
    if (index < -1 || index >= static_cast<int>(items_.size())) return;
    std::string before = Text();
    itemIndex_ = index;
    // OnChange compares texts, so choosing a different entry with the same text reports only
    // OnClick.
    if (Text() != before && OnChange) OnChange();
    if (OnClick) OnClick();
}

std::string TDriveList::Text() const {
    return itemIndex_ >= 0 && itemIndex_ < static_cast<int>(items_.size()) ? items_[itemIndex_].text : std::string();
}

}  // namespace drive
