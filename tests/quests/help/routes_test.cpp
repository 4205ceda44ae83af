/*
 * Follows help from a request to the place it sends the player: shop tabs, bank, storage, craft
 * and research presets, festival stall or travel map. A test sets tables, `storage` and sometimes
 * buildings, an event or a quest engine, calls a help method, and runs frames where a message box
 * is due. It then reads the box, answers it and compares the dialogs in `Asked()`, whose list is
 * in call order and is emptied by reading. Several calls can therefore be checked by one list, but
 * a reading left out would spill into the next check.
 */
#include <gmock/gmock.h>

#include "core/data/items/decorations.h"
#include "core/data/production/crafts.h"
#include "core/data/rewards/drops.h"
#include "core/values/requirement_ports.h"
#include "economy/shops/shop_locator.h"
#include "quests/engine/quest_engine.h"
#include "sdk/lang/lang.h"
#include "tests/objects/buildings/building_fixture.h"
#include "tests/quests/help/help_fixture.h"
#include "tests/support/fake_event.h"

namespace quoffles {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

/// The dialog that asked, which counts its dismissals.
struct AskingDialog final : IDismissible {
    // Only counted, so a test can tell that the button closed the dialog behind the message, and
    // how often.
    void Dismiss() override { ++dismissed; }
    int dismissed = 0;
};

class RoutesTest : public HelpTest {
protected:
    RoutesTest() {
        // Jam is the one rare here with a recipe, so help for it leads to the kitchen. Coal is in
        // a treasure without events, the star and the scarf only in treasures tied to event 7,
        // which runs only where a test makes a `FakeEvent`.
        UseTable<Data::RareItems>(R"([
            {"kind": "ra_jam", "type": "Cook", "kcals": 10}, {"kind": "ra_coal", "type": "Special"},
            {"kind": "ra_star", "type": "Special"}
        ])");
        UseTable<Data::Crafts>(R"([{"kind": "ra_jam", "building": "bl_summer_kitchen", "steps": 2}])");
        UseTable<Data::ShopTreasures>(R"([
            {"kind": "st_coal", "type": "ShopTreasure", "origin": "ra_coal", "meta": "ra_coal 5", "canBuy": true},
            {"kind": "st_star", "type": "ShopTreasure", "origin": "ra_star", "meta": "ra_star 1", "canBuy": true,
             "events": [7]},
            {"kind": "st_scarf", "type": "ShopTreasure", "origin": "gb_scarf", "meta": "ct_scarf 1", "canBuy": true,
             "events": [7]}
        ])");
    }

    /// The message box's text, and closes it.
    std::string TakeMessage() {
        MessageDialog* message = Message();
        // A word in place of an empty text lets the tables of cases state plainly that no box is
        // expected.
        if (!message) return "(none)";
        // Copied before the answer, because answering closes the box that owns the text.
        std::string text = message->Message();
        // Answered with no, so closing the box does not follow its button to another dialog.
        Answer(MessageDialog::Retval::RT_NO);
        return text;
    }
};

TEST_F(RoutesTest, CostHelpRoutesByTheMissingKind) {
    const std::vector<std::tuple<std::string, std::vector<std::string>, std::string>> cases{
        // kind, dialogs asked, message shown
        {"Energy", {"shop 2 1 "}, "(none)"},
        {"Gold", {"bank Help.CostHelp"}, "(none)"},
        {"Decor", {"shop 1 0 "}, "(none)"},
        {"Rag", {"shop 3 0 "}, "(none)"},
        {"Coins", {}, Lang::GetString("q_help_coins")},
        {"TigerCoins", {}, Lang::GetString("q_help_tiger")},
        {"ra_star", {}, Lang::GetPatternString("q_help_special_rare", "__NAME__", "ra_star", true)},
        // A fruit that nothing bears: the nearest ripe bed, and there is none.
        {"fr_fig", {}, Lang::GetString("q_help_seedbed_harvest")},
        {"lu_worm", {}, "(none)"},
    };
    for (const auto& [kind, asked, message] : cases) {
        // With false there is no offer of a treasure: ra_star goes straight to the message for
        // special rares. lu_worm has no route, and then neither a dialog nor a box appears.
        help->CostHelp(kind, false);
        RunFrames();
        EXPECT_THAT(Asked(), testing::ContainerEq(asked)) << kind;
        EXPECT_EQ(TakeMessage(), message) << kind;
    }
}

