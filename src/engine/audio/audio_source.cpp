/*
 * Sets up one fader and passes it to the shared Audio, which knows this source's sounds by the
 * fader's address.
 */
#include "engine/audio/audio_source.h"

#include <algorithm>
#include <stdexcept>

#include "engine/runtime/service.h"

namespace quoffles {

AudioSource::AudioSource(AudioGroup group) : m_Audio(Service<Audio>()), m_Fader{group} {}

void AudioSource::SetVolume(float volume) {
    m_Fader.volume = volume > 0 ? std::min(volume, 1.0f) : 0;
    m_Audio->Refresh();
}

void AudioSource::Play(const AudioClipPtr& clip, Repeat repeat) {
    Stop();
    Start(clip, repeat);
}

void AudioSource::PlayOneShot(const AudioClipPtr& clip) {
    Start(clip, Repeat::Once);
}

void AudioSource::Pause() {
    m_Fader.paused = true;
    m_Audio->Refresh();
}

void AudioSource::Resume() {
    m_Fader.paused = false;
    m_Audio->Refresh();
}

void AudioSource::Stop() {
    // The destructor comes through here too, so the handle is checked in case Audio has gone
    // first.
    if (m_Audio) m_Audio->Stop(m_Fader);
}

void AudioSource::Start(const AudioClipPtr& clip, Repeat repeat) {
    if (!clip) throw std::invalid_argument("There is no clip to play");
    // Sounds that were paused on this fader go on as well, because Audio::Start() ends by
    // refreshing all channels.
    m_Fader.paused = false;
    m_Audio->Start(m_Fader, clip, repeat);
}

}  // namespace quoffles
