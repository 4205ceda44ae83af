/*
 * Puts 3D hedgehog views on a test canvas and checks their numbering, camera turn, animation
 * timing and clothes. The tests work through the avatar's own accessors: the render texture's
 * frame tells where the camera looks, the animator tells which moves were asked for, and the
 * clothes object tells what is worn. Timing tests let a known number of seconds pass and then
 * compare the idle delay that is left.
 */
#include "features/hud/avatar/avatar_3d.h"

#include <gmock/gmock.h>

#include "engine/animation/animator.h"
#include "engine/widgets/stage_view.h"
#include "objects/hedgehog/hedgehog.h"
#include "objects/hedgehog/hedgehog_clothes.h"
#include "tests/ui_support/kit_test.h"
#include "ui/kit/kit.h"

namespace quoffles {
namespace {

/// Three guests' cards, as a list of them would show them: each its own hedgehog, dressed by its owner.
class Avatar3DTest : public KitTest {
protected:
    Avatar3D& Make() { return Avatar3D::AddTo(Ui()); }

    // Avatars are appended in the order of the owners list, so index 0 wears nothing, 1 a hat and
    // 2 all three pieces. Just the middle one is active.
    void Cards() {
        using namespace ui;
        Handle<Node> row;
        Stack().Bind(row).Align(Spot::kCenter).AddTo(Ui()).Require<Box>().Stretch();
        const std::vector<std::vector<const char*>> owners{
            {}, {"ct_common_hat"}, {"ct_common_hat", "ct_common_vest", "ct_common_boots"}};
        for (std::size_t i = 0; i < owners.size(); ++i) {
            Handle<Node> tile;
            Tile().Bind(tile).AddTo(*row);
            Avatar3D& avatar = Avatar3D::AddTo(*tile);
            avatar.SetCameraIncline();
            // Clearing first makes the outfit depend on the list alone. The first guest's list is
            // empty, and its hat must later read as nullopt.
            avatar.GetHedgehogClothes().ClearClothes();
            for (const char* kind : owners[i]) avatar.GetHedgehogClothes().SetClothes(kind);
            avatar.SetActive(i == 1);
            m_Avatars.push_back(&avatar);
        }
    }

    // Plain pointers that own nothing: the avatars belong to the tiles, so an entry is good only
    // while its tile lives.
    std::vector<Avatar3D*> m_Avatars;
};

// The first copy must get 1, so the count has to start afresh for this test whatever was made
// before it.
TEST_F(Avatar3DTest, CopiesAreNumberedToAHundredAndThenFromNoughtAgain) {
    std::vector<int> numbers;
    numbers.reserve(102);
    for (int i = 0; i < 102; ++i) numbers.push_back(Make().Number());
    EXPECT_EQ(numbers[0], 1);
    EXPECT_EQ(numbers[99], 100);
    EXPECT_EQ(numbers[100], 0);
    EXPECT_EQ(numbers[101], 1);
    // Each view looks at its own figure, however far along it stands.
    Avatar3D& last = Make();
    // This is the 103rd copy. The 102nd had number 1, so this one has 2 and the middle of its
    // frame lies at twice kSpacing.
    const Rect frame = last.RenderTexture().Frame();
    EXPECT_NEAR((frame.min.x + frame.max.x) / 2, Avatar3D::kSpacing * static_cast<float>(last.Number()),
                0.01f);
}

TEST_F(Avatar3DTest, TurnsTheViewOnlyOnce) {
    Avatar3D& avatar = Make();
    const Rect straight = avatar.RenderTexture().Frame();
    avatar.SetCameraIncline();
    const Rect turned = avatar.RenderTexture().Frame();
    avatar.SetCameraIncline();
    EXPECT_TRUE(avatar.IsCameraInclined());
    EXPECT_NE(turned.min.x, straight.min.x);
    // Exact equality: a second call may not add even a small further turn.
    EXPECT_EQ(avatar.RenderTexture().Frame().min.x, turned.min.x);
}

TEST_F(Avatar3DTest, WavesWhenChosenIdlesWhileActiveAndKeepsItsDelayWhenSetAside) {
    Avatar3D& avatar = Make();
    Animator& animator = avatar.GetAnimator();
    RunSeconds(5);
    EXPECT_FLOAT_EQ(avatar.IdleDelay(), Avatar3D::kFirstIdleDelay) << "no idling while inactive";

    avatar.SetActive(true);
    RunFrames();
    EXPECT_EQ(animator.Get(Hedgehog::kGreeting), 1);
    RunSeconds(2);
    avatar.SetActive(false);
    EXPECT_EQ(animator.Get(Hedgehog::kIdle), 0);
    // About two active seconds have been counted off; the tolerance takes up the extra frames. The
    // next two seconds are inactive and must leave this value as it is.
    const float left = avatar.IdleDelay();
    EXPECT_NEAR(left, Avatar3D::kFirstIdleDelay - 2, 0.1f);
    RunSeconds(2);
    EXPECT_FLOAT_EQ(avatar.IdleDelay(), left);
    EXPECT_EQ(animator.Get(Hedgehog::kGreeting), 0) << "the wave ends after three seconds";

    avatar.SetActive(true);
    // The 0.1 s carries the delay past zero, so a new one is drawn. Even the shortest, 5 s, has
    // then lost little more than 0.1 s and stays above 4.5.
    RunSeconds(left + 0.1);
    EXPECT_GE(avatar.IdleDelay(), 4.5f) << "an idle was asked for, and the next is 5 to 9 s off";
}

TEST_F(Avatar3DTest, GuestCardsShowTheirOwnersDressed) {
    Cards();
    RunSeconds(1);
    EXPECT_EQ(m_Avatars[2]->GetHedgehogClothes().GetClothes(Data::ClothesType::Boots), "ct_common_boots");
    EXPECT_EQ(m_Avatars[0]->GetHedgehogClothes().GetClothes(Data::ClothesType::Hat), std::nullopt);
    Shot("cards-upright");
    Turn({1920, 1080});
    RunFrames(2);
    Shot("cards-side");
}

}  // namespace
}  // namespace quoffles
