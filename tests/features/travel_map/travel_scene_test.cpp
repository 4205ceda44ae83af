/*
 * Plays the travel map through its start, its journey button, the emptying of the backpack, the
 * learn arrow and the hedgehog on it. A typical test prepares the player, the bag or the save,
 * opens the map with Open or, for a journey, with OpenWithJourneys, lets game time pass, and then
 * reads labels, dialogs and stores. The source of valleys finds none, so a journey here ends in a
 * message at the latest. The timed tests stop just before and just after a limit, so a change to
 * the map's delays shows up in them.
 */
#include "features/travel_map/travel_scene.h"

#include <gmock/gmock.h>

#include "economy/drops/drop_icon.h"
#include "economy/player/player.h"
#include "economy/player/player_requests.h"
#include "economy/storage/backpack.h"
#include "engine/animation/animator.h"
#include "engine/text/label.h"
#include "engine/widgets/controls/button.h"
#include "features/travel/friend_level_provider.h"
#include "features/travel/travel_offers.h"
#include "features/travel/travelling.h"
#include "features/travel_map/hedgehog_travel.h"
#include "features/travel_map/travel_learn_arrow.h"
#include "objects/hedgehog/hedgehog.h"
#include "objects/hedgehog/hedgehog_clothes.h"
#include "save/container/transaction.h"
#include "save/texts/file_crypt.h"
#include "sdk/lang/lang.h"
#include "tests/features/travel_map/travel_fixture.h"
#include "tests/support/memory_storage.h"
#include "ui/dialogs/dialog_manager.h"
#include "ui/dialogs/message_dialog.h"
#include "ui/dialogs/screen_lock_dialog.h"
#include "ui/scenes/scene_director.h"

namespace quoffles {
namespace {

/// A source of valleys that finds none, and counts the asks.
class NoValleys final : public IFriendLevelProvider {
public:
    Task<std::shared_ptr<Level>> GetRandomFriendLevel() override {
        ++asked;
        co_return nullptr;
    }
    // No coroutine, so it throws at the call itself and not when the task is awaited.
    Task<std::shared_ptr<Level>> GetFriendLevel(UserId) override {
        throw std::runtime_error("no such valley");
    }

    int asked = 0;
};

/// The map with the journeys' service, whose source finds no valley.
class TravelSceneTest : public TravelTest {
protected:
    TravelSceneTest() {
        // A trader who never comes.
        UseTable<Data::TravelOffersData>(R"([
            {"level": 1, "goods_groups": ["Basic"], "goods_groups_probs": [1]},
            {"level": 2, "goods_groups": ["Basic"], "goods_groups_probs": [1]}])");
        Dialogs().Route<ShowScreenLockDialog, ScreenLockDialog>();
        m_Travelling = Root()
                           .AddChild("Travelling")
                           .Add<Travelling>(Player().GetStorage(), m_Valleys, Bag(),
                                            DataRegistry::Get<Data::TravelOffersData>());
    }

    /// The map, on the journeys' service, started.
    TravelScene& OpenWithJourneys() {
        TravelScene& scene = TravelScene::AddTo(Root());
        // Before the first frame runs, so the service is in place when the map starts.
        scene.Construct(*m_Travelling);
        RunFrames();
        return scene;
    }

    /// The message box that is open, or a failure.
    static MessageDialog& Message() {
        auto* dialog = dynamic_cast<MessageDialog*>(DialogManager::Instance()->TopDialog().Get());
        if (!dialog || !dialog->IsOpen()) throw std::runtime_error("no message is open");
        return *dialog;
    }

