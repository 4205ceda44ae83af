#pragma once

#include <functional>
#include <limits>
#include <list>
#include <string>
#include <string_view>

#include "engine/animation/tween.h"
#include "engine/base/geometry.h"
#include "engine/scene/component.h"

namespace quoffles {

class BubbleText;
class Image;
class Label;

namespace Quests {
class Quest;
class QuestTarget;
}  // namespace Quests

/// One quest on the HUD's column: its icon on a face that tells main quests from the others, the badge of an
/// event quest, the mark of a quest not started yet and the progress plate. It slides out from the right edge
/// to show how far the quest has come, and back so that only the icon shows; a quest not started yet, and a
/// quest of the opening, stays out. Written only by the QuestList.
class QuestListElement final : public Component {
public:
    /// Seconds that mean "until the next Show with a finite time".
    static constexpr float kForever = std::numeric_limits<float>::infinity();
    /// Units a second of the slides out, back and along the column.
    static constexpr float kShowSpeed = 500;
    static constexpr float kHideSpeed = 300;

    /// Binds it to a quest, which must outlive it: the engine keeps its quests as long as it lives.
    void AssingTask(Quests::Quest& task);
    Quests::Quest& quest() const { return *m_Quest; }

    /// Refreshes its marks and its progress and, but where the quest's state says otherwise, slides it out
    /// for `time` seconds. `target` is the one that has just moved on, or null.
    void Show(float time, const Quests::QuestTarget* target);
    /// A tap on it, or on the quest bubble that stands for it: a quest that has started opens in the quest
    /// book, any other starts.
    void OnClick();

    BubbleText* GetBubbleRT() const;
    void SetBubbleText(BubbleText* bubble);

    float LinePosition = 0;
    float hidePosition = 0;
    float showPosition = 0;
    bool hideCheck = false;
    bool clicked = false;
    float showTimer = 0;

    // The parts, set as it is built.
    Handle<Image> icon, eventIcon, check, background;
    Handle<Label> progress;
    Handle<Node> imageNew, progressPlate, arrowLearn;

private:
    void Update() override;
    /// The progress of one target: "12/<size=70%>40", or on two lines from a count of 100.
    void ShowTargetProgress(const Quests::QuestTarget& target);
    void SetProgressShown(bool shown);
    void ShowLearnArrow();

    Quests::Quest* m_Quest = nullptr;
    Handle<BubbleText> m_BubbleText;
};

/// The column of the player's quests at the right edge of the own valley's HUD: each active quest and each
/// whose reward waits has an element, five at most are shown, and the all-quests button beneath them says
/// how many there are and opens the quests dialog. The oldest quest whose reward waits carries the reward
/// bubble. The whole column slides off the screen while a dialog or an editing mode is open; hides nest.
/// Its content is written by the quest manager alone.
class QuestList final : public Component {
public:
    static constexpr int MAX_ELTS = 5;
    /// The column's slides.
    static constexpr float kSlideSeconds = 0.3f;
    static constexpr float kAllQuestsSlideSeconds = 0.6f;
    /// Where the all-quests button stands while shown; 0 is out of the screen.
    static constexpr float kAllQuestsShownX = -150;

    /// Builds it under `parent`, whose box spans the HUD's safe area.
    static QuestList& AddTo(Node& parent);

    /// The quest's element, made when there is none yet. `loaded`: the quest existed already or has just
    /// opened, rather than being brought in by its bubble. `moveup`: the quest has just been presented.
    QuestListElement& Add(Quests::Quest& quest, bool loaded, bool moveup);
    void Remove(const Quests::Quest& quest);
    /// The quest has moved on; `target` is the target that did.
    void UpdateElement(const Quests::Quest& quest, const Quests::QuestTarget* target);
    /// Hangs the bubble of the quest's reward beside its element. Its button hands the quest to
    /// `onRewardClick`.
    void WaitForReward(Quests::Quest& quest, std::function<void(Quests::Quest&)> onRewardClick);

    /// A counted pair: the first Hide slides the column out, and the Show that matches the last Hide back.
    void Show();
    void Hide();
    bool IsHidden() const { return m_HideCounter > 0; }

    void OnAllQuestsElementClick();

    /// Top first.
    const std::list<Handle<QuestListElement>>& Elements() const { return m_Elements; }
    QuestListElement* Find(const Quests::Quest& quest) const;
    bool isAllQuestsElementVisible = false;
    /// The distance between two elements along the column.
    float elementStep = 100;

    Node& AllQuestsElement() const { return *m_AllQuests; }

    // The parts in which it places things.
    float CalcHidePosX() const;
    void UpdatePosition();

private:
    void Wake() override;
    void OnEnable() override;
    void OnDisable() override;
    void UpdateElementsVisibility();
    void UpdateAllQuestsElement();
    void MoveElementUp(std::list<Handle<QuestListElement>>::iterator node);
    /// Where a new or lifted element goes: the top, or below the last one that carries a reward's bubble.
    std::list<Handle<QuestListElement>>::iterator FirstFreeSlot();
    /// Puts the elements that carry a reward's bubble last among their siblings.
    void RaiseRewardBubbles();
    void SlideTo(float x);
    /// Drops the handles of elements destroyed from outside.
    void Prune();

    Handle<Node> m_Container;
    Handle<Node> m_AllQuests;
    Handle<Label> m_AllQuestsCount;
    std::list<Handle<QuestListElement>> m_Elements;
    int m_HideCounter = 0;
    /// The last layout was on its side.
    bool m_LaidOnItsSide = false;
    Tween m_Slide;
    Tween m_AllQuestsSlide;
};

}  // namespace quoffles
