/*
 * Sets up one card with the kit's controls and drives them by taps, by direct clicks and by calls
 * from code. The constructor builds the card and binds a handle to each control, so every test
 * starts from the same values: a stepper at 1 of 1 to 25, a bar at 3 of 10, a badge of 4. A
 * recurring rule is that events tell of what the player did and stay silent when code sets a
 * value. Where a look or a place is checked, frames run first.
 */
#include "engine/input/input.h"
#include "tests/ui_support/kit_test.h"
#include "ui/kit/kit.h"
#include "ui/kit/learn_arrow.h"

namespace quoffles {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

/// The kit's controls on one medium card, as a settings dialog might have them.
class WidgetsTest : public KitTest {
protected:
    // The recipe comes first and the contents after it, because the handles are empty until Body
    // has built the controls.
    WidgetsTest() {
        using namespace ui;
        m_Card = Card::AddTo(Ui(), CardSize::Medium);
        m_Card->SetTitle("Settings");
        m_Card->Body(
            Stack(Column(Tabs(Tab("").Named("Sound").Holding({Verbatim("Sound", kNameText)}),
                              Tab("").Named("Game").Holding({Verbatim("Game", kNameText)}))
                             .Bind(m_Tabs),
                         Row(Verbatim("Music", kBodyText.Left()).Wide(), Switch().Bind(m_Switch)),
                         Row(Verbatim("Hints", kBodyText.Left()).Wide(), Checkbox().Bind(m_Checkbox)),
                         SliderBar().Bind(m_Slider), Dropdown().Bind(m_Dropdown))
                      .Named("Left")
                      .Share(),
                  Column(Stepper().Bind(m_Stepper), Bar().Bind(m_Bar), TextField().Bind(m_Field),
                         Row(TimerPlate().Bind(m_Time),
                             TextButton().Named("Go").Corner(Spot::kTopRight, Badge().Bind(m_Badge)))
                             .Named("Actions"))
                      .Named("Right")
                      .Share())
                .Gap({ui::kGap, ui::kLargeGap}));
        // Three options, so the valid indexes are 0 to 2.
        m_Dropdown->SetOptions({{"English", ""}, {"Русский", ""}, {"Deutsch", ""}});
        m_Stepper->SetRange(1, 25);
        m_Bar->SetProgress(3, 10);
        m_Badge->SetCount(4);
        m_Time->SetText("2 h 15 min");
        Named("Body/Stack/Right/Actions/Go").Require<ButtonView>().SetCaption("Go");
        // The layout settles here, so a test can tap straight away.
        RunFrames(2);
    }

    // Looks a node up by its path under the sheet. A path that leads nowhere throws with the path
    // as its message, so a renamed node shows by name in the failure.
    Node& Named(std::string_view name) const {
        Node* node = m_Card->Sheet().GetNode().Find(name);
        if (!node) throw std::invalid_argument(std::string(name));
        return *node;
    }

