// The travel map's controls: the provisions and the backpack's two limits along the top, the way home and the
// travel button along the bottom, over the drawn map.

#include "engine/scene/node.h"
#include "engine/text/label.h"
#include "engine/widgets/box.h"
#include "engine/widgets/canvas/canvas.h"
#include "engine/widgets/controls/button.h"
#include "features/travel_map/travel_learn_arrow.h"
#include "features/travel_map/travel_map_picture.h"
#include "features/travel_map/travel_scene.h"
#include "ui/kit/kit.h"
#include "ui/orientation/orientation_adjuster.h"
#include "ui/orientation/safe_area.h"

namespace quoffles {
namespace {

/// The order of the map's canvas, of its controls' and of the icons that fly home.
constexpr int kMapOrder = 0;
constexpr int kControlsOrder = 50;
// The highest of the three, so that the icons pass over the controls and not behind them.
constexpr int kDropsOrder = 60;
constexpr float kCounterIcon = 88;

/// A counter on a pill: its picture, its number and the button that gets more of it.
ui::Element Counter(std::string name, std::string_view icon, Handle<Label>& label, std::string button,
                    std::string_view glyph, ui::Hue hue, Handle<Button>& handle) {
    using namespace ui;
    // Bind ties the number and the button to the handles passed in, through which the scene later
    // sets the text and hides the button. The number gets a width of its own, so that the button
    // does not shift as digits are added.
    return Plate(Picture(icon, kCounterIcon).Named("Icon"),
                 Text(kCaptionText).Named("Amount").Bind(label).Width(110),
                 IconButton(glyph, hue).Named(std::move(button)).Bind(handle))
        .Named(std::move(name))
        .Gap(kSmallGap);
}

/// Pins `node`'s box to one edge of its parent, across its whole width.
void PinAcross(Node& node, float edge) {
    Box& box = node.Require<Box>();
    // Fitting the width to the content would work against the anchors below, which set it from the
    // parent.
    box.FitContent(kHorizontal, false);
    // Anchors from 0 to 1 with a width delta of 0 give exactly the parent's width, while the
    // height is kept. The pivot lies on the same edge, so with edge 1 the bar hangs from the top
    // and grows downwards, and with edge 0 it grows upwards.
    box.SetAnchors({0, edge}, {1, edge}).SetPivot({0.5f, edge}).SetSizeDelta({0, box.SizeDelta().y});
    box.SetAnchoredPosition({});
}

}  // namespace

// On return the widget handles are bound and the clicks connected; the travelling service still
// has to be given through Construct.
TravelScene& TravelScene::AddTo(Node& root) {
    using namespace ui;
    Node& map = AddInterfaceCanvas(root, "Map", kMapOrder);
    TravelMapPicture::AddTo(map);

    Node& canvas = AddInterfaceCanvas(root, "TravelHud", kControlsOrder);
    // Only the controls are kept inside the safe area; the map picture sits directly on its own
    // canvas and can reach the screen's rim.
    Node& safe = SafeArea::AddTo(canvas);
    // The scene has to exist before the bars are built, because their Bind calls write into its
    // handles.
    TravelScene& scene = canvas.Add<TravelScene>();

    Node& top =
        Column(Stack(Counter("KCal", "kcal", scene.m_KCalCountLabel, "AddKCal", "glyph_plus", Hue::Green,
                             scene.m_AddKCalButton),
                     Row(Counter("Backpack", "tm_backpack", scene.m_ItemsBackpackCapacityLabel,
                                 "UpgradeBackpack", "glyph_plus", Hue::Gold, scene.m_ItemsBackpackButton),
                         Counter("BackpackEnergy", "tm_backpack_energy", scene.m_EnergyBackpackCapacityLabel,
                                 "UpgradeEnergy", "glyph_plus", Hue::Gold, scene.m_EnergyBackpackButton))
                         .Gap(kGap))
                   .Gap({kSmallGap, kLargeGap}),
               Text(kNoteText.In(kLightLook)).Named("AdminOffers").Bind(scene.m_AdminTravelOfferIndexes))
            .Named("Top")
            .Gap(kSmallGap)
            .Padded({.left = kGap, .right = kGap, .top = kGap, .bottom = kGap})
            .AddTo(safe);
    PinAcross(top, 1);

    // The home button is bound twice, as the way back and as the point the unloaded icons fly to.
    // The spacer takes the free width and keeps it apart from the travel button.
    Node& bottom = Row(IconButton("tm_glyph_home", Hue::Blue)
                           .Named("Home")
                           .Bind(scene.m_BackButton)
                           .Bind(scene.m_DropsTarget),
                       Spacer().Wide(),
                       Column(Plate(Text(kCaptionText).Named("TodayTravels").Bind(scene.m_TodayTravelsLabel)),
                              ButtonOf(Hue::Green, Text("bt_travel", kCaptionText).Named("Caption"),
                                       Picture("kcal", kIconSize).Named("Icon"),
                                       Text(kCaptionText).Named("Price").Bind(scene.m_TravelButtonKCalLabel))
                                  .Named("Travel")
                                  .Bind(scene.m_TravelButton))
                           .Gap(kSmallGap))
                       .Named("Bottom")
                       .Align({0, 0})
                       .Padded({.left = kGap, .right = kGap, .top = kGap, .bottom = kLargeGap})
                       .AddTo(safe);
    PinAcross(bottom, 0);

    scene.m_LearnArrow = TravelLearnArrow::AddTo(safe);
    // Hangs from the root and not from the safe area, since the icons are placed by screen
    // position.
    scene.m_DropCanvas = AddWidget<ScreenCanvas>(root, "Drops", kDropsOrder).GetNode();

    // The clicks come last, as the button handles are empty until the bars above are built.
    scene.m_TravelButton->evClicked.Connect(scene, [&scene] { scene.OnTravelButtonClick(); });
    scene.m_AddKCalButton->evClicked.Connect(scene, [&scene] { scene.OnKCalButtonClick(); });
    scene.m_ItemsBackpackButton->evClicked.Connect(scene, [&scene] { scene.OnBackpackButtonClick(); });
    scene.m_EnergyBackpackButton->evClicked.Connect(scene, [&scene] { scene.OnBackpackButtonClick(); });
    scene.m_BackButton->evClicked.Connect(scene, [&scene] { scene.OnBackToGameButtonClick(); });
    return scene;
}

}  // namespace quoffles
