#pragma once

#include <vector>

#include "engine/assets/assets.h"
#include "engine/base/geometry.h"
#include "engine/scene/singleton.h"

namespace quoffles {
class StageView;
}

namespace quoffles::FX {

/// A burst of sparks, about a unit across, in the colours of gold, berries or meadows.
NodeTemplate GoldBurst();
NodeTemplate BerryBurst();
NodeTemplate MeadowBurst();

/// A burst of sparks over the object that it is on: a building just rebuilt.
class Fireworks final : public Component {
public:
    explicit Fireworks(NodeTemplate fx = GoldBurst(), Vec3 offset = {})
        : m_Fx(std::move(fx)), m_Offset(offset) {}

    /// One burst at the offset, gone after five seconds.
    void Show();
    /// The same, left where it is should the object move or go: it hangs from the object's grandparent.
    void ShowAtRoot();

    static constexpr double kLifetime = 5;

private:
    Node& Burst();

    NodeTemplate m_Fx;
    Vec3 m_Offset;
};

}  // namespace quoffles::FX

namespace quoffles {

/// Bursts all over the screen, over every dialog, for as long as it is told: a level gained, gold bought.
class FireworksCanvas final : public Singleton<FireworksCanvas> {
public:
    /// Over the dialogs, under the floating messages and the curtains of loading.
    static constexpr int kSortingOrder = 5'000;
    static constexpr double kBurstLifetime = 10;

    /// A screen canvas with the stage that the bursts play on.
    static FireworksCanvas& AddTo(Node& scene);

    explicit FireworksCanvas(StageView& stage, std::vector<NodeTemplate> fireworks = {
                                                   FX::GoldBurst(), FX::BerryBurst(), FX::MeadowBurst()});

    /// Bursts for that many seconds, the first at once and faster as the time runs out. They go off around
    /// `clear`, a widget such as a dialog's card, and not over what it says, wherever there is room for that.
    void Launch(float duration, Node* clear = nullptr);
    float Timer() const { return m_Timer; }

    /// How large a burst is in the interface's units.
    float scale = 100;
    /// The order of the bursts among what the stage shows.
    int sortingOrder = 100;

private:
    void Update() override;
    void Burst();
    /// A random point of the stage, away from `m_Clear` when a few tries find one.
    Vec2 BurstPoint(Vec2 size) const;

    Handle<StageView> m_Stage;
    Handle<Node> m_Clear;
    std::vector<NodeTemplate> m_Fireworks;
    float m_Timer = 0;
    float m_Delay = 0;
};

}  // namespace quoffles
