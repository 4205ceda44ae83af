/*
 * Runs the hedgehog: his model, walking, idling, turning, work clips, fishing and clothes.
 * GoToPlace asks FindPath for a way; Update then polls for the result, walks the cells one by one
 * and at the end starts the action he was going to. WarpTo takes over where no path is found or it
 * is too long. An open dialog freezes all of this. The queue m_ActionObject outranks the user:
 * while it holds anything, moves asked for with userControl are refused. Much of the code
 * tolerates a missing model, path finder or sound.
 */
#include "objects/hedgehog/hedgehog.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>

#include "board/animation/import_level_data.h"
#include "board/grid/isometric.h"
#include "board/path/find_path.h"
#include "board/path/walk_ports.h"
#include "engine/animation/animator.h"
#include "engine/base/log.h"
#include "engine/base/port.h"
#include "engine/data/random.h"
#include "engine/graphics/camera.h"
#include "engine/graphics/draw_group.h"
#include "engine/graphics/hit_shape.h"
#include "engine/graphics/hit_shapes.h"
#include "engine/runtime/service.h"
#include "engine/runtime/time.h"
#include "engine/tasks/waits.h"
#include "objects/active/active_object.h"
#include "objects/hedgehog/hedgehog_clips.h"
#include "objects/hedgehog/hedgehog_clothes.h"
#include "objects/hedgehog/hedgehog_effect.h"
#include "objects/hedgehog/hedgehog_effects_catalog.h"
#include "objects/hedgehog/hedgehog_emotion.h"
#include "objects/hedgehog/hedgehog_puppet.h"
#include "ui/dialogs/dialog_manager.h"
#include "ui/images/images.h"
#include "ui/scenes/scene_director.h"
#include "ui/sound/sound_proxy.h"

