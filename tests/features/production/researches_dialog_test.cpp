/*
 * Drives the dialog that lists researches by building, from a six row table through the service to
 * the cards on screen. The fixture installs the table, the service and the route, and each test
 * opens the dialog by sending ShowResearches, then acts on its cards or on the service and reads
 * the result back. Storage, coins and events are changed from outside the dialog, so tests refresh
 * an open one with UpdateContext or AdminForceUpdateInterface before they read it again.
 */
#include "features/production/researches_dialog.h"

#include "core/data/production/researches.h"
#include "economy/researches/researches_service.h"
#include "economy/views/amount_views.h"
#include "engine/widgets/image.h"
#include "sdk/lang/lang.h"
#include "tests/features/production/production_fixture.h"
#include "tests/support/fake_event.h"
#include "tests/support/fake_quest_help.h"
#include "ui/kit/buttons.h"
#include "ui/kit/learn_arrow.h"

namespace quoffles {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

class ResearchesDialogTest : public ProductionTest {
protected:
    // The table comes first because both the service and the dialog are handed the registry's
    // researches. Its rows set up the cases: rs_weather_lore requires rs_compost, rs_pumpkin
    // belongs to event 7, and the two bl_mill rows are not adjacent, so the dialog has to gather
    // them from two places.
    ResearchesDialogTest() {
        UseTable<Data::Researches>(R"([
            {"kind": "rs_compost", "building": "bl_science_machine", "price": "ra_leaf 3", "researchTime": 120},
            {"kind": "rs_weather_lore", "building": "bl_science_machine", "price": "ra_wood 6",
             "researchTime": 1800, "requirements": "science rs_compost"},
            {"kind": "rs_millstone", "building": "bl_mill", "price": "20C", "researchTime": 900},
            {"kind": "rs_pumpkin", "building": "bl_mailbox", "price": "10C", "researchTime": 60, "events": [7]},
            {"kind": "rs_sail_cloth", "building": "bl_mill", "price": "ra_wood 2", "researchTime": 3600},
            {"kind": "rs_herbal_tea", "building": "bl_house", "price": "ra_leaf 1", "researchTime": 600}])");
        m_Service =
            Root().AddChild("Researches").Add<ResearchesService>(DataRegistry::Get<Data::Researches>());
        Dialogs().Register<ResearchesDialog>(&DataRegistry::Get<Data::Researches>());
        Dialogs().Route<ShowResearches, ResearchesDialog>();
        RunFrames();
    }

    // An empty openKind is a plain opening; a kind asks for help with that research. The second
    // that runs gives the dialog time to come up before it is fetched.
    ResearchesDialog& Open(std::string openKind = {}) {
        DialogManager::Open(ShowResearches{std::move(openKind)});
        RunSeconds(1);
        return Dialog();
    }
    static ResearchesDialog& Dialog() { return *DialogManager::GetDialog<ResearchesDialog>(); }
    ResearchesService& Service() { return *m_Service; }

    /// The card of a research that is listed and in view.
    static ResearchesDialogElement* Card(std::string_view kind) {
        // Inactive elements are passed over even when their research matches, so a null result
        // means that no visible card has this kind.
        for (ResearchesDialogElement* element :
             Dialog().GetNode().FindAllInChildren<ResearchesDialogElement>()) {
            if (element->GetNode().IsActive() && element->Research().kind == kind) return element;
        }
        return nullptr;
    }
    // The kind must be listed and in view, because the card found is dereferenced at once.
    static OfferCardView View(std::string_view kind) { return OfferCardView::Of(Card(kind)->GetNode()); }

    Handle<ResearchesService> m_Service;
    FakeQuestHelp help;
};

