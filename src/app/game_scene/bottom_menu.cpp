/*
 * Keeps the buttons of the bottom menu in step with the game and answers their taps. Start
 * connects the taps and the news of events, sales, mailbox, quests and buildings, then runs each
 * refresh once. A refresh takes nothing from the signal that caused it but reads the services
 * anew, so it can be called at any time and in any order. A service that does not exist counts as
 * having nothing to show.
 */
#include "app/game_scene/bottom_menu.h"

#include <algorithm>
#include <array>

#include "board/grid/board.h"
#include "core/data/events/game_events.h"
#include "core/values/current_event.h"
#include "economy/sales/sale.h"
#include "economy/sales/sales_service.h"
#include "engine/runtime/service.h"
#include "engine/widgets/controls/button.h"
#include "engine/widgets/image.h"
#include "engine/widgets/widget_group.h"
#include "features/hud/bottom_hud.h"
#include "features/hud/festival_facts.h"
#include "features/mailbox/mailbox_service.h"
#include "objects/buildings/building.h"
#include "objects/buildings/building_requests.h"
#include "play/level/import_level.h"
#include "quests/engine/quest.h"
#include "quests/engine/quest_engine.h"
#include "quests/help/help_ports.h"
#include "ui/dialogs/dialog_manager.h"
#include "ui/images/images.h"
#include "ui/kit/indicators.h"

