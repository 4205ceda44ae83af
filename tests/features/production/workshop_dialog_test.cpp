/*
 * Drives the dialog that offers buildings to build, repair or upgrade, and checks that its cards
 * follow from the building table, the running events and what stands on the board. The fixture
 * supplies a small board through ports, clips for the kinds placed on it, and an Open that records
 * the kind chosen. Tests put their buildings on the board first and open the dialog afterwards,
 * since the board decides what a card offers. Choosing a card reports its kind to the callback and
 * takes no payment.
 */
#include "features/production/workshop_dialog.h"

#include "board/animation/board_pictures.h"
#include "board/animation/import_level_data.h"
#include "board/objects/board_object_factory.h"
#include "board/path/walk_ports.h"
#include "core/data/board/buildings.h"
#include "core/data/board/expansions.h"
#include "core/values/requirement_ports.h"
#include "economy/views/amount_views.h"
#include "objects/buildings/building.h"
#include "objects/buildings/building_factory.h"
#include "objects/buildings/building_ports.h"
#include "tests/features/production/production_fixture.h"
#include "tests/support/fake_event.h"
#include "ui/kit/buttons.h"
#include "ui/kit/learn_arrow.h"

namespace quoffles {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Each clip is given 3 blank frames, matching its frameCount, and is filed in the set under its
// own name.
AnimationSetPtr Clips(std::initializer_list<const char*> names) {
    auto set = std::make_shared<AnimationSet>();
    for (const char* name : names) {
        auto clip = std::make_shared<VOAnimation>();
        clip->name = name;
        clip->frameCount = 3;
        for (int i = 0; i < 3; ++i) clip->frames.push_back(std::make_shared<Frame>());
        (*set)[name] = clip;
    }
    return set;
}

/// Two areas side by side: 1 west of x 15, open; 2 east of it, shut.
std::vector<Areas> TwoAreas() {
    // Index 0 holds area 1 and index 1 holds area 2. Column 14 is the last of the first and column
    // 15 the first of the second, so a building at x 5 stands in the open area and one at x 20 in
    // the shut one.
    std::vector<Areas> areas(2);
    for (int y = 0; y < 30; ++y) {
        for (int x = 0; x < 30; ++x) areas[x < 15 ? 0 : 1].expansions.emplace_back(x, y);
    }
    return areas;
}

// Plays the loaded valley by giving itself to two ports. The board is a member with its own
// initializer, so it already exists when the constructor body offers it.
struct Valley : Object, LoadedBoard, BoardFacts {
    Valley() {
        Port<LoadedBoard>::Provide(*this);
        Port<BoardFacts>::Provide(*this);
    }
    Board* GetLoadedBoard() override { return &board; }
    // Answers no level for any kind, even for the garden that a test places as finished.
    std::optional<int> FinishedBuildingLevel(std::string_view) const override { return std::nullopt; }
    // Asks the grid rather than keeping a list, so an area unlocked on the grid is open here at
    // once.
    bool IsAreaUnlocked(int areaId) const override { return board.Grid().IsAreaUnlocked(areaId); }
    Board board{std::make_unique<GameGrid>(TwoAreas(), Vec2i(30, 30), Cell(0, 0)),
                std::vector<LevelObjectPtr>{}};
};

// Prices the garden's levels at ten wood a level, so 10, 20 and 30, with no requirements. The
// constructor provides the port, so a test makes this object before it asks for an upgrade.
struct BeeLevels : Object, BeeGardenSite {
    BeeLevels() { Port<BeeGardenSite>::Provide(*this); }
    void UpdateBuilding() override {}
    std::optional<BeeGardenLevel> FindLevel(int level) const override {
        // An empty result marks the end of the levels, which is how the offers stop after the
        // third.
        if (level < 1 || level > 3) return std::nullopt;
        return BeeGardenLevel{Requirements(), {NKind("ra_wood", level * 10)}};
    }
};

class WorkshopDialogTest : public ProductionTest {
protected:
    // The rows are not sorted by their order, and three are special: bl_kiosk has the lowest order
    // but requires "soon", bl_event_station waits for an event, and bl_house has no canBuy.
    WorkshopDialogTest() {
        UseTable<Data::Buildings>(R"([
            {"kind": "bl_kiosk", "order": 0, "canBuy": true, "requirements": "soon"},
            {"kind": "bl_oven", "order": 3, "canBuy": true, "startPrice": "ra_wood 2; 30C"},
            {"kind": "bl_bench", "order": 1, "canBuy": true, "startPrice": "ra_wood 5"},
            {"kind": "bl_kitchen", "order": 1, "canBuy": true},
            {"kind": "bl_event_station", "order": 2, "canBuy": true},
            {"kind": "bl_fence", "order": 4, "canBuy": true, "removeAfterRepair": true},
            {"kind": "bl_gate", "order": 5, "canBuy": true, "startPrice": "ra_stone 1"},
            {"kind": "bl_bee_garden", "group": "bee", "order": 6, "canBuy": true},
            {"kind": "bl_house", "order": 7}])");
        UseTable<Data::Expansions>(R"([{"id": 1}, {"id": 2}])");
        // Every kind that the tests place through Make has an entry here. The garden has three
        // complete clips and no ruins, since it is placed as finished.
        Provide<ImportLevelData>(ImportLevelData::Kinds{
            {"bl_fence", {Clips({"ruins", "complete"}), Vec2i(1, 4)}},
            {"bl_gate", {Clips({"ruins", "complete"}), Vec2i(2, 2)}},
            {"bl_oven", {Clips({"ruins", "complete"}), Vec2i(2, 2)}},
            {"bl_bee_garden", {Clips({"complete", "complete2", "complete3"}), Vec2i(2, 2)}}});
        // Area 2 stays shut, which the case of the gate at x 20 relies on.
        valley.board.Grid().SetAreaUnlocked(1, true);
        Dialogs().Route<ShowWorkshop, WorkshopDialog>();
    }

