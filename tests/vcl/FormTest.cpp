// Showing, closing and modal forms; errors from event handlers; the message box.
#include "VclTestSupport.h"
#include "base/ShortCut.h"
#include "vcl/Errors.h"
#include "vcl/MessageBox.h"
#include "vcl/TScreen.h"
#include "vcl/TTimer.h"
#include "wm/Input.h"
#include "wm/MessageLoop.h"
#include "wm/Windows.h"

using namespace vcltest;

namespace {

// Notes the caption and text of every message box that is on screen when a key arrives.
struct BoxWatcher {
    // Holds one (caption, text) pair for each key press that reaches a TMessageForm. The text
    // comes from the last TMessageText child and is empty if the box has no such child.
    std::vector<std::pair<std::string, std::string>> seen;
    // The hook is added when the watcher is constructed and removed by the destructor, so only
    // keys that arrive while the watcher lives are recorded.
    int hook = wm::AddMessageHook([this](wm::MSG& m) {
        // Only key presses are recorded, so a box is seen at the moment a key reaches it, such as
        // the Enter that closes it.
        if (m.message != wm::WM_KEYDOWN) return false;
        HWND root = wm::GetRootWindow(m.hwnd);
        // Keys aimed at any other top-level window pass without being recorded.
        if (wm::GetClassName(root) != "TMessageForm") return false;
        std::string text;
        for (HWND child : wm::GetChildWindows(root))
            if (wm::GetClassName(child) == "TMessageText") text = wm::GetWindowText(child);
        seen.emplace_back(wm::GetWindowText(root), text);
        // A recorded key returns false, the same value as an ignored one, so recording it does not
        // change how the key is handled.
        return false;
    });
    ~BoxWatcher() { wm::RemoveMessageHook(hook); }
};

// Walks the children of window 0 and counts those of class TMessageForm. The tests use it to check
// that every box has closed again.
int MessageBoxesOpen() {
    int n = 0;
    for (HWND w : wm::GetChildWindows(0))
        if (wm::GetClassName(w) == "TMessageForm") ++n;
    return n;
}

}  // namespace

TEST_F(VclTest, ShowModalOfAVisibleFormFailsWithTheClassicText) {
    TForm* form = MakeForm({0, 0, 100, 100});
    form->Show();
    try {
        form->ShowModal();
        FAIL() << "ShowModal of a visible form must fail";
    } catch (const EInvalidOperation& e) {
        EXPECT_STREQ(e.what(), "Aus einem sichtbaren Fenster kann kein modales gemacht werden");
    }
    // The failed call must leave no modal state behind.
    EXPECT_FALSE(form->IsModal());
}

TEST_F(VclTest, ModalLoopReturnsTheModalResultAndEnablesTheOtherFormsAgain) {
    TForm* mainForm = MakeForm({0, 0, 300, 300});
    mainForm->Show();
    TForm* dialog = MakeForm({50, 50, 150, 150});
    TTimer timer(nullptr);
    timer.SetInterval(100);
    // The main form's state is sampled inside the loop, because it is enabled again once ShowModal
    // returns.
    bool mainDisabledMeanwhile = false;
    timer.SetOnTimer([&](TObject*) {
        mainDisabledMeanwhile = !wm::IsWindowEnabled(mainForm->Handle());
        dialog->SetModalResult(mrOk);
    });
    // The advance is queued before ShowModal and consumed by its loop. 150 ms covers one 100 ms
    // tick, which samples the main form and sets mrOk.
    h.QueueAdvance(150);
    EXPECT_EQ(dialog->ShowModal(), mrOk);
    EXPECT_TRUE(mainDisabledMeanwhile);
    EXPECT_FALSE(dialog->Visible());
    EXPECT_TRUE(wm::IsWindowEnabled(mainForm->Handle()));
    EXPECT_FALSE(app->Terminated());
}

TEST_F(VclTest, ModalLoopEndsWhenTheApplicationTerminates) {
    TForm* mainForm = MakeForm({0, 0, 300, 300});
    mainForm->Show();
    TForm* dialog = MakeForm({50, 50, 150, 150});
    TTimer timer(nullptr);
    timer.SetInterval(100);
    // Terminate is called from inside the dialog's loop, so the loop ends with mrNone instead of a
    // modal result.
    timer.SetOnTimer([&](TObject*) { app->Terminate(); });  // the hot key Ctrl+B does this
    h.QueueAdvance(150);
    EXPECT_EQ(dialog->ShowModal(), mrNone);
    EXPECT_TRUE(app->Terminated());
    EXPECT_FALSE(dialog->Visible());
    EXPECT_TRUE(wm::IsQuitPending());  // the outer loops end as well
}

