/*
 * Covers the bar shown over a friend's valley: the owner's profile, the action points and the
 * backpack counts. The fixture prepares a loader and an empty level but loads nothing, so a test
 * can look at the bar both before and after the valley arrives. Loading brings in the owner's name
 * and hedgehog, while points and bag items come from the player's own state and can change at any
 * time.
 */
#include "features/hud/friend/friend_farm_top_hud.h"

#include <gmock/gmock.h>

#include "board/level/level.h"
#include "economy/views/amount_views.h"
#include "engine/graphics/camera.h"
#include "engine/text/label.h"
#include "engine/widgets/box.h"
#include "features/hud/avatar/avatar_3d.h"
#include "features/hud/friend/owner_card.h"
#include "objects/hedgehog/hedgehog_clothes.h"
#include "play/camera/area_manager.h"
#include "play/level/import_level.h"
#include "tests/board/board_fixture.h"
#include "tests/features/travel_map/travel_fixture.h"

namespace quoffles {
namespace {

/// The top bar over a friend's valley that the test loads when it wants: an empty one of Bramble's, whose
/// hedgehog wears a hat.
class FriendFarmTopHudTest : public TravelTest {
protected:
    FriendFarmTopHudTest() {
        Node& lens = Root().AddChild("Camera");
        Camera& camera = lens.Add<Camera>();
        Root().AddChild("View").Add<AreaManager>(camera, Rect{{-40, -30}, {40, 30}});
        m_Loader = Root().AddChild("ImportLevel").Add<ImportLevel>(m_Kinds, m_Art);
        // The "<b>" in the name shows whether the label takes a nickname for markup: if it did,
        // the plain text would lose it.
        auto owner = std::make_shared<LevelOwner>(UserId{}, "Bramble <b>", "ct_common_hat", "", "", 12, 40);
        auto board = std::make_unique<Board>(
            std::make_unique<GameGrid>(BoardFixture::OneArea(), Vec2i(40, 40), Cell(-5, -5)),
            std::vector<LevelObjectPtr>{});
        // The level takes over both the owner and the board, so the two local pointers are empty
        // from here on. The loader is later given the address of m_Level, which therefore stays in
        // the fixture.
        m_Level.emplace(std::move(owner), std::move(board));
    }

    // Waits for the load to finish, then runs a frame so that the bar can react before the test
    // goes on.
    void LoadTheValley() {
        Await(m_Loader->LoadFriendLevelAsync(&*m_Level));
        RunFrames();
    }

    // Goes by each pip's own switch, so a hidden parent would not change the count.
    static int LitPips(const Views::ActionPointsView& view) {
        int lit = 0;
        for (const Handle<Node>& pip : view.m_ActionPointImages) lit += pip->IsActiveSelf() ? 1 : 0;
        return lit;
    }

    static Vec2 ProfileAt(const FriendFarmTopHudController& hud) {
        return hud.Profile().Require<Box>().AnchoredPosition();
    }

    BoardObjectKinds m_Kinds;
    ImportLevelData m_Art{ImportLevelData::Kinds{}};
    Handle<ImportLevel> m_Loader;
    std::optional<Level> m_Level;
};

TEST_F(FriendFarmTopHudTest, TheOwnersProfileSlidesInOnceTheValleyHasLoaded) {
    // Set before the bar exists, so the pips must take up the starting value and not just later
    // changes.
    Player().FriendFarmActionPoints().Set(FriendFarmTopHudController::kActionPoints);
    FriendFarmTopHudController& hud = FriendFarmTopHudController::AddTo(Root());
    // A second without a valley must leave the profile at its start: the slide hangs on the load,
    // not on the making of the bar.
    RunSeconds(1);
    EXPECT_EQ(ProfileAt(hud), FriendFarmTopHudController::kProfileStart);
    EXPECT_EQ(hud.Nickname().Text(), "");
    EXPECT_FALSE(hud.Avatar().HasGuest());

    LoadTheValley();
    // The extra 0.1 s lets the slide finish, so the position can be compared exactly.
    RunSeconds(FriendFarmTopHudController::kProfileSlideSeconds + 0.1);
    EXPECT_EQ(ProfileAt(hud), FriendFarmTopHudController::kProfileShown);
    EXPECT_EQ(hud.Nickname().PlainText(), "Bramble <b>") << "a nickname is no markup";
    EXPECT_EQ(hud.Avatar().GetAvatar().GetHedgehogClothes().GetClothes(Data::ClothesType::Hat),
              "ct_common_hat");
    EXPECT_TRUE(hud.Avatar().GetAvatar().IsActive());
    EXPECT_EQ(LitPips(hud.ActionPoints()), 5);
    EXPECT_THAT(Faults(), testing::IsEmpty());
    Shot("upright");
    Turn({1920, 1080});
    RunFrames(2);
    EXPECT_THAT(Faults(), testing::IsEmpty());
    Shot("on-its-side");
}

TEST_F(FriendFarmTopHudTest, ThePointsAndTheBagFollowTheirChangesAtOnce) {
    FriendFarmTopHudController& hud = FriendFarmTopHudController::AddTo(Root());
    LoadTheValley();
    // No frame runs between a change and its check, so the view must answer within the call that
    // sets the value.
    Player().FriendFarmActionPoints().Set(5);
    EXPECT_EQ(LitPips(hud.ActionPoints()), 5);
    Player().FriendFarmActionPoints().Set(2);
    EXPECT_EQ(LitPips(hud.ActionPoints()), 2);

    Bag().AddResources({"ra_coal", 7});
    // The tag sets the limit in smaller type after the count; the plain text drops the tag and
    // leaves "7/20".
    EXPECT_EQ(hud.ItemsBackpackText().Text(), "7<size=55%>/20");
    EXPECT_EQ(hud.ItemsBackpackText().PlainText(), "7/20");
    Bag().AddResources({"Energy", 12});
    EXPECT_EQ(hud.EnergyBackpackText().PlainText(), "12/30");
}

}  // namespace
}  // namespace quoffles
