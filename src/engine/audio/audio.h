#pragma once

#include <array>
#include <memory>
#include <vector>

#include "engine/audio/audio_backend.h"
#include "engine/base/signal.h"

namespace quoffles {

/// Everything passes through Master as well as through its own group.
enum class AudioGroup { Master, Music, Effects, Voice };

/// The mixing desk. A Service; sounds are played on an AudioSource. They all pause with the application.
/// It is silent unless the host says otherwise before first use: `Provide<Audio>(OpenAudioDevice())`.
class Audio final : public Object {
public:
    /// In decibels. At this level or below a group is not heard at all.
    static constexpr float kMutedLevel = -80;

    explicit Audio(std::unique_ptr<AudioBackend> backend = MakeSilentAudio());
    ~Audio() override;

    /// 0 dB, where every group begins, is also the loudest.
    void SetLevel(AudioGroup group, float decibels);
    float Level(AudioGroup group) const { return m_Levels[static_cast<std::size_t>(group)]; }

    /// Reads the clip ahead of its first play. One that cannot be read is logged, and fails again on play.
    void Prepare(const AudioClip& clip);

    /// Whenever a clip begins, heard or not.
    Signal<const AudioClip&> evClipStarted;

private:
    friend class AudioSource;

    /// What a source sets for all that it plays.
    struct Fader {
        AudioGroup group;
        float volume = 1;
        bool paused = false;
    };

    struct Playback {
        const Fader* fader;
        std::unique_ptr<AudioBackend::Channel> channel;
    };

    void Start(const Fader& fader, const AudioClipPtr& clip, Repeat repeat);
    void Stop(const Fader& fader);
    bool HasSound(const Fader& fader) const;
    /// Passes the faders, the levels and the application's pause on to the channels.
    void Refresh();
    float GainOf(const Fader& fader) const;

    std::unique_ptr<AudioBackend> m_Backend;
    std::vector<Playback> m_Playbacks;  ///< After the back end, so that they go first.
    std::array<float, static_cast<std::size_t>(AudioGroup::Voice) + 1> m_Levels{};
};

}  // namespace quoffles
