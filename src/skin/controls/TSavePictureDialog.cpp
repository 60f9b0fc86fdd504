#include "skin/controls/TSavePictureDialog.h"

#include <filesystem>
#include <memory>

#include "os/DesktopBus.h"
#include "os/PortalFileChooser.h"
#include "os/UserFolders.h"
#include "skin/controls/TSavePictureForm.h"
#include "vcl/TWinControl.h"
#include "wm/MessageLoop.h"
#include "wm/Services.h"

namespace skin {

namespace fs = std::filesystem;

namespace {

// The folder of the file chosen last, for every save dialog of this run.
std::string& LastFolder() {
    static std::string folder;
    return folder;
}

std::string WithExtension(const std::string& path) {
    fs::path p(path);
    if (!p.has_extension()) p += ".jpg";
    return p.string();
}

}  // namespace

TSavePictureDialog::TSavePictureDialog(vcl::TComponent* owner) : vcl::TComponent(owner) {}

std::string TSavePictureDialog::StartFolder() const {
    if (!initialDir_.empty()) return initialDir_;
    if (!LastFolder().empty()) return LastFolder();
    return os::UserFolder("PICTURES");
}

void TSavePictureDialog::ForgetLastFolder() { LastFolder().clear(); }

bool TSavePictureDialog::Execute() {
    // A save asked again while the desktop's dialog for the last one is open (the hot key)
    // leaves that one to answer.
    if (asking_) return false;
    if (std::optional<bool> chosen = ExecuteThroughPortal()) return *chosen;
    return ExecuteOwnDialog();
}

std::optional<bool> TSavePictureDialog::ExecuteThroughPortal() {
    os::DesktopBus* bus = os::DesktopBus::Shared();
    if (!bus) return std::nullopt;
    os::SaveFileQuestion question;
    if (auto* owner = dynamic_cast<vcl::TWinControl*>(Owner()); owner && owner->HandleAllocated())
        question.parentWindow = wm::PortalWindowHandle(owner->Handle());
    question.title = title_;
    question.filterName = "JPG (*.jpg)";
    question.filterPattern = "*.jpg";
    question.currentName = suggestedName_;
    question.currentFolder = StartFolder();

    std::optional<os::SaveFileAnswer> answer;
    std::unique_ptr<os::PortalRequest> request = os::AskSaveFile(*bus, question, [&answer](const os::SaveFileAnswer& a) {
        answer = a;
        wm::PostMessage(0, wm::WM_NULL);  // wakes the loop below to look at the answer
    });
    // The program's windows stay drawn and its timers and hot keys run, but take no input
    // while the desktop's dialog is open, as with a dialog of its own.
    asking_ = true;
    const bool ended = wm::RunModalLoop(0, [&answer] { return answer.has_value(); });
    asking_ = false;
    if (!ended || !answer) return false;  // the program ends: the request closes the dialog
    switch (answer->outcome) {
        case os::PortalOutcome::Answered: Chose(WithExtension(answer->path)); return true;
        case os::PortalOutcome::Unavailable: return std::nullopt;
        default: return false;
    }
}

bool TSavePictureDialog::ExecuteOwnDialog() {
    auto* form = vcl::New<TSavePictureForm>(nullptr, skinData_);
    form->SetCaption(title_);
    form->SetFolder(StartFolder());
    // The suggested name, selected: typing replaces it.
    form->NameEdit()->SetEditText(suggestedName_);
    form->NameEdit()->SelectAll();
    if (OnShowForm) OnShowForm(*form);
    bool chosen = false;
    try {
        chosen = form->ShowModal() == vcl::mrOk && !form->ChosenPath().empty();
    } catch (...) {
        vcl::TObject::Free(form);
        throw;
    }
    if (chosen) Chose(form->ChosenPath());
    vcl::TObject::Free(form);
    return chosen;
}

void TSavePictureDialog::Chose(const std::string& path) {
    fileName_ = path;
    const fs::path folder = fs::path(path).parent_path();
    if (!folder.empty()) LastFolder() = folder.string();
}

}  // namespace skin
