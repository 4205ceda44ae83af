/*
 * Shows one guest house at a time as tabs, a row of slot cards and a contents panel for the chosen
 * card. m_CurrentGuestHouse names the house, and CurrentHouse looks it up in the service again on
 * each use. UpdateContext is the full refresh: it sets the tab, repaints the cards and ends in
 * SelectCard, which moves the highlight and calls ShowMainContents to pick one of four panels.
 * Cards are matched to slots by index, so RefreshCards has to run before SelectCard. Handlers that
 * lead elsewhere copy what they need, dismiss the dialog and then hand over to the help route or
 * the travel controls.
 */
#include "features/guest_houses/guest_house_dialog.h"

#include <algorithm>

#include "economy/help/quest_help_route.h"
#include "economy/views/amount_views.h"
#include "economy/views/timer_view.h"
#include "economy/views/view_elements.h"
#include "engine/base/port.h"
#include "engine/text/label.h"
#include "engine/text/markup.h"
#include "engine/widgets/controls/button.h"
#include "engine/widgets/image.h"
#include "features/guest_houses/guest_houses_service.h"
#include "features/production/production_dialog.h"
#include "features/travel/travel_controls.h"
#include "sdk/lang/lang.h"
#include "ui/dialogs/dialog_manager.h"
#include "ui/dialogs/message_dialog.h"
#include "ui/floating/fade_away.h"
#include "ui/kit/backdrop.h"
#include "ui/kit/kit.h"

