// The main window and drives that change under it: a drive that does not answer is named
// in the status bar and refreshed when its answer comes late; the drive list follows the
// mount table while the program runs. Both are looked at by a quarter-second timer, which
// never waits for anything.

#include "app/MainForm.h"

namespace app {

void TForm1::BuildDriveWatch() {
    lateAnswersSeen_ = os::MachineDrives().LateAnswers();
    DriveWatch1 = new TTimer(this);
    DriveWatch1->SetName("DriveWatch1");
    DriveWatch1->SetInterval(kDriveWatchInterval);
    DriveWatch1->SetEnabled(true);
    DriveWatch1->SetOnTimer([this](TObject* sender) { DriveWatch1Timer(sender); });
}

void TForm1::DriveWatch1Timer(TObject*) {
    // A changed list is selected again through the selector, which refreshes the window.
    if (mountTable_.Changed()) SkinDriveComboBox1->FollowDrives();
    const uint64_t late = os::MachineDrives().LateAnswers();
    if (late != lateAnswersSeen_) {
        lateAnswersSeen_ = late;
        RefreshDrive();
    }
}

std::string TForm1::SilentDriveText(const std::string& selectorText) {
    if (selectorText.empty()) return {};
    const std::string letter = selectorText.substr(0, 1);
    if (os::MachineDrives().Answering(letter + ":\\")) return {};
    return "Laufwerk " + letter + ": antwortet nicht";
}

void TForm1::ShowDriveAnswering(const std::string& selectorText) {
    const std::string before = silentDriveNotice_;
    silentDriveNotice_ = SilentDriveText(selectorText);
    if (!silentDriveNotice_.empty()) ShowStatusHint(silentDriveNotice_);
    else if (!before.empty() && StatusBar1->Panels(1)->Text() == before) ShowStatusHint("");
}

}  // namespace app
