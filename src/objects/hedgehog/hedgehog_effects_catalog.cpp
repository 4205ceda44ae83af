/*
 * Turns a short description of each effect into a particle style and registers it under its name.
 * The styles are built once, at registration. Each entry then keeps a function that puts an
 * emitter with its style on whatever node it is given, so one entry can be shown many times.
 */
#include "objects/hedgehog/hedgehog_effects_catalog.h"

#include <initializer_list>

#include "engine/assets/assets.h"
#include "engine/graphics/particle_emitter.h"
#include "engine/runtime/service.h"
#include "objects/hedgehog/hedgehog_effect.h"

namespace quoffles {
namespace {

// The lists don't own their elements, which last only for the call that passes them, so a Puff
// must not be stored.
struct Puff {
    std::initializer_list<const char*> sprites;
    std::initializer_list<std::uint32_t> colors;
    int burst;
    ParticleStyle::Range speed;
    ParticleStyle::Range direction;  ///< Degrees anticlockwise from the right.
    float gravity;
    ParticleStyle::Range width;
    float lifetime;
};

// Copies the sprites and colours into the style at once, and the returned function captures the
// style alone. Sprites are looked up here and not again when the effect is shown, so they must be
// available by registration.
std::function<void(Node&)> Make(Puff puff) {
    ParticleStyle style;
    Assets& assets = Service<Assets>();
    // Without the pictures the bits are plain squares, which still say that something happened.
    for (const char* name : puff.sprites) {
        if (assets.HasSprite(name)) style.sprites.push_back(assets.GetSprite(name));
    }
    for (const std::uint32_t color : puff.colors) style.colors.push_back(Color::Hex(color));
    style.burst = puff.burst;
    style.duration = 0.4f;
    // Bits live from 60% of the given lifetime up to all of it: 0.8 gives 0.48 to 0.8.
    style.lifetime = {puff.lifetime * 0.6f, puff.lifetime};
    style.speed = puff.speed;
    style.direction = puff.direction;
    style.gravity = {0, puff.gravity};
    style.drag = 1.5f;
    style.width = puff.width;
    style.finalScale = 0.5f;
    style.spin = {-180, 180};
    style.fadeOut = 0.4f;
    style.area = {{-0.08f, -0.02f}, {0.08f, 0.04f}};
    return [style = std::move(style)](Node& node) { node.Add<ParticleEmitter>(style); };
}

}  // namespace

// Call this before the component starts or shows an effect, as it then indexes its entries by
// pointer and doesn't index later additions.
void AddHedgehogEffects(HedgehogEffect& effects, Node& anchor) {
    // The analyzer loses track of the template's copy of its lambda once the entry holds it.
    const auto add = [&](const char* name, Puff puff, Vec2 offset) {
        effects.AddEntry({.name = name, .build = Make(puff), .position = anchor, .offset = offset});
    };  // NOLINT(clang-analyzer-cplusplus.NewDeleteLeaks)
    add("dog_a_bed",
        {{"fx_clod"},
         {0x9a6238, 0x6e4224, 0xb98a5a},
         14,
         {0.6f, 1.3f},
         {50, 130},
         -3.5f,
         {0.05f, 0.09f},
         0.8f},
        {0, 0.05f});
    add("harvest",
        {{"fx_leaf", "fx_spark"},
         {0x9bdc5a, 0x3f9142, 0xffe66b},
         16,
         {0.5f, 1.2f},
         {40, 140},
         -1.2f,
         {0.06f, 0.11f},
         1.1f},
        {0, 0.15f});
    add("plant",
        {{"fx_clod", "fx_leaf"},
         {0x9a6238, 0x9bdc5a},
         10,
         {0.4f, 0.9f},
         {60, 120},
         -2.5f,
         {0.05f, 0.08f},
         0.8f},
        {0, 0.05f});
    // Flies out all round with weak gravity, where the others rise in a cone about 90 degrees,
    // straight up.
    add("fertilizer",
        {{"fx_spark"},
         {0xffe66b, 0x9be04f, 0xfffaf0},
         22,
         {0.3f, 0.9f},
         {0, 360},
         -0.4f,
         {0.06f, 0.12f},
         1.2f},
        {0, 0.2f});
    add("manure",
        {{"fx_clod"},
         {0x7a4a26, 0x5b3a1e, 0x9be04f},
         16,
         {0.4f, 1.0f},
         {60, 120},
         -2.0f,
         {0.05f, 0.09f},
         1.0f},
        {0, 0.1f});
}

}  // namespace quoffles
