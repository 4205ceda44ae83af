/*
 * Presents the quest engine's state to the player: elements in the column, story dialogs, bubbles
 * beside the quest-giver and rewards. It stays disabled until the hedgehog reports the valley
 * ready; Start then copies the present state to the screen and listens for changes. Stories and
 * bubbles of started quests go through m_Queue one step at a time, and a step has to end with
 * exactly one Dequeue, at once or when its story is over. Update opens the waiting stories and
 * keeps the engine from starting quests while a dialog is open. One reward at a time hangs in the
 * column, and taking it brings up the next.
 */
#include "quests/manager/quest_manager.h"

#include <algorithm>
#include <exception>
#include <limits>

#include <fmt/format.h>

#include "board/grid/board.h"
#include "board/path/walk_ports.h"
#include "core/values/current_event.h"
#include "economy/gold_log/gold_logger.h"
#include "economy/player/player.h"
#include "engine/base/log.h"
#include "engine/base/port.h"
#include "engine/scene/node.h"
#include "engine/text/label.h"
#include "engine/widgets/box.h"
#include "engine/widgets/controls/button.h"
#include "engine/widgets/image.h"
#include "objects/animals/npc_manager.h"
#include "objects/buildings/building.h"
#include "objects/crops/seedbed.h"
#include "objects/gifts/clothes.h"
#include "objects/gifts/gift_box.h"
#include "objects/hedgehog/hedgehog.h"
#include "play/camera/area_manager.h"
#include "play/modes/mode_manager.h"
#include "quests/engine/quest.h"
#include "quests/engine/quest_engine.h"
#include "quests/help/quest_help.h"
#include "quests/manager/greeting_fact.h"
#include "quests/manager/quest_bubble_panel.h"
#include "quests/manager/quest_hud.h"
#include "quests/manager/quest_list.h"
#include "quests/story/story_dialog.h"
#include "sdk/admin/admin_service.h"
#include "sdk/lang/lang.h"
#include "ui/bubbles/bubble_text.h"
#include "ui/bubbles/bubble_text_manager.h"
#include "ui/dialogs/dialog_manager.h"
#include "ui/images/images.h"
#include "ui/kit/element.h"
#include "ui/orientation/orientation_service.h"
#include "ui/sound/sound_proxy.h"

