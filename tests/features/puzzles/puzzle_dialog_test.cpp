/*
 * Checks how a store price is turned into the text shown, and when a puzzle's cards give way to
 * its picture.
 */
#include "features/puzzles/puzzle_dialog.h"

#include <gtest/gtest.h>

namespace quoffles {
namespace {

// 1.00$ becomes 1$, yet 1.005 keeps its zeros because another digit follows them.
TEST(PuzzlePriceTextTest, DropsZeroCentsWritesTheRoubleAsALetterAndFallsBackWithoutAStorePrice) {
    const struct {
        const char* store;
        const char* shown;
    } cases[] = {
        {"149,00 ₽", "149 Р"}, {"1.00$", "1$"},    {"1.005", "1.005"}, {"$0.99", "$0.99"},
        {"2.00", "2"},         {"3,00+", "3,00+"}, {"₽₽ 5", "РР 5"},   {"", "$1.99"},
    };
    for (const auto& c : cases) EXPECT_EQ(PuzzlePriceText(c.store, "$1.99"), c.shown) << c.store;
}

TEST(PuzzleDialogDataTest, ThePictureShowsOnceEveryCardIsOpen) {
    PuzzleDialogData data;
    EXPECT_TRUE(data.isPictureState()) << "without cards";
    // One card not on its picture side holds the picture back; an empty list has none.
    data.items = {{.index = 0, .isPictureSide = true}, {.index = 1, .isLocked = true}};
    EXPECT_FALSE(data.isPictureState());
    EXPECT_FALSE(data.items[0].isCur());
    EXPECT_FALSE(data.items[1].isCur());
    data.items[1] = {.index = 1, .isPictureSide = true};
    EXPECT_TRUE(data.isPictureState());
}

}  // namespace
}  // namespace quoffles