TEST_F(VclTest, CloseOfAModalFormIsCancelAndCloseQueryMayRefuse) {
    TForm* mainForm = MakeForm({0, 0, 300, 300});
    mainForm->Show();
    TForm* dialog = MakeForm({50, 50, 150, 150});
    int asked = 0;
    // Every query is counted. On the first, ++asked gives 1 and 1 > 1 is false, so the close is
    // refused; from the second on it is allowed.
    dialog->OnCloseQuery = [&](TObject*, bool& canClose) { canClose = ++asked > 1; };
    TTimer timer(nullptr);
    timer.SetInterval(100);
    timer.SetOnTimer([&](TObject*) { dialog->Close(); });
    // 250 ms gives ticks at 100 and 200, one Close each.
    h.QueueAdvance(250);  // the first close is refused, the second goes through
    EXPECT_EQ(dialog->ShowModal(), mrCancel);
    EXPECT_EQ(asked, 2);
}

// The main form is never shown by the test, yet "show main" is logged first, so Run shows it. The
// tick then hides the other form and sends WM_CLOSE to the main form, which ends Run.
TEST_F(VclTest, ClosingTheMainFormEndsRunAndOtherFormsJustHide) {
    TForm* mainForm = MakeForm({0, 0, 300, 300});
    TForm* other = MakeForm({400, 0, 500, 100});
    other->Show();
    std::vector<std::string> events;
    // The action offered to a form that is not the main form is caHide, so closing it only hides
    // it.
    other->OnClose = [&](TObject*, TCloseAction& a) { events.push_back("close other"); EXPECT_EQ(a, caHide); };
    mainForm->OnShow = [&](TObject*) { events.push_back("show main"); };
    TTimer timer(nullptr);
    timer.SetInterval(100);
    timer.SetOnTimer([&](TObject*) {
        other->Close();
        mainForm->Perform(wm::WM_CLOSE);  // the frame's close button
    });
    h.QueueAdvance(150);
    app->Run();
    EXPECT_TRUE(app->Terminated());
    EXPECT_FALSE(other->Visible());
    EXPECT_EQ(events, (std::vector<std::string>{"show main", "close other"}));
}

TEST_F(VclTest, AnErrorInAnEventHandlerIsShownWithAFullStopAndTheProgramGoesOn) {
    app->SetTitle("Velmora");
    TForm* form = MakeForm({0, 0, 200, 200});
    auto* button = new TProbe(form, form);
    button->SetBounds(10, 10, 80, 25);
    int clicks = 0;
    button->OnClick = [&](TObject*) {
        ++clicks;
        throw std::runtime_error("Datei C:\\x.jpg kann nicht erstellt werden");
    };
    form->Show();
    // The show is processed before the watcher exists, so only the input queued below can be
    // recorded.
    h.ProcessPending();
    BoxWatcher watcher;
    // The click opens the box; its loop takes the Enter that follows.
    h.QueueMove(20, 20);
    h.QueueButton(wm::MouseButton::Left, true);
    h.QueueButton(wm::MouseButton::Left, false);
    // The click's handler throws and the box opens with its own loop nested inside that dispatch.
    // That loop takes this Enter, so one ProcessPending runs the click, the box and its closing.
    h.QueueKey(base::VK_RETURN, true);
    h.QueueKey(base::VK_RETURN, false);
    h.ProcessPending();
    ASSERT_EQ(watcher.seen.size(), 1u);
    EXPECT_EQ(watcher.seen[0].first, "Velmora");
    // The box shows the message with a full stop added, as ErrorText does below.
    EXPECT_EQ(watcher.seen[0].second, "Datei C:\\x.jpg kann nicht erstellt werden.");
    EXPECT_EQ(MessageBoxesOpen(), 0);

    // The program goes on: the next click is handled again (here by the test's hook).
    std::string reported;
    // Once OnException is set, the error reaches this handler instead. The message arrives without
    // the full stop, and the sender is the button whose handler threw.
    app->OnException = [&](TObject* sender, const std::exception& e) {
        reported = e.what();
        EXPECT_EQ(sender, button);
    };
    h.Click(20, 20);
    // The second click ran the handler again, so the first error did not stop the form's input.
    EXPECT_EQ(clicks, 2);
    EXPECT_EQ(reported, "Datei C:\\x.jpg kann nicht erstellt werden");
}

