#include "engine/animation/animator.h"
#include "engine/graphics/hit_shape.h"
#include "engine/graphics/sprite_drawable.h"
#include "engine/widgets/controls/button.h"
#include "engine/widgets/image.h"
#include "tests/support/widget_test.h"
#include "ui/layout/empty_plug.h"
#include "ui/layout/my_font_style.h"
#include "ui/layout/rect_transform_extensions.h"
#include "ui/layout/small_components.h"

namespace quoffles {
namespace {

namespace Rects = RectTransformExtensions;
using testing::ElementsAre;

class LayoutUtilitiesTest : public WidgetTest {
protected:
    /// A box in a parent of 200 by 100.
    Box& Child() {
        Node& parent = Place(Ui(), {{0, 0}, {200, 100}}, "Parent");
        return AddBox(parent, "Child").Pin(Spot::kCenter, {3, 4}).SetSize({20, 10});
    }
};

TEST_F(LayoutUtilitiesTest, AnchorPresetsTieTheBoxToTheirPartOfTheParent) {
    struct Case {
        AnchorPresets preset;
        Vec2 min;
        Vec2 max;
    };
    for (const Case& c : {Case{AnchorPresets::TopLeft, {0, 1}, {0, 1}},
                          Case{AnchorPresets::BottonCenter, {0.5f, 0}, {0.5f, 0}},
                          Case{AnchorPresets::VertStretchRight, {1, 0}, {1, 1}},
                          Case{AnchorPresets::HorStretchMiddle, {0, 0.5f}, {1, 0.5f}},
                          Case{AnchorPresets::StretchAll, {0, 0}, {1, 1}}}) {
        Box& box = Child();
        Rects::SetAnchor(box, c.preset, 7, -5);
        EXPECT_EQ(box.AnchorMin(), c.min) << static_cast<int>(c.preset);
        EXPECT_EQ(box.AnchorMax(), c.max) << static_cast<int>(c.preset);
        EXPECT_EQ(box.AnchoredPosition(), Vec2(7, -5));
    }
    for (const auto preset : {AnchorPresets::BottomStretch, static_cast<AnchorPresets>(17)}) {
        Box& box = Child();
        Rects::SetAnchor(box, preset, 1, 2);
        EXPECT_EQ(box.AnchorMin(), Spot::kCenter);
        EXPECT_EQ(box.AnchorMax(), Spot::kCenter);
        EXPECT_EQ(box.AnchoredPosition(), Vec2(1, 2)) << "only moved";
    }
}

TEST_F(LayoutUtilitiesTest, PivotPresetsOutOfRangeChangeNothing) {
    Box& box = Child();
    Rects::SetPivot(box, PivotPresets::BottomRight);
    EXPECT_EQ(box.Pivot(), Vec2(1, 0));
    Rects::SetPivot(box, static_cast<PivotPresets>(9));
    EXPECT_EQ(box.Pivot(), Vec2(1, 0));
}

TEST_F(LayoutUtilitiesTest, AdjustedAnchorsKeepThePlaceAndThenScaleWithTheParent) {
    Box& box = Child();
    const Rect before = Rects::GetWorldRect(box);
    Rects::AdjustRectTransformAnchors(box.GetNode());
    EXPECT_EQ(box.OffsetMin(), Vec2(0));
    EXPECT_EQ(box.OffsetMax(), Vec2(0));
    EXPECT_THAT(Rects::GetWorldRect(box), IsRect(before.min.x, before.min.y, 20, 10));
    box.GetNode().Parent()->Require<Box>().SetSize({400, 100});
    EXPECT_THAT(box.Width(), testing::FloatNear(40, 0.01f));

    Box& orphan = AddBox(Root(), "Orphan").SetSize({5, 5});
    Rects::AdjustRectTransformAnchors(orphan.GetNode());
    EXPECT_EQ(orphan.Size(), Vec2(5, 5)) << "without a parent's box nothing changes";
}

TEST_F(LayoutUtilitiesTest, EdgesMoveOneOffsetEach) {
    Box& box = Child();
    Rects::SetAnchor(box, AnchorPresets::StretchAll);
    box.SetOffsets({}, {});
    Rects::SetLeft(box, 10);
    Rects::SetRight(box, 20);
    Rects::SetTop(box, 5);
    Rects::SetBottom(box, 15);
    EXPECT_EQ(box.OffsetMin(), Vec2(10, 15));
    EXPECT_EQ(box.OffsetMax(), Vec2(-20, -5));
    EXPECT_EQ(box.Size(), Vec2(170, 80));
}

TEST_F(LayoutUtilitiesTest, ARandomImageSkipsTwiceThenCyclesThroughItsPictures) {
    std::vector<SpritePtr> sprites;
    for (int i = 0; i < 3; ++i)
        sprites.push_back(std::make_shared<Sprite>(Sprite{.name = std::to_string(i)}));
    Node& node = Place(Ui(), {{0, 0}, {10, 10}}, "Picture");
    Image& image = node.Add<Image>();
    node.Add<RandomImage>(sprites);
    std::vector<std::string> shown;
    for (int i = 0; i < 5; ++i) {
        node.SetActive(true);
        shown.push_back(image.GetSprite()->name);
        node.SetActive(false);
    }
    EXPECT_THAT(shown, ElementsAre("0", "0", "0", "1", "2"));
}

TEST_F(LayoutUtilitiesTest, ALayerGroupPutsTheWholeSubtreeOnItsLayer) {
    Node& top = Root().AddChild("Top");
    SpriteDrawable& drawable = top.AddChild("Below").Add<SpriteDrawable>();
    HitShape& shape = top.Child(0).AddChild("Deeper").Add<HitShape>();
    top.Child(0).SetActive(false);
    const SetLayerGroup& group = top.Add<SetLayerGroup>(256);
    EXPECT_EQ(group.layer, 8);
    EXPECT_EQ(drawable.GetLayer(), Layer{8});
    EXPECT_EQ(shape.GetLayer(), Layer{8});

    top.AddChild("Empty").Add<SetLayerGroup>(0);
    EXPECT_THAT(TakeLog(LogType::Error), ElementsAre("bad _layerMask='0'"));
}

TEST_F(LayoutUtilitiesTest, AMenuElementClampsItsOpacityAndFadesItsParts) {
    Node& node = Place(Ui(), {{0, 0}, {10, 10}}, "Entry");
    node.Add<Image>().SetAlpha(0.5f);
    Image& icon = node.AddChild("Icon").Add<Image>();
    MenuElement& element = node.Add<MenuElement>();
    element.icon = icon;
    element.SetOpacity(1.5f);
    EXPECT_EQ(element.Opacity(), 1);
    EXPECT_EQ(element.baseOpacity, 0.5f) << "taken from its own image";
    element.SetOpacity(-1);
    EXPECT_EQ(element.Opacity(), 0);
    element.SetOpacity(0.5f);
    EXPECT_EQ(node.Require<Image>().GetColor().a, 0.25f);
    EXPECT_EQ(icon.GetColor().a, 0.5f);

    int selected = -1;
    element.number = 3;
    element.onSelect = [&selected](int number) { selected = number; };
    Tap({5, 5});
    EXPECT_EQ(selected, 3);
}

TEST_F(LayoutUtilitiesTest, ResettingAnAnimatorClearsTriggersOrFlagsAsAsked) {
    Animator& animator = Root().AddChild("Puzzle").Add<Animator>();
    animator.AddState("idle", AnimationClip(1)).AddState("open", AnimationClip(1));
    animator.AddTransition({.to = "open", .trigger = "Open", .parameters = {{"Done", 1}}});
    animator.Set("Done", 1);
    animator.Set("Count", 4);
    animator.SetTrigger("Open");
    AnimatorExtensions::ResetAnimatorParameters(animator, true, false);
    EXPECT_EQ(animator.Get("Open"), 0);
    EXPECT_EQ(animator.Get("Done"), 1);
    AnimatorExtensions::ResetAnimatorParameters(animator, false, true);
    EXPECT_EQ(animator.Get("Done"), 0);
    EXPECT_EQ(animator.Get("Count"), 0);
}

TEST_F(LayoutUtilitiesTest, ActivationEventsAndAPlugThatSwallowsClicks) {
    Node& behind = Place(Ui(), {{0, 0}, {100, 100}}, "Behind");
    behind.Add<TapArea>();
    int clicks = 0;
    behind.Add<Button>().evClicked.Connect(*this, [&clicks] { ++clicks; });
    Node& plug = Place(behind, {{0, 0}, {50, 50}}, "Plug");
    plug.Add<TapArea>();
    plug.Add<EmptyPlug>();
    Tap({25, 25});
    EXPECT_EQ(clicks, 0);
    Tap({75, 75});
    EXPECT_EQ(clicks, 1);

    std::vector<std::string> heard;
    auto& invoker = plug.Add<OnComponentActivationEventInvoker>();
    invoker.m_OnActivated.Connect(*this, [&heard] { heard.push_back("on"); });
    invoker.m_OnDeactivated.Connect(*this, [&heard] { heard.push_back("off"); });
    plug.SetActive(false);
    plug.SetActive(true);
    EXPECT_THAT(heard, ElementsAre("off", "on"));
    invoker.m_OnDeactivated.DisconnectAll();
}

}  // namespace
}  // namespace quoffles

namespace quoffles {
namespace {

TEST_F(LayoutUtilitiesTest, TheFontStylesAreTheThemesLetteringsByRole) {
    Root().AddChild("Styles").Add<MyFontStyle>();
    const MyFontStyle& styles = *MyFontStyle::Instance();
    EXPECT_EQ(styles.Text_Green(), ui::kGreenLook);
    EXPECT_EQ(styles.Text_Brown(), ui::kInkLook);
    EXPECT_EQ(styles.Header_Dialog(), ui::kTitleLook);
    EXPECT_NE(styles.Text_Moonlight(), styles.Label_Button());
}

}  // namespace
}  // namespace quoffles
