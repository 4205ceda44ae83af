// Quest help in the real game: on the starting valley it leads the view to what advances a target, marks it
// with its arrow and selects it, and a building that is missing is named in a message that the player can
// follow to the workshop.

#include <fmt/format.h>

#include "board/grid/board.h"
#include "core/data/data_registry.h"
#include "core/data/items/goods.h"
#include "core/values/kinds.h"
#include "economy/player/player.h"
#include "engine/graphics/camera.h"
#include "engine/text/label.h"
#include "engine/widgets/controls/button.h"
#include "features/hints/board_hint.h"
#include "features/mailbox/mailbox_dialog.h"
#include "features/mailbox/mailbox_service.h"
#include "features/shop/shop_dialog.h"
#include "features/shop/shop_element.h"
#include "features/storage/storage_dialog.h"
#include "features/travel_map/travel_scene.h"
#include "objects/buildings/building.h"
#include "objects/garbage/garbage.h"
#include "play/camera/board_taps.h"
#include "play/level/import_level.h"
#include "play/modes/mode_manager.h"
#include "play/taps/action_manager.h"
#include "quests/engine/quest_engine.h"
#include "quests/help/quest_help.h"
#include "sdk/lang/lang.h"
#include "tests/driver/game_waits.h"
#include "tests/driver/object_taps.h"
#include "tests/driver/visible_widgets.h"
#include "tests/play/boot_test.h"
#include "tests/play/travel_map_taps.h"
#include "tests/quests/help/reported_actions.h"
#include "ui/dialogs/message_dialog.h"
#include "ui/scenes/scene_director.h"

namespace quoffles {
namespace {

class QuestHelpPlayTest : public BootTest {
protected:
    static BoardObject& Object(std::string_view id) {
        Board* board = ImportLevel::Instance()->GetLoadedBoard();
        BoardObject* found = board->GetBoardObjectById(id);
        if (!found) throw std::runtime_error("no object " + std::string(id));
        return *found;
    }

    static BoardObject* Selected() { return ActionManager::Instance()->LastSelectObject(); }

    /// Runs the help of a target, and waits for the view to reach what it points at.
    static void Help(Driver& driver, std::string action, std::vector<std::string> kinds = {}) {
        QuestHelp::Instance()->RunHelp(HelpTarget{.action = std::move(action), .kinds = std::move(kinds)});
        driver.WaitUntil([] { return Selected() != nullptr; }, 5);
    }

    /// Runs the help of a target, and waits for the shop to point at a card.
    ShopDialog& HelpInTheShop(Driver& driver, std::string action, std::vector<std::string> kinds = {}) {
        QuestHelp::Instance()->RunHelp(HelpTarget{.action = std::move(action), .kinds = std::move(kinds)});
        driver.WaitUntil([] { return DialogManager::IsDialogOpen<ShopDialog>(); }, 5);
        ShopDialog& shop = *DialogManager::GetDialog<ShopDialog>();
        driver.WaitUntil([&] { return shop.PointedCard() != nullptr; }, 5);
        driver.Wait(1);
        return shop;
    }

    void CloseAll(Driver& driver) {
        for (int i = 0; i < 5 && DialogManager::Instance()->HasOpenedDialogs(); ++i) {
            driver.Back();
            driver.Wait(0.5);
        }
        ASSERT_FALSE(DialogManager::Instance()->HasOpenedDialogs());
    }

