/*
 * Plays clips by id, loading them on demand. Wake fills the clip table and has to run before
 * anything is played or preloaded. A play of a loaded clip starts at once; otherwise it waits in
 * the clip's queue until Load has the data. Sources are kept by clip key and reused, and Update
 * moves their fades and reports finished plays. Muting and volume act on whole mixer groups, apart
 * from the sources' own volumes.
 */
#include "ui/sound/sound_effect.h"

#include <algorithm>
#include <cmath>

#include "core/data/data_registry.h"
#include "core/data/sound/sound_data.h"
#include "engine/assets/assets.h"
#include "engine/data/random.h"
#include "engine/runtime/service.h"
#include "engine/runtime/time.h"

namespace quoffles::Sound {
namespace {

constexpr float kVolumeSpan = 40;  ///< In decibels.
/// A longer clip is a track: playing it again starts it over.
constexpr double kLongestOneShot = 20;
constexpr float kShortestGuard = 0.01f;
constexpr float kLongestGuard = 0.08f;
// A fade counts as finished this close to its goal, so the volume may rest up to 0.01 away from
// it.
constexpr float kFadeTolerance = 0.01f;

}  // namespace

void SoundEffect::Wake() {
    for (const Data::SoundData& table : DataRegistry::Get<Data::Sounds>()) {
        for (const Data::SoundClipData& clip : table.soundClipDataList) {
            // The table's group overrides the clip's own, and Effects serves when neither is set.
            const AudioGroup group =
                table.defaultMixerGroup.value_or(clip.mixerGroup.value_or(AudioGroup::Effects));
            m_Clips.insert_or_assign(table.IdOf(clip),
                                     Clip{clip.key, clip.clip, group, clip.loop, clip.volume});
        }
    }
    // The mixing desk outlives a restart of the game, perhaps muted.
    ApplyLevel(AudioGroup::Master);
}

void SoundEffect::Preload() {
    for (const Data::SoundData& table : DataRegistry::Get<Data::Sounds>()) {
        if (!table.preload) continue;
        Log::Info("Preload: {}", table.rootName);
        for (const Data::SoundClipData& row : table.soundClipDataList) {
            // Wake has to come first: at throws for an id that is not in the table.
            if (Clip& clip = m_Clips.at(table.IdOf(row)); !clip.requested) StartLoad(clip);
        }
    }
}

bool SoundEffect::IsLoaded(std::string_view id) const {
    const auto found = m_Clips.find(id);
    return found != m_Clips.end() && found->second.loaded;
}

void SoundEffect::Play(std::string_view id, bool justInstantly, float volume, EndPlay endPlay) {
    const auto found = m_Clips.find(id);
    if (found == m_Clips.end()) return;
    Clip& clip = found->second;

    try {
        if (clip.loaded) return PlayLoaded(clip, volume, std::move(endPlay));
        // The caller wants the sound now or not at all: it is told false, but the load still
        // starts so that a later play can succeed.
        if (justInstantly) {
            if (endPlay) endPlay(false);
            if (!clip.requested) StartLoad(clip);
            return;
        }
        // A clip that fails to load leaves its waiting plays unplayed, and their `endPlay` uncalled.
        clip.waiting.emplace_back([this, &clip, volume, endPlay] {
            // Runs from Load, outside the try around it here. An exception let through would cost
            // the plays queued behind this one.
            try {
                PlayLoaded(clip, volume, endPlay);
            } catch (const std::exception& error) {
                Log::Warning("The sound '{}' did not play: {}", clip.key, error.what());
            }
        });
        // Started after queueing, so that even a load that finishes at once finds the play. While
        // a load is under way, further plays just join the queue.
        if (!clip.requested) StartLoad(clip);
    } catch (const std::exception& error) {
        Log::Warning("The sound '{}' did not play: {}", clip.key, error.what());
        if (endPlay) endPlay(false);
    }
}

void SoundEffect::StartLoad(Clip& clip) {
    clip.requested = true;
    // The routine and the queued plays hold the clip's address, so its entry in m_Clips must stay
    // in place meanwhile.
    StartTask(Load(&clip));
}

Routine SoundEffect::Load(Clip* clip) {
    try {
        const AudioClipPtr loaded = co_await Service<Assets>().LoadClip(clip->address);
        Service<Audio>().Prepare(*loaded);
        clip->loaded = loaded;
    } catch (const AssetError& error) {
        // The requested flag stays set, so a failed clip is not loaded again.
        Log::Warning("The sound '{}' is left out: {}", clip->key, error.what());
        clip->waiting.clear();
        co_return;
    }
    // The queue is moved out first, so nothing a play does can change the list being walked.
    for (const auto& play : std::exchange(clip->waiting, {})) play();
}

void SoundEffect::PlayLoaded(const Clip& clip, float volume, EndPlay endPlay) {
    AudioSourceData& source = m_Sources.try_emplace(clip.key, clip).first->second;
    // Replaces a callback still held from an earlier play of this key, which is then never called.
    source.endPlay = std::move(endPlay);
    clip.loop ? PlayLooped(source, clip, volume) : PlayOnce(source, clip, volume);
}

void SoundEffect::PlayLooped(AudioSourceData& source, const Clip& clip, float volume) {
    AudioSource& audio = source.audioSource;
    // A loop under way, or one paused by a fade, fades from where it is: it never jumps up and back.
    if (audio.IsPlaying() || audio.IsPaused()) {
        audio.Resume();
        // Also calls off a fade-out begun by Stop. A clip volume of 0.5 played at 0.8 heads for
        // 0.4.
        source.fade = FadeData{std::clamp(clip.volume * volume, 0.0f, 1.0f)};
    } else {
        source.fade.reset();
        audio.SetVolume(clip.volume * volume);
        audio.Play(clip.loaded, Repeat::Forever);
    }
}

void SoundEffect::PlayOnce(AudioSourceData& source, const Clip& clip, float volume) {
    // Swallows repeats that come too close together: after a play at 10.00 with a guard of 0.05,
    // the key is refused until 10.05.
    if (Time::Now() < source.quietUntil) return;
    source.audioSource.SetVolume(volume);
    if (clip.loaded->seconds > kLongestOneShot) return source.audioSource.Play(clip.loaded);

    source.quietUntil = Time::Now() + Service<Random>().Range(kShortestGuard, kLongestGuard);
    source.audioSource.PlayOneShot(clip.loaded);
}

void SoundEffect::Stop(std::string_view id, bool pause) {
    auto found = m_Sources.find(id);
    // Sources are filed by clip key, but callers may pass a full id: "SFX/ambience_meadow" is
    // tried again as "ambience_meadow". Without a slash, rfind gives npos, and adding 1 wraps to
    // 0, which keeps the whole id.
    if (found == m_Sources.end()) found = m_Sources.find(id.substr(id.rfind('/') + 1));
    if (found == m_Sources.end()) return;

    AudioSourceData& source = found->second;
    // A playing loop fades out over the next updates, and pausing applies to that fade alone.
    // Anything else stops at once.
    if (source.loop && source.audioSource.IsPlaying()) {
        source.fade = FadeData{0, pause};
    } else {
        source.audioSource.Stop();
    }
}

void SoundEffect::Update() {
    // A callback may play another key, which leaves the walk over the map sound.
    for (auto& [key, source] : m_Sources) {
        if (source.endPlay && !source.audioSource.IsPlaying()) {
            // Cleared before the call, so it runs once, and a callback that plays the same key can
            // store a new one.
            Guarded([endPlay = std::exchange(source.endPlay, nullptr)] { endPlay(true); });
        }
        if (source.fade) AdvanceFade(source);
    }
}

void SoundEffect::AdvanceFade(AudioSourceData& source) {
    AudioSource& audio = source.audioSource;
    // A copy, because its values are still needed after the reset below.
    const FadeData fade = *source.fade;
    // Moves by at most one unit of volume a second and does not overshoot: with a frame of 0.02
    // seconds, 0.40 on its way to 0 becomes 0.38.
    audio.SetVolume(std::clamp(fade.volume, audio.Volume() - Time::Delta(), audio.Volume() + Time::Delta()));
    if (std::abs(audio.Volume() - fade.volume) > kFadeTolerance) return;

    source.fade.reset();
    // Only a fade to silence ends the playing; one to another level just leaves the loop there.
    if (fade.volume <= 0) fade.pause ? audio.Pause() : audio.Stop();
}

void SoundEffect::OnPause(bool paused) {
    // Nothing here restarts the loops on resuming. Their owners play them again, as AmbientFX does
    // with its bed.
    if (!paused) return;
    for (auto& [key, source] : m_Sources) {
        if (!source.loop) continue;
        source.fade.reset();
        source.audioSource.Stop();
    }
}

void SoundEffect::OnDestroy() {
    for (auto& [key, source] : m_Sources) source.audioSource.Stop();
}

void SoundEffect::SetMuted(AudioGroup group, bool muted) {
    m_Groups[static_cast<std::size_t>(group)].muted = muted;
    // Applied before the signals, so that listeners find the new level in force.
    ApplyLevel(group);
    if (group == AudioGroup::Music) evMusicMuted.Raise(muted);
    if (group == AudioGroup::Master) evMasterMuted.Raise(muted);
}

void SoundEffect::SetVolume(AudioGroup group, float volume) {
    // Kept even while the group is muted, and takes effect when it is unmuted.
    m_Groups[static_cast<std::size_t>(group)].volume = volume;
    ApplyLevel(group);
}

void SoundEffect::ApplyLevel(AudioGroup group) const {
    const auto [muted, volume] = m_Groups[static_cast<std::size_t>(group)];
    // Maps volume to decibels in a straight line: 1 gives 0, 0.5 gives -20, and values near 0
    // approach -40. Exactly 0 takes the muted level instead, since -40 could still be heard.
    Service<Audio>().SetLevel(group, !muted && volume > 0 ? (volume - 1) * kVolumeSpan : Audio::kMutedLevel);
}

}  // namespace quoffles::Sound
