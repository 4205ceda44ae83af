/*
 * Runs a party as a state machine stepped by Update: guests are added while waiting, mill about,
 * take their places, dance, and mill about again until the time runs out or Stop is called.
 * StartParty sets the building, the timer and the mode, and starts FireworkShow, a routine running
 * beside Update that watches the same m_Timer and m_Mode and launches bursts only during dances.
 * Guests and bursts are held by handles, which are checked before use because the nodes behind
 * them can go first. OnAwake has to run before StartParty, since the show dereferences the node
 * made there.
 */
#include "features/festivals/party_controller.h"

#include <cmath>
#include <numbers>

#include <glm/geometric.hpp>

#include "board/grid/isometric.h"
#include "board/objects/board_object.h"
#include "board/path/find_path.h"
#include "core/display/fps.h"
#include "engine/data/random.h"
#include "engine/graphics/particle_emitter.h"
#include "engine/runtime/service.h"
#include "engine/runtime/time.h"
#include "engine/scene/node.h"
#include "engine/tasks/waits.h"
#include "features/festivals/npc_walk.h"
#include "ui/effects/fireworks.h"

namespace quoffles::Festivals {
namespace {

constexpr float kPi = std::numbers::pi_v<float>;
/// Guests farther than this, in world units, are gone once the party has stopped.
constexpr float kGoneDistance = 5;
constexpr float kFirstRelaxSeconds = 5;
constexpr float kSpentFireworksSeconds = 5;
/// The big single bursts are this much larger than the small ones.
constexpr float kSingleScale = 2.5f;

Random& Rng() {
    return Service<Random>();
}

float RandomAngle() {
    return Rng().Range(-kPi, kPi);
}

// The angle is measured from the y axis: angle 0 at distance 10 adds (0, 10), and a quarter turn
// adds (10, 0). Rounding to the nearest cell keeps the ring even, where plain truncation would
// pull cells towards the centre.
Cell Along(Cell from, float angle, int distance) {
    return from + Cell(static_cast<int>(std::lround(std::sin(angle) * distance)),
                       static_cast<int>(std::lround(std::cos(angle) * distance)));
}

/// The free cell nearest to `cell`, or the cell itself without a finder.
Cell FreeNear(NpcWalk& guest, Cell cell) {
    FindPath* finder = guest.GetFindPath();
    return finder ? finder->GetFreePlace(static_cast<float>(cell.x), static_cast<float>(cell.y), false)
                  : cell;
}

/// The small bursts of sparks, and the big ones.
NodeTemplate FireworkTemplate(bool single, int kind) {
    // A big burst ignores `kind`, so the caller may pass whatever it has drawn.
    if (single) return FX::GoldBurst();
    switch (kind % 3) {
        case 0:
            return FX::GoldBurst();
        case 1:
            return FX::BerryBurst();
        default:
            return FX::MeadowBurst();
    }
}

}  // namespace

PartyController::PartyController(GuestFactory guests) : m_Guests(std::move(guests)) {}

void PartyController::OnAwake() {
    m_FireworksBase = GetNode().AddChild("fireworksBase");
}

Cell PartyController::BuildingCell() const {
    return m_Building ? m_Building->Position() : Cell();
}

Vec3 PartyController::BuildingWorld() const {
    return m_Building ? m_Building->GetNode().WorldPosition() : Vec3();
}

Vec2i PartyController::BuildingSize() const {
    return m_Building ? m_Building->Size() : Vec2i(1, 1);
}

// Guests of an earlier party are kept: the wait mode only fills up the missing ones, and with a
// full party the next Update goes straight on to relax. The old show is cancelled first, so two
// shows never launch bursts at once, and the new one reads the new building's place and size.
void PartyController::StartParty(BoardObject& building, float duration) {
    m_Building = building;
    m_Timer = duration;
    m_Mode = Mode::wait;
    m_Show.Cancel();
    m_Show = StartRoutine(FireworkShow());
}

// Only begins the end. Setting the mode hands the guests to the stop branch of Update, which walks
// them off, and the show notices the same change at its next wait and clears up after itself.
void PartyController::Stop() {
    m_Timer = 0;
    m_Mode = Mode::stop;
    // The guests leave without dancing on, and the frame rate of a dance is given back.
    for (Participant& participant : m_Participants)
        if (participant.behavior) participant.behavior->StopDancing();
    // The flag records that this party asked for the high rate, so a stop outside a dance leaves
    // the frame rate alone.
    if (m_HighFrameRate) FPS::UseMinFPS();
    m_HighFrameRate = false;
}

int PartyController::LiveFireworks() const {
    return m_FireworksBase ? static_cast<int>(m_FireworksBase->ChildCount()) : 0;
}

// ---- The guests

void PartyController::AddParticipant() {
    // Without a factory no guest is ever added, so a party that wants guests stays in the wait
    // mode.
    if (!m_Guests) return;
    // The counter is never reset, so names stay distinct across parties: "#0", "#1" and so on.
    Node& holder = GetNode().AddChild("#" + std::to_string(m_GuestsMade++));
    NpcWalk& guest = m_Guests(holder);
    m_Participants.push_back({.ready = false, .timer = 2, .behavior = guest});
    PlaceRandom(guest);
}

// Puts the guest down at once, at least 10 cells out, unlike WalkRandom and Leave, which give it a
// walk.
void PartyController::PlaceRandom(NpcWalk& guest) {
    const float angle = RandomAngle();
    const int distance = Rng().Range(10, 100);
    guest.PlaceAt(FreeNear(guest, Along(BuildingCell(), angle, distance)));
}

void PartyController::WalkRandom(NpcWalk& guest) {
    Random& random = Rng();
    const int i = random.Range(-10, 10);
    const int j = random.Range(-10, 10);
    // The target is up to 10 cells away on each axis and is not checked for being free. The random
    // stop angle keeps the resting guests from all facing one way.
    guest.GoToPosition(BuildingCell() + Cell(i, j));
    guest.SetStopAngle(RandomAngle());
}

void PartyController::Leave(NpcWalk& guest) {
    const float angle = RandomAngle();
    const int distance = Rng().Range(50, 100);
    guest.GoToPosition(FreeNear(guest, Along(BuildingCell(), angle, distance)));
}

// Lost guests are skipped, so one whose node is gone can't hold up the next dance.
bool PartyController::AnyWalking() const {
    for (const Participant& participant : m_Participants)
        if (participant.behavior && participant.behavior->IsWalk()) return true;
    return false;
}

void PartyController::ArrangeDance() {
    const Cell building = BuildingCell();
    // With the building at (50, 50) and the default offset (2, 3) the corner is (48, 47), and the
    // other two dancers stand at (44, 47) and (48, 43).
    const Cell corner = building - dancingOffset;
    const Cell places[] = {corner, corner + Cell(-4, 0), corner + Cell(0, -4)};
    const Vec2i size = BuildingSize();
    Random& random = Rng();
    m_NumberDancers = 0;
    for (std::size_t index = 0; index < m_Participants.size(); ++index) {
        NpcWalk* guest = m_Participants[index].behavior.Get();
        if (!guest) continue;
        if (index < std::size(places)) {
            const bool walks = guest->GoToPosition(places[index]);
            guest->SetStopDirection(walks ? Vec2(0, -1) : Vec2(0, 1));
            ++m_NumberDancers;
            continue;
        }
        Cell spot;
        // Watchers split about evenly between two sides of the building. Their offsets are zero or
        // positive, while the triangle lies at lower coordinates, so they keep clear of the
        // dancers.
        if (random.Range(0, 10) < 5) {
            spot = building + Cell(random.Range(0, size.x), random.Range(1, 4));
        } else {
            spot = building + Cell(random.Range(2, 4), random.Range(0, size.y));
        }
        guest->GoToPosition(spot);
        guest->SetStopDirection({0, 1});
    }
    // The walks have only been ordered here; Update starts the dance once nobody is walking any
    // more.
    m_Mode = Mode::prepareForDancing;
}

// A guest first has to become ready, which its path finder decides, and is then sent on short
// walks. The timer runs only while it stands: the first rest lasts 2 seconds, as set in
// AddParticipant, and later ones 1 second.
void PartyController::Wander(float deltaTime) {
    for (Participant& participant : m_Participants) {
        NpcWalk* guest = participant.behavior.Get();
        if (!guest) continue;
        if (participant.ready) {
            if (guest->IsWalk()) continue;
            participant.timer -= deltaTime;
            if (participant.timer <= 0) {
                participant.timer = 1;
                WalkRandom(*guest);
            }
            continue;
        }
        FindPath* finder = guest->GetFindPath();
        // A failed path means a bad starting place, so the guest is put down elsewhere and tries
        // again. It stays unready, and the finder is asked again on the next update.
        if (finder && finder->IsError()) {
            PlaceRandom(*guest);
            WalkRandom(*guest);
        } else if (!finder || finder->IsReady()) {
            participant.ready = true;
        }
    }
}

void PartyController::Update() {
    const float deltaTime = Time::Delta();
    if (m_Mode == Mode::stop) {
        if (m_Participants.empty()) return;
        // Only standing guests get a far target, so a walk under way is finished first and not
        // replaced on each frame.
        for (Participant& participant : m_Participants)
            if (participant.behavior && !participant.behavior->IsWalk()) Leave(*participant.behavior);
        const Vec3 building = BuildingWorld();
        std::erase_if(m_Participants, [&](const Participant& participant) {
            if (!participant.behavior) return true;
            if (glm::distance(participant.behavior->GetNode().WorldPosition(), building) <= kGoneDistance)
                return false;
            // The node goes before the entry that leads to it is erased. Once the list is empty,
            // later updates return at once.
            participant.behavior->GetNode().Destroy();
            return true;
        });
        return;
    }
    if (m_Mode == Mode::wait) {
        if (std::ssize(m_Participants) < participantsMax) {
            // The timer starts at 0, so the first guest comes at once. The other nine of ten
            // follow at gaps of 0.1 to 1 second, which takes roughly 1 to 9 seconds.
            m_AddTimer -= deltaTime;
            if (m_AddTimer <= 0) {
                AddParticipant();
                m_AddTimer = Rng().Range(0.1f, 1.0f);
            }
        }
        if (std::ssize(m_Participants) >= participantsMax) {
            m_RelaxTimer = kFirstRelaxSeconds;
            m_Mode = Mode::relax;
        }
    }
    // Once the time is used up the steps below no longer run, and the guests stay until Stop or a
    // new StartParty.
    if (m_Timer <= 0) return;
    if (m_Mode != Mode::dancing) m_Timer -= deltaTime;
    switch (m_Mode) {
        case Mode::wait:
            Wander(deltaTime);
            break;
        case Mode::relax:
            // Relaxing has two parts: while the timer runs the guests are sent about, and after
            // that no new walks are given, so the last ones end and the places can be handed out
            // to standing guests.
            if (m_RelaxTimer > 0) {
                m_RelaxTimer -= deltaTime;
                Wander(deltaTime);
            } else if (!AnyWalking()) {
                ArrangeDance();
            }
            break;
        case Mode::prepareForDancing:
            if (!AnyWalking()) {
                m_DancingTimer = static_cast<float>(Rng().Range(60, 90));
                m_Mode = Mode::dancing;
                FPS::UseMaxFPS();
                m_HighFrameRate = true;
                for (Participant& participant : m_Participants)
                    if (participant.behavior) participant.behavior->StartDancing();
            }
            break;
        case Mode::dancing:
            if (m_DancingTimer > 0) {
                m_DancingTimer -= deltaTime;
                m_TypeDanceTimer -= deltaTime;
                // This timer is not reset between dances. It starts at 0, so the very first dance
                // picks a figure on its first step; later ones carry on with what was left.
                if (m_TypeDanceTimer < 0) {
                    m_TypeDanceTimer = static_cast<float>(Rng().Range(2, 5));
                    const int figure = Rng().Range(0, NpcWalk::kDanceFigures);
                    // One figure is drawn for the whole group, so the dancers move alike. The
                    // watchers were started too but are not given figures here.
                    for (int i = 0; i < m_NumberDancers && i < std::ssize(m_Participants); ++i)
                        if (m_Participants[i].behavior) m_Participants[i].behavior->SelectDance(figure);
                }
            } else {
                for (Participant& participant : m_Participants)
                    if (participant.behavior) participant.behavior->StopDancing();
                m_Mode = Mode::relax;
                m_RelaxTimer = static_cast<float>(Rng().Range(15, 60));
                if (m_HighFrameRate) FPS::UseMinFPS();
                m_HighFrameRate = false;
            }
            break;
        case Mode::stop:
            break;
    }
}

// ---- The fireworks

void PartyController::Firework(Node& base, bool single, int kind, Vec2i offset,
                               std::vector<Handle<Node>>& show) {
    Node& firework = base.AddChild("Firework", FireworkTemplate(single, kind));
    // The offset is subtracted from the building's cell, so for a building of 4 by 4 the offset
    // (2, 2) lies 2 cells lower on both axes. Depth comes from the base, not from the projection.
    const Vec3 world = Isometric::PosToScreen(Vec2(BuildingCell() - offset));
    firework.SetWorldPosition({world.x, world.y, base.WorldPosition().z});
    if (single) firework.SetScale({kSingleScale, kSingleScale});
    for (ParticleEmitter* emitter : firework.FindAllInChildren<ParticleEmitter>(Search::All)) {
        // Each emitter is stopped before its settings change and then played anew, so the whole
        // run is a single burst of 1 second, whatever the template had set.
        emitter->Stop();
        emitter->Style().duration = 1;
        emitter->Style().looping = false;
        emitter->Play();
    }
    show.push_back(firework);
}

// Each pass waits for a dance, plays one pattern and retires its bursts. The place and size are
// read once, so a party at another building needs a new routine. A stop is noticed only between
// patterns, after which the last sparks get 5 seconds.
Routine PartyController::FireworkShow() {
    Node& base = *m_FireworksBase;
    base.SetWorldPosition(BuildingWorld());
    const Vec2i size = BuildingSize();
    Random& random = Rng();
    for (;;) {
        co_await Until([this] { return m_Timer <= 0 || m_Mode == Mode::dancing || m_Mode == Mode::stop; });
        if (m_Timer <= 0 || m_Mode == Mode::stop) {
            co_await Seconds(kSpentFireworksSeconds);
            for (Handle<Node>& spent : m_Spent)
                if (spent) spent->Destroy();
            m_Spent.clear();
            co_return;
        }
        // Handles turn empty when the delayed destruction below has happened; dropping them keeps
        // the list short over a long party.
        std::erase_if(m_Spent, [](const Handle<Node>& spent) { return !spent; });
        std::vector<Handle<Node>> show;
        const int kind = random.Range(0, 3);
        // Draws other than 0, 1 and 2 all end in the single big burst, which makes it the most
        // frequent pattern.
        switch (random.Range(0, 6)) {
            case 0: {
                const int count = random.Range(5, 10);
                for (int n = 0; n < count; ++n) {
                    Firework(base, false, random.Range(0, 3),
                             {random.Range(0, size.x), random.Range(0, size.y)}, show);
                    co_await Seconds(0.2);
                }
                co_await Seconds(random.Range(0.5f, 2.0f));
                break;
            }
            case 1: {
                // Runs once round the outline in steps of 2. For a size of 4 by 4 the offsets are
                // (0, 0), (2, 0), (4, 0), (4, 2), (4, 4), (2, 4), (0, 4) and (0, 2): eight bursts,
                // 0.1 seconds apart.
                Vec2i at{0, 0};
                for (; at.x < size.x; at.x += 2) {
                    Firework(base, false, kind, at, show);
                    co_await Seconds(0.1);
                }
                for (; at.y < size.y; at.y += 2) {
                    Firework(base, false, kind, at, show);
                    co_await Seconds(0.1);
                }
                for (; at.x > 0; at.x -= 2) {
                    Firework(base, false, kind, at, show);
                    co_await Seconds(0.1);
                }
                for (; at.y > 0; at.y -= 2) {
                    Firework(base, false, kind, at, show);
                    co_await Seconds(0.1);
                }
                co_await Seconds(random.Range(0.5f, 2.0f));
                break;
            }
            case 2:
                // Two sides light up together, as there is no wait between the bursts. A size of 8
                // by 8 gives (0, 8), (4, 8), (8, 0) and (8, 4).
                for (int o = 0; o < size.x; o += 4) Firework(base, false, kind, {o, size.y}, show);
                for (int o = 0; o < size.y; o += 4) Firework(base, false, kind, {size.x, o}, show);
                co_await Seconds(random.Range(3.0f, 5.0f));
                co_await Seconds(random.Range(0.5f, 2.0f));
                break;
            default:
                Firework(base, true, kind, {size.x / 2, size.y / 2}, show);
                co_await Seconds(random.Range(3.0f, 5.0f));
                co_await Seconds(random.Range(0.5f, 2.0f));
                break;
        }
        for (Handle<Node>& firework : show) {
            if (!firework) continue;
            for (ParticleEmitter* emitter : firework->FindAllInChildren<ParticleEmitter>(Search::All))
                emitter->Stop();
            // Spent bursts go once their last sparks have faded, so that a long celebration keeps few.
            firework->Destroy(kSpentFireworksSeconds);
            // The node lives on until its delay is over, so the handle is kept for the end of the
            // show, which destroys what is left.
            m_Spent.push_back(firework);
        }
    }
}

}  // namespace quoffles::Festivals
