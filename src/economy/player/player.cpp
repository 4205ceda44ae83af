/*
 * Holds the player's amounts and turns rewards, payments and experience into changes of them.
 * OnAwake builds the counters over the shared storage and must come first; Start then hands out
 * the first gifts and applies the saved control and quality choices. Kinds known to FindCounter
 * are changed through their counter and other kinds directly in the storage, with comfort as the
 * exception, and both adding and taking split their lines by that rule. A change of experience
 * leads through UpdateLevel to SetLevel, which pays the bonus and opens a dialog; evLevelChanged
 * is raised once that dialog closes.
 */
#include "economy/player/player.h"

#include <algorithm>

#include "core/actions/action_bus.h"
#include "core/analytics/halvorn_analytics.h"
#include "core/clock/game_clock.h"
#include "core/data/data_registry.h"
#include "core/display/fps.h"
#include "core/display/screen_resolution.h"
#include "core/session/session_service.h"
#include "economy/energy/energy_infinite.h"
#include "economy/energy/energy_restore.h"
#include "economy/player/player_requests.h"
#include "economy/storage/backpack.h"
#include "engine/assets/assets.h"
#include "engine/graphics/camera.h"
#include "engine/input/input.h"
#include "engine/platform/device.h"
#include "engine/platform/preferences.h"
#include "engine/runtime/engine.h"
#include "engine/runtime/service.h"
#include "engine/scene/scenes.h"
#include "engine/tasks/waits.h"
#include "save/container/transaction.h"
#include "save/game_state/game_state_service.h"
#include "sdk/facade/corvane.h"
#include "sdk/lang/lang.h"
#include "ui/dialogs/dialog_manager.h"
#include "ui/floating/fade_away.h"
#include "ui/sound/sound_proxy.h"

