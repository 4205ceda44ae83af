/*
 * Drives one hedgehog through a running scene and checks how orders, clips, clothes and his saved
 * record behave. Taps on work sites queue steps, frames are then run until he walks or jumps to
 * the work place, and the tasks' executedAt lists show when steps were really done. Several
 * expectations stand directly after a call with no frame run in between, and so pin down effects
 * that must happen within that call. The tests on saving go through Save and Commit before they
 * read the record back, while those on clothes and backpacks look at which nodes are active.
 */
#include <gmock/gmock.h>

#include "board/grid/isometric.h"
#include "board/path/find_path.h"
#include "core/storage/save_path.h"
#include "engine/animation/animator.h"
#include "engine/graphics/camera.h"
#include "engine/graphics/hit_shape.h"
#include "objects/hedgehog/hedgehog_clips.h"
#include "objects/hedgehog/hedgehog_clothes.h"
#include "objects/hedgehog/hedgehog_effect.h"
#include "save/game_state/save_flags.h"
#include "save/texts/file_crypt.h"
#include "tests/objects/hedgehog/hedgehog_fixture.h"

namespace quoffles {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

TEST_F(HedgehogTest, WalksToANearObjectOnlyWhileHeWalksAndWorksItsStepsHalfASecondApart) {
    Hedgehog& hedgehog = Make();
    hedgehog.SetPosition({0, 0});
    WorkSite& site = Site({9, 6});
    // Asked before the first tap, while he still stands at {0, 0}, so that his arrival is compared
    // with the place found before he set out.
    const Cell place = hedgehog.GetNode().Require<FindPath>().GetWorkPlace(site);
    site.Tap();
    site.Tap();  // while he is on his way: nothing new is queued
    EXPECT_TRUE(hedgehog.IsInAction());
    EXPECT_EQ(m_CancelShown, 1);

    // Starting to walk is a clip of its own, during which he keeps his place.
    const Vec3 start = hedgehog.WorldPosition();
    ASSERT_TRUE(RunUntil([&] { return hedgehog.IsMoving(); }));
    // IsMoving() is already true while the clip that starts the walk plays, so the loop covers
    // just that stretch and ends at the first frame of the walk clip. Positions are compared as
    // Vec2, which leaves z out.
    while (hedgehog.Body().CurrentState() != Hedgehog::kWalkClip) {
        EXPECT_EQ(Vec2(hedgehog.WorldPosition()), Vec2(start));
        RunFrames();
    }
    ASSERT_TRUE(RunUntil([&] { return site.Task().executedAt.size() == 2; }));
    EXPECT_EQ(hedgehog.CurrentPosition(), place);
    const std::vector<double>& at = site.Task().executedAt;
    EXPECT_NEAR(at[1] - at[0], Hedgehog::kStepSeconds, kStep * 1.5);

    RunFrames(3);
    EXPECT_FALSE(hedgehog.IsInAction());
    EXPECT_EQ(hedgehog.Body().CurrentState(), "stand");
    EXPECT_EQ(m_CancelHidden, 1);
}

TEST_F(HedgehogTest, EachBlowOfTheAxeShakesWhatItHitsAndAnEffectRisesWhereAnObjectAsks) {
    Hedgehog& hedgehog = Make();
    WorkSite& site = Site({8, 8});
    // With false as the last argument he isn't asked to jump to the object; the tests that need
    // him there at once pass true.
    site.m_Task = std::make_shared<CountingTask>(3, "axe", false);
    site.Tap();
    // Taken before any frame runs, so that both the shake and the return to rest are measured
    // against the untouched position.
    const Vec3 rest = site.GetNode().Position();
    // The clip's blow reaches him through the animation's event, and the stump shakes where it stands.
    ASSERT_TRUE(RunUntil([&] { return site.GetNode().Position() != rest; }, 3));
    EXPECT_TRUE(site.Task().executedAt.empty()) << "the blow lands before the step is done";
    RunSeconds(1);
    EXPECT_EQ(site.GetNode().Position(), rest);

    hedgehog.ShowParticleFX("harvest", &site.GetNode());
    hedgehog.ShowParticleFX("confetti", &site.GetNode());
    EXPECT_THAT(TakeLog(LogType::Warning), testing::Contains("HedgehogEffect: unknown effect: confetti"));
    Node* effect = Root().Find("harvest");
    ASSERT_NE(effect, nullptr) << "in the valley, where it stays when he walks on";
    // A smaller z is nearer the camera, so the effect has to lie in front of the object it rises
    // from.
    EXPECT_LT(effect->WorldPosition().z, site.GetNode().WorldPosition().z);
    RunSeconds(HedgehogEffect::kLifetime + 0.1);
    EXPECT_EQ(Root().Find("harvest"), nullptr);
}

TEST_F(HedgehogTest, JumpsStraightToAnObjectWhoseTaskAsksHimTo) {
    Hedgehog& hedgehog = Make();
    hedgehog.SetPosition({0, 0});
    WorkSite& site = Site({20, 15});
    site.m_Task = std::make_shared<CountingTask>(3, "saw", true);
    site.Tap();
    site.Tap();
    // No frame has run since the taps, so the jump must take place within the tap itself and not
    // in a later update.
    EXPECT_EQ(hedgehog.CurrentPosition(), hedgehog.GetNode().Require<FindPath>().GetWorkPlace(site));
    EXPECT_FALSE(hedgehog.IsMoving());
    // He lands with a hop, and then saws.
    RunFrames();
    EXPECT_EQ(hedgehog.Body().CurrentState(), "show");
    RunSeconds(0.4);
    // Looks for "saw" within the state's name, so a clip whose name merely contains it is accepted
    // too.
    EXPECT_THAT(std::string(hedgehog.Body().CurrentState()), HasSubstr("saw"));
}

TEST_F(HedgehogTest, CancellingGivesBackTheStepsOfAllQueuedWorkAndHidesTheButtonOnce) {
    Hedgehog& hedgehog = Make();
    hedgehog.SetPosition({0, 0});
    WorkSite& first = Site({6, 6});
    WorkSite& second = Site({12, 2});
    first.Tap();
    first.Tap();
    second.Tap();
    EXPECT_TRUE(hedgehog.ContainsAction(second));
    // A few frames let him set out but not reach a step, so the cancel falls while all three
    // queued steps are still to be done.
    RunFrames(5);
    hedgehog.CancelActions();
    EXPECT_FALSE(hedgehog.IsInAction());
    EXPECT_EQ(first.Task().Scheduled(), first.Task().Count());
    EXPECT_EQ(second.Task().Scheduled(), 0);
    // Time goes on after the cancel to show that no step left over from the queue is carried out
    // later.
    RunSeconds(2);
    EXPECT_TRUE(first.Task().executedAt.empty());
    // Work on two objects and three taps still show the button once, and one cancel hides it once:
    // it follows the queue as a whole, not the single orders.
    EXPECT_EQ(m_CancelShown, 1);
    EXPECT_EQ(m_CancelHidden, 1);
}

TEST_F(HedgehogTest, ThePlayersOwnOrdersWaitWhileWorkIsQueuedButNotOtherwise) {
    Hedgehog& hedgehog = Make();
    hedgehog.SetPosition({0, 0});
    // With nothing queued the warp takes effect within the call, which is what makes the refusal
    // further down meaningful.
    hedgehog.WarpTo({3, 3}, true);
    EXPECT_EQ(hedgehog.CurrentPosition(), Cell(3, 3));

    WorkSite& site = Site({10, 10});
    site.m_Task = std::make_shared<CountingTask>(3, "axe", true);
    site.Tap();
    Site({14, 4}).Tap();
    // The task makes him jump, so by now he stands at the first site; this is the cell that he has
    // to keep.
    const Cell working = hedgehog.CurrentPosition();
    // Neither order may move him now: a warp would show as another cell, and a walk as IsMoving()
    // within the next three frames.
    hedgehog.WarpTo({1, 1}, true);
    hedgehog.GoToPlace({2, 2}, true);
    RunFrames(3);
    EXPECT_EQ(hedgehog.CurrentPosition(), working);
    EXPECT_FALSE(hedgehog.IsMoving());
}

TEST_F(HedgehogTest, AFailedStepEndsTheWorkAndLeavesTheButtonToTheFailure) {
    Hedgehog& hedgehog = Make();
    WorkSite& site = Site({4, 4});
    // "dance" is no clip of his, which gives the warning checked at the end; the failure of the
    // step itself comes from m_Fails.
    site.m_Task = std::make_shared<CountingTask>(3, "dance", true);
    site.m_Task->m_Fails = true;
    site.Tap();
    RunSeconds(1);
    EXPECT_FALSE(hedgehog.IsInAction());
    // The count stays at 0 although the work is over, unlike after CancelActions, which hides the
    // button once.
    EXPECT_EQ(m_CancelHidden, 0);
    EXPECT_THAT(TakeLog(LogType::Warning), testing::Contains("Animation dance is unknown"));
}

TEST_F(HedgehogTest, AWorkClipShowsItsToolUntilItStopsAndEveryClipHasItsStart) {
    Hedgehog& hedgehog = Make();
    Animator& body = hedgehog.Body();
    RunSeconds(0.6);  // his hop as he appears
    for (const std::string_view name : WorkClipNames()) {
        hedgehog.StartAnimationAction(name);
        RunFrames(10);
        EXPECT_EQ(body.CurrentState(), name);
        hedgehog.StopAnimationAction(name);
        RunFrames(2);
        EXPECT_NE(body.CurrentState(), name);
        // Leaving the state isn't enough: the animator's value under the clip's name must be back
        // at 0 as well.
        EXPECT_EQ(body.Get(name), 0) << name;
    }
    hedgehog.StartAnimationAction("axe");
    RunFrames();
    Node& axe = *hedgehog.Root().Find("Mirror/Whole/Torso/ArmNear/Grip/tool_axe");
    EXPECT_TRUE(axe.IsActiveSelf());
    hedgehog.StopAnimationAction("axe");
    // Checked without running a frame, so the tool has to be hidden by StopAnimationAction itself
    // and not by a later update of the clip.
    EXPECT_FALSE(axe.IsActiveSelf());
}

TEST_F(HedgehogTest, WhenHisCellIsBuiltOverHeJumpsToTheNearestFreeOneOrAtWorkToTheObjectsNewPlace) {
    Hedgehog& hedgehog = Make();
    hedgehog.SetPosition({5, 5});
    m_Level.Make("bl_shed", {6, 6}, {2, 2});
    // He must have moved as soon as the shed is made, since no frame runs in between. This also
    // proves that the shed reaches his cell, without which the next check would say nothing.
    EXPECT_NE(hedgehog.CurrentPosition(), Cell(5, 5));
    EXPECT_FALSE(m_Level.board.CellOccupiedByObject(hedgehog.CurrentPosition()));

    // At work: something comes onto his place before the site, so he works from the one beside it.
    WorkSite& site = Site({20, 20});
    const FindPath& finder = hedgehog.GetNode().Require<FindPath>();
    const Cell place = finder.GetWorkPlace(site);
    site.Tap();
    site.Tap();
    // Two steps are queued and only one is awaited, so he is at the site with work left when his
    // cell is taken.
    ASSERT_TRUE(RunUntil([&] { return site.Task().executedAt.size() == 1; }));
    ASSERT_EQ(hedgehog.CurrentPosition(), place);
    m_Level.Make("bl_shed", place, {1, 1});
    // The finder is asked again because the new shed changes its answer; the next line makes sure
    // that it really is another cell.
    EXPECT_EQ(hedgehog.CurrentPosition(), finder.GetWorkPlace(site));
    EXPECT_NE(hedgehog.CurrentPosition(), place);
    EXPECT_TRUE(RunUntil([&] { return site.Task().executedAt.size() == 2; })) << "and works on";
}

TEST_F(HedgehogTest, StandingOutOfSightHeWalksBackIntoTheViewUnlessToldToStay) {
    Root().AddChild("Camera").Add<Camera>().GetNode().SetPosition(
        Vec3(Vec2(Isometric::PosToScreen(Vec2(12, 12))), -50));
    Hedgehog& hedgehog = Make();
    hedgehog.WarpTo({1, 8}, true);
    RunSeconds(12);
    EXPECT_EQ(hedgehog.CurrentPosition(), Cell(1, 8)) << "in plain view he stays where he is";

    hedgehog.m_AllowWalkingWhileIdle = false;
    // A tall thing just before him, whose picture covers him.
    Node& wall = Root().AddChild("Wall");
    const Vec3 feet = hedgehog.WorldPosition();
    // Only 0.1 less in z puts the wall in front of him, while its x and y stay at his feet.
    wall.SetPosition(Vec3(Vec2(feet), feet.z - 0.1f));
    wall.Add<HitShape>(FigureOf(Rect{{-0.5f, 0}, {0.5f, 1.2f}}));
    hedgehog.Stop(false);  // he looks about him whenever he has come to a stop
    RunSeconds(12);
    EXPECT_EQ(hedgehog.CurrentPosition(), Cell(1, 8));

    hedgehog.m_AllowWalkingWhileIdle = true;
    // Both conditions are needed: his cell may change while he is still walking, and the test is
    // to end once he has arrived somewhere else.
    ASSERT_TRUE(
        RunUntil([&] { return hedgehog.CurrentPosition() != Cell(1, 8) && !hedgehog.IsMoving(); }, 30));
}

TEST_F(HedgehogTest, HeStepsAsideWhileSomethingIsBeingPlaced) {
    Hedgehog& hedgehog = Make();
    Node& figure = *hedgehog.Root().Find("Mirror");
    // The modes alternate between hiding and showing him, so he has to come back each time and not
    // just disappear once.
    for (const auto& [mode, shown] : {std::pair{InteractionMode::ADD_BUILDING, false},
                                      {InteractionMode::PLANT, true},
                                      {InteractionMode::MOVE_OBJECT, false},
                                      {InteractionMode::NONE, true}}) {
        m_Mode = mode;
        RunFrames();
        EXPECT_EQ(figure.IsActiveSelf(), shown) << static_cast<int>(mode);
    }
}

TEST_F(HedgehogTest, WearsOneItemOfEachTypeAndIgnoresWhatHeHasNoPiecesOf) {
    Hedgehog& hedgehog = Make();
    HedgehogClothes& clothes = hedgehog.Clothes();
    ASSERT_GE(clothes.Entries().size(), 3u) << "the art dresses him in a hat, a vest and boots";
    hedgehog.SetClothes("ct_common_hat");
    hedgehog.SetClothes("ct_common_boots");
    // An item without pieces must leave the hat and boots as they are, which the three lookups
    // below confirm.
    hedgehog.SetClothes("ct_unknown_cape");
    EXPECT_EQ(hedgehog.GetClothes(Data::ClothesType::Hat), "ct_common_hat");
    EXPECT_EQ(hedgehog.GetClothes(Data::ClothesType::Boots), "ct_common_boots");
    EXPECT_EQ(hedgehog.GetClothes(Data::ClothesType::Vest), std::nullopt);
    for (const HedgehogClothes::Entry& entry : clothes.Entries()) {
        const bool worn = entry.name == "ct_common_hat" || entry.name == "ct_common_boots";
        // Each piece is compared with worn both ways, so a vest piece left visible fails just as a
        // missing hat does.
        for (const Handle<Node>& piece : entry.pieces) EXPECT_EQ(piece->IsActiveSelf(), worn) << entry.name;
    }
    clothes.ClearClothes();
    EXPECT_EQ(hedgehog.GetClothes(Data::ClothesType::Hat), std::nullopt);

    // The travel backpack: none until it is filled, then the one that suits the fill.
    Node& packs = *hedgehog.Root().Find("Mirror/Whole/Torso");
    EXPECT_FALSE(packs.Find("pack_0")->IsActiveSelf());
    clothes.SetBackpackSize(1);
    EXPECT_TRUE(packs.Find("pack_2")->IsActiveSelf());
    EXPECT_FALSE(packs.Find("pack_0")->IsActiveSelf());
}

TEST_F(HedgehogTest, ShowsTheBackpackThatSuitsItsFill) {
    // The component is used without a hedgehog, so that the number of packs is set here and not by
    // his figure.
    HedgehogClothes& clothes = Root().AddChild("Clothes").Add<HedgehogClothes>();
    std::vector<Node*> packs;
    for (int i = 0; i < 4; ++i) {
        packs.push_back(&Root().AddChild("Pack"));
        clothes.AddBackpack(*packs.back());
    }
    // The expected index equals the fill times the four packs, rounded down and held at 3: 0.24
    // gives 0.96 and so pack 0, 0.5 gives 2, 0.99 gives 3.96 and so 3, and both 1.0 and 7.0 end at
    // the last pack.
    for (const auto& [fill, shown] :
         {std::pair{0.0f, 0}, {0.24f, 0}, {0.5f, 2}, {0.99f, 3}, {1.0f, 3}, {7.0f, 3}}) {
        clothes.SetBackpackSize(fill);
        for (int i = 0; i < 4; ++i) EXPECT_EQ(packs[i]->IsActiveSelf(), i == shown) << fill;
    }
}

TEST_F(HedgehogTest, KeepsHisCellAndClothesAcrossALaunch) {
    Hedgehog& hedgehog = Make();
    hedgehog.SetPosition({7, 3});
    hedgehog.SetClothes("ct_common_hat");
    hedgehog.SetClothes("ct_common_vest");
    Hedgehog::Save(hedgehog.GetSerializationData());
    Commit();
    const std::string text = FileCrypt::ReadAllText(Utils::ToSavePath(SF_HEDGEHOG));
    // The whole text has to match, so the order of the members counts too. The world position may
    // hold any numbers, and the boots he doesn't wear are written as null.
    EXPECT_THAT(text,
                testing::MatchesRegex(R"(\{"position":\[.*\],"tilePosition":\[7,3\],"vest":"ct_common_vest",)"
                                      R"("hat":"ct_common_hat","boots":null\})"));

    RelaunchSave();
    Cell cell;
    EXPECT_TRUE(Hedgehog::LoadPosition(cell));
    EXPECT_EQ(cell, Cell(7, 3));
    Hedgehog& again = Make();
    EXPECT_EQ(again.CurrentPosition(), Cell(7, 3));
    EXPECT_EQ(Vec2(again.WorldPosition()), Vec2(Isometric::PosToScreen(Vec2(7, 3))));
    EXPECT_EQ(again.GetClothes(Data::ClothesType::Vest), "ct_common_vest");
    EXPECT_EQ(again.GetClothes(Data::ClothesType::Hat), "ct_common_hat");
}

TEST_F(HedgehogTest, AnOldRecordWithoutACellPutsHimAtItsWorldPointAndABadOneIsPassedOver) {
    // The cell [0,0] stands for no cell here, so he is placed by the world position instead.
    FileCrypt::WriteAllText(
        Utils::ToSavePath(SF_HEDGEHOG),
        R"({"position":[1.5,-2,0],"tilePosition":[0,0],"vest":null,"hat":"ct_common_hat"})");
    Commit();
    Hedgehog& hedgehog = Make();
    EXPECT_EQ(Vec2(hedgehog.WorldPosition()), Vec2(1.5f, -2));
    EXPECT_EQ(hedgehog.GetClothes(Data::ClothesType::Hat), "ct_common_hat");

    FileCrypt::WriteAllText(Utils::ToSavePath(SF_HEDGEHOG), "[not a record");
    Commit();
    // Starts away from {0, 0} so that the check below can tell a cell that was reset from one that
    // was left untouched.
    Cell cell{4, 4};
    EXPECT_FALSE(Hedgehog::LoadPosition(cell));
    EXPECT_EQ(cell, Cell(0, 0));
    TakeLog(LogType::Warning);
}

TEST_F(HedgehogTest, AFriendsValleyKeepsNoRecordOfHimAndPutsHimNotWhereHeStoodAtHome) {
    Hedgehog& home = Make();
    home.SetPosition({7, 3});
    home.SetClothes("ct_common_hat");
    Hedgehog::Save(home.GetSerializationData());
    Commit();
    // His home figure is removed first, so that the one added for the visit is alone in the scene.
    home.GetNode().Destroy();
    RunFrames();

    Hedgehog& hedgehog = Hedgehog::AddTo(Root(), ValleyMode::FRIEND);
    const Cell spawn = hedgehog.CurrentPosition();
    int ready = 0;
    // Connected before any frame runs, so that the event can't be missed; it has to come exactly
    // once in two frames.
    hedgehog.evValleyReady.Connect(*this, [&] { ++ready; });
    RunFrames(2);
    EXPECT_EQ(ready, 1);
    EXPECT_EQ(hedgehog.CurrentPosition(), spawn) << "the place he has in his own valley";
    EXPECT_EQ(hedgehog.GetClothes(Data::ClothesType::Hat), "ct_common_hat") << "his clothes go with him";
    // Moved to a cell other than {7, 3}, so that a visit which did write its place would show in
    // the record loaded below.
    hedgehog.SetPosition({2, 2});
    Hedgehog::Save(hedgehog.GetSerializationData());
    Commit();
    Cell cell;
    EXPECT_TRUE(Hedgehog::LoadPosition(cell));
    EXPECT_EQ(cell, Cell(7, 3)) << "the visit leaves the record of his own valley alone";
    EXPECT_TRUE(hedgehog.Root().IsActiveSelf()) << "shown once the level is loaded";
}

}  // namespace
}  // namespace quoffles