TEST_F(RoutesTest, CostHelpOffersTheTreasureThatHoldsTheKindFirst) {
    help->CostHelp("ra_coal", true);
    RunFrames();
    ASSERT_NE(Message(), nullptr);
    EXPECT_THAT(Message()->Message(), HasSubstr(Lang::GetString("q_help_cost")));
    // The box has two ways on: yes buys, and the custom answer used further down shows where the
    // kind is found.
    EXPECT_THAT(Buttons(*Message()), ElementsAre(Lang::GetString("q_help_bt18"), Lang::GetString("bt_buy")));
    Answer(MessageDialog::Retval::RT_YES);
    // The shop is opened on the kind itself, ra_coal, not on the treasure st_coal that holds it.
    EXPECT_THAT(Asked(), ElementsAre("shop 3 0 ra_coal"));

    // "Show me" asks again without the offer, which routes by the kind.
    help->CostHelp("ra_coal", true);
    RunFrames();
    Answer(MessageDialog::Retval::RT_CUSTOM_1);
    EXPECT_EQ(TakeMessage(), Lang::GetPatternString("q_help_special_rare", "__NAME__", "ra_coal", true));

    // An event's treasure is not offered.
    help->CostHelp("ra_star", true);
    // The flag asks for an offer here too, but the only treasure with the star belongs to event 7,
    // so the box is at once the one that routes by the kind.
    RunFrames();
    EXPECT_EQ(TakeMessage(), Lang::GetPatternString("q_help_special_rare", "__NAME__", "ra_star", true));

    // The bank is told who sent the player: `OpenShop` names OutOfResourcesDialog, while
    // `CostHelp` names Help.CostHelp.
    help->OpenShop("Gold");
    help->OpenShop("tl_path");
    help->OpenShop("en_tea");
    help->OpenShop("Coins");
    // Energy and fertilisers on their own sub-tabs, where they are sold.
    help->OpenShop("Energy");
    help->OpenShop("fe_fast_grown50");
    EXPECT_THAT(Asked(), ElementsAre("bank OutOfResourcesDialog", "shop 1 2 tl_path", "shop 2 1 en_tea",
                                     "shop 3 1 Coins", "shop 2 1 Energy", "shop 2 3 fe_fast_grown50"));
}

TEST_F(RoutesTest, RequirementHelpExplainsAndLeadsToWhatMeetsIt) {
    AskingDialog asking;
    // The value carries a kind and a level, "bl_mill:2". The level plays no part in the later
    // message about the missing building, which is built from bl_mill alone.
    help->RequirementHelp(Requirement(Requirement::Type::Building, "bl_mill:2"), &asking);
    RunFrames();
    ASSERT_NE(Message(), nullptr);
    EXPECT_EQ(Message()->Title(), Lang::GetString("requirement"));
    // The separator stands between the description and the hint. The quest requirement below has
    // no description, and there the whole message must equal the hint, without a separator.
    EXPECT_THAT(Message()->Message(),
                HasSubstr(std::string(QuestHelp::kHintSeparator) + Lang::GetString("req_build_help")));
    EXPECT_THAT(Buttons(*Message()), ElementsAre(Lang::GetString("bt_help")));
    Answer(MessageDialog::Retval::RT_YES);
    // The asking dialog is closed by the button, not by the opening of the message box.
    EXPECT_EQ(asking.dismissed, 1);
    // No mill stands: the message names the building without its level.
    EXPECT_EQ(TakeMessage(), Lang::GetPatternString("q_help_no_build", "__BUILD__", "bl_mill", true));

    // A quest has no description; its hint leads to the book.
    help->RequirementHelp(Requirement(Requirement::Type::Quest, "firstSteps"), nullptr);
    RunFrames();
    ASSERT_NE(Message(), nullptr);
    EXPECT_EQ(Message()->Message(), Lang::GetString("req_quest_help"));
    Answer(MessageDialog::Retval::RT_YES);
    EXPECT_THAT(Asked(), ElementsAre("quest book"));

    // Soon: the button only closes.
    help->RequirementHelp(Requirement(Requirement::Type::Soon, ""), &asking);
    RunFrames();
    EXPECT_THAT(Buttons(*Message()), ElementsAre(Lang::GetString("bt_cool")));
    Answer(MessageDialog::Retval::RT_YES);
    // The same dialog object is used again, so 2 means one more dismissal: this button closes the
    // asking dialog as well, though it leads nowhere.
    EXPECT_EQ(asking.dismissed, 2);
    EXPECT_THAT(Asked(), IsEmpty());
    EXPECT_EQ(Message(), nullptr);

    // A science requirement presets the research.
    help->RequirementHelp(Requirement(Requirement::Type::Science, "rs_millstone"), nullptr);
    RunFrames();
    Answer(MessageDialog::Retval::RT_YES);
    EXPECT_THAT(Asked(), ElementsAre("preset researches rs_millstone"));
    // The research dialog is preset first and the message comes on top of it, since no science
    // machine stands on the board.
    EXPECT_THAT(TakeMessage(), HasSubstr(Lang::GetString("bl_science_machine")));
}

