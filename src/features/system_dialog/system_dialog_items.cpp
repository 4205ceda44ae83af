/*
 * Applies the testers' changes to the player, the quest engine and the bee service, and shows the
 * state that results. Resources and kinds go straight into the player once their count parses. For
 * quests, filling the panel builds the lists that the filter searches, selecting one stores it in
 * selectedQuest, and the action button then works on that name and draws the quest again. The
 * quest engine, quest manager and bee service may be absent and are checked before use. The bee
 * text is redrawn by a repeating routine.
 */
#include <fmt/format.h>

#include "core/data/events/game_events.h"
#include "core/values/current_event.h"
#include "core/values/kinds.h"
#include "economy/gold_log/gold_logger.h"
#include "economy/player/player.h"
#include "economy/player/player_ports.h"
#include "engine/base/log.h"
#include "engine/base/port.h"
#include "engine/base/text.h"
#include "engine/tasks/waits.h"
#include "engine/text/label.h"
#include "engine/text/markup.h"
#include "engine/text/text_input.h"
#include "features/bee_garden/bee_service.h"
#include "features/system_dialog/filtered_item.h"
#include "features/system_dialog/system_dialog.h"
#include "quests/book/quest_book_requests.h"
#include "quests/engine/quest.h"
#include "quests/engine/quest_engine.h"
#include "quests/manager/quest_manager.h"
#include "sdk/lang/lang.h"
#include "ui/dialogs/dialog_manager.h"
#include "ui/floating/fade_away.h"
#include "ui/kit/buttons.h"

// The tabs of resources, item kinds, quests and the bee garden.

