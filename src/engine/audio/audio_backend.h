#pragma once

#include <memory>

#include "engine/assets/audio_clip.h"

namespace quoffles {

enum class Repeat { Once, Forever };

/// Where sound goes. The game talks to Audio and AudioSource; only hosts and tests choose a back end.
class AudioBackend {
public:
    /// One clip on its way out. It falls silent when it is destroyed, which is before its back end is.
    class Channel {
    public:
        virtual ~Channel() = default;

        /// A factor on the amplitude, from 0 to 1.
        virtual void SetGain(float gain) = 0;
        virtual void SetPaused(bool paused) = 0;
        virtual bool IsOver() const = 0;
    };

    virtual ~AudioBackend() = default;

    /// Throws when the clip cannot be played.
    virtual std::unique_ptr<Channel> Start(const AudioClipPtr& clip, Repeat repeat, float gain) = 0;
    /// Reads a clip ahead, so that its first start has nothing to read. Throws when it cannot be read.
    virtual void Prepare(const AudioClip& /*clip*/) {}
};

/// Makes no sound, but takes as long about it, by the frame clock, as a loudspeaker would.
std::unique_ptr<AudioBackend> MakeSilentAudio();

/// Plays on the system's audio device. Without one it says so in the log and gives the silent back end.
std::unique_ptr<AudioBackend> OpenAudioDevice();

}  // namespace quoffles