TEST_F(RoutesTest, HoneyThatFlowerbedsDropIsSoughtAtTheBedsRatherThanTheBees) {
    // Both rares have the type Bee, so the type cannot tell them apart; only the drops table below
    // does.
    UseTable<Data::RareItems>(
        R"([{"kind": "ra_honey", "type": "Bee"}, {"kind": "ra_pollen", "type": "Bee"}])");
    // The reserve of the flowerbed harvest names ra_honey and not ra_pollen. That row alone sends
    // the honey to the beds.
    UseTable<Data::Drops>(R"([{"action": "ac_harvest_flbed", "dropReserve": ["ra_honey 1 1 25"]}])");
    // With no bed in the valley, the greenhouse that sells them.
    help->HaveRareHelp("ra_honey");
    RunFrames();
    // Empty means that the bees' dialog was not preset either, which is what the pollen gets
    // further down.
    EXPECT_THAT(Asked(), IsEmpty());
    EXPECT_EQ(TakeMessage(), Lang::GetString("q_help_flowerbed_harvest"));
    // What no bed drops is the bees' alone.
    help->HaveRareHelp("ra_pollen");
    RunFrames();
    EXPECT_THAT(Asked(), Contains(HasSubstr("preset bees")));
}

TEST_F(RoutesTest, SellHelpCarriesTheTargetIntoItsLaterButton) {
    // Three of five are done and no jam is held, so there is nothing to sell and two are still to
    // be made.
    help->RunHelp(HelpTarget{.action = "ac_sell_rare", .kinds = {"ra_jam"}, .count = 5, .progress = 3});
    RunFrames();
    EXPECT_EQ(help->Context(), nullptr);
    ASSERT_NE(Message(), nullptr);
    EXPECT_EQ(Message()->Message(), Lang::GetString("q_help_no_rares"));
    Answer(MessageDialog::Retval::RT_YES);
    // The context was already null when the box was answered, yet the preset is 5 - 3 = 2. The
    // button must carry its own copy of the target; reading the context at that moment would give
    // the default of 1.
    EXPECT_THAT(Asked(), ElementsAre("preset craft bl_summer_kitchen ra_jam 2"));
    // Pressing the button may set the target again for its own work, but must not leave it behind.
    EXPECT_EQ(help->Context(), nullptr);
    TakeMessage();

    storage.SetValue("ra_jam", 1);
    // With a jam in storage no box is needed: the storage opens on it at once.
    help->SellHelp("ra_jam");
    EXPECT_THAT(Asked(), ElementsAre("storage 0 ra_jam"));
}

TEST_F(RoutesTest, HelpWithARecipePresetsTheCraftsThatMakeWhatIsStillMissing) {
    // One craft yields two jams, so what is missing is divided by two and rounded up: 4 needs 2
    // crafts, 5 needs 3, and 4 with 3 done lacks one jam, which still takes a whole craft.
    UseTable<Data::Crafts>(
        R"([{"kind": "ra_jam", "building": "bl_summer_kitchen", "steps": 2, "result": 2}])");
    // asked for, done, crafts of two each
    for (const auto& [count, progress, crafts] : {std::tuple{4, 0, 2}, {5, 0, 3}, {4, 3, 1}, {1, 0, 1}}) {
        help->RunHelp(
            HelpTarget{.action = "ac_make_rare", .kinds = {"ra_jam"}, .count = count, .progress = progress});
        RunFrames();
        EXPECT_THAT(Asked(), Contains(fmt::format("preset craft bl_summer_kitchen ra_jam {}", crafts)))
            << count << " asked, " << progress << " done";
        // Closes the box about the missing kitchen, so that it does not stay open into the next
        // case.
        TakeMessage();
    }
}