// Buildings come in the order of their first row in the table, so bl_mailbox takes its place
// between bl_mill and bl_house while event 7 runs.
TEST_F(ResearchesDialogTest, TheGalleryHoldsTheBuildingsOfWhatIsLeftToStudyWhileItsEventRuns) {
    ResearchesDialog& dialog = Open();
    EXPECT_THAT(dialog.OfferedBuildings(), ElementsAre("bl_science_machine", "bl_mill", "bl_house"));
    EXPECT_EQ(dialog.SelectedBuilding(), "bl_science_machine");
    EXPECT_THAT(dialog.ListedKinds(), ElementsAre("rs_compost", "rs_weather_lore"));

    dialog.OnBuildingSelected("bl_mill");
    EXPECT_THAT(dialog.ListedKinds(), ElementsAre("rs_millstone", "rs_sail_cloth"));
    EXPECT_THAT(Texts(dialog), HasSubstr(Lang::GetString("bl_mill")));
    {
        // The event lasts as long as this object: leaving the block ends it, and the next refresh
        // drops bl_mailbox again.
        FakeEvent running(7);
        dialog.UpdateContext();
        EXPECT_THAT(dialog.OfferedBuildings(),
                    ElementsAre("bl_science_machine", "bl_mill", "bl_mailbox", "bl_house"));
        // The building shown stays.
        EXPECT_EQ(dialog.SelectedBuilding(), "bl_mill");
    }

    // A building whose researches are all studied goes; with none left, the dialog says so.
    Storage().SetValue("ra_leaf", 1);
    // One leaf is the whole price of rs_herbal_tea, the sole research of bl_house, so finishing it
    // takes that building out of the gallery.
    Service().BeginResearch("rs_herbal_tea");
    Service().FinishResearch();
    dialog.UpdateContext();
    EXPECT_THAT(dialog.OfferedBuildings(), ElementsAre("bl_science_machine", "bl_mill"));
    // Walks the whole table, including rs_herbal_tea, which is already studied. The stock is
    // refilled on each pass so that no price is short because of what an earlier research took,
    // and the table's order puts rs_compost before rs_weather_lore, which requires it.
    for (const Data::ResearchItem& research : DataRegistry::Get<Data::Researches>().Items()) {
        Storage().SetValue("ra_wood", 10);
        Player().Coins().Set(100);
        Storage().SetValue("ra_leaf", 10);
        Service().BeginResearch(research.kind);
        Service().FinishResearch();
    }
    dialog.UpdateContext();
    RunSeconds(1);
    EXPECT_THAT(dialog.OfferedBuildings(), IsEmpty());
    EXPECT_THAT(dialog.ListedKinds(), IsEmpty());
    EXPECT_THAT(Texts(dialog), HasSubstr(Lang::GetString("research_none")));
    EXPECT_THAT(Faults(), IsEmpty());
}

TEST_F(ResearchesDialogTest, ALockedResearchShowsItsRequirementAndAnOpenOneItsPriceTimeAndButton) {
    Open();
    const OfferCardView locked = View("rs_weather_lore");
    EXPECT_TRUE(locked.lock->IsActiveSelf());
    EXPECT_FALSE(locked.button->GetNode().IsActiveSelf());
    EXPECT_FALSE(locked.costs->GetNode().IsActiveSelf());
    // The expected words come from the requirement itself, so the test holds whatever the language
    // table says.
    EXPECT_EQ(locked.requirement->Text(), Requirement("science", "rs_compost").GetDesc());
    // The help button hands the unmet requirement on to quest help, and the fake keeps what it was
    // asked as text.
    Card("rs_weather_lore")->OnHelpClick();
    EXPECT_THAT(help.asked, ElementsAre("requirement Science(rs_compost) dialog"));

    const OfferCardView open = View("rs_compost");
    EXPECT_FALSE(open.lock->IsActiveSelf());
    EXPECT_TRUE(open.button->GetNode().IsActiveSelf());
    EXPECT_EQ(open.costs->Shown().front()->GetKind(), "ra_leaf");
    EXPECT_EQ(open.costs->Shown().front()->required(), 3);
    EXPECT_THAT(open.count->Text(), HasSubstr(Lang::GetTimeDesc(120, false, false)));
    EXPECT_THAT(Faults(), IsEmpty());
    Shot("upright");
    // The same cards are laid out again at 1280 by 720, so the faults are checked once for each
    // orientation.
    Turn({1280, 720});
    RunSeconds(1);
    EXPECT_THAT(Faults(), IsEmpty());
    Shot("sideways");
}