namespace quoffles {
namespace {

constexpr std::string_view kMailboxKind = "bl_mailbox";

// Sets both halves together, so that a button's look and its response to a tap cannot drift apart.
void SetUsable(Button& button, bool usable) {
    button.SetInteractable(usable);
    Node& node = button.GetNode();
    // Dimmed, it still takes the tap, so that nothing behind it on the board is chosen instead.
    WidgetGroup& group = node.GetOrAdd<WidgetGroup>();
    group.SetOpacity(usable ? 1 : GameSceneBottomMenu::kUnusableOpacity);
}

Board* OwnBoard() {
    const auto& import = ImportLevel::Instance();
    return import ? import->GetBoard() : nullptr;
}

}  // namespace

void GameSceneBottomMenu::Start() {
    HudBottomPanel& panel = *m_Panel;
    panel.TravelButton().evClicked.Connect(*this, [this] { OnBottomMenuTravelButtonClick(); });
    panel.FestivalButton().evClicked.Connect(*this, [this] { OnBottomMenuFestivalButtonClick(); });
    panel.MailButton().evClicked.Connect(*this, [this] { OnBottomMenuMailButtonClick(); });
    // The signals tell only of later changes, so the four refreshes after this show what already
    // holds when the scene starts.
    Subscribe();
    RefreshShopButtonAuxIcon();
    RefreshMailboxBadge();
    UpdateTravelButtonState();
    UpdateFestivalButtonState();
}

void GameSceneBottomMenu::Subscribe() {
    EventStationNews& events = Service<EventStationNews>();
    events.evEventStarted.Connect(*this, [this] { RefreshShopButtonAuxIcon(); });
    events.evEventFinished.Connect(*this, [this] { RefreshShopButtonAuxIcon(); });
    // Services are looked up once, here: one that is made later is not listened to.
    if (const auto& sales = Sales::SalesService::Instance()) {
        sales->evSaleStarted.Connect(*this, [this] { RefreshShopButtonAuxIcon(); });
        sales->evSaleEnded.Connect(*this, [this] { RefreshShopButtonAuxIcon(); });
    }
    // The mailbox lives in the scene "shared", which has woken before this one starts.
    if (const auto& mailbox = MailboxService::Instance())
        mailbox->evMailboxChanged.Connect(*this,
                                          [this](MailboxService::ChangeType) { RefreshMailboxBadge(); });
    if (const auto& quests = QuestEngine::Instance()) {
        // The start of the quest is enough to listen for, because a completed quest keeps travel
        // open as well.
        quests->evQuestStarted.Connect(*this, [this](Quests::Quest& quest) {
            if (quest.Name() == kTravelQuest) UpdateTravelButtonState();
        });
    }
    // One signal for all buildings, hence the filter by group. The festival concerned does not
    // matter, since the update looks at both kinds again.
    Building::evStateChanged().Connect(*this, [this](Building& building) {
        if (building.GetBuildingGroup() == BuildingGroup::FESTIVAL) UpdateFestivalButtonState();
    });
}

// ---- The buttons

void GameSceneBottomMenu::OnBottomMenuTravelButtonClick() {
    if (const auto& map = Port<TravelMap>::Get()) map->SwitchToTravelScene(TravelLearn{});
}

void GameSceneBottomMenu::OnBottomMenuFestivalButtonClick() {
    // Chosen anew at the tap instead of remembered from the last update, so the dialog opens for
    // the festival that has priority now.
    if (const std::optional<std::string> festival = GetPriorityFestival())
        DialogManager::Open(ShowFestival{.buildingKind = *festival, .helpKind = {}});
}

void GameSceneBottomMenu::OnBottomMenuMailButtonClick() {
    // As if the player had tapped the mailbox; while it lies in ruins that shows what it needs.
    Board* board = OwnBoard();
    // Without a board, or with no mailbox building on it, the dialog is opened directly.
    if (Building* mailbox = board ? board->GetBoardObjectOf<Building>(kMailboxKind) : nullptr) {
        mailbox->Action();
    } else {
        DialogManager::Open(ShowMailbox{});
    }
}

// ---- What they show

void GameSceneBottomMenu::RefreshShopButtonAuxIcon() {
    HudBottomPanel& panel = *m_Panel;
    // Both marks go off first and at most one comes back. A running event wins and returns early,
    // so a sale at the same time stays unmarked until the event has finished.
    panel.EventIcon().GetNode().SetActive(false);
    panel.SaleIcon().SetActive(false);
    // An event may still be reported when its time is up; the remaining time rules that out.
    if (const IGameEvent* event = CurrentEvent(); event && event->TimeUntilFinish() > 0) {
        panel.EventIcon().GetNode().SetActive(true);
        // An event whose buildingLevel is 3 shows the image "event3".
        Images::GetImage(panel.EventIcon(), "event" + std::to_string(event->Item().buildingLevel));
        return;
    }
    const auto& sales = Sales::SalesService::Instance();
    const Sales::Sale* sale = sales ? sales->SaleEvent() : nullptr;
    if (sale && sale->IsActive()) panel.SaleIcon().SetActive(true);
}

void GameSceneBottomMenu::RefreshMailboxBadge() {
    const auto& mailbox = MailboxService::Instance();
    m_Panel->MailBadge().SetCount(mailbox ? mailbox->GetUnacceptedGiftsCount() : 0);
}

void GameSceneBottomMenu::UpdateTravelButtonState() {
    const auto& quests = QuestEngine::Instance();
    // Completion counts too, or travel would close again when the quest ends. Without a quest
    // engine it stays closed.
    const bool open = quests && (quests->IsStarted(kTravelQuest) || quests->IsQuestComplete(kTravelQuest));
    SetUsable(m_Panel->TravelButton(), open);
}

void GameSceneBottomMenu::UpdateFestivalButtonState() {
    // Asks the same function as the tap does, so the button is enabled exactly when that function
    // finds a festival to open.
    SetUsable(m_Panel->FestivalButton(), GetPriorityFestival().has_value());
}

std::optional<std::string> GameSceneBottomMenu::GetPriorityFestival() {
    const auto& festivals = Port<FestivalFacts>::Get();
    if (!festivals) return std::nullopt;
    std::optional<std::string> best;
    FestivalFacts::State bestState{};
    for (const std::string_view kind : kFestivalKinds) {
        // No state means that the kind is not available, and it is skipped. The test for an empty
        // `best` comes first, so the initial bestState never competes: a cooking festival of the
        // lowest state is still taken, and a crafting festival replaces it only with a higher one.
        const std::optional<FestivalFacts::State> state = festivals->AvailableFestivalState(kind);
        // Strictly higher only, so that of equal states the earlier kind stays.
        if (state && (!best || *state > bestState)) {
            best = std::string(kind);
            bestState = *state;
        }
    }
    return best;
}

}  // namespace quoffles