// A full stop is added only when the message lacks one, and an empty message stays empty.
TEST(ErrorText, AddsAFullStopOnlyWhenMissing) {
    EXPECT_EQ(ErrorText(std::runtime_error("Zur Zeit ist kein Standarddrucker gewählt")),
              "Zur Zeit ist kein Standarddrucker gewählt.");
    EXPECT_EQ(ErrorText(std::runtime_error("Fertig.")), "Fertig.");
    EXPECT_EQ(ErrorText(std::runtime_error("")), "");
}

TEST_F(VclTest, MessageBoxClosesWithEscapeOrAClickOnOk) {
    TForm* form = MakeForm({0, 0, 400, 300});
    form->Show();
    // Queued before the call, Escape is taken by the box's own loop, which returns IDOK and
    // re-enables the form.
    h.QueueKey(base::VK_ESCAPE, true);
    h.QueueKey(base::VK_ESCAPE, false);
    EXPECT_EQ(MessageBox("Hallo", "Titel"), IDOK);
    EXPECT_EQ(MessageBoxesOpen(), 0);
    EXPECT_TRUE(wm::IsWindowEnabled(form->Handle()));

    // Find the OK button on the next box through a timer that runs inside its loop.
    TTimer timer(nullptr);
    // A 10 ms interval with the 20 ms advance below lets the tick fire while the second box's loop
    // is running.
    timer.SetInterval(10);
    TRect okOnScreen;
    timer.SetOnTimer([&](TObject*) {
        // Disabled on the first tick, so the click is queued only once.
        timer.SetEnabled(false);
        // Every top-level window's children are searched for a TMessageButton; if several are
        // found, the last one wins.
        for (HWND top : wm::GetChildWindows(0))
            for (HWND child : wm::GetChildWindows(top))
                if (wm::GetClassName(child) == "TMessageButton") okOnScreen = wm::GetWindowRect(child);
        // Uses the button's centre; for example, a rect of (100, 200, 180, 224) gives (140, 212).
        TPoint c{(okOnScreen.Left + okOnScreen.Right) / 2, (okOnScreen.Top + okOnScreen.Bottom) / 2};
        h.QueueMove(c.X, c.Y);
        h.QueueButton(wm::MouseButton::Left, true);
        h.QueueButton(wm::MouseButton::Left, false);
    });
    h.QueueAdvance(20);
    EXPECT_EQ(MessageBox("Noch einmal", "Titel"), IDOK);
    // A non-empty rect proves the tick ran and found the button while the box was open.
    EXPECT_FALSE(okOnScreen.IsEmpty());
}

TEST_F(VclTest, EndSessionReachesTheFormWithoutClosingIt) {
    TForm* form = MakeForm({0, 0, 100, 100});
    form->Show();
    int saved = 0;
    form->OnEndSession = [&](TObject*, bool) { ++saved; };
    // wParam 1 is passed with WM_ENDSESSION; the handler ignores its bool and only counts the
    // call.
    form->Perform(wm::WM_ENDSESSION, 1);
    EXPECT_EQ(saved, 1);
    // The message reaches OnEndSession once but does not close or hide the form.
    EXPECT_TRUE(form->Visible());
}

TEST_F(VclTest, ScreenKeepsFormsAndTheWaitCursor) {
    TForm* a = MakeForm({0, 0, 100, 100});
    TForm* b = MakeForm({200, 0, 300, 100});
    // Forms are counted from creation, before either is shown.
    EXPECT_EQ(Screen->FormCount(), 2);
    a->Show();
    b->Show();
    EXPECT_EQ(Screen->ActiveForm(), b);
    EXPECT_EQ(Screen->WorkAreaRect(), h.Display().WorkArea());
    Screen->SetCursor(crHourGlass);
    // Each cursor check follows a pointer move, and the x of 51 differs from 50 so the second move
    // is a real one.
    h.MoveTo(50, 50);
    EXPECT_EQ(h.Display().Cursor(), wm::CursorShape::Wait);
    Screen->SetCursor(crDefault);
    h.MoveTo(51, 50);
    EXPECT_EQ(h.Display().Cursor(), wm::CursorShape::Arrow);
    // Destroying the application empties Screen's form list.
    app.reset();
    EXPECT_EQ(Screen->FormCount(), 0);
}

