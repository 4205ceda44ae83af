#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "engine/scene/singleton.h"
#include "ui/sound/sound_effect.h"

namespace quoffles {

/// The game's way to its effects, voices and music, and to the player's choices about them. Ids are keys of
/// the table "sounds" without their root: "drop1", "v_gift1". Buttons click by themselves.
class SoundProxy final : public Singleton<SoundProxy> {
public:
    /// Adds the service and its engine on a new child.
    static SoundProxy& AddTo(Node& parent);

    explicit SoundProxy(Sound::SoundEffect& engine) : m_SoundEngine(engine) {}

    /// Now or never: an effect that is not loaded yet is skipped.
    void PlaySFX(std::string_view id, float volume = 1);
    /// One of `id` + "1" to `id` + `num`; `id` itself when `num` is 0.
    void PlayRandomSFX(std::string_view id, int num);
    /// A looped effect fades out.
    void StopSFX(std::string_view id);

    /// In the player's language. Skipped within two seconds of the last voice.
    void PlayVoice(std::string_view id);
    void PlayRandomVoice(std::string_view id, int num);
    void PlayRandomVoice(std::span<const std::string> ids);

    // The setters keep the choice in Settings. Volumes are from 0 to 1; anything else is taken as the
    // nearer end, and what is not a number as 0.
    bool MusicMuted() const;
    bool SfxMuted() const;
    bool VoiceMuted() const;
    void SetMusicMuted(bool muted);
    void SetSfxMuted(bool muted);
    void SetVoiceMuted(bool muted);

    float MusicVolume() const;
    float SfxVolume() const;
    float VoiceVolume() const;
    void SetMusicVolume(float volume);
    void SetSfxVolume(float volume);
    void SetVoiceVolume(float volume);

    /// For preloading, and for muting everything during a video: once the master is heard again, music that
    /// is on goes on with the next tune if its tune ended meanwhile.
    Sound::SoundEffect& SoundEngine() const { return *m_SoundEngine; }

private:
    void OnAwake() override;
    void Start() override { PlayMusic(); }

    /// Plays the tunes in turn from now on, and follows the switches.
    void PlayMusic();
    void PlayNextTrack();
    void OnMusicMuted(bool muted);

    Handle<Sound::SoundEffect> m_SoundEngine;
    std::optional<double> m_LastTimeVoicePlayed;
    int m_NextTrack = 0;
    std::optional<int> m_CurrentTrack;
};

}  // namespace quoffles
