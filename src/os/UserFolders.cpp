/*
 * Resolves the user's home folder and named desktop folders from the environment, the password
 * database and the user-dirs.dirs file in the configuration folder. UserFolder reads one entry
 * through NamedFolder, which finds the file through ConfigFolder, and both fall back on
 * HomeFolder. Nothing is cached, so each call reads the environment and the file again.
 */
#include "os/UserFolders.h"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <vector>

namespace os {

namespace {

// XDG_CONFIG_HOME counts only when it is absolute; an unset, empty or relative value gives
// $HOME/.config, so HOME=/home/u gives /home/u/.config.
std::string ConfigFolder() {
    const char* config = std::getenv("XDG_CONFIG_HOME");
    if (config && config[0] == '/') return config;
    return HomeFolder() + "/.config";
}

// The value of a line `XDG_<name>_DIR="$HOME/Bilder"`, with $HOME expanded; empty when
// the line is missing or malformed.
std::string NamedFolder(const std::string& name) {
    std::ifstream file(ConfigFolder() + "/user-dirs.dirs");
    const std::string key = "XDG_" + name + "_DIR=";
    std::string line;
    while (std::getline(file, line)) {
        // rfind at position 0 matches only a key at the very start of the line, so indented or
        // commented lines are skipped; the first matching line decides.
        if (line.rfind(key, 0) != 0) continue;
        std::string value = line.substr(key.size());
        // The value must be quoted; a malformed first match returns empty rather than searching
        // on.
        if (value.size() < 2 || value.front() != '"' || value.back() != '"') return {};
        value = value.substr(1, value.size() - 2);
        std::string folder;
        if (value.rfind("$HOME", 0) == 0) {
            // "$HOME/Bilder" becomes the home folder plus substr(5), "/Bilder".
            folder = HomeFolder() + value.substr(5);
        } else if (value.rfind('/', 0) == 0) {
            folder = value;
        } else {
            return {};
        }
        std::string unescaped;  // the file escapes " and \ with a backslash
        for (size_t i = 0; i < folder.size(); ++i) {
            // A backslash makes the next character literal; a lone trailing backslash is kept.
            if (folder[i] == '\\' && i + 1 < folder.size()) ++i;
            unescaped += folder[i];
        }
        return unescaped;
    }
    return {};
}

}  // namespace

std::string HomeFolder() {
    const char* home = std::getenv("HOME");
    if (home && home[0] == '/') return home;
    // The reentrant lookup, safe whichever thread asks.
    struct passwd entry {};
    struct passwd* found = nullptr;
    // If the entry does not fit in these 16384 bytes, getpwuid_r fails and "/" is returned.
    std::vector<char> buffer(16384);
    if (::getpwuid_r(::getuid(), &entry, buffer.data(), buffer.size(), &found) == 0 && found && entry.pw_dir)
        return entry.pw_dir;
    return "/";
}

std::string UserFolder(const std::string& name) {
    std::string folder = NamedFolder(name);
    std::error_code error;
    // The error_code overload does not throw; a failed check counts as no directory and gives
    // home.
    if (folder.empty() || !std::filesystem::is_directory(folder, error)) return HomeFolder();
    return folder;
}

std::string ExpandHome(const std::string& path) {
    if (path == "~") return HomeFolder();
    // "~/x" keeps substr(1), "/x"; "~user" is returned unchanged.
    if (path.rfind("~/", 0) == 0) return HomeFolder() + path.substr(1);
    return path;
}

}  // namespace os