TEST_F(ResearchesDialogTest, StudyingWithoutThePriceOnlyShakesItAndWithItClosesAndBegins) {
    ResearchesDialog& dialog = Open();
    Storage().SetValue("ra_leaf", 2);
    // The storage changed while the dialog was open, so the card is refreshed before the click.
    // With 2 leaves against a price of 3, the click must begin nothing.
    dialog.AdminForceUpdateInterface();
    Card("rs_compost")->OnStudyClick();
    RunSeconds(1);
    EXPECT_TRUE(dialog.IsOpen());
    EXPECT_FALSE(Service().IsConductingResearch());
    EXPECT_TRUE(View("rs_compost").costs->Shown().front()->auxButton()->IsActiveSelf());

    Storage().SetValue("ra_leaf", 5);
    dialog.AdminForceUpdateInterface();
    Card("rs_compost")->OnStudyClick();
    RunSeconds(1);
    EXPECT_FALSE(dialog.IsOpen());
    EXPECT_TRUE(Service().IsItemBeingStudied("rs_compost"));
    // 5 leaves less the price of 3: beginning the research is what takes the payment.
    EXPECT_EQ(Storage().GetValue("ra_leaf"), 2);
}

TEST_F(ResearchesDialogTest, QuestHelpOpensOnTheResearchsBuildingOnce) {
    ResearchesDialog& dialog = Open("rs_herbal_tea");
    EXPECT_EQ(dialog.SelectedBuilding(), "bl_house");
    EXPECT_THAT(dialog.ListedKinds(), ElementsAre("rs_herbal_tea"));
    // The kind is used up by the opening, so a later opening without help does not jump back to
    // it.
    EXPECT_EQ(dialog.OpenKind(), "");
    dialog.Close();
    RunSeconds(1);
    // Shown again without help, it stays where it was; an unknown kind changes nothing.
    Open("rs_nothing");
    EXPECT_EQ(dialog.SelectedBuilding(), "bl_house");
}

TEST_F(ResearchesDialogTest, TheArrowOfHelpPointsAtTheNextStepOfTheResearchAskedFor) {
    // Null stands for an arrow that is not shown. The dialog is fetched on each call, as the test
    // closes and reopens it.
    const auto pointed = [&]() -> Node* {
        return Dialog().LearnArrow().IsShown() ? Dialog().LearnArrow().Target() : nullptr;
    };
    // Locked: at the help of its requirement.
    Open("rs_weather_lore");
    ASSERT_NE(pointed(), nullptr);
    EXPECT_EQ(pointed(), &View("rs_weather_lore").help->FindInChildren<Button>(Search::All)->GetNode());
    Dialog().Close();
    RunSeconds(1);

    // Short of the price: at what leads to getting it; with it, at Study.
    Storage().SetValue("ra_leaf", 1);
    // With 1 leaf of the 3 needed, the arrow goes to the extra button beside the price.
    Open("rs_compost");
    ASSERT_NE(pointed(), nullptr);
    EXPECT_EQ(pointed(), View("rs_compost").costs->Shown().front()->auxButton());
    // Exactly the price is enough: after the refresh the arrow moves to the Study button without
    // the dialog being reopened.
    Storage().SetValue("ra_leaf", 3);
    Dialog().AdminForceUpdateInterface();
    EXPECT_EQ(pointed(), &View("rs_compost").button->GetNode());
    Shot("arrow");
    Dialog().Close();
    RunSeconds(1);

    // Opened again without help, it points at nothing.
    Open();
    EXPECT_EQ(pointed(), nullptr);
}

TEST_F(ResearchesDialogTest, TheAdminToolsGetTheCardsPriceOrSayWhatIsWrong) {
    ResearchesDialog& dialog = Open();
    // Takes the node that holds the icon and expects the price of the card it belongs to.
    const Node& icon = *View("rs_compost").icon->GetNode().Parent();
    EXPECT_THAT(dialog.AdminGetResourceList(&icon), ElementsAre(NKind("ra_leaf", 3)));
    const struct {
        const Node* target;
        const char* message;
    } cases[] = {
        {nullptr, "ResearchesDialog.AdminGetResourceList: target expected"},
        {&dialog.Card().Header(),
         "ResearchesDialog.AdminGetResourceList: target have no ResearchesDialogElement component"},
    };
    // Reaching ADD_FAILURE means that nothing was thrown. An exception of another type passes the
    // handler by and fails the test as well.
    for (const auto& c : cases) {
        try {
            dialog.AdminGetResourceList(c.target);
            ADD_FAILURE() << c.message;
        } catch (const std::invalid_argument& error) {
            EXPECT_STREQ(error.what(), c.message);
        }
    }
}

}  // namespace
}  // namespace quoffles
