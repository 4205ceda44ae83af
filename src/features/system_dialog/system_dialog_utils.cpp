/*
 * Backs a service dialog's utilities tab with handlers that act straight on the running game's
 * services and the player's storage, mostly reporting back through floating messages.
 * FillUtilsPanel prepares the controls and builds the price dropdown only once; the remaining
 * methods answer single presses or choices. Services that may not exist yet are checked with
 * HasInstance before use. The heaviest handler, ResetPlayer, depends on its order: it wraps the
 * wipe in a transaction of its own, carries the clock across the loss of the preferences, and ends
 * by loading the restart scene.
 */
#include <fmt/format.h>

#include "board/grid/board.h"
#include "board/grid/game_grid.h"
#include "core/clock/game_clock.h"
#include "core/values/kinds.h"
#include "economy/gold_log/gold_logger.h"
#include "economy/player/player.h"
#include "economy/player/player_ports.h"
#include "economy/purchases/iap_utils.h"
#include "engine/base/log.h"
#include "engine/base/port.h"
#include "engine/base/text.h"
#include "engine/platform/preferences.h"
#include "engine/runtime/screen_pose.h"
#include "engine/runtime/service.h"
#include "engine/scene/scenes.h"
#include "engine/text/label.h"
#include "engine/text/markup.h"
#include "features/festivals/festival.h"
#include "features/festivals/festivals_service.h"
#include "features/news/news_panel.h"
#include "features/system_dialog/system_dialog.h"
#include "features/tailor/tailor_competitions_service.h"
#include "objects/scene/game_scene_port.h"
#include "play/camera/area_manager.h"
#include "play/growth/garbage_grow_service.h"
#include "play/level/import_level.h"
#include "save/container/transaction.h"
#include "save/game_state/game_state_service.h"
#include "save/game_state/save_flags.h"
#include "save/game_state/save_participants.h"
#include "save/remote/requests.h"
#include "ui/kit/buttons.h"
#include "ui/kit/dropdown.h"
#include "ui/orientation/orientation_service.h"
#include "ui/scenes/scene_director.h"

// The utilities tab: the competitions' server, test prices, resets, saving and the screen's turns.