TEST_F(VclTest, ActivationEventsFollowTheActiveWindow) {
    TForm* a = MakeForm({0, 0, 100, 100});
    TForm* b = MakeForm({200, 0, 300, 100});
    std::vector<std::string> log;
    a->OnActivate = [&](TObject*) { log.push_back("a active"); };
    a->OnDeactivate = [&](TObject*) { log.push_back("a inactive"); };
    b->OnActivate = [&](TObject*) { log.push_back("b active"); };
    a->Show();
    b->Show();
    h.Click(50, 50);
    // Showing a and then b logs a's activation and deactivation, then b's activation. b has no
    // OnDeactivate handler, so the click that brings a back logs only "a active".
    EXPECT_EQ(log, (std::vector<std::string>{"a active", "a inactive", "b active", "a active"}));
    EXPECT_TRUE(a->Active());
}

namespace {

// Handles a message of its own by number, as the frame and the controls do.
class TCounting : public TProbe {
public:
    using TProbe::TProbe;
    // Counts the WM_USER + 7 messages that reached the virtual WndProc.
    int custom = 0;
    // Answers WM_USER + 7 itself with the result 42 and hands every other message to TProbe.
    void WndProc(TMessage& m) override {
        if (m.Msg == wm::WM_USER + 7) {
            ++custom;
            m.Result = 42;
            return;
        }
        TProbe::WndProc(m);
    }
};

}  // namespace

TEST_F(VclTest, MessagesPassAReplaceableWindowProcBeforeTheVirtualHandler) {
    TForm* form = MakeForm({0, 0, 100, 100});
    auto* c = new TCounting(form, form);
    form->Show();
    // A message sent to the window handle reaches the virtual WndProc and returns its result.
    EXPECT_EQ(wm::SendMessage(c->Handle(), wm::WM_USER + 7), 42);
    // A component puts itself in front and passes everything on.
    int seen = 0;
    // previous is captured by value, so it still holds the handler from before the reassignment
    // and the chain leads on to WndProc.
    auto previous = c->WindowProc;
    c->WindowProc = [&seen, previous](TMessage& m) {
        if (m.Msg == wm::WM_USER + 7) ++seen;
        previous(m);
    };
    EXPECT_EQ(c->Perform(wm::WM_USER + 7), 42);
    EXPECT_EQ(seen, 1);
    // The count is 2: once from SendMessage and once through the replaced WindowProc.
    EXPECT_EQ(c->custom, 2);
}

namespace {
// Sets the flag it was given when it is destroyed, so the test can see when a released form is
// freed. The flag must outlive the form.
class WatchedForm : public TForm {
public:
    WatchedForm(TComponent* owner, bool* destroyed) : TForm(owner), destroyed_(destroyed) {}
    ~WatchedForm() override { *destroyed_ = true; }

private:
    bool* destroyed_;
};
}  // namespace

TEST_F(VclTest, AFormReleasedWhileItsOwnHandlerRunsAModalLoopIsFreedWhenTheHandlerReturns) {
    MakeForm({500, 0, 600, 100})->Show();  // the main form
    bool destroyed = false;
    // The &destroyed argument is passed on to WatchedForm's constructor.
    auto* form = app->CreateForm<WatchedForm>(&destroyed);
    form->SetBorderStyle(bsNone);
    form->SetBoundsRect({0, 0, 200, 200});
    form->Show();
    TForm* dialog = MakeForm({300, 300, 400, 400});
    TTimer timer(nullptr);
    timer.SetInterval(100);
    int ticks = 0;
    timer.SetOnTimer([&](TObject*) {
        // First the release, delivered by the dialog's loop below the click handler; the
        // dialog ends a tick later.
        if (++ticks == 1) form->Release();
        else dialog->SetModalResult(mrOk);
    });
    bool aliveAfterTheDialog = false;
    form->OnClick = [&](TObject*) {
        // 250 ms gives ticks at 100 (the release) and 200 (the modal result), both inside the
        // dialog's loop.
        h.QueueAdvance(250);
        dialog->ShowModal();
        // Stops the timer, so it does not tick again after the dialog.
        timer.SetEnabled(false);
        // Read while the handler is still running: the form released during the dialog must still
        // exist here.
        aliveAfterTheDialog = !destroyed;
    };
    // (100, 100) lies inside the borderless form at (0, 0, 200, 200), so the click runs its
    // OnClick.
    h.Click(100, 100);
    // After the handler returns, the remaining messages run, and the deferred release frees the
    // form.
    h.ProcessPending();
    EXPECT_TRUE(aliveAfterTheDialog);
    EXPECT_TRUE(destroyed);
}