namespace quoffles {
namespace {

/// The kinds that a counter of the player holds, in the order in which a payment names them when short.
constexpr std::string_view kCounterOrder[] = {
    Kinds::kCoins,  Kinds::kGold, Kinds::kKcal,       Kinds::kRag,
    Kinds::kEnergy, Kinds::kExp,  Player::MAX_ENERGY, Player::FF_ACTION_POINTS,
};

/// Seconds after which a session counts as a new visit.
constexpr int kVisitGap = 900;
constexpr int kSecondsPerDay = 86'400;

// Null while no audit is provided, so callers test the pointer and the gold changes without a log
// entry.
GoldAudit* Audit() {
    return Port<GoldAudit>::Get().Get();
}

// False as well when nobody provides the whereabouts, which makes ConsumeDrop and the save on
// quitting treat that case like the player's own valley.
bool InFriendValley() {
    const auto& whereabouts = Port<Whereabouts>::Get();
    return whereabouts && whereabouts->IsInFriendValley();
}

FadeAway* Floating() {
    return FadeAway::Instance().Get();
}

void ShowResources(std::span<const NKind> items, bool negate) {
    if (FadeAway* floating = Floating()) floating->Resource(items, negate);
}

std::string_view NameOf(ControlMode mode) {
    switch (mode) {
        case ControlMode::IconTouch:
            return "IconTouch";
        case ControlMode::HelpAction:
            return "HelpAction";
        case ControlMode::FingerTouch:
            return "FingerTouch";
    }
    // Reached only by a number that is none of the enumerators; the switch has no default, so a
    // compiler can warn when a new mode is not handled.
    return "FingerTouch";
}

/// The kinds of `requirements` that open at `level` add `kind` once each.
void AddIfUnlockedAt(std::vector<std::string>& list, const std::string& kind,
                     const Requirements& requirements, int level) {
    for (const Requirement& requirement : requirements) {
        if (requirement.type != Requirement::Type::Level) continue;
        // A level that is not a number costs only its own requirement: the error is logged and the
        // loop goes on with the next one.
        try {
            if (requirement.Number() == level) list.push_back(kind);
        } catch (const FormatError&) {
            Log::Error("bad {0}='{1}'", "level", requirement.value);
        }
    }
}

}  // namespace

// The counters do not exist yet after construction. OnAwake emplaces them, so nothing that reads
// or changes an amount may be called before it.
Player::Player(Storage& storage, const Data::Tools& tools) : m_Storage(storage), m_ToolsData(tools) {}

Backpack& Player::GetBackpack() const {
    return *Backpack::Instance();
}

// ---- Wake and start

void Player::OnAwake() {
    Node& node = GetNode();
    m_EnergyRestore = node.Get<EnergyRestore>();
    // Components that the node already carries are kept, and only those that are absent are added.
    if (!m_EnergyRestore) m_EnergyRestore = node.Add<EnergyRestore>(ENERGY_RESTORE_TIME);
    m_EnergyInfinite = node.Get<EnergyInfinite>();
    if (!m_EnergyInfinite) m_EnergyInfinite = node.Add<EnergyInfinite>();
    m_EnergyInfinite->evStateChanged.Connect(
        *this, [this](bool active) { evEnergyInfiniteStateChanged.Raise(active); });

    m_Inventory.emplace(*m_Storage, m_ToolsData);

    Storage& storage = *m_Storage;
    m_Experience.emplace(storage, Kinds::kExp, 0);
    m_Coins.emplace(storage, Kinds::kCoins, 0);
    m_Gold.emplace(storage, Kinds::kGold, 0);
    // The audit follows the gold from the moment the counter exists, before anything below or in
    // Start can change it.
    if (GoldAudit* audit = Audit()) audit->Follow(*m_Gold);
    m_Kcal.emplace(storage, Kinds::kKcal, 50);
    m_Rag.emplace(storage, Kinds::kRag, 0);
    m_Comfort.Set(0, Notification::Skip);
    // The maximum has to be made before the energy, because its value is the energy's start value:
    // a new player with a maximum of 100 begins with 100 energy.
    m_MaxEnergy.emplace(storage, MAX_ENERGY, 100);
    m_Energy.emplace(storage, Kinds::kEnergy, m_MaxEnergy->Value());
    m_FriendFarmActionPoints.emplace(storage, FF_ACTION_POINTS, 0);
    // The level is worked out before the handler for experience is connected, so waking with a
    // saved level 7 sets m_Level directly and pays no level-up bonus.
    m_Level = DataRegistry::Promotions().GetLevelByExperience(m_Experience->Commited(), 0);
    m_Experience->evValueChanged.Connect(*this, [this](int, int) { UpdateLevel(); });
    // Any change that leaves energy above 0 clears the count of shortages, so the next one begins
    // again with the floating message and not with the shop.
    m_Energy->evValueChanged.Connect(*this, [this](int, int now) {
        if (now > 0) m_Storage->SetValue(k_NoEnergyCounter, 0);
    });

    MoveRetiredCurrency();
    // Provided last, so that whoever finds the player through the port meets counters and a level
    // that are ready.
    Port<PlayerFacts>::Provide(*this);
}

// Turns what is left of the old currency into the new one. With 7 EVENT_COINS and 3 SCARY_COINS it
// leaves 0 and 10; since the old amount is then 0, later wakes move nothing.
void Player::MoveRetiredCurrency() {
    if (const int retired = m_Storage->GetValue(EVENT_COINS); retired > 0) {
        m_Storage->SetValue(EVENT_COINS, 0);
        m_Storage->AddValue(SCARY_COINS, retired);
    }
}

// Experience other than 0 also rules the gift out, so a save that has progress but lacks the mark
// gets nothing.
void Player::GiveInitialResources() {
    // The mark lies in the storage beside what it gives, so that both reach the disk in one save: a game
    // killed before its first save gives them again, and never twice. Older games kept it in the preferences.
    if (m_Storage->GetValue(k_InitialResourcesGiven) > 0 ||
        Service<Preferences>().Has(k_InitialResourcesGiven) || m_Experience->Value() != 0)
        return;
    constexpr int kInitialGold = 10;
    m_Gold->Inc(kInitialGold);
    if (GoldAudit* audit = Audit()) audit->LogInitial(kInitialGold);
    m_Storage->AddValue("fe_fast_grown100", 20);
    m_Storage->SetValue(k_InitialResourcesGiven, 1);
}

void Player::Start() {
    // Not at wake: its gold is logged, and the log is saved, which a scene may do only once it starts.
    GiveInitialResources();
    if (const auto& sessions = SessionService::Instance()) {
        sessions->WatchSessions(*this, [this](const Session& session) {
            if (const auto& analytics = HalvornAnalytics::Instance()) {
                analytics->m_UserLevel = m_Level;
                // A visit is sent for the first session ever, or after a gap of more than 900
                // seconds; a return after exactly 900 continues the old visit.
                if (!session.PreviousSession || session.TimeSincePreviousSesssion() > kVisitGap) {
                    analytics->SendVisit();
                }
            }
        });
    }

    // The saved number is clamped before the cast, so a stray value such as 9 becomes 2 and stays
    // within the modes. SetControlMode writes its choice back, so the default is stored on the
    // first start too.
    const Preferences& preferences = Service<Preferences>();
    SetControlMode(preferences.Has(k_UseActionButton)
                       ? static_cast<ControlMode>(std::clamp(preferences.GetInt(k_UseActionButton), 0, 2))
                       : ControlMode::FingerTouch);

    int quality = preferences.Has(k_QualityLevel) ? preferences.GetInt(k_QualityLevel)
                                                  : static_cast<int>(Service<Assets>().GetQuality());
    // Too little graphics memory forces low quality over the saved choice. ApplyQualityLevel does
    // not write the preferences, so that choice itself stays as the player left it.
    if (Service<Device>().GraphicsMemoryMb() < kMinGraphicsMemoryMbForHighQuality) quality = 0;
    ApplyQualityLevel(std::clamp(quality, 0, 1));
    FPS::InitFPS();
    StartRoutine(TakeComfortOfTheValley());
}

// Comfort stands at 0 until a valley provides its points. The routine waits for that port, because
// the valley may appear only after the player has started.
Routine Player::TakeComfortOfTheValley() {
    m_Comfort.Set(0);
    co_await Until([] { return static_cast<bool>(Port<ValleyComfort>::Get()); });
    RecalculateComfort();
}

// Replaces the value with the valley's own sum, so comfort added through AddResources lasts only
// until the next recalculation. Without a valley the old value stays.
void Player::RecalculateComfort() {
    if (const auto& valley = Port<ValleyComfort>::Get()) m_Comfort.Set(valley->CalculateComfortPoints());
}

void Player::Update() {
    if (Service<Input>().TakeBackPress()) HandleBackKey();
}

void Player::HandleBackKey() {
    // One press closes only the topmost dialog. The game is saved and quit only by a press that
    // finds none open.
    if (const auto& dialogs = DialogManager::Instance(); dialogs && dialogs->HasOpenedDialogs()) {
        dialogs->TopDialog()->Close();
        return;
    }
    // The save has to run inside a transaction. One that is already open is used as it is, and the
    // End below closes it in either case.
    if (!FS::Transaction::IsOpen()) FS::Transaction::Begin(false);
    // The valley's own save when a valley is loaded; on the travel map, the map's.
    const auto& map = Port<MapSaving>::Get();
    if (map && !Port<Whereabouts>::Get()) {
        map->SaveGame(false);
    } else if (const auto& state = GameStateService::Instance()) {
        state->SaveGameLocal(InFriendValley() ? kFriendValleySaveFlags : SaveFlags::ALL);
    }
    FS::Transaction::End();
    // Whatever the hooks of the coming pause stage must find a transaction open.
    FS::Transaction::Begin(false);
    Engine::Current().Quit();
}

void Player::OnLowMemory() {
    Corvane::SendEvent("LowMemory", {{"scene", Service<Scenes>().Active().Name()}});
}

// ---- Counters and checks

PersistentIntProperty* Player::FindCounter(std::string_view kind) {
    // The kinds named here are those whose amount lives in a counter; null tells the caller to go
    // to the storage. A new counter must be added here and to kCounterOrder, or payments would
    // bypass it or name it last.
    if (kind == Kinds::kCoins) return &*m_Coins;
    if (kind == Kinds::kGold) return &*m_Gold;
    if (kind == Kinds::kKcal) return &*m_Kcal;
    if (kind == Kinds::kRag) return &*m_Rag;
    if (kind == Kinds::kEnergy) return &*m_Energy;
    if (kind == Kinds::kExp) return &*m_Experience;
    if (kind == MAX_ENERGY) return &*m_MaxEnergy;
    if (kind == FF_ACTION_POINTS) return &*m_FriendFarmActionPoints;
    return nullptr;
}

const PersistentIntProperty* Player::FindCounter(std::string_view kind) const {
    // The cast only reuses the lookup above, which changes nothing; the result is handed out as a
    // pointer to const again.
    return const_cast<Player*>(this)->FindCounter(kind);
}

int Player::CommittedAmount(std::string_view kind) const {
    // Not the storage's: a counter whose key was never written holds its start value, as kcal and energy
    // of a new player do.
    const PersistentIntProperty* counter = FindCounter(kind);
    if (!counter) return m_Storage->GetValue(kind, 0);
    // Reservable counters answer with the committed amount, the others with their plain value,
    // since they have no such distinction.
    const auto* reservable = dynamic_cast<const ReservableIntProperty*>(counter);
    return reservable ? reservable->Commited() : counter->Value();
}

int Player::GetAvailableAmount(std::string_view kind) const {
    // For these three the current value counts, as it does when TakeEnergy and TryTake decide; the
    // remaining kinds are answered with the committed amount.
    if (kind == Kinds::kCoins) return m_Coins->Value();
    if (kind == Kinds::kGold) return m_Gold->Value();
    if (kind == Kinds::kEnergy) return m_Energy->Value();
    return CommittedAmount(kind);
}

bool Player::CheckCost(std::span<const NKind> cost, std::vector<NKind>* available) const {
    bool enough = true;
    if (available) available->clear();
    // The loop does not stop at the first shortage, so that `available` gets one entry for each
    // line of the cost, in the same order. An empty cost is affordable.
    for (const auto& [kind, count] : cost) {
        const int has = GetAvailableAmount(kind);
        if (available) available->push_back({kind, has});
        enough = enough && has >= count;
    }
    return enough;
}

bool Player::CheckPrice(const Price& price) const {
    if (price.IsCoins()) return m_Coins->Value() >= price.Value();
    if (price.IsGold()) return m_Gold->Value() >= price.Value();
    return CommittedAmount(price.Currency()) >= price.Value();
}

bool Player::CheckPrice(const Price& price, NKind& available) const {
    // Filled in whether or not the price can be paid, so the caller can show the amount in both
    // cases.
    available = {price.Currency(), GetAvailableAmount(price.Currency())};
    return available.count >= price.Value();
}

// ---- Level

int Player::Level() {
    // A level of 0 means that it is not known yet, and it is then worked out from the committed
    // experience at the first question.
    if (m_Level == 0) m_Level = DataRegistry::Promotions().GetLevelByExperience(m_Experience->Commited(), 0);
    return m_Level;
}

void Player::UpdateLevel() {
    SetLevel(
        DataRegistry::Promotions().GetLevelByExperience(m_Experience->Commited(), std::max(0, m_Level - 1)));
}

void Player::SetLevel(int level) {
    if (level == m_Level) return;
    // The new level is stored before any bonus is paid, so code that reacts to those changes
    // already reads it. A fall in level ends here: it takes nothing back and raises no event.
    const int old = std::exchange(m_Level, level);
    if (level < old) return;

    // The bonus is a full maximum on top of what is left: with 30 of 100 energy the player goes on
    // with 130.
    const int energyBonus = m_MaxEnergy->Value();
    m_Energy->Inc(energyBonus);
    m_Gold->Inc(1);
    if (GoldAudit* audit = Audit()) audit->LogLevelup(1, level);

    Corvane::SendLevelUp(level, false);
    if (level == 5 || level == 10) Corvane::SendEvent(fmt::format("Level{0}", level));
    OpenLevelUpDialog(level, energyBonus);
    if (const auto& sound = SoundProxy::Instance()) sound->PlaySFX("level_up");

    if (const auto& analytics = HalvornAnalytics::Instance()) {
        analytics->m_UserLevel = level;
        if (level >= 4 && level <= 10) analytics->SendStage(fmt::format("Level_{}", level));
    }
}

void Player::OpenLevelUpDialog(int level, int energyBonus) {
    const Handle<BaseDialog> dialog = DialogManager::Open(
        ShowLevelUp{.level = level, .energy = energyBonus, .gold = 1, .unlocked = GetUnlockList(level)});
    if (!dialog) {
        // Without the dialog the level is announced at once, or it never would be.
        OnLevelUpClosed(level, energyBonus);
        return;
    }
    // The handler must disconnect itself, but its connection is known only after Connect returns.
    // The shared pointer lets it capture a place that is filled in afterwards, and disconnecting
    // keeps the announcement to a single one.
    auto connection = std::make_shared<Connection>();
    *connection =
        dialog->evDialogDidClose.Connect(*this, [this, level, energyBonus, connection](BaseDialog&) {
            connection->Disconnect();
            OnLevelUpClosed(level, energyBonus);
        });
}

// The energy and gold were already added in SetLevel; here they are only shown. Listeners of
// evLevelChanged therefore hear of the level after the dialog is gone.
void Player::OnLevelUpClosed(int level, int energyBonus) {
    const NKind bonuses[] = {{Kinds::kEnergy, energyBonus}, {Kinds::kGold, 1}};
    ShowResources(bonuses, false);
    if (const auto& sound = SoundProxy::Instance()) sound->PlayRandomVoice("v_level_up", 2);
    evLevelChanged.Raise(level);
}

// Lists what opens at exactly this level, not what was open before, with buildings first, then
// trees, then crafts. Trees that cannot be bought and event crafts are left out.
std::vector<std::string> Player::GetUnlockList(int level) {
    std::vector<std::string> list;
    for (const Data::BuildingItem& building : DataRegistry::WorkshopItems().Items()) {
        AddIfUnlockedAt(list, building.kind, building.requirements, level);
    }
    for (const Data::FruitTreeItem& tree : DataRegistry::FruitTrees().Items()) {
        if (!tree.canBuy) continue;
        // A tree has several sets of requirements and each is examined, so its kind appears twice
        // when two of them name this level.
        for (const Requirements& requirements : tree.requirements)
            AddIfUnlockedAt(list, tree.kind, requirements, level);
    }
    for (const Data::CraftItem& craft : DataRegistry::Crafts().Items()) {
        if (!craft.IsEventItem()) AddIfUnlockedAt(list, craft.kind, craft.requirements, level);
    }
    return list;
}

// ---- Rewards

void Player::AddResources(std::span<const NKind> items, Visualize visualize) {
    AddResources(items, visualize, nullptr);
}

void Player::AddResources(const NKind& item, Visualize visualize) {
    AddResources(std::span(&item, 1), visualize, nullptr);
}

void Player::AddResources(std::span<const NKind> items, Visualize visualize,
                          const GoldLoggerContext& context) {
    AddResources(items, visualize, &context);
}

void Player::AddResources(const NKind& item, Visualize visualize, const GoldLoggerContext& context) {
    AddResources(std::span(&item, 1), visualize, &context);
}

void Player::AddResources(std::span<const NKind> items, Visualize visualize,
                          const GoldLoggerContext* context) {
    std::vector<NKind> stored;
    int golds = 0;
    for (const NKind& item : items) {
        // Comfort has to be caught first: FindCounter does not know it, so it would otherwise be
        // written to the storage as if it were a stored good.
        if (item.kind == Kinds::kComfort) {
            m_Comfort.Set(m_Comfort.Value() + item.count);
        } else if (item.kind == Kinds::kGold) {
            // Gold is only summed here. Lines of 3 and 2 gold lead to one increase by 5 below.
            golds += item.count;
        } else if (PersistentIntProperty* counter = FindCounter(item.kind)) {
            counter->Inc(item.count);
        } else {
            stored.push_back(item);
        }
    }
    // One change of the counter for all the gold, so that one entry of the audit explains it.
    if (golds != 0) m_Gold->Inc(golds);
    if (!stored.empty()) m_Storage->AddValues(stored);
    if (context && golds != 0) {
        if (GoldAudit* audit = Audit()) {
            audit->Log(context->Negate ? -golds : golds, context->Action, context->Arg.kind,
                       context->Arg.count);
        }
    }
    if (visualize == Visualize::Yes) ShowResources(items, false);
}

// In a friend's valley drops go to the backpack, except for the three currencies, which reach the
// player at once wherever they fall.
void Player::ConsumeDrop(const NKind& drop) {
    const bool money =
        drop.kind == Kinds::kCoins || drop.kind == Kinds::kGold || drop.kind == Kinds::kBeeCoins;
    if (InFriendValley() && !money) {
        GetBackpack().AddResources(drop);
    } else {
        AddResources(drop);
    }
}

// ---- Payments

bool Player::TryTake(std::span<const NKind> items, std::vector<NKind>* missing) {
    // The counters write their own keys, so the storage must not be asked to pay with those.
    struct Wanted {
        PersistentIntProperty* counter;
        int count;
    };
    std::vector<Wanted> counters;
    std::vector<NKind> stored;
    // Lines of one kind must be summed before the check. With 7 coins, two lines of 5 would each
    // pass alone, but together they ask for 10 and leave 3 missing.
    for (const NKind& item : SumByKind(items)) {
        if (PersistentIntProperty* counter = FindCounter(item.kind)) {
            counters.push_back({counter, item.count});
        } else {
            stored.push_back(item);
        }
    }

    // Short counters are named in one order, whatever the order of the price.
    std::ranges::sort(counters, {}, [](const Wanted& wanted) {
        return std::ranges::find(kCounterOrder, wanted.counter->Key()) - std::begin(kCounterOrder);
    });
    std::vector<NKind> shortfalls;
    for (const auto& [counter, count] : counters) {
        // A count of 0 or less is never short, whatever the counter holds.
        if (count > 0 && count > counter->Value())
            shortfalls.push_back({counter->Key(), count - counter->Value()});
    }
    // The storage is asked only when no counter is short, because this call already takes the
    // goods. A price that lacks both coins and goods therefore reports just the coins.
    if (shortfalls.empty() && !stored.empty()) m_Storage->TrySubValues(stored, &shortfalls);
    if (!shortfalls.empty()) {
        if (missing) *missing = std::move(shortfalls);
        return false;
    }
    // Nothing can fail any more at this point, so the counters are reduced last and the payment is
    // either made whole or not at all.
    for (const auto& [counter, count] : counters) counter->Dec(count);
    if (missing) missing->clear();
    return true;
}

// Takes everything or opens the dialog with what is short; on that path nothing has been taken and
// nothing floats up.
bool Player::TakeOrShowMissing(std::span<const NKind> items, Visualize visualize) {
    std::vector<NKind> missing;
    if (!TryTake(items, &missing)) {
        DialogManager::Open(ShowOutOfResources{std::move(missing)});
        return false;
    }
    if (visualize == Visualize::Yes) ShowResources(items, true);
    return true;
}

bool Player::TakeOrShowMissing(const NKind& item, Visualize visualize) {
    return TakeOrShowMissing(std::span(&item, 1), visualize);
}

bool Player::TakeFromStorage(const NKind& item, Visualize visualize) {
    if (FindCounter(item.kind)) {
        // Its counter would write the old amount back.
        Log::Error("bad {0}='{1}'", "kind", item.kind);
        return false;
    }
    // When the storage holds too little, the caller just gets false; no dialog opens, unlike in
    // TakeOrShowMissing.
    if (!m_Storage->TrySubValue(item.kind, item.count)) return false;
    if (visualize == Visualize::Yes) {
        if (FadeAway* floating = Floating()) floating->Resource(item.kind, -item.count);
    }
    return true;
}

// Either charge passes the same check and shows the same floating cost; the difference is whether
// the amount is reserved or spent at once.
bool Player::TakeEnergy(int count, Charge charge, const Node* at) {
    if (m_Energy->Value() < count) {
        OnOutOfEnergy();
        return false;
    }
    if (charge == Charge::Reserve) {
        m_Energy->Reserve(-count);
    } else {
        m_Energy->Dec(count);
    }
    if (FadeAway* floating = Floating()) {
        FloatFrom from;
        // The cost floats up at the node's place on the screen. Without a node or a main camera,
        // `from` keeps its default.
        if (const Camera* camera = Camera::Main(); camera && at) {
            const Vec3 position = at->WorldPosition();
            from.position = camera->WorldToScreen(Vec2{position.x, position.y});
        }
        floating->Resource(Kinds::kEnergy, -count, from);
    }
    return true;
}

void Player::OnOutOfEnergy() {
    // The first shortage shows only a message and is counted in the storage; a further one, with
    // no energy gained in between, offers the shop.
    if (m_Storage->GetValue(k_NoEnergyCounter) <= 0) {
        if (FadeAway* floating = Floating()) {
            floating->Message(Lang::GetString("no_energy"), FadeAway::FontColor::RED,
                              FadeAway::FontSize::MEDIUM);
        }
        m_Storage->AddValue(k_NoEnergyCounter, 1);
        return;
    }
    const auto& whereabouts = Port<Whereabouts>::Get();
    // The shop needs a board camera in the current place. Elsewhere the repeated shortage ends
    // silently, and evNoEnergyMsgDialogClosed is not raised.
    if (!whereabouts || !whereabouts->HasBoardCamera()) return;
    const Handle<BaseDialog> shop = DialogManager::Open(ShowEnergyShop{});
    if (!shop) return;
    auto connection = std::make_shared<Connection>();
    *connection = shop->evDialogDidClose.Connect(*this, [this, connection](BaseDialog&) {
        connection->Disconnect();
        evNoEnergyMsgDialogClosed.Raise();
    });
}

// Works like TakeEnergy, but a shortage brings the message every time and never a shop, and a
// successful charge shows nothing.
bool Player::TakeFFActionPoints(int count, Charge charge) {
    if (m_FriendFarmActionPoints->Value() < count) {
        if (FadeAway* floating = Floating()) {
            floating->Message(Lang::GetString("no_visit_actions"), FadeAway::FontColor::RED,
                              FadeAway::FontSize::MEDIUM);
        }
        return false;
    }
    if (charge == Charge::Reserve) {
        m_FriendFarmActionPoints->Reserve(-count);
    } else {
        m_FriendFarmActionPoints->Dec(count);
    }
    return true;
}

// ---- Time

int Player::EnergyRestoreTimeLeft() const {
    // Before OnAwake has set the component the answer is 0, the same as with no time left to wait.
    return m_EnergyRestore ? m_EnergyRestore->EnergyRestoreTimeLeft() : 0;
}

bool Player::IsEnergyInfiniteActive() const {
    return m_EnergyInfinite && m_EnergyInfinite->IsActive();
}

int Player::GetEnergyInfiniteRemainingTime() const {
    return m_EnergyInfinite ? m_EnergyInfinite->GetRemainingTime() : 0;
}

// Needs OnAwake to have run, since m_EnergyInfinite is set there. Visualize decides only about the
// message, not about the effect.
void Player::ActivateEnergyInfinite(int duration, Visualize visualize) {
    m_EnergyInfinite->Activate(duration, false);
    if (visualize == Visualize::No) return;
    if (FadeAway* floating = Floating()) {
        floating->Message(Lang::GetString("infinite_energy_activated"), FadeAway::FontColor::RED,
                          FadeAway::FontSize::MEDIUM);
    } else {
        Log::Warning("no FadeAway Instance");
    }
}

int Player::SecondsBeforeNextSession() {
    const std::int64_t now = Utils::ServerTime(true);
    // Rounds down to the start of the day; adding a day before the second remainder keeps it from
    // being negative for a negative time. At 100000 the day began at 86400, and the result is
    // 86400 + 86400 + 1 - 100000 = 72801. The extra second puts the target just past midnight, so
    // the result is never below 2.
    const std::int64_t today = now - ((now % kSecondsPerDay) + kSecondsPerDay) % kSecondsPerDay;
    return static_cast<int>(today + kSecondsPerDay + 1 - now);
}

// ---- The device's choices

void Player::SetControlMode(ControlMode mode) {
    m_ControlMode = mode;
    Service<Preferences>().SetInt(k_UseActionButton, static_cast<int>(mode));
    evControlModeChanged.Raise(mode);
    Corvane::SetProfileData({{"ControlType", std::string(NameOf(mode))}});
}

void Player::SetQualityLevel(int level) {
    // Choosing the present level again does nothing, which spares the listeners and the resolution
    // a needless update.
    if (level == m_QualityLevel) return;
    Service<Preferences>().SetInt(k_QualityLevel, level);
    ApplyQualityLevel(level);
}

void Player::ApplyQualityLevel(int level) {
    // The level is stored and the assets are switched before the event, so listeners that ask for
    // either already find the new quality. The resolution follows after them.
    m_QualityLevel = level;
    Service<Assets>().SetQuality(level == 0 ? Quality::Low : Quality::High);
    evQualityLevelChanged.Raise(level);
    ScreenResolution::UpdateResolution(level == 0);
}

}  // namespace quoffles
