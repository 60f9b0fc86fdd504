#pragma once
// The program run from a folder of its own, where it writes its settings file beside
// itself (a hard link to the built program where the file system allows, else a copy).

#include <filesystem>
#include <string>

#include "os/TempFolder.h"

class ProgramCopy {
public:
    ProgramCopy() {
        std::error_code error;
        std::filesystem::create_hard_link(VELMORA_PATH, Path(), error);
        if (error) std::filesystem::copy_file(VELMORA_PATH, Path(), error);
    }
    std::string Path() const { return folder_.File("velmora"); }
    std::string Settings() const { return folder_.File("Velmora.ini"); }

private:
    testing_support::TempFolder folder_;
};
