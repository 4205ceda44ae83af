#pragma once

#include <vector>

#include "engine/scene/component.h"
#include "engine/tasks/task.h"
#include "ui/kit/element.h"

namespace quoffles {

class Animator;

/// What the services of the timed offers know of what the player has been shown. Each offer's service
/// answers for its own; without a provider no offer waits to be seen, and no button glares.
class PromotionsPresented {
public:
    virtual ~PromotionsPresented() = default;

    /// Some running puzzle, the earliest to end first, whose dialog has not been shown yet.
    virtual bool HasPuzzleNotPresented() const = 0;
    /// Some running sale group with infinite energy whose dialog has not been shown yet.
    virtual bool HasInfiniteEnergyNotPresented() const = 0;
    /// The same for the groups that are packs of items.
    virtual bool HasItemsPackNotPresented() const = 0;
    /// The newcomers' bonuses have news whose dialog is due.
    virtual bool IsNewNewbiesBonusesDialogToShow() const = 0;
};

/// Glare over a promotion button while its offer has not been put before the player: every
/// `m_ParticlesInterval` seconds, one burst in which each glare place lights once, in random order,
/// `m_ParticleInterval` seconds apart.
class HudPromotionButtonHighlighting final : public Component {
public:
    enum class Type { Unset = 0, Puzzles = 1, InfiniteEnergy = 2, ItemsPack = 3, NewbiesBonuses = 4 };

    /// The state that each glare plays once it is lit.
    static constexpr std::string_view kGlareState = "show_and_hide";

    /// `prototype` builds one glare with an Animator that has the state kGlareState. A glare is made for
    /// each child of `places`, in `container`, where it stands at that child's anchored position.
    HudPromotionButtonHighlighting(Type type, ui::Element prototype, Handle<Node> places,
                                   Handle<Node> container)
        : m_Type(type),
          m_ParticleGlarePrototype(std::move(prototype)),
          m_ParticleGlarePlaces(std::move(places)),
          m_ParticleGlaresContainer(std::move(container)) {}

    /// A glare that is added as the picture a promotion button glares with: a star of light that swells,
    /// turns and fades.
    static ui::Element Glare();

    /// Whether the offer of that type waits to be seen, as the port says.
    static bool NeedsAttention(Type type, const Component& asking);

    Type GetType() const { return m_Type; }
    const std::vector<Handle<Animator>>& Glares() const { return m_ParticleGlares; }

    float m_ParticlesInterval = 90;
    float m_ParticleInterval = 1;

private:
    void Wake() override;
    void OnEnable() override;
    void OnDisable() override;
    Routine MainRoutine();

    Type m_Type;
    ui::Element m_ParticleGlarePrototype;
    Handle<Node> m_ParticleGlarePlaces;
    Handle<Node> m_ParticleGlaresContainer;
    Routine m_Main;
    std::vector<Handle<Animator>> m_ParticleGlares;
};

}  // namespace quoffles
