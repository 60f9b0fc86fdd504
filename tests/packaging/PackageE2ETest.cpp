// The Debian package (cpack -G DEB of this build): what it holds, its metadata checked by
// the desktop's own validators, and the installed program unpacked into a scratch root
// and run there under Xvfb: its settings go to the configuration folder, its help page
// comes from the share folder.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "ChildProcess.h"
#include "XQueries.h"
#include "XvfbServer.h"
#include "os/TempFolder.h"

using namespace x11test;
namespace fs = std::filesystem;

namespace {

// The width and height a PNG file's header gives; 0 x 0 for anything else.
std::pair<int, int> PngSize(const std::string& path) {
    const std::string bytes = testing_support::ReadBytes(path);
    if (bytes.size() < 24 || bytes.compare(0, 8, "\x89PNG\r\n\x1a\n") != 0) return {0, 0};
    auto be32 = [&](size_t at) {
        return (static_cast<unsigned char>(bytes[at]) << 24) | (static_cast<unsigned char>(bytes[at + 1]) << 16) |
               (static_cast<unsigned char>(bytes[at + 2]) << 8) | static_cast<unsigned char>(bytes[at + 3]);
    };
    return {be32(16), be32(20)};
}

// One package built and unpacked for all tests of this file.
class Package : public ::testing::Test {
protected:
    // The package the fixture test built (CTest runs it first), else one built here (the
    // test program run by hand).
    static std::string FindPackage(const std::string& folder) {
        for (const auto& entry : fs::directory_iterator(folder, ignored_))
            if (entry.path().extension() == ".deb") return entry.path().string();
        return {};
    }
    static void SetUpTestSuite() {
        work_ = new testing_support::TempFolder;
        deb_ = FindPackage(VELMORA_TEST_PACKAGE_DIR);
        if (deb_.empty()) {
            buildLog_ = RunCommand({"cpack", "-G", "DEB", "--config", VELMORA_CPACK_CONFIG, "-B", work_->File("out")},
                                   "", "", 300s).output;
            deb_ = FindPackage(work_->File("out"));
        }
        if (!deb_.empty()) RunCommand({"dpkg-deb", "-x", deb_, work_->File("root")}, "", "", 60s);
    }
    static void TearDownTestSuite() {
        delete work_;
        work_ = nullptr;
    }
    void SetUp() override { ASSERT_FALSE(deb_.empty()) << "no package built:\n" << buildLog_; }
    static std::string Root(const std::string& path) { return work_->File("root") + path; }
    static std::string Field(const char* name) {
        std::string value = RunCommand({"dpkg-deb", "-f", deb_, name}, "").output;
        while (!value.empty() && value.back() == '\n') value.pop_back();
        return value;
    }

