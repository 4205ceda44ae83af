#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "core/level/cell.h"
#include "core/values/nkind.h"
#include "engine/animation/tween.h"
#include "engine/scene/component.h"
#include "engine/scene/node.h"

namespace quoffles {

class BoardObject;
class BubbleText;
class NpcBehavior;

namespace Data {
struct NPCItem;
}

/// An animal character that lives beside its building. It rests, walks about near the building, talks in
/// a speech bubble when tapped, and now and then offers a gift, which the player collects by closing its
/// bubble. The player selects one by tapping where it stands, and the next tap acts on it.
///
/// Each frame it moves on by its state: a pause (Idle) ends in a look about (Stand); from there it talks
/// when a gift is due or a quest wants it to, else it waits a while (Go) and walks (Walking) to a cell near
/// one of its building's corners, the two in turn. Nothing moves without an NpcBehavior beside it.
class Npc : public Component {
public:
    enum class StateType { Unknwon = 0, Idle = 1, Stand = 2, Talk = 3, Talking = 4, Go = 5, Walking = 6 };

    /// Over the animal, in world units.
    static constexpr Vec3 kGiftOffset{0, 1.4f, 0};
    static constexpr Vec3 kTalkOffset{0, 1.4f, -0.5f};
    /// A talk bubble hides by itself after this long.
    static constexpr float kTalkSeconds = 5;
    /// The walks start after a pause of a whole number of seconds from the first up to but without the
    /// second.
    static constexpr int kWalkPauseMin = 10;
    static constexpr int kWalkPauseMax = 15;
    /// A walk's target is drawn this far from a corner of the building, up to but without the second.
    static constexpr int kWalkSpreadMin = -5;
    static constexpr int kWalkSpreadMax = 5;
    static constexpr float kOutlineSeconds = 0.2f;

    // ---- Set up by the scene
    /// The name of its portrait.
    std::string m_Icon;
    bool m_CanMove = true;
    /// The upper bound of a pause, in seconds.
    float m_IdleTime = 5;
    /// Talks instead of walking.
    bool m_IsQuestTalk = false;

    /// Sets it up beside its building once the level is loaded: `name` is its kind, `start` the offset of
    /// its home cell from the building, and its talk lines have the keys `talkKind` + 1 to `talkMax`. With
    /// `isQuestAllow` it is shown only once the quests have brought it into the valley.
    void SetParamrters(std::string name, BoardObject* build, Cell start, std::string talkKind, int talkMax,
                       bool isQuestAllow, const Data::NPCItem* item);

    /// Selecting stops a walk and greets; every change lights its outline up or puts it out.
    virtual void Select(bool selected);
    bool IsSelected() const { return m_Select; }
    /// The player's tap: closes the bubble on show at once, or else starts a talk.
    virtual void Action();
    /// The name of its portrait, which the help-action pointer shows; empty for none.
    virtual std::string IconName() const { return m_Icon; }

    /// Shows it and stops its walk.
    void Show();
    /// A new pause, of 1 to m_IdleTime seconds, and the state Idle.
    void ApplyIdle();

    /// Whether a gift is due: once found due, it stays so until collected. Only an animal whose home cell
    /// lies in an open area has one, once its data row's period has passed since the last.
    bool IsGift();
    /// Whether its gift bubble is on show.
    bool OffersGift() const;

    int TalkIndex() const { return m_TalkIndex; }
    /// Wraps by the number of talk lines: unchanged when there are none, and 0 when that is −1.
    void SetTalkIndex(int value);

    StateType State() const { return m_State; }
    const std::string& Name() const { return m_Name; }
    const std::string& TalkKind() const { return m_TalkKind; }
    int TalkMax() const { return m_TalkMax; }
    BoardObject* Building() const;
    Cell StartOffset() const { return m_Start; }
    /// The bubble on show, or null.
    BubbleText* Bubble() const;
    bool LeftSide() const { return m_LeftSide; }
    const Data::NPCItem* Item() const { return m_Item; }

protected:
    void Update() override;

private:
    void ApplyWalk();
    /// A gift that is due is offered while no other animal's gift bubble is on show, so that the valley
    /// never holds out two at once; it waits meanwhile.
    bool MayOfferGift();
    bool AnotherAnimalTalks() const;
    /// Its head is where the player sees it: on the screen and below the HUD's strip. A bubble of one out of
    /// sight would point at nothing.
    bool StandsInView() const;
    void ShowGiftBubble();
    void ShowTextBubble();
    void CollectGift(const NKind& reward);
    void UpdateOutline();

    const Data::NPCItem* m_Item = nullptr;
    float m_IdleTimer = 0;
    StateType m_State = StateType::Unknwon;
    Handle<BubbleText> m_BubbleText;
    Handle<NpcBehavior> m_Behavior;
    bool m_IsGift = false;
    bool m_GiftShown = false;
    Handle<Node> m_Build;
    Cell m_Start{};
    std::string m_Name;
    int m_TalkMax = 0;
    std::string m_TalkKind;
    int m_TalkIndex = 0;
    bool m_Select = false;
    bool m_LeftSide = false;
    float m_Outline = 0;
    Tween m_OutlineTween;
};

/// Which animals the quests have brought into the valley. A Port, provided by the quests; without them no
/// quest holds an animal back.
class NpcAppearances {
public:
    virtual bool HasAppeared(std::string_view name) const = 0;

protected:
    ~NpcAppearances() = default;
};

}  // namespace quoffles
