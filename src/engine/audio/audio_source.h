#pragma once

#include "engine/audio/audio.h"

namespace quoffles {

/// Plays clips into one group at one volume. Keep it as a member: its sounds stop when it goes.
class AudioSource {
public:
    explicit AudioSource(AudioGroup group);
    AudioSource(const AudioSource&) = delete;
    AudioSource& operator=(const AudioSource&) = delete;
    ~AudioSource() { Stop(); }

    /// From 0 to 1. It reaches what is playing too.
    void SetVolume(float volume);
    float Volume() const { return m_Fader.volume; }

    // These throw on a null clip. One that the device cannot play is logged, and is over at once.
    /// In place of whatever it plays.
    void Play(const AudioClipPtr& clip, Repeat repeat = Repeat::Once);
    /// Once, over whatever it plays.
    void PlayOneShot(const AudioClipPtr& clip);

    /// Until Resume, or until something else is played.
    void Pause();
    void Resume();
    void Stop();

    /// Turns false at the start of the frame after its last sound ends, and on Pause or Stop. The
    /// application's pause does not count.
    bool IsPlaying() const { return !m_Fader.paused && HasSound(); }
    bool IsPaused() const { return m_Fader.paused && HasSound(); }

private:
    void Start(const AudioClipPtr& clip, Repeat repeat);
    bool HasSound() const { return m_Audio && m_Audio->HasSound(m_Fader); }

    Handle<Audio> m_Audio;
    Audio::Fader m_Fader;
};

}  // namespace quoffles