namespace quoffles {
namespace {

// Compared with the engine's quest names letter for letter. These three get an arrow over
// something on the board when they start.
constexpr std::string_view kOpenGiftBox = "openGiftBox";
constexpr std::string_view kWearHat = "wearHat";
constexpr std::string_view kFirstHarvest = "firstHarvest";
/// The opening's gift box holds it, and the second quest has the hedgehog wear it.
constexpr std::string_view kCommonHat = "ct_common_hat";
/// What the move help is shown for.
constexpr std::string_view kGardenGnome = "dc_garden_gnome";
constexpr std::string_view kBench = "bl_bench";

// Null both when nothing provides the loaded board and when no board is loaded; FindOnBoard then
// finds nothing.
Board* LoadedLevel() {
    const auto& loaded = Port<LoadedBoard>::Get();
    return loaded ? loaded->GetLoadedBoard() : nullptr;
}

/// The first object of the loaded board that is a `T` and passes `test`, or null.
template <class T, class Test>
T* FindOnBoard(Test test) {
    Board* board = LoadedLevel();
    if (!board) return nullptr;
    for (BoardObject& object : board->GetBoardObjects()) {
        if (T* found = object.GetNode().Get<T>(); found && test(*found)) return found;
    }
    return nullptr;
}

// Matches whole names, case included.
bool Contains(const std::vector<std::string>& names, std::string_view name) {
    return std::ranges::find(names, name) != names.end();
}

void PlaySfx(std::string_view id) {
    if (SoundProxy::HasInstance()) SoundProxy::Instance()->PlaySFX(id, 1);
}

/// Splits a story line on its blanks.
std::vector<std::string> Words(std::string_view line) {
    std::vector<std::string> words;
    std::size_t start = 0;
    // Runs once more when a line ends in a blank, and ends there without adding a word. Doubled
    // blanks give no empty words either: "a  b" splits into "a" and "b".
    while (start <= line.size()) {
        const std::size_t end = std::min(line.find(' ', start), line.size());
        if (end > start) words.emplace_back(line.substr(start, end - start));
        start = end + 1;
    }
    return words;
}

// Only the first word of the first line decides. ShowHedgehogBubble reads the rest of that line: a
// text key, and optionally a number of texts.
bool IsBubbleStory(const Quests::Quest& quest) {
    const std::vector<std::string>& story = quest.Story();
    if (story.empty()) return false;
    const std::vector<std::string> words = Words(story.front());
    return !words.empty() && words.front() == "bubble";
}

}  // namespace

// Quests in this list are presented in a bubble beside the quest-giver's picture; the others only
// get their element in the column.
const std::vector<std::string>& QuestManager::QuestsWithTopBubble() {
    static const std::vector<std::string> names{
        "openGiftBox",      "wearHat",         "openSecondGift", "firstHarvest",        "wearCowboyVest",
        "plantTomato",      "prepareSeedbeds", "harvestTomato",  "finishSummerKitchen", "prepareWood",
        "buySummerKitchen", "cookTomatoes",    "cookRisotto",    "plantSheepTomato",    "sendTomato",
        "placeGardenGnome", "smallCleaning",   "finishBench",    "buyOldFence",         "makeBoards",
        "finishMailBox",    "receiveCoonGift"};
    return names;
}

const std::vector<std::string>& QuestManager::QuestsWithTutorial() {
    // Derived from the list above, once: 22 names less 3 leave 19. A name added there becomes a
    // tutorial quest as well, unless it is excluded here.
    static const std::vector<std::string> names = [] {
        std::vector<std::string> all = QuestsWithTopBubble();
        std::erase_if(all, [](const std::string& name) {
            return name == kOpenGiftBox || name == kWearHat || name == kFirstHarvest;
        });
        return all;
    }();
    return names;
}

QuestManager::QuestManager() {
    // Holds back Start and Update until SetEnabled is called from the hedgehog's event, which
    // OnAwake connects.
    m_DisabledAfterAwake = true;
}

QuestManager& QuestManager::AddTo(Node& root) {
    return BuildQuestHud(root);
}

void QuestManager::OnAwake() {
    m_AppearanceNpc.clear();
    if (questBubbleAvatar) questBubbleAvatar->GetNode().SetActive(false);
    Port<NpcAppearances>::Provide(*this);
    // It starts once the hedgehog stands in the valley.
    if (Hedgehog::HasInstance())
        Hedgehog::Instance()->evValleyReady.Connect(*this, [this] { SetEnabled(true); });
}

void QuestManager::Start() {
    // Without the engine nothing is connected and m_Engine stays null, which Update and the
    // handlers that need it check for.
    if (!QuestEngine::HasInstance()) {
        Log::Error("null {0}, this={1}", "QuestEngine", ToString());
        return;
    }
    m_Engine = QuestEngine::Instance();
    // Quests that are active already are put on the screen from the engine's lists; changes after
    // that arrive as events.
    SyncQuests();
    QuestEngine& engine = *m_Engine;
    // Connected before the engine is allowed to start quests below, so that those it starts then
    // are presented too.
    engine.evQuestStarted.Connect(*this, [this](Quests::Quest& q) { OnQuestStarted(q); });
    engine.evQuestCompleted.Connect(*this, [this](Quests::Quest& q) { OnQuestCompleted(q); });
    engine.evQuestProgress.Connect(
        *this, [this](Quests::Quest& q, Quests::QuestTarget& t) { OnQuestProgress(q, t); });
    engine.evQuestActivated.Connect(*this, [this](Quests::Quest& q) { OnQuestActivated(q); });
    engine.evQuestDeactivated.Connect(*this, [this](Quests::Quest& q) { OnQuestDeactivated(q); });
    // Setting it refreshes the quests, but only when it changes.
    if (engine.EnableStartQuests()) {
        engine.RefreshQuests();
    } else {
        engine.SetEnableStartQuests(true);
    }
    if (DialogManager::HasInstance()) {
        DialogManager& dialogs = *DialogManager::Instance();
        dialogs.evDialogDidOpen.Connect(*this, [this](BaseDialog& d) { OnDialogDidOpen(d); });
        dialogs.evDialogDidClose.Connect(*this, [this](BaseDialog& d) { OnDialogDidClose(d); });
    }
    StartRoutine(m_Queue.Run());
    // After the panel's own handler, which moves the picture.
    if (OrientationService::HasInstance())
        OrientationService::Instance()->evOrientationChanged.Connect(*this, [this] { PlaceQuestBubble(); });
    if (ModeManager::HasInstance())
        ModeManager::Instance()->evChangeMode.Connect(*this,
                                                      [this](InteractionMode mode) { OnModeChanged(mode); });
}

void QuestManager::OnDestroy() {
    // Null when Start never ran or found no engine; then there is nothing to disconnect.
    if (m_Engine) {
        m_Engine->evQuestStarted.Disconnect(*this);
        m_Engine->evQuestCompleted.Disconnect(*this);
        m_Engine->evQuestProgress.Disconnect(*this);
        m_Engine->evQuestActivated.Disconnect(*this);
        m_Engine->evQuestDeactivated.Disconnect(*this);
        // With this object gone nobody would present a quest, so the engine is told to start no
        // more.
        m_Engine->SetEnableStartQuests(false);
    }
    if (DialogManager::HasInstance()) {
        DialogManager::Instance()->evDialogDidOpen.Disconnect(*this);
        DialogManager::Instance()->evDialogDidClose.Disconnect(*this);
    }
    if (ModeManager::HasInstance()) ModeManager::Instance()->evChangeMode.Disconnect(*this);
    Singleton<QuestManager>::OnDestroy();
}

void QuestManager::Update() {
    if (!m_Engine) return;
    // An open dialog holds back new quests and waiting stories alike. Once the last one closes,
    // the next Update lets the engine go on.
    if (DialogManager::HasInstance() && DialogManager::Instance()->HasOpenedDialogs()) {
        m_Engine->SetEnableStartQuests(false);
        return;
    }
    m_Engine->SetEnableStartQuests(true);
    if (storyList.empty()) return;
    if (DialogManager::IsDialogOpen<ShowQuestStoryDialog>()) return;
    // A story is not dropped during fishing: it stays in storyList until the mode changes.
    if (ModeManager::HasInstance() && ModeManager::Instance()->mode() == InteractionMode::FISHING) return;
    // Taken off the list before it opens, so it is shown once. One story opens per pass, and while
    // its dialog is open the checks above keep the next one waiting.
    std::vector<std::string> lines = std::move(storyList.front());
    storyList.erase(storyList.begin());
    DialogManager::Open(ShowQuestStoryDialog{std::move(lines)});
}

// ---- The engine's state on the screen

void QuestManager::SyncQuests() {
    if (!m_Engine || !m_QuestList) return;
    // Active quests come first, then those whose reward waits. For a quest that has its element
    // already, Add changes nothing, so syncing makes no duplicates.
    std::vector<std::string> shown(m_Engine->ActiveQuests().begin(), m_Engine->ActiveQuests().end());
    shown.insert(shown.end(), m_Engine->RewardAwaitingQuests().begin(),
                 m_Engine->RewardAwaitingQuests().end());
    for (const std::string& name : shown) {
        Quests::Quest* quest = m_Engine->GetQuest(name);
        if (!quest) continue;
        m_QuestList->Add(*quest, true, false);
        ShowNPC(quest->NPC());
    }
    // Completed quests get no element, but the animals they brought still have to appear.
    for (const std::string& name : m_Engine->CompletedQuests()) {
        if (const Quests::Quest* quest = m_Engine->GetQuest(name, false)) ShowNPC(quest->NPC());
    }
    SyncRewardAwaitingQuests();
}

void QuestManager::ShowNPC(std::string_view name) {
    // Several quests may name the same animal; it is asked for once, until OnAwake empties the
    // set.
    if (name.empty() || m_AppearanceNpc.contains(name)) return;
    m_AppearanceNpc.emplace(name);
    if (NpcManager::HasInstance()) NpcManager::Instance()->ShowNPC(name);
}

void QuestManager::SyncRewardAwaitingQuests() {
    if (!m_Engine || !m_QuestList) return;
    // m_QuestWithReward is the lock that keeps a single reward bubble up. While it holds a name,
    // further rewards wait in the engine's list, of which the first is served next.
    if (!m_QuestWithReward.empty() || m_Engine->RewardAwaitingQuests().empty()) return;
    Quests::Quest* quest = m_Engine->GetQuest(m_Engine->RewardAwaitingQuests().front(), false);
    if (!quest) return;
    m_QuestWithReward = quest->Name();
    m_QuestList->WaitForReward(*quest, [this](Quests::Quest& q) { GetReward(q); });
}

// Takes the quest off the column and off the engine's list before anything is paid out.
void QuestManager::GetReward(Quests::Quest& quest) {
    if (!m_Engine) return;
    // The engine's list is the proof that a reward is still owed: a second call for the same quest
    // ends here and pays nothing.
    if (!Contains(m_Engine->RewardAwaitingQuests(), quest.Name())) {
        Log::Warning("GetReward: the reward of '{0}' does not wait, this={1}", quest.Name(), ToString());
        return;
    }
    if (m_QuestList) m_QuestList->Remove(quest);
    // Both this and the clearing of the name must come before SyncRewardAwaitingQuests. Otherwise
    // the quest just taken could be picked again, or the name still held would block the next.
    m_Engine->RemoveRewardAwaitingQuest(quest.Name());
    if (m_QuestWithReward == quest.Name()) m_QuestWithReward.clear();
    SyncRewardAwaitingQuests();
    // Read at the moment of taking, so the event running now decides the reward, not the one at
    // completion.
    const std::vector<NKind> rewards = quest.GetReward(CurrentEvent());
    if (Player::HasInstance()) {
        Player::Instance()->AddResources(rewards, Visualize::Yes);
    } else {
        Log::Error("null {0}, this={1}", "Player", ToString());
    }
    // Gold is added up over the whole reward: items of 5 and 10 give one log entry of 15. A reward
    // without gold is not logged.
    int gold = 0;
    for (const NKind& item : rewards)
        if (item.kind == "Gold") gold += item.count;
    if (gold != 0 && GoldLogger::HasInstance()) GoldLogger::Instance()->LogQuestReward(gold, quest.Name());
}

// ---- The engine's events

void QuestManager::OnQuestStarted(Quests::Quest& quest) {
    // A quest that is complete as it starts skips the arrows and the quest bubble; it gets its
    // element and, where it has one, its story.
    if (quest.AllTargetsComplete()) {
        m_QuestList->Add(quest, true, false);
        // Done before it opened, as a building repaired ahead of the quest that asks for it: its story
        // carries the animal's tale on all the same.
        if (!quest.Story().empty() && !IsBubbleStory(quest)) {
            // The step runs after this method has returned, so it captures a pointer to the quest,
            // not the address of the parameter. The engine's quests outlive the queue's steps.
            Quests::Quest* q = &quest;
            m_Queue.Enqueue([this, q] { QueueStory(*q); }, kStoryDelay);
        }
        return;
    }
    ShowNPC(quest.NPC());
    if (quest.Name() == kOpenGiftBox) {
        OnFirstSessionQuestStarted_OpenGiftBox();
    } else if (quest.Name() == kWearHat) {
        OnFirstSessionQuestStarted_WearHat();
    } else if (quest.Name() == kFirstHarvest) {
        OnFirstSessionQuestStarted_FirstHarvest();
    }
    // Quests that open in any other way are queued without this delay.
    const bool normal = quest.OpenType_Normal();
    Quests::Quest* q = &quest;
    // Three forms of story: none, only the quest bubble; a first word "bubble", the hedgehog's
    // speech and the quest bubble together; anything else, the story dialog and then the quest
    // bubble.
    if (quest.Story().empty()) {
        m_Queue.Enqueue([this, q] { ShowQuestBubble(*q); }, normal ? kBubbleDelay : 0);
    } else if (IsBubbleStory(quest)) {
        // One step with two bubbles. The hedgehog's is told not to dequeue, because
        // ShowQuestBubble ends the step; ending it twice would upset the order of what follows.
        m_Queue.Enqueue(
            [this, q] {
                ShowHedgehogBubble(*q, false);
                ShowQuestBubble(*q);
            },
            normal ? kHedgehogBubbleDelay : 0);
    } else {
        // Two steps, so that the quest bubble waits until the story has been told to its end.
        m_Queue.Enqueue([this, q] { QueueStory(*q); }, normal ? kStoryDelay : 0);
        m_Queue.Enqueue([this, q] { ShowQuestBubble(*q); },
                        Contains(QuestsWithTutorial(), quest.Name()) ? kTutorialBubbleAfterStory : 0);
    }
}

void QuestManager::QueueStory(Quests::Quest& quest) {
    if (SkipsPresentation(quest)) return Dequeue();
    const Handle<StoryDialog> dialog = DialogManager::GetDialog<StoryDialog>();
    if (!dialog) {
        // Without the dialog nobody could end the story, and the queue would wait for ever.
        Log::Error("null {0}, this={1}", "StoryDialog", ToString());
        return Dequeue();
    }
    // This step ends when the dialog reports the story finished, not when its lines are listed;
    // Update opens the dialog in between.
    dialog->evStoryDidFinish.Connect(*this, [this] { Dequeue(); });
    storyList.push_back(quest.Story());
}

void QuestManager::OnQuestCompleted(Quests::Quest& quest) {
    // Only the bubble of this very quest goes; one that shows another quest stays.
    if (m_BubbleDisplayingQuest == &quest) HideQuestBubble();
    PlaySfx("quest_finish");
    // Hangs up this quest's reward if no other is waiting to be taken; otherwise GetReward comes
    // to it later.
    SyncRewardAwaitingQuests();
}

void QuestManager::OnQuestProgress(Quests::Quest& quest, Quests::QuestTarget& target) {
    if (m_QuestList) m_QuestList->UpdateElement(quest, &target);
}

void QuestManager::OnQuestActivated(Quests::Quest& quest) {
    if (m_QuestList) m_QuestList->Add(quest, true, false);
}

void QuestManager::OnQuestDeactivated(Quests::Quest& quest) {
    if (m_QuestList) m_QuestList->Remove(quest);
}

// ---- Bubbles

bool QuestManager::SkipsPresentation(const Quests::Quest& quest) const {
    // Callers still have to end their queue step when they skip.
    return AdminService::FeaturesOn() && m_Engine && m_Engine->IsQuestComplete(quest.Name());
}

bool QuestManager::IsPresentable(const Quests::Quest& quest) const {
    // A completed quest remains presentable for as long as its reward has not been taken.
    return m_Engine && (m_Engine->IsQuestActive(quest.Name()) ||
                        Contains(m_Engine->RewardAwaitingQuests(), quest.Name()));
}

void QuestManager::ShowQuestBubble(Quests::Quest& quest) {
    // A step that comes after its quest was rewarded or closed would leave an element that nothing removes.
    if (!IsPresentable(quest)) return Dequeue();
    if (SkipsPresentation(quest)) {
        HideQuestBubble();
    } else if (Contains(QuestsWithTopBubble(), quest.Name())) {
        // The marks are set before Add, which calls the element's Show: that reads IsTutorial and
        // keeps the element out without end.
        if (Contains(QuestsWithTutorial(), quest.Name())) {
            quest.SetTutorial(true);
            if (!quest.Targets().empty()) quest.Targets().front().SetTutorial(true);
        }
        QuestListElement& element = m_QuestList->Add(quest, false, true);
        Node& content = questBubbleTemplate(GetNode());
        if (Node* text = ui::Element::FindBelow(content, "Text"); text && !quest.Targets().empty())
            text->Require<Label>().SetText(Lang::GetString(quest.Targets().front().Name()));
        if (Node* icon = ui::Element::FindBelow(content, "Icon"))
            Images::GetImage(icon->Require<Image>(), quest.Icon());
        // The element may be gone by the time of the tap, so it is held by a handle. A tap on the
        // bubble does the same as one on the element.
        Handle<QuestListElement> tapped = element;
        ShowQuestBubble(content, [tapped] {
            if (tapped) tapped->OnClick();
        });
        // Set after the bubble is up, because ShowQuestBubble first hides the old one, and that
        // clears this field.
        m_BubbleDisplayingQuest = &quest;
    } else {
        m_QuestList->Add(quest, false, true);
        HideQuestBubble();
    }
    Dequeue();
}

// Takes over `contents`: they become the content of the new bubble, or are destroyed here when no
// bubble can be made. A bubble already standing is always replaced, so there is one at most.
void QuestManager::ShowQuestBubble(Node& contents, std::function<void()> clickHandler) {
    HideQuestBubble();
    if (!BubbleTextManager::HasInstance() || !questBubbleAvatar) {
        contents.Destroy();
        return;
    }
    Image& avatar = *questBubbleAvatar;
    avatar.GetNode().SetActive(true);
    BubbleText& bubble = BubbleTextManager::Instance()->CreateBubble();
    bubble.SetContent(&contents);
    bubble.SetArrowMode(BubbleText::ArrowMode::RIGHT);
    bubble.options |= BubbleText::IN_INTERFACE;
    m_QuestBubble = bubble;
    if (clickHandler) {
        Node& node = bubble.GetNode();
        Button& button = node.GetOrAdd<Button>();
        // The button may have been on the node already; a handler left on it would run along with
        // the new one.
        button.evClicked.DisconnectAll();
        button.evClicked.Connect(bubble, std::move(clickHandler));
    }
    // Given the picture's parent and anchors, the bubble keeps its relation to the picture when
    // the corner moves.
    bubble.GetNode().SetParent(*avatar.GetNode().Parent());
    bubble.GetNode().Require<Box>().SetIgnoresLayout(true).SetAnchors(avatar.GetBox().AnchorMin(),
                                                                      avatar.GetBox().AnchorMax());
    if (QuestBubblePanel* panel = avatar.GetNode().FindInParents<QuestBubblePanel>()) {
        panel->Refresh();
    } else {
        Log::Error("null {0}, this={1}", "questBubblePanel", ToString());
    }
    // Last, because it measures the picture and the bubble, which need their parent, anchors and
    // refreshed panel by then.
    PlaceQuestBubble();
}

void QuestManager::PlaceQuestBubble() {
    if (!m_QuestBubble || !questBubbleAvatar) return;
    // It stands on the side of the picture that faces the middle of the screen, pointing back at it.
    const Rect avatar = questBubbleAvatar->GetBox().WorldRect();
    // Compares the middle of the picture with the middle of this object's own box, so the same
    // code serves both orientations.
    const bool atLeft = avatar.Center().x < GetNode().Require<Box>().WorldRect().Center().x;
    m_QuestBubble->SetArrowMode(atLeft ? BubbleText::ArrowMode::LEFT : BubbleText::ArrowMode::RIGHT);
    Vec2 side = atLeft ? Vec2(avatar.max.x, avatar.Center().y) : Vec2(avatar.min.x, avatar.Center().y);
    if (atLeft) {
        // A bubble that points left stands centred on its point: it moves right by half its width.
        Box& box = m_QuestBubble->GetNode().Require<Box>();
        // The width is read on the next line, so the layout has to be up to date. A bubble 300
        // wide beside a picture 100 wide moves by 150 + 15 = 165.
        box.RebuildLayout();
        side.x += box.WorldRect().Size().x * 0.5f + avatar.Size().x * 0.15f;
    }
    m_QuestBubble->Show(Vec3(side, 0), 0, 0);
}

// May be called with no bubble up. The quest is forgotten in either case, so the field never names
// a quest whose bubble has gone.
void QuestManager::HideQuestBubble() {
    if (!m_QuestBubble) {
        m_BubbleDisplayingQuest = nullptr;
        return;
    }
    m_DisplayingMoveHelp = false;
    m_QuestBubble->Hide(false, true);
    m_QuestBubble = nullptr;
    m_BubbleDisplayingQuest = nullptr;
    if (questBubbleAvatar) questBubbleAvatar->GetNode().SetActive(false);
}

// `dequeue` tells whether this call ends the queue step. When it does, the early returns do so at
// once and the normal way does so when the bubble hides.
void QuestManager::ShowHedgehogBubble(Quests::Quest& quest, bool dequeue) {
    if (SkipsPresentation(quest)) {
        if (dequeue) Dequeue();
        return;
    }
    const std::vector<std::string> words =
        quest.Story().empty() ? std::vector<std::string>{} : Words(quest.Story().front());
    Hedgehog* hedgehog = Hedgehog::Instance().Get();
    if (!hedgehog || !BubbleTextManager::HasInstance() || words.size() < 2) {
        if (dequeue) Dequeue();
        return;
    }
    // From here on the hedgehog greets and stands still until didHide undoes both, which is why
    // the checks that can give up come first.
    hedgehog->GreetingAnimation(true);
    hedgehog->m_AllowWalkingWhileIdle = false;
    if (quest.Name() != kOpenGiftBox && AreaManager::HasInstance())
        AreaManager::Instance()->ShowTarget(&hedgehog->GetNode(), false);
    BubbleText& bubble = BubbleTextManager::Instance()->CreateBubble();
    bubble.SetArrowMode(BubbleText::ArrowMode::BOTTOM);
    bubble.options = BubbleText::TAPCLOSE;
    // "bubble hello" shows the text of "hello"; "bubble hello 3" goes in a loop through "hello1",
    // "hello2" and "hello3".
    if (words.size() == 2) {
        bubble.SetText(Lang::GetString(words[1]));
    } else {
        int count = 0;
        try {
            // Throws when the third word is no number. The count then stays 0, no texts are added,
            // and the plain key is shown instead, as it is for a count below 1.
            count = std::stoi(words[2]);
        } catch (const std::exception&) {
            Log::Error("bad {0}='{1}'", "story", quest.Story().front());
        }
        for (int i = 1; i <= count; ++i)
            bubble.texts.push_back(Lang::GetString(fmt::format("{0}{1}", words[1], i)));
        bubble.contentDuration = kHedgehogTextSeconds;
        bubble.options |= BubbleText::LOOP;
        if (bubble.texts.empty()) bubble.SetText(Lang::GetString(words[1]));
    }
    const bool greeting = quest.Name() == kOpenGiftBox;
    // The bubble can outlast either of them, so both are held by handles and checked as it hides.
    Handle<Hedgehog> him = *hedgehog;
    Handle<QuestManager> self = *this;
    bubble.didHide = [greeting, him, self, dequeue](BubbleText& shown) {
        if (greeting) TrackGreetingBubbleTextIndex(shown.CurrentTextIndex());
        if (him) {
            him->GreetingAnimation(false);
            him->m_AllowWalkingWhileIdle = true;
        }
        if (dequeue && self) self->Dequeue();
    };
    bubble.Show(hedgehog->GetNode(), kHedgehogBubbleOffset, 0, 0);
    // First among its siblings, the bubble is drawn beneath the others.
    bubble.GetNode().SetSiblingIndex(0);
}

// ---- The opening's arrows

void QuestManager::ShowLearnArrowOver(BoardObject& object, float seconds) {
    if (QuestHelp::HasInstance()) QuestHelp::Instance()->ShowLearnArrow(object, seconds);
}

void QuestManager::OnFirstSessionQuestStarted_OpenGiftBox() {
    // Only the box that holds the hat will do. If there is none on the board no arrow appears, and
    // the quest's presentation goes on regardless.
    if (GiftBox* box = FindOnBoard<GiftBox>([](const GiftBox& b) { return b.Gift() == kCommonHat; }))
        ShowLearnArrowOver(*box, std::numeric_limits<float>::max());
}

void QuestManager::OnFirstSessionQuestStarted_WearHat() {
    if (Clothes* hat = FindOnBoard<Clothes>([](const Clothes& c) { return c.Kind() == kCommonHat; }))
        ShowLearnArrowOver(*hat, std::numeric_limits<float>::max());
}

void QuestManager::OnFirstSessionQuestStarted_FirstHarvest() {
    // Takes the first ripe bed the board lists, not the nearest. Unlike the two arrows above, this
    // one has a limited time.
    if (Seedbed* bed = FindOnBoard<Seedbed>(
            [](const Seedbed& s) { return s.GetStatus() == Seedbed::Status::ReadyForHarvest; }))
        ShowLearnArrowOver(*bed, kFirstHarvestArrowSeconds);
}

// ---- Dialogs and modes

bool QuestManager::ShowsQuestListItself(const BaseDialog& dialog) {
    // A dialog that does not implement the interface counts as one that leaves the column to this
    // manager.
    const auto* shows = dynamic_cast<const ShowsQuestListOnClose*>(&dialog);
    return shows && shows->IsWasShowQuestList();
}

void QuestManager::OnDialogDidOpen(BaseDialog& dialog) {
    if (&dialog == DialogManager::GetDialogFor<ShowQuestStoryDialog>().Get()) PlaySfx("story");
    // Hides are counted in the list, so a dialog opened over another adds one more, and each needs
    // its own Show.
    if (m_QuestList) m_QuestList->Hide();
}

void QuestManager::OnDialogDidClose(BaseDialog& dialog) {
    // Such a dialog accounts for its own Show. Another one here could cancel the Hide of a dialog
    // that is still open.
    if (ShowsQuestListItself(dialog)) return;
    if (m_QuestList) m_QuestList->Show();
}

void QuestManager::OnModeChanged(InteractionMode mode) {
    // Any change of mode takes down the help of the mode before; a quest's bubble is left alone,
    // as the flag is set for the help only.
    if (m_DisplayingMoveHelp) HideQuestBubble();
    if (!ModeManager::HasInstance()) return;
    const ModeManager::Payload payload = ModeManager::Instance()->GetContextPayload();
    if (mode == InteractionMode::PLACE_STORAGE_ITEM) {
        // The payload's type depends on the mode: a kind's name when placing from storage, an
        // object of the board when adding a building. If it holds another type the pointer is null
        // and no help is shown.
        const auto* kind = std::get_if<std::string>(&payload);
        if (!kind || kind->empty() || *kind != kGardenGnome) return;
    } else if (mode == InteractionMode::ADD_BUILDING) {
        BoardObject* const* object = std::get_if<BoardObject*>(&payload);
        if (!object || !*object || !(*object)->GetNode().Get<Building>() || (*object)->Kind() != kBench)
            return;
    } else {
        return;
    }
    // Without a click handler the bubble gets no button. It takes the place of a quest's bubble,
    // if one is up.
    ShowQuestBubble(moveObjectHelpTemplate(GetNode()), {});
    // Set after the call, since hiding the previous bubble inside it clears the flag.
    m_DisplayingMoveHelp = true;
}

}  // namespace quoffles