    // The state goes into the record as JSON, such as {"state":"ruins"}. The building is made from
    // that record and restored, and only then joins the board, so the dialog meets it in the state
    // asked for.
    Building& Make(std::string_view kind, Cell pos, std::string_view state) {
        auto record = std::make_shared<LevelObject>(
            LevelObject::Create(kind, pos, fmt::format(R"({{"state":"{}"}})", state)));
        BoardObjectFactory factory(valley.board, Root().AddChild("Board"), ValleyMode::SELF,
                                   &Service<ImportLevelData>());
        Building& building = BuildingFactory::Create(factory, std::move(record));
        building.Restore();
        valley.board.AddBoardObject(building);
        return building;
    }

    // The callback keeps each chosen kind and returns true. It writes into the fixture, so a test
    // can compare what was chosen after the dialog has closed.
    WorkshopDialog& Open(std::string helpKind = {}) {
        DialogManager::Open(ShowWorkshop{std::move(helpKind), [this](const std::string& kind) {
                                             chosen.push_back(kind);
                                             return true;
                                         }});
        RunSeconds(1);
        return *DialogManager::GetDialog<WorkshopDialog>();
    }

    // Flattens each card to its name, button label and cost, such as "bl_oven build_repair1
    // ra_wood 2; Coins 30". A card that costs nothing ends at the label. It works from the
    // dialog's data, so it does not depend on what is scrolled into view.
    static std::vector<std::string> Cards(const WorkshopDialog& dialog) {
        std::vector<std::string> cards;
        for (const WorkshopDialogElementData& data : dialog.Elements()) {
            std::string card = WorkshopDialogElement::CardName(data) + " " + data.actionButtonLabel;
            if (!data.cost.items.empty()) card += " " + data.cost.ToString();
            cards.push_back(card);
        }
        return cards;
    }

    // The kind must have an element in the list, because the pointer found is dereferenced. The
    // cast is to a reference, so an element of another type would throw std::bad_cast.
    static WorkshopDialogElement& Card(WorkshopDialog& dialog, std::string_view kind) {
        auto* element = dialog.List().FindElement(
            [kind](const IBaseElement<WorkshopDialogElementData>& card) { return card.Data().kind == kind; });
        return dynamic_cast<WorkshopDialogElement&>(*element);
    }

