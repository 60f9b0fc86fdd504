/*
 * Lays out a fixed-size dialog form in which the user browses folders and picks a .jpg file name.
 * SetFolder normalises the path, shows it in the folder field and refills the list. The list holds
 * an up row, bracketed folder rows tagged with value 1 and file rows tagged 0. RowSelected and
 * OpenRow tell the rows apart by that tag and by the up marker. Accept turns the folder field or
 * the typed name into either a folder change or the chosen path, and ends the modal loop with mrOk
 * only for a chosen path.
 */
#include "skin/controls/TSavePictureForm.h"

#include <algorithm>
#include <system_error>
#include <vector>

#include "os/UserFolders.h"
#include "skin/controls/DialogControls.h"
#include "vcl/MessageBox.h"
#include "vcl/TLabel.h"

namespace skin {

namespace fs = std::filesystem;

namespace {
// Text of the row that leads to the parent folder. No folder row can equal it, because names
// starting with a dot are skipped in FillList.
constexpr const char* kUp = "[..]";

// Lower-cases only A to Z, so the extension test also matches .JPG and .Jpg without depending on
// the locale.
std::string LowerAscii(std::string s) {
    for (char& c : s)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return s;
}
}  // namespace

TSavePictureForm::TSavePictureForm(TComponent* owner, TSkinData* skinData)
    : vcl::TForm(owner), skinData_(skinData) {
    SetBorderStyle(vcl::bsDialog);
    SetPosition(vcl::poScreenCenter);
    SetClientSize(580, 320);
    auto* folderLabel = new vcl::TLabel(this);
    folderLabel->SetParent(this);
    folderLabel->SetBounds(10, 14, 50, 16);
    folderLabel->SetCaption("Ordner:");
    folderEdit_ = MakeDialogControl<TSkinEdit>(this, skinData, {60, 11, 570, 31});
    home_ = MakePlace("Persönlicher Ordner", 40, os::HomeFolder());
    pictures_ = MakePlace("Bilder", 70, os::UserFolder("PICTURES"));
    desktop_ = MakePlace("Schreibtisch", 100, os::UserFolder("DESKTOP"));
    list_ = MakeDialogControl<TSkinListBox>(this, skinData, {150, 40, 400, 240});
    list_->OnChange = [this](vcl::TObject*) { RowSelected(); };
    list_->OnDblClick = [this](vcl::TObject*) { OpenRow(list_->ItemIndex()); };
    preview_ = MakeDialogControl<TPicturePreview>(this, skinData, {410, 40, 570, 190});
    auto* nameLabel = new vcl::TLabel(this);
    nameLabel->SetParent(this);
    nameLabel->SetBounds(150, 252, 60, 16);
    nameLabel->SetCaption("Dateiname:");
    name_ = MakeDialogControl<TSkinEdit>(this, skinData, {220, 250, 400, 270});
    auto* typeLabel = new vcl::TLabel(this);
    typeLabel->SetParent(this);
    typeLabel->SetBounds(150, 284, 60, 16);
    typeLabel->SetCaption("Dateityp:");
    filter_ = MakeDialogControl<TSkinComboBox>(this, skinData, {220, 282, 400, 302});
    filter_->SetItems({"JPG (*.jpg)"});
    filter_->SetItemIndex(0);
    save_ = MakeDialogControl<TSkinButton>(this, skinData, {410, 248, 570, 273});
    save_->SetCaption("Speichern");
    save_->SetDefault(true);
    save_->OnClick = [this](vcl::TObject*) { Accept(); };
    cancel_ = MakeDialogControl<TSkinButton>(this, skinData, {410, 280, 570, 305});
    cancel_->SetCaption("Abbrechen");
    cancel_->SetCancel(true);
    cancel_->SetModalResult(vcl::mrCancel);
    SetActiveControl(name_);
    std::error_code ec;
    // Starts in the process's working folder. On failure ec is set and the path is empty, and the
    // list then shows nothing.
    SetFolder(fs::current_path(ec));
}

TSkinButton* TSavePictureForm::MakePlace(const char* caption, int top, const std::string& folder) {
    auto* button = MakeDialogControl<TSkinButton>(this, skinData_, {10, top, 140, top + 25});
    button->SetCaption(caption);
    // The folder is captured by value because the caller's string lives only for the constructor
    // call.
    button->OnClick = [this, folder](vcl::TObject*) { SetFolder(folder); };
    return button;
}

void TSavePictureForm::SetFolder(const fs::path& folder) {
    // "/a/b/.." and "/a/b/" are shown and listed as "/a" and "/a/b".
    folder_ = folder.lexically_normal();
    // lexically_normal keeps a trailing separator as an empty filename; dropping it gives "/a/b".
    // The root "/" has no relative path and stays as it is.
    if (folder_.has_relative_path() && folder_.filename().empty()) folder_ = folder_.parent_path();
    folderEdit_->SetEditText(folder_.string());
    FillList();
}

void TSavePictureForm::FillList() {
    std::vector<std::string> folders, files;
    std::error_code ec;
    // An error ends the listing quietly, so an unreadable folder shows at most the up row.
    for (fs::directory_iterator it(folder_, ec), end; !ec && it != end; it.increment(ec)) {
        std::string name = it->path().filename().string();
        if (name.empty() || name[0] == '.') continue;  // hidden entries stay hidden
        std::error_code typeError;
        // A failed type check counts as not a directory, and the entry is then judged by its
        // extension.
        if (it->is_directory(typeError))
            folders.push_back("[" + name + "]");
        else if (LowerAscii(it->path().extension().string()) == ".jpg")
            files.push_back(name);
    }
    std::sort(folders.begin(), folders.end());
    std::sort(files.begin(), files.end());
    list_->Clear();
    // There is no up row at a root or for a path without a parent.
    if (folder_.has_parent_path() && folder_ != folder_.root_path()) list_->AddItem(kUp);
    for (const auto& f : folders) list_->AddItem(f, 1);
    for (const auto& f : files) list_->AddItem(f, 0);
    // The old selection is gone, so its preview is cleared.
    preview_->Clear();
}

bool TSavePictureForm::OpenRow(int index) {
    if (index < 0 || index >= list_->Count()) return false;
    const std::string& row = list_->Item(index);
    if (row == kUp) {
        SetFolder(folder_.parent_path());
        return true;
    }
    // Value 1 marks folder rows; a file row returns false and the double click does nothing.
    if (list_->ItemValue(index) != 1) return false;
    // Strips the brackets added in FillList: "[img]" becomes "img".
    SetFolder(folder_ / row.substr(1, row.size() - 2));
    return true;
}

void TSavePictureForm::RowSelected() {
    int index = list_->ItemIndex();
    // Folder rows and the up row show no preview. Only file rows copy their name into the name
    // field and load the preview.
    if (index < 0 || list_->ItemValue(index) == 1 || list_->Item(index) == kUp) {
        preview_->Clear();
        return;
    }
    name_->SetEditText(list_->Item(index));
    preview_->LoadFile((folder_ / list_->Item(index)).string());
}

std::string TSavePictureForm::PathForName(const std::string& name) const {
    // Example: in /home/u/pics, "cat" gives /home/u/pics/cat.jpg, and "/tmp/x.png" stays as it is
    // because it is absolute and has an extension.
    fs::path p(os::ExpandHome(name));
    if (!p.has_extension()) p += ".jpg";
    return (p.is_absolute() ? p : folder_ / p).string();
}

bool TSavePictureForm::OpenTypedFolder() {
    const std::string typed = folderEdit_->EditText();
    fs::path folder(os::ExpandHome(typed));
    if (folder.is_relative()) folder = folder_ / folder;
    std::error_code ec;
    // The empty check matters because an empty entry resolves to the current folder and would pass
    // as an existing directory.
    if (!typed.empty() && fs::is_directory(folder, ec)) {
        SetFolder(folder);
        return true;
    }
    // The field is reset before the message box, so it shows the folder still in use.
    folderEdit_->SetEditText(folder_.string());
    vcl::MessageBox("Der Ordner \"" + typed + "\" ist nicht vorhanden.", Caption(), vcl::MB_OK);
    return false;
}

void TSavePictureForm::Accept() {
    // Enter in the folder field opens the typed folder and moves focus to the name field instead
    // of saving.
    if (ActiveControl() == folderEdit_) {
        OpenTypedFolder();
        SetActiveControl(name_);
        return;
    }
    std::string name = name_->EditText();
    if (name.empty()) return;
    std::error_code ec;
    fs::path typed(os::ExpandHome(name));
    if (typed.is_relative()) typed = folder_ / typed;
    // A name that resolves to an existing folder opens it and clears the name. Anything else,
    // whether an existing file or not, becomes the chosen path.
    if (fs::is_directory(typed, ec)) {  // a folder's name opens it
        SetFolder(typed);
        name_->SetEditText("");
        return;
    }
    // PathForName resolves the name again, adding .jpg when it has no extension.
    chosen_ = PathForName(name);
    SetModalResult(vcl::mrOk);
}

}  // namespace skin
