/*
 * Follows locks through moving, releasing and replacement while the provided board changes, and
 * checks which board hears of it. A lock speaks to the board that was provided when it was made,
 * and a shared count tells how many are held.
 */
#include "ui/dialogs/board_lock.h"

#include "engine/base/port.h"
#include "tests/support/engine_test.h"

namespace quoffles {
namespace {

using testing::ElementsAre;

// Notes each disabling as "-reason" and each enabling as "+reason", so one list shows order and
// number of calls.
class CountingBoard final : public Object, public BoardInteraction {
public:
    void DisableInteraction(std::string_view reason) override { calls.push_back(fmt::format("-{}", reason)); }
    void EnableInteraction(std::string_view reason) override { calls.push_back(fmt::format("+{}", reason)); }

    std::vector<std::string> calls;
};

using BoardLockTest = EngineTest;

TEST_F(BoardLockTest, EachLockIsGivenBackOnceToTheBoardItCameFrom) {
    std::optional<BoardLock> early;
    {
        // Held even where no board takes notice, so that nothing can be left locked unseen.
        BoardLock unseen("unseen");
        EXPECT_TRUE(unseen.IsHeld());
        EXPECT_EQ(BoardLock::HeldCount(), 1);
    }
    EXPECT_EQ(BoardLock::HeldCount(), 0);

    std::optional<CountingBoard> first(std::in_place);
    Port<BoardInteraction>::Provide(*first);
    early.emplace("shop");
    BoardLock moved = std::move(*early);
    // The lock has moved on, so destroying its old holder gives nothing back; "+shop" comes from
    // Release below.
    early.reset();
    EXPECT_FALSE(BoardLock().IsHeld());

    CountingBoard second;
    Port<BoardInteraction>::Provide(second);
    BoardLock later("mail");
    moved.Release();
    moved.Release();
    EXPECT_THAT(first->calls, ElementsAre("-shop", "+shop"));
    EXPECT_EQ(BoardLock::HeldCount(), 1);

    // A board that has gone is not called back.
    BoardLock dangling("quest");
    Port<BoardInteraction>::Provide(*first);
    second.calls.clear();
    // Assigning an empty lock releases the one held before. It goes to `second`, although `first`
    // is the provided board again.
    later = BoardLock();
    EXPECT_THAT(second.calls, ElementsAre("+mail"));
    first.reset();
    dangling.Release();
    EXPECT_EQ(BoardLock::HeldCount(), 0);
}

}  // namespace
}  // namespace quoffles
