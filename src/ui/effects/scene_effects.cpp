/*
 * Holds small scene helpers that do not depend on one another: animator events that hide a node or
 * ask for a named effect, a pair of clouds switched by the camera's side, loops started at random
 * moments, and a sprite rim with a switch. The rim's state lives in a component that is added to
 * the sprite's node on first use.
 */
#include "ui/effects/scene_effects.h"

#include "engine/animation/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/base/port.h"
#include "engine/base/text.h"
#include "engine/data/random.h"
#include "engine/graphics/camera.h"
#include "engine/graphics/sprite_drawable.h"
#include "engine/runtime/service.h"
#include "engine/scene/node.h"
#include "engine/tasks/waits.h"

namespace quoffles {
namespace {

constexpr std::string_view kDisableEvent = "DisableObject";
constexpr std::string_view kShowFxEvent = "ShowFX ";

/// What a sprite's rim looks like while it is switched on, kept on the sprite's node.
class OutlineLook final : public Component {
public:
    Outline look{Color::Hex(0xffffff), Outline{}.width};
    bool on = false;

    void ApplyTo(SpriteDrawable& sprite) const {
        // Off is drawn as a clear rim of the same width, so `look` is kept for the next time it is
        // switched on.
        sprite.SetOutline(on ? look : Outline{Color::Clear(), look.width});
    }
};

}  // namespace

void DisableByEvent::Start() {
    m_Animator = GetNode().Get<Animator>();
    if (!m_Animator) return;
    m_Animator->evEvent.Connect(*this, [this](const std::string& event) {
        if (event == kDisableEvent) DisableObject();
        // "ShowFX wave" passes on "wave", as the prefix includes the space. The view points into
        // `event` and must not be kept after the call.
        if (event.starts_with(kShowFxEvent)) ShowFX(std::string_view(event).substr(kShowFxEvent.size()));
    });
}

void DisableByEvent::DisableObject() {
    if (!m_Animator) m_Animator = GetNode().Get<Animator>();
    // If the flag is on again by the time the event comes, the node stays on; so it does without
    // an animator.
    if (m_Animator && m_Animator->Get("active") == 0) GetNode().SetActive(false);
}

void DisableByEvent::ShowFX(std::string_view name) {
    // With no hedgehog on the port the request is dropped.
    if (const auto& hedgehog = Port<HedgehogEffects>::Get()) hedgehog->ShowFX(name);
}

void ShowCloud::Update() {
    const Camera* camera = Camera::Main();
    if (!camera) return;
    const std::uint32_t version = camera->GetNode().WorldVersion();
    // The flag forces the first pass, because the camera's version could already equal the initial
    // 0.
    if (m_Placed && version == m_SeenVersion) return;
    m_Placed = true;
    m_SeenVersion = version;
    // A camera at exactly x = 0 gets the right cloud.
    const bool left = camera->GetNode().WorldPosition().x < 0;
    if (m_LeftCloud) m_LeftCloud->SetActive(left);
    if (m_RightCloud) m_RightCloud->SetActive(!left);
}

SoundStartRandom::SoundStartRandom(std::vector<Loop> loops) : m_Loops(std::move(loops)) {}

// Defined here because the header only declares AudioSource, and unique_ptr needs the full type to
// delete it.
SoundStartRandom::~SoundStartRandom() = default;

void SoundStartRandom::Start() {
    Random& random = Service<Random>();
    for (std::size_t i = 0; i < m_Loops.size(); ++i) {
        // Each loop gets a source, even one without a clip, so that both lists share an index. It
        // is added before the routine that will use it starts.
        m_Sources.push_back(std::make_unique<AudioSource>(m_Loops[i].group));
        StartRoutine(PlayLater(i, random.Range(0.0f, 1.0f)));
    }
}

Routine SoundStartRandom::PlayLater(std::size_t index, float delay) {
    co_await RealSeconds(delay);
    const Loop& loop = m_Loops[index];
    if (!loop.clip) co_return;
    AudioSource& source = *m_Sources[index];
    source.SetVolume(loop.volume);
    source.Play(loop.clip, Repeat::Forever);
}

namespace SpriteOutline {

void SetOutlineParams(SpriteDrawable& sprite, Color color, float outlineSize) {
    OutlineLook& state = sprite.GetNode().GetOrAdd<OutlineLook>();
    state.look = {color, outlineSize};
    state.ApplyTo(sprite);
}

void SetOutline(SpriteDrawable& sprite, bool enable) {
    OutlineLook& state = sprite.GetNode().GetOrAdd<OutlineLook>();
    state.on = enable;
    state.ApplyTo(sprite);
}

}  // namespace SpriteOutline

}  // namespace quoffles
