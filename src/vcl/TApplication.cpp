/*
 * Runs the application's message loop and routes its errors. The constructor makes this object the
 * global Application, installs a hook that sees each message ahead of dispatch and hands key
 * messages to the owning form's PreprocessKey, and registers a session-end handler. Run shows the
 * main form and pumps HandleMessage until terminated_ is set or FormDestroyed clears mainForm_.
 * Errors go to OnException when set, otherwise to a message box; the free HandleException writes
 * to stderr when no Application exists.
 */
#include "vcl/TApplication.h"

#include <cstdio>

#include "vcl/MessageBox.h"
#include "vcl/TCustomControl.h"
#include "wm/MessageLoop.h"
#include "wm/Services.h"

namespace vcl {

TApplication* Application = nullptr;

TApplication::TApplication(TComponent* owner) : TComponent(owner) {
    Application = this;
    // The id is kept so the destructor removes exactly this hook; the lambda captures this, so the
    // hook must go before the object does.
    hookId_ = wm::AddMessageHook([this](wm::MSG& msg) { return HookMessage(msg); });
    wm::SetSessionEndHandler([this] { EndSession(); });
}

TApplication::~TApplication() {
    // Forms go in the reverse order of their creation, while Application still names
    // this object (their OnDestroy may use it).
    DestroyComponents();
    wm::RemoveMessageHook(hookId_);
    // An empty handler stops session end from reaching a destroyed object.
    wm::SetSessionEndHandler({});
    // The global is cleared only if it still names this object, so a later TApplication stays
    // registered.
    if (Application == this) Application = nullptr;
}

void TApplication::FormDestroyed(TForm* form) {
    if (form == mainForm_) mainForm_ = nullptr;
}

bool TApplication::HookMessage(wm::MSG& msg) {
    // Drawing done outside the paint cycle is shown before the next message.
    TCustomControl::ReleaseDeviceContexts();
    // Only key and character messages are offered to the form; every other message returns false
    // at once.
    if (msg.message != wm::WM_KEYDOWN && msg.message != wm::WM_SYSKEYDOWN &&
        msg.message != wm::WM_CHAR && msg.message != wm::WM_SYSCHAR)
        return false;
    TWinControl* target = TWinControl::FindControl(msg.hwnd);
    TForm* form = target ? GetParentForm(target) : nullptr;
    if (!form) return false;
    try {
        return form->PreprocessKey(target, msg);
    } catch (const std::exception& e) {
        HandleException(form, e);
        // After reporting the error the message counts as handled, as when the form consumes it.
        return true;
    }
}

void TApplication::Run() {
    // The loop ends when Terminate or a quit message sets terminated_, or when the main form is
    // destroyed; with no main form Run returns at once.
    if (mainForm_ && showMainForm_ && !terminated_) mainForm_->Show();
    while (!terminated_ && mainForm_) HandleMessage();
}

void TApplication::EndSession() {
    // Errors cannot be shown in a message box now (the display may be gone).
    for (int i = 0; i < ComponentCount(); ++i) {
        // Only forms get WM_ENDSESSION (wParam 1), and each one's error is printed so one failing
        // form does not stop the rest.
        auto* form = dynamic_cast<TForm*>(Components(i));
        if (!form) continue;
        try {
            form->Perform(wm::WM_ENDSESSION, 1, 0);
        } catch (const std::exception& e) {
            std::fprintf(stderr, "%s: %s\n", title_.c_str(), ErrorText(e).c_str());
        }
    }
}

void TApplication::Terminate() {
    // A repeated call posts no second quit message.
    if (terminated_) return;
    terminated_ = true;
    wm::PostQuitMessage(0);
}

void TApplication::HandleMessage() {
    TCustomControl::ReleaseDeviceContexts();
    wm::MSG msg;
    // A false result means the quit message arrived; terminated_ then ends Run's loop even when
    // Terminate was never called.
    if (!wm::GetMessage(msg)) {
        terminated_ = true;
        return;
    }
    wm::ProcessMessage(msg);
}

void TApplication::ProcessMessages() {
    if (!wm::ProcessPendingMessages()) terminated_ = true;
    TCustomControl::ReleaseDeviceContexts();
}

std::string ErrorText(const std::exception& error) {
    std::string text = error.what();
    // Example: "Disk full" becomes "Disk full."; "Done." and an empty text stay as they are.
    if (!text.empty() && text.back() != '.') text += '.';
    return text;
}

void TApplication::HandleException(TObject* sender, const std::exception& error) {
    // A set OnException replaces the message box entirely.
    if (OnException) {
        OnException(sender, error);
        return;
    }
    ShowException(error);
}

void TApplication::ShowException(const std::exception& error) {
    MessageBox(ErrorText(error), title_, MB_OK | MB_ICONSTOP);
}

void HandleException(TObject* sender, const std::exception& error) {
    if (Application) {
        Application->HandleException(sender, error);
        return;
    }
    // Reached before an Application exists or after it was destroyed.
    std::fprintf(stderr, "%s\n", ErrorText(error).c_str());
}

}  // namespace vcl
