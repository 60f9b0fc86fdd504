/*
 * Works out where the settings and the help page live. It uses the executable's path, environment
 * variables, a file test and the account's home folder. InstallLayoutFor depends only on the
 * InstallFacts it is given. CurrentInstallLayout fills those facts from the running process and
 * keeps the result in a function-local static, computed on the first call.
 */
#include "os/InstallLayout.h"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>

#include "os/ExecutablePath.h"

namespace os {
namespace {

std::string WithSlash(std::string folder) {
    if (folder.empty() || folder.back() != '/') folder.push_back('/');
    return folder;
}

// <prefix>/share/velmora/ when the program lies in <prefix>/bin and that folder holds
// the help page; the page marks the install as the package's (or `cmake --install`'s).
std::optional<std::string> SystemDataFolder(const InstallFacts& facts) {
    const std::string& exe = facts.executablePath;
    size_t slash = exe.rfind('/');
    // The check slash < 4 guards the compare, which needs four characters before the last slash;
    // "/usr/bin/velmora" has that slash at 8 and compares "/bin" starting at 4.
    if (slash == std::string::npos || slash < 4 || exe.compare(slash - 4, 4, "/bin") != 0) return std::nullopt;
    // Keeping slash - 3 characters ends the prefix at the slash before "bin", so
    // "/usr/bin/velmora" gives "/usr/share/velmora/".
    std::string data = exe.substr(0, slash - 3) + "share/velmora/";
    if (!facts.isFile(data + "Hilfe.html")) return std::nullopt;
    return data;
}

std::string ConfigHome(const InstallFacts& facts) {
    // Relative values are invalid for the base directory variables and are ignored.
    std::optional<std::string> config = facts.environment("XDG_CONFIG_HOME");
    if (config && !config->empty() && (*config)[0] == '/') return WithSlash(*config);
    std::optional<std::string> home = facts.environment("HOME");
    // The account's home is asked for only when HOME is unset or empty and that fact was given;
    // with no home at all the result is "/.config/".
    std::string base = home && !home->empty() ? *home : facts.accountHome ? facts.accountHome() : std::string();
    if (base.empty()) base = "/";
    return WithSlash(base) + ".config/";
}

}  // namespace

InstallLayout InstallLayoutFor(const InstallFacts& facts) {
    InstallLayout layout;
    if (std::optional<std::string> data = SystemDataFolder(facts)) {
        layout.systemWide = true;
        layout.dataFolder = *data;
        layout.settingsFolder = ConfigHome(facts) + "velmora/";
        layout.helpPage = *data + "Hilfe.html";
        return layout;
    }
    size_t slash = facts.executablePath.rfind('/');
    // A path without a slash, such as an empty unknown one, puts the settings in the current
    // folder.
    layout.settingsFolder = slash == std::string::npos ? "./" : facts.executablePath.substr(0, slash + 1);
    layout.helpPage = "Hilfe.html";
    return layout;
}

const InstallLayout& CurrentInstallLayout() {
    static const InstallLayout layout = [] {
        InstallFacts facts;
        facts.executablePath = ExecutablePath();
        facts.environment = [](const char* name) -> std::optional<std::string> {
            const char* value = std::getenv(name);
            if (!value) return std::nullopt;
            return std::string(value);
        };
        facts.isFile = [](const std::string& path) {
            std::error_code error;
            return std::filesystem::is_regular_file(path, error);
        };
        facts.accountHome = [] {
            const passwd* account = getpwuid(getuid());
            return std::string(account && account->pw_dir ? account->pw_dir : "");
        };
        return InstallLayoutFor(facts);
    }();
    return layout;
}

}  // namespace os
