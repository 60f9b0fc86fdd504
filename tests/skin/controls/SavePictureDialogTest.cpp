// The save-picture dialog: names completed with ".jpg", the chosen path, cancel, folders,
// the folder field, "~", the places and the folder remembered from the last save.
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>

#include "ControlsTestSupport.h"
#include "base/ShortCut.h"
#include "gfx/JpegCodec.h"
#include "os/TempFolder.h"
#include "skin/controls/TSavePictureDialog.h"
#include "skin/controls/TSavePictureForm.h"

using namespace ctltest;
using skin::TSavePictureDialog;
using skin::TSavePictureForm;

namespace {
struct SaveDialogTest : ControlsTest {
    testing_support::TempFolder temp;
    void SetUp() override {
        std::filesystem::create_directory(temp.Path() / "Bilder");
        gfx::Bitmap red(40, 20);
        red.Fill(clRed);
        std::vector<uint8_t> jpeg = gfx::EncodeJpeg(red);
        std::ofstream(temp.File("alt.jpg"), std::ios::binary)
            .write(reinterpret_cast<const char*>(jpeg.data()), static_cast<std::streamsize>(jpeg.size()));
        std::ofstream(temp.File("notiz.txt")) << "x";
    }
    // Points HOME at the test's folder, with pictures and desktop folders named in its
    // user-dirs.dirs; the old value comes back afterwards.
    std::optional<std::string> oldHome, oldConfig;
    void UseTestHome() {
        if (const char* v = std::getenv("HOME")) oldHome = v;
        if (const char* v = std::getenv("XDG_CONFIG_HOME")) oldConfig = v;
        std::filesystem::create_directories(temp.Path() / ".config");
        std::filesystem::create_directory(temp.Path() / "Schreibtisch");
        std::ofstream(temp.File(".config/user-dirs.dirs"))
            << "XDG_PICTURES_DIR=\"$HOME/Bilder\"\nXDG_DESKTOP_DIR=\"$HOME/Schreibtisch\"\n";
        ::setenv("HOME", temp.Path().c_str(), 1);
        ::unsetenv("XDG_CONFIG_HOME");
    }
    void TearDown() override {
        if (oldHome) ::setenv("HOME", oldHome->c_str(), 1);
        if (oldConfig) ::setenv("XDG_CONFIG_HOME", oldConfig->c_str(), 1);
        TSavePictureDialog::ForgetLastFolder();
    }
    void QueueReturn() {
        h.QueueKey(base::VK_RETURN, true, '\r');
        h.QueueKey(base::VK_RETURN, false);
    }
    // Queues typing for the modal loop to take.
    void QueueText(const std::string& ascii) {
        for (char ch : ascii) {
            int vk = (ch >= 'a' && ch <= 'z') ? ch - 'a' + 'A' : ch;
            h.QueueKey(vk, true, static_cast<uint32_t>(ch));
            h.QueueKey(vk, false);
        }
    }
};
}  // namespace

TEST_F(SaveDialogTest, NameWithoutExtensionIsCompletedAndReturned) {
    TSavePictureDialog dialog(nullptr);
    dialog.SetInitialDir(temp.Path().string());
    std::string title, offered;
    dialog.OnShowForm = [&](TSavePictureForm& form) {
        title = form.Caption();
        offered = form.NameEdit()->EditText();  // selected, so the typing replaces it
    };
    QueueText("diagramm");
    h.QueueKey(base::VK_RETURN, true, '\r');
    h.QueueKey(base::VK_RETURN, false);
    ASSERT_TRUE(dialog.Execute());
    EXPECT_EQ(title, "Diagramm als Bitmap speichern");
    EXPECT_EQ(offered, "Diagramm.jpg");
    EXPECT_EQ(dialog.FileName(), temp.File("diagramm.jpg"));
}

TEST_F(SaveDialogTest, CancelReturnsNothing) {
    TSavePictureDialog dialog(nullptr);
    dialog.SetInitialDir(temp.Path().string());
    QueueText("x");
    h.QueueKey(base::VK_ESCAPE, true, 0x1B);
    h.QueueKey(base::VK_ESCAPE, false);
    EXPECT_FALSE(dialog.Execute());
    EXPECT_EQ(dialog.FileName(), "");
}

TEST_F(SaveDialogTest, ListShowsFoldersAndPicturesAndDoubleClickOpensAFolder) {
    auto* form = vcl::New<TSavePictureForm>(nullptr, nullptr);
    form->SetFolder(temp.Path());
    auto* list = form->FileList();
    ASSERT_EQ(list->Count(), 3);
    EXPECT_EQ(list->Item(0), "[..]");
    EXPECT_EQ(list->Item(1), "[Bilder]");
    EXPECT_EQ(list->Item(2), "alt.jpg");  // other files are not listed
    form->Show();
    h.ProcessPending();
    // Selecting the picture fills the name and the preview.
    TRect row = list->ItemRect(2);
    ClickAt(list, row.Left + 5, row.Top + 5);
    EXPECT_EQ(form->NameEdit()->EditText(), "alt.jpg");
    EXPECT_EQ(form->Preview()->Picture().Width(), 40);
    EXPECT_EQ(form->PathForName("alt.jpg"), temp.File("alt.jpg"));  // replaced without asking
    row = list->ItemRect(1);
    TPoint p = At(list, row.Left + 5, row.Top + 5);
    h.DoubleClick(p.X, p.Y);
    EXPECT_EQ(form->Folder(), temp.Path() / "Bilder");
    EXPECT_EQ(list->Count(), 1);  // only the way up
    vcl::TObject::Free(form);
}

