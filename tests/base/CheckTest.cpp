// Internal checks stop the program with what broke where they are on, and cost nothing
// where they are off. The places that use them test their own checks.

#include <gtest/gtest.h>

#include "base/Check.h"

TEST(Check, StopsWithWhatBrokeOnlyWhereChecksAreOn) {
    int evaluated = 0;
    auto holds = [&] {
        ++evaluated;
        return false;
    };
    if constexpr (base::kChecksOn) {
        EXPECT_DEATH(VELMORA_CHECK(holds(), "the test's invariant"),
                     "internal check failed: the test's invariant \\(holds\\(\\)\\) at .*CheckTest.cpp");
    } else {
        VELMORA_CHECK(holds(), "the test's invariant");
        EXPECT_EQ(evaluated, 0) << "off, the condition is not even evaluated";
    }
    VELMORA_CHECK(true, "never fails");
}
