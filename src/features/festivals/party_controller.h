#pragma once

#include <deque>
#include <functional>
#include <vector>

#include "core/level/cell.h"
#include "engine/scene/singleton.h"
#include "engine/tasks/task.h"

namespace quoffles {
class BoardObject;
class Node;
}  // namespace quoffles

namespace quoffles::Festivals {

class NpcWalk;

/// The dancing party at a celebrating festival's building: dressed-up hedgehogs arrive one by one and mill
/// about; then three dance in a triangle before the building while the rest watch from its sides, with
/// fireworks over it; after each dance they mill about until the next. Stopped, they walk away and vanish.
/// One party serves one building at a time. A scene service of the own valley.
class PartyController final : public Singleton<PartyController> {
public:
    enum class Mode { stop = 0, wait = 1, prepareForDancing = 2, dancing = 3, relax = 4 };

    struct Participant {
        bool ready = false;
        float timer = 2;
        Handle<NpcWalk> behavior;
    };

    /// Makes a guest's model under `parent`, with its NpcWalk; tests give a plain one.
    using GuestFactory = std::function<NpcWalk&(Node& parent)>;

    explicit PartyController(GuestFactory guests = {});

    /// The party at `building` for `duration` seconds of party time (dances do not count).
    void StartParty(BoardObject& building, float duration);
    /// Ends it: the guests walk away.
    void Stop();
    Mode currentMode() const { return m_Mode; }
    /// Whether the party runs at `building`.
    bool IsAt(const BoardObject& building) const { return m_Mode != Mode::stop && m_Building == &building; }

    int participantsMax = 10;
    /// The dance triangle's corner, this far before the building's cell.
    Vec2i dancingOffset{2, 3};

    const std::deque<Participant>& Participants() const { return m_Participants; }
    int NumberDancers() const { return m_NumberDancers; }
    float PartyTimeLeft() const { return m_Timer; }
    /// The fireworks now burning over the building.
    int LiveFireworks() const;

private:
    void OnAwake() override;
    void Update() override;

    void AddParticipant();
    void PlaceRandom(NpcWalk& guest);
    void WalkRandom(NpcWalk& guest);
    void Leave(NpcWalk& guest);
    bool AnyWalking() const;
    void ArrangeDance();
    void Wander(float deltaTime);
    Cell BuildingCell() const;
    Vec3 BuildingWorld() const;
    Vec2i BuildingSize() const;

    Routine FireworkShow();
    void Firework(Node& base, bool single, int kind, Vec2i offset, std::vector<Handle<Node>>& show);

    GuestFactory m_Guests;
    Mode m_Mode = Mode::stop;
    std::deque<Participant> m_Participants;
    Handle<BoardObject> m_Building;
    Handle<Node> m_FireworksBase;
    std::vector<Handle<Node>> m_Spent;
    Task<> m_Show;
    int m_GuestsMade = 0;
    float m_Timer = 0;
    float m_AddTimer = 0;
    float m_DancingTimer = 0;
    float m_TypeDanceTimer = 0;
    int m_NumberDancers = 0;
    float m_RelaxTimer = 0;
    bool m_HighFrameRate = false;
};

}  // namespace quoffles::Festivals
