#pragma once

#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/assets/audio_clip.h"
#include "engine/audio/audio.h"
#include "engine/base/color.h"
#include "engine/scene/component.h"

namespace quoffles {

class Animator;
class AudioSource;
class SpriteDrawable;

/// The Port through which a scene's animations ask the hedgehog for one of its effects.
class HedgehogEffects {
public:
    virtual void ShowFX(std::string_view name) = 0;

protected:
    ~HedgehogEffects() = default;
};

/// Obeys the events of the animator on its node: "DisableObject" at the end of a hide animation, and
/// "ShowFX <name>".
class DisableByEvent final : public Component {
public:
    /// Switches the node off, if the animator's flag "active" is off by then.
    void DisableObject();
    void ShowFX(std::string_view name);

private:
    void Start() override;

    Handle<Animator> m_Animator;
};

/// Shows the cloud on the side of the valley that the main camera looks at.
class ShowCloud final : public Component {
public:
    ShowCloud(Node& leftCloud, Node& rightCloud) : m_LeftCloud(leftCloud), m_RightCloud(rightCloud) {}

private:
    void Update() override;

    Handle<Node> m_LeftCloud;
    Handle<Node> m_RightCloud;
    std::uint32_t m_SeenVersion = 0;
    bool m_Placed = false;
};

/// Loops sounds of a place, each begun at its own moment in the first second, so they never start together.
class SoundStartRandom final : public Component {
public:
    struct Loop {
        AudioClipPtr clip;
        AudioGroup group = AudioGroup::Effects;
        float volume = 1;
    };

    explicit SoundStartRandom(std::vector<Loop> loops);
    ~SoundStartRandom() override;

private:
    void Start() override;
    Routine PlayLater(std::size_t index, float delay);

    std::vector<Loop> m_Loops;
    std::vector<std::unique_ptr<AudioSource>> m_Sources;
};

/// The rim of a sprite, as a switch and the look that it has when on; the look stays while it is off.
namespace SpriteOutline {

void SetOutlineParams(SpriteDrawable& sprite, Color color, float outlineSize);
void SetOutline(SpriteDrawable& sprite, bool enable);

}  // namespace SpriteOutline

}  // namespace quoffles
