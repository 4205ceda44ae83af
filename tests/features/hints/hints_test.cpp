/*
 * Tests two kinds of hint. The first is the panel over an object on the board: a test hands a Sign
 * to Hint, runs time so that the fades can pass, and reads the shown object, the text and the
 * panel's place, which depends on the camera, on covers such as TopStrip and on areas marked with
 * KeepClear. The second is the tooltip of interface items: a tap on a node with a HintController
 * or HintProxy makes HintManager show, move or close its panel. After the camera or an obstacle
 * changes, the board tests call UpdateHintPanelPosition before they measure the panel.
 */
#include "core/values/kindable.h"
#include "economy/tools/hand_tool.h"
#include "engine/base/port.h"
#include "engine/graphics/camera.h"
#include "engine/runtime/screen.h"
#include "engine/scene/node.h"
#include "engine/widgets/box.h"
#include "engine/widgets/image.h"
#include "engine/widgets/widget_group.h"
#include "features/hints/board_hint.h"
#include "objects/active/active_object.h"
#include "sdk/lang/lang.h"
#include "tests/board/board_fixture.h"
#include "tests/ui_support/kit_test.h"
#include "ui/hints/hint_text.h"
#include "ui/hints/item_hints.h"
#include "ui/layout/keep_clear.h"
#include "ui/layout/screen_cover.h"

namespace quoffles {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

/// A sign whose hint says what it is told to.
class Sign final : public ActiveObject {
public:
    bool CanMove() const override { return false; }
    bool CanSelect() const override { return true; }
    std::string Group() const override { return "sign"; }
    std::string GetHintTitle() const override { return "Sign"; }
    std::string GetHintDesc() const override { return desc; }
    std::vector<std::string> GetHintIconNames() const override { return icons; }
    std::optional<NKind> ActionPrice() const override { return price; }
    HandTool& GetTool() const override { return tool; }

    /// As a growing crop does each second.
    void Changed() { SetDirty(DirtyFlags::HINT); }

    std::string desc = "A sign.";
    std::vector<std::string> icons;
    std::optional<NKind> price;
    // Mutable because GetTool, a const method, hands out a reference that can be written through.
    mutable HandTool tool;

protected:
    std::shared_ptr<IActiveObjectTask> CreateTask(const std::string&, int) override { return nullptr; }
};

/// A strip across the top of the screen.
class TopStrip final : public Component, public ScreenCover {
public:
    static constexpr float kPixels = 120;
    float CoveredTop() const override { return kPixels; }

private:
    void Wake() override { Port<ScreenCover>::Provide(*this); }
};

class BoardHintTest : public KitTest {
protected:
    // Members are built before this body runs, so the board and the hint already exist when the
    // main camera is added; the frames then run before a test uses Camera::Main().
    BoardHintTest() {
        Turn({540, 960});
        Root().AddChild("Camera").Add<Camera>().SetMain(true);
        RunFrames();
    }

    Sign& MakeSign(Cell at) { return level.Make<Sign>("dc_sign", at); }
    std::string Body() const { return hint.Text().Body(); }

