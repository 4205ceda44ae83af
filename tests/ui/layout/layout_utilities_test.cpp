/*
 * Checks two small helpers: a plug that keeps clicks from what lies behind it, and the styles that
 * give the theme's letterings by role.
 */
#include "engine/graphics/hit_shape.h"
#include "engine/widgets/controls/button.h"
#include "engine/widgets/visual.h"
#include "tests/support/widget_test.h"
#include "ui/layout/empty_plug.h"
#include "ui/layout/my_font_style.h"

namespace quoffles {
namespace {

using LayoutUtilitiesTest = WidgetTest;

TEST_F(LayoutUtilitiesTest, APlugSwallowsTheClicksOfWhatLiesBehindIt) {
    Node& behind = Place(Ui(), {{0, 0}, {100, 100}}, "Behind");
    behind.Add<TapArea>();
    int clicks = 0;
    behind.Add<Button>().evClicked.Connect(*this, [&clicks] { ++clicks; });
    // A child of the button it covers, and only over one quarter of it, so the second tap can show
    // that the rest still works.
    Node& plug = Place(behind, {{0, 0}, {50, 50}}, "Plug");
    plug.Add<TapArea>();
    plug.Add<EmptyPlug>();
    Tap({25, 25});
    EXPECT_EQ(clicks, 0);
    Tap({75, 75});
    EXPECT_EQ(clicks, 1);
}

TEST_F(LayoutUtilitiesTest, TheFontStylesAreTheThemesLetteringsByRole) {
    Root().AddChild("Styles").Add<MyFontStyle>();
    // The instance is there because the component has just been added to a node.
    const MyFontStyle& styles = *MyFontStyle::Instance();
    EXPECT_EQ(styles.Text_Green(), ui::kGreenLook);
    EXPECT_EQ(styles.Text_Brown(), ui::kInkLook);
    EXPECT_EQ(styles.Header_Dialog(), ui::kTitleLook);
    EXPECT_NE(styles.Text_Moonlight(), styles.Label_Button());
}

}  // namespace
}  // namespace quoffles
