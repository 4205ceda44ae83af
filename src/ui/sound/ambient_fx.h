#pragma once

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
};

/// The sounds of a place: now and then one of its effects.
class AmbientFX final : public Component {
public:
    explicit AmbientFX(Ambience ambience);

private:
    void Start() override { ScheduleIn(0); }
    void Update() override;
    void ScheduleIn(float seconds);

    Ambience m_Ambience;
    double m_NextPlay = 0;
    std::size_t m_Index = 0;
};

}  // namespace quoffles::Sound