    BoardPictures& pictures = Root().AddChild("Pictures").Add<BoardPictures>();
    // Members are initialized before the fixture's constructor body runs, so that body can already
    // unlock an area of this board.
    Valley valley;
    std::vector<std::string> chosen;
};

TEST_F(WorkshopDialogTest, CardsFollowTheirOrderWithThoseComingSoonLastAndTheBoardDecidesEachAction) {
    // The ruins decide the labels: bl_oven and bl_gate get build_repair1, bl_fence gets
    // build_repair2 because its row has removeAfterRepair, and kinds with nothing on the board get
    // build_repair0.
    Make("bl_oven", {5, 5}, "ruins");
    Make("bl_fence", {8, 9}, "ruins");
    Make("bl_gate", {20, 5}, "ruins");
    WorkshopDialog& dialog = Open();
    // Equal orders keep the table's; the event station waits for an event; the house cannot be bought.
    EXPECT_THAT(Cards(dialog), ElementsAre("bl_bench build_repair0 ra_wood 5", "bl_kitchen build_repair0",
                                           "bl_oven build_repair1 ra_wood 2; Coins 30",
                                           "bl_fence build_repair2", "bl_gate build_repair1 ra_stone 1",
                                           "bl_bee_garden build_repair0", "bl_kiosk build_repair0"));
    // A card that costs nothing says so where the costs would stand.
    const auto saysFree = [&dialog](std::string_view kind) {
        // The node is looked up on paid cards too, so being active is what says that a card is
        // free.
        return ui::Element::Below(Card(dialog, kind).GetNode(), "Free").IsActiveSelf();
    };
    EXPECT_TRUE(saysFree("bl_kitchen"));
    EXPECT_FALSE(saysFree("bl_bench"));
    EXPECT_THAT(Faults(), IsEmpty());
    Shot("upright");
    Turn({1280, 720});
    RunSeconds(1);
    EXPECT_THAT(Faults(), IsEmpty());
    Shot("sideways");
    // Closed here and opened again below, so that the list is made anew with the event running and
    // without the fence.
    dialog.Dismiss();
    RunSeconds(1);

    // The gate's ruin stands in the shut area; the fence, gone once repaired, is not built again.
    FakeEvent event(3);
    valley.board.RemoveBoardObject(*valley.board.GetBoardObjectOf<Building>("bl_fence"));
    Open();
    EXPECT_THAT(Cards(dialog), testing::Contains("bl_event_station build_repair0"));
    EXPECT_THAT(Cards(dialog), testing::Not(testing::Contains(testing::StartsWith("bl_fence"))));
    // The text is read from what the dialog shows, so the gate's card is brought into view first.
    dialog.List().ScrollToItem([](const WorkshopDialogElementData& data) { return data.kind == "bl_gate"; });
    RunFrames(2);
    // The ruin at x 20 lies in area 2, which was never unlocked.
    EXPECT_THAT(Texts(dialog), testing::HasSubstr("Open first"));
}

TEST_F(WorkshopDialogTest, TheBeeGardenOffersItsNextLevelUpToTheThird) {
    BeeLevels levels;
    Building& garden = Make("bl_bee_garden", {5, 5}, "finished");
    const auto& row = *DataRegistry::Get<Data::Buildings>().FindItem("bl_bee_garden");
    WorkshopDialogElementData data;
    // A garden at level L is offered level L + 1 for (L + 1) * 10 wood: from 0 the offer is level
    // 1 for 10, from 2 it is level 3 for 30. The card name carries the number from the second
    // level on.
    for (const auto& [level, name, cost] : {std::tuple{0, "bl_bee_garden", "ra_wood 10"},
                                            {1, "bl_bee_garden2", "ra_wood 20"},
                                            {2, "bl_bee_garden3", "ra_wood 30"}}) {
        garden.SetBuildingLevel(level);
        ASSERT_TRUE(WorkshopDialog::TryGetBeeGardenUpgrade(garden, row, data)) << level;
        EXPECT_EQ(WorkshopDialogElement::CardName(data), name);
        EXPECT_EQ(data.cost.ToString(), cost);
        EXPECT_EQ(data.actionButtonLabel, "build_repair3");
    }
    // The next level would be 4, which BeeLevels does not have. The method then returns false and
    // the dialog leaves the garden out, while without a garden on the board the kind is listed for
    // building.
    garden.SetBuildingLevel(3);
    EXPECT_FALSE(WorkshopDialog::TryGetBeeGardenUpgrade(garden, row, data));
    EXPECT_THAT(Cards(Open()), testing::Not(testing::Contains(testing::StartsWith("bl_bee_garden"))));
}

