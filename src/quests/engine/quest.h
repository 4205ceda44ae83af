#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/data/registry/data_table.h"
#include "core/values/nkind.h"
#include "core/values/string_id.h"

namespace quoffles {

class IGameEvent;

namespace Quests {

/// A gift that a non-player friend posts to the mailbox when a quest starts or completes. In a table it is
/// written ["beaver", ["dc_tools_shed 1"]]: the sender (any other value leaves it empty) and the prize,
/// whose further elements are passed over.
struct MailPrize {
    MailPrize() = default;
    MailPrize(std::string sender, NKind prize) : SenderId(std::move(sender)), Prize(std::move(prize)) {}

    std::string SenderId;
    NKind Prize;

    static MailPrize FromJsonForm(const Json& json, JsonMode mode);
    Json ToJsonForm() const;

    bool operator==(const MailPrize&) const = default;
};

}  // namespace Quests

namespace Data {

/// One target of a quest: a deed to count or a holding to watch.
struct QuestTarget {
    std::string name;     ///< Unique within its quest; the save keys progress by it and it is the text's key.
    std::string action;   ///< One of QuestAction.
    std::string kind;     ///< The kinds it accepts, separated by ","; empty or blank: any kind.
    int count = 0;        ///< Needed, in progress units.
    int check_count = 0;  ///< The baseline taken off what the player already has when the quest starts.
    int div = 1;          ///< Progress units for each reported unit.
    bool tutorial = false;

    void Members(JsonMembers& m);
};

/// A quest, as the table gives it: content/tables/quests.json, one row a quest, found by its name.
struct Quest : DataItem {
    std::string name;
    std::string icon;
    std::vector<NKind> prize;
    std::string quest_desc;  ///< The text key of its description.
    std::vector<std::string> open_type;
    std::vector<std::string> story;  ///< The text keys of the lines told when it starts.
    bool auto_start = false;
    std::string npc_appearance;
    bool main = false;
    bool disabled = false;
    std::vector<std::string> prev;          ///< All of these must be complete before it can open.
    int level = 0;                          ///< The lowest level of the player at which it opens.
    std::vector<std::string> activates_by;  ///< Once all of these are complete, it opens by itself.
    std::vector<QuestTarget> targets;
    std::optional<::quoffles::Quests::MailPrize> start_mail_prize;
    std::optional<::quoffles::Quests::MailPrize> mail_prize;
    int event_id = 0;  ///< 0: always; -1: during any timed event; above 0: during that event only.
    bool tutorial = false;

    void Members(JsonMembers& m);
};

struct Quests : BaseDataTable<Quest> {
    static constexpr std::string_view kName = "quests";

    /// Null when no row has that name.
    const Quest* FindQuest(std::string_view name) const;

protected:
    /// Refuses a name used twice, a quest without a name, and a target name used twice in one quest.
    void OnLoaded() override;
};

}  // namespace Data

namespace Quests {

/// What a target of a quest has reached. Apply targets count reported deeds; have targets, and
/// "ac_get_clothes", read what the player holds through PlayerFacts, and without a player they read 0.
class QuestTarget {
public:
    explicit QuestTarget(const Data::QuestTarget& data);

    const Data::QuestTarget& GetData() const { return *m_Data; }
    const std::string& Name() const { return m_Data->name; }
    const std::string& Action() const { return m_Data->action; }
    int Count() const { return m_Data->count; }
    int CheckCount() const { return m_Data->check_count; }
    int Div() const { return m_Data->div; }
    /// The kinds that it accepts, in order; empty: any kind.
    const std::vector<StringId>& Kinds() const { return m_Kinds; }
    /// The first of Kinds, or the empty id.
    StringId Kind() const { return m_Kinds.empty() ? StringId() : m_Kinds.front(); }
    /// Whether it accepts a report of that kind. A report without a kind is accepted only without kinds.
    bool Accepts(std::string_view kind) const;

    /// "ac_have_…"
    bool IsHave() const;
    /// "ac_have_…_send": its items are taken when the quest completes.
    bool IsHaveSend() const;
    /// Counts reported deeds: neither a have action nor "ac_get_clothes".
    bool IsApply() const;
    /// Read live, as a have target is.
    bool IsLive() const { return !IsApply(); }

    /// Never above Count. Apply targets keep what is written, anything else ignores it.
    int Progress() const;
    void SetProgress(int value);
    bool Complete() const;
    /// Setting it marks the target; clearing it takes the mark off.
    void SetComplete(bool complete) { m_Completed = complete; }
    bool IsMarkedComplete() const { return m_Completed; }