/// A player at the first level, for the quests that open.
struct FirstLevel : Object, PlayerFacts {
    FirstLevel() { Port<PlayerFacts>::Provide(*this); }
    int PlayerLevel() const override { return 1; }
    int PlayerComfort() const override { return 0; }
    // Answers 0 for any kind, whatever the test has put in `storage`.
    int CountInStorage(std::string_view) const override { return 0; }
};

TEST_F(RoutesTest, SellingForCoinsKeepsWhatTheOpenQuestsNeedAndOffersASpareHarvestOtherwise) {
    const FirstLevel player;
    UseTable<Data::RareItems>(R"([
        {"kind": "ra_plank", "type": "Craft"}, {"kind": "ra_jam", "type": "Cook"}
    ])");
    // The quest below asks for this bridge and not for planks. The plank is needed only through
    // the start price, so help has to look from the target to the building's cost.
    UseTable<Data::Buildings>(R"([{"kind": "bl_bridge", "startPrice": "ra_plank 4; 900C"}])");
    UseTable<Data::Fruits>(R"([{"kind": "fr_pear", "type": "Fruit"}])");
    UseTable<Data::Quests>(R"([{"name": "bridge", "targets": [
        {"name": "t1", "action": "ac_finish_build", "kind": "bl_bridge", "count": 1}]}])");
    QuestEngine& engine = Root().AddChild("Quests").Add<QuestEngine>(DataRegistry::Get<Data::Quests>());
    RunFrames();
    // Quests start only once this is set, and then on a frame, hence the frames run on both sides
    // of it.
    engine.SetEnableStartQuests(true);
    RunFrames();
    // Without the open quest nothing would hold the planks back, and the checks below would say
    // nothing about it.
    ASSERT_TRUE(engine.IsQuestActive("bridge"));
    // One more than the bridge costs. The fifth plank is not offered either, not even once the jam
    // is gone.
    storage.SetValue("ra_plank", 5);
    storage.SetValue("ra_jam", 2);
    // The planks are the bridge's price: the jam is what may go.
    QuestHelp::ToSell();
    EXPECT_THAT(Asked(), ElementsAre("storage 2 ra_jam"));
    // Nothing made is spare: the harvest, and without one the goods at large.
    storage.SetValue("ra_jam", 0);
    storage.SetValue("fr_pear", 3);
    // The planks are still held, yet the pears are chosen. With those gone too, the storage opens
    // with no kind to point at.
    QuestHelp::ToSell();
    storage.SetValue("fr_pear", 0);
    QuestHelp::ToSell();
    EXPECT_THAT(Asked(), ElementsAre("storage 1 fr_pear", "storage 0 "));
}

TEST_F(RoutesTest, StorageRoutesGoWhereTheKindIsHeld) {
    UseTable<Data::Fertilizers>(R"([
        {"kind": "fe_grow", "type": "Fertilizer", "effect": "fast_grown 1"},
        {"kind": "fe_other", "type": "Fertilizer", "effect": "fast_grown 2"}
    ])");
    // The event's row comes first on purpose for the checks below: event 7 is not running, so the
    // first fertiliser that the shop sells is fe_other.
    UseTable<Data::ShopTreasures>(R"([
        {"kind": "fe_fest", "type": "ShopTreasure", "origin": "fe_fest", "meta": "fe_fest 1", "canBuy": true,
         "events": [7]},
        {"kind": "fe_other", "type": "ShopTreasure", "origin": "fe_other", "meta": "fe_other 1", "canBuy": true}
    ])");
    storage.SetValue("tl_path", 2);
    storage.SetValue("fe_grow", 1);
    // Two paths are held, so the storage opens; dc_none is not held, so the next call goes to the
    // shop. The two fertilisers below part the same way.
    help->PlaceDecorHelp("tl_path");
    help->PlaceDecorHelp("dc_none");
    help->FertilizerHelp("fe_grow");
    help->FertilizerHelp("fe_other");
    // Any fertiliser: the one held, else the first that the shop sells, whose card the shop points at.
    help->RunHelp("ac_use_fertilizer", "");
    storage.SetValue("fe_grow", 0);
    help->RunHelp("ac_use_fertilizer", "");
    EXPECT_THAT(Asked(), ElementsAre("storage 32 tl_path", "shop 1 0 dc_none", "storage 23 fe_grow",
                                     "shop 2 3 fe_other", "storage 23 fe_grow", "shop 2 3 fe_other"));
    storage.SetValue("ra_jam", 1);
    // No quest engine runs here, so nothing is held back and a single jam is enough to be offered.
    QuestHelp::ToSell();
    EXPECT_THAT(Asked(), ElementsAre("storage 2 ra_jam"));
}

