/*
 * Plays clips through SDL_mixer, either from memory on a numbered channel or as the one stream
 * read from disk. Start() streams a clip longer than kLongestKept if no other stream is alive, and
 * otherwise loads it whole. The back end itself holds only weak pointers to the stream and to the
 * channel numbers, so destroying a channel object gives its place back. Errors are thrown, and
 * those from opening the device make OpenAudioDevice() fall back to silence.
 */
#include <algorithm>
#include <cmath>
#include <map>
#include <stdexcept>
#include <vector>

#include <SDL.h>
#include <SDL_mixer.h>
#include <dlfcn.h>

#include "engine/audio/audio_backend.h"
#include "engine/base/log.h"

namespace quoffles {
namespace {

constexpr int kSampleRate = 44100;
constexpr int kBufferFrames = 1024;
/// A longer clip is read from the disk as it plays, and never kept in memory afterwards.
constexpr double kLongestKept = 10;

using Samples = std::shared_ptr<Mix_Chunk>;

[[noreturn]] void Fail() {
    throw std::runtime_error(Mix_GetError());
}

void IgnoreAlsaError(const char*, int, const char*, int, const char*, ...) {}

/// Without a sound card, ALSA would print a page of complaints by itself. SDL's error has the gist.
void QuietenAlsa() {
    // Looked up at run time, so ALSA need not be linked; where the function isn't found, nothing
    // happens.
    if (void* setHandler = dlsym(RTLD_DEFAULT, "snd_lib_error_set_handler")) {
        reinterpret_cast<int (*)(decltype(&IgnoreAlsaError))>(setHandler)(IgnoreAlsaError);
    }
}

int ToVolume(float gain) {
    return static_cast<int>(std::lround(gain * MIX_MAX_VOLUME));
}

int ToLoops(Repeat repeat) {
    // 0 plays the clip once, -1 repeats it without end.
    return repeat == Repeat::Forever ? -1 : 0;
}

/// Holds one of the mixer's numbered channels. `lease` keeps others off it, even once it has played out.
class MemoryChannel final : public AudioBackend::Channel {
public:
    MemoryChannel(std::shared_ptr<const int> lease, Samples samples, Repeat repeat, float gain)
        : m_Number(std::move(lease)), m_Samples(std::move(samples)) {
        // A mixer channel keeps the volume of its last user, so the gain is set before the first
        // sample plays.
        SetGain(gain);
        if (Mix_PlayChannel(*m_Number, m_Samples.get(), ToLoops(repeat)) < 0) Fail();
    }
    // The members go after this body, so the channel is halted before its samples and its number
    // are released.
    ~MemoryChannel() override { Mix_HaltChannel(*m_Number); }

    void SetGain(float gain) override { Mix_Volume(*m_Number, ToVolume(gain)); }
    void SetPaused(bool paused) override { paused ? Mix_Pause(*m_Number) : Mix_Resume(*m_Number); }
    // A paused channel still counts as playing, so a pause never makes it look over.
    bool IsOver() const override { return !Mix_Playing(*m_Number); }

private:
    std::shared_ptr<const int> m_Number;
    Samples m_Samples;
};

/// Holds the mixer's one stream.
class StreamChannel final : public AudioBackend::Channel {
public:
    StreamChannel(std::shared_ptr<Mix_Music> stream, Repeat repeat, float gain)
        : m_Stream(std::move(stream)) {
        SetGain(gain);
        if (Mix_PlayMusic(m_Stream.get(), ToLoops(repeat)) < 0) Fail();
    }

    void SetGain(float gain) override { Mix_VolumeMusic(ToVolume(gain)); }
    void SetPaused(bool paused) override { paused ? Mix_PauseMusic() : Mix_ResumeMusic(); }
    bool IsOver() const override { return !Mix_PlayingMusic(); }

private:
    std::shared_ptr<Mix_Music> m_Stream;  ///< Freeing it stops it.
};

class DeviceBackend final : public AudioBackend {
public:
    DeviceBackend() {
        QuietenAlsa();
        if (SDL_InitSubSystem(SDL_INIT_AUDIO) < 0) Fail();
        if (Mix_OpenAudio(kSampleRate, MIX_DEFAULT_FORMAT, 2, kBufferFrames) < 0) {
            // The destructor doesn't run when the constructor throws, so the subsystem is closed
            // here.
            SDL_QuitSubSystem(SDL_INIT_AUDIO);
            Fail();
        }
    }

    ~DeviceBackend() override {
        // The samples must be freed while the mixer is still open; left to the member's own
        // destruction, they would go after Mix_CloseAudio().
        m_Kept.clear();
        Mix_CloseAudio();
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }

    std::unique_ptr<Channel> Start(const AudioClipPtr& clip, Repeat repeat, float gain) override {
        // With a 60 s clip streaming, a 30 s one is loaded whole onto a numbered channel, and its
        // samples are freed with that channel.
        if (clip->seconds > kLongestKept && m_Stream.expired()) {
            return std::make_unique<StreamChannel>(OpenStream(*clip), repeat, gain);
        }
        return std::make_unique<MemoryChannel>(LeaseChannel(), SamplesOf(*clip), repeat, gain);
    }

    void Prepare(const AudioClip& clip) override {
        // A longer clip would be read and thrown away at once, as SamplesOf() does not keep it.
        if (clip.seconds <= kLongestKept) SamplesOf(clip);
    }

private:
    std::shared_ptr<Mix_Music> OpenStream(const AudioClip& clip) {
        Mix_Music* music = Mix_LoadMUS(clip.file.c_str());
        if (!music) Fail();
        std::shared_ptr<Mix_Music> stream(music, &Mix_FreeMusic);
        m_Stream = stream;
        return stream;
    }

    Samples SamplesOf(const AudioClip& clip) {
        if (const auto kept = m_Kept.find(clip.file); kept != m_Kept.end()) return kept->second;
        Mix_Chunk* chunk = Mix_LoadWAV(clip.file.c_str());
        if (!chunk) Fail();
        Samples samples(chunk, &Mix_FreeChunk);
        if (clip.seconds <= kLongestKept) m_Kept.emplace(clip.file, samples);
        return samples;
    }

    // Gives out the lowest number whose lease has expired. If 0 and 2 are held, that is 1; if 0 to
    // 2 are all held, the list grows and the answer is 3.
    std::shared_ptr<const int> LeaseChannel() {
        auto free = std::ranges::find_if(m_Leases, [](const auto& lease) { return lease.expired(); });
        if (free == m_Leases.end()) {
            free = m_Leases.emplace(free);
            // The list never shrinks, so a new count doesn't cut off a channel in use.
            Mix_AllocateChannels(static_cast<int>(m_Leases.size()));
        }
        auto lease = std::make_shared<const int>(static_cast<int>(free - m_Leases.begin()));
        *free = lease;
        return lease;
    }

    std::map<std::string, Samples> m_Kept;
    std::vector<std::weak_ptr<const int>> m_Leases;  ///< By the channel's number.
    std::weak_ptr<Mix_Music> m_Stream;
};

}  // namespace

std::unique_ptr<AudioBackend> OpenAudioDevice() {
    try {
        return std::make_unique<DeviceBackend>();
    } catch (const std::runtime_error& error) {
        Log::Info("There will be no sound: {}", error.what());
        return MakeSilentAudio();
    }
}

}  // namespace quoffles
