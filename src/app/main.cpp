// Velmora's entry point. `velmora --list-drives [--json]` prints the drives Velmora sees;
// `velmora --write-icon FILE [SIZE]` writes the program's icon as a PNG, 256 x 256 unless
// a size is given (for the install script's menu entry and the package's icon theme);
// `velmora --help` prints the usage.

#include <malloc.h>
#include <stdlib.h>

#include <charconv>
#include <cstdio>
#include <cstring>
#include <exception>
#include <iostream>

#include "app/AppIcon.h"
#include "app/DesktopPortal.h"
#include "app/VelmoraApplication.h"
#include "drive/ListDrives.h"
#include "os/InstallLayout.h"
#include "wm/WindowSystem.h"
#include "wm/x11/X11Display.h"

namespace {

constexpr const char* kUsage =
    "Aufruf: velmora [--list-drives [--json] | --write-icon DATEI [GRÖSSE] | --help]\n"
    "  (ohne Argument)       das Fenster öffnen\n"
    "  --list-drives         die Laufwerke zeilenweise, durch Tabulatoren getrennt:\n"
    "                        Eintrag, Typ, Dateisystem, Seriennummer, Bytes gesamt,\n"
    "                        Bytes frei (-1: keine Antwort), Einhängepunkt, Quelle\n"
    "  --list-drives --json  dasselbe als JSON-Feld, ein Objekt je Laufwerk\n"
    "  --write-icon DATEI [GRÖSSE]\n"
    "                        das Programmsymbol als PNG schreiben (8 bis 512 Pixel,\n"
    "                        ohne GRÖSSE 256 x 256)\n"
    "  --help                diese Hilfe\n"
    "Umgebung: VELMORA_DRIVES=\"c=/;d=/home\" legt die Laufwerksbuchstaben selbst fest.\n";

}  // namespace

int main(int argc, char** argv) {
    // Pictures of a window's size are made and dropped on every paint. Kept in the heap
    // once freed, their memory is reused without the page faults that fresh memory from
    // the system costs on each paint (more than the painting itself on a virtual machine).
    mallopt(M_MMAP_THRESHOLD, 64 << 20);
    mallopt(M_TRIM_THRESHOLD, 128 << 20);
    if (argc == 2 && (std::strcmp(argv[1], "--help") == 0 || std::strcmp(argv[1], "-h") == 0)) {
        std::fputs(kUsage, stdout);
        return 0;
    }
    if (argc == 2 && std::strcmp(argv[1], "--list-drives") == 0) return drive::ListDrives(std::cout);
    if (argc == 3 && std::strcmp(argv[1], "--list-drives") == 0 && std::strcmp(argv[2], "--json") == 0)
        return drive::ListDrives(std::cout, os::MachineDrives(), drive::ListFormat::Json);
    if ((argc == 3 || argc == 4) && std::strcmp(argv[1], "--write-icon") == 0) {
        int size = 256;
        const char* end = argc == 4 ? argv[3] + std::strlen(argv[3]) : nullptr;
        if (argc == 4 && (std::from_chars(argv[3], end, size).ptr != end || size < 8 || size > 512)) {
            std::fprintf(stderr, "Velmora: Symbolgröße von 8 bis 512 Pixeln erwartet: %s\n", argv[3]);
            return 2;
        }
        try {
            app::WriteAppIconPng(argv[2], size);
            return 0;
        } catch (const std::exception& error) {
            std::fprintf(stderr, "Velmora: %s\n", error.what());
            return 1;
        }
    }
    if (argc > 1) {
        std::fputs(kUsage, stderr);
        return 2;
    }
    // Installed system-wide, the font rules lie in the share folder (the built-in copy
    // stands in when they are missing); a value the user set wins.
    if (const os::InstallLayout& layout = os::CurrentInstallLayout(); layout.systemWide)
        setenv("VELMORA_FONTS_CONF", (layout.dataFolder + "fonts.conf").c_str(), 0);
    auto display = wm::x11::X11Display::Open();
    if (!display) {
        std::fprintf(stderr, "Velmora: keine Verbindung zur Anzeige (DISPLAY nicht gesetzt?)\n");
        return 1;
    }
    int exitCode;
    {
        wm::WindowSystem system(*display);
        app::DesktopPortal portal;
        exitCode = app::RunVelmora();
    }
    return exitCode;
}
