/*
 * Follows the glares that draw the eye to an unseen offer: a pause of 90 s, then one more glare a
 * second until each place is lit, then all out and a new pause. Whether a burst comes is asked
 * through a port, which the fixture fills with switches that the tests flip. Since the pause
 * starts when the component does, the seconds in each test are counted from the making of its
 * button. The last test finds the same component on the real panel.
 */
#include "features/hud/promotion_highlighting.h"

#include <gmock/gmock.h>

#include "core/clock/game_clock.h"
#include "engine/animation/animator.h"
#include "engine/base/port.h"
#include "engine/widgets/box.h"
#include "features/hud/hud_promotions.h"
#include "features/hud/promotions_panel.h"
#include "tests/ui_support/kit_test.h"
#include "ui/kit/kit.h"

namespace quoffles {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using Type = HudPromotionButtonHighlighting::Type;

/// The services of the offers, as far as the glare asks them.
class Presented final : public Object, public PromotionsPresented {
public:
    bool HasPuzzleNotPresented() const override { return puzzle; }
    bool HasInfiniteEnergyNotPresented() const override { return infiniteEnergy; }
    bool HasItemsPackNotPresented() const override { return itemsPack; }
    bool IsNewNewbiesBonusesDialogToShow() const override { return newbies; }

    // All start false, so nothing glares until a test says so. The queries read these fields at
    // each call, which lets a test change the answer in the middle of a pause.
    bool puzzle = false, infiniteEnergy = false, itemsPack = false, newbies = false;
};

class PromotionHighlightingTest : public KitTest {
protected:
    PromotionHighlightingTest() { Port<PromotionsPresented>::Provide(m_Presented); }

    /// A button with three glare places.
    HudPromotionButtonHighlighting& Make(Type type, int strayGlares = 0) {
        using namespace ui;
        Node& button = Tile().Named("Button").AddTo(Ui());
        Node& places = Element("Places").AddTo(button);
        // The places ignore the layout; otherwise it could move them away from the positions that
        // the first test compares.
        for (const Vec2& at : {Vec2(-30, 20), Vec2(30, 20), Vec2(0, -30)})
            Element("Place").AddTo(places).Require<Box>().SetIgnoresLayout(true).SetAnchoredPosition(at);
        Node& container = Element("Glares").AddTo(button);
        // Strays go in before the component is added, so it meets a container that is already
        // occupied.
        for (int i = 0; i < strayGlares; ++i) Element("Stray").AddTo(container);
        return button.Add<HudPromotionButtonHighlighting>(type, HudPromotionButtonHighlighting::Glare(),
                                                          places, container);
    }

    // Counts the glares switched on at this moment; which places they belong to is not told.
    static int Lit(const HudPromotionButtonHighlighting& highlighting) {
        int lit = 0;
        for (const Handle<Animator>& glare : highlighting.Glares())
            lit += glare->GetNode().IsActiveSelf() ? 1 : 0;
        return lit;
    }

    Presented m_Presented;
};

TEST_F(PromotionHighlightingTest, AnUnseenOfferGetsABurstOfEveryGlareOneASecondEveryNinetySeconds) {
    m_Presented.puzzle = true;
    HudPromotionButtonHighlighting& highlighting = Make(Type::Puzzles);
    // Stops the test here if there are no glares, as front() below needs at least one.
    ASSERT_EQ(highlighting.Glares().size(), 3u);
    std::vector<Vec2> places;
    for (const Handle<Animator>& glare : highlighting.Glares())
        places.push_back(glare->GetNode().Require<Box>().AnchoredPosition());
    EXPECT_THAT(places, ElementsAre(Vec2(-30, 20), Vec2(30, 20), Vec2(0, -30)));
    const float length = highlighting.Glares().front()->CurrentLength();
    ASSERT_GT(length, 0);

    // Lit at 90, 91 and 92 s; the last plays to its end, then all go out and the next pause begins.
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        // Both rounds look half a second before the burst. The first round ends 0.1 s after its
        // last glare does, so that much of the next pause is already gone: 0.1 + 89.4 = 89.5.
        RunSeconds(round == 0 ? 89.5 : 89.4);
        EXPECT_EQ(Lit(highlighting), 0) << "a pause first";
        RunSeconds(1);
        EXPECT_EQ(Lit(highlighting), 1);
        for (const Handle<Animator>& glare : highlighting.Glares()) {
            if (glare->GetNode().IsActiveSelf()) EXPECT_EQ(glare->CurrentState(), "show_and_hide");
        }
        RunSeconds(1);
        EXPECT_EQ(Lit(highlighting), 2);
        RunSeconds(1);
        EXPECT_EQ(Lit(highlighting), 3) << "each place once";
        // The third glare lit at 92 s and it is now 92.5. Adding length - 0.6 gives 91.9 + length,
        // 0.1 s before its end; the 0.2 s that follow go 0.1 s past it.
        RunSeconds(length - 0.6);
        EXPECT_EQ(Lit(highlighting), 3) << "the last plays to its end";
        RunSeconds(0.2);
        EXPECT_EQ(Lit(highlighting), 0);
    }
}

