// The main window's six settings in Velmora.ini: the roll states of the two detail
// panels and the window's bounds. Read when the window is created, written when it is
// destroyed and when the session ends, always in the same order.

#include <algorithm>

#include "app/MainForm.h"
#include "os/IniFile.h"
#include "vcl/TApplication.h"
#include "vcl/TScreen.h"

namespace app {
namespace {

constexpr const char* kKey = "Status";

// A stored size that leaves no client area inside the frame (a window written while
// rolled up to its caption) or that no window can have counts as absent; one larger than
// the work area is cut to it.
int FitSize(int stored, int current, int frameMinimum, int available) {
    const int size = stored > frameMinimum && stored <= 16384 ? stored : current;
    return available > frameMinimum ? std::min(size, available) : size;
}

// The window is centred when it is shown; until then its edges stay inside the work
// area, so a far-off stored position reaches no arithmetic of the window's bounds.
int FitEdge(int stored, int size, int areaStart, int areaEnd) {
    return std::clamp(stored, areaStart, std::max(areaStart, areaEnd - size));
}

}  // namespace

std::string TForm1::SettingsPathOverride;

std::string TForm1::SettingsPath() {
    return SettingsPathOverride.empty() ? os::SettingsFilePath() : SettingsPathOverride;
}

void TForm1::ReadWindowSettings() {
    // Each value defaults to what the window has now, and is applied before the next is
    // read.
    const os::IniFile ini(SettingsPath());
    SkinExPanel2->SetRollState(ini.ReadBool("Panel2", kKey, SkinExPanel2->RollState()));
    SkinExPanel3->SetRollState(ini.ReadBool("Panel3", kKey, SkinExPanel3->RollState()));
    // The bounds are made to fit the screen the window opens on.
    const TRect work = vcl::Screen->WorkAreaRect();
    const int width = FitSize(ini.ReadInteger("Width", kKey, Width()), Width(), SkinForm1->MinFrameWidth(),
                              work.Width());
    const int height = FitSize(ini.ReadInteger("Height", kKey, Height()), Height(), SkinForm1->MinFrameHeight(),
                               work.Height());
    SetTop(FitEdge(ini.ReadInteger("Top", kKey, Top()), height, work.Top, work.Bottom));
    SetLeft(FitEdge(ini.ReadInteger("Left", kKey, Left()), width, work.Left, work.Right));
    SetWidth(width);
    SetHeight(height);
}

void TForm1::WriteWindowSettings() {
    os::IniFile ini(SettingsPath());
    ini.WriteBool("Panel2", kKey, SkinExPanel2->RollState());
    ini.WriteBool("Panel3", kKey, SkinExPanel3->RollState());
    ini.WriteInteger("Top", kKey, Top());
    ini.WriteInteger("Left", kKey, Left());
    ini.WriteInteger("Width", kKey, Width());
    // Rolled up, the window is its caption alone: the height to keep is the one it
    // unrolls to.
    ini.WriteInteger("Height", kKey, SkinForm1->UnrolledHeight());
}

void TForm1::FormDestroy(TObject* sender) {
    // A refused write is shown; the window goes on being destroyed.
    try {
        WriteWindowSettings();
    } catch (const os::IniWriteError& error) {
        vcl::HandleException(sender, error);
    }
}

void TForm1::FormEndSession(TObject*, bool) {
    // Whatever the message says, the settings are written now: the program may not get to
    // its destruction. An error goes to the session's end handling, which cannot show a
    // box any more.
    WriteWindowSettings();
}

}  // namespace app