TEST_F(RoutesTest, EventGiftHelpOpensTheShopOnlyWithoutABox) {
    // Makes event 7 run, without which the scarf's treasure would not be on offer.
    FakeEvent event(7);
    // No box on the board: the treasure whose contents are asked for.
    help->RunHelp("ac_open_event_gift", "ct_scarf");
    // Asked by its contents, ct_scarf, the shop points at the treasure st_scarf; asked by the
    // box's own kind, gb_scarf, it is given that kind unchanged.
    help->RunHelp("ac_open_event_gift", "gb_scarf");
    EXPECT_THAT(Asked(), ElementsAre("shop 4 0 st_scarf", "shop 4 0 gb_scarf"));
    event.timeUntilFinish = -100'000;
}

TEST_F(RoutesTest, HelpWithAGoodLeadsWhereItCanBeBoughtNowAndToAStallOnlyWhenItStands) {
    struct Stall final : Component, IShop {
        std::string_view ShopName() const override { return "bl_cooking_festival"; }
        std::vector<ItemForSale> GetItemsForSale() const override {
            // A good has its own kind and holds another: the card fs_cooking_lantern contains
            // dc_lantern. Help is asked for the contents and has to answer with the card.
            return {{"fs_cooking_lantern", {"dc_lantern", 1}, {}, {}},
                    {"fs_cooking_drum", {"dc_drum", 1}, {}, {}}};
        }
        std::optional<ItemForSale> FindItemForSale(std::string_view kind, int) const override {
            // Finds a good by its card only; dc_lantern is not found this way, so the step from
            // contents to card has to go through the full list.
            for (const ItemForSale& item : GetItemsForSale()) {
                if (item.kind == kind) return item;
            }
            return std::nullopt;
        }
        bool PurchaseItem(std::string_view, int) override { return false; }
    };
    // The lantern is sold by the shop and by the stall, the drum by the stall alone because of its
    // `canBuy`. This pair shows which seller is chosen.
    UseTable<Data::Decors>(R"([
        {"kind": "dc_lantern", "type": "Decor", "canBuy": true, "price": "90C"},
        {"kind": "dc_drum", "type": "Decor", "canBuy": false, "price": "90C"}
    ])");
    UseTable<Data::Buildings>(R"([{"kind": "bl_cooking_festival", "group": "festival", "steps": 2}])");
    Provide<ImportLevelData>(ImportLevelData::Kinds{
        {"bl_cooking_festival", {Clips({{"complete", 1}, {"ruins", 1}}), Vec2i(4, 4)}}});
    Node& shops = Root().AddChild("Shops");
    // The stall's goods are listed from here to the end, with or without the building. What
    // changes the answers below is the building's state, not the presence of the shop component.
    shops.Add<Stall>();
    shops.Add<ShopLocator>();
    RunFrames();
    const std::string noStall = QuestHelp::NoBuildingText("q_help_no_build", "bl_cooking_festival");
    // Puts the dialogs and then the message into one list, so a check also proves that nothing
    // else was shown. Taking the message leaves the board clear for the next question.
    const auto ask = [&](std::string_view kind) {
        help->RunHelp("ac_buy_decor", kind);
        RunFrames();
        std::vector<std::string> asked = Asked();
        if (Message()) asked.push_back(TakeMessage());
        return asked;
    };

    // Without the stall, or while it lies in ruins, the shop sells the lantern; what only the stall sells is
    // named with the way to the workshop.
    for (const bool ruins : {false, true}) {
        SCOPED_TRACE(ruins);
        // Null in the first round, where no stall is built at all; the clean-up at the end of the
        // round depends on that.
        Building* stall =
            ruins ? &MakeBuilding(level, "bl_cooking_festival", {10, 10}, R"({"state":"ruins"})") : nullptr;
        EXPECT_THAT(ask("dc_lantern"), ElementsAre("shop 1 0 dc_lantern"));
        EXPECT_THAT(ask("dc_drum"), ElementsAre(noStall));
        EXPECT_THAT(ask("fs_cooking_lantern"), ElementsAre(noStall));
        // dc_bench is in neither the decor table nor the stall, and still goes to the shop under
        // its own kind.
        EXPECT_THAT(ask("dc_bench"), ElementsAre("shop 1 0 dc_bench"));
        if (stall) {
            // Taken off the board and destroyed, with a frame for it to take effect, because the
            // finished stall is built on the same cell afterwards.
            level.board.RemoveBoardObject(*stall);
            stall->GetNode().Destroy();
            RunFrames();
        }
    }
    // Once it stands, the stall's own offer comes first.
    MakeBuilding(level, "bl_cooking_festival", {10, 10}, R"({"state":"finished"})");
    // The shop still sells the lantern, so this shows the order: a standing stall goes before the
    // shop.
    EXPECT_THAT(ask("dc_lantern"), ElementsAre("festival bl_cooking_festival fs_cooking_lantern"));
    EXPECT_THAT(ask("dc_drum"), ElementsAre("festival bl_cooking_festival fs_cooking_drum"));
}

