// The valley's animals in the real game, by taps alone: a gift that an animal holds out is collected by a
// tap on its bubble, one animal at a time, and the sheep beside the shop's ruins answers a tap with a talk.

#include <algorithm>
#include <map>

#include "board/grid/board.h"
#include "core/data/board/npc.h"
#include "economy/player/player.h"
#include "engine/graphics/camera.h"
#include "engine/runtime/screen.h"
#include "engine/runtime/service.h"
#include "objects/animals/npc.h"
#include "objects/animals/npc_manager.h"
#include "play/camera/area_manager.h"
#include "play/level/import_level.h"
#include "play/taps/action_manager.h"
#include "quests/manager/quest_manager.h"
#include "sdk/lang/lang.h"
#include "tests/driver/visible_widgets.h"
#include "tests/play/animals_fixture.h"
#include "tests/play/boot_test.h"
#include "ui/bubbles/bubble_text.h"
#include "ui/bubbles/bubble_text_manager.h"

namespace quoffles {
namespace {

class AnimalsPlayTest : public BootTest {
protected:
    AnimalsPlayTest() { options.launch.size = {540, 960}; }

    static NpcManager& Animals() { return *NpcManager::Instance(); }

    /// The animals come into the valley with the quests that bring them; these tests meet them before.
    static void BringTheAnimals() {
        for (std::string_view name :
             {NpcManager::kSheep, NpcManager::kBeaver, NpcManager::kRabbit, NpcManager::kRaccoon})
            QuestManager::Instance()->ShowNPC(name);
    }

    static std::vector<Npc*> Placed() {
        std::vector<Npc*> placed;
        for (const Handle<Npc>* npc :
             {&Animals().sheep, &Animals().beaver, &Animals().rabbit, &Animals().raccoon, &Animals().tiger}) {
            if (*npc && (*npc)->GetNode().IsActiveSelf()) placed.push_back(npc->Get());
        }
        return placed;
    }

    /// The gift bubbles over the board.
    static int GiftBubbles() {
        int shown = 0;
        for (const Node* bubble : BubbleTextManager::Instance()->GetNode().Children()) {
            if (bubble->Find("NpcGiftPanel")) ++shown;
        }
        return shown;
    }

    /// What the player holds of each kind that the animal may give.
    static std::map<std::string, int> Holdings(const Npc& npc) {
        std::map<std::string, int> held;
        for (const NKind& reward : npc.Item()->rewards)
            held[reward.kind] = Player::Instance()->GetAvailableAmount(reward.kind);
        return held;
    }

    /// Brings the animal into the middle of the view, as a drag of the player's would.
    static void LookAt(Driver& driver, const Npc& npc) {
        AreaManager::Instance()->ShowTarget(npc.GetNode().WorldPosition(), true);
        driver.Wait(1);
    }

    /// Taps the animal's figure where it stands now.
    static void TapOn(Driver& driver, const Npc& npc) {
        const Vec2 body = Vec2(npc.GetNode().WorldPosition()) + Vec2(0, 0.35f);
        driver.TapAt(Camera::Main()->WorldToScreen(body));
    }
};

TEST_F(AnimalsPlayTest, OnANewGameOneAnimalAtATimeHoldsOutAGiftAndATapOnItsBubbleCollectsIt) {
    Driver& driver = Boot();
    BringTheAnimals();
    ASSERT_GE(Placed().size(), 2u);
    // Every animal is due a gift on a new game; only one holds it out.
    for (int frame = 0; frame < 20 * 30; ++frame) {
        driver.RunFrames();
        ASSERT_LE(GiftBubbles(), 1);
    }
    const std::vector<Npc*> placed = Placed();
    const auto giver = std::ranges::find_if(placed, &Npc::OffersGift);
    ASSERT_NE(giver, placed.end());
    Npc& npc = **giver;
    LookAt(driver, npc);
    Shot("gift");
    // Its bubble is drawn as large as the interface's words, however near the view comes: grown with the
    // board, it covered what help pointed at.
    const auto panelHeight = [] {
        const std::vector<VisibleWidget> found = FindVisibleWidgets("NpcGiftPanel");
        return found.empty() ? 0.0f : found.front().rect.Size().y;
    };
    const float height = panelHeight();
    ASSERT_GT(height, 0);
    EXPECT_LT(height, 0.15f * static_cast<float>(Service<Screen>().Size().y))
        << "larger than the interface's";
    driver.Wheel(6);
    driver.Wait(1);
    EXPECT_NEAR(panelHeight(), height, 2);
    driver.Wheel(-6);
    driver.Wait(1);

    const std::map<std::string, int> before = Holdings(npc);
    driver.Tap("NpcGiftPanel");
    driver.WaitUntil([&npc] { return npc.Bubble() == nullptr; }, 2);
    driver.Wait(1);
    EXPECT_FALSE(npc.IsGift());
    EXPECT_EQ(GiftBubbles(), 0);
    // One of its rewards has come in.
    const std::map<std::string, int> after = Holdings(npc);
    const auto gained = std::ranges::count_if(npc.Item()->rewards, [&](const NKind& reward) {
        return after.at(reward.kind) > before.at(reward.kind);
    });
    EXPECT_EQ(gained, 1);
    // Another animal's gift comes in its turn.
    driver.WaitUntil([] { return GiftBubbles() == 1; }, 40);
    EXPECT_FALSE(npc.OffersGift());
}

TEST_F(AnimalsPlayTest, TheSheepBesideTheShopsRuinsAnswersATapWithATalkThatATapCloses) {
    options.prepare = AnimalsHaveJustGiven;
    Driver& driver = Boot();
    BringTheAnimals();
    Npc& sheep = *Animals().sheep;
    ASSERT_TRUE(sheep.GetNode().IsActiveSelf());
    LookAt(driver, sheep);
    TapOn(driver, sheep);
    driver.Wait(0.5);
    ActionManager& taps = *ActionManager::Instance();
    EXPECT_EQ(taps.LastSelectObject(), nullptr);
    EXPECT_EQ(taps.LastSelectNpc(), &sheep);
    ASSERT_NE(sheep.Bubble(), nullptr);
    const std::optional<std::string> said = sheep.Bubble()->Text();
    ASSERT_TRUE(said.has_value());
    std::vector<std::string> lines;
    for (int line = 1; line <= sheep.TalkMax(); ++line)
        lines.push_back(Lang::GetString(fmt::format("bubble_sheep{}", line)));
    EXPECT_THAT(lines, testing::Contains(*said));
    Shot("talk");

    driver.Tap(*said);
    driver.WaitUntil([&sheep] { return sheep.Bubble() == nullptr; }, 2);
    EXPECT_EQ(sheep.State(), Npc::StateType::Idle);
}

}  // namespace
}  // namespace quoffles
