/*
 * Turns group levels and fader volumes into one gain for each playing channel. Start() ties a
 * playback to its fader by address, Stop() removes those with that address, and a listener on the
 * DueWork phase drops the ones that are over. Refresh() has to follow a change to a level, a fader
 * or the application's pause, since channels don't look these up themselves.
 */
#include "engine/audio/audio.h"

#include <algorithm>
#include <cmath>

#include "engine/runtime/engine.h"

namespace quoffles {
namespace {

float ToGain(float decibels) {
    // -20 dB gives 0.1. The muted level gives a true 0, where the formula would leave 0.0001.
    return decibels > Audio::kMutedLevel ? std::pow(10.0f, decibels / 20) : 0;
}

}  // namespace

Audio::Audio(std::unique_ptr<AudioBackend> backend) : m_Backend(std::move(backend)) {
    Engine& engine = Engine::Current();
    engine.evPauseChanged.Connect(*this, [this](bool) { Refresh(); });
    engine.On(Phase::DueWork).Connect(*this, [this] {
        std::erase_if(m_Playbacks, [](const Playback& playback) { return playback.channel->IsOver(); });
    });
}

Audio::~Audio() = default;

void Audio::SetLevel(AudioGroup group, float decibels) {
    m_Levels[static_cast<std::size_t>(group)] =
        decibels > kMutedLevel ? std::min(decibels, 0.0f) : kMutedLevel;
    Refresh();
}

void Audio::Prepare(const AudioClip& clip) {
    try {
        m_Backend->Prepare(clip);
    } catch (const std::runtime_error& error) {
        Log::Error("Cannot read '{}': {}", clip.name, error.what());
    }
}

void Audio::Start(const Fader& fader, const AudioClipPtr& clip, Repeat repeat) {
    try {
        m_Playbacks.push_back({&fader, m_Backend->Start(clip, repeat, GainOf(fader))});
    } catch (const std::runtime_error& error) {
        Log::Error("Cannot play '{}': {}", clip->name, error.what());
        return;
    }
    // The back end was told the gain but not the pause, so a clip begun while the application is
    // paused is held here.
    Refresh();
    evClipStarted.RaiseGuarded(*clip);
}

void Audio::Stop(const Fader& fader) {
    std::erase_if(m_Playbacks, [&](const Playback& playback) { return playback.fader == &fader; });
}

bool Audio::HasSound(const Fader& fader) const {
    return std::ranges::any_of(m_Playbacks,
                               [&](const Playback& playback) { return playback.fader == &fader; });
}

void Audio::Refresh() {
    const bool applicationPaused = Engine::Current().IsPaused();
    for (const auto& [fader, channel] : m_Playbacks) {
        channel->SetGain(GainOf(*fader));
        channel->SetPaused(fader->paused || applicationPaused);
    }
}

float Audio::GainOf(const Fader& fader) const {
    // Master is multiplied in below, so its own faders skip it here: at -20 dB they get 0.1, not
    // 0.01.
    const float ownGroup = fader.group == AudioGroup::Master ? 1 : ToGain(Level(fader.group));
    return fader.volume * ownGroup * ToGain(Level(AudioGroup::Master));
}

}  // namespace quoffles
