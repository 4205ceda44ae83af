/*
 * Simulates particles in the node's own space and draws them as sprites or plain squares. Each
 * Update first ages and moves the living ones and drops the expired, then RunEmission works out
 * how many are due and Emit creates them. Drag, gravity, final scale and fading are read from the
 * style as they are needed, so changing them affects living particles; width, spin and lifetime
 * are drawn once, at birth.
 */
#include "engine/graphics/particle_emitter.h"

#include <algorithm>
#include <cmath>

#include <glm/trigonometric.hpp>

#include "engine/data/random.h"
#include "engine/graphics/bounds.h"
#include "engine/graphics/draw_list.h"
#include "engine/runtime/service.h"
#include "engine/runtime/time.h"

namespace quoffles {
namespace {

/// From 0 to 1 as `value` goes from 0 to `length`.
float Ramp(float value, float length) {
    // A length of 0 gives 1 without reaching the division, as long as the value is not negative.
    return value >= length ? 1 : value / length;
}

/// What a particle of width 1 covers.
Rect UnitFrame(const SpritePtr& sprite) {
    if (!sprite) return {Vec2(-0.5f), Vec2(0.5f)};
    const Rect frame = sprite->Frame();
    return {frame.min / frame.Width(), frame.max / frame.Width()};
}

}  // namespace

void ParticleEmitter::Play() {
    m_Emitting = true;
    m_BurstDue = true;
    m_RunTime = 0;
    m_Owed = 0;
}

void ParticleEmitter::Clear() {
    m_Particles.clear();
    InvalidateBounds();
}

void ParticleEmitter::OnDisable() {
    Drawable::OnDisable();
    Clear();
    // Leaves a fresh run ready, burst included, for when the emitter is enabled again.
    Play();
}

void ParticleEmitter::Update() {
    if (!IsPlaying()) return;
    Move(Time::Delta());
    if (m_Emitting) RunEmission(Time::Delta());
    InvalidateBounds();
}

void ParticleEmitter::Move(float seconds) {
    // Exponential decay makes the slowing independent of the frame rate: a drag of 2 over 0.5 s
    // keeps e^-1, about 0.37, in however many steps.
    const float kept = std::exp(-m_Style.drag * seconds);
    for (Particle& particle : m_Particles) {
        particle.age += seconds;
        particle.velocity = particle.velocity * kept + m_Style.gravity * seconds;
        particle.position += particle.velocity * seconds;
        particle.rotation += particle.spin * seconds;
    }
    std::erase_if(m_Particles, [](const Particle& particle) { return particle.age >= particle.lifetime; });
}

void ParticleEmitter::RunEmission(float seconds) {
    if (std::exchange(m_BurstDue, false)) Emit(static_cast<float>(m_Style.burst));

    const float left = std::max(m_Style.duration - m_RunTime, 0.0f);
    // The fraction carries over between updates: at 10 a second and 0.016 s a step, 0.16 builds up
    // to 1.12 on the seventh, which emits one and leaves 0.12. A run that does not loop counts
    // only the time it has left.
    m_Owed += m_Style.rate * (m_Style.looping ? seconds : std::min(seconds, left));
    const float whole = std::floor(m_Owed);
    m_Owed -= whole;
    Emit(whole);

    m_RunTime += seconds;
    if (seconds < left) return;
    // The overshoot belongs to the next run: 0.95 s into a run of 1 s, a step of 0.1 s starts the
    // next at 0.05 s. Its burst comes with the next update.
    m_RunTime = seconds - left;
    m_Emitting = m_BurstDue = m_Style.looping;
}

void ParticleEmitter::Emit(float count) {
    Random& random = Service<Random>();
    const auto draw = [&](ParticleStyle::Range range) { return random.Range(range.min, range.max); };
    // Particles cut off by the limit are dropped, not owed.
    for (int i = 0; static_cast<float>(i) < count && std::ssize(m_Particles) < m_Style.limit; ++i) {
        const float direction = glm::radians(draw(m_Style.direction));
        m_Particles.push_back({
            .sprite = m_Style.sprites.empty() ? nullptr : random.Pick(m_Style.sprites),
            .color = m_Style.colors.empty() ? Color() : random.Pick(m_Style.colors),
            .position = {draw({m_Style.area.min.x, m_Style.area.max.x}),
                         draw({m_Style.area.min.y, m_Style.area.max.y})},
            .velocity = Vec2(std::cos(direction), std::sin(direction)) * draw(m_Style.speed),
            .width = draw(m_Style.width),
            .rotation = draw(m_Style.rotation),
            .spin = draw(m_Style.spin),
            .lifetime = draw(m_Style.lifetime),
        });
    }
}

std::optional<Rect> ParticleEmitter::LocalBounds() const {
    float reach = 0;
    for (const Particle& particle : m_Particles) {
        reach = std::max(reach, particle.width * glm::length(UnitFrame(particle.sprite).Size()));
    }
    // Width runs from its full value to finalScale times that, so the larger end bounds the whole
    // life.
    reach *= std::max(m_Style.finalScale, 1.0f);
    const Rect bounds = BoundsOf(m_Particles, &Particle::position);
    return Rect{bounds.min - reach, bounds.max + reach};
}

void ParticleEmitter::Draw(DrawList& list, const DrawView& view) {
    const Affine toScreen = LocalToScreen(view);
    for (const Particle& particle : m_Particles) {
        const float life = Ramp(particle.age, particle.lifetime);
        const float width = particle.width * std::lerp(1.0f, m_Style.finalScale, life);
        const Affine place = toScreen * Affine::From(particle.position, particle.rotation, Vec2(width));
        Color color = particle.color * view.tint;
        // With a fadeOut of 0.3, a particle at 0.85 of its life has 0.15 left and shows at half
        // its alpha.
        color.a *= Ramp(life, m_Style.fadeIn) * Ramp(1 - life, m_Style.fadeOut);
        if (particle.sprite) {
            // One batch for all sizes: particles are too restless for shimmer to show.
            list.AddSprite(*particle.sprite, UnitFrame(particle.sprite), color, place, 1);
        } else {
            list.AddRect(UnitFrame(nullptr), color, place);
        }
    }
}

}  // namespace quoffles