    NoValleys m_Valleys;
    Handle<Travelling> m_Travelling;
};

TEST_F(TravelTest, TheAdminsLineCountsTheValleysToEachOfferThatIsSet) {
    struct Case {
        int first, second, third, visited;
        const char* shown;
    };
    // An offer is shown as its position less the valleys visited, and a position of 0 is left out:
    // with 2 visited, 3 and 12 give 1 and 10. An offer that is due gives 0, as 4 - 4 in the last
    // case, and is still listed.
    for (const Case& c :
         {Case{3, 0, 12, 2, "ADMIN: Travel Offers 1,10"}, Case{0, 0, 0, 5, "ADMIN: Travel Offers not found"},
          Case{4, 6, 9, 4, "ADMIN: Travel Offers 0,2,5"}}) {
        MemoryStorage bag;
        bag.SetValue(Backpack::FIRST_OFFER_POS, c.first);
        bag.SetValue(Backpack::SECOND_OFFER_POS, c.second);
        bag.SetValue(Backpack::THIRD_OFFER_POS, c.third);
        bag.SetValue(Backpack::BOARDS_VISITED, c.visited);
        EXPECT_EQ(TravelScene::AdminTravelOfferIndexes(bag), c.shown);
    }
}

TEST_F(TravelSceneTest, ItShowsTheBagsLimitsAndOffersOnlyTheUpgradesThatAreLeft) {
    Player().Kcal().Set(42);
    TravelScene& scene = Open();
    EXPECT_EQ(scene.KCalCountLabel().Text(), "42");
    EXPECT_EQ(scene.ItemsBackpackCapacityLabel().Text(), "20");
    EXPECT_EQ(scene.EnergyBackpackCapacityLabel().Text(), "30");
    EXPECT_TRUE(scene.ItemsBackpackButton().GetNode().IsActiveSelf());
    EXPECT_FALSE(scene.EnergyBackpackButton().GetNode().IsActiveSelf()) << "its table has one level";

    Player().Kcal().Set(7);
    // The second level, with room for 30, is the table's last, so the items button goes as well.
    // No frame is run before the checks: the labels follow the change at once.
    Bag().UpgradeCapacityLevel();
    EXPECT_EQ(scene.KCalCountLabel().Text(), "7");
    EXPECT_EQ(scene.ItemsBackpackCapacityLabel().Text(), "30");
    EXPECT_FALSE(scene.ItemsBackpackButton().GetNode().IsActiveSelf());
    EXPECT_THAT(Faults(), testing::IsEmpty());
    Turn({1920, 1080});
    RunFrames();
    EXPECT_THAT(Faults(), testing::IsEmpty());
}

TEST_F(TravelSceneTest, InRussianTooEverythingFitsUprightAndOnItsSide) {
    SetLanguage(Lang::Locale::RU);
    Player().Kcal().Set(12345);
    // After 24 journeys the button asks 200 kcal, where the first journey costs 1. This price and
    // the five-digit counter bring longer numbers into the layout check.
    m_Travelling->Travels().Set(24);
    TravelScene& scene = OpenWithJourneys();
    EXPECT_EQ(scene.TravelButtonKCalLabel().Text(), "200");
    EXPECT_THAT(Faults(), testing::IsEmpty());
    Shot("ru-upright");
    Turn({1920, 1080});
    RunFrames(2);
    EXPECT_THAT(Faults(), testing::IsEmpty());
    Shot("ru-on-its-side");
}

TEST_F(TravelSceneTest, TooLittleKcalIsRefusedBeforeAnyValleyIsSoughtAndHelpPointsAtTheProvisions) {
    Player().Kcal().Set(0);
    TravelScene& scene = OpenWithJourneys();
    EXPECT_EQ(scene.TravelButtonKCalLabel().Text(), "1");
    EXPECT_EQ(scene.TodayTravelsLabel().Text(), "Journeys today: 0");

    scene.OnTravelButtonClick();
    RunFrames(3);
    EXPECT_EQ(Message().Message(), Lang::GetString("no_kcal"));
    EXPECT_FALSE(DialogManager::IsDialogOpen<ScreenLockDialog>());
    // Both zeros show the order: the price is checked before the source is asked or the journey
    // counted.
    EXPECT_EQ(m_Valleys.asked, 0);
    EXPECT_EQ(m_Travelling->Travels().Value(), 0);

    ASSERT_EQ(Message().Buttons().size(), 2u);
    RunSeconds(1);
    TapOn(Message().Buttons()[1]->GetNode());
    RunSeconds(0.5);
    EXPECT_TRUE(scene.LearnArrow().IsShown());
    EXPECT_EQ(scene.LearnArrow().Target(), &scene.AddKCalButton().GetNode());
}

TEST_F(TravelSceneTest, AJourneyWithoutAValleyEndsInTheServersMessageAndCostsNothing) {
    // Enough for the price of 1, so the service goes on to ask the source, which gives null.
    Player().Kcal().Set(5);
    TravelScene& scene = OpenWithJourneys();
    scene.OnTravelButtonClick();
    RunFrames(3);
    EXPECT_EQ(m_Valleys.asked, 1);
    EXPECT_EQ(Message().Message(), Lang::GetString("bad_server_answer"));
    EXPECT_FALSE(DialogManager::IsDialogOpen<ScreenLockDialog>());
    // All 5 are left: a journey that found no valley is neither paid for nor counted.
    EXPECT_EQ(Player().Kcal().Value(), 5);
    EXPECT_EQ(m_Travelling->Travels().Value(), 0);
}

TEST_F(TravelSceneTest, AnEmptyBagIsLeftAloneOnArrival) {
    TravelScene& scene = Open();
    RunSeconds(1);
    EXPECT_EQ(scene.ThrownDrops(), 0);
    EXPECT_EQ(Player().Energy().Value(), 0);
}

TEST_F(TravelSceneTest, TheBagIsEmptiedIntoTheStoresWithAnIconForEachKind) {
    Bag().AddResources({"Energy", 12});
    Bag().AddResources({"ra_coal", 3});
    Bag().AddResources({"fr_pear", 2});
    Bag().AddOfferResources(std::vector<NKind>{{"ra_iron", 4}});
    // Kept in the bag's own storage beside the goods, so the emptying must not simply clear that
    // storage: the distances to the offers are reckoned from this count.
    Bag().GetStorage().SetValue(Backpack::BOARDS_VISITED, 3);
    TravelScene& scene = Open();
    RunSeconds(TravelScene::kPurgeDelay / 2);
    EXPECT_EQ(scene.ThrownDrops(), 0) << "it waits a moment after the start";

    // One and a half delays have passed after this. The 12 + 3 + 2 + 4 pieces make four icons, as
    // the icons go by kind and not by piece.
    RunSeconds(TravelScene::kPurgeDelay);
    EXPECT_EQ(scene.ThrownDrops(), 4);
    EXPECT_EQ(Player().Energy().Value(), 12);
    EXPECT_EQ(Player().GetStorage().GetValue("ra_coal"), 3);
    EXPECT_EQ(Player().GetStorage().GetValue("fr_pear"), 2);
    EXPECT_EQ(Player().GetStorage().GetValue("ra_iron"), 4);
    EXPECT_TRUE(Bag().IsEmpty());
    EXPECT_EQ(Bag().GetStorage().GetValue(Backpack::BOARDS_VISITED), 3) << "the trader's count stays";
    // The icons fly home and are gone.
    RunSeconds(3);
    EXPECT_EQ(Root().FindInChildren<DropIcon>(), nullptr);
}

TEST_F(TravelSceneTest, ALevelUpFromTheBagsExperienceIsSeenBeforeTheBagIsEmptied) {
    // 15 is past the 10 that level 2 needs, so crediting it asks for the level-up dialog.
    Bag().AddResources({"Exp", 15});
    Bag().AddResources({"ra_coal", 3});
    TravelScene& scene = Open();
    RunSeconds(1);
    EXPECT_EQ(Player().Experience().Value(), 15);
    EXPECT_EQ(Bag().Experience(), 0) << "credited and taken out in one step";
    const Handle<BaseDialog> levelUp = DialogManager::GetDialog<LevelUpStandIn>();
    ASSERT_TRUE(levelUp && levelUp->IsOpen());
    EXPECT_EQ(scene.ThrownDrops(), 0);
    // The emptying has stopped halfway: the experience is out, while the 3 coal wait for the
    // dialog to close.
    EXPECT_EQ(Bag().GetItemsCount(), 3);

    levelUp->Close();
    RunSeconds(1);
    EXPECT_EQ(scene.ThrownDrops(), 1);
    EXPECT_EQ(Player().GetStorage().GetValue("ra_coal"), 3);
    EXPECT_TRUE(Bag().IsEmpty());
    EXPECT_EQ(Player().Experience().Value(), 15) << "once";
}

TEST_F(TravelSceneTest, TheLearnArrowPointsAtTheAskedButtonAndHidesThreeSecondsAfterTheLastAsk) {
    TravelScene& scene = Open();
    TravelLearnArrow& arrow = scene.LearnArrow();
    EXPECT_FALSE(arrow.IsShown());

    scene.ShowLearnArrow(TravelLearn::Travel());
    EXPECT_TRUE(arrow.IsShown());
    EXPECT_EQ(arrow.Target(), &scene.TravelButton().GetNode());
    EXPECT_EQ(arrow.GetSide(), TravelLearnArrow::Side::Above);
    // Screen y grows upward here, so above means that the arrow's lowest edge clears the button's
    // top.
    EXPECT_GT(ScreenRect(arrow.GetNode()).min.y, ScreenRect(scene.TravelButton().GetNode()).max.y);

    RunSeconds(2);
    scene.ShowLearnArrow(TravelLearn::Backpack());
    EXPECT_EQ(arrow.Target(), &scene.ItemsBackpackButton().GetNode());
    EXPECT_EQ(arrow.GetSide(), TravelLearnArrow::Side::Below);
    EXPECT_LT(ScreenRect(arrow.GetNode()).max.y, ScreenRect(scene.ItemsBackpackButton().GetNode()).min.y);
    // Now it is four seconds since the first ask but two since the second. The 1.2 that follow
    // make 3.2 since the second, past the three allowed.
    RunSeconds(2);
    EXPECT_TRUE(arrow.IsShown()) << "the second ask starts the time anew";
    RunSeconds(1.2);
    EXPECT_FALSE(arrow.IsShown());

    scene.ShowLearnArrow(TravelLearn::Energy());
    // This button is hidden, as the energy table has one level, but the arrow still takes it as
    // its target.
    EXPECT_EQ(arrow.Target(), &scene.EnergyBackpackButton().GetNode());
    scene.ShowLearnArrow(TravelLearn::Provision("fd_pie"));
    EXPECT_EQ(arrow.Target(), &scene.AddKCalButton().GetNode());
    scene.HideLearnArrow();
    EXPECT_FALSE(arrow.IsShown());
}

TEST_F(TravelSceneTest, TheLearnArrowsTimeCountsFromWhenTheMapHasFadedIn) {
    SceneDirector::AddTo(Root());
    SceneDirector::ShowPreload();
    TravelScene& scene = Open();
    scene.ShowLearnArrow(TravelLearn::Travel());
    // Longer than the arrow's whole time, so it would be gone if the time ran under the cover.
    RunSeconds(TravelScene::kLearnArrowSeconds + 1);
    EXPECT_TRUE(scene.LearnArrow().IsShown()) << "the map is still covered";

    SceneDirector::FadeIn();
    RunFrames();
    // The fade must still be under way here, or the next check could not tell a count from the
    // fade's start from one that begins at its end.
    ASSERT_FALSE(SceneDirector::IsUncovered());
    RunSeconds(TravelScene::kLearnArrowSeconds);
    EXPECT_TRUE(scene.LearnArrow().IsShown()) << "the fade took some of the time";
    // The fade takes less than this extra second, so the arrow's full time after it is over by
    // now.
    RunSeconds(1);
    EXPECT_FALSE(scene.LearnArrow().IsShown());
}

TEST_F(TravelSceneTest, TheMapsHedgehogWearsWhatTheSavedOneWears) {
    const auto worn = [](const HedgehogTravel& hedgehog) {
        std::vector<std::string> kinds;
        for (const Data::ClothesType type :
             {Data::ClothesType::Vest, Data::ClothesType::Hat, Data::ClothesType::Boots})
            if (const auto kind = hedgehog.Clothes().GetClothes(type)) kinds.push_back(*kind);
        return kinds;
    };
    HedgehogTravel& newcomer = HedgehogTravel::AddTo(Ui(), 120);
    // Put on before the first frame, to show that the start replaces what was set with what the
    // save holds.
    newcomer.Clothes().SetClothes("ct_common_hat");
    RunFrames();
    EXPECT_TRUE(worn(newcomer).empty()) << "a new player's hedgehog wears nothing";

    struct Case {
        const char* record;
        std::vector<std::string> worn;
    };
    // A bad entry costs only itself: a hat of 7 is dropped and the vest stays. A record that
    // cannot be read at all leaves the hedgehog bare.
    for (const Case& c :
         {Case{R"({"hat": "ct_common_hat"})", {"ct_common_hat"}},
          Case{R"({"vest": "ct_common_vest", "hat": "", "boots": "ct_common_boots"})",
               {"ct_common_vest", "ct_common_boots"}},
          Case{R"({"vest": "ct_common_vest", "hat": 7})", {"ct_common_vest"}}, Case{"not a record", {}}}) {
        FileCrypt::WriteAllText("save/hedgehog.sv", c.record);
        // The own valley has saved it before the switch to the map.
        FS::Transaction::End();
        FS::Transaction::Begin();
        // A new hedgehog for each case, since the record is taken up at its start.
        HedgehogTravel& hedgehog = HedgehogTravel::AddTo(Ui(), 120);
        RunFrames();
        EXPECT_EQ(worn(hedgehog), c.worn) << c.record;
    }
}

TEST_F(TravelSceneTest, TheMapsHedgehogFirstIdlesAfterFiveSecondsAndThenEveryTwoOrThree) {
    HedgehogTravel& hedgehog = HedgehogTravel::AddTo(Ui(), 120);
    RunFrames();
    RunSeconds(HedgehogTravel::kFirstIdleDelay - 0.2);
    EXPECT_GT(hedgehog.idleDelay, 0);
    for (int idles = 0; idles < 4; ++idles) {
        const float before = hedgehog.idleDelay;
        // Just past the end of the current delay, so the next one has been drawn and has barely
        // begun. The bounds below are two to three seconds with a little room on both sides.
        RunSeconds(before + 0.05);
        EXPECT_GE(hedgehog.idleDelay, 1.8f);
        EXPECT_LE(hedgehog.idleDelay, 3.05f);
        const float type = hedgehog.GetAnimator().Get(Hedgehog::kIdleType);
        EXPECT_TRUE(type == 0 || type == 1) << type;
    }
}

}  // namespace
}  // namespace quoffles
