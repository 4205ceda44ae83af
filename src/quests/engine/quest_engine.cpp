/*
 * Opens, starts, advances and completes the player's quests in answer to deeds, changes in
 * holdings, object clicks, level changes and timed events. Deeds and holdings run through
 * HandleDeed and Have, which advance targets and gather the finished quests; CompleteFinished then
 * hands these to CompleteQuest. RefreshQuests compares the whole table with the present
 * conditions, and is the common way for quests to open or close after a change. The completed,
 * active and reward-awaiting collections hold the shared state, while each quest object keeps its
 * own started flag and targets. Load must have filled the tables before any of the other steps can
 * find a quest. Activating, starting and completing can call one another within a single call, so
 * state is written before signals are raised.
 */
#include "quests/engine/quest_engine.h"

#include <algorithm>
#include <cctype>
#include <stdexcept>

#include "core/actions/action_bus.h"
#include "core/data/events/game_events.h"
#include "core/values/current_event.h"
#include "core/values/kinds.h"
#include "economy/player/player.h"
#include "engine/base/log.h"
#include "engine/data/random.h"
#include "engine/runtime/service.h"
#include "objects/scene/game_scene_port.h"
#include "quests/engine/quest_prefill.h"
#include "sdk/admin/admin_service.h"
#include "sdk/facade/corvane.h"