    /// An apply target that is not complete gains div × amount, cut toward zero.
    void AdvanceProgress(float amount);

    bool IsTutorial() const { return m_Tutorial; }
    void SetTutorial(bool tutorial) { m_Tutorial = tutorial; }

    /// Progress ÷ div with at most one decimal, "0" for none.
    std::string FormattedProgress() const;
    /// Count ÷ div with at most one decimal, empty for none.
    std::string FormattedCount() const;
    /// "0.7/2"; a complete target shows its count on both sides.
    std::string GetFormattedCurNeedValues() const;

private:
    const Data::QuestTarget* m_Data;
    std::vector<StringId> m_Kinds;
    bool m_Tutorial;
    int m_Progress = 0;
    bool m_Completed = false;
};

/// A quest as the player has it: its flags and its targets. The engine owns it; its row never changes.
class Quest {
public:
    /// Keeps `data`, which must outlive it.
    explicit Quest(const Data::Quest& data);
    Quest(const Quest&) = delete;
    Quest& operator=(const Quest&) = delete;

    const Data::Quest& GetData() const { return *m_Data; }
    const std::string& Name() const { return m_Data->name; }
    const std::string& Description() const { return m_Data->quest_desc; }
    const std::string& Icon() const { return m_Data->icon; }
    bool IsMain() const { return m_Data->main; }
    bool IsAutoStart() const { return m_Data->auto_start; }
    int Level() const { return m_Data->level; }
    const std::string& NPC() const { return m_Data->npc_appearance; }
    int EventId() const { return m_Data->event_id; }
    const std::optional<MailPrize>& StartMailPrize() const { return m_Data->start_mail_prize; }
    const std::optional<MailPrize>& GetMailPrize() const { return m_Data->mail_prize; }
    const std::vector<std::string>& PreviousQuests() const { return m_Data->prev; }
    const std::vector<std::string>& Activators() const { return m_Data->activates_by; }
    const std::vector<std::string>& Story() const { return m_Data->story; }

    // ---- How it opens

    bool OpenType_Normal() const;
    /// It opens by itself the first time the player does what it counts.
    bool OpenType_OnProgress() const;
    /// It opens only at a tap on one of ClickObjects.
    bool OpenType_ObjectClick() const;
    /// The board objects whose tap may open it.
    std::vector<std::string> ClickObjects() const;

    // ---- Flags

    bool IsDisabled() const { return m_Disabled; }
    void SetDisabled(bool disabled) { m_Disabled = disabled; }
    bool Started() const { return m_Started; }
    void SetStarted(bool started) { m_Started = started; }
    bool IsTutorial() const { return m_Tutorial; }
    void SetTutorial(bool tutorial) { m_Tutorial = tutorial; }

    // ---- Targets

    const std::vector<QuestTarget>& Targets() const { return m_Targets; }
    std::vector<QuestTarget>& Targets() { return m_Targets; }
    /// True without targets.
    bool AllTargetsComplete() const;
    /// Writes each target's count and marks it.
    void CompleteAllTargets();
    /// Throws std::out_of_range when no target has that name.
    QuestTarget& GetTargetWithName(std::string_view name);
    /// The targets of that action that accept the kind, in order.
    std::vector<QuestTarget*> FindTargets(std::string_view action, std::string_view kind);
    /// The have targets whose action begins with `action`, and the "ac_get_clothes" targets, that accept
    /// the kind, in order.
    std::vector<QuestTarget*> FindHaveTargets(std::string_view action, std::string_view kind);

    /// Advances every target of the deed that is not complete; gives the last one advanced, or null. A catch
    /// of fish is reported twice, once by its fish type ("ft_…"): a catch target without kinds counts the
    /// other report only.
    QuestTarget* HandleAction(std::string_view action, std::string_view kind, float amount);
    QuestTarget* HandleAction(std::string_view action, const NKind& item);
    /// The last have target of the action and kind that the new value reaches, or null. Changes nothing.
    QuestTarget* HandleHave(std::string_view action, std::string_view kind, int oldValue, int newValue);

    /// The prize, with "EventCoins" paid in the currency of `event` while it runs, and in coins otherwise.
    std::vector<NKind> GetReward(const IGameEvent* event) const;

private:
    const Data::Quest* m_Data;
    bool m_Disabled;
    bool m_Started = false;
    bool m_Tutorial;
    std::vector<QuestTarget> m_Targets;
};

/// Whether an event is present and has not finished.
bool IsRunning(const IGameEvent* event);

}  // namespace Quests
}  // namespace quoffles
