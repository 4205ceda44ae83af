/*
 * Checks the small messages that the FadeAway service flies over the screen: their text and look,
 * where they go when several come in one frame, and how they grow, rise and fade. Pop-ups for
 * messages, amounts and rewards are taken from a pool and switched off at the end, so references
 * to them stay usable after the flight. One built by FromTemplate is destroyed instead, so its
 * test holds a Handle.
 */
#include "ui/floating/fade_away.h"

#include "engine/assets/assets.h"
#include "engine/runtime/screen.h"
#include "engine/text/label.h"
#include "engine/widgets/image.h"
#include "engine/widgets/widget_group.h"
#include "tests/support/widget_test.h"

namespace quoffles {
namespace {

class FadeAwayTest : public WidgetTest {
protected:
    static Rect RectOf(const FadeAwayBehaviour& flight) {
        return flight.GetNode().Require<Box>().WorldRect();
    }
    static const Label& LabelOf(const FadeAwayBehaviour& flight) {
        return *flight.GetNode().FindInChildren<Label>();
    }
    static float Opacity(const FadeAwayBehaviour& flight) {
        return flight.GetNode().Require<WidgetGroup>().Opacity();
    }
    // Search::All takes in the switched-off pop-ups too, so the count changes only when one is
    // made or destroyed, not when one starts or ends its flight.
    std::size_t PopUps() const {
        return m_Service.GetNode().FindAllInChildren<FadeAwayBehaviour>(Search::All).size();
    }
    static Vec2 Centre() { return Service<Screen>().Bounds().Center(); }

