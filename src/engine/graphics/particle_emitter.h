#pragma once

#include <vector>

#include "engine/assets/sprite.h"
#include "engine/graphics/drawable.h"

namespace quoffles {

/// Lengths are in the units of the emitter's node, times in seconds and angles in degrees.
struct ParticleStyle {
    /// Each particle draws its own value from between the two.
    struct Range {
        float min;
        float max;
    };

    /// Each particle takes one of each. Without sprites they are plain squares.
    std::vector<SpritePtr> sprites;
    std::vector<Color> colors;

    int burst = 0;       ///< Emitted at the start of each run.
    float rate = 0;      ///< Emitted each second of a run.
    float duration = 1;  ///< Of a run.
    bool looping = false;
    int limit = 500;  ///< While so many live, no more are emitted.

    Rect area;  ///< Where they are born.
    Range lifetime{1, 1};
    Range direction{0, 360};
    Range speed{1, 1};
    Vec2 gravity;
    float drag = 0;  ///< Speed falls by a factor of e this many times a second.

    Range width{0.1f, 0.1f};
    float finalScale = 1;
    Range rotation{0, 0};
    Range spin{0, 0};
    /// The fractions of a life, at its start and at its end, that are spent fading.
    float fadeIn = 0;
    float fadeOut = 0.3f;
};

/// Sparks, leaves, confetti. The particles live in the node's space, so they move and scale with it.
/// It plays by itself when enabled, and being disabled removes its particles.
class ParticleEmitter final : public Drawable {
public:
    explicit ParticleEmitter(ParticleStyle style = {}) : m_Style(std::move(style)) {}

    /// Free to change at any time.
    ParticleStyle& Style() { return m_Style; }

    /// Starts a run from its beginning, with the next update.
    void Play();
    /// Emits no more. The particles live out their lives.
    void Stop() { m_Emitting = false; }
    void Clear();

    /// Still emitting, or with particles left.
    bool IsPlaying() const { return m_Emitting || !m_Particles.empty(); }
    std::size_t ParticleCount() const { return m_Particles.size(); }

private:
    struct Particle {
        SpritePtr sprite;
        Color color;
        Vec2 position;
        Vec2 velocity;
        float width;
        float rotation;
        float spin;
        float lifetime;
        float age = 0;
    };

    void OnDisable() override;
    void Update() override;
    std::optional<Rect> LocalBounds() const override;
    void Draw(DrawList& list, const DrawView& view) override;

    void Move(float seconds);
    void RunEmission(float seconds);
    void Emit(float count);

    ParticleStyle m_Style;
    std::vector<Particle> m_Particles;  ///< Oldest first.
    bool m_Emitting = true;
    bool m_BurstDue = true;
    float m_RunTime = 0;
    float m_Owed = 0;  ///< The part of a particle that the rate has left over.
};

}  // namespace quoffles
