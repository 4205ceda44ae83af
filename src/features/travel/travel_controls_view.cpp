// The friend valley's own controls: the way home, the guest-house invitation and the three pop-ups.

#include "engine/scene/node.h"
#include "engine/text/label.h"
#include "engine/widgets/box.h"
#include "engine/widgets/controls/button.h"
#include "features/travel/travel_controls.h"
#include "ui/kit/kit.h"
#include "ui/orientation/orientation_adjuster.h"

namespace quoffles {
namespace {

// `text` and `button` are keys for the shown strings, not the strings themselves. `name` names the
// pop-up's node and, with "Button" added, its button: "NextFarmPopupButton".
struct PopupLook {
    const char* name;
    const char* text;
    const char* button;
    const char* icon;
};

// The rows must keep the order of the Popup enum without None: row 0 is NextFarm, as Index() gives
// 1 - 1 = 0.
constexpr PopupLook kPopups[] = {
    {"NextFarmPopup", "travel_no_action_points", "bt_next_valley", "glyph_next_valley"},
    {"GoBackHomePopup", "travel_backpack_full", "bt_to_travel_map", "glyph_go_home"},
    {"GoBackHomeFromGuestPopup", "travel_guest_visit_over", "bt_go_home", "glyph_go_home"},
};

// Anchors and pivot share one spot, so the offset runs from the canvas edge to the same edge of
// the node. At {1, 0}, the bottom right, x must be negative to move inwards.
void Corner(Node& node, Vec2 spot, Vec2 offset) {
    node.Require<Box>().SetAnchors(spot, spot).SetPivot(spot).SetAnchoredPosition(offset);
}

}  // namespace

void TravelControls::Build() {
    using namespace ui;
    Node& canvas = AddInterfaceCanvas(GetNode(), "TravelControls", kSortOrder);

    Handle<Button> home;
    Node& homeNode = ButtonOf(Hue::Blue, Picture("glyph_go_home"), Text("bt_home", kCaptionText))
                         .Named("GoHome")
                         .Bind(home)
                         .AddTo(canvas);
    Corner(homeNode, {1, 0}, {-kGap, kGap});
    home->evClicked.Connect(*this, [this] { ExitFromFriendFarm(); });

    Handle<Button> guests;
    Node& guestsNode = ButtonOf(Hue::Green, Picture("glyph_guest_heart").Bind(m_GuestHouseHeartIcon),
                                Text("bt_invite", kCaptionText).Bind(m_GuestHouseControlButtonLabel))
                           .Named("GuestHouseControl")
                           .Bind(guests)
                           .AddTo(canvas);
    Corner(guestsNode, {0, 0}, {kGap, kGap});
    guests->evClicked.Connect(*this, [this] { OnGuestHouseControlButtonClick(); });
    // Hidden until OnFriendValleyLoaded knows the owner and updates it.
    guestsNode.SetActive(false);
    m_GuestHouseButton = guestsNode;

    for (int i = 0; i < 3; ++i) {
        const PopupLook& look = kPopups[i];
        Handle<Button> button;
        Node& popup = Plate(Column(Text(look.text, kBodyText).Width({760, 900}),
                                   ButtonOf(Hue::Green, Picture(look.icon), Text(look.button, kCaptionText))
                                       .Named(std::string(look.name) + "Button")
                                       .Bind(button))
                                .Gap(kGap))
                          .Named(look.name)
                          .AddTo(canvas);
        // Lifts the pop-up over the bottom row of buttons. With a button height of 100 and a gap
        // of 20, the row would end at 120 and the pop-up start at 140.
        Corner(popup, {0.5f, 0}, {0, kButtonHeight + 2 * kGap});
        popup.SetActive(false);
        m_Popups[i] = popup;
        m_PopupButtons[i] = button;
    }
    m_PopupButtons[Index(Popup::NextFarm)]->evClicked.Connect(*this,
                                                              [this] { OnTravelNextFarmButtonClick(); });
    // Both ways home share one handler, since ExitFromFriendFarm itself tells a guest visit from a
    // journey.
    m_PopupButtons[Index(Popup::GoBackHome)]->evClicked.Connect(*this, [this] { ExitFromFriendFarm(); });
    m_PopupButtons[Index(Popup::GoBackHomeFromGuest)]->evClicked.Connect(*this,
                                                                         [this] { ExitFromFriendFarm(); });
}

}  // namespace quoffles
