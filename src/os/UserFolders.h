#pragma once
// The user's well-known folders: home, and the pictures and desktop folders the desktop
// names in ~/.config/user-dirs.dirs (what `xdg-user-dir PICTURES` prints, read without
// starting it). A folder the file does not name, or names but that does not exist, is the
// home folder, as with xdg-user-dir.

#include <string>

namespace os {

// $HOME, else the password database's entry; "/" when neither is known.
std::string HomeFolder();
// `name` is the file's key without XDG_ and _DIR: "PICTURES", "DESKTOP", "DOCUMENTS" ...
std::string UserFolder(const std::string& name);
// "~" and "~/..." in `path` replaced by the home folder; other text as it is.
std::string ExpandHome(const std::string& path);

}  // namespace os
