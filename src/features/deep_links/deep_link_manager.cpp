/*
 * Opens the dialog that a link into the app asks for. Wake listens for links that arrive while the
 * game runs and Start takes the one that launched it; both go to ONDeepLinkActivated, which splits
 * the link and starts UpdateDeepLink. That routine waits until the player's own valley is loaded
 * and then picks the dialog. m_DeepLink and m_Param carry the link across the wait, and a new link
 * cancels the old routine before it replaces them.
 */
#include "features/deep_links/deep_link_manager.h"

#include "economy/player/player_requests.h"
#include "engine/base/log.h"
#include "engine/platform/app_links.h"
#include "engine/runtime/service.h"
#include "engine/tasks/waits.h"
#include "features/mailbox/mailbox_dialog.h"
#include "objects/buildings/building_requests.h"
#include "play/level/import_level.h"
#include "quests/help/help_requests.h"
#include "ui/dialogs/dialog_manager.h"

namespace quoffles {

void DeepLinkManager::Wake() {
    Service<AppLinks>().evLinkActivated.Connect(*this,
                                                [this](const std::string& url) { ONDeepLinkActivated(url); });
}

void DeepLinkManager::Start() {
    ONDeepLinkActivated(Service<AppLinks>().TakeLaunchLink());
}

void DeepLinkManager::ONDeepLinkActivated(std::string_view url) {
    // The latest link wins, and an empty one only cancels.
    m_Waiting.Cancel();
    if (url.empty()) return;
    // "a?b?c" gives the link "a" and the parameter "b", and the rest is dropped; "a?" gives an
    // empty parameter, and "a" alone clears the one left by an earlier link.
    const std::size_t first = url.find('?');
    m_DeepLink = std::string(url.substr(0, first));
    if (first == std::string_view::npos) {
        m_Param.reset();
    } else {
        const std::string_view rest = url.substr(first + 1);
        m_Param = std::string(rest.substr(0, rest.find('?')));
    }
    Log::Info("DeepLinkManager: {0}", *m_DeepLink);
    m_Waiting = StartRoutine(UpdateDeepLink());
}

Routine DeepLinkManager::UpdateDeepLink() {
    // A link that comes during a visit waits for the return home.
    co_await Until([] {
        const auto& level = ImportLevel::Instance();
        return level && level->IsLevelLoaded() && level->GetValleyMode() == ValleyMode::SELF;
    });
    co_await Seconds(kDelay);
    if (*m_DeepLink == kNews) {
        TryShowMailboxDialog(true);
    } else if (*m_DeepLink == kMailbox) {
        TryShowMailboxDialog(false);
    } else if (*m_DeepLink == kBank) {
        co_await Seconds(kBankDelay);
        DialogManager::Open(ShowBank{.source = std::string(kBankSource)});
    } else if (*m_DeepLink == kBee) {
        TryShowBeeDialog();
    } else if (*m_DeepLink == kTailor) {
        if (IsFinishedOnBoard("bl_hat_maker")) DialogManager::Open(ShowTailorCompetition{});
    }
    // Anything else is not the game's.
}

// Any finished level counts, 0 included, since only the presence of a value is tested; without an
// ImportLevel the answer is no.
bool DeepLinkManager::IsFinishedOnBoard(std::string_view buildingKind) {
    const auto& level = ImportLevel::Instance();
    return level && level->FinishedBuildingLevel(buildingKind).has_value();
}

void DeepLinkManager::TryShowMailboxDialog(bool news) {
    if (!IsFinishedOnBoard("bl_mailbox")) return;
    const MailboxTab tab = news ? MailboxTab::NEWS : MailboxTab::GIFTS;
    const std::string param = m_Param.value_or("");
    const Handle<BaseDialog> dialog = DialogManager::GetDialogFor<ShowMailbox>();
    // The cast gives null for a missing dialog or another type, and the request then goes through
    // Open. A mailbox already open is switched to the tab in place.
    if (auto* mailbox = dynamic_cast<MailboxDialog*>(dialog.Get()); mailbox && mailbox->IsOpen()) {
        mailbox->Show(tab, param);
        mailbox->UpdateContext();
        return;
    }
    DialogManager::Open(ShowMailbox{.tab = tab, .newsKind = news ? param : std::string()});
}

void DeepLinkManager::TryShowBeeDialog() {
    if (!IsFinishedOnBoard("bl_bee_garden")) return;
    // The link always leads to the season's track, whichever tab was open last.
    DialogManager::Preset(PresetBeeGarden{BeeTab::Rewards});
    // The preset goes out before the dialog is asked for, so it precedes both the refresh of an
    // open dialog and the opening of a closed one.
    const Handle<BaseDialog> dialog = DialogManager::GetDialogFor<ShowBeeGarden>();
    if (dialog && dialog->IsOpen()) {
        dialog->UpdateContext();
        return;
    }
    DialogManager::Open(ShowBeeGarden{});
}

}  // namespace quoffles
