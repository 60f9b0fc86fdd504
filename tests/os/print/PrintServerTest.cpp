// Printing to a real print queue: the page's size comes from the queue, the job reaches
// the spooler and comes out as the page we sent.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <sstream>
#include <string>

#include "os/PrintQueue.h"
#include "os/print/PrivatePrintServer.h"

namespace {

using testing_support::PrivatePrintServer;

// The locale the A4 fault showed under: in C and English locales the print library's own
// default paper is US Letter. Set before the first call of the library.
const bool kCLocale = [] {
    ::setenv("LANG", "C", 1);
    ::setenv("LC_ALL", "C", 1);
    return true;
}();

// The first page's /MediaBox of a PDF, as "0 0 w h" with whole points, or empty.
std::string MediaBox(const std::string& pdf) {
    size_t at = pdf.find("/MediaBox");
    if (at == std::string::npos) return {};
    size_t open = pdf.find('[', at), close = pdf.find(']', at);
    if (open == std::string::npos || close == std::string::npos) return {};
    std::istringstream numbers(pdf.substr(open + 1, close - open - 1));
    std::string box;
    for (double v; numbers >> v;) box += (box.empty() ? "" : " ") + std::to_string(std::lround(v));
    return box;
}

TEST(PrintServer, TheDefaultQueuesPrintableAreaInDevicePixels) {
    PrivatePrintServer server;
    if (!server.Available()) GTEST_SKIP() << server.Why();
    auto queue = os::PrintQueue::Default();
    ASSERT_TRUE(queue.has_value());
    EXPECT_EQ(queue->Name(), "VelmoraTest");
    // A4 at 600 dpi less 1/4 inch at each side and 1/2 inch at top and bottom. The print
    // system gives A4 either by its standard size or from the page's 595 x 842 points, so
    // the last pixel may differ.
    ASSERT_TRUE(kCLocale);
    const os::PrintPageGeometry& page = queue->Page();
    // The queue's A4 (210 x 297 mm, or 595 x 842 points), not the library's Letter
    // (215.9 x 279.4 mm, which the queue offers too).
    EXPECT_NEAR(page.mediaWidth, 21000, 15);
    EXPECT_NEAR(page.mediaLength, 29700, 15);
    EXPECT_EQ(page.dotsPerInchX, 600);
    EXPECT_EQ(page.dotsPerInchY, 600);
    EXPECT_EQ(page.marginLeft, 635);
    EXPECT_EQ(page.marginTop, 1270);
    EXPECT_NEAR(queue->PageWidth(), 4660, 3);
    EXPECT_NEAR(queue->PageHeight(), 6415, 3);
}

TEST(PrintServer, AJobReachesTheQueueAndComesOutAsOurPage) {
    PrivatePrintServer server;
    if (!server.Available()) GTEST_SKIP() << server.Why();
    auto queue = os::PrintQueue::Default();
    ASSERT_TRUE(queue.has_value());
    gfx::Bitmap chart(563, 491);
    TRect target = os::PrintedPictureRect(563, 491, queue->PageWidth(), queue->PageHeight(), 75);
    queue->PrintPicture(chart, target, "Velmora");
    ASSERT_TRUE(server.WaitForOutput(30)) << "the job never left the queue:\n" << server.Log();
    std::string page = testing_support::ReadBytes(server.OutputFile());
    EXPECT_EQ(page.rfind("%PDF-", 0), 0u);
    EXPECT_NE(page.find("/Width 563"), std::string::npos);
}

TEST(PrintServer, ThePageSentIsTheQueuesA4AndComesOutSo) {
    // A Letter page on this A4 queue was put onto A4 by the queue's filters, and the
    // chart lost its left edge.
    PrivatePrintServer server;
    if (!server.Available()) GTEST_SKIP() << server.Why();
    auto queue = os::PrintQueue::Default();
    ASSERT_TRUE(queue.has_value());
    gfx::Bitmap chart(563, 491);
    TRect target = os::PrintedPictureRect(563, 491, queue->PageWidth(), queue->PageHeight(), 75);
    testing_support::TempFolder folder;
    std::string sent = folder.File("page.pdf");
    os::WritePicturePdf(sent, queue->Page(), chart, target);
    EXPECT_EQ(MediaBox(testing_support::ReadBytes(sent)), "0 0 595 842");

    queue->PrintPicture(chart, target, "Velmora");
    ASSERT_TRUE(server.WaitForOutput(30)) << "the job never left the queue:\n" << server.Log();
    EXPECT_EQ(MediaBox(testing_support::ReadBytes(server.OutputFile())), "0 0 595 842");
}

TEST(PrintServer, AQueueSetToLetterPrintsOnLetter) {
    // The queue's own default decides, not a fixed A4.
    PrivatePrintServer server;
    if (!server.Available()) GTEST_SKIP() << server.Why();
    ASSERT_TRUE(server.SetQueueOption("media=na_letter_8.5x11in"));
    auto queue = os::PrintQueue::Default();
    ASSERT_TRUE(queue.has_value());
    EXPECT_EQ(queue->Page().mediaWidth, 21590);
    EXPECT_EQ(queue->Page().mediaLength, 27940);
    EXPECT_EQ(queue->PageWidth(), 4800);  // 8 inches at 600 dpi
    EXPECT_EQ(queue->PageHeight(), 6000);  // 10 inches
}

TEST(PrintServer, AServerWithoutADefaultQueueHasNoDefault) {
    PrivatePrintServer server(/*defaultQueue=*/false);
    if (!server.Available()) GTEST_SKIP() << server.Why();
    EXPECT_FALSE(os::PrintQueue::Default().has_value());
}

}  // namespace