    FadeAway& m_Service = FadeAway::AddTo(Root());
};

TEST_F(FadeAwayTest, AnAmountIsGreenFromZeroUpAndRedBelowIt) {
    const struct {
        int count;
        const char* text;
        bool gain;
    } cases[] = {{0, "+0", true}, {-3, "-3", false}, {5, "+5", true}};
    std::vector<TextLook> looks;
    for (const auto& [count, text, gain] : cases) {
        const FadeAwayBehaviour& flight = m_Service.Resource("coins", count);
        EXPECT_EQ(LabelOf(flight).Text(), text);
        EXPECT_EQ(LabelOf(flight).Format().size, 60);
        EXPECT_EQ(flight.GetNode().Find("Icon")->Require<Image>().GetSprite(),
                  Service<Assets>().GetSprite("coins"));
        looks.push_back(LabelOf(flight).Look());
    }
    // Looks are compared with each other, not with fixed colours: 0 must look like 5, and -3 must
    // differ.
    EXPECT_EQ(looks[0], looks[2]);
    EXPECT_NE(looks[0], looks[1]);
}

TEST_F(FadeAwayTest, TheMessagesOfOneFrameLineUpBelowEachOtherAndTheNextFrameStartsAgainInTheMiddle) {
    std::vector<Rect> rects;
    for (const char* text : {"One", "Two", "Three"}) {
        rects.push_back(
            RectOf(m_Service.Message(text, FadeAway::FontColor::GREEN, FadeAway::FontSize::SMALL)));
    }
    EXPECT_EQ(rects[0].Center(), Centre());
    for (std::size_t i = 1; i < rects.size(); ++i) {
        // Here y grows upward, so the top edge of each message lies 1 below the bottom edge of the
        // one before.
        EXPECT_FLOAT_EQ(rects[i].max.y, rects[i - 1].min.y - 1);
        EXPECT_FLOAT_EQ(rects[i].Center().x, Centre().x);
    }

    // A new frame starts the line-up again. The resize moves the middle as well, and Centre reads
    // the bounds at each call, so the new middle is what counts.
    RunFrames();
    Service<Screen>().Resize({1080, 1920});
    const FadeAwayBehaviour& next =
        m_Service.Message("Four", FadeAway::FontColor::RED, FadeAway::FontSize::XXL);
    EXPECT_EQ(RectOf(next).Center(), Centre());
    EXPECT_EQ(LabelOf(next).Format().size, 90);
}

TEST_F(FadeAwayTest, ABurstOfRewardsGrowsThePoolAndRunsOutOfRoomAfterFivePasses) {
    const std::vector<NKind> rewards(8, NKind{"gold", 2});
    m_Service.Reward(rewards);
    std::vector<Rect> rects;
    // Without Search::All only the pop-ups in flight are found, so spare ones do not disturb the
    // count of eight.
    for (FadeAwayBehaviour* flight : m_Service.GetNode().FindAllInChildren<FadeAwayBehaviour>()) {
        rects.push_back(RectOf(*flight));
    }
    ASSERT_EQ(rects.size(), 8);
    // The order of the search need not be that of the places, so the rectangles are sorted by top
    // edge, highest first.
    std::ranges::sort(rects, std::greater{}, [](const Rect& rect) { return rect.max.y; });
    // The first place and five steps down make six different places; the seventh and eighth
    // rewards find no further room and share the sixth.
    for (std::size_t i = 1; i < 6; ++i) EXPECT_FLOAT_EQ(rects[i].max.y, rects[i - 1].min.y - 1);
    EXPECT_EQ(rects[6], rects[5]);
    EXPECT_EQ(rects[7], rects[5]);
}

TEST_F(FadeAwayTest, APopUpGrowsRisesFadesAndGoesBackToItsPool) {
    FadeAwayBehaviour& late = m_Service.Resource("gold", 1, {.position = Vec2(300, 200)});
    // Set before any frame runs, so the wait applies from the start of this flight.
    late.delay = 0.5f;
    late.distance = 100;
    FadeAwayBehaviour& flight =
        m_Service.Message("Hello", FadeAway::FontColor::GREEN, FadeAway::FontSize::LARGE);
    const Vec2 start = RectOf(flight).Center();
    EXPECT_EQ(RectOf(late).Center(), Vec2(300, 200));
    EXPECT_EQ(PopUps(), 7) << "five amounts and two messages were made ahead";

    RunFrames();
    EXPECT_EQ(flight.GetNode().Scale(), Vec2(0, 0));
    RunSeconds(0.2);
    EXPECT_NEAR(flight.GetNode().Scale().x, 1, 0.01);
    EXPECT_EQ(Opacity(flight), 1);
    // This one is still waiting out its 0.5 seconds, at scale 0.
    EXPECT_EQ(late.GetNode().Scale(), Vec2(0, 0));
    RunSeconds(0.8);
    // About one second into the flight, the message is half faded and has risen by 160.
    EXPECT_NEAR(Opacity(flight), 0.5, 0.01);
    EXPECT_NEAR(RectOf(flight).Center().y, start.y + 160, 1);
    // At about 1.45 seconds the first flight is over. The late one runs 0.5 behind, so it is still
    // on its way and gone after the next half second.
    RunSeconds(0.45);
    EXPECT_FALSE(flight.GetNode().IsActive());
    EXPECT_TRUE(late.GetNode().IsActive());
    RunSeconds(0.5);
    EXPECT_FALSE(late.GetNode().IsActive());
    EXPECT_EQ(PopUps(), 7);

    FadeAwayBehaviour& again =
        m_Service.Message("Again", FadeAway::FontColor::GREEN, FadeAway::FontSize::LARGE);
    EXPECT_EQ(&again, &flight) << "from the pool";
    EXPECT_EQ(again.distance, FadeAwayBehaviour::kUsualDistance);
}

TEST_F(FadeAwayTest, APopUpOfItsOwnNeedsALabelAndIsDestroyedAtTheEnd) {
    // This template adds no label, so there is nowhere to put the text and the call throws.
    EXPECT_THROW(m_Service.FromTemplate("Nothing", [](Node&) {}), std::invalid_argument);
    Node& parent = Place(Ui(), Rect::FromSize({100, 100}, {400, 400}), "Card");
    // Once the node is destroyed the handle tests false, where a plain reference would dangle.
    const Handle<Node> popUp =
        m_Service.FromTemplate("Bonus!", [](Node& node) { AddWidget<Label>(node, "Text"); }).GetNode();
    EXPECT_EQ(popUp->FindInChildren<Label>()->Text(), "Bonus!");
    m_Service.Resource("gold", 3, {.parent = parent});
    EXPECT_THAT(parent.FindAllInChildren<FadeAwayBehaviour>(), testing::SizeIs(1));

    RunSeconds(1.6);
    // Even a search that includes inactive nodes finds nothing under the card, so the pooled
    // pop-up has left this parent and is not merely switched off.
    EXPECT_FALSE(popUp);
    EXPECT_THAT(parent.FindAllInChildren<FadeAwayBehaviour>(Search::All), testing::IsEmpty())
        << "back in the pool";
}

}  // namespace
}  // namespace quoffles
