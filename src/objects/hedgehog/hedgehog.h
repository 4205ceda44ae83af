#pragma once

#include <deque>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "board/objects/dirty_flags.h"
#include "core/data/items/clothes.h"
#include "core/level/cell.h"
#include "engine/animation/tween.h"
#include "engine/base/geometry.h"
#include "engine/base/signal.h"
#include "engine/data/json_members.h"
#include "engine/scene/singleton.h"
#include "objects/hedgehog/animation_action_data.h"
#include "objects/tasks/work_queue.h"
#include "ui/effects/scene_effects.h"

namespace quoffles {

class ActiveObject;
class Animator;
class Camera;
class FindPath;
class HedgehogClothes;
class HedgehogEffect;
class HedgehogPuppet;

/// The hedgehog's figure below `parent`, as a node "Model": a HedgehogPuppet with the body's Animator
/// and its clips, a HedgehogClothes, and the face with its own animator and HedgehogEmotion. Friends'
/// hedgehogs and portraits are made of it too.
Node& BuildHedgehogModel(Node& parent);

/// The player's character on the board. Objects whose tasks have scheduled steps are queued with him; he
/// walks to each (or jumps there when it is far), plays the task's work clip and executes one step every
/// half second while steps remain, then goes on to the next. Between jobs he idles, blinks and wanders
/// back into view. His cell, his world position and his clothes are kept in "hedgehog.sv".
///
/// One lives in each valley's scene, own or a friend's. He moves only while his body plays "walk".
class Hedgehog final : public Singleton<Hedgehog>, public HedgehogEffects, public WorkQueue {
public:
    // ---- The body's clips and parameters

    static constexpr std::string_view kWalkClip = "walk";
    static constexpr std::string_view kMove = "Move";            ///< bool
    static constexpr std::string_view kStartMove = "StartMove";  ///< trigger
    static constexpr std::string_view kShow = "Show";            ///< trigger
    static constexpr std::string_view kIdle = "Idle";            ///< bool
    static constexpr std::string_view kIdleType = "IdleType";    ///< 0 or 1
    static constexpr std::string_view kGreeting = "Greeting";    ///< bool
    static constexpr std::string_view kFishing = "fishing";      ///< bool
    static constexpr std::string_view kFishCast = "fish_cast";   ///< trigger
    static constexpr std::string_view kFishPull = "fish_pull";   ///< trigger
    /// A work clip N has the bool N and the trigger N + kBeginSuffix.
    static constexpr std::string_view kBeginSuffix = "_begin";

    // ---- Rules of the walk

    /// Objects farther than this, in world units of x and y, are jumped to.
    static constexpr float kMaxWalkDistance = 60;
    /// Paths longer than this, summed cell to cell, end in a jump.
    static constexpr float kMaxPathLength = 120;
    /// How far he steps aside, at most, when he ends up hidden behind something: he stays where he worked.
    static constexpr int kStepAsideRings = 4;
    /// Game time between the start of a work clip and the step it performs.
    static constexpr double kStepSeconds = 0.5;

    /// The save record of "hedgehog.sv", members in this order.
    struct SerializationData {
        Vec3 position;
        Cell tilePosition;
        std::optional<std::string> vest;
        std::optional<std::string> hat;
        std::optional<std::string> boots;

        void Members(JsonMembers& m);
    };

    explicit Hedgehog(ValleyMode mode) : m_ValleyMode(mode) {}

    /// Makes the hedgehog of a valley below `parent`: his path finder, his puppet with its clips, clothes and
    /// face, and his effects. He stays hidden until the valley is ready.
    static Hedgehog& AddTo(Node& parent, ValleyMode mode);

    ValleyMode GetValleyMode() const { return m_ValleyMode; }

    // ---- The work queue

    /// Queues an object whose task has a newly scheduled step. An object already queued or being worked
    /// on is not queued twice; the running work takes its new steps.
    void AddAction(ActiveObject& object) override;
    /// Cancels the queued work and the running one.
    void CancelActions();
    /// Objects are queued, the walk leads to one, or one is being worked on.
    bool IsInAction() const;
    bool ContainsAction(const ActiveObject& object) const;

    // ---- Where he is

    /// Stands him on the cell's middle and makes it his current cell.
    void SetPosition(Cell cell);
    /// The cell he stands on or walks to.
    Cell CurrentPosition() const { return m_CurrentPosition; }
    /// Where he stands in the world, for the camera and the pointer arrow.
    Vec3 WorldPosition() const;
    /// The visible model, which is hidden until the valley is ready and in the modes that place objects.
    Node& Root() const;
    bool IsMoving() const { return m_IsMove; }