    BoardFixture level{Root()};
    Hint& hint = Hint::AddTo(Root());
};

TEST_F(BoardHintTest, ObjectsThatComeFasterThanTheFadesCollapseToTheLastTwo) {
    Sign& a = MakeSign({1, 1});
    Sign& b = MakeSign({3, 3});
    Sign& c = MakeSign({5, 5});
    Sign& d = MakeSign({7, 7});
    std::vector<const ActiveObject*> shown;
    auto note = [&] {
        if (hint.ShownObject() && (shown.empty() || shown.back() != hint.ShownObject()))
            shown.push_back(hint.ShownObject());
    };

    hint.SetHintObject(&a);
    RunFrames();
    note();
    // No frame runs between these three calls, so a is still the shown object. Of the ones that
    // wait the last two survive, and the list becomes a, c, d.
    hint.SetHintObject(&b);
    hint.SetHintObject(&c);
    hint.SetHintObject(&d);  // B is dropped.
    // Forty steps of 0.05 seconds make 2 seconds; the short step is needed to catch c, which stays
    // for a brief moment before d.
    for (int i = 0; i < 40; ++i) {
        RunSeconds(0.05);
        note();
    }
    EXPECT_THAT(shown, ElementsAre(&a, &c, &d));
    EXPECT_TRUE(hint.IsPanelActive());
    EXPECT_EQ(hint.HintObject(), &d);

    // The panel stands above the object's icon point, in front of the board.
    hint.UpdateHintPanelPosition();
    const Vec3 panel = hint.GetNode().Find("Shown/Panel")->WorldPosition();
    EXPECT_NEAR(panel.x, d.GetNode().WorldPosition().x + d.IconPosition().x, 1e-4);
    EXPECT_NEAR(panel.y, d.GetNode().WorldPosition().y + d.IconPosition().y + Hint::kAboveIcon, 1e-4);

    // The same object again changes nothing; none fades the panel out and hides it.
    hint.SetHintObject(&d);
    RunFrames();
    EXPECT_TRUE(hint.IsPanelActive());
    hint.SetHintObject(nullptr);
    RunSeconds(0.3);
    EXPECT_FALSE(hint.IsPanelActive());
}

TEST_F(BoardHintTest, TheTextFollowsTheObjectAndPunchesOnlyWhenItChanges) {
    Sign& sign = MakeSign({2, 2});
    Sign& other = MakeSign({6, 6});
    sign.tool = HandTool("axe_1", "axe_1", false, 3);
    sign.price = NKind{"ra_wood", 1};
    sign.icons = {"ra_wood", "ra_leaf"};
    hint.SetHintObject(&sign);
    RunSeconds(0.5);

    // A price wins over the tool.
    EXPECT_EQ(hint.Text().Header(), "Sign");
    // The icon is written as a sprite tag in front of the description. With both a price in
    // ra_wood and an axe set, the tag names ra_wood; once the price is reset below, axe_1 takes
    // its place.
    EXPECT_EQ(Body(), "<sprite name=\"ra_wood\">A sign.");
    EXPECT_THAT(hint.Text().Icons(), ElementsAre("ra_wood", "ra_leaf"));
    EXPECT_THAT(Faults(), IsEmpty());
    Shot("shown");

    // A change of another object is not heard; one of the shown object is, in place.
    other.desc = "Elsewhere.";
    other.Changed();
    RunFrames(2);
    EXPECT_EQ(Body(), "<sprite name=\"ra_wood\">A sign.");
    sign.price.reset();
    sign.desc = "Ripe in 5s.";
    sign.Changed();
    RunFrames(2);
    EXPECT_EQ(Body(), "<sprite name=\"axe_1\">Ripe in 5s.");
    // SetText returns false for the values already shown, which tells a repeated text from a real
    // change.
    EXPECT_FALSE(hint.Text().SetText("Sign", "Ripe in 5s.", "axe_1"));

    sign.tool = HandTool();
    sign.Changed();
    RunFrames(2);
    EXPECT_EQ(Body(), "Ripe in 5s.");

    // While a dialog covers the board the panel is out of sight, and comes back after.
    hint.SetHintShown(false);
    EXPECT_FALSE(hint.IsHintShown());
    hint.SetHintShown(true);
    EXPECT_TRUE(hint.IsHintShown());
}

TEST_F(BoardHintTest, ThePanelStandsOverItsObjectAndIsMovedInWhereTheViewWouldCutIt) {
    Sign& sign = MakeSign({0, 0});
    hint.SetHintObject(&sign);
    RunSeconds(0.5);
    const Node& panel = *Root().Find("BoardHint/Shown/Panel");
    const Vec2 above = Vec2(sign.GetNode().WorldPosition()) + sign.IconPosition() + Vec2(0, Hint::kAboveIcon);
    EXPECT_NEAR(panel.WorldPosition().x, above.x, 1e-4f);
    EXPECT_NEAR(panel.WorldPosition().y, above.y, 1e-4f);

    // The object at the top edge of the view, and then at its left edge.
    Camera& camera = *Camera::Main();
    const Rect view = camera.VisibleRect();
    for (const Vec2& edge : {Vec2(0, view.max.y - 0.1f), Vec2(view.min.x + 0.1f, 0)}) {
        // The camera is moved instead of the sign. Subtracting the edge from the sign's place puts
        // the sign at that offset from the camera's centre, for example 0.1 units under the top of
        // the view.
        camera.GetNode().SetWorldPosition({Vec2(sign.GetNode().WorldPosition()) - edge, 0});
        hint.UpdateHintPanelPosition();
        RunFrames();
        const Rect seen = camera.VisibleRect();
        const Rect shown = panel.Get<Box>()->WorldRect();
        EXPECT_GE(shown.min.x, seen.min.x);
        EXPECT_LE(shown.max.x, seen.max.x);
        EXPECT_GE(shown.min.y, seen.min.y);
        EXPECT_LE(shown.max.y, seen.max.y);
        Shot(edge.y > 0 ? "top" : "left");
    }

    // Under the HUD's strip at the top, not behind it.
    Root().AddChild("Strip").Add<TopStrip>();
    camera.GetNode().SetWorldPosition({Vec2(sign.GetNode().WorldPosition()) - Vec2(0, view.max.y - 0.1f), 0});
    hint.UpdateHintPanelPosition();
    RunFrames();
    // The strip is measured in pixels and the panel in world units, so the 120 pixels are divided
    // by the pixels per unit before they are taken from the top.
    const float below = camera.VisibleRect().max.y - TopStrip::kPixels / camera.PixelsPerUnit();
    EXPECT_LE(panel.Get<Box>()->WorldRect().max.y, below);
}

TEST_F(BoardHintTest, ThePanelMovesOutFromUnderWhatStandsOnTheInterfaceTheShorterWay) {
    Sign& sign = MakeSign({0, 0});
    hint.SetHintObject(&sign);
    RunSeconds(0.5);
    const Node& panel = *Root().Find("BoardHint/Shown/Panel");
    Camera& camera = *Camera::Main();
    const auto onScreen = [&camera](const Rect& world) {
        return Rect{camera.WorldToScreen(world.min), camera.WorldToScreen(world.max)};
    };
    // The comparisons are strict, so two rectangles that merely touch at an edge do not count as
    // overlapping; the panel may stand right against the column.
    const auto overlaps = [](const Rect& a, const Rect& b) {
        return a.min.x < b.max.x && b.min.x < a.max.x && a.min.y < b.max.y && b.min.y < a.max.y;
    };
    const Rect before = onScreen(panel.Get<Box>()->WorldRect());

    // A column at the right edge that reaches over the panel's right end, as the quest column does, and then
    // a plate over its middle from above, as the panel of an item mode.
    const Rect screen = Service<Screen>().Bounds();
    // The scale of the interface canvas: how many screen pixels one of its units takes. Places
    // measured on the screen are divided by it to become box positions and sizes.
    const float unit = Ui().LocalToWorld().xAxis.x;
    Node& column = Ui().AddChild("Column");
    // Begins 20 pixels inside the panel's right end and runs to the screen's edge. If the panel
    // ended at 400 on a screen 540 wide, the column would start at 380 and be 540 - 400 + 20 = 160
    // wide.
    column.Add<Box>()
        .SetAnchors(Spot::kBottomLeft, Spot::kBottomLeft)
        .SetPivot(Spot::kBottomLeft)
        .SetAnchoredPosition(Vec2(before.max.x - 20, before.min.y) / unit)
        .SetSize(Vec2(screen.max.x - before.max.x + 20, before.Size().y) / unit);
    column.Add<KeepClear>(KeepClear::Way::Aside);
    hint.UpdateHintPanelPosition();
    RunFrames();
    const Rect beside = onScreen(panel.Get<Box>()->WorldRect());
    EXPECT_FALSE(overlaps(beside, KeepClear::Areas().front().rect));
    EXPECT_LT(beside.max.x, before.max.x - 20);
    EXPECT_NEAR(beside.min.y, before.min.y, 0.5f);
    Shot("beside-the-column");

    // The column must go at once, or its area could still push the panel and would spoil the count
    // of one area below.
    column.DestroyNow();
    Node& plate = Ui().AddChild("Plate");
    // Sticks out 60 pixels past both ends of the panel and covers its top 30. Stepping aside would
    // take more than the panel's width, stepping down about 30 pixels, so the panel goes down and
    // keeps its left edge.
    plate.Add<Box>()
        .SetAnchors(Spot::kBottomLeft, Spot::kBottomLeft)
        .SetPivot(Spot::kBottomLeft)
        .SetAnchoredPosition(Vec2(before.min.x - 60, before.max.y - 30) / unit)
        .SetSize(Vec2(before.Size().x + 120, 200) / unit);
    plate.Add<KeepClear>();
    RunFrames();
    hint.UpdateHintPanelPosition();
    RunFrames();
    const Rect below = onScreen(panel.Get<Box>()->WorldRect());
    ASSERT_EQ(KeepClear::Areas().size(), 1);
    EXPECT_FALSE(overlaps(below, KeepClear::Areas().front().rect));
    EXPECT_LT(below.max.y, before.max.y);
    EXPECT_NEAR(below.min.x, before.min.x, 0.5f);
}

TEST_F(BoardHintTest, MorePicturesThanTheRowHoldsAreLoggedAndLeftOut) {
    Sign& sign = MakeSign({2, 2});
    // Five pictures for a row of four: the surplus does not stop the rest, four remain, and the
    // log gets a single error.
    sign.icons = {"ra_wood", "ra_bark", "ra_leaf", "ra_stone", "ra_coal"};
    hint.SetHintObject(&sign);
    RunSeconds(0.5);
    EXPECT_EQ(hint.Text().Icons().size(), 4u);
    EXPECT_THAT(TakeLog(LogType::Error), ElementsAre(HasSubstr("room for 4 pictures")));
}

/// An item view that stands for a kind, with a tooltip.
Node& AddItem(Node& parent, std::string_view name, std::string kind, Vec2 at, bool interactable = true) {
    Node& item = parent.AddChild(std::string(name));
    item.Add<Box>().SetIgnoresLayout(true).SetSize({200, 200}).SetAnchoredPosition(at);
    item.Add<Image>();
    // An empty kind is allowed and gives an item without a tooltip; leaving out the component
    // altogether is the error that the last test checks.
    item.Add<EditorKindable>(std::move(kind));
    item.Add<HintController>(interactable);
    return item;
}

class ItemHintTest : public KitTest {
protected:
    ItemHintTest() { Turn({540, 960}); }

