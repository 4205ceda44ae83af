#include "ui/sound/ambient_fx.h"

#include <stdexcept>

#include "engine/data/random.h"
#include "engine/runtime/service.h"
#include "engine/runtime/time.h"
#include "ui/sound/sound_proxy.h"

namespace quoffles::Sound {

AmbientFX::AmbientFX(Ambience ambience) : m_Ambience(std::move(ambience)) {
    if (m_Ambience.effects.size() < 2) throw std::invalid_argument("An ambience needs two effects at least");
}

void AmbientFX::Update() {
    if (Time::RealNow() <= m_NextPlay) return;
    ScheduleIn(m_Ambience.interval);

    // One or two on, so that the order varies but no effect follows itself.
    m_Index = (m_Index + 1 + Service<Random>().Index(2)) % m_Ambience.effects.size();
    SoundProxy::Instance()->PlaySFX(KeyOf(m_Ambience.effects[m_Index]), m_Ambience.volume);
}

void AmbientFX::ScheduleIn(float seconds) {
    m_NextPlay =
        Time::RealNow() + seconds + Service<Random>().Range(-m_Ambience.deviation, m_Ambience.deviation);
}

}  // namespace quoffles::Sound