namespace quoffles::Guests {
namespace {

using namespace ui;

/// The houses' tabs, in the service's order, with the tint of each house's frame.
constexpr const char* kTabHouses[] = {GuestHouse::VioleteGuestHouse, GuestHouse::GreenGuestHouse,
                                      GuestHouse::YellowGuestHouse};
// Indexed by the same tab number as kTabHouses, so the two arrays must keep the same length and
// order.
constexpr Color kFrames[] = {Color::Hex(0xe9dcff), Color::Hex(0xe1f5c8), Color::Hex(0xfff0b8)};
constexpr ByOrientation<float> kContentsHeight{700, 640};

// The result can be null, so callers check it each time and do not store it.
GuestHousesService* Service() {
    return GuestHousesService::Instance().Get();
}

}  // namespace

// ---- Showing

void GuestHouseDialog::Show(std::string_view kind) {
    GuestHousesService* service = Service();
    // A kind that the service does not know is stored as an empty name, which DialogDidShow
    // replaces if it still finds no house.
    m_CurrentGuestHouse = service && service->FindGuestHouse(kind) ? std::string(kind) : std::string();
    if (IsOpen()) {
        UpdateContext();
    } else {
        SwipePanelDialog::Show();
    }
}

GuestHouse* GuestHouseDialog::CurrentHouse() const {
    GuestHousesService* service = Service();
    return service ? service->FindGuestHouse(m_CurrentGuestHouse) : nullptr;
}

void GuestHouseDialog::DialogDidShow() {
    SwipePanelDialog::DialogDidShow();
    if (!CurrentHouse()) m_CurrentGuestHouse = c_DefaultGuestHouse;
}

void GuestHouseDialog::DialogDidClose(bool dismissed) {
    // The wish to open on the upgrade card lasts for one showing; otherwise the next opening would
    // jump to a locked card as well.
    OpenOnUpgradeCard = false;
    SwipePanelDialog::DialogDidClose(dismissed);
}

// ---- The view

void GuestHouseDialog::BuildCard(ui::Card& card) {
    // All four contents panels are built here into the same well and bound to handles. Later calls
    // only switch them on and off and fill in their values, so nothing in the layout is rebuilt
    // when the selection changes.
    std::vector<Element> tabs;
    for (const char* kind : kTabHouses) tabs.push_back(Tab(kind));
    Element cards = Row(IconButton("glyph_arrow_left", Hue::Cream)
                            .Named("Left")
                            .Bind(m_NavigationButtonLeft)
                            .OnClick(*this, [this] { OnLeftNavigationButtonClick(); }),
                        Row().Named("Cards").Bind(m_CardsController).Gap(kSmallGap),
                        IconButton("glyph_arrow_right", Hue::Cream)
                            .Named("Right")
                            .Bind(m_NavigationButtonRight)
                            .OnClick(*this, [this] { OnRightNavigationButtonClick(); }))
                        .Gap(kSmallGap)
                        .Align(Spot::kTop);

    Element build = Column(Text(kBodyText).Named("NotBuilt").Bind(m_GuestHouseNotBuildLabel),
                           TextButton("guest_house_bt_find")
                               .Named("Find")
                               .OnClick(*this, [this] { OnWorkshopButtonClick(); }))
                        .Named("ContentBuild")
                        .Bind(m_ContentBuild)
                        .Gap(kGap);
    Element upgrade =
        Column(Text(kBodyText).Named("UpgradeText").Bind(m_UpgradeTextLabel),
               Row().Named("Resources").Gap(kSmallGap).Then([this](Node& node) {
                   // The cost panel is a component added to the row's own node, so it is created
                   // once that node exists. A request for help from one of its views comes back
                   // through the callback with the view that asked.
                   m_ResourcesContainer = node.Add<CostPanel>(
                       [this](Views::NKindAvailabilityView& view) { OnIngridientHelpRequired(view); });
               }),
               TextButton("bt_upgrade")
                   .Named("Upgrade")
                   .Bind(m_UpgradeButton)
                   .OnClick(*this, [this] { OnUpgradeGuestHouseButtonClick(); }))
            .Named("ContentUpgrade")
            .Bind(m_ContentUpgrade)
            .Gap(kGap);
    Element invite =
        Column(Text("guest_house_invite", kBodyText).Named("InviteText"),
               TextButton("bt_travel").Named("Travel").OnClick(*this, [this] { OnTravelButtonClick(); }))
            .Named("ContentInvite")
            .Bind(m_ContentInvite)
            .Gap(kGap);
    // The timer and the action points are both part of this panel; ShowGuest shows the one that
    // fits the slot's pause. The button for moving out stays available in either case.
    Element guest = Column(Text(kHeadingText).Named("Nickname").Bind(m_NicknameLabel),
                           Column(Text("guest_house_next_visit", kNoteText), Views::Timer().Bind(m_TimerView))
                               .Named("TimerPanel")
                               .Bind(m_TimerPanel)
                               .Gap(kSmallGap),
                           Views::ActionPoints(GuestHouse::kSlotActionPoints).Bind(m_ActionPointsView),
                           Row(TextButton("guest_house_bt_visit")
                                   .Named("Visit")
                                   .Bind(m_TravelButton)
                                   .OnClick(*this, [this] { OnVisitGuestButtonClick(); }),
                               TextButton("bt_evict", Hue::Red)
                                   .Named("MoveOut")
                                   .OnClick(*this, [this] { OnMoveGuestOutButtonClick(); }))
                               .Gap(kGap))
                        .Named("ContentGuest")
                        .Bind(m_ContentGuest)
                        .Gap(kGap);

    card.Body(Tabs(std::move(tabs)).Named("Tabs").Bind(m_ToggleGroup),
              Stack(cards, Well(build, upgrade, invite, guest)
                               .Named("Contents")
                               .Then([this](Node& node) { m_Frame = node.Require<Backdrop>(); })
                               .Align(Spot::kCenter)
                               .Height(kContentsHeight)
                               .Wide()));
    // Connected after the body is built, because m_ToggleGroup has to be bound before it can be
    // used.
    m_ToggleGroup->evSelected.Connect(*this, [this](int tab) { OnTabSelected(tab); });
}

void GuestHouseDialog::UpdateContext() {
    GuestHouse* house = CurrentHouse();
    if (!house) return;
    // The tab of the house is chosen without a word to the handler.
    m_ToggleEventsEnabled = false;
    // The position in kTabHouses is the tab number, so the green house gives 1. A house outside
    // the list falls back to tab 0, which keeps the index into kFrames in range.
    const auto tab = std::ranges::find(kTabHouses, house->Name());
    m_SelectedTab = tab == std::end(kTabHouses) ? 0 : static_cast<int>(tab - std::begin(kTabHouses));
    // If this selection reached OnTabSelected with events enabled, that handler would call
    // UpdateContext again from inside itself.
    m_ToggleGroup->Select(m_SelectedTab);
    m_ToggleEventsEnabled = true;

    UpdateTitle(Lang::GetString(house->Name()));
    RefreshCards(*house);
    int select = 0;
    // Slots open from the front, so the capacity is also the index of the first locked card: with
    // 3 of 5 slots open, card 3 is chosen, the fourth in the row. m_Cards may still hold cards of
    // a larger house, and SelectCard clamps the index to this one's slots.
    if (OpenOnUpgradeCard && house->Level() < house->MaxLevel() &&
        house->Capacity() < static_cast<int>(m_Cards.size()))
        select = house->Capacity();
    m_Frame->SetColor(kFrames[m_SelectedTab]);
    SelectCard(select);
}

// Repaints the cards from the slots and reuses those already made, so switching between houses
// creates cards only when a longer row is needed. SetGuest paints a card as not chosen, so callers
// follow this with SelectCard to bring the highlight back.
void GuestHouseDialog::RefreshCards(const GuestHouse& house) {
    const std::vector<GuestHouse::Slot>& slots = house.Slots();
    for (std::size_t i = 0; i < slots.size(); ++i) {
        // A new card is needed past the end of the list and also where the handle has gone empty.
        // The click is connected only here, so a reused card does not report one tap twice.
        if (i >= m_Cards.size() || !m_Cards[i]) {
            Node& node = GuestHouseDialog_GuestCard::Template(static_cast<int>(i)).AddTo(*m_CardsController);
            GuestHouseDialog_GuestCard& card = node.Require<GuestHouseDialog_GuestCard>();
            card.evClicked.Connect(*this,
                                   [this](GuestHouseDialog_GuestCard& clicked) { OnCardClicked(clicked); });
            if (i >= m_Cards.size()) m_Cards.resize(i + 1);
            m_Cards[i] = card;
        }
        GuestHouseDialog_GuestCard& card = *m_Cards[i];
        // The card may have been hidden while a house with fewer slots was shown.
        card.GetNode().SetActive(true);
        const GuestHouse::Slot& slot = slots[i];
        if (slot.IsLocked) {
            card.SetLocked();
        } else if (!slot.Guest) {
            card.SetEmpty();
        } else {
            card.SetGuest(*slot.Guest);
        }
    }
    // After a house with five slots, one with three hides cards 3 and 4 and keeps them for later.
    for (std::size_t i = slots.size(); i < m_Cards.size(); ++i) {
        if (m_Cards[i]) m_Cards[i]->GetNode().SetActive(false);
    }
    m_Cards.resize(std::max(m_Cards.size(), slots.size()));
}

// Null when the index lies outside the list or the card no longer exists, so callers need no range
// check of their own.
const GuestHouseDialog_GuestCard* GuestHouseDialog::Selected() const {
    if (m_SelectedCard < 0 || static_cast<std::size_t>(m_SelectedCard) >= m_Cards.size()) return nullptr;
    return m_Cards[static_cast<std::size_t>(m_SelectedCard)].Get();
}

void GuestHouseDialog::SelectCard(int index) {
    GuestHouse* house = CurrentHouse();
    if (!house) return;
    const int count = static_cast<int>(house->Slots().size());
    if (count == 0) return;
    // The arrow handlers pass their neighbour index unchecked, and it is limited here: with five
    // slots, -1 becomes 0 and 5 becomes 4.
    index = std::clamp(index, 0, count - 1);
    // Selected() reads m_SelectedCard, so the old card is reset before the index changes. When the
    // same card is chosen again, it is switched off here and on again below, and ends up chosen.
    if (const GuestHouseDialog_GuestCard* previous = Selected()) {
        auto& card = const_cast<GuestHouseDialog_GuestCard&>(*previous);
        if (card.Guest()) card.SetSelected(false);
        card.m_Arrow->SetActive(false);
    }
    m_SelectedCard = index;
    GuestHouseDialog_GuestCard& card = *m_Cards[static_cast<std::size_t>(index)];
    if (card.Guest()) card.SetSelected(true);
    card.m_Arrow->SetActive(true);

    m_NavigationButtonLeft->SetInteractable(index > 0);
    // The greatest capacity equals the number of slots, as the house sizes its row by it. With
    // five, the right arrow works up to index 3 and is off at 4.
    m_NavigationButtonRight->SetInteractable(index < house->MaxCapacity() - 1);
    ShowMainContents();
}

// Hides every panel and then shows the one that fits the house and the chosen slot, recording it
// in m_Shown. It can be called again at any time for the current selection, as the visit timer
// does. Without a house all panels stay hidden.
void GuestHouseDialog::ShowMainContents() {
    for (Handle<Node>* content : {&m_ContentBuild, &m_ContentUpgrade, &m_ContentGuest, &m_ContentInvite})
        (*content)->SetActive(false);
    GuestHouse* house = CurrentHouse();
    if (!house) return;
    // Level 0 is tested before the slot, since a locked slot would otherwise offer an upgrade for
    // a house that is not built yet.
    if (house->Level() == 0) {
        m_GuestHouseNotBuildLabel->SetText(
            Lang::GetReplaceString("guest_house_not_built", "__BUILD__", Lang::GetString(house->Name())));
        m_ContentBuild->SetActive(true);
        m_Shown = Content::Build;
        return;
    }
    // The access is checked and throws std::out_of_range for a bad index, so SelectCard stores a
    // clamped index before it calls this method.
    const GuestHouse::Slot& slot = house->Slots().at(static_cast<std::size_t>(m_SelectedCard));
    if (slot.IsLocked) {
        ShowUpgrade(*house);
    } else if (!slot.Guest) {
        m_ContentInvite->SetActive(true);
        m_Shown = Content::Invite;
    } else {
        ShowGuest(*slot.Guest, slot);
    }
}

void GuestHouseDialog::ShowUpgrade(const GuestHouse& house) {
    m_ContentUpgrade->SetActive(true);
    m_Shown = Content::Upgrade;
    m_UpgradeTextLabel->SetText(
        Lang::GetReplaceString("guest_house_upgrade", "__BUILD__", Lang::GetString(house.Name())));
    // At the greatest level there is no price, and the panel is given an empty list.
    const std::vector<NKind> price = house.GetUpgradePrice().value_or(std::vector<NKind>{});
    m_ResourcesContainer->Show(price);
    // Every view has to cover its own amount: 10 of 10 passes, 7 of 10 turns the button off. The
    // views are read after Show has been given the new price.
    const bool affordable = std::ranges::all_of(
        m_ResourcesContainer->Shown(),
        [](const Views::NKindAvailabilityView* view) { return view->available() >= view->required(); });
    // The test above is true for an empty list, so the second condition is what keeps the button
    // off at the greatest level.
    m_UpgradeButton->SetInteractable(affordable && house.GetUpgradePrice().has_value());
}

void GuestHouseDialog::ShowGuest(const quoffles::Guest& guest, const GuestHouse::Slot& slot) {
    m_ContentGuest->SetActive(true);
    m_Shown = Content::Guest;
    // Escaping makes markup characters in a nickname appear as plain text instead of changing the
    // label's formatting.
    m_NicknameLabel->SetText(EscapeMarkup(guest.nickname));
    // The clock is read once for this choice, so the timer and the visit button cannot both be
    // shown because time passed between two checks.
    const bool cooldown = slot.IsCooldown();
    m_TimerPanel->SetActive(cooldown);
    m_TravelButton->GetNode().SetActive(!cooldown);
    m_ActionPointsView->GetNode().SetActive(!cooldown);
    if (cooldown) {
        m_TimerView->StartTimer(slot.TimeUntilNextVisit(), true);
        // Once the pause is over, the visit is offered in its place.
        m_TimerView->SetOnEndTimeOnceAction([this] {
            // The dialog may have closed while the timer ran. ShowMainContents reads the slot
            // afresh, so it also gives the right panel if another card has been chosen since.
            if (IsOpen()) ShowMainContents();
        });
    } else {
        m_ActionPointsView->SetActionPoints(slot.ActionPoints);
    }
}

// ---- Handlers

void GuestHouseDialog::OnLeftNavigationButtonClick() {
    SelectCard(m_SelectedCard - 1);
}

void GuestHouseDialog::OnRightNavigationButtonClick() {
    SelectCard(m_SelectedCard + 1);
}

void GuestHouseDialog::OnCardClicked(GuestHouseDialog_GuestCard& card) {
    SelectCard(card.Index());
}

void GuestHouseDialog::OnTabSelected(int tab) {
    // Selections made by UpdateContext itself are ignored here, and the range check protects the
    // array access below.
    if (!m_ToggleEventsEnabled || tab < 0 || tab >= static_cast<int>(std::size(kTabHouses))) return;
    m_SelectedTab = tab;
    m_CurrentGuestHouse = kTabHouses[tab];
    UpdateContext();
}

void GuestHouseDialog::OnWorkshopButtonClick() {
    // The name is copied before the dialog is dismissed, so the route does not depend on what
    // closing does to the dialog's state.
    const std::string kind = m_CurrentGuestHouse;
    Dismiss();
    if (const auto& help = Port<QuestHelpRoute>::Get()) help->ToWorkshop(kind, false);
}

void GuestHouseDialog::OnTravelButtonClick() {
    Dismiss();
    if (const auto& travel = TravelControls::Instance()) travel->SwitchToTravelScene();
}

void GuestHouseDialog::OnVisitGuestButtonClick() {
    const GuestHouseDialog_GuestCard* card = Selected();
    if (!card || !card->Guest()) return;
    // A full copy is taken, because the card that holds the guest belongs to the dialog being
    // dismissed on the next line.
    const quoffles::Guest guest = *card->Guest();
    Dismiss();
    if (const auto& travel = TravelControls::Instance()) travel->VisitGuest(guest);
}

void GuestHouseDialog::OnIngridientHelpRequired(const Views::NKindAvailabilityView& view) {
    // The view is part of this dialog's cost panel, so its kind is read out before the dialog
    // goes.
    const std::string kind = view.GetKind();
    Dismiss();
    if (const auto& help = Port<QuestHelpRoute>::Get()) help->CostHelp(kind, true);
}

void GuestHouseDialog::OnUpgradeGuestHouseButtonClick() {
    GuestHouse* house = CurrentHouse();
    GuestHousesService* service = Service();
    if (!house || !service) return;
    // A payment that falls short opens what is missing and changes nothing; the dialog shows it as it is.
    if (house->GetUpgradePrice()) service->UpgradeGuestHouse(*house);
    // UpdateContext makes a selection of its own and overwrites m_SelectedCard, so the player's
    // card is remembered and chosen again. If card 3 was locked and the upgrade raises the
    // capacity from 3 to 4, the same card now shows the invitation.
    const int index = m_SelectedCard;
    UpdateContext();
    SelectCard(index);
}

void GuestHouseDialog::OnMoveGuestOutButtonClick() {
    const GuestHouseDialog_GuestCard* card = Selected();
    if (!card || !card->Guest()) return;
    // The answer arrives later, when the card may show someone else, so the id and name are copied
    // now. The question, the move and the closing message then all concern the same guest.
    const UserId id = card->Guest()->id;
    const std::string name = EscapeMarkup(card->Guest()->nickname);
    const auto dialog = DialogManager::CreateMessageDialog(
        Lang::GetString("message"), Lang::GetReplaceString("guest_house_moveout", "__NAME__", name));
    if (!dialog) return;
    dialog->AddOKButton();
    dialog->AddNOButton();
    // The question can outlive this dialog, so its callback holds a handle and does nothing once
    // the dialog is gone.
    Handle<GuestHouseDialog> self = *this;
    dialog->Show([self, id, name](const MessageRetval& answer) {
        if (answer != MessageRetval::RT_YES || !self) return true;
        // The service is looked up at the time of the answer, not when the question was asked.
        if (GuestHousesService* service = Service()) service->MoveOut(id);
        FadeAway::Instance()->Message(Lang::GetReplaceString("guest_house_moved_out", "__NAME__", name),
                                      FadeAway::FontColor::RED, FadeAway::FontSize::MEDIUM);
        if (GuestHouse* house = self->CurrentHouse()) {
            // Only the cards are repainted, so the tab stays as it is. Choosing the same index
            // again restores the highlight and replaces the guest's panel with the one for the
            // slot's new state.
            self->RefreshCards(*house);
            self->SelectCard(self->m_SelectedCard);
        }
        return true;
    });
}

}  // namespace quoffles::Guests
