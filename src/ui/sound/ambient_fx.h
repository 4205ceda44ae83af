#pragma once

#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "ui/sound/sound_variants.h"

namespace quoffles::Sound {

struct Ambience {
    std::vector<SoundSFXVariant> effects;  ///< At least two.
    /// The seconds from one effect to the next, and by how much either way they may differ.
    float interval = 2;
    float deviation = 1;
    float volume = 0.2f;
    /// A looped effect under them, such as "ambience_meadow", or none.
    std::string bed;
    float bedVolume = 0.4f;
};

/// The sounds of a place: now and then one of its effects, over the steady bed if it has one. The bed
/// follows the component's enabling and comes back after the application's pause, which stops all loops.
class AmbientFX final : public Component {
public:
    /// Throws std::invalid_argument for fewer than two effects.
    explicit AmbientFX(Ambience ambience);

private:
    void Start() override { ScheduleIn(0); }
    void Update() override;
    void OnEnable() override { PlayBed(); }
    void OnDisable() override;
    void OnPause(bool paused) override;
    void ScheduleIn(float seconds);
    void PlayBed() const;

    Ambience m_Ambience;
    double m_NextPlay = 0;
    std::size_t m_Index = 0;
};

}  // namespace quoffles::Sound