TEST_F(WorkshopDialogTest, TheButtonPicksWhatThePlayerCanPayAndShakesWhatIsShort) {
    Make("bl_oven", {5, 5}, "ruins");
    WorkshopDialog& dialog = Open("bl_oven");
    // The arrow of help points at what the player still has to get, and then at what picks the card.
    const auto pointed = [&]() -> Node* {
        return dialog.LearnArrow().IsShown() ? dialog.LearnArrow().Target() : nullptr;
    };
    ASSERT_NE(pointed(), nullptr);
    // Walks up from the target to the cost view around it, to learn which part of the price the
    // arrow means: the wood, which the row names first.
    const auto* wood = pointed()->FindInParents<Views::NKindAvailabilityView>();
    ASSERT_NE(wood, nullptr);
    EXPECT_EQ(wood->GetKind(), "ra_wood");
    EXPECT_EQ(pointed(), wood->auxButton()) << "the button that leads to getting it";
    // While the wood is short, a click neither closes the dialog nor reports a kind.
    Card(dialog, "bl_oven").OnBuyButtonClick();
    RunSeconds(1);
    EXPECT_TRUE(dialog.IsOpen());
    EXPECT_THAT(chosen, IsEmpty());
    // Exactly the price, 2 wood and 30 coins, is enough. The arrow moves on to the card's button
    // once the interface is refreshed.
    Storage().SetValue("ra_wood", 2);
    Player().Coins().Set(30);
    dialog.AdminForceUpdateInterface();
    EXPECT_EQ(pointed(), &OfferCardView::Of(Card(dialog, "bl_oven").GetNode()).button->GetNode());
    Card(dialog, "bl_oven").OnBuyButtonClick();
    RunSeconds(1);
    EXPECT_FALSE(dialog.IsOpen());
    EXPECT_THAT(chosen, ElementsAre("bl_oven"));
    // It takes nothing: the repair does.
    EXPECT_EQ(Storage().GetValue("ra_wood"), 2);
    // Help ends with the choice, so neither the closed dialog nor the next plain opening has an
    // arrow.
    EXPECT_EQ(dialog.HelpKind(), "");
    EXPECT_EQ(pointed(), nullptr);
    Open();
    EXPECT_EQ(pointed(), nullptr) << "nothing to point at without help";
}

TEST_F(WorkshopDialogTest, TheAdminToolsGetACardsCostOrHearWhatIsWrong) {
    Make("bl_oven", {5, 5}, "ruins");
    WorkshopDialog& dialog = Open();
    // The row's price "ra_wood 2; 30C" comes back as two amounts, the coins under the kind Coins.
    EXPECT_THAT(dialog.AdminGetResourceList(&Card(dialog, "bl_oven").GetNode()),
                ElementsAre(NKind("ra_wood", 2), NKind("Coins", 30)));
    // Null gives the first message. The header belongs to the dialog but to no card, so it gives
    // the second.
    for (const auto& [target, message] :
         {std::pair<const Node*, const char*>{nullptr, "IAdminResourceListProvider: target expected"},
          {&dialog.Card().Header(),
           "IAdminResourceListProvider: target have no WorkshopDialogElement component"}}) {
        try {
            dialog.AdminGetResourceList(target);
            ADD_FAILURE() << message;
        } catch (const std::invalid_argument& error) {
            EXPECT_STREQ(error.what(), message);
        }
    }
}

}  // namespace
}  // namespace quoffles