namespace quoffles {
namespace {

constexpr char kAdminRefusal[] = "Cant access admin tools without AdminFeatures enabled!";

void SendQuestEvent(std::string eventKey, const std::string& name) {
    Corvane::SendEvent(std::move(eventKey), {{"name", name}});
}

/// The watched action of a kind that the player holds, or none.
std::string_view HaveActionOf(std::string_view kind) {
    // The tests run in order and the first match wins. A kind that matches none gives an empty
    // view, on which Have stops.
    if (Kinds::IsRare(kind)) return QuestAction::AC_HAVE_RARE;
    if (Kinds::IsFruit(kind)) return QuestAction::AC_HAVE_FRUIT;
    if (kind == Kinds::kCoins) return QuestAction::AC_HAVE_COINS;
    if (kind == Kinds::kComfort) return QuestAction::AC_HAVE_COMFORT_POINTS;
    if (kind == Kinds::kBeeCoins) return QuestAction::AC_HAVE_BEE_COINS;
    if (Kinds::IsClothes(kind)) return QuestAction::AC_GET_CLOTHES;
    return {};
}

}  // namespace

// Compares without case in both directions first; only when neither name is smaller does case
// decide. So "apple" comes before "Banana", and "beehive" before "beeHive", because at index 3 the
// first has the lower-case letter.
bool Quests::QuestNameOrder::operator()(const std::string& a, const std::string& b) const {
    const auto fold = [](unsigned char c) { return std::tolower(c); };
    const auto folded = std::lexicographical_compare(a.begin(), a.end(), b.begin(), b.end(),
                                                     [&](char x, char y) { return fold(x) < fold(y); });
    if (folded) return true;
    const bool reverse = std::lexicographical_compare(b.begin(), b.end(), a.begin(), a.end(),
                                                      [&](char x, char y) { return fold(x) < fold(y); });
    if (reverse) return false;
    // Equal but for case: the lower-case letter comes first.
    for (std::size_t i = 0; i < a.size(); ++i) {
        // Indexing b by a's length is in range here: names that are equal but for case have the
        // same length.
        if (a[i] != b[i]) return std::islower(static_cast<unsigned char>(a[i])) != 0;
    }
    // Identical names are not less than each other, as std::set needs in order to recognise a
    // duplicate.
    return false;
}

// Only the address is kept. No row is read until OnAwake calls Load, so until then every lookup
// finds nothing.
QuestEngine::QuestEngine(const Data::Quests& quests) : m_QuestsData(&quests) {}

// ---- Life

void QuestEngine::OnAwake() {
    // Comes first because the handlers connected below walk the tables that it fills.
    Load();
    // An event that begins or ends opens and closes its quests.
    EventStationNews& events = Service<EventStationNews>();
    events.evEventStarted.Connect(*this, [this] { RefreshQuests(); });
    events.evEventFinished.Connect(*this, [this] { RefreshQuests(); });
    ActionBus& bus = Service<ActionBus>();
    bus.evDeed.Connect(*this, &QuestEngine::OnDeed);
    bus.evObjectClick.Connect(*this, [this](std::string_view name) { HandleObjectClick(name); });
    // Every step is saved after the frame in which it was taken.
    const auto dirty = [](Quests::Quest&) { MarkDirty(); };
    evQuestActivated.Connect(*this, dirty);
    evQuestStarted.Connect(*this, dirty);
    evQuestDeactivated.Connect(*this, dirty);
    evQuestCompleted.Connect(*this, dirty);
    evQuestProgress.Connect(*this, [](Quests::Quest&, Quests::QuestTarget&) { MarkDirty(); });
    // Provided last, so that whoever asks through the port whether a quest is complete meets the
    // loaded state.
    Port<QuestFacts>::Provide(*this);
}

void QuestEngine::MarkDirty() {
    if (const auto& scene = Port<IGameScene>::Get()) scene->SetDirty();
}

// Rebuilds everything from the table. The order at the end matters: Restore needs the quests to
// exist, and the click table and the rate rule both ask which quests are complete.
void QuestEngine::Load() {
    m_CompletedQuests.clear();
    m_CompletedOrder.clear();
    m_ActiveQuests.clear();
    m_RewardAwaitingQuests.clear();
    m_ClickActivatedQuests.clear();
    m_TargetsToFix.clear();
    m_Quests.clear();
    m_QuestKinds.clear();
    for (const Data::Quest& row : m_QuestsData->Items()) {
        // Every name put into m_QuestKinds has an entry in m_Quests. The loops over m_QuestKinds
        // rely on this when they dereference GetQuest(name, false) without a null test.
        m_Quests.try_emplace(row.name, row);
        m_QuestKinds.push_back(row.name);
    }
    Restore();
    PrepareClickActivatedQuestsTable();
    ApplyRateApplicationRule();
}

void QuestEngine::Update() {
    // The restored targets are mended before anything can complete them.
    RunPendingRepairs();
    FollowPlayer();
}

void QuestEngine::FollowPlayer() {
    if (!Player::HasInstance()) return;
    Player& player = *Player::Instance();
    // Update calls this repeatedly; the comparison keeps one player from being connected more than
    // once.
    if (m_ConnectedPlayer.Get() == &player) return;
    m_ConnectedPlayer = Player::Instance();
    // The level passed by the signal is not needed, since CanActivateQuest reads it through
    // PlayerFacts.
    player.evLevelChanged.Connect(*this, [this](int) { RefreshQuests(); });
    player.GetStorage().evValueChanged.Connect(*this, &QuestEngine::OnStorageValueChange);
    player.Comfort().evValueChanged.Connect(*this, &QuestEngine::OnComfortValueChange);
    // A level reached while the player was away from this scene.
    RefreshQuests();
}

void QuestEngine::OnPause(bool paused) {
    if (!paused) OnResume();
}

// ---- Reading

Quests::Quest* QuestEngine::GetQuest(std::string_view name, bool enabledOnly) {
    const auto found = m_Quests.find(name);
    if (found == m_Quests.end()) return nullptr;
    if (enabledOnly && found->second.IsDisabled()) return nullptr;
    return &found->second;
}

const Quests::Quest* QuestEngine::GetQuest(std::string_view name, bool enabledOnly) const {
    // The cast does no harm: the other overload only looks the quest up and changes nothing.
    return const_cast<QuestEngine*>(this)->GetQuest(name, enabledOnly);
}

bool QuestEngine::IsQuestActive(std::string_view name) const {
    // QuestNameOrder compares std::string only, so a view has to be turned into a string here,
    // unlike in the completed set with its std::less<>.
    return m_ActiveQuests.contains(std::string(name));
}

bool QuestEngine::IsQuestComplete(std::string_view name) const {
    return m_CompletedQuests.contains(name);
}

bool QuestEngine::IsRewardAwaiting(std::string_view name) const {
    return std::ranges::find(m_RewardAwaitingQuests, name) != m_RewardAwaitingQuests.end();
}

bool QuestEngine::IsStarted(std::string_view name) const {
    const Quests::Quest* quest = GetQuest(name, false);
    // The started flag alone is not enough, because it stays set on a quest that has completed or
    // whose event has closed it.
    return quest && IsQuestActive(name) && quest->Started();
}

void QuestEngine::AddCompleted(const std::string& name) {
    // The set answers lookups and the vector keeps the order. Adding to the vector only after a
    // real insertion keeps both in step and free of duplicates.
    if (m_CompletedQuests.insert(name).second) m_CompletedOrder.push_back(name);
}

void QuestEngine::RemoveCompleted(std::string_view name) {
    if (m_CompletedQuests.erase(std::string(name)) > 0) std::erase(m_CompletedOrder, name);
}

void QuestEngine::SetEnableStartQuests(bool enable) {
    if (enable == m_EnableStartQuests) return;
    m_EnableStartQuests = enable;
    // Catches up on quests whose conditions were met while opening was held back.
    if (enable) RefreshQuests();
}

// ---- Deeds

void QuestEngine::OnDeed(const Deed& deed) {
    Apply(deed.action, deed.kind, deed.amount);
}

void QuestEngine::Apply(std::string_view action, std::string_view kind, float amount) {
    HandleDeed(action, kind, amount, true);
}

void QuestEngine::Receive(std::string_view action, const NKind& gift) {
    HandleDeed(action, gift.kind, static_cast<float>(gift.count), false);
}

// Offers the deed to every started active quest first, and completes the finished ones only after
// that loop, so one deed can count for several quests before any completion changes the active
// set. With `mayOpen`, a deed that no quest took may open an on-progress quest.
void QuestEngine::HandleDeed(std::string_view action, std::string_view kind, float amount, bool mayOpen) {
    std::vector<std::string> finished;
    bool handled = false;
    // A copy: the handlers of the progress may call back.
    const std::vector<std::string> active(m_ActiveQuests.begin(), m_ActiveQuests.end());
    for (const std::string& name : active) {
        Quests::Quest* quest = GetQuest(name, false);
        // Tested again for each name, as a handler run for an earlier quest may have closed or
        // completed this one since the copy was made.
        if (!quest || !quest->Started() || !IsQuestActive(name)) continue;
        Quests::QuestTarget* target = quest->HandleAction(action, kind, amount);
        if (!target) continue;
        handled = true;
        evQuestProgress.Raise(*quest, *target);
        SendQuestEvent("Quest Progress", name);
        if (quest->AllTargetsComplete()) finished.push_back(name);
    }
    CompleteFinished(finished);
    if (!finished.empty()) RefreshQuests();
    if (!handled && mayOpen) StartOnProgressQuests(action, kind);
}

void QuestEngine::CompleteFinished(const std::vector<std::string>& finished) {
    for (const std::string& name : finished) {
        // Another completion may have taken it meanwhile, through the holdings check that taking items runs.
        if (IsQuestActive(name)) CompleteQuest(name);
    }
}

void QuestEngine::OnStorageValueChange(std::string_view kind, int oldValue, int newValue) {
    const std::string held(kind);  // The view may not outlive what the handlers do.
    // Reports the new total, whereas the calls below report the gain. A rise from 5 to 8 gives
    // Have 8 and then a deed of 3; a fall from 8 to 5 gives Have 5 and no deed.
    if (newValue != oldValue) Have(held, newValue);
    if (newValue < oldValue) return;
    const float gained = static_cast<float>(newValue - oldValue);
    if (Kinds::IsRare(held)) {
        Apply(QuestAction::AC_GET_RARE, held, gained);
    } else if (Kinds::IsFruit(held)) {
        Apply(QuestAction::AC_GET_FRUIT, held, gained);
    } else if (held == Kinds::kTigerCoins) {
        Apply(QuestAction::AC_EARN_TIGER_COINS, {}, gained);
    }
}

void QuestEngine::OnComfortValueChange(int oldValue, int newValue) {
    if (oldValue != newValue) Have(Kinds::kComfort, newValue);
}

// Like HandleDeed, but passes on the total now held instead of an amount, also when it has fallen.
// It does not test Started itself and leaves the quest to decide what to do with the value.
void QuestEngine::Have(std::string_view kind, int newValue) {
    const std::string_view action = HaveActionOf(kind);
    if (action.empty()) return;
    std::vector<std::string> finished;
    bool handled = false;
    const std::vector<std::string> active(m_ActiveQuests.begin(), m_ActiveQuests.end());
    for (const std::string& name : active) {
        Quests::Quest* quest = GetQuest(name, false);
        if (!quest || !IsQuestActive(name)) continue;
        Quests::QuestTarget* target = quest->HandleHave(action, kind, 0, newValue);
        if (!target) continue;
        handled = true;
        evQuestProgress.Raise(*quest, *target);
        SendQuestEvent("Quest Progress", name);
        if (quest->AllTargetsComplete()) finished.push_back(name);
    }
    CompleteFinished(finished);
    if (!handled) StartOnProgressQuests(action, kind);
    if (!finished.empty()) RefreshQuests();
}

void QuestEngine::StartOnProgressQuests(std::string_view action, std::string_view kind) {
    for (const std::string& name : m_QuestKinds) {
        Quests::Quest* quest = GetQuest(name, false);
        if (!quest->OpenType_OnProgress()) continue;
        const std::vector<Quests::QuestTarget*> targets = quest->FindTargets(action, kind);
        // Asks as if nothing was clicked. The on-progress rule that RefreshQuests adds is absent
        // here, because the matching deed is what such a quest waits for.
        if (targets.empty() || !CanActivateQuest(*quest, false).allowed) continue;
        for (Quests::QuestTarget* target : targets) {
            // Set before activation, because ActivateQuest starts an on-progress quest at once and
            // StartQuest then tests whether all targets are complete.
            if (target->IsApply()) target->SetProgress(1);
        }
        ActivateQuest(*quest);
    }
}

void QuestEngine::HandleObjectClick(std::string_view objectName) {
    const auto found = m_ClickActivatedQuests.find(objectName);
    if (found == m_ClickActivatedQuests.end()) return;
    // A copy, so that the loop stays valid even if a handler of the activation causes the click
    // table to be rebuilt.
    const std::vector<std::string> names = found->second;
    for (const std::string& name : names) {
        // The table is built at load and may list quests that have completed or been disabled
        // since; GetQuest and CanActivateQuest turn those away.
        if (Quests::Quest* quest = GetQuest(name)) TryActivateQuest(*quest, true);
    }
}

// ---- Opening and closing

QuestEngine::Activation QuestEngine::CanActivateQuest(const Quests::Quest& quest, bool clicked) const {
    // Each failed condition returns {}, which means neither allowed nor forced.
    if (!m_EnableStartQuests) return {};
    if (IsQuestComplete(quest.Name()) || IsQuestActive(quest.Name()) || quest.IsDisabled()) return {};
    const auto& player = Port<PlayerFacts>::Get();
    if (!player || player->PlayerLevel() < quest.Level()) return {};
    // An event id of 0 means no event is needed. A positive id needs that very event to be
    // running, and a negative one accepts whichever is running.
    if (quest.EventId() != 0) {
        const IGameEvent* event = CurrentEvent();
        if (!Quests::IsRunning(event)) return {};
        if (quest.EventId() > 0 && event->Item().id != quest.EventId()) return {};
    }
    if (quest.Targets().empty()) return {};
    const auto complete = [this](const std::string& name) { return IsQuestComplete(name); };
    // True for an empty list, so a quest without previous quests passes.
    if (!std::ranges::all_of(quest.PreviousQuests(), complete)) return {};
    // The emptiness test is needed because all_of holds for an empty list, which would force every
    // quest that has no activators. A forced quest needs no click, and RefreshQuests does not make
    // it wait for progress.
    if (!quest.Activators().empty() && std::ranges::all_of(quest.Activators(), complete)) {
        return {.allowed = true, .forced = true};
    }
    return {.allowed = !quest.OpenType_ObjectClick() || clicked};
}

bool QuestEngine::TryActivateQuest(Quests::Quest& quest, bool clicked) {
    if (!CanActivateQuest(quest, clicked).allowed) return false;
    ActivateQuest(quest);
    return true;
}

void QuestEngine::ActivateQuest(Quests::Quest& quest) {
    Log::Info("ActivateQuest quest {}", quest.Name());
    // Inserted before starting, since StartQuest may complete the quest at once and CompleteQuest
    // then takes it out of this set again.
    m_ActiveQuests.insert(quest.Name());
    if (quest.IsAutoStart() || quest.OpenType_OnProgress()) {
        StartQuest(quest);
    } else {
        evQuestActivated.Raise(quest);
    }
}

void QuestEngine::DeactivateQuest(Quests::Quest& quest) {
    // The started flag and the progress stay on the quest, so it carries on from there if it is
    // activated again.
    m_ActiveQuests.erase(quest.Name());
    evQuestDeactivated.Raise(quest);
}

// Tests the event alone. Level, previous quests and EnableStartQuests matter for opening, and
// losing one of them does not close an active quest.
bool QuestEngine::QuestIsAvailableForEvent(const Quests::Quest& quest) const {
    if (quest.EventId() == 0) return true;
    const IGameEvent* event = CurrentEvent();
    if (!Quests::IsRunning(event)) return false;
    return quest.EventId() == -1 || quest.EventId() == event->Item().id;
}

// One pass in table order, reading each quest's state afresh, so a completion made early in the
// pass can open a quest further down. Completing or starting a quest may call this again from
// within; the loop stands that because such steps leave m_QuestKinds unchanged.
void QuestEngine::RefreshQuests() {
    for (const std::string& name : m_QuestKinds) {
        Quests::Quest& quest = *GetQuest(name, false);
        const bool active = IsQuestActive(name);
        // Only an active quest: a closed event quest keeps its flag, and must not complete while it is
        // closed.
        if (active && quest.Started() && quest.AllTargetsComplete()) {
            CompleteQuest(name);
            continue;
        }
        if (active && !QuestIsAvailableForEvent(quest)) {
            DeactivateQuest(quest);
            continue;
        }
        const Activation activation = CanActivateQuest(quest, false);
        if (activation.allowed &&
            (activation.forced || !quest.OpenType_OnProgress() || quest.AllTargetsComplete())) {
            ActivateQuest(quest);
        }
    }
}

void QuestEngine::ActivateQuests(std::string_view completedName) {
    for (const std::string& name : m_QuestKinds) {
        Quests::Quest& quest = *GetQuest(name, false);
        // Being named as an activator only selects the quest for a test; CanActivateQuest decides.
        // Callers must have added `completedName` to the completed set first, or that test would
        // not count it.
        if (std::ranges::find(quest.Activators(), completedName) != quest.Activators().end()) {
            TryActivateQuest(quest, false);
        }
    }
}

void QuestEngine::PrepareClickActivatedQuestsTable() {
    m_ClickActivatedQuests.clear();
    for (const std::string& name : m_QuestKinds) {
        const Quests::Quest& quest = *GetQuest(name, false);
        if (quest.IsDisabled() || !quest.OpenType_ObjectClick() || IsQuestComplete(name)) continue;
        // A quest is listed under each of its objects, and an object may list several quests in
        // table order.
        for (const std::string& object : quest.ClickObjects()) m_ClickActivatedQuests[object].push_back(name);
    }
}

// ---- Starting and completing

void QuestEngine::StartQuest(std::string_view name) {
    Quests::Quest* quest = GetQuest(name);
    if (!quest || !IsQuestActive(name)) return;
    StartQuest(*quest);
}

void QuestEngine::StartQuest(Quests::Quest& quest) {
    Log::Info("QuestStarted {}", quest.Name());
    // Keeps Prefill from running over the progress of a quest that is already under way.
    if (quest.Started()) return;
    Quests::Prefill(quest);
    quest.SetStarted(true);
    evQuestStarted.Raise(quest);
    SendQuestEvent("Quest Start", quest.Name());
    // Prefill may have found everything done already, in which case the quest starts and completes
    // within this one call.
    if (quest.AllTargetsComplete()) {
        Log::Info("Quest already complete {}", quest.Name());
        CompleteQuest(quest.Name());
        RefreshQuests();
    }
}

bool QuestEngine::CompleteQuest(std::string_view questName) {
    // A copy, since the view may refer to the string in m_ActiveQuests that is erased below.
    const std::string name(questName);
    Log::Info("Completing quest {}", name);
    Quests::Quest* quest = GetQuest(name, false);
    if (!quest) {
        Log::Error("There is no quest {} to complete", name);
        return false;
    }
    std::vector<NKind> items;
    for (const Quests::QuestTarget& target : quest->Targets()) {
        if (target.IsHaveSend() && !target.Kind().IsEmpty())
            items.push_back({target.Kind().ToString(), target.Count()});
    }

    // What a failed take puts back.
    struct Was {
        int progress;
        bool marked;
    };
    std::vector<Was> was;
    for (const Quests::QuestTarget& target : quest->Targets())
        was.push_back({target.Progress(), target.IsMarkedComplete()});
    const bool wasActive = IsQuestActive(name);
    const bool wasComplete = IsQuestComplete(name);

    // The state changes before the items are taken, because taking them runs the holdings check.
    // With the quest already out of the active set, that check cannot complete it a second time.
    quest->CompleteAllTargets();
    AddCompleted(name);
    m_ActiveQuests.erase(name);

    if (!items.empty()) {
        // Without a player the take counts as failed, so a quest with send items does not
        // complete.
        const bool taken = Player::HasInstance() && Player::Instance()->TakeOrShowMissing(items);
        if (!taken) {
            // Undoes only what this call changed: a quest that was already complete stays so, and
            // one that was not active is not made active. If a target stood at 2 of 5, it stands
            // at 2 again, and no signal or reward follows.
            if (!wasComplete) RemoveCompleted(name);
            if (wasActive) m_ActiveQuests.insert(name);
            for (std::size_t i = 0; i < was.size(); ++i) {
                Quests::QuestTarget& target = quest->Targets()[i];
                target.SetProgress(was[i].progress);
                target.SetComplete(was[i].marked);
            }
            return false;
        }
    }
    // Started from now on, as a restored quest is: a later start of it does nothing, so nothing is paid
    // twice.
    quest->SetStarted(true);
    Log::Info("Adding to waiting for reward {}", name);
    // One entry per name, even when a quest completes again while its reward still waits.
    if (!IsRewardAwaiting(name)) m_RewardAwaitingQuests.push_back(name);
    evQuestCompleted.Raise(*quest);
    SendQuestEvent("Quest Complete", name);
    // Comes after AddCompleted, so that the quests it tests see this one as complete. They may
    // start and even complete before this call returns.
    ActivateQuests(name);
    return true;
}

void QuestEngine::RemoveRewardAwaitingQuest(std::string_view name) {
    // No quest signal is raised here, so the change has to be marked for saving directly.
    if (std::erase(m_RewardAwaitingQuests, name) > 0) MarkDirty();
}

// ---- The rate-application quest

void QuestEngine::ApplyRateApplicationRule() {
    Quests::Quest* quest = GetQuest(kRateApplication, false);
    if (!quest || IsQuestComplete(kRateApplication) || IsQuestActive(kRateApplication)) return;
    const auto& previous = quest->PreviousQuests();
    // Disables the quest when its first previous quest is complete but it is itself neither active
    // nor complete. From then on OnResume is the way back.
    if (!previous.empty() && IsQuestComplete(previous.front())) quest->SetDisabled(true);
}

void QuestEngine::OnResume() {
    Quests::Quest* quest = GetQuest(kRateApplication, false);
    if (!quest || !quest->IsDisabled()) return;
    // A draw of 14 goes on and a draw of 15 stops, leaving the quest disabled until another
    // resume.
    if (Service<Random>().Range(0, 100) >= kRateApplicationChance) return;
    quest->SetDisabled(false);
    // The quest stays enabled even if it cannot open now, so a later RefreshQuests may still open
    // it.
    TryActivateQuest(*quest, false);
}

// ---- Admin tools

void QuestEngine::RequireAdmin() const {
    if (!AdminService::FeaturesOn()) throw std::runtime_error(kAdminRefusal);
}

void QuestEngine::AdminActivateQuest(std::string_view name) {
    RequireAdmin();
    if (IsQuestActive(name)) throw std::runtime_error("Task already Active");
    Quests::Quest* quest = GetQuest(name, false);
    if (!quest) throw std::invalid_argument("There is no quest " + std::string(name));
    // Keeps the quest from being complete and active at once. ActivateQuest then skips the level,
    // event and previous-quest conditions.
    RemoveCompleted(name);
    ActivateQuest(*quest);
}

void QuestEngine::AdminCloseQuestTargets(std::string_view questName) {
    RequireAdmin();
    const std::string name(questName);
    if (!IsQuestActive(name)) return;
    Log::Info("Admin completing quest {}", name);
    // Recorded before ActivateQuests for the same reason as in CompleteQuest: the activator test
    // reads the completed set.
    AddCompleted(name);
    m_ActiveQuests.erase(name);
    if (!IsRewardAwaiting(name)) m_RewardAwaitingQuests.push_back(name);
    ActivateQuests(name);
    const Quests::Quest* quest = GetQuest(name, false);
    // This path raises no evQuestCompleted, the signal on which the mailbox posts the mail prize,
    // so the prize is handed over directly.
    if (const auto& mailbox = Port<QuestMailbox>::Get(); mailbox && quest && quest->GetMailPrize()) {
        mailbox->AddMailPrize(quest->GetMailPrize()->SenderId, quest->GetMailPrize()->Prize);
    }
}

}  // namespace quoffles
