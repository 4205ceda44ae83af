/*
 * Taps arrive by two routes, board taps through the FirstTapFacts port and interface clicks
 * through the dispatcher's evClicking. Each route picks a fact name from what was hit, and both
 * end in ReportFact, which lets one through per stored preference and drops the rest.
 */
#include "features/analytics/first_tap_fact.h"

#include "core/analytics/halvorn_analytics.h"
#include "engine/input/hit_testing.h"
#include "engine/input/pointer_dispatcher.h"
#include "engine/platform/preferences.h"
#include "engine/runtime/service.h"
#include "engine/widgets/box.h"
#include "objects/crops/seedbed.h"
#include "objects/hedgehog/hedgehog.h"
#include "quests/manager/quest_list.h"
#include "ui/bubbles/bubble_text.h"

namespace quoffles::Analytics {

FirstTapFact::FirstTapFact() {
    Port<FirstTapFacts>::Provide(*this);
    Service<PointerDispatcher>().evClicking.Connect(*this, [this](Node& clicked) { HadleTapOnUI(clicked); });
}

std::string_view FirstTapFact::BoardObjectFact(const BoardObject* obj) {
    if (!obj) return "A_first_click_other";
    if (obj->Kind() == "gb_gift_box") return "A_first_click_gift";
    // A seedbed in any other status falls through and counts as an ordinary object.
    if (const auto* seedbed = dynamic_cast<const Seedbed*>(obj);
        seedbed && seedbed->GetStatus() == Seedbed::Status::ReadyForHarvest) {
        return "A_first_click_tomato";
    }
    return "A_first_click_object";
}

// The ancestors are asked before the node's own Box, so a boxed widget inside a bubble or a quest
// entry is reported by the more specific fact.
std::string_view FirstTapFact::InterfaceFact(const Node& obj) {
    if (obj.FindInParents<BubbleText>()) return "A_first_click_bubble";
    if (obj.FindInParents<QuestListElement>()) return "A_first_click_quest";
    if (obj.Get<Box>()) return "A_first_click_ui";
    return "A_first_click_not_ui";
}

void FirstTapFact::HandleTapOnHedgehog() {
    ReportFact("A_first_click_hedge");
}

void FirstTapFact::HandleTapOnBoardObject(const BoardObject* obj) {
    ReportFact(BoardObjectFact(obj));
}

// The hedgehog is recognised from the node that was hit, not from the cell, so it wins over
// whatever object stands in that cell.
void FirstTapFact::HandleTapOnBoard(Node& hit, BoardObject* inCell) {
    if (hit.FindInParents<Hedgehog>()) {
        HandleTapOnHedgehog();
    } else {
        HandleTapOnBoardObject(inCell);
    }
}

void FirstTapFact::HadleTapOnUI(Node& obj) {
    if (m_FirstTapHandled) return;
    // The board catches what the interface lets through; the camera tells what such a tap hit.
    if (obj.Get<ScreenCatcher>()) return;
    ReportFact(InterfaceFact(obj));
}

// The preference carries the answer across launches, while the member spares later taps the
// lookup. The member is raised only by a tap that finds the preference already there, so the tap
// that reports leaves it false.
void FirstTapFact::ReportFact(std::string_view fact) {
    if (m_FirstTapHandled) return;
    Preferences& preferences = Service<Preferences>();
    if (preferences.Has(kFirstTapHandled)) {
        m_FirstTapHandled = true;
        return;
    }
    // Marked before sending and whether or not analytics exists, so a fact that could not be sent
    // is not tried again.
    preferences.SetInt(kFirstTapHandled, 1);
    if (const auto& analytics = HalvornAnalytics::Instance()) analytics->SendFact(fact);
}

}  // namespace quoffles::Analytics
