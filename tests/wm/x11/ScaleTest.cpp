// The screen scale: where it comes from and what a dpi gets.

#include <gtest/gtest.h>

#include "wm/x11/X11Scale.h"

using namespace wm::x11;

// Only a positive number counts: text, a negative value or zero give no dpi, as do an empty or
// null database and one without the entry.
TEST(ScreenScale, XftDpiIsReadFromTheResourceDatabaseAsDesktopsWriteIt) {
    EXPECT_EQ(XftDpi("Xft.dpi:\t192\n"), 192.0);
    EXPECT_EQ(XftDpi("Xcursor.size:\t48\nXft.antialias:\t1\nXft.dpi:\t144.5\nXft.hinting:\t1\n"), 144.5);
    EXPECT_EQ(XftDpi("! a comment\n*dpi: 288\n"), 288.0);  // a wildcard covers Xft.dpi too
    EXPECT_EQ(XftDpi("Xft.dpi:\t96\nXft.dpi:\t192\n"), 192.0);  // the last one holds
    EXPECT_EQ(XftDpi(""), std::nullopt);
    EXPECT_EQ(XftDpi(nullptr), std::nullopt);
    EXPECT_EQ(XftDpi("Xft.antialias:\t1\n"), std::nullopt);
    EXPECT_EQ(XftDpi("Xft.dpi:\thigh\n"), std::nullopt);
    EXPECT_EQ(XftDpi("Xft.dpi:\t-192\n"), std::nullopt);
    EXPECT_EQ(XftDpi("Xft.dpi:\t0\n"), std::nullopt);
}

TEST(ScreenScale, WholeStepsOf96DpiWithHalvesRoundedDown) {
    EXPECT_EQ(ScaleForDpi(72), 1);
    EXPECT_EQ(ScaleForDpi(96), 1);
    EXPECT_EQ(ScaleForDpi(120), 1);   // 125 %
    EXPECT_EQ(ScaleForDpi(144), 1);   // 150 %: a half, down
    EXPECT_EQ(ScaleForDpi(145), 2);
    EXPECT_EQ(ScaleForDpi(168), 2);   // 175 %
    EXPECT_EQ(ScaleForDpi(192), 2);
    EXPECT_EQ(ScaleForDpi(240), 2);   // 250 %: a half, down
    EXPECT_EQ(ScaleForDpi(288), 3);
    EXPECT_EQ(ScaleForDpi(384), 4);
    EXPECT_EQ(ScaleForDpi(2000), kMaxScale);
}

TEST(ScreenScale, TheEnvironmentOverridesTheDpiInItsOrder) {
    EXPECT_EQ(ScaleFromText("2"), 2);
    EXPECT_EQ(ScaleFromText("4"), 4);
    // Only a plain whole number is taken: spaces, decimals, suffixes and words are refused, and 0
    // and 5 lie outside the range.
    for (const char* bad : {"", "0", "5", "-1", "2.0", "1.5", " 2", "2x", "two"}) EXPECT_EQ(ScaleFromText(bad), std::nullopt) << bad;

    ScaleInputs inputs;
    inputs.screenWidth = 3840;
    inputs.screenHeight = 2160;
    // With no source set the scale is 1, even on a 3840 x 2160 screen.
    EXPECT_EQ(ChooseScale(inputs), 1);  // nothing set
    inputs.resourceManager = "Xft.dpi: 192\n";
    EXPECT_EQ(ChooseScale(inputs), 2);
    // The sources rank velmoraScale, then gdkScale, then Xft.dpi; each one set and valid hides the
    // ones after it.
    inputs.gdkScale = "3";
    EXPECT_EQ(ChooseScale(inputs), 3);
    inputs.velmoraScale = "1";
    EXPECT_EQ(ChooseScale(inputs), 1);
    // An unreadable value counts as unset: here the choice falls through to gdkScale's 3, and with
    // gdkScale 0 on to the dpi's 2.
    inputs.velmoraScale = "nonsense";  // passes on to the next source
    EXPECT_EQ(ChooseScale(inputs), 3);
    inputs.gdkScale = "0";
    EXPECT_EQ(ChooseScale(inputs), 2);
}

TEST(ScreenScale, ADpiFactorLeavesAtLeast800By600LogicalPixelsButAFactorSetByHandIsKept) {
    ScaleInputs inputs;
    inputs.resourceManager = "Xft.dpi: 288\n";
    inputs.screenWidth = 3840;
    inputs.screenHeight = 2160;
    // The logical size is the screen divided by the factor: 3840 / 3 by 2160 / 3 is 1280 x 720, at
    // least 800 x 600, so 3 stays.
    EXPECT_EQ(ChooseScale(inputs), 3);  // 1280 x 720
    inputs.screenWidth = 2560;
    inputs.screenHeight = 1600;
    // At 2560 x 1600 the factor 2 leaves 1280 x 800.
    EXPECT_EQ(ChooseScale(inputs), 2);  // 3 would leave 853 x 533
    inputs.screenWidth = 1920;
    inputs.screenHeight = 1080;
    EXPECT_EQ(ChooseScale(inputs), 1);  // 2 would leave 960 x 540
    // A hand-set factor skips the size check, keeping 2 though it leaves 960 x 540.
    inputs.velmoraScale = "2";
    EXPECT_EQ(ChooseScale(inputs), 2);
}
