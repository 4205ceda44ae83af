/*
 * Registers a start-up offer that opens the mailbox on its news tab, and holds the test that
 * decides whether it may. The test runs again on each try, so it follows the board, the tab's
 * permission and the news as they stand at that moment.
 */
#include "features/news/news_startup.h"

#include "board/grid/board.h"
#include "features/news/news_panel.h"
#include "objects/buildings/building.h"
#include "objects/buildings/building_requests.h"
#include "objects/scene/startup_offers.h"
#include "play/level/import_level.h"
#include "ui/dialogs/dialog_manager.h"

namespace quoffles {
namespace {

constexpr std::string_view kMailboxKind = "bl_mailbox";

// False as well while there is no level import, no board or no mailbox on the board, so a try made
// too early opens nothing.
bool IsMailboxFinished() {
    const auto& import = ImportLevel::Instance();
    const Board* board = import ? import->GetBoard() : nullptr;
    if (!board) return false;
    const Building* mailbox = board->GetBoardObjectOf<Building>(kMailboxKind);
    return mailbox && mailbox->GetState() == Building::State::FINISHED;
}

}  // namespace

bool ShouldShowNewNews() {
    const auto& tab = Port<MailboxNewsTab>::Get();
    if (tab && !tab->IsNewsTabAllowed()) return false;
    return IsMailboxFinished() && MailboxDialog_NewsPanel::HasNewNews();
}

void JoinNewsStartupOffer(StartupOfferSources& sources) {
    sources.Join(StartupOfferStage::News, {.name = "news", .tryShowNew = [] {
                                               if (!ShouldShowNewNews()) return false;
                                               DialogManager::Open(ShowMailbox{.tab = MailboxTab::NEWS});
                                               return true;
                                           }});
}

}  // namespace quoffles