namespace quoffles {
namespace {

constexpr std::string_view kNewsOfferPrefix = "news_offer_";

// A blank login counts as no login, and so does a state service that has not been created yet.
bool AdminLoginActive() {
    return GameStateService::HasInstance() && !IsBlank(GameStateService::Instance()->AdminLogin());
}

}  // namespace

// Can be called repeatedly: the fast-forward inputs and the server label are refreshed on each
// call, the dropdown is filled on the first one.
void SystemDialog::FillUtilsPanel() {
    FillFastForwardInputs();
    ShowTailorServerLabel();
    // The exchange returns the old flag while setting it, so the first call falls through and
    // later ones leave before the options are rebuilt.
    if (std::exchange(m_IsTestPriceCaseDropdownInited, true)) return;
    // Option 0 is "none", which shifts the cases by one: the case at position p of the dictionary
    // sits at option p + 1.
    std::vector<ui::DropdownView::Option> options{{"none", {}}};
    for (const auto& [number, price] : IAPUtils::TestPriceCasesDict()) {
        // This text is all that the change handler hands to TestPriceCaseOfOption, so a new format
        // here has to be matched there.
        options.push_back(
            {fmt::format("case {0} ({1}, {2})", number, price.text, price.number.ToString()), {}});
    }
    m_TestPriceCaseDropdown->SetOptions(std::move(options));
    const auto current = IAPUtils::TestPriceCase();
    const auto& cases = IAPUtils::TestPriceCasesDict();
    // With no case chosen, -1 is looked up and normally not found, which selects option 0. A case
    // found at position 2 selects option 3.
    const auto found = std::ranges::find(cases, current.value_or(-1), &std::pair<int, PriceText>::first);
    m_TestPriceCaseDropdown->Select(found == cases.end() ? 0 : static_cast<int>(found - cases.begin()) + 1);
}

void SystemDialog::ShowTailorServerLabel() {
    const std::string url = RemotingAPI::TAILOR_API_URL();
    const char* name = url == RemotingAPI::RELEASE_API_URL()    ? "release"
                       : url == RemotingAPI::CARANTIN_API_URL() ? "carantin"
                                                                : "unknown";
    m_TailorServerLabel->SetText(name);
}

// Flips the tailor's server between release and carantin. It is refused once the competitions'
// networking has started, and also when the current address is neither of the two, because then
// there is no opposite to switch to.
void SystemDialog::OnTailorServerButtonClick() {
    using TailorCompetitions::TailorCompetitionsService;
    if (TailorCompetitionsService::HasInstance() &&
        !TailorCompetitionsService::Instance()->NeedNetworkingInit()) {
        Floating("FAILED: tailor networking already started");
        return;
    }
    const std::string url = RemotingAPI::TAILOR_API_URL();
    std::string next;
    if (url == RemotingAPI::CARANTIN_API_URL()) {
        next = RemotingAPI::RELEASE_API_URL();
    } else if (url == RemotingAPI::RELEASE_API_URL()) {
        next = RemotingAPI::CARANTIN_API_URL();
    } else {
        Floating("FAILED: current server unknown");
        return;
    }
    // Success is told once the change has been made, since the change refuses without the admin's gate.
    try {
        RemotingAPI::ChangeTailorAPIURL(next);
    } catch (const std::runtime_error& error) {
        // Only std::runtime_error and what derives from it becomes a message; other exceptions go
        // on to the caller. The label keeps the old server's name on this path.
        Floating(std::string("FAILED: ") + error.what());
        return;
    }
    Floating("SUCCESS: tailor networking set to " + next);
    // The label reads the address back from RemotingAPI, so it shows what is really in force and
    // not merely what was asked for.
    ShowTailorServerLabel();
}

void SystemDialog::TestPriceCaseDropdown_OnValueChanged(int index) {
    const auto& options = m_TestPriceCaseDropdown->Options();
    // The index is tested as a signed number before the cast below, since a negative one would
    // turn into a huge position.
    if (index < 0 || index >= static_cast<int>(options.size())) return;
    IAPUtils::SetTestPriceCase(
        SystemDialogRules::TestPriceCaseOfOption(options[static_cast<std::size_t>(index)].text));
}

// Needs two presses. The first only arms the flag and changes the caption to a question; the
// second disarms it, restores the caption and sets the chosen kinds to 0.
void SystemDialog::ResetStorage() {
    if (!resetStorageConfirm) {
        resetStorageConfirm = true;
        m_ResetStorageButton->SetCaption("RESET STORAGE?");
        return;
    }
    resetStorageConfirm = false;
    m_ResetStorageButton->SetCaption(kResetStorageCaption);
    Storage& storage = Player::Instance()->GetStorage();
    // The kinds are copied out first, so that no value is written while Items() is still being
    // walked. KindsToReset then decides which of them are zeroed.
    std::vector<std::string> stored;
    for (const NKind& item : storage.Items()) stored.push_back(item.kind);
    for (const std::string& kind : SystemDialogRules::KindsToReset(stored)) storage.SetValue(kind, 0);
}

void SystemDialog::RemoveAllGarbage() {
    Board* board = ImportLevel::HasInstance() ? ImportLevel::Instance()->GetLoadedBoard() : nullptr;
    if (!board) return;
    // Garbage is gathered as handles before anything is removed, since removing objects inside the
    // loop would change the collection it walks.
    std::vector<Handle<BoardObject>> garbage;
    for (BoardObject& object : board->GetBoardObjects()) {
        if (Kinds::IsGarbage(object.Kind())) garbage.emplace_back(object);
    }
    for (const Handle<BoardObject>& object : garbage) {
        // An earlier removal may have taken this object along; its handle then tests false and is
        // skipped.
        if (!object) continue;
        // The board lets go of the object before its node is destroyed, so it does not keep an
        // entry for a dead node.
        board->RemoveBoardObject(*object);
        object->GetNode().Destroy();
    }
}

void SystemDialog::ResetPurchasedNewsOffers() {
    Storage& storage = Player::Instance()->GetStorage();
    // Same pattern as in ResetStorage: collect the names, then write. The count shown below is
    // that of the matching kinds in storage, whatever their values were.
    std::vector<std::string> offers;
    for (const NKind& item : storage.Items()) {
        if (item.kind.starts_with(kNewsOfferPrefix)) offers.push_back(item.kind);
    }
    for (const std::string& kind : offers) storage.SetValue(kind, 0);
    Floating(fmt::format("Reseted News Offers: {0}", offers.size()));
    MailboxDialog_NewsPanel::TrySetNewsLastViewedDate(0, true);
    Floating("Reseted News Last Viewed Date");
}

void SystemDialog::RedropFestivalGiftBox() {
    using Festivals::FestivalsService;
    Festivals::Festival* festival = FestivalsService::HasInstance()
                                        ? FestivalsService::Instance()->GetFestival(kRedropFestival)
                                        : nullptr;
    // A missing service, an unknown festival and a festival outside its rewarding phase all end in
    // the same message.
    if (!festival || !festival->isRewarding()) {
        Floating("No festival rewards!");
        return;
    }
    FestivalsService::Instance()->RedropGiftBox(*festival);
    Floating("OK");
}

void SystemDialog::SaveGame() {
    if (const auto& scene = Port<IGameScene>::Get()) scene->SaveGame(false);
}

void SystemDialog::EnableAutoOrientation() {
    ScreenPose& pose = Service<ScreenPose>();
    pose.allowed = AllowedTurns{};
    pose.rotatesAutomatically = true;
}

void SystemDialog::ToggleSafeArea() {
    if (!OrientationService::HasInstance()) return;
    OrientationService::Instance()->ToggleSimDevice();
    Floating(OrientationService::Instance()->Observer().GetSimInfo());
}

// Puts the player back to a fresh start: full energy, no experience, coins or gold, participants
// and preferences cleared, areas locked. It refuses while an admin login is active, so that
// another player's loaded game is not wiped.
void SystemDialog::ResetPlayer() {
    if (AdminLoginActive()) {
        Floating("Cant load save then logged in as another player");
        return;
    }
    // The transaction in progress is closed first, and the wipe then runs inside a new one opened
    // with clearAll.
    FS::Transaction::End();
    FS::Transaction::Begin(/*clearAll=*/true);

    Player& player = *Player::Instance();
    player.Energy().Set(player.MaxEnergy().Value());
    player.Experience().Set(0);
    player.Coins().Set(0);
    // Gold is read before it is zeroed, because the audit needs the amount lost: a balance of 250
    // is logged as -250, and an empty one is not logged.
    const int gold = player.Gold().Value();
    player.Gold().Set(0);
    if (const auto& audit = Port<GoldAudit>::Get(); audit && gold != 0)
        audit->Log(-gold, "admin_change", "", 1);

    const SaveParticipants& participants = Service<SaveParticipants>();
    participants.Clear(SF_NPC_NETWORK);
    participants.Clear(SF_MAILBOX);
    if (GarbageGrowService::HasInstance()) GarbageGrowService::Instance()->Clear();
    // The clock's anchor is the device's, not the player's: it outlives the wipe of the preferences, which
    // the services cleared after it read.
    const int serverNow = Utils::ServerTime(false);
    // The origin of the time is also read before the wipe, so that the clock is set up again with
    // the same status and not promoted from device time to server time.
    const bool onDeviceTime =
        Utils::GetTimeInitializationStatus() == Utils::TimeInitializationStatus::InitializedWithDeviceTime;
    Service<Preferences>().RemoveAll();
    Utils::InitializeServerTime(serverNow, onDeviceTime);
    for (const std::string_view file : {SF_STORAGE, SF_BACKPACK, SF_QUESTS}) participants.Clear(file);
    // The board view forgets its culling nodes, which hold the valley that is being wiped.
    if (AreaManager::HasInstance()) AreaManager::Instance()->Clear();
    for (const std::string_view file : {SF_ACHIEVEMENTS, SF_HEDGEHOG, SF_FESTIVALS, SF_RESEARCHES}) {
        participants.Clear(file);
    }
    GoldLogger::Clear();
    for (const std::string_view file :
         {SF_GUEST_HOUSES, SF_DAILY_GIFTS, SF_TAILOR_COMP, SF_MANIFEST, SF_PUZZLES, SF_BEE, SF_EVENT_STATION,
          SF_TIGER_HOUSE, SF_SALE_GROUPS, SF_NEWBIES_BONUSES}) {
        participants.Clear(file);
    }

    if (Board* board = ImportLevel::HasInstance() ? ImportLevel::Instance()->GetLoadedBoard() : nullptr) {
        // Areas 2 to 15 are locked again, while area 1 keeps its state. Without a loaded board
        // this step is skipped.
        for (int area = 2; area <= 15; ++area) board->Grid().SetAreaUnlocked(area, false);
    }
    // The wipe's transaction is closed and an ordinary one opened before the restart scene is
    // requested, so later writes do not join the clearing one.
    FS::Transaction::End();
    FS::Transaction::Begin();
    Service<Scenes>().LoadSingle(SceneDirector::SCENE_RESTART);
}

}  // namespace quoffles
