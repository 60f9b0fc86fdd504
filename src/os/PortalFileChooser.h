#pragma once
// The desktop's own save dialog through the portal's FileChooser.SaveFile: the program
// says what it saves (title, one filter, a suggested name and folder) and gets back the
// file the user chose, or a cancel. Where the desktop offers no portal the answer is
// Unavailable and the program shows its own dialog.

#include <functional>
#include <memory>
#include <string>

#include "os/PortalRequest.h"

namespace os {

struct SaveFileQuestion {
    std::string parentWindow;  // "x11:<hex id>", empty for none
    std::string title;
    std::string filterName;     // "JPG (*.jpg)"
    std::string filterPattern;  // "*.jpg"
    std::string currentName;    // the suggested file name
    std::string currentFolder;  // the folder the dialog opens in (empty: the desktop's choice)
};

struct SaveFileAnswer {
    PortalOutcome outcome = PortalOutcome::Unavailable;
    std::string path;  // the chosen file (Answered)
};

// Asks the desktop; `answer` is called once, from DesktopBus::Process. An answer without
// a local file (a URI that is not file://) counts as Refused.
std::unique_ptr<PortalRequest> AskSaveFile(DesktopBus& bus, const SaveFileQuestion& question,
                                           std::function<void(const SaveFileAnswer&)> answer);

// The local path of a file:// URI (percent escapes decoded); empty for another scheme or
// a malformed URI.
std::string PathOfFileUri(const std::string& uri);

}  // namespace os