TEST_F(PromotionHighlightingTest, EachTypeAsksItsOwnFactAndAnOfferSeenOrUnknownNeverGlares) {
    struct Case {
        Type type;
        // A pointer to a member lets one loop switch a different flag of the fixture's object for
        // each type.
        bool Presented::* fact;
    };
    for (const Case& c :
         {Case{Type::Puzzles, &Presented::puzzle}, Case{Type::InfiniteEnergy, &Presented::infiniteEnergy},
          Case{Type::ItemsPack, &Presented::itemsPack}, Case{Type::NewbiesBonuses, &Presented::newbies}}) {
        SCOPED_TRACE(static_cast<int>(c.type));
        HudPromotionButtonHighlighting& highlighting = Make(c.type);
        // Everything is news except the type's own fact, so a type that asked for the wrong one
        // would light up here.
        m_Presented.puzzle = m_Presented.infiniteEnergy = m_Presented.itemsPack = m_Presented.newbies = true;
        m_Presented.*c.fact = false;
        RunSeconds(91);
        EXPECT_EQ(Lit(highlighting), 0) << "the others' news is not its own";
        m_Presented.*c.fact = true;
        // The check at 90 s found nothing and began a whole new pause, so the next comes at 180 s.
        // 91 + 89.5 = 180.5, half a second after the first glare.
        RunSeconds(89.5);
        EXPECT_EQ(Lit(highlighting), 1);
        // Removes the button before the next type gets its own, so the old one does not go on
        // glaring.
        highlighting.GetNode().Destroy();
    }

    // The loop leaves all four facts true, so it is the type alone that keeps this button dark.
    HudPromotionButtonHighlighting& unset = Make(Type::Unset);
    RunSeconds(91);
    EXPECT_EQ(Lit(unset), 0);
    EXPECT_THAT(TakeLog(LogType::Error), ElementsAre(HasSubstr("bad m_Type=0")));
}

TEST_F(PromotionHighlightingTest, WithoutTheServicesNothingGlaresAndAStrayGlareIsCleared) {
    HudPromotionButtonHighlighting* highlighting = nullptr;
    {
        Presented none;
        // The fixture's provider is replaced by one that goes at once: the port has none.
        Port<PromotionsPresented>::Provide(none);
    }
    highlighting = &Make(Type::NewbiesBonuses, 2);
    EXPECT_THAT(TakeLog(LogType::Error), ElementsAre(HasSubstr("need empty container")));
    // The frame lets the removal of the two strays take effect before the children are counted.
    RunFrames();
    EXPECT_EQ(highlighting->GetNode().Find("Glares")->ChildCount(), 3u) << "its own three alone";
    // Runs past the check at 90 s, which must cope with a port that has no provider.
    RunSeconds(95);
    EXPECT_EQ(Lit(*highlighting), 0);

    // Switched off and on, it waits the whole pause again.
    Port<PromotionsPresented>::Provide(m_Presented);
    m_Presented.newbies = true;
    RunSeconds(80);
    highlighting->SetEnabled(false);
    highlighting->SetEnabled(true);
    // Had the old pause gone on, a glare would have come some 5 s into this stretch. The pause
    // begun by switching on has reached only 80 s, and the 10.5 s below bring it to 90.5.
    RunSeconds(80);
    EXPECT_EQ(Lit(*highlighting), 0);
    RunSeconds(10.5);
    EXPECT_EQ(Lit(*highlighting), 1);
}

TEST_F(PromotionHighlightingTest, ThePanelGlaresOverTheButtonOfAnOfferThatAsksForIt) {
    Utils::InitializeServerTime(1'700'000'000, false);
    HudPromotions promotions;
    const auto offer = [](std::string name, Type highlighting) {
        return HudPromotion{.name = std::move(name),
                            .icon = "Gold",
                            .state = [] { return PromotionState{.shown = true, .seconds = 600}; },
                            .onClick = [] {},
                            .highlighting = highlighting};
    };
    promotions.Add(offer("Pack", Type::ItemsPack));
    promotions.Add(offer("Plain", Type::Unset));
    Node& holder = ui::Element("Holder").AddTo(Ui());
    holder.Require<Box>().Stretch();
    HudPromotionsPanel& panel = HudPromotionsPanel::AddTo(holder, promotions);
    RunFrames(2);
    // An offer of type Unset gets no glare component at all, so it also logs no complaint about
    // its type.
    EXPECT_EQ(panel.ButtonOf("Plain")->FindInChildren<HudPromotionButtonHighlighting>(), nullptr);
    HudPromotionButtonHighlighting* pack =
        panel.ButtonOf("Pack")->FindInChildren<HudPromotionButtonHighlighting>();
    ASSERT_NE(pack, nullptr);
    EXPECT_EQ(pack->GetType(), Type::ItemsPack);
    EXPECT_EQ(pack->Glares().size(), 4u);

    m_Presented.itemsPack = true;
    // Glares come at 90, 91 and 92 s; the panel's button has four places, and the fourth would
    // light at 93.
    RunSeconds(92.3);
    EXPECT_EQ(Lit(*pack), 3);
    Shot("glares");
    EXPECT_THAT(Faults(), IsEmpty());
}

}  // namespace
}  // namespace quoffles