TEST_F(SaveDialogTest, TheFolderIsShownAndATypedFolderTildeOrFullPathOpens) {
    UseTestHome();
    auto* form = vcl::New<TSavePictureForm>(nullptr, nullptr);
    form->SetFolder(temp.Path() / "Bilder" / "");  // a trailing separator is not shown
    EXPECT_EQ(form->FolderEdit()->EditText(), temp.File("Bilder"));
    form->Show();
    h.ProcessPending();
    // "~" is the home folder.
    form->FolderEdit()->SetEditText("~");
    EXPECT_TRUE(form->OpenTypedFolder());
    EXPECT_EQ(form->Folder(), temp.Path());
    EXPECT_EQ(form->FolderEdit()->EditText(), temp.Path().string());
    // A full path, and a path relative to the shown folder.
    form->FolderEdit()->SetEditText(temp.File("Bilder"));
    EXPECT_TRUE(form->OpenTypedFolder());
    EXPECT_EQ(form->Folder(), temp.Path() / "Bilder");
    form->FolderEdit()->SetEditText("..");
    EXPECT_TRUE(form->OpenTypedFolder());
    EXPECT_EQ(form->Folder(), temp.Path());
    // A folder that is not there is reported; the shown folder stays.
    form->FolderEdit()->SetEditText("~/fehlt");
    QueueReturn();  // closes the message box
    EXPECT_FALSE(form->OpenTypedFolder());
    EXPECT_EQ(form->Folder(), temp.Path());
    EXPECT_EQ(form->FolderEdit()->EditText(), temp.Path().string());
    // A file name with "~" is saved below the home folder.
    EXPECT_EQ(form->PathForName("~/Bilder/torte"), temp.File("Bilder/torte.jpg"));
    vcl::TObject::Free(form);
}

TEST_F(SaveDialogTest, EnterInTheFolderFieldOpensTheFolderInsteadOfSaving) {
    UseTestHome();
    TSavePictureDialog dialog(nullptr);
    dialog.SetInitialDir(temp.File("Bilder"));
    std::filesystem::path shown;
    dialog.OnShowForm = [&](TSavePictureForm& form) {
        form.SetActiveControl(form.FolderEdit());
        form.FolderEdit()->SetEditText("");
        QueueText("~");
        QueueReturn();  // opens the home folder; the name field has the focus then
        QueueText("torte");
        QueueReturn();
    };
    ASSERT_TRUE(dialog.Execute());
    EXPECT_EQ(dialog.FileName(), temp.File("torte.jpg"));
}

TEST_F(SaveDialogTest, HomePicturesAndDesktopAreOneClickAway) {
    UseTestHome();
    auto* form = vcl::New<TSavePictureForm>(nullptr, nullptr);
    form->SetFolder(temp.Path() / "Bilder");
    form->Show();
    h.ProcessPending();
    ClickAt(form->HomeButton(), 10, 10);
    EXPECT_EQ(form->Folder(), temp.Path());
    ClickAt(form->DesktopButton(), 10, 10);
    EXPECT_EQ(form->Folder(), temp.Path() / "Schreibtisch");
    ClickAt(form->PicturesButton(), 10, 10);
    EXPECT_EQ(form->Folder(), temp.Path() / "Bilder");
    EXPECT_EQ(form->FolderEdit()->EditText(), temp.File("Bilder"));
    vcl::TObject::Free(form);
}

TEST_F(SaveDialogTest, TheNextSaveStartsInTheFolderUsedLastElseInThePicturesFolder) {
    UseTestHome();
    TSavePictureDialog::ForgetLastFolder();
    TSavePictureDialog first(nullptr);
    EXPECT_EQ(first.StartFolder(), temp.File("Bilder"));
    first.OnShowForm = [&](TSavePictureForm&) {
        QueueText("schreibtisch/torte");  // below the shown folder
        QueueReturn();
    };
    std::filesystem::create_directory(temp.Path() / "Bilder" / "schreibtisch");
    ASSERT_TRUE(first.Execute());
    EXPECT_EQ(first.FileName(), temp.File("Bilder/schreibtisch/torte.jpg"));
    // Another dialog of the same run opens where the last file went.
    TSavePictureDialog second(nullptr);
    std::filesystem::path opened;
    second.OnShowForm = [&](TSavePictureForm& form) {
        opened = form.Folder();
        h.QueueKey(base::VK_ESCAPE, true, 0x1B);
        h.QueueKey(base::VK_ESCAPE, false);
    };
    EXPECT_FALSE(second.Execute());
    EXPECT_EQ(opened, temp.Path() / "Bilder" / "schreibtisch");
}
