/*
 * Stands between the game and the sound engine: it turns short ids into clip ids, consults the
 * player's settings, and keeps three tunes going round. OnAwake copies the saved switches and
 * volumes to the engine, and each setter afterwards writes to both. The music runs on callbacks:
 * the end of one tune starts the next, and the engine's mute signals restart or resume the round.
 * m_CurrentTrack marks the tune that counts, which keeps two from being started over each other.
 */
#include "ui/sound/sound_proxy.h"

#include <algorithm>
#include <cmath>

#include "core/settings/settings.h"
#include "engine/data/random.h"
#include "engine/runtime/service.h"
#include "engine/runtime/time.h"
#include "sdk/lang/lang.h"

namespace quoffles {
namespace {

constexpr int kTrackCount = 3;
constexpr double kSecondsBetweenVoices = 2;

std::string EffectId(std::string_view key) {
    return fmt::format("SFX/{}", key);
}

std::string TrackId(int track) {
    return fmt::format("Music/Music_{}", track + 1);
}

// Shifts an index from 0 by one: "drop" with 3 gives "drop1" to "drop3". With 0 or less the id
// stays as it is.
std::string RandomVariant(std::string_view id, int num) {
    return num > 0 ? fmt::format("{}{}", id, Service<Random>().Index(static_cast<std::size_t>(num)) + 1)
                   : std::string(id);
}

/// A volume from the preferences may be anything at all.
float Unit(float volume) {
    // Tested first because clamp hands NaN through. Infinity becomes 0 as well, while 1.7 becomes
    // 1.
    return std::isfinite(volume) ? std::clamp(volume, 0.0f, 1.0f) : 0.0f;
}

}  // namespace

SoundProxy& SoundProxy::AddTo(Node& parent) {
    Node& node = parent.AddChild("Sound");
    return node.Add<SoundProxy>(node.Add<Sound::SoundEffect>());
}

void SoundProxy::OnAwake() {
    m_SoundEngine->SetMuted(AudioGroup::Music, MusicMuted());
    m_SoundEngine->SetMuted(AudioGroup::Effects, SfxMuted());
    m_SoundEngine->SetMuted(AudioGroup::Voice, VoiceMuted());
    m_SoundEngine->SetVolume(AudioGroup::Music, MusicVolume());
    m_SoundEngine->SetVolume(AudioGroup::Effects, SfxVolume());
    m_SoundEngine->SetVolume(AudioGroup::Voice, VoiceVolume());
}

void SoundProxy::PlaySFX(std::string_view id, float volume) {
    if (!SfxMuted()) m_SoundEngine->Play(EffectId(id), true, volume);
}

void SoundProxy::PlayRandomSFX(std::string_view id, int num) {
    PlaySFX(RandomVariant(id, num));
}

void SoundProxy::StopSFX(std::string_view id) {
    m_SoundEngine->Stop(EffectId(id));
}

void SoundProxy::PlayVoice(std::string_view id) {
    const double now = Time::RealNow();
    if (VoiceMuted()) return;
    // A refused line leaves the time alone, so with one played at 10 s, a request at 11 s is
    // dropped and does not hold back another at 12.5 s.
    if (m_LastTimeVoicePlayed && !Time::HasReached(now, *m_LastTimeVoicePlayed + kSecondsBetweenVoices))
        return;
    m_LastTimeVoicePlayed = now;
    m_SoundEngine->Play(Lang::GetSoundName(fmt::format("Voice/{}", id)));
}

void SoundProxy::PlayRandomVoice(std::string_view id, int num) {
    PlayVoice(RandomVariant(id, num));
}

void SoundProxy::PlayRandomVoice(std::span<const std::string> ids) {
    if (!ids.empty()) PlayVoice(Service<Random>().Pick(ids));
}

void SoundProxy::PlayMusic() {
    PlayNextTrack();
    m_SoundEngine->evMusicMuted.Connect(*this, &SoundProxy::OnMusicMuted);
    // A track that ended under a muted master, as during a video, started no other: the next one starts
    // when the master is heard again.
    m_SoundEngine->evMasterMuted.Connect(*this, [this](bool muted) {
        // Does nothing while a tune is still current, so unmuting does not cut in on it.
        if (!muted) PlayNextTrack();
    });
}

void SoundProxy::PlayNextTrack() {
    if (m_CurrentTrack || MusicMuted() || m_SoundEngine->MasterMuted()) return;
    const int track = std::exchange(m_NextTrack, (m_NextTrack + 1) % kTrackCount);
    m_CurrentTrack = track;
    // Holds a handle, since the report may come after the proxy is gone.
    m_SoundEngine->Play(TrackId(track), [self = Handle(*this), track](bool played) {
        // A track that was stopped reports its end too, by when another may be playing.
        if (!self || self->m_CurrentTrack != track) return;
        // Cleared first, or PlayNextTrack would return at once.
        self->m_CurrentTrack.reset();
        if (played) self->PlayNextTrack();
    });
}

void SoundProxy::OnMusicMuted(bool muted) {
    // Cleared before the stops, so that the ends they report are ignored and start no other tune.
    m_CurrentTrack.reset();
    for (int track = 0; track < kTrackCount; ++track) m_SoundEngine->Stop(TrackId(track));
    m_NextTrack = 0;
    if (!muted) PlayNextTrack();
}

bool SoundProxy::MusicMuted() const {
    return !Settings::Instance().Music();
}

bool SoundProxy::SfxMuted() const {
    return !Settings::Instance().Sfx();
}

bool SoundProxy::VoiceMuted() const {
    return !Settings::Instance().Voice();
}

void SoundProxy::SetMusicMuted(bool muted) {
    // Saved before the engine is told: its signal leads to PlayNextTrack, which reads Settings.
    // The other way round, switching the music on would find it still muted and start nothing.
    Settings::Instance().SetMusic(!muted);
    m_SoundEngine->SetMuted(AudioGroup::Music, muted);
}

void SoundProxy::SetSfxMuted(bool muted) {
    Settings::Instance().SetSfx(!muted);
    m_SoundEngine->SetMuted(AudioGroup::Effects, muted);
}

void SoundProxy::SetVoiceMuted(bool muted) {
    Settings::Instance().SetVoice(!muted);
    m_SoundEngine->SetMuted(AudioGroup::Voice, muted);
}

float SoundProxy::MusicVolume() const {
    return Unit(Settings::Instance().MusicVolume());
}

float SoundProxy::SfxVolume() const {
    return Unit(Settings::Instance().SfxVolume());
}

float SoundProxy::VoiceVolume() const {
    return Unit(Settings::Instance().VoiceVolume());
}

void SoundProxy::SetMusicVolume(float volume) {
    Settings::Instance().SetMusicVolume(Unit(volume));
    m_SoundEngine->SetVolume(AudioGroup::Music, Unit(volume));
}

void SoundProxy::SetSfxVolume(float volume) {
    Settings::Instance().SetSfxVolume(Unit(volume));
    m_SoundEngine->SetVolume(AudioGroup::Effects, Unit(volume));
}

void SoundProxy::SetVoiceVolume(float volume) {
    Settings::Instance().SetVoiceVolume(Unit(volume));
    m_SoundEngine->SetVolume(AudioGroup::Voice, Unit(volume));
}

}  // namespace quoffles
