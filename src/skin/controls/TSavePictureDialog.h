#pragma once
// The save-picture dialog: title "Diagramm als Bitmap speichern", the one filter
// "JPG (*.jpg)", ".jpg" added to a name without extension, an existing file replaced
// without asking. Execute shows it modally and returns whether a file was chosen.

#include <functional>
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
    // The folder the dialog opens in (empty: the current folder).
    const std::string& InitialDir() const { return initialDir_; }
    void SetInitialDir(const std::string& dir) { initialDir_ = dir; }
    // The chosen file; unchanged when the dialog was cancelled.
    const std::string& FileName() const { return fileName_; }

    bool Execute();
    // Called with the form after it was built and before it is shown (tests drive it).
    std::function<void(TSavePictureForm&)> OnShowForm;

private:
    TSkinData* skinData_ = nullptr;
    std::string title_ = "Diagramm als Bitmap speichern";
    std::string initialDir_;
    std::string fileName_;
};

}  // namespace skin
