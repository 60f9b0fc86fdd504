// The desktop's save dialog through the portal, against a portal of the test's own on a
// private bus: what the desktop is asked, and each kind of answer.
#include <gtest/gtest.h>

#include <optional>

#include "os/PortalFileChooser.h"
#include "os/portal/PortalPump.h"
#include "os/portal/PrivatePortal.h"

using testing_support::PrivatePortal;
using testing_support::PumpUntil;

namespace {

// Every test sends this question. Its fields show up word for word in the call-log checks of the
// first test, so a change here needs the matching expectation changed there.
os::SaveFileQuestion ChartQuestion() {
    os::SaveFileQuestion q;
    q.parentWindow = "x11:4a00003";
    q.title = "Diagramm als Bitmap speichern";
    q.filterName = "JPG (*.jpg)";
    q.filterPattern = "*.jpg";
    q.currentName = "Diagramm.jpg";
    q.currentFolder = "/home/anna/Bilder";
    return q;
}

// Opens whatever bus DBUS_SESSION_BUS_ADDRESS names, which is the private one while a
// PrivatePortal lives. It then runs the bus until the callback fires or PumpUntil's ten seconds
// pass. Gives nullopt when no bus opens or no answer comes. The request handle stays in a local
// until return because dropping it gives the request up, as the last dialog test shows.
std::optional<os::SaveFileAnswer> Ask(const os::SaveFileQuestion& question) {
    auto bus = os::DesktopBus::OpenSession();
    if (!bus) return std::nullopt;
    std::optional<os::SaveFileAnswer> answer;
    auto request = os::AskSaveFile(*bus, question, [&](const os::SaveFileAnswer& a) { answer = a; });
    PumpUntil(*bus, [&] { return answer.has_value(); });
    return answer;
}

// The portal replies with a percent-encoded file URI, and the answer carries it decoded, so "%20"
// becomes a space. The logged call is one JSON line, checked option by option.
TEST(PortalFileChooser, AsksTheDesktopWithTitleFilterNameAndFolderAndSavesToTheAnswersFile) {
    PrivatePortal portal(PrivatePortal::Saving("file:///tmp/Meine%20Bilder/Torte.jpg"));
    if (!portal.Available()) GTEST_SKIP() << portal.Why();
    std::optional<os::SaveFileAnswer> answer = Ask(ChartQuestion());
    ASSERT_TRUE(answer.has_value());
    EXPECT_EQ(answer->outcome, os::PortalOutcome::Answered);
    EXPECT_EQ(answer->path, "/tmp/Meine Bilder/Torte.jpg");

    std::optional<std::string> call = portal.WaitForCall("\"SaveFile\"");
    ASSERT_TRUE(call.has_value());
    EXPECT_NE(call->find("\"parent_window\": \"x11:4a00003\""), std::string::npos) << *call;
    EXPECT_NE(call->find("\"title\": \"Diagramm als Bitmap speichern\""), std::string::npos) << *call;
    // The one filter is sent twice: as the whole filter list and again as the current filter.
    EXPECT_NE(call->find("\"filters\": [[\"JPG (*.jpg)\", [[0, \"*.jpg\"]]]]"), std::string::npos) << *call;
    EXPECT_NE(call->find("\"current_filter\": [\"JPG (*.jpg)\", [[0, \"*.jpg\"]]]"), std::string::npos) << *call;
    EXPECT_NE(call->find("\"current_name\": \"Diagramm.jpg\""), std::string::npos) << *call;
    EXPECT_NE(call->find("\"current_folder\": \"/home/anna/Bilder\""), std::string::npos) << *call;
    EXPECT_NE(call->find("\"modal\": true"), std::string::npos) << *call;
}

// Each reply gets its own portal, built and torn down inside the loop. Only "cancel" gives
// Cancelled. An explicit refusal and a URI that is not a local file both give Refused, and all
// three leave the path empty.
TEST(PortalFileChooser, CancelRefusalAndAnswersWithoutALocalFileChooseNothing) {
    for (const char* reply : {"cancel", "refuse", "https://example.org/torte.jpg"}) {
        PrivatePortal portal(PrivatePortal::Saving(reply));
        if (!portal.Available()) GTEST_SKIP() << portal.Why();
        std::optional<os::SaveFileAnswer> answer = Ask(ChartQuestion());
        ASSERT_TRUE(answer.has_value()) << reply;
        EXPECT_EQ(answer->outcome,
                  std::string(reply) == "cancel" ? os::PortalOutcome::Cancelled : os::PortalOutcome::Refused)
            << reply;
        EXPECT_EQ(answer->path, "") << reply;
    }
}

// Covers two cases: a bus where nobody serves the portal, and a portal without its file chooser.
// In both, the callback still runs with an answer, and that answer says Unavailable rather than
// staying empty.
TEST(PortalFileChooser, WithoutAPortalOrWithoutItsFileChooserTheAnswerIsUnavailable) {
    {
        PrivatePortal busOnly(PrivatePortal::BusOnly());
        if (!busOnly.Available()) GTEST_SKIP() << busOnly.Why();
        std::optional<os::SaveFileAnswer> answer = Ask(ChartQuestion());
        ASSERT_TRUE(answer.has_value());
        EXPECT_EQ(answer->outcome, os::PortalOutcome::Unavailable);
    }
    {
        PrivatePortal::Options options;
        options.fileChooser = false;
        PrivatePortal noChooser(options);
        if (!noChooser.Available()) GTEST_SKIP() << noChooser.Why();
        std::optional<os::SaveFileAnswer> answer = Ask(ChartQuestion());
        ASSERT_TRUE(answer.has_value());
        EXPECT_EQ(answer->outcome, os::PortalOutcome::Unavailable);
    }
}

TEST(PortalFileChooser, NoSessionBusAtAllOpensNoBus) {
    // The portal object is here only so its destructor restores the bus address after the test
    // points the address at a socket path in an empty folder, where nothing listens.
    testing_support::TempFolder folder;
    PrivatePortal portal(PrivatePortal::BusOnly());  // restores the address afterwards
    ::setenv("DBUS_SESSION_BUS_ADDRESS", ("unix:path=" + folder.File("none")).c_str(), 1);
    EXPECT_EQ(os::DesktopBus::OpenSession(), nullptr);
}

// With "wait" the portal keeps its dialog open and never answers. The bus runs until the SaveFile
// call is logged, so the request is known to be pending before it is dropped.
TEST(PortalFileChooser, ARequestGivenUpClosesTheDesktopsDialog) {
    PrivatePortal portal(PrivatePortal::Saving("wait"));
    if (!portal.Available()) GTEST_SKIP() << portal.Why();
    auto bus = os::DesktopBus::OpenSession();
    ASSERT_TRUE(bus);
    bool answered = false;
    auto request = os::AskSaveFile(*bus, ChartQuestion(), [&](const os::SaveFileAnswer&) { answered = true; });
    ASSERT_TRUE(PumpUntil(*bus, [&] { return portal.Calls().size() == 1; }));
    // Dropping the handle gives the request up. The bus then runs once before the test waits for a
    // Close call in the portal's log, and the callback must never have run.
    request.reset();
    bus->Process();
    ASSERT_TRUE(portal.WaitForCall("\"Close\"").has_value());
    EXPECT_FALSE(answered);
}

// Percent escapes are decoded as bytes, so "%C3%B6" gives ö and "%25" a literal %. Only an empty
// host or localhost is accepted. Another host, another scheme, a cut escape or an escaped NUL give
// an empty string.
TEST(PortalFileChooser, FileUrisBecomeLocalPaths) {
    EXPECT_EQ(os::PathOfFileUri("file:///home/anna/Diagramm.jpg"), "/home/anna/Diagramm.jpg");
    EXPECT_EQ(os::PathOfFileUri("file:///tmp/Gr%C3%B6%C3%9Fe%20100%25.jpg"), "/tmp/Größe 100%.jpg");
    EXPECT_EQ(os::PathOfFileUri("file://localhost/tmp/a.jpg"), "/tmp/a.jpg");
    EXPECT_EQ(os::PathOfFileUri("file://server/tmp/a.jpg"), "");  // another machine's file
    EXPECT_EQ(os::PathOfFileUri("sftp:///tmp/a.jpg"), "");
    EXPECT_EQ(os::PathOfFileUri("file:///tmp/a%2"), "");          // a cut escape
    EXPECT_EQ(os::PathOfFileUri("file:///tmp/a%00.jpg"), "");     // no NUL in a path
}

}  // namespace
