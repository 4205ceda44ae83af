/*
 * Builds a scrolling grid of buttons from a table that pairs a caption with a function opening one
 * dialog. A press runs that function through the dialog manager and shows a floating text if no
 * dialog comes back. A further dialog needs only another row in the table.
 */
#include <functional>

#include "economy/player/player_requests.h"
#include "features/event_station/event_station_requests.h"
#include "features/hud/hud_requests.h"
#include "features/newcomer_bonuses/newbies_bonuses_requests.h"
#include "features/system_dialog/system_dialog.h"
#include "objects/buildings/building_requests.h"
#include "quests/book/quest_book_requests.h"
#include "ui/dialogs/dialog_manager.h"
#include "ui/kit/kit.h"

// The dialogs tab: the game's dialogs, opened over this one. A dialog whose feature is missing says so.

namespace quoffles {
namespace {

// The std::function hides the type of the request, so rows with different requests fit into one
// vector.
struct DialogEntry {
    const char* caption;
    std::function<Handle<BaseDialog>()> open;
};

// The request is copied into the function, so each press opens the dialog with the values given in
// the table.
template <class Request>
DialogEntry Entry(const char* caption, Request request) {
    return {caption, [request] { return DialogManager::Open(request); }};
}

std::vector<DialogEntry> Entries() {
    return {
        Entry("Quests", ShowQuestsDialog{}),
        Entry("Achievements", ShowAchievements{}),
        Entry("Storage", ShowStorage{}),
        Entry("Shop", ShowShop{}),
        Entry("Bank", ShowBank{"admin"}),
        Entry("Mailbox", ShowMailbox{}),
        Entry("Settings", ShowSettings{}),
        Entry("Bee garden", ShowBeeGarden{}),
        Entry("Event station", ShowEventStation{}),
        Entry("Newcomers", ShowNewbiesBonusesDialog{"Debug"}),
        Entry("Tailor", ShowTailorCompetition{}),
        Entry("Tiger house", ShowTigerHouse{}),
        Entry("Tiger shop", ShowTigerShop{}),
        Entry("Festival", ShowFestival{SystemDialog::kRedropFestival, {}}),
    };
}

}  // namespace

ui::Element SystemDialog::DialogsPanel() {
    using namespace ui;
    std::vector<Element> buttons;
    for (DialogEntry& entry : Entries()) {
        std::string name = entry.caption;
        // Node names carry no spaces: "Bee garden" becomes "OpenBeegarden".
        std::erase(name, ' ');
        // Both callbacks hold their own copies of the caption and the function, as the table is a
        // temporary that is gone once the loop ends.
        buttons.push_back(TextButton(Hue::Blue)
                              .Named("Open" + name)
                              .Then([caption = std::string(entry.caption)](Node& node) {
                                  Element::Part<ButtonView>(node).SetCaption(caption);
                              })
                              .OnClick(*this, [open = entry.open, caption = std::string(entry.caption)] {
                                  if (!open()) Floating("No dialog: " + caption);
                              }));
    }
    return Scroll(Grid({2, 4}).Holding(std::move(buttons)).Wide());
}

}  // namespace quoffles
