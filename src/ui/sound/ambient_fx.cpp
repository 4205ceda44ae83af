#include "ui/sound/ambient_fx.h"

#include <stdexcept>

#include "engine/data/random.h"
#include "engine/runtime/service.h"
#include "engine/runtime/time.h"
#include "ui/sound/sound_proxy.h"

namespace quoffles::Sound {
namespace {

std::string EffectId(std::string_view key) {
    return fmt::format("SFX/{}", key);
}

}  // namespace

AmbientFX::AmbientFX(Ambience ambience) : m_Ambience(std::move(ambience)) {
    if (m_Ambience.effects.size() < 2) throw std::invalid_argument("An ambience needs two effects at least");
}

void AmbientFX::Update() {
    if (Time::RealNow() <= m_NextPlay) return;
    ScheduleIn(m_Ambience.interval);

    // One or two on, so that the order varies and, from three effects on, none follows itself.
    m_Index = (m_Index + 1 + Service<Random>().Index(2)) % m_Ambience.effects.size();
    if (const auto& sound = SoundProxy::Instance()) {
        sound->PlaySFX(KeyOf(m_Ambience.effects[m_Index]), m_Ambience.volume);
    }
}

void AmbientFX::ScheduleIn(float seconds) {
    m_NextPlay =
        Time::RealNow() + seconds + Service<Random>().Range(-m_Ambience.deviation, m_Ambience.deviation);
}

// The bed goes straight to the engine: the effects' switch mutes its group, so that it is heard again as
// soon as effects are switched back on.
void AmbientFX::PlayBed() const {
    const auto& sound = SoundProxy::Instance();
    if (!m_Ambience.bed.empty() && sound) {
        sound->SoundEngine().Play(EffectId(m_Ambience.bed), false, m_Ambience.bedVolume);
    }
}

void AmbientFX::OnDisable() {
    const auto& sound = SoundProxy::Instance();
    if (!m_Ambience.bed.empty() && sound) sound->StopSFX(m_Ambience.bed);
}

void AmbientFX::OnPause(bool paused) {
    if (!paused && IsLive()) PlayBed();
}

}  // namespace quoffles::Sound