    static inline testing_support::TempFolder* work_ = nullptr;
    static inline std::string deb_;
    static inline std::string buildLog_;
    static inline std::error_code ignored_;
};

TEST_F(Package, HoldsTheProgramItsFilesAndIconsWithDependenciesFromTheLibraries) {
    EXPECT_EQ(Field("Package"), "velmora");
    EXPECT_EQ(Field("Architecture") + "\n", RunCommand({"dpkg", "--print-architecture"}, "").output);
    // dpkg-shlibdeps found the libraries the program links, and not the printing ones it
    // opens only when printing.
    const std::string depends = Field("Depends");
    for (const char* library : {"libc6", "libx11-6", "libxext6", "libfreetype6", "libfontconfig1", "libpixman-1-0"})
        EXPECT_NE(depends.find(library), std::string::npos) << library << " missing in: " << depends;
    EXPECT_EQ(depends.find("libcups2"), std::string::npos) << depends;
    EXPECT_NE(Field("Recommends").find("libcups2"), std::string::npos);

    EXPECT_TRUE((fs::status(Root("/usr/bin/velmora")).permissions() & fs::perms::others_exec) != fs::perms::none);
    EXPECT_EQ(testing_support::ReadBytes(Root("/usr/share/velmora/Hilfe.html")),
              testing_support::ReadBytes(VELMORA_SOURCE_DIR "/assets/help/Hilfe.html"));
    EXPECT_TRUE(fs::is_regular_file(Root("/usr/share/velmora/fonts.conf")));
    EXPECT_TRUE(fs::is_regular_file(Root("/usr/share/man/man1/velmora.1.gz")));
    EXPECT_TRUE(fs::is_regular_file(Root("/usr/share/doc/velmora/copyright")));
    for (int size : {16, 24, 32, 48, 64, 128, 256, 512}) {
        const std::string dim = std::to_string(size) + "x" + std::to_string(size);
        EXPECT_EQ(PngSize(Root("/usr/share/icons/hicolor/" + dim + "/apps/velmora.png")), std::make_pair(size, size))
            << dim;
    }
    // Nothing beside the program: its folder is the system's.
    EXPECT_EQ(std::distance(fs::directory_iterator(Root("/usr/bin")), fs::directory_iterator()), 1);
}

TEST_F(Package, TheDesktopEntryAndTheAppStreamMetadataPassTheirValidators) {
    CommandResult metainfo = RunCommand(
        {"appstreamcli", "validate", "--no-net", Root("/usr/share/metainfo/org.velmora.Velmora.metainfo.xml")}, "", "",
        60s);
    EXPECT_EQ(metainfo.exitCode, 0) << metainfo.output;
    CommandResult entry = RunCommand({"desktop-file-validate", Root("/usr/share/applications/velmora.desktop")}, "");
    EXPECT_EQ(entry.exitCode, 0) << entry.output;
    const std::string text = testing_support::ReadBytes(Root("/usr/share/applications/velmora.desktop"));
    EXPECT_NE(text.find("\nExec=velmora\n"), std::string::npos) << text;
    EXPECT_NE(text.find("\nIcon=velmora\n"), std::string::npos) << text;
}

TEST_F(Package, TheInstalledProgramKeepsItsSettingsInTheConfigurationFolderAndOpensItsSharedHelpPage) {
    XvfbServer xvfb;
    ASSERT_TRUE(xvfb.Running());
    XConnection x(xvfb.Name());
    ASSERT_TRUE(x);
    testing_support::TempFolder user;
    // The desktop's opener, replaced by one that notes what it was asked to open.
    fs::create_directories(user.File("bin"));
    const std::string opened = user.File("opened");
    testing_support::WriteBytes(user.File("bin/xdg-open"), "#!/bin/sh\nprintf '%s' \"$1\" > '" + opened + "'\n");
    fs::permissions(user.File("bin/xdg-open"), fs::perms::owner_all);
    const std::string path = user.File("bin") + ":" + (std::getenv("PATH") ? std::getenv("PATH") : "/usr/bin:/bin");
    const std::string config = user.File("config");

    ChildProcess velmora({"env", "HOME=" + user.File("home"), "XDG_CONFIG_HOME=" + config, "PATH=" + path,
                          Root("/usr/bin/velmora")},
                         xvfb.Name());
    std::optional<::Window> window;
    ASSERT_TRUE(WaitUntil([&] { return (window = x.FindViewableWindow("Velmora")).has_value(); }));
    // The configuration folder is made at start, private to the user.
    ASSERT_TRUE(WaitUntil([&] { return fs::is_directory(config + "/velmora"); }));
    EXPECT_EQ(fs::status(config + "/velmora").permissions() & fs::perms::all, fs::perms::owner_all);

    // Info > Hilfe (the menu's first item).
    RunCommand({"xdotool", "key", "alt+i"}, xvfb.Name());
    RunCommand({"xdotool", "key", "Return"}, xvfb.Name());
    ASSERT_TRUE(WaitUntil([&] { return !testing_support::ReadBytes(opened).empty(); }));
    EXPECT_EQ(testing_support::ReadBytes(opened), Root("/usr/share/velmora/Hilfe.html"));

    x.SendDeleteWindow(*window);
    ASSERT_EQ(velmora.WaitForExit(), 0);
    const std::string ini = testing_support::ReadBytes(config + "/velmora/Velmora.ini");
    EXPECT_NE(ini.find("[Width]"), std::string::npos) << ini;
    EXPECT_FALSE(fs::exists(Root("/usr/bin/Velmora.ini")));
    EXPECT_FALSE(fs::exists(user.File("home/.config")));
}

}  // namespace