namespace quoffles {
namespace {

/// Where he looks while idle: towards the camera, a little to the right.
constexpr Vec2 kIdleLook{0.5f, -1};
/// Facing the object that he works at.
constexpr float kWorkYaw = 90;
// Yaw per second: at 360 a change of 90 takes a quarter of a second, at 720 half of that.
constexpr float kTurnSpeed = 360;
constexpr float kIdleTurnSpeed = 720;
/// Where, above his feet, and how wide it is looked whether something covers him.
constexpr Vec2 kHiddenProbe{0, 0.5f};
constexpr float kHiddenProbeRadius = 0.25f;

/// The rig of the art, or none where the art is not there (as in tests of logic alone).
const AnimationSet* Rig() {
    // Both failures, an exception and an empty result, end as null with a warning, so building the
    // model goes on without art.
    try {
        const AnimationSetPtr rig = Service<ImportLevelData>().GetAnimations(HedgehogPuppet::kRigKind);
        if (!rig) Log::Warning("The art has no rig for the hedgehog");
        // The library lives as long as the run.
        return rig.get();
    } catch (const std::exception& error) {
        Log::Warning("The hedgehog is drawn without art: {}", error.what());
        return nullptr;
    }
}

}  // namespace

void Hedgehog::SerializationData::Members(JsonMembers& m) {
    m("position", position);
    m("tilePosition", tilePosition);
    m("vest", vest);
    m("hat", hat);
    m("boots", boots);
}

// The puppet is built first, because the body clips, the clothes and the face's animator on the
// head joint are all given the puppet or a part of it. The rod gets its own animator only if the
// puppet has that tool.
Node& BuildHedgehogModel(Node& parent) {
    Node& model = parent.AddChild("Model");
    model.Add<DrawGroup>();
    HedgehogPuppet& puppet = model.Add<HedgehogPuppet>();
    puppet.Build(Rig());
    AddBodyClips(model.Add<Animator>(), puppet);
    model.Add<DisableByEvent>();
    puppet.Dress(model.Add<HedgehogClothes>());
    Animator& face = puppet.JointNode(Joint::Head).Add<Animator>();
    AddFaceClips(face, puppet);
    model.Add<HedgehogEmotion>(face);
    if (Node* rod = puppet.Tool("rod")) AddRodClips(rod->Add<Animator>());
    return model;
}

Hedgehog& Hedgehog::AddTo(Node& parent, ValleyMode mode) {
    Hedgehog* made = nullptr;
    parent.AddChild("Hedgehog", [&](Node& node) {
        node.Add<FindPath>();
        Node& model = BuildHedgehogModel(node);
        AddHedgehogEffects(node.AddChild("Effects").Add<HedgehogEffect>(), model);
        // Added last, because OnAwake looks for FindPath and "Model" on this node and keeps what
        // it finds.
        made = &node.Add<Hedgehog>(mode);
    });
    return *made;
}

// ---- Lifecycle

void Hedgehog::OnAwake() {
    Port<HedgehogEffects>::Provide(*this);
    Port<WorkQueue>::Provide(*this);
    Node& node = GetNode();
    m_FindPath = node.Get<FindPath>();
    if (Node* model = node.Find("Model")) {
        m_Root = *model;
        m_Puppet = model->Get<HedgehogPuppet>();
        m_Animator = model->Get<Animator>();
        m_Clothes = model->Get<HedgehogClothes>();
        if (m_Puppet) {
            m_AnimationActionData = WorkActions(*m_Puppet);
            if (Node* rod = m_Puppet->Tool("rod")) m_Rod = *rod;
        }
    }
    // Taken before Start runs, so it is the place where the node was put at creation.
    m_DefaultSpawnPosition = node.WorldPosition();
    if (SceneDirector::HasInstance()) {
        SceneDirector::Instance()->evWillUloadScene.Connect(*this, [this](const std::string& scene) {
            // Leaving either valley cancels his actions, as the objects they belong to go with the
            // scene.
            if (scene == SceneDirector::SCENE_GAME || scene == SceneDirector::SCENE_FRIEND_FARM)
                CancelActions();
        });
    }
}

void Hedgehog::Start() {
    StartRoutine(StartRoutineBody());
}

Routine Hedgehog::StartRoutineBody() {
    if (Node* effects = GetNode().Find("Effects")) m_HedgehogEffect = effects->Get<HedgehogEffect>();
    // Hidden while Load runs, so that he is not seen at a place he is about to leave.
    if (m_Root) m_Root->SetActive(false);
    Load();
    const auto show = [this] {
        if (m_Root) m_Root->SetActive(true);
        if (m_Animator) m_Animator->SetTrigger(kShow);
    };
    // In the own valley he appears right after loading his state; in a friend's he waits until the
    // level is loaded. In both cases he is visible before evValleyReady is raised.
    if (m_ValleyMode == ValleyMode::SELF) show();
    co_await Until([] {
        const auto& status = Port<LevelImportStatus>::Get();
        return status && status->IsLevelLoaded();
    });
    if (m_ValleyMode == ValleyMode::FRIEND) show();
    evValleyReady.RaiseGuarded();
    // Connected only once the level is loaded, so grid changes made while it loads do not move
    // him.
    if (const auto& loaded = Port<LoadedBoard>::Get()) {
        if (Board* board = loaded->GetLoadedBoard())
            m_BusyGrid = board->evBusyGridUpdate.Connect(*this, [this] { OnBusyGridUpdated(); });
    }
}

void Hedgehog::OnDestroy() {
    m_BusyGrid.Disconnect();
    if (m_FxTweener.IsAlive()) m_FxTweener.Complete();
    Singleton::OnDestroy();
}

// Reacts to cells being taken or freed. If his own cell is still free, only the end of a walk to
// work matters; if it is taken, he is moved off it at once and sets out for his action again.
void Hedgehog::OnBusyGridUpdated() {
    const auto& loaded = Port<LoadedBoard>::Get();
    Board* board = loaded ? loaded->GetLoadedBoard() : nullptr;
    if (!board) return;
    const GameGrid& grid = board->Grid();
    // Cells outside the grid count as not blocked; inside it, a path level of 1 or more blocks.
    const auto blocked = [&grid](Cell cell) { return grid.IsInGrid(cell) && grid.GetPathLevel(cell) >= 1; };
    if (!blocked(m_CurrentPosition)) {
        // Where he walks to work is taken: he makes for the object's place anew.
        if (m_GoToAction && !m_Path.empty() && blocked(m_Path.back())) GotoAction();
        return;
    }
    // Called with false so that the old path is dropped even while actions are queued.
    Stop(false);
    // At work he goes on from where the object is worked at now, not from wherever is free beside him.
    ActiveObject* working = m_ExecutingTaskObject.Get();
    WarpTo(working && m_FindPath ? m_FindPath->GetWorkPlace(*working) : m_CurrentPosition, false);
    if (m_GoToAction) GotoAction();
}

// ---- Where he is

Node& Hedgehog::Root() const {
    return m_Root ? *m_Root : GetNode();
}

Vec3 Hedgehog::WorldPosition() const {
    return GetNode().WorldPosition();
}

Animator& Hedgehog::Body() const {
    if (!m_Animator) throw std::logic_error("The hedgehog has no body");
    return *m_Animator;
}

HedgehogClothes& Hedgehog::Clothes() const {
    if (!m_Clothes) throw std::logic_error("The hedgehog has no clothes");
    return *m_Clothes;
}

// Depth follows from the cell under the point, so placing him also sorts him among the board's
// objects.
void Hedgehog::PlaceAt(Vec3 world) {
    const Cell cell = Isometric::ScreenToPos(Vec2(world));
    GetNode().SetWorldPosition({world.x, world.y, FigureDepth(cell)});
}

// Node and m_CurrentPosition change together here; path searches start from the cell, not from the
// node.
void Hedgehog::SetPosition(Cell cell) {
    PlaceAt(Isometric::PosToScreen(Vec2(cell)));
    m_CurrentPosition = cell;
}

void Hedgehog::GoToPlace(Vec2 position, bool userControl) {
    // A walk asked for by the user gives way to queued work.
    if (!m_ActionObject.empty() && userControl) return;
    Stop(true);
    // Rounded to the nearest cell; by the default rounding mode halves go to the even number, so
    // 2.5 gives 2 and 3.5 gives 4.
    const Cell cell(static_cast<int>(std::nearbyint(position.x)),
                    static_cast<int>(std::nearbyint(position.y)));
    // If no search can be started he is put there directly, and the action is started at once,
    // since no walk will end to start it.
    if (!m_FindPath || !m_FindPath->CreatePath(m_CurrentPosition, cell)) {
        WarpTo(cell, userControl);
        StartAction();
        return;
    }
    // The search is answered later: Update polls UpdatePathResult for as long as this is set.
    m_WaitPath = true;
}

void Hedgehog::WarpTo(Cell cell, bool userControl) {
    if (!m_ActionObject.empty() && userControl) return;
    Stop(userControl);
    // The cell asked for may be taken, so he lands on the free place that the path finder gives
    // for it.
    const Cell free =
        m_FindPath ? m_FindPath->GetFreePlace(static_cast<float>(cell.x), static_cast<float>(cell.y), false)
                   : cell;
    SetPosition(free);
    if (m_Animator) m_Animator->SetTrigger(kShow);
}

void Hedgehog::Stop(bool userControl) {
    if (m_Animator) m_Animator->Set(kMove, 0);
    // With queued actions a stop by the user only zeroes the walk value above; path and movement
    // flag stay as they are.
    if (userControl && !m_ActionObject.empty()) return;
    SetIsMove(false);
    m_MoveDirection = {};
    m_Path.clear();
    // Having come to rest somewhere new, he checks at the next idle moment whether he can be seen
    // there.
    m_TestEndPosition = true;
}

void Hedgehog::SetIsMove(bool move) {
    // Only a change counts, so UpdateMove may call this each frame without restarting the walking
    // sound.
    if (move == m_IsMove) return;
    m_IsMove = move;
    if (!SoundProxy::HasInstance()) return;
    SoundProxy& sound = *SoundProxy::Instance();
    const std::string_view walk = Sound::KeyOf(Sound::SoundSFXVariant::walk);
    if (!move) {
        sound.StopSFX(walk);
        return;
    }
    Random& random = Service<Random>();
    // A voice is followed by a drawn number of silent starts: after drawing 3, the next three
    // walks count down to 0 and the fourth speaks again.
    if (m_SkipVoiceForBeginMove <= 0) {
        static constexpr std::array kVoices{"v_move1", "v_move2"};
        sound.PlayVoice(kVoices[random.Index(kVoices.size())]);
        m_SkipVoiceForBeginMove = random.Range(1, 10);
    } else {
        --m_SkipVoiceForBeginMove;
    }
    sound.PlaySFX(walk, 1);
}

// ---- Every frame

bool Hedgehog::IsFrozen() const {
    return DialogManager::HasInstance() && DialogManager::Instance()->HasOpenedDialogs();
}

void Hedgehog::Update() {
    if (!DialogManager::HasInstance()) return;
    UpdateMode();
    const bool frozen = IsFrozen();
    // The animator's speed is set only when the state changes, not in each frame.
    if (frozen != m_Frozen) {
        m_Frozen = frozen;
        if (m_Animator) m_Animator->SetSpeed(frozen ? 0.0f : 1.0f);
    }
    if (frozen) return;
    const float deltaTime = Time::Delta();
    UpdateIdle(deltaTime);
    // True means that he was just warped to his action's object, so nothing else moves him in this
    // frame.
    if (m_WaitPath && UpdatePathResult()) return;
    UpdateMove();
    // He moves only while the walk clip itself plays; during the clip that starts the walk he
    // would otherwise slide.
    if (m_IsMove && m_Animator && m_Animator->CurrentState() == kWalkClip) {
        const Vec2 step = m_MoveDirection * m_Speed * deltaTime;
        const Vec3 here = GetNode().WorldPosition();
        GetNode().SetWorldPosition({here.x + step.x, here.y + step.y, FigureDepth(m_CurrentPosition)});
    }
    UpdateTurn(deltaTime);
}

void Hedgehog::UpdateIdle(float deltaTime) {
    // A delay that is already negative keeps idling off. The countdown itself goes below zero only
    // within this call, which then draws a new delay.
    if (m_IdleDelay < 0 || m_IsMove || m_IsFishing || m_ExecutingTaskObject) return;
    m_IdleDelay -= deltaTime;
    if (m_IdleDelay >= 0) return;
    Random& random = Service<Random>();
    // The first idle moment after a stop is spent on looking whether he is hidden. If he is and
    // steps aside, or may not walk, the flag is set again, which skips the idle clip below and
    // repeats the check later. In sight, or with no place to go, he plays the clip.
    if (m_TestEndPosition) {
        m_TestEndPosition = false;
        // Hidden behind something drawn in front of him: he steps out into sight, beside where he worked.
        // With no such place near he stays, rather than cross the valley to the middle of the view.
        if (Camera* camera = Camera::Main(); camera && StandsHidden(*camera)) {
            if (!m_AllowWalkingWhileIdle || !m_FindPath) {
                m_TestEndPosition = true;
            } else if (const std::optional<Cell> place = PlaceInSight(*camera)) {
                m_TestEndPosition = true;
                GoToPlace(Vec2(*place), true);
            }
        }
        m_IdleDelay = static_cast<float>(random.Range(4, 6));
    } else {
        m_IdleDelay = static_cast<float>(random.Range(2, 4));
    }
    if (m_TestEndPosition || !m_Animator) return;
    m_Animator->Set(kIdleType, static_cast<float>(random.Range(0, 2)));
    m_Animator->Set(kIdle, 1);
}

bool Hedgehog::StandsHidden(const Camera& camera) const {
    const Vec3 here = WorldPosition();
    return StandsHiddenAt(camera, Vec2(here), here.z);
}

// Tests any spot, not just where he stands. Smaller depths are nearer the camera, and the upper
// limit is the next float below the given depth, so shapes at exactly that depth do not count as
// covering him.
bool Hedgehog::StandsHiddenAt(const Camera& camera, Vec2 world, float depth) const {
    // What is drawn over his middle, between the camera and him; he does not hide himself.
    const HitQuery query{.point = world + kHiddenProbe,
                         .radius = kHiddenProbeRadius,
                         .minDepth = camera.GetNode().WorldPosition().z,
                         .maxDepth = std::nextafter(depth, -std::numeric_limits<float>::infinity())};
    // His own shapes are left out: for another cell's depth they could lie in front and make a
    // free place look covered.
    return std::ranges::any_of(Service<HitShapes>().All(query),
                               [this](const HitShape* hit) { return !hit->GetNode().IsWithin(GetNode()); });
}

std::optional<Cell> Hedgehog::PlaceInSight(const Camera& camera) const {
    if (!m_FindPath) return std::nullopt;
    const Cell here = m_CurrentPosition;
    // Rings of cells around him, nearest first: 8 cells at distance 1, 16 at distance 2. An outer
    // ring is tried only if the inner one has no fit place.
    for (int ring = 1; ring <= kStepAsideRings; ++ring) {
        std::optional<Cell> best;
        float bestDistance = 0;
        for (int dy = -ring; dy <= ring; ++dy) {
            for (int dx = -ring; dx <= ring; ++dx) {
                // Skips the inside of the square, which earlier rings have covered.
                if (std::max(std::abs(dx), std::abs(dy)) != ring) continue;
                const Cell cell = here + Vec2i(dx, dy);
                // Free to stand on and on the screen, which is when the search from it answers itself.
                const Vec2 at(cell);
                if (m_FindPath->GetFreePlace(at.x, at.y, true) != cell) continue;
                if (StandsHiddenAt(camera, Vec2(Isometric::PosToScreen(at)), FigureDepth(cell))) continue;
                const float distance = glm::length(Vec2(dx, dy));
                // Straight neighbours beat corners, 1 against about 1.41. Ties keep the first
                // found, so with all of ring 1 free the choice is dx 0, dy -1.
                if (!best || distance < bestDistance) {
                    best = cell;
                    bestDistance = distance;
                }
            }
        }
        if (best) return best;
    }
    return std::nullopt;
}

// Takes the answer of a running search. While it is neither ready nor failed, m_WaitPath stays set
// and the frame goes on. The result is true only when he was warped to his action's object.
bool Hedgehog::UpdatePathResult() {
    if (!m_FindPath) return false;
    if (m_FindPath->IsReady()) {
        m_WaitPath = false;
        m_Path = m_FindPath->GetPath();
        // Too long a way is not walked: he is warped to the object he was going to work at or,
        // without one, to the path's last cell.
        if (m_FindPath->GetRealLength() > kMaxPathLength) {
            if (m_GoToAction) {
                m_Path.clear();
                m_GoToAction = false;
                if (!m_ActionObject.empty() && m_ActionObject.front()) WarpToAction(*m_ActionObject.front());
                return true;
            }
            // The cell is passed by value, so WarpTo may empty m_Path through Stop while still
            // using it.
            if (!m_Path.empty()) WarpTo(m_Path.back(), true);
            m_Path.clear();
        }
        return false;
    }
    if (!m_FindPath->IsError()) return false;
    Log::Warning("No path found");
    m_WaitPath = false;
    if (m_GoToAction) {
        m_GoToAction = false;
        if (!m_ActionObject.empty() && m_ActionObject.front()) WarpToAction(*m_ActionObject.front());
        return true;
    }
    // With no action to reach, a failed search leaves him where he is, and idling starts over.
    m_IdleDelay = static_cast<float>(Service<Random>().Range(2, 4));
    return false;
}

void Hedgehog::UpdateMove() {
    if (m_Path.empty()) return;
    const Vec2 here(GetNode().WorldPosition());
    const Cell standing = Isometric::ScreenToPos(here);
    const Vec2 toNext = Vec2(Isometric::PosToScreen(Vec2(m_Path.front()))) - here;
    // Both cells are whole numbers, so a distance under 0.5 means that he stands in the next cell.
    // The dot product catches a long frame that carried him past its middle: the point then lies
    // behind his direction of travel.
    if (glm::distance(Vec2(standing), Vec2(m_Path.front())) < 0.5f || glm::dot(toNext, m_MoveDirection) < 0) {
        m_Path.pop_front();
        if (m_Path.empty()) {
            Stop(false);
            if (m_GoToAction) {
                // Cleared before the action starts, so that this arrival starts it once.
                m_GoToAction = false;
                StartAction();
            }
            return;
        }
    }
    // While he walks this is the cell he is heading for, not the one under his feet; his depth and
    // any new search use it.
    m_CurrentPosition = m_Path.front();
    const Vec2 way = Vec2(Isometric::PosToScreen(Vec2(m_CurrentPosition))) - here;
    // Normalizing a zero vector would give NaN and spoil his position.
    m_MoveDirection = glm::length(way) > 0 ? glm::normalize(way) : Vec2();
    if (m_Animator) {
        // Tests m_IsMove before SetIsMove sets it below, so the start trigger fires once per walk
        // and not at each cell.
        if (!m_IsMove) m_Animator->SetTrigger(kStartMove);
        m_Animator->Set(kMove, 1);
    }
    SetIsMove(true);
}

void Hedgehog::UpdateTurn(float deltaTime) {
    // While fishing the view is fixed by StartFishing; calling Face here would turn him out of it.
    if (m_IsFishing) return;
    if (m_IsMove) {
        if (m_Animator && m_Animator->CurrentState() == kWalkClip && glm::length(m_MoveDirection) > 0)
            m_Yaw = TurnToward(m_Yaw, YawOf(m_MoveDirection), kTurnSpeed * deltaTime);
    } else if (m_ExecutingTaskObject) {
        m_Yaw = TurnToward(m_Yaw, kWorkYaw, kTurnSpeed * deltaTime);
    } else {
        m_Yaw = TurnToward(m_Yaw, YawOf(kIdleLook), kIdleTurnSpeed * deltaTime);
    }
    if (m_Puppet) m_Puppet->Face(m_Yaw);
}

// ---- Clips and effects

const AnimationActionData* Hedgehog::FindAction(std::string_view name) const {
    for (const AnimationActionData& data : m_AnimationActionData) {
        if (data.baseTrigger == name) return &data;
    }
    Log::Warning("Animation {} is unknown", name);
    return nullptr;
}

// Starts a work clip together with its sound and tool. The animator value named after the clip
// marks it as running, so a repeated call neither restarts the clip nor adds a second looping
// sound.
void Hedgehog::StartAnimationAction(std::string_view name) {
    const AnimationActionData* data = FindAction(name);
    if (!data || !m_Animator || m_Animator->Get(name) != 0) return;
    if (!data->sfx.empty() && data->loop && SoundProxy::HasInstance())
        SoundProxy::Instance()->PlaySFX(Sound::KeyOf(Service<Random>().Pick(data->sfx)), 1);
    m_Animator->Set(name, 1);
    m_Animator->SetTrigger(std::string(name) + std::string(kBeginSuffix));
    if (data->device) {
        data->device->SetActive(true);
        if (Animator* device = data->device->Get<Animator>()) device->Set("active", 1);
    }
}

void Hedgehog::StopAnimationAction(std::string_view name) {
    if (m_FxTweener.IsAlive()) m_FxTweener.Complete();
    const AnimationActionData* data = FindAction(name);
    if (!data || !m_Animator || m_Animator->Get(name) == 0) return;
    if (data->loop && SoundProxy::HasInstance()) {
        // The start picked one variant at random and did not keep which, so all of them are
        // stopped.
        for (const Sound::SoundSFXVariant sound : data->sfx)
            SoundProxy::Instance()->StopSFX(Sound::KeyOf(sound));
    }
    m_Animator->Set(name, 0);
    if (data->device) {
        // The flag is lowered while the tool is still active, mirroring the start, which activates
        // the tool first.
        if (Animator* device = data->device->Get<Animator>()) device->Set("active", 0);
        data->device->SetActive(false);
    }
}

void Hedgehog::ShowParticleFX(std::string_view name, const Node* at) {
    if (m_HedgehogEffect) m_HedgehogEffect->ShowEffectAtPosition(name, at);
}

void Hedgehog::GreetingAnimation(bool flag) {
    if (m_Animator) m_Animator->Set(kGreeting, flag ? 1.0f : 0.0f);
}

// ---- Fishing

void Hedgehog::StartFishing() {
    m_IsFishing = true;
    // Turns him to the front and flips the mirroring; EndFishing flips it back, so the two calls
    // must come in pairs.
    if (m_Puppet) m_Puppet->SetView(HedgehogPuppet::View::Front, !m_Puppet->IsMirrored());
    // Not shown while he fishes; it is the yaw from which he turns back to his idle look
    // afterwards.
    m_Yaw = 230;
    if (m_Rod) m_Rod->SetActive(true);
    if (m_Animator) m_Animator->Set(kFishing, 1);
    ThrowFishingRod();
}

void Hedgehog::ThrowFishingRod() {
    if (m_Animator) m_Animator->SetTrigger(kFishCast);
    if (m_Rod) {
        if (Animator* rod = m_Rod->Get<Animator>()) rod->SetTrigger("Cast");
    }
}

void Hedgehog::PullFishOut() {
    if (m_Animator) m_Animator->SetTrigger(kFishPull);
    if (m_Rod) {
        if (Animator* rod = m_Rod->Get<Animator>()) rod->SetTrigger("Pull");
    }
}

void Hedgehog::EndFishing() {
    m_IsFishing = false;
    if (m_Puppet) m_Puppet->SetView(m_Puppet->GetView(), !m_Puppet->IsMirrored());
    if (m_Rod) m_Rod->SetActive(false);
    if (m_Animator) m_Animator->Set(kFishing, 0);
}

// ---- Clothes

void Hedgehog::SetClothes(std::string_view name) {
    // Without a model this does nothing, unlike Clothes(), which throws.
    if (m_Clothes) m_Clothes->SetClothes(name);
}

std::optional<std::string> Hedgehog::GetClothes(Data::ClothesType type) const {
    return m_Clothes ? m_Clothes->GetClothes(type) : std::nullopt;
}

}  // namespace quoffles
