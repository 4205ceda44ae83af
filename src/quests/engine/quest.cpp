/*
 * Turns quest rows of a data table into live quests, measures how far each target has come and
 * works out the reward. Loading checks names and divisors first; a live quest then keeps a pointer
 * to its row and builds one live target for each target row. A reported deed goes from the quest
 * to the targets whose action and kind match, and they add it to a stored, capped number. Targets
 * that watch holdings store no number and read the player through the PlayerFacts port at each
 * query, so their progress can fall again. A completion mark kept beside the progress overrides
 * both.
 */
#include "quests/engine/quest.h"

#include <algorithm>
#include <cmath>
#include <set>
#include <stdexcept>

#include <fmt/core.h>

#include "core/actions/quest_action.h"
#include "core/data/events/game_events.h"
#include "core/values/current_event.h"
#include "core/values/kinds.h"
#include "core/values/requirement_ports.h"
#include "engine/base/text.h"
#include "engine/data/json_members.h"
#include "sdk/lang/lang.h"

namespace quoffles {
namespace Quests {
namespace {

constexpr std::string_view kHavePrefix = "ac_have_";
constexpr std::string_view kSendSuffix = "_send";
constexpr std::string_view kFishTypePrefix = "ft_";
constexpr char kOpenNormal[] = "normal";
constexpr char kOpenOnProgress[] = "on_progress";
constexpr char kOpenObjectClick[] = "on_object_click";

/// The languages that write a decimal point; the others write a comma.
bool UsesDecimalPoint() {
    switch (Lang::GetLocale()) {
        case Lang::Locale::EN:
        case Lang::Locale::ZH:
        case Lang::Locale::JA:
        case Lang::Locale::KO:
            return true;
        default:
            return false;
    }
}

/// At most one decimal, without a trailing zero; `zero` is what 0 gives.
std::string FormatOneDecimal(float value, std::string_view zero) {
    // Rounding comes before the zero test, so a small value such as 0.04 becomes 0 and gives
    // `zero`. It also hides float error: 7/10 as a float is slightly off 0.7, but times 10 it
    // rounds to 7 and prints "0.7".
    const double rounded = std::round(static_cast<double>(value) * 10) / 10;
    if (rounded == 0) return std::string(zero);
    std::string text =
        std::fmod(rounded, 1.0) == 0 ? fmt::format("{:.0f}", rounded) : fmt::format("{:.1f}", rounded);
    if (!UsesDecimalPoint()) std::ranges::replace(text, '.', ',');
    return text;
}

// Reads what the player holds now. The three named actions have fixed sources and ignore the
// target's kinds; any other action counts the target's first kind in storage, or gives 0 when it
// has none. The result is not capped here, Progress does that.
int LiveValue(const QuestTarget& target) {
    const auto& player = Port<PlayerFacts>::Get();
    if (!player) return 0;
    const std::string& action = target.Action();
    if (action == QuestAction::AC_HAVE_COINS) return player->CountInStorage(Kinds::kCoins);
    if (action == QuestAction::AC_HAVE_COMFORT_POINTS) return player->PlayerComfort();
    if (action == QuestAction::AC_HAVE_BEE_COINS) return player->CountInStorage(Kinds::kBeeCoins);
    const StringId kind = target.Kind();
    return kind.IsEmpty() ? 0 : player->CountInStorage(kind);
}

}  // namespace

// ---- Mail prizes

MailPrize MailPrize::FromJsonForm(const Json& json, JsonMode mode) {
    if (!json.IsArray() || json.AsArray().size() != 2) {
        throw JsonError("a mail prize is written [sender, [prize]]");
    }
    const Json& sender = json.AsArray()[0];
    const Json& prizes = json.AsArray()[1];
    if (!prizes.IsArray() || prizes.AsArray().empty()) {
        throw JsonError("a mail prize needs its prize as the first element of its second element");
    }
    // A sender that isn't text is accepted and becomes empty, while a wrong shape of the prize
    // throws above.
    return {sender.IsText() ? sender.AsText() : std::string(),
            NKind::FromJsonForm(prizes.AsArray()[0], mode)};
}

Json MailPrize::ToJsonForm() const {
    return Json::Array{SenderId.empty() ? Json() : Json(SenderId), Json::Array{Prize.ToJsonForm()}};
}

}  // namespace Quests

// ---- Rows

namespace Data {

void QuestTarget::Members(JsonMembers& m) {
    m.Required("name", name);
    m.Required("action", action);
    m("kind", kind);
    m("count", count);
    m("check_count", check_count);
    m("div", div);
    m("tutorial", tutorial);
}

void Quest::Members(JsonMembers& m) {
    m.Required("name", name);
    m("icon", icon);
    m("prize", prize);
    m("quest_desc", quest_desc);
    m("open_type", open_type);
    m("story", story);
    m("auto_start", auto_start);
    m("npc_appearance", npc_appearance);
    m("main", main);
    m("disabled", disabled);
    m("prev", prev);
    m("level", level);
    m("activates_by", activates_by);
    m("targets", targets);
    m.OmitIfNull("start_mail_prize", start_mail_prize);
    m.OmitIfNull("mail_prize", mail_prize);
    m("event_id", event_id);
    m("tutorial", tutorial);
}

const Quest* Quests::FindQuest(std::string_view name) const {
    return FindFirst([&](const Quest& quest) { return quest.name == name; });
}

void Quests::OnLoaded() {
    // The views point into the table's own strings, so rows must not be added, removed or renamed
    // while this loop runs.
    std::set<std::string_view> names;
    for (std::size_t row = 0; row < Items().size(); ++row) {
        const Quest& quest = Items()[row];
        if (IsBlank(quest.name)) throw RowError(row, "name", "a quest needs a name");
        if (!names.insert(quest.name).second) throw RowError(row, "name", "an earlier row has the same name");
        // Made anew for each row: two quests may share a target name, one quest may not.
        std::set<std::string_view> targets;
        for (std::size_t i = 0; i < quest.targets.size(); ++i) {
            const std::string member = fmt::format("targets[{}]", i);
            if (!targets.insert(quest.targets[i].name).second) {
                throw RowError(row, member + ".name", "an earlier target of the quest has the same name");
            }
            // Div scales incoming deeds and divides in the formatted texts, so zero or a negative
            // value would break both.
            if (quest.targets[i].div <= 0) throw RowError(row, member + ".div", "must be above 0");
        }
    }
}

}  // namespace Data

namespace Quests {

// ---- Targets

QuestTarget::QuestTarget(const Data::QuestTarget& data) : m_Data(&data), m_Tutorial(data.tutorial) {
    // Dropping empty pieces isn't enough, since a piece of blanks survives the split; it is
    // trimmed and tested again. "a, b, " gives a and b, and a blank text gives no kinds, which
    // Accepts takes as any kind.
    for (const std::string& piece : Split(data.kind, ",", EmptyPieces::Drop)) {
        const std::string_view kind = Trim(piece);
        if (!kind.empty()) m_Kinds.emplace_back(kind);
    }
}

bool QuestTarget::Accepts(std::string_view kind) const {
    return m_Kinds.empty() || std::ranges::find(m_Kinds, kind) != m_Kinds.end();
}

bool QuestTarget::IsHave() const {
    return Action().starts_with(kHavePrefix);
}

bool QuestTarget::IsHaveSend() const {
    return IsHave() && Action().ends_with(kSendSuffix);
}

bool QuestTarget::IsApply() const {
    return !IsHave() && Action() != QuestAction::AC_GET_CLOTHES;
}

// A live target is capped here at each read, an apply target when it is written. With a count of 5
// and 8 held, this gives 5.
int QuestTarget::Progress() const {
    if (IsApply()) return m_Progress;
    return std::min(Count(), LiveValue(*this));
}

// Only the upper end is capped; a negative value is kept as it is.
void QuestTarget::SetProgress(int value) {
    if (IsApply()) m_Progress = std::min(value, Count());
}

// The mark wins over the number, so a marked live target stays complete after the player spends
// the items. A target with a count of 0 is complete from the start.
bool QuestTarget::Complete() const {
    return m_Completed || Progress() >= Count();
}

void QuestTarget::AdvanceProgress(float amount) {
    if (!IsApply() || Complete()) return;
    // With a div of 10, an amount of 0.75 gives 7.5 and adds 7. The lost fraction isn't carried
    // over to the next report.
    const float gained = static_cast<float>(Div()) * amount;
    const double truncated = std::trunc(static_cast<double>(gained));
    // Converting a double outside the range of int is undefined behaviour, so the sum is made in
    // double and clamped to a range that fits before the cast.
    const double total = std::clamp(static_cast<double>(m_Progress) + truncated, -2.0e9, 2.0e9);
    SetProgress(static_cast<int>(total));
}

std::string QuestTarget::FormattedProgress() const {
    return FormatOneDecimal(static_cast<float>(Progress()) / static_cast<float>(Div()), "0");
}

std::string QuestTarget::FormattedCount() const {
    return FormatOneDecimal(static_cast<float>(Count()) / static_cast<float>(Div()), "");
}

std::string QuestTarget::GetFormattedCurNeedValues() const {
    const std::string count = FormattedCount();
    // Complete is asked first because a marked target may hold less than its count. With a div of
    // 10, a count of 20 and progress 7 this gives "0.7/2", and "2/2" once complete.
    return (Complete() ? count : FormattedProgress()) + "/" + count;
}

// ---- Quests

Quest::Quest(const Data::Quest& data) : m_Data(&data), m_Disabled(data.disabled), m_Tutorial(data.tutorial) {
    m_Targets.reserve(data.targets.size());
    for (const Data::QuestTarget& target : data.targets) m_Targets.emplace_back(target);
}

bool Quest::OpenType_Normal() const {
    const auto& types = m_Data->open_type;
    // A row that lists no open type counts as normal.
    return types.empty() || std::ranges::find(types, kOpenNormal) != types.end();
}

bool Quest::OpenType_OnProgress() const {
    return std::ranges::find(m_Data->open_type, kOpenOnProgress) != m_Data->open_type.end();
}

bool Quest::OpenType_ObjectClick() const {
    return std::ranges::find(m_Data->open_type, kOpenObjectClick) != m_Data->open_type.end();
}

std::vector<std::string> Quest::ClickObjects() const {
    if (!OpenType_ObjectClick()) return {};
    // The first element is skipped as the type itself, so the row must write "on_object_click"
    // first and the objects after it.
    return {m_Data->open_type.begin() + 1, m_Data->open_type.end()};
}

bool Quest::AllTargetsComplete() const {
    return std::ranges::all_of(m_Targets, &QuestTarget::Complete);
}

void Quest::CompleteAllTargets() {
    for (QuestTarget& target : m_Targets) {
        target.SetProgress(target.Count());
        // The mark is needed as well as the number, because live targets ignore SetProgress.
        target.SetComplete(true);
    }
}

QuestTarget& Quest::GetTargetWithName(std::string_view name) {
    const auto found = std::ranges::find(m_Targets, name, &QuestTarget::Name);
    if (found == m_Targets.end()) {
        throw std::out_of_range(fmt::format("The quest {} has no target {}", Name(), name));
    }
    return *found;
}

// The pointers lead into m_Targets and hold only while that vector isn't resized or replaced.
std::vector<QuestTarget*> Quest::FindTargets(std::string_view action, std::string_view kind) {
    std::vector<QuestTarget*> found;
    for (QuestTarget& target : m_Targets) {
        if (target.Action() == action && target.Accepts(kind)) found.push_back(&target);
    }
    return found;
}

std::vector<QuestTarget*> Quest::FindHaveTargets(std::string_view action, std::string_view kind) {
    std::vector<QuestTarget*> found;
    for (QuestTarget& target : m_Targets) {
        const std::string& own = target.Action();
        // The prefix match lets a report of "ac_have_x" also find a target of "ac_have_x_send".
        // Targets of AC_GET_CLOTHES pass whatever the reported action is, so only their kinds
        // filter them.
        const bool matches =
            (own.starts_with(kHavePrefix) && own.starts_with(action)) || own == QuestAction::AC_GET_CLOTHES;
        if (matches && target.Accepts(kind)) found.push_back(&target);
    }
    return found;
}

QuestTarget* Quest::HandleAction(std::string_view action, std::string_view kind, float amount) {
    QuestTarget* last = nullptr;
    for (QuestTarget& target : m_Targets) {
        // Filtered by action before anything else: this runs on every deed.
        if (target.Action() != action || !target.Accepts(kind) || target.Complete()) continue;
        // A target without kinds accepts every kind, so both reports of one catch would reach it
        // and the fish would count twice. A target that names an "ft_" kind still takes that
        // report.
        if (action == QuestAction::AC_CATCH_FISH && target.Kinds().empty() &&
            kind.starts_with(kFishTypePrefix))
            continue;
        target.AdvanceProgress(amount);
        last = &target;
    }
    return last;
}

QuestTarget* Quest::HandleAction(std::string_view action, const NKind& item) {
    return HandleAction(action, item.kind, static_cast<float>(item.count));
}

QuestTarget* Quest::HandleHave(std::string_view action, std::string_view kind, int /*oldValue*/,
                               int newValue) {
    QuestTarget* last = nullptr;
    for (QuestTarget* target : FindHaveTargets(action, kind)) {
        if (target->Progress() <= newValue) last = target;
    }
    return last;
}

std::vector<NKind> Quest::GetReward(const IGameEvent* event) const {
    // Works on a copy, so the row keeps its event coins and a later call can pay them in another
    // currency. Counts stay as they are, and entries that end up with the same kind aren't merged.
    std::vector<NKind> reward = m_Data->prize;
    for (NKind& item : reward) {
        if (item.kind != Kinds::kEventCoins) continue;
        item.kind = IsRunning(event) ? event->Item().currency : std::string(Kinds::kCoins);
    }
    return reward;
}

bool IsRunning(const IGameEvent* event) {
    // The null test comes first, so callers may pass null when there is no event.
    return event && event->TimeUntilFinish() > 0;
}

}  // namespace Quests
}  // namespace quoffles