    HintManager& manager = HintManager::AddTo(Root());
    Node& wood = AddItem(Ui(), "Wood", "ra_wood", {-250, 0});
    Node& leaf = AddItem(Ui(), "Leaf", "ra_leaf", {250, 0});
    Node& nothing = AddItem(Ui(), "Nothing", "", {0, 400});
};

TEST_F(ItemHintTest, ATapShowsTheItemsNameTowardTheMiddleAndTheNextTapMovesOrClosesIt) {
    TapOn(wood);
    RunFrames();
    ASSERT_TRUE(manager.IsShown());
    EXPECT_EQ(manager.Owner(), &wood);
    EXPECT_EQ(manager.Panel().Header(), Lang::GetString("ra_wood"));
    // The wood lies left of the middle, at -250, so the panel is held by its lower left corner and
    // grows to the right, into the screen.
    EXPECT_EQ(manager.Panel().GetNode().Require<Box>().Pivot(), Spot::kBottomLeft);
    Shot("left");

    // Another item moves it there; on the right half it opens to the left.
    TapOn(leaf);
    RunFrames();
    EXPECT_EQ(manager.Owner(), &leaf);
    EXPECT_EQ(manager.Panel().GetNode().Require<Box>().Pivot(), Spot::kBottomRight);
    EXPECT_EQ(manager.Panel().Header(), Lang::GetString("ra_leaf"));

    // An item without a kind closes it.
    TapOn(nothing);
    RunFrames();
    EXPECT_FALSE(manager.IsShown());
    TapOn(nothing);
    RunFrames();
    EXPECT_FALSE(manager.IsShown());

    // So does the item's going, as when its dialog closes.
    TapOn(leaf);
    RunFrames();
    EXPECT_TRUE(manager.IsShown());
    leaf.SetActive(false);
    RunFrames();
    EXPECT_FALSE(manager.IsShown());

    // Turning the screen closes it too.
    TapOn(wood);
    RunFrames();
    EXPECT_TRUE(manager.IsShown());
    Turn({1280, 720});
    RunFrames(2);
    EXPECT_FALSE(manager.IsShown());
}

TEST_F(ItemHintTest, AProxyShowsTheTooltipOfAControllerThatDoesNotAnswerTaps) {
    Node& quiet = AddItem(Ui(), "Quiet", "ra_stone", {-250, -400}, false);
    TapOn(quiet);
    RunFrames();
    EXPECT_FALSE(manager.IsShown());

    Node& badge = Ui().AddChild("Badge");
    badge.Add<Box>().SetIgnoresLayout(true).SetSize({200, 200}).SetAnchoredPosition({250, -400});
    badge.Add<Image>();
    // The badge has no kind of its own; its proxy points at the controller of quiet, and a tap on
    // the badge shows that tooltip. The controller's own switch stays off.
    badge.Add<HintProxy>(quiet.Require<HintController>());
    TapOn(badge);
    RunFrames();
    EXPECT_TRUE(manager.IsShown());
    EXPECT_EQ(manager.Panel().Header(), Lang::GetString("ra_stone"));
    EXPECT_FALSE(quiet.Require<HintController>().Interactable());
}

TEST_F(ItemHintTest, AControllerNeedsAKind) {
    Node& bare = Ui().AddChild("Bare");
    const HintController& controller = bare.Add<HintController>();
    // A missing kind is logged as an exception and does not stop the program: the controller stays
    // on the node and answers that it has no hint.
    EXPECT_THAT(TakeLog(LogType::Exception), ElementsAre(HasSubstr("has a hint but no kind")));
    EXPECT_FALSE(controller.HasHint());
}

}  // namespace
}  // namespace quoffles
