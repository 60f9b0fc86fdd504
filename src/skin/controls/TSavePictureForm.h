#pragma once
// The window of the save-picture dialog, built from the skinned controls: the folder,
// shown and editable (a typed "~" or full path opens it), the home, pictures and desktop
// folders one click away, the folder's sub-folders and pictures in a list (double click
// opens a folder), a preview of the selected picture, the file name, the one file type and
// the two buttons.

#include <filesystem>
#include <string>

#include "skin/controls/TPicturePreview.h"
#include "skin/controls/TSkinButton.h"
#include "skin/controls/TSkinComboBox.h"
#include "skin/controls/TSkinEdit.h"
#include "skin/controls/TSkinListBox.h"
#include "vcl/TForm.h"

namespace skin {

class TSavePictureForm : public vcl::TForm {
public:
    TSavePictureForm(TComponent* owner, TSkinData* skinData);

    TSkinData* SkinData() const { return skinData_; }

    const std::filesystem::path& Folder() const { return folder_; }
    void SetFolder(const std::filesystem::path& folder);
    // The chosen file after Speichern, empty otherwise.
    const std::string& ChosenPath() const { return chosen_; }
    // The path the typed name stands for: "~" is the home folder, a relative name lies in
    // the current folder, ".jpg" is added when it has no extension.
    std::string PathForName(const std::string& name) const;

    TSkinEdit* FolderEdit() const { return folderEdit_; }
    TSkinButton* HomeButton() const { return home_; }
    TSkinButton* PicturesButton() const { return pictures_; }
    TSkinButton* DesktopButton() const { return desktop_; }
    TSkinListBox* FileList() const { return list_; }
    TSkinEdit* NameEdit() const { return name_; }
    TPicturePreview* Preview() const { return preview_; }
    TSkinButton* SaveButton() const { return save_; }
    TSkinButton* CancelButton() const { return cancel_; }

    // Opens the folder of a list row (".." goes up); false when the row is a file.
    bool OpenRow(int index);
    // Opens the folder typed into the folder field; a folder that does not exist is
    // reported and the field shows the current folder again. False then.
    bool OpenTypedFolder();
    // Speichern, or Enter: in the folder field it opens the typed folder; a typed folder
    // name opens that folder; else the file is chosen.
    void Accept();

private:
    void FillList();
    void RowSelected();
    TSkinButton* MakePlace(const char* caption, int top, const std::string& folder);

    TSkinData* skinData_;
    std::filesystem::path folder_;
    std::string chosen_;
    TSkinEdit* folderEdit_ = nullptr;
    TSkinButton* home_ = nullptr;
    TSkinButton* pictures_ = nullptr;
    TSkinButton* desktop_ = nullptr;
    TSkinListBox* list_ = nullptr;
    TPicturePreview* preview_ = nullptr;
    TSkinEdit* name_ = nullptr;
    TSkinComboBox* filter_ = nullptr;
    TSkinButton* save_ = nullptr;
    TSkinButton* cancel_ = nullptr;
};

}  // namespace skin
