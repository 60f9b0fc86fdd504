// The user's folders from the desktop's user-dirs.dirs, as the save dialogs offer them.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>

#include "os/TempFolder.h"
#include "os/UserFolders.h"

namespace {

// Sets an environment variable for one test and puts the old value back.
class ScopedEnv {
public:
    ScopedEnv(const char* name, const std::string& value) : name_(name) {
        if (const char* old = std::getenv(name)) old_ = old;
        ::setenv(name, value.c_str(), 1);
    }
    ~ScopedEnv() {
        if (old_) ::setenv(name_, old_->c_str(), 1);
        else ::unsetenv(name_);
    }

private:
    const char* name_;
    std::optional<std::string> old_;
};

TEST(UserFolders, PicturesAndDesktopComeFromUserDirsWithHomeExpandedElseHome) {
    testing_support::TempFolder home;
    std::filesystem::create_directories(home.Path() / "Bilder mit \"Zeichen\"");
    std::filesystem::create_directories(home.Path() / ".config");
    testing_support::WriteBytes(home.File(".config/user-dirs.dirs"),
                                "# written by xdg-user-dirs-update\n"
                                "XDG_DESKTOP_DIR=\"$HOME/Schreibtisch\"\n"
                                "XDG_PICTURES_DIR=\"$HOME/Bilder mit \\\"Zeichen\\\"\"\n"
                                "XDG_MUSIC_DIR=relative/ohne/Anfuehrung\n");
    ScopedEnv homeVar("HOME", home.Path().string());
    ScopedEnv config("XDG_CONFIG_HOME", "");  // not absolute: ~/.config is used
    EXPECT_EQ(os::HomeFolder(), home.Path().string());
    EXPECT_EQ(os::UserFolder("PICTURES"), home.File("Bilder mit \"Zeichen\""));
    // Named but missing, malformed, and not named at all: the home folder.
    EXPECT_EQ(os::UserFolder("DESKTOP"), home.Path().string());
    EXPECT_EQ(os::UserFolder("MUSIC"), home.Path().string());
    EXPECT_EQ(os::UserFolder("VIDEOS"), home.Path().string());
    std::filesystem::create_directories(home.Path() / "Schreibtisch");
    EXPECT_EQ(os::UserFolder("DESKTOP"), home.File("Schreibtisch"));
}

TEST(UserFolders, TildeStandsForHomeOnlyAtTheStart) {
    ScopedEnv homeVar("HOME", "/home/anna");
    EXPECT_EQ(os::ExpandHome("~"), "/home/anna");
    EXPECT_EQ(os::ExpandHome("~/Bilder/a.jpg"), "/home/anna/Bilder/a.jpg");
    EXPECT_EQ(os::ExpandHome("~bob/a.jpg"), "~bob/a.jpg");
    EXPECT_EQ(os::ExpandHome("/tmp/~/a.jpg"), "/tmp/~/a.jpg");
    EXPECT_EQ(os::ExpandHome("a~.jpg"), "a~.jpg");
}

}  // namespace