    /// Walks to the nearest cell of a board point. With `userControl` the order is ignored while work is
    /// queued.
    void GoToPlace(Vec2 position, bool userControl);
    /// Jumps to the free cell nearest to `cell`; ignored with `userControl` while work is queued.
    void WarpTo(Cell cell, bool userControl);
    void Stop(bool userControl);

    /// The valley has loaded and he stands in it: the quest manager switches itself on.
    Signal<> evValleyReady;

    /// May walk back into view when he stands hidden.
    bool m_AllowWalkingWhileIdle = true;
    /// World units a second.
    float m_Speed = 3;

    // ---- Clips and effects

    void StartAnimationAction(std::string_view name);
    void StopAnimationAction(std::string_view name);
    /// From the events of the work clips: the action's sound, and a shake of the worked object.
    void ShowFX(std::string_view name) override;
    /// A particle effect at a node, or at its anchor on him without one.
    void ShowParticleFX(std::string_view name, const Node* at = nullptr);
    /// Quests have him wave.
    void GreetingAnimation(bool flag);
    /// The body's animator, whose state is the clip on show.
    Animator& Body() const;

    // ---- Fishing

    void StartFishing();
    void ThrowFishingRod();
    void PullFishOut();
    void EndFishing();
    bool IsFishing() const { return m_IsFishing; }

    // ---- Clothes

    /// Puts on a clothes item by its kind; an unknown kind is ignored.
    void SetClothes(std::string_view name);
    std::optional<std::string> GetClothes(Data::ClothesType type) const;
    HedgehogClothes& Clothes() const;

    // ---- Save

    SerializationData GetSerializationData() const;
    /// Writes "hedgehog.sv"; does nothing in a friend's valley.
    static void Save(const SerializationData& data);
    /// The saved cell; false, with (0, 0), when there is no readable record.
    static bool LoadPosition(Cell& cell);
    /// Forgets the saved record and puts him back where he woke.
    void Clear();

private:
    void OnAwake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

    Routine StartRoutineBody();
    Routine WorkRoutine(Handle<ActiveObject> object, int serial);
    bool IsFrozen() const;

    void Load();
    void GotoAction();
    void WarpToAction(ActiveObject& object);
    void StartAction();
    void SetIsMove(bool move);
    void UpdateIdle(float deltaTime);
    /// Something is drawn over him, nearer to the camera.
    bool StandsHidden(const Camera& camera) const;
    /// Whether he would stand so on that cell.
    bool StandsHiddenAt(const Camera& camera, Vec2 world, float depth) const;
    /// The nearest free cell on the screen around him where nothing hides him, within kStepAsideRings; none
    /// when there is no such cell so near.
    std::optional<Cell> PlaceInSight(const Camera& camera) const;
    bool UpdatePathResult();
    void UpdateMove();
    void UpdateTurn(float deltaTime);
    void UpdateMode();
    void OnBusyGridUpdated();
    const AnimationActionData* FindAction(std::string_view name) const;
    /// Puts the node on a world point; the depth is that of the point's cell.
    void PlaceAt(Vec3 world);

    ValleyMode m_ValleyMode;
    Handle<Node> m_Root;
    Handle<HedgehogPuppet> m_Puppet;
    Handle<Animator> m_Animator;
    Handle<FindPath> m_FindPath;
    Handle<HedgehogClothes> m_Clothes;
    Handle<HedgehogEffect> m_HedgehogEffect;
    Handle<Node> m_Rod;
    std::vector<AnimationActionData> m_AnimationActionData;

    float m_IdleDelay = 5;
    std::deque<Cell> m_Path;
    Vec3 m_DefaultSpawnPosition;
    Vec2 m_MoveDirection;
    Cell m_CurrentPosition;
    /// The way he faces, as the yaw of his body: 90 looks at the camera, 270 away.
    float m_Yaw = 90;
    int m_SkipVoiceForBeginMove = 0;
    bool m_IsMove = false;
    bool m_TestEndPosition = false;
    bool m_WaitPath = false;
    bool m_GoToAction = false;
    bool m_IsFishing = false;
    bool m_Frozen = false;
    bool m_HiddenByMode = false;
    /// Counts the work started, so that a routine left behind by a cancel knows that it is over.
    int m_WorkSerial = 0;
    Connection m_BusyGrid;
    Handle<ActiveObject> m_ExecutingTaskObject;
    std::deque<Handle<ActiveObject>> m_ActionObject;
    Tween m_FxTweener;
};

}  // namespace quoffles