    Handle<ui::Card> m_Card;
    Handle<ui::TabsView> m_Tabs;
    Handle<Toggle> m_Switch;
    Handle<Toggle> m_Checkbox;
    Handle<Slider> m_Slider;
    Handle<ui::DropdownView> m_Dropdown;
    Handle<ui::StepperView> m_Stepper;
    Handle<ui::BarView> m_Bar;
    Handle<TextInput> m_Field;
    Handle<Label> m_Time;
    Handle<ui::BadgeView> m_Badge;
};

TEST_F(WidgetsTest, EverythingFitsAndCanBeTappedInBothShapes) {
    for (const Vec2i& size : {Vec2i{540, 960}, Vec2i{1280, 720}, Vec2i{1024, 768}}) {
        Turn(size);
        EXPECT_THAT(Faults(), IsEmpty()) << size.x << "x" << size.y;
        Shot(fmt::format("{}x{}", size.x, size.y));
    }
}

TEST_F(WidgetsTest, TabsChooseOneAndTellOnlyOfThePlayersChoice) {
    std::vector<int> chosen;
    m_Tabs->evSelected.Connect(*this, [&chosen](int index) { chosen.push_back(index); });
    EXPECT_EQ(m_Tabs->Selected(), 0);
    TapOn(m_Tabs->At(1).GetNode());
    EXPECT_EQ(m_Tabs->Selected(), 1);
    // Tapping the tab that is already chosen raises nothing, and neither does Select from code:
    // only the first tap is in the list.
    TapOn(m_Tabs->At(1).GetNode());
    m_Tabs->Select(0);
    EXPECT_EQ(m_Tabs->Selected(), 0);
    EXPECT_THAT(chosen, ElementsAre(1));
    // There are two tabs, so 2 is the first index past the end.
    EXPECT_THROW(m_Tabs->At(2), std::out_of_range);
}

TEST_F(WidgetsTest, TabsThatWouldBeTooShortTakeASecondLine) {
    std::vector<ui::Element> tabs;
    for (const char* word : {"Everything", "Decorations", "Buildings", "Animals", "Plants"}) {
        tabs.push_back(ui::Tab("").Named(word).Holding({ui::Verbatim(word, ui::kNameText)}));
    }
    Handle<Node> node;
    // Stands outside the card, in a column just 900 wide, so that five tabs with long words cannot
    // all keep their length on one line.
    ui::Tabs(tabs).Bind(node).AddTo(ui::Column().Width(900).AddTo(Ui()));
    RunFrames(2);
    // Tabs on one line share their lower edge, so more than one distinct edge means more than one
    // line.
    std::set<float> rows;
    for (Node* tab : node->Children()) rows.insert(ScreenRect(*tab).min.y);
    EXPECT_GT(rows.size(), 1u);
    EXPECT_THAT(Faults(), IsEmpty());
}

TEST_F(WidgetsTest, AStepperKeepsToItsRangeAndLocksWhatCouldChangeNothing) {
    std::vector<int> changes;
    m_Stepper->evChanged.Connect(*this, [&changes](int value) { changes.push_back(value); });
    Button& minus = Named("Body/Stack/Right/Stepper/Minus").Require<Button>();
    Button& more = Named("Body/Stack/Right/Stepper/More").Require<Button>();
    EXPECT_FALSE(minus.IsInteractable()) << "at the minimum";
    // The button leaps by 10: from 1 to 11, to 21, and then to 25, as 31 would be past the end.
    more.Click();
    more.Click();
    more.Click();
    EXPECT_EQ(m_Stepper->Value(), 25) << "the leap stops at the end";
    EXPECT_FALSE(more.IsInteractable());
    // Minus goes by a single step, from 25 to 24, and works again since the value has left the
    // minimum.
    TapOn(minus.GetNode());
    EXPECT_THAT(changes, ElementsAre(11, 21, 25, 24));
    // The max of 2 is raised to 5, which leaves 5 as the one value allowed, and the 24 is pulled
    // down to it.
    m_Stepper->SetRange(5, 2);
    EXPECT_EQ(m_Stepper->Value(), 5) << "a max below the min counts as the min";
    EXPECT_EQ(ui::Element::Part<Label>(Named("Body/Stack/Right/Stepper/Value")).Text(), "5");
    // Still the four changes made by the buttons: neither the new range nor the value it forced
    // was announced.
    EXPECT_THAT(changes.size(), 4u) << "code raises nothing";
}

TEST_F(WidgetsTest, ADropdownListsItsOptionsInFrontAndClosesOnAChoiceOrBeside) {
    std::vector<int> chosen;
    m_Dropdown->evSelected.Connect(*this, [&chosen](int index) { chosen.push_back(index); });
    TapOn(m_Dropdown->GetNode());
    // The open list is looked up from the top of the interface by name, and finding nothing there
    // is how the test knows it closed.
    Node* list = Ui().Find("DropdownList");
    ASSERT_NE(list, nullptr);
    EXPECT_THAT(Faults(), IsEmpty());
    Shot("open");
    // The names count from 1 and the indexes from 0, so this is index 1, the Russian entry.
    TapOn(*list->Find("Panel/Content/Option 2"));
    RunFrames();
    EXPECT_EQ(Ui().Find("DropdownList"), nullptr);
    EXPECT_EQ(m_Dropdown->Selected(), 1);
    EXPECT_EQ(ui::Element::Part<Label>(m_Dropdown->GetNode()).PlainText(), "Русский");

    TapOn(m_Dropdown->GetNode());
    // A tap far from the list closes it without a choice.
    Tap({5, 5});
    RunFrames();
    EXPECT_EQ(Ui().Find("DropdownList"), nullptr);
    TapOn(m_Dropdown->GetNode());
    Turn({1280, 720});
    EXPECT_EQ(Ui().Find("DropdownList"), nullptr) << "it would point at where the field was";
    // Past the last of three options, so it is cut back to index 2. Like the tap beside the list,
    // it adds nothing to the choices told.
    m_Dropdown->Select(7);
    EXPECT_EQ(m_Dropdown->Selected(), 2) << "the nearest there is";
    EXPECT_THAT(chosen, ElementsAre(1));
}

TEST_F(WidgetsTest, TogglesSliderAndFieldAnswerThePointer) {
    TapOn(m_Switch->GetNode());
    EXPECT_TRUE(m_Switch->IsOn());
    TapOn(m_Checkbox->GetNode());
    EXPECT_TRUE(m_Checkbox->IsOn());
    const Rect track = ScreenRect(*m_Slider->GetNode().Find("Track"));
    // One unit inside the right end, so that the tap still hits the track while the value comes
    // out close to 1.
    Tap({track.max.x - 1, track.Center().y});
    EXPECT_GT(m_Slider->Value(), 0.95f);
    TapOn(m_Field->GetNode());
    EXPECT_TRUE(m_Field->HasFocus());
}

TEST_F(WidgetsTest, BarsAndBadgesShowWhatTheyAreGiven) {
    EXPECT_EQ(ui::Element::Part<Label>(m_Bar->GetNode()).Text(), "3/10");
    EXPECT_FLOAT_EQ(m_Bar->Fraction(), 0.3f);
    // With a total of 0 there is no fraction to work out, and the bar counts as full.
    m_Bar->SetProgress(0, 0);
    EXPECT_EQ(m_Bar->Fraction(), 1) << "nothing to do is done";
    // Not a number must not get through to the width of the bar; it counts as empty.
    m_Bar->SetFraction(std::numeric_limits<float>::quiet_NaN());
    EXPECT_EQ(m_Bar->Fraction(), 0);

    const Label& count = ui::Element::Part<Label>(m_Badge->GetNode());
    // More than fits in two digits is shown as 99+.
    m_Badge->SetCount(120);
    EXPECT_EQ(count.Text(), "99+");
    // A count of 0 hides the whole badge, and giving it a text brings it back.
    m_Badge->SetCount(0);
    EXPECT_FALSE(m_Badge->GetNode().IsActiveSelf());
    m_Badge->SetText("-30%");
    EXPECT_TRUE(m_Badge->GetNode().IsActiveSelf());
}

TEST_F(WidgetsTest, AButtonSinksAndChangesItsFaceWhileHeldAndGreysWhenLocked) {
    ui::ButtonView& go = Named("Body/Stack/Right/Actions/Go").Require<ui::ButtonView>();
    const Image& face = go.GetNode().Require<Image>();
    // Taken before the press, as the caption sinks while the button is held.
    const float rest = go.GetNode().Find("Caption")->Position().y;
    // Press and Release are apart here so that the held state can be looked at in between.
    Press(ScreenRect(go.GetNode()).Center());
    EXPECT_EQ(face.GetSprite()->name, "button_green_pressed");
    EXPECT_LT(go.GetNode().Find("Caption")->Position().y, rest);
    Release();
    EXPECT_EQ(face.GetSprite()->name, "button_green");
    go.SetInteractable(false);
    RunFrames();
    EXPECT_EQ(face.GetSprite()->name, "button_grey");
    // The hue is set while the button is still locked and has to come out once it is unlocked, in
    // place of the grey.
    go.SetHue(ui::Hue::Gold);
    go.SetInteractable(true);
    RunFrames();
    EXPECT_EQ(face.GetSprite()->name, "button_gold");
}

TEST_F(WidgetsTest, ALearnArrowStandsOnTheSideItIsGivenAndPointsAtItsTarget) {
    Node& target = Named("Body/Stack/Right/Actions/Go");
    ui::LearnArrowView& arrow =
        ui::LearnArrow().AddTo(m_Card->Sheet().GetNode()).Require<ui::LearnArrowView>();
    // One offset for each side of the target: above, below, right and left.
    for (const Vec2& offset : {Vec2(0, 110), Vec2(0, -110), Vec2(150, 0), Vec2(-150, 0)}) {
        SCOPED_TRACE(fmt::format("offset {} {}", offset.x, offset.y));
        arrow.Show(target, offset);
        // Through a whole swing of its bob.
        for (int frame = 0; frame < 40; ++frame) {
            RunFrames();
            const Affine& toWorld = arrow.GetNode().LocalToWorld();
            const Vec2 spot = toWorld.Apply(Vec2());
            // Aims at the middle of the target's box, which need not be where the node has its
            // origin.
            const Vec2 aim = target.LocalToWorld().Apply(target.Require<Box>().LocalRect().Center());
            const Vec2 side = spot - aim;
            // The dot product is positive when the arrow lies on the side the offset names. For an
            // offset of (0, 110) and an arrow at (3, 95) from the middle it is 3 * 0 + 95 * 110 =
            // 10450.
            EXPECT_GT(side.x * offset.x + side.y * offset.y, 0) << "on the given side, frame " << frame;
            // The arrow's tip points to its own negative x. Taking the spot away leaves only the
            // direction, with the node's turn and scale in it.
            const Vec2 tip = toWorld.Apply(Vec2(-1, 0)) - spot;
            const Vec2 toTarget = aim - spot;
            // Divided by both lengths, so scale and distance drop out. Above 0.99 the arrow is
            // less than about 8 degrees off.
            const float cosine = (tip.x * toTarget.x + tip.y * toTarget.y) /
                                 (std::hypot(tip.x, tip.y) * std::hypot(toTarget.x, toTarget.y));
            ASSERT_GT(cosine, 0.99f) << "points at the target, frame " << frame;
        }
    }
}

}  // namespace
}  // namespace quoffles
