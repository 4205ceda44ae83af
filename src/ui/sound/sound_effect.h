#pragma once

#include <array>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/audio_source.h"
#include "engine/scene/component.h"

namespace quoffles::Sound {

/// Plays the clips of the table "sounds" by their ids, such as "SFX/drop1", each key on a source of its own.
/// A clip is loaded when first wanted and stays. The game goes through SoundProxy.
class SoundEffect final : public Component {
public:
    /// True once the clip has fallen silent; false when it was not played.
    using EndPlay = std::function<void(bool played)>;

    /// An unknown id, or a clip that fails to load, plays nothing and never calls `endPlay`. A later play of
    /// the same key drops this `endPlay`. With `justInstantly` a clip that is not loaded yet is skipped (and
    /// `endPlay` told so at once) but starts to load; without, it plays once loaded. A looped clip keeps
    /// running through further plays; a one-shot is not struck again within 10 to 80 ms; a clip longer than
    /// 20 s is a track, which a further play starts over.
    void Play(std::string_view id, bool justInstantly, float volume, EndPlay endPlay = nullptr);
    void Play(std::string_view id, EndPlay endPlay = nullptr) { Play(id, false, 1, std::move(endPlay)); }

    /// By id or by key. A looped clip fades out first, and only such a one can be paused.
    void Stop(std::string_view id, bool pause = false);
    void Pause(std::string_view id) { Stop(id, true); }

    /// Starts to load the clips of the tables marked `preload`.
    void Preload();
    bool IsLoaded(std::string_view id) const;

    /// A muted group stays silent whatever its volume, and comes back at that volume.
    bool IsMuted(AudioGroup group) const { return m_Groups[static_cast<std::size_t>(group)].muted; }
    void SetMuted(AudioGroup group, bool muted);
    /// From 0 to 1, which spans 40 dB; 0 itself is silence.
    void SetVolume(AudioGroup group, float volume);

    bool MasterMuted() const { return IsMuted(AudioGroup::Master); }
    void SetMasterMuted(bool muted) { SetMuted(AudioGroup::Master, muted); }

    // Whenever the switch is set, changed or not.
    Signal<bool> evMusicMuted;
    Signal<bool> evMasterMuted;

private:
    struct Clip {
        std::string key;
        std::string address;
        AudioGroup group;
        bool loop;
        float volume;
        bool requested = false;
        AudioClipPtr loaded;
        /// Plays that wait for the load under way.
        std::vector<std::function<void()>> waiting;
    };

    struct FadeData {
        float volume;
        bool pause = false;  ///< What to do on reaching silence, in place of stopping.
    };

    struct AudioSourceData {
        explicit AudioSourceData(const Clip& clip) : audioSource(clip.group), loop(clip.loop) {}

        AudioSource audioSource;
        bool loop;
        double quietUntil = 0;  ///< Until then the key is not struck again, so that a burst sounds once.
        std::optional<FadeData> fade;
        EndPlay endPlay;
    };

    struct Group {
        bool muted = false;
        float volume = 1;
    };

    void Wake() override;
    void Update() override;
    void OnPause(bool paused) override;
    void OnDestroy() override;

    void StartLoad(Clip& clip);
    Routine Load(Clip* clip);
    void PlayLoaded(const Clip& clip, float volume, EndPlay endPlay);
    static void PlayLooped(AudioSourceData& source, const Clip& clip, float volume);
    static void PlayOnce(AudioSourceData& source, const Clip& clip, float volume);
    static void AdvanceFade(AudioSourceData& source);
    void ApplyLevel(AudioGroup group) const;

    std::map<std::string, Clip, std::less<>> m_Clips;               ///< By id.
    std::map<std::string, AudioSourceData, std::less<>> m_Sources;  ///< By key.
    std::array<Group, static_cast<std::size_t>(AudioGroup::Voice) + 1> m_Groups;
};

}  // namespace quoffles::Sound
