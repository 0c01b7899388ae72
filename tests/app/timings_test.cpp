#include <gtest/gtest.h>

#include "drive/stage.h"

namespace kb {
namespace {

TEST(Timings, ASpreadGivesItsPercentilesToAThousandthAndItsLongestExactly) {
    Stage::Spread spread;
    EXPECT_EQ(spread.At(0.5), 0);
    // In order, sample 499 is 5 ms and sample 989 is 9.9 ms.
    for (int i = 1000; i >= 1; --i) spread.Add(static_cast<float>(i) * 0.01f);
    EXPECT_EQ(spread.Count(), 1000);
    EXPECT_NEAR(spread.At(0.5), 5, 5e-3);
    EXPECT_NEAR(spread.At(0.99), 9.9, 9.9e-3);
    EXPECT_FLOAT_EQ(spread.At(1), 10);

    // Times outside its bins still count.
    spread.Add(0);
    spread.Add(1e6f);
    EXPECT_EQ(spread.Count(), 1002);
    EXPECT_FLOAT_EQ(spread.At(1), 1e6f);
    EXPECT_NEAR(spread.At(0.5), 5, 5e-3);
}

}  // namespace
}  // namespace kb