TEST_F(RoutesTest, TravelRoutesNeedTheMap) {
    help->RunHelp("ac_go_travel", "");
    RunFrames();
    // Without a map the button leads nowhere, and nothing breaks.
    Answer(MessageDialog::Retval::RT_YES);
    // Made only now, so the first request above ran without a map and left nothing in `learns`.
    RecordedTravelMap map;
    help->RunHelp("ac_go_travel", "");
    RunFrames();
    EXPECT_THAT(Buttons(*Message()), ElementsAre(Lang::GetString("bt_go")));
    Answer(MessageDialog::Retval::RT_YES);
    help->RunHelp("ac_upgrade_backpack_energy", "");
    RunFrames();
    Answer(MessageDialog::Retval::RT_YES);
    help->ExtractCookHelp("ra_jam");  // none held: it is cooked first
    // No jam is held, so this request goes to the kitchen and adds nothing to the map's record.
    EXPECT_THAT(Asked(), ElementsAre("preset craft bl_summer_kitchen ra_jam 1"));
    TakeMessage();
    storage.SetValue("ra_jam", 1);
    help->ExtractCookHelp("ra_jam");
    RunFrames();
    Answer(MessageDialog::Retval::RT_YES);
    // Needs no answer to a box: the friend's deed reaches the map directly and is the "-1 " at the
    // end of the list.
    help->RunHelp("ac_fr_kick_tree", "");
    EXPECT_THAT(map.learns, ElementsAre("0 ", "3 ", "1 ra_jam", "-1 "));
}

TEST_F(RoutesTest, ProvisionsAreMadeOfADishHeldElseOneIsCookedFirst) {
    RecordedTravelMap map;
    // The target names no kind, so help picks the dish itself.
    const HelpTarget kcal{.action = "ac_make_kcal", .count = 30};
    // No dish held: the map would offer only cards that cannot be used, so the kitchen comes first.
    EXPECT_EQ(help->GetIndex(kcal), 16);
    help->RunHelp(kcal);
    RunFrames();
    // The 30 asked for is not a number of dishes: one jam is preset, unlike the craft targets,
    // where the missing count sets the crafts.
    EXPECT_THAT(Asked(), ElementsAre("preset craft bl_summer_kitchen ra_jam 1"));
    EXPECT_THAT(TakeMessage(), HasSubstr(Lang::GetString("bl_summer_kitchen")));
    EXPECT_THAT(map.learns, IsEmpty());

    // With one, the map opens on it.
    storage.SetValue("ra_jam", 2);
    // The same target now has another caption, so the index has to be worked out from the storage
    // at each asking and not kept.
    EXPECT_EQ(help->GetIndex(kcal), 31);
    help->RunHelp(kcal);
    RunFrames();
    ASSERT_NE(Message(), nullptr);
    EXPECT_EQ(Message()->Message(), Lang::GetString("q_help_make_kcal"));
    Answer(MessageDialog::Retval::RT_YES);
    EXPECT_THAT(map.learns, ElementsAre("1 ra_jam"));
    EXPECT_THAT(Asked(), IsEmpty());
}

}  // namespace
}  // namespace quoffles