    /// Opens a quest of the campaign and starts it, whatever came before it.
    void Open(std::string_view name) {
        QuestEngine& quests = *QuestEngine::Instance();
        quests.ActivateQuest(*quests.GetQuest(name));
        quests.StartQuest(name);
        CloseStories();
        GetDriver().Wait(0.5);
    }
};

// In a new game, help with every deed that the quests hear leads somewhere: the view to an object, a dialog,
// or a message with a button that goes on. Nothing ends in silence or in a message with nothing to do.
TEST_F(QuestHelpPlayTest, EveryReportedActionLeadsWhereThePlayerCanActInANewGame) {
    options.launch.size = {540, 960};
    Driver& driver = Boot();
    const std::string ok = Lang::GetString("bt_cool");
    for (const auto& [action, kind] : ReportedActions()) {
        SCOPED_TRACE(fmt::format("{} {}", action, kind));
        if (const auto& taps = Port<BoardTaps>::Get()) taps->SelectObject(nullptr, true);
        // The arrows of the one before go; that of the opening quest stays.
        driver.Wait(QuestHelp::kHelpArrowSeconds + 0.5);
        const std::size_t arrows = QuestHelp::Instance()->LearnArrowCount();
        QuestHelp::Instance()->RunHelp(HelpTarget{
            .action = action, .kinds = kind.empty() ? std::vector<std::string>{} : std::vector{kind}});
        // An object in a land yet to open is pointed at, though it cannot be selected.
        const auto led = [arrows] {
            return Selected() != nullptr || QuestHelp::Instance()->LearnArrowCount() > arrows ||
                   DialogManager::Instance()->HasOpenedDialogs() || SceneDirector::Instance()->IsSwitching();
        };
        for (int frame = 0; frame < 120 && !led(); ++frame) driver.RunFrames();
        EXPECT_TRUE(led()) << "nothing happened";
        if (SceneDirector::Instance()->IsSwitching() || TravelScene::HasInstance()) {
            TravelMapTaps::WaitForTheMap(driver);
            TravelMapTaps::TapHome(driver);
            WaitForTheValley();
            continue;
        }
        if (const auto* message =
                dynamic_cast<MessageDialog*>(DialogManager::Instance()->TopDialog().Get())) {
            std::vector<std::string> captions;
            for (const Handle<Button>& button : message->Buttons()) {
                const Label* label = button->GetNode().FindInChildren<Label>(Search::All);
                if (label) captions.push_back(label->Text());
            }
            EXPECT_THAT(captions, testing::Contains(testing::Ne(ok))) << message->Message();
            driver.Wait(0.5);
            Shot(kind.empty() ? action : fmt::format("{}-{}", action, kind));
        }
        CloseAll(driver);
    }
}

TEST_F(QuestHelpPlayTest, ADecorationThatTheShopSellsIsBoughtThereAndPlacingItStraightAwayCounts) {
    options.launch.size = {540, 960};
    Driver& driver = Boot();
    Player& player = *Player::Instance();
    player.Coins().Set(500);
    // The festival's stall sells the flowerpot too, but it lies in ruins: the shop is the way.
    Open("placeGardenGnome");
    ASSERT_EQ(player.GetStorage().GetValue("dc_flowerpot"), 0);
    const Quests::Quest& quest = *QuestEngine::Instance()->GetQuest("placeGardenGnome");
    const Quests::QuestTarget& target = quest.Targets().front();
    EXPECT_EQ(QuestHelp::Instance()->GetIndex(target), 15);
    QuestHelp::Instance()->RunHelp(target);
    driver.WaitUntil([] { return DialogManager::IsDialogOpen<ShopDialog>(); }, 5);
    ShopDialog& shop = *DialogManager::GetDialog<ShopDialog>();
    driver.WaitUntil([&] { return shop.PointedCard() != nullptr; }, 5);
    EXPECT_EQ(shop.PointedCard()->GetKind(), "dc_flowerpot");
    driver.Wait(1);
    Shot("flowerpot-in-the-shop");

    // Bought and put down at once: it is placed, and the quest is done.
    driver.Tap("dc_flowerpot");
    driver.WaitUntil([] { return ActionManager::Instance()->MovingObject() != nullptr; }, 5);
    const BoardObject* carried = ActionManager::Instance()->MovingObject();
    EXPECT_EQ(carried->Kind(), "dc_flowerpot");
    driver.TapAt(Camera::Main()->WorldToScreen(Vec2(carried->GetNode().WorldPosition())));
    driver.WaitUntil(
        [] {
            return QuestEngine::Instance()->IsQuestComplete("placeGardenGnome") ||
                   QuestEngine::Instance()->IsRewardAwaiting("placeGardenGnome");
        },
        5);
    EXPECT_EQ(player.Coins().Value(), 500 - 40);
    ModeManager::Instance()->ExitCurrentMode();
    driver.Wait(1);
    CloseAll(driver);
}

TEST_F(QuestHelpPlayTest, ShopHelpPointsAtTheCardOfWhatTheTargetAsksOnBothSides) {
    for (const Vec2i& size : {Vec2i(540, 960), Vec2i(960, 540)}) {
        SCOPED_TRACE(size.x);
        options.launch.size = size;
        Driver& driver = Boot();
        const std::string side = size.x < size.y ? "upright" : "side";
        // Any fertiliser: one held is shown in the storage, else the first that the shop sells, not a bare
        // tab.
        for (const NKind& item : Player::Instance()->GetStorage().Items()) {
            if (Kinds::IsFertilizer(item.kind)) Player::Instance()->GetStorage().SetValue(item.kind, 0);
        }
        ShopDialog& shop = HelpInTheShop(driver, "ac_use_fertilizer");
        EXPECT_TRUE(Kinds::IsFertilizer(shop.PointedCard()->GetKind()));
        Shot("fertiliser-" + side);
        CloseAll(driver);
        HelpInTheShop(driver, "ac_use_fertilizer", {"fe_fast_grown100"});
        EXPECT_EQ(shop.PointedCard()->GetKind(), "fe_fast_grown100");
        CloseAll(driver);
    }
}

TEST_F(QuestHelpPlayTest, ProvisionsWithoutADishLeadToTheKitchenFirst) {
    options.launch.size = {540, 960};
    Driver& driver = Boot();
    for (const NKind& item : Player::Instance()->GetStorage().Items()) {
        const Data::RareItem* rare = DataRegistry::GetRareItem(item.kind);
        if (rare && rare->kcals > 0) Player::Instance()->GetStorage().SetValue(item.kind, 0);
    }
    const HelpTarget kcal{.action = "ac_make_kcal", .count = 10};
    EXPECT_EQ(QuestHelp::Instance()->GetIndex(kcal), 16);
    QuestHelp::Instance()->RunHelp(kcal);
    driver.WaitUntil([] { return Selected() || DialogManager::Instance()->HasOpenedDialogs(); }, 5);
    driver.Wait(1);
    Shot("no-dish");
    // The kitchen stands, or the message names it with the way to the workshop.
    if (!Selected()) {
        const auto* message = dynamic_cast<MessageDialog*>(DialogManager::Instance()->TopDialog().Get());
        ASSERT_NE(message, nullptr);
        EXPECT_THAT(message->Message(), testing::HasSubstr(Lang::GetString("bl_summer_kitchen")));
    } else {
        EXPECT_EQ(Selected()->Kind(), "bl_summer_kitchen");
    }
}

TEST_F(QuestHelpPlayTest, HelpLeadsTheViewToWhatAdvancesTheTarget) {
    options.launch.size = {540, 960};
    Driver& driver = Boot();
    const auto& help = QuestHelp::Instance();
    ASSERT_TRUE(help);

    Help(driver, "ac_harvest_plant");
    EXPECT_EQ(Selected()->Id(), "seedbed_ripe");
    EXPECT_NE(help->LearnArrowOf(*Selected()), nullptr);
    Shot("ripe_bed");

    Help(driver, "ac_kick_gift", {"ct_common_hat"});
    EXPECT_EQ(Selected()->Kind(), "gb_gift_box");
    Help(driver, "ac_finish_build", {"bl_mailbox"});
    EXPECT_EQ(Selected()->Kind(), "bl_mailbox");
    Help(driver, "ac_cut_weed");
    EXPECT_EQ(dynamic_cast<Seedbed*>(Selected())->GetStatus(), Seedbed::Status::Weeds);
    {
        // The bed's info panel stands above help's arrow, which would hide what it says, and comes down to
        // the bed once the arrow has gone.
        driver.Wait(0.5);
        const auto* hint = dynamic_cast<const Hint*>(Port<BoardHintPanel>::Get().Get());
        const Node* arrow = help->LearnArrowOf(*Selected());
        ASSERT_TRUE(hint && arrow && hint->IsPanelActive());
        const auto panelBottom = [hint] {
            return hint->GetNode().Find("Shown/Panel")->Require<Box>().WorldRect().min.y;
        };
        const float arrowTop = arrow->Find("Arrow")->Require<Box>().WorldRect().max.y;
        EXPECT_GE(panelBottom(), arrowTop);
        // An arrow over another object beside the bed, as the opening's over the hat's box, is drawn behind
        // the panel rather than over its text.
        const std::vector<VisibleWidget> painted = ListVisibleWidgets();
        const auto panel = std::ranges::find_if(painted, [hint](const VisibleWidget& widget) {
            return widget.node.Get() == hint->GetNode().Find("Shown/Panel");
        });
        ASSERT_NE(panel, painted.end());
        int arrowsBehind = 0;
        for (auto widget = painted.begin(); widget != painted.end(); ++widget) {
            if (widget->name != "LearnArrow" || !widget->rect.Overlaps(panel->rect)) continue;
            EXPECT_LT(widget, panel) << "an arrow covers the panel";
            ++arrowsBehind;
        }
        EXPECT_GT(arrowsBehind, 0) << "the hat box's arrow reaches the bed's panel";
        Shot("weedy_bed");
        driver.Wait(QuestHelp::kHelpArrowSeconds);
        ASSERT_EQ(help->LearnArrowOf(*Selected()), nullptr);
        EXPECT_LT(panelBottom(), arrowTop - 0.5f);
    }

    // What a price lacks: the wood of the nearest tree, bush, stump or brushwood, and the copper mine's coal.
    help->CostHelp("ra_wood", false);
    driver.WaitUntil([] { return Selected() != nullptr; }, 5);
    const auto* wood = dynamic_cast<Garbage*>(Selected());
    ASSERT_NE(wood, nullptr);
    EXPECT_THAT((std::vector<std::string>{"tree", "bush", "stump", "brushwood"}),
                testing::Contains(wood->GarbageGroup()));
    help->CostHelp("ra_coal", false);
    driver.WaitUntil([] { return Selected() != nullptr; }, 5);
    EXPECT_EQ(Selected()->Kind(), "bl_copper_mine");

    // Planting: the empty bed, whose tap opens the shop at the seed that help named.
    Help(driver, "ac_plant_plant", {"pl_carrot"});
    EXPECT_EQ(dynamic_cast<Seedbed*>(Selected())->GetStatus(), Seedbed::Status::ReadyForPlant);
    TapObject(driver, *Selected());
    driver.WaitUntil([] { return DialogManager::IsDialogOpen<ShopDialog>(); }, 5);
    EXPECT_EQ(DialogManager::GetDialog<ShopDialog>()->HelpKind(), "pl_carrot");
    driver.Wait(1);
    Shot("plant_shop");
    driver.Back();
    driver.WaitUntil([] { return !DialogManager::Instance()->HasOpenedDialogs(); }, 5);

    // Nothing grows that bears the harvest: the message leads on to a free bed, for that seed.
    help->RunHelp(HelpTarget{.action = "ac_harvest_plant", .kinds = {"pl_tomato"}});
    driver.Wait(1);
    const auto* nothing = dynamic_cast<MessageDialog*>(DialogManager::Instance()->TopDialog().Get());
    ASSERT_NE(nothing, nullptr);
    EXPECT_EQ(nothing->Message(), Lang::GetString("q_help_seedbed_harvest"));
    driver.Tap(Lang::GetString("q_help_bt5"));
    driver.WaitUntil([] { return Selected() && !DialogManager::Instance()->HasOpenedDialogs(); }, 5);
    EXPECT_EQ(dynamic_cast<Seedbed*>(Selected())->GetStatus(), Seedbed::Status::ReadyForPlant);
    TapObject(driver, *Selected());
    driver.WaitUntil([] { return DialogManager::IsDialogOpen<ShopDialog>(); }, 5);
    EXPECT_EQ(DialogManager::GetDialog<ShopDialog>()->HelpKind(), "pl_tomato");
    driver.Back();
    driver.WaitUntil([] { return !DialogManager::Instance()->HasOpenedDialogs(); }, 5);

    // A box stands on the board: the event's gift help points at it, and opens no shop.
    Help(driver, "ac_open_event_gift");
    EXPECT_EQ(Selected()->Kind(), "gb_gift_box");
    driver.Wait(1);
    EXPECT_FALSE(DialogManager::Instance()->HasOpenedDialogs());
    driver.Wait(QuestHelp::kHelpArrowSeconds);
    EXPECT_EQ(help->LearnArrowCount(), 0U);

    // The bee garden stands in ruins by the lake: its help leads the view there.
    Help(driver, "ac_feed_bees");
    EXPECT_EQ(Selected()->Kind(), "bl_bee_garden");
    driver.Wait(QuestHelp::kHelpArrowSeconds);

    // No crab traps in the valley: the message names them, and its button leads to the workshop.
    Board* board = ImportLevel::Instance()->GetLoadedBoard();
    ASSERT_NE(board, nullptr);
    if (BoardObject* traps = board->GetBoardObjectOf<BoardObject>("bl_crab_traps")) {
        board->RemoveBoardObject(*traps);
        traps->GetNode().Destroy();
    }
    driver.Wait(0.5);
    help->RunHelp(HelpTarget{.action = "ac_set_trap"});
    driver.Wait(1);
    const auto* message = dynamic_cast<MessageDialog*>(DialogManager::Instance()->TopDialog().Get());
    ASSERT_NE(message, nullptr);
    EXPECT_EQ(message->Message(), QuestHelp::NoBuildingText("q_help_no_build", "bl_crab_traps"));
    Shot("no_crab_traps");
    driver.Tap(Lang::GetString("q_help_bt1"));
    driver.WaitUntil([] { return Selected() && Selected()->Kind() == "bl_workshop"; }, 5);
    driver.Wait(1);
    Shot("workshop");

    // On its side the view is led alike.
    driver.Resize({960, 540});
    driver.Wait(1);
    Help(driver, "ac_cut_stone");
    EXPECT_EQ(Selected()->Kind(), "ga_stone");
    Shot("side");
}

TEST_F(QuestHelpPlayTest, AskingForAGiftIsLedThroughTheMailboxToAFriendAndNoFurther) {
    options.launch.size = {540, 960};
    Driver& driver = Boot();
    auto& mailbox = dynamic_cast<Building&>(Object("mailbox"));
    mailbox.ChangeState(Building::State::FINISHED);
    driver.Wait(0.5);

    Help(driver, "ac_ask_any_gift");
    ASSERT_EQ(Selected(), &mailbox);
    TapObject(driver, mailbox);
    driver.WaitUntil([] { return DialogManager::IsDialogOpen<MailboxDialog>(); }, 5);
    // Three taps, each where the arrow stands: the wishlist, an entry of it, a friend.
    std::vector<std::string> led;
    for (int step = 0; step < 3; ++step) {
        driver.Wait(1);
        Node* pointed = HelpPointedInDialog();
        ASSERT_NE(pointed, nullptr) << "after " << testing::PrintToString(led);
        led.push_back(pointed->Name());
        Shot("ask-" + std::to_string(step));
        driver.TapAt(pointed->Require<Box>().WorldRect().Center());
    }
    driver.Wait(1);
    EXPECT_EQ(led[1], "Ask");
    const auto asked = std::ranges::count_if(MailboxService::Instance()->GetRequestingGifts(),
                                             [](const auto& entry) { return entry.isRequested(); });
    EXPECT_EQ(asked, 1);
    EXPECT_EQ(DialogManager::GetDialog<MailboxDialog>()->AskHelpTarget(), nullptr) << "asked: the way ends";

    // The mailbox opened without help shows no arrow.
    driver.Back();
    driver.WaitUntil([] { return !DialogManager::Instance()->HasOpenedDialogs(); }, 5);
    TapObject(driver, mailbox);
    driver.WaitUntil([] { return DialogManager::IsDialogOpen<MailboxDialog>(); }, 5);
    driver.Wait(1);
    EXPECT_EQ(DialogManager::GetDialog<MailboxDialog>()->AskHelpTarget(), nullptr);
}

TEST_F(QuestHelpPlayTest, HelpTowardCoinsSellsNothingThatAnOpenQuestGathersFor) {
    options.launch.size = {540, 960};
    Driver& driver = Boot();
    // The fence asks for planks, coins and nails, which are made of iron bars: selling either for the coins
    // would take back what the same price has been given.
    Open("greenPalings");
    Storage& storage = Player::Instance()->GetStorage();
    std::vector<std::string> made;
    for (const NKind& item : storage.Items()) {
        const Data::RareItem* rare = DataRegistry::GetRareItem(item.kind);
        if (rare && (rare->type == Data::ItemType::Cook || rare->type == Data::ItemType::Craft))
            made.push_back(item.kind);
    }
    for (const std::string& kind : made) storage.SetValue(kind, 0);
    storage.SetValue("ra_plank", 3);
    storage.SetValue("ra_iron_bar", 1);
    const auto offered = [&] {
        QuestHelp::ToSell();
        driver.WaitUntil([] { return DialogManager::IsDialogOpen<StorageDialog>(); }, 5);
        const std::string kind = DialogManager::GetDialog<StorageDialog>()->HelpKind();
        CloseAll(driver);
        return kind;
    };
    EXPECT_EQ(offered(), "") << "the storage opens on its goods, pointing at nothing";
    storage.SetValue("ra_strawberry_jam", 2);
    EXPECT_EQ(offered(), "ra_strawberry_jam");
    // Once the fence is bought and built, its planks may go again.
    QuestEngine::Instance()->GetQuest("greenPalings")->CompleteAllTargets();
    EXPECT_EQ(offered(), "ra_plank");
}

}  // namespace
}  // namespace quoffles
