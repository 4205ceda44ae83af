/*
 * Checks that halves go to the even neighbour (1.5 and 2.5 both give 2), values beyond int stop at
 * its ends, and NAN gives 0.
 */
#include "engine/base/rounding.h"

#include <climits>

#include <gmock/gmock.h>

namespace quoffles {
namespace {

TEST(Rounding, TakesHalvesToTheEvenNumberAndHoldsAtTheEnds) {
    const std::pair<double, int> cases[] = {{0.5, 0},  {1.5, 2},        {2.5, 2},         {-2.5, -2},
                                            {2.51, 3}, {1e30, INT_MAX}, {-1e30, INT_MIN}, {NAN, 0}};
    for (const auto& [value, rounded] : cases) EXPECT_EQ(RoundToInt(value), rounded) << value;
}

}  // namespace
}  // namespace quoffles