namespace quoffles {
namespace {

constexpr char kCookingCoins[] = "CookingCoins";

// A null event and one with no time left both count as not running.
bool EventRunning(const IGameEvent* event) {
    return event && event->TimeUntilFinish() > 0;
}

/// Whether the quest's event is on: any event for -1, that very one for an id above 0.
bool QuestEventActive(int eventId) {
    // For -1 an event only has to be present, even with its time run out; a given id also needs
    // time left. While event 7 runs, id 7 gives true and id 8 false.
    const IGameEvent* event = CurrentEvent();
    if (eventId == -1) return event != nullptr;
    return EventRunning(event) && event->Item().id == eventId;
}

}  // namespace

// ---- Resources

void SystemDialog::AddResourceOf(Resource resource) {
    // The enum's value is the index into the input fields, so the fields must be stored in the
    // order of Resource. Text that is not a number leaves the player untouched, without a message.
    const auto amount =
        SystemDialogRules::ParseInt(m_ResourceInputs.at(static_cast<std::size_t>(resource))->Text());
    if (!amount) return;
    const int count = *amount;
    Player& player = *Player::Instance();
    const auto take = [&](const char* kind) { player.AddResources(NKind{kind, count}, Visualize::Yes); };
    // Energy, coins, experience and gold have counters of their own on the player; the others are
    // added as kinds, by name.
    switch (resource) {
        case Resource::Energy:
            player.Energy().Inc(count);
            break;
        case Resource::Coins:
            player.Coins().Inc(count);
            break;
        case Resource::Exp:
            player.Experience().Inc(count);
            break;
        case Resource::Gold: {
            // The log gets the change that really took place, not the amount typed. If the counter
            // went from 10 to 0 on an entry of -20, the log would say -10, and no change at all
            // leaves no record.
            const int before = player.Gold().Value();
            player.Gold().Inc(count);
            const int change = player.Gold().Value() - before;
            if (const auto& audit = Port<GoldAudit>::Get(); audit && change != 0)
                audit->Log(change, "admin_change", "", 1);
            break;
        }
        case Resource::Wood:
            take("ra_wood");
            break;
        case Resource::Stone:
            take("ra_stone");
            break;
        case Resource::CookingCoins:
            take(kCookingCoins);
            break;
        case Resource::TigerCoins:
            take(Kinds::kTigerCoins);
            break;
        case Resource::KCal:
        case Resource::Rag: {
            const char* kind = resource == Resource::KCal ? Kinds::kKcal : Kinds::kRag;
            // The player is told not to visualize these two; the gain is shown through FadeAway
            // instead. If that is absent, the amount is still added.
            player.AddResources(NKind{kind, count}, Visualize::No);
            if (FadeAway::HasInstance()) FadeAway::Instance()->Resource(kind, count);
            break;
        }
        case Resource::EventCoins: {
            const IGameEvent* event = CurrentEvent();
            // The currency's name comes from the event, so without a running one there is nothing
            // to add.
            if (!EventRunning(event)) return;
            const std::string currency = event->Item().currency;
            player.AddResources(NKind{currency, count}, Visualize::Yes);
            Log::Info("+ {} {}", count, currency);
            break;
        }
    }
}

// ---- Item kinds

void SystemDialog::OnChangeAddFilterHandler(const std::string& text) {
    m_AddScrollRect->Show(SystemDialogRules::SearchKinds(text, availableKindTypes, availableKindLangs));
}

void SystemDialog::AddResource(FilteredItem& item) {
    // An item without a count field and one whose text does not parse both end in the same
    // message, and nothing is added.
    const auto count =
        item.inputCount() ? SystemDialogRules::ParseInt(item.inputCount()->Text()) : std::nullopt;
    if (!count) {
        Floating("ENTER COUNT");
        return;
    }
    const std::string& kind = item.kind();
    Player& player = *Player::Instance();
    if (Kinds::IsClothes(kind)) {
        // Clothes are judged by the count already owned together with the one to add. A refusal
        // adds nothing and shows up only in the log.
        const int current = player.GetStorage().GetValue(kind);
        if (!SystemDialogRules::ClothesCountAllowed(current, *count)) {
            // The sum is widened to long long before adding, as two ints can exceed the int range:
            // 2147483647 plus 1 would overflow.
            Log::Error("stop, bad {0}='{1}' for kind '{2}', ({3}='{4}', {5}='{6}'), this={7}",
                       "newClothesCount", static_cast<long long>(current) + *count, kind, "curClothesCount",
                       current, "count", *count, "SystemDialog");
            return;
        }
    }
    player.AddResources(NKind{kind, *count}, Visualize::Yes);
}

// ---- Quests

void SystemDialog::FillQuestsPanel() {
    // With the selection cleared, QuestAction returns at once, so a refilled panel cannot act on
    // the quest chosen earlier.
    selectedQuest.clear();
    m_QuestActionButton->SetInteractable(false);
    m_QuestActionButton->SetCaption("");
    for (const Handle<Label>* label :
         {&m_QuestNameLabel, &m_QuestDescLabel, &m_QuestStatesLabel, &m_QuestPrevLabel, &m_QuestNextLabel}) {
        (*label)->SetText("");
    }
    questList.clear();
    questLangList.clear();
    if (QuestEngine::HasInstance()) {
        for (const std::string& name : QuestEngine::Instance()->QuestKinds()) {
            questList.push_back(name);
            // Both lists must stay in step, the name and its text at the same index; a quest
            // without a text therefore gets "---" instead of being left out.
            questLangList.push_back(Lang::IsKey(name) ? Lang::GetString(name) : "---");
        }
    }
    // Goes through the filter rather than showing the whole list, so text still standing in the
    // search field keeps applying.
    OnChangeQuestFilterHandler(m_QuestInputFilter->Text());
}

void SystemDialog::OnChangeQuestFilterHandler(const std::string& text) {
    m_QuestScrollRect->Show(SystemDialogRules::FilterQuests(text, questList, questLangList));
}

void SystemDialog::OnSelectQuest(const std::string& name) {
    if (name.empty() || !QuestEngine::HasInstance()) return;
    selectedQuest = name;
    const QuestEngine& engine = *QuestEngine::Instance();
    const std::string shown = EscapeMarkup(name);
    m_QuestNameLabel->SetText(Lang::IsKey(name) ? shown + " (" + EscapeMarkup(Lang::GetString(name)) + ")"
                                                : shown);
    // Disabled quests are looked up as well, since the states line and the button below treat them
    // as a case of their own.
    const Quests::Quest* quest = engine.GetQuest(name, /*enabledOnly=*/false);
    if (!quest) return;

    // The description is a text key, after the speaker's name when it has one.
    const std::vector<std::string> words = Split(quest->Description(), " ", EmptyPieces::Drop);
    // A description "anna some_key" gives "some_key", a lone "some_key" is taken as it is, and an
    // empty one clears the label. Words after the second are ignored.
    const std::string descKey = words.size() > 1 ? words[1] : (words.empty() ? std::string() : words[0]);
    m_QuestDescLabel->SetText(descKey.empty() ? "" : EscapeMarkup(Lang::GetString(descKey)));

    const bool active = engine.IsQuestActive(name);
    std::vector<std::string> states;
    if (quest->IsDisabled()) states.emplace_back("disabled");
    // An event id of 0 marks a quest tied to no event, which gets no event entry in the states.
    if (quest->EventId() != 0) {
        states.push_back(fmt::format("event {0} (Event Active: {1})", quest->EventId(),
                                     TrueOrFalse(QuestEventActive(quest->EventId()))));
    }
    if (engine.IsQuestComplete(name)) states.emplace_back("completed");
    if (active) states.emplace_back("active");
    if (states.empty()) states.emplace_back("empty");
    m_QuestStatesLabel->SetText(EscapeMarkup("States: " + Join(states, ", ")));

    const auto& previous = quest->PreviousQuests();
    m_QuestPrevLabel->SetText(
        EscapeMarkup("Prev: " + (previous.empty() ? std::string("empty") : Join(previous, ", "))));
    std::vector<std::string> next;
    // A quest stores only its predecessors, so the followers are found by going through all the
    // kinds: if B lists A as previous, selecting A shows "Next: B". Disabled followers are
    // included.
    for (const std::string& other : engine.QuestKinds()) {
        const Quests::Quest* candidate = engine.GetQuest(other, false);
        if (candidate &&
            std::ranges::find(candidate->PreviousQuests(), name) != candidate->PreviousQuests().end())
            next.push_back(other);
    }
    m_QuestNextLabel->SetText(
        EscapeMarkup("Next: " + (next.empty() ? std::string("empty") : Join(next, ", "))));

    // A disabled quest can be read but not acted on: its button is blocked and has no caption.
    // Otherwise the caption names what QuestAction will do, and both take that from IsQuestActive.
    const bool usable = !quest->IsDisabled();
    m_QuestActionButton->SetInteractable(usable);
    m_QuestActionButton->SetCaption(usable ? (active ? "FINISH" : "START") : "");
}

void SystemDialog::QuestAction() {
    if (selectedQuest.empty() || !QuestEngine::HasInstance()) return;
    QuestEngine& engine = *QuestEngine::Instance();
    try {
        // Finishing runs in order: the engine closes the targets, the manager gives the reward,
        // then the quests are synced. Without a manager only the first step happens. A quest that
        // is not active is started instead.
        if (engine.IsQuestActive(selectedQuest)) {
            engine.AdminCloseQuestTargets(selectedQuest);
            if (QuestManager::HasInstance()) {
                if (Quests::Quest* quest = engine.GetQuest(selectedQuest, false))
                    QuestManager::Instance()->GetReward(*quest);
                QuestManager::Instance()->SyncQuests();
            }
        } else {
            engine.AdminActivateQuest(selectedQuest);
        }
    } catch (const std::exception& error) {
        Floating(error.what());
    }
    // This also runs after an error, so the labels and the caption show the state the quest really
    // reached. The copy keeps the argument apart from selectedQuest, which OnSelectQuest assigns
    // to.
    OnSelectQuest(std::string(selectedQuest));
}

void SystemDialog::OnShowQuestsDialogClick() {
    // This dialog is told to close first, and the quests dialog opens in a later call instead of
    // inside the same click. The callback captures nothing, so it does not depend on this dialog
    // still existing.
    Close();
    StartTask(CallAfter(1, [] { DialogManager::Open(ShowQuestsDialog{}); }));
}

// ---- Bee garden

std::string SystemDialog::BeeText() {
    std::vector<std::string> lines{"Bee Season state:"};
    if (!BeeService::HasInstance()) {
        lines.emplace_back("No bee garden");
        return Join(lines, "\n");
    }
    const BeeService& bees = *BeeService::Instance();
    // The skip count is read before the season is looked up, because it is shown even when there
    // is no current season.
    const int skipped = bees.AdminSkipSeasonCount();
    if (const Data::BeeSeasonsInfo* season = bees.CurrentSeason()) {
        lines.push_back(fmt::format("Current Season ID: {0} (ADMIN SKIPPED: {1})", season->id, skipped));
        lines.push_back("Season start: " + ConvertUnixTime(season->dateStart));
        lines.push_back("Season end: " + ConvertUnixTime(season->dateFinish));
        // Counted from the server's time; without it the end's distance is not known.
        try {
            lines.push_back("Time left: " +
                            Lang::GetTimeDesc(static_cast<int>(bees.SeasonTimeLeft()), true, false));
        } catch (const std::exception& error) {
            lines.push_back(fmt::format("Time left: unknown ({})", error.what()));
        }
    } else {
        lines.push_back(fmt::format("Current Season ID: NULL (ADMIN SKIPPED: {0})", skipped));
    }
    return Join(lines, "\n");
}

Routine SystemDialog::BeeTimersRoutine() {
    for (;;) {
        co_await Seconds(0.1);
        m_BeeLabel->SetText(EscapeMarkup(BeeText()));
    }
}

void SystemDialog::OnAdminSeasonActionBt(bool skip) {
    if (!BeeService::HasInstance()) return;
    try {
        // No text is updated here; while BeeTimersRoutine runs, its next pass shows the new season
        // and skip count.
        BeeService::Instance()->ChangeAdminSkip(skip);
    } catch (const std::exception& error) {
        Floating(error.what());
    }
}

}  // namespace quoffles
