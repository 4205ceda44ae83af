#pragma once

#include <functional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/singleton.h"
#include "objects/active/board_ports.h"
#include "objects/animals/npc.h"
#include "quests/manager/presentation_queue.h"

namespace quoffles {

class BaseDialog;
class BoardObject;
class BubbleText;
class Image;
class QuestEngine;
class QuestList;

namespace Quests {
class Quest;
class QuestTarget;
}  // namespace Quests

/// What the quest engine does, as the player sees it on the own valley's screen: the quest column of the HUD,
/// the quest bubble beside the quest-giver's picture, the hedgehog's bubbles, the stories, the animals that
/// quests bring, the arrows of the opening's first quests, and the payment of rewards. A service of the game
/// scene only; it wakes switched off, and the hedgehog's arrival in the valley switches it on.
///
/// What a quest's start brings to the screen waits in a queue of steps that run one at a time; stories wait
/// besides until no dialog is open and the player is not fishing. While any dialog is open the engine opens
/// no quests. It provides NpcAppearances. A dialog that shows the quest column again itself as it begins to
/// close, as the quests dialog does: the manager then leaves the show of its close out, so that hides and
/// shows stay paired.
class ShowsQuestListOnClose {
public:
    virtual bool IsWasShowQuestList() const = 0;

protected:
    ~ShowsQuestListOnClose() = default;
};

class QuestManager final : public Singleton<QuestManager>, public NpcAppearances {
public:
    // Delays of the steps that follow a quest's start, in seconds of real time.
    static constexpr float kBubbleDelay = 1.5f;
    static constexpr float kHedgehogBubbleDelay = 1.0f;
    static constexpr float kStoryDelay = 0.5f;
    static constexpr float kTutorialBubbleAfterStory = 1.5f;
    /// Each text of the hedgehog's sequence stays this long.
    static constexpr float kHedgehogTextSeconds = 2;
    /// The hedgehog's bubble stands this far from him, in world units.
    static constexpr Vec3 kHedgehogBubbleOffset{-0.09f, 1.4f, 0};
    /// The arrow over the seedbed of the first harvest goes after this; the others stay.
    static constexpr float kFirstHarvestArrowSeconds = 3;
    /// The quest-giver on the HUD.
    static constexpr std::string_view kQuestGiver = "coon_joy";

    /// Adds the manager with the HUD's quest column and the quest-giver's corner, on a canvas of their own.
    static QuestManager& AddTo(Node& root);

    QuestManager();

    /// The quests that get a bubble when they start: those of the opening, in order.
    static const std::vector<std::string>& QuestsWithTopBubble();
    /// Those of them whose first target is shown as the opening's lesson.
    static const std::vector<std::string>& QuestsWithTutorial();

    // ---- For the quest dialogs and the admin tools

    /// Builds the HUD's column, the animals and the reward bubble from the engine's state again.
    void SyncQuests();
    /// Pays a quest's reward and takes it off the column and the engine's list of rewards that wait.
    /// Nothing for a quest whose reward does not wait, so no reward is paid twice.
    void GetReward(Quests::Quest& quest);
    QuestList& QuestListDialog() const { return *m_QuestList; }

    /// The animals that quests have brought into the valley this run.
    const std::set<std::string, std::less<>>& appearanceNpc() const { return m_AppearanceNpc; }
    void appearanceNpc(std::set<std::string, std::less<>> names) { m_AppearanceNpc = std::move(names); }
    bool HasAppeared(std::string_view name) const override { return m_AppearanceNpc.contains(name); }

    // ---- What the steps and the handlers do

    /// The step that runs has ended: the next may begin.
    void Dequeue() { m_Queue.Dequeue(); }
    const PresentationQueue& Queue() const { return m_Queue; }
    void ShowNPC(std::string_view name);
    void SyncRewardAwaitingQuests();
    /// Introduces the quest on the column and, for a quest of the opening, in the quest bubble. Releases the
    /// queue.
    void ShowQuestBubble(Quests::Quest& quest);
    /// Shows `contents` in the quest bubble beside the quest-giver. A tap on the bubble calls `clickHandler`.
    void ShowQuestBubble(Node& contents, std::function<void()> clickHandler);
    void HideQuestBubble();
    /// Points the quest bubble at the picture from the side that faces the middle of the screen.
    void PlaceQuestBubble();
    /// The hedgehog's bubble of a story that begins with "bubble". With `dequeue` its closing releases the
    /// queue.
    void ShowHedgehogBubble(Quests::Quest& quest, bool dequeue);

    void OnFirstSessionQuestStarted_OpenGiftBox();
    void OnFirstSessionQuestStarted_WearHat();
    void OnFirstSessionQuestStarted_FirstHarvest();

    void OnQuestStarted(Quests::Quest& quest);
    void OnQuestCompleted(Quests::Quest& quest);
    void OnQuestProgress(Quests::Quest& quest, Quests::QuestTarget& target);
    void OnQuestActivated(Quests::Quest& quest);
    void OnQuestDeactivated(Quests::Quest& quest);
    void OnDialogDidOpen(BaseDialog& dialog);
    void OnDialogDidClose(BaseDialog& dialog);
    void OnModeChanged(InteractionMode mode);

    // What it shows, for those that look.
    const std::vector<std::vector<std::string>>& StoryList() const { return storyList; }
    BubbleText* QuestBubble() const { return m_QuestBubble.Get(); }
    const Quests::Quest* BubbleDisplayingQuest() const { return m_BubbleDisplayingQuest; }
    const std::string& QuestWithReward() const { return m_QuestWithReward; }

    // Set as it is built.
    Handle<QuestList> m_QuestList;
    Handle<Image> questBubbleAvatar;
    /// The content of a quest bubble: "Text" and "Icon".
    std::function<Node&(Node& parent)> questBubbleTemplate;
    /// The content of the bubble that tells how to move what has just been placed.
    std::function<Node&(Node& parent)> moveObjectHelpTemplate;

private:
    void OnAwake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

    /// With admin features on, a quest that is complete already skips what its steps would show.
    bool SkipsPresentation(const Quests::Quest& quest) const;
    /// The quest is open, or waits for its reward.
    bool IsPresentable(const Quests::Quest& quest) const;
    void QueueStory(Quests::Quest& quest);
    static void ShowLearnArrowOver(BoardObject& object, float seconds);
    static bool ShowsQuestListItself(const BaseDialog& dialog);

    std::set<std::string, std::less<>> m_AppearanceNpc;
    std::string m_QuestWithReward;
    std::vector<std::vector<std::string>> storyList;
    Handle<BubbleText> m_QuestBubble;
    bool m_DisplayingMoveHelp = false;
    Quests::Quest* m_BubbleDisplayingQuest = nullptr;
    Handle<QuestEngine> m_Engine;
    PresentationQueue m_Queue;
};

}  // namespace quoffles
