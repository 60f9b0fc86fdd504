#pragma once
// The save-picture dialog: title "Diagramm als Bitmap speichern", the one filter
// "JPG (*.jpg)", ".jpg" added to a name without extension, an existing file replaced
// without asking. Execute asks the desktop's own save dialog through the desktop portal
// when the program uses one (os::DesktopBus::Shared) and the desktop offers it, else
// shows the program's own dialog modally; it returns whether a file was chosen.

#include <functional>
#include <optional>
#include <string>

#include "skin/TSkinData.h"
#include "vcl/TComponent.h"

namespace skin {

class TSavePictureForm;

class TSavePictureDialog : public vcl::TComponent {
public:
    explicit TSavePictureDialog(vcl::TComponent* owner);

    TSkinData* SkinData() const { return skinData_; }
    void SetSkinData(TSkinData* data) { skinData_ = data; }
    const std::string& Title() const { return title_; }
    void SetTitle(const std::string& title) { title_ = title; }
    // The folder the dialog opens in (empty: the folder of the file chosen last in this
    // run, else the user's pictures folder).
    const std::string& InitialDir() const { return initialDir_; }
    void SetInitialDir(const std::string& dir) { initialDir_ = dir; }
    // The name offered for a new file.
    const std::string& SuggestedName() const { return suggestedName_; }
    void SetSuggestedName(const std::string& name) { suggestedName_ = name; }
    // The chosen file; unchanged when the dialog was cancelled.
    const std::string& FileName() const { return fileName_; }
    // The folder the next Execute opens in: InitialDir, else the last chosen file's
    // folder, else the pictures folder.
    std::string StartFolder() const;
    // Forgets the folder of the file chosen last (tests).
    static void ForgetLastFolder();

    bool Execute();
    // Called with the form after it was built and before it is shown (tests drive it).
    std::function<void(TSavePictureForm&)> OnShowForm;

private:
    // True or false as the desktop's dialog answered; nullopt when there is none.
    std::optional<bool> ExecuteThroughPortal();
    bool ExecuteOwnDialog();
    void Chose(const std::string& path);

    TSkinData* skinData_ = nullptr;
    std::string title_ = "Diagramm als Bitmap speichern";
    std::string initialDir_;
    std::string suggestedName_ = "Diagramm.jpg";
    std::string fileName_;
    bool asking_ = false;  // the desktop's dialog is open
};

}  // namespace skin
