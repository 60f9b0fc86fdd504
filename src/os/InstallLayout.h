#pragma once
// Where the program's own files lie, decided by how it was installed.
//
// A system-wide install puts the program in <prefix>/bin and its help page and other
// files in <prefix>/share/velmora; the program's folder belongs to the system then, so the
// settings file lives in the user's configuration folder ($XDG_CONFIG_HOME/velmora,
// default ~/.config/velmora) and the help page is the one in the share folder. Any other
// place (the build folder, the portable folder of scripts/install.sh, a copy anywhere)
// is a portable install: Velmora.ini beside the program, Hilfe.html from the current folder.

#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace os {

struct InstallLayout {
    bool systemWide = false;
    std::string settingsFolder;  // with a trailing "/"
    std::string helpPage;        // absolute (system-wide) or "Hilfe.html" (current folder)
    std::string dataFolder;      // <prefix>/share/velmora/ when system-wide, else empty
};

// What the layout is computed from; the tests give their own.
struct InstallFacts {
    std::string executablePath;  // empty when unknown
    std::function<std::optional<std::string>(const char*)> environment;
    std::function<bool(const std::string&)> isFile;
    std::function<std::string()> accountHome;  // asked only when HOME is not set
};

InstallLayout InstallLayoutFor(const InstallFacts& facts);

// The running program's layout (computed once).
const InstallLayout& CurrentInstallLayout();

}  // namespace os
