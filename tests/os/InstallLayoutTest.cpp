// Where the settings file and the help page lie: beside a portable program, in the
// user's configuration and the share folder for a system-wide install.

#include <gtest/gtest.h>

#include <map>
#include <set>

#include "os/InstallLayout.h"

namespace {

struct Machine {
    std::map<std::string, std::string> environment{{"HOME", "/home/anna"}};
    std::set<std::string> files{"/usr/share/velmora/Hilfe.html"};
    int accountLookups = 0;

    os::InstallLayout Layout(const std::string& executable) {
        os::InstallFacts facts;
        facts.executablePath = executable;
        facts.environment = [this](const char* name) -> std::optional<std::string> {
            auto it = environment.find(name);
            if (it == environment.end()) return std::nullopt;
            return it->second;
        };
        facts.isFile = [this](const std::string& path) { return files.count(path) > 0; };
        facts.accountHome = [this] {
            ++accountLookups;
            return std::string("/var/lib/anna");
        };
        return os::InstallLayoutFor(facts);
    }
};

TEST(InstallLayout, AProgramInBinWithItsShareFolderKeepsItsSettingsInTheConfigurationFolder) {
    Machine m;
    os::InstallLayout layout = m.Layout("/usr/bin/velmora");
    EXPECT_TRUE(layout.systemWide);
    EXPECT_EQ(layout.settingsFolder, "/home/anna/.config/velmora/");
    EXPECT_EQ(layout.helpPage, "/usr/share/velmora/Hilfe.html");
    EXPECT_EQ(layout.dataFolder, "/usr/share/velmora/");

    m.environment["XDG_CONFIG_HOME"] = "/home/anna/conf/";
    EXPECT_EQ(m.Layout("/usr/bin/velmora").settingsFolder, "/home/anna/conf/velmora/");
    m.environment["XDG_CONFIG_HOME"] = "/home/anna/conf";
    EXPECT_EQ(m.Layout("/usr/bin/velmora").settingsFolder, "/home/anna/conf/velmora/");
    // A relative or empty value is not valid and is ignored.
    m.environment["XDG_CONFIG_HOME"] = "conf";
    EXPECT_EQ(m.Layout("/usr/bin/velmora").settingsFolder, "/home/anna/.config/velmora/");
    m.environment["XDG_CONFIG_HOME"] = "";
    EXPECT_EQ(m.Layout("/usr/bin/velmora").settingsFolder, "/home/anna/.config/velmora/");
    EXPECT_EQ(m.accountLookups, 0);
    // Without HOME the account's home folder.
    m.environment.erase("HOME");
    EXPECT_EQ(m.Layout("/usr/bin/velmora").settingsFolder, "/var/lib/anna/.config/velmora/");
    EXPECT_EQ(m.accountLookups, 1);
}

TEST(InstallLayout, AnyPrefixCountsAndAPackageUnpackedElsewhereToo) {
    Machine m;
    m.files = {"/opt/v/share/velmora/Hilfe.html", "/tmp/root/usr/share/velmora/Hilfe.html"};
    os::InstallLayout layout = m.Layout("/opt/v/bin/velmora");
    EXPECT_TRUE(layout.systemWide);
    EXPECT_EQ(layout.helpPage, "/opt/v/share/velmora/Hilfe.html");
    layout = m.Layout("/tmp/root/usr/bin/velmora");
    EXPECT_TRUE(layout.systemWide);
    EXPECT_EQ(layout.dataFolder, "/tmp/root/usr/share/velmora/");
}

TEST(InstallLayout, EverythingElseIsPortableWithTheSettingsBesideTheProgram) {
    Machine m;
    // The portable folder of the install script, the build folder, a copy anywhere.
    for (const char* exe : {"/home/anna/.local/share/velmora/velmora", "/work/build/release/src/app/velmora",
                            "/home/anna/velmora", "/bin/velmora"}) {
        os::InstallLayout layout = m.Layout(exe);
        EXPECT_FALSE(layout.systemWide) << exe;
        std::string folder(exe);
        EXPECT_EQ(layout.settingsFolder, folder.substr(0, folder.rfind('/') + 1)) << exe;
        EXPECT_EQ(layout.helpPage, "Hilfe.html") << exe;
        EXPECT_EQ(layout.dataFolder, "") << exe;
    }
    // A bin folder without the help page in its share folder is no system-wide install,
    // nor is a folder that only ends in "bin".
    m.files.clear();
    EXPECT_FALSE(m.Layout("/usr/bin/velmora").systemWide);
    m.files = {"/opt/share/velmora/Hilfe.html"};
    EXPECT_FALSE(m.Layout("/opt/mybin/velmora").systemWide);
    // An unknown executable path: the current folder.
    EXPECT_EQ(m.Layout("").settingsFolder, "./");
}

}  // namespace
