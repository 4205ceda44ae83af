/*
 * Loads the sound choices from the preferences once, when the object is made, and afterwards
 * answers from its members. A change to any one of them goes through SaveSoundSettings, which
 * writes all four values.
 */
#include "core/settings/settings.h"

#include "engine/platform/preferences.h"
#include "engine/runtime/service.h"

namespace quoffles {
namespace {

constexpr std::string_view kFlagsKey = "Settings.Sound";
constexpr std::string_view kMusicVolumeKey = "Settings.Sound.MusicVolume";
constexpr std::string_view kVoiceVolumeKey = "Settings.Sound.VoiceVolume";
constexpr std::string_view kSfxVolumeKey = "Settings.Sound.SfxVolume";

}  // namespace

Settings::Settings() {
    const Preferences& preferences = Service<Preferences>();
    // The member's present value is passed as the fallback, so the defaults in the header hold
    // until something is saved.
    m_SoundFlags = preferences.GetInt(kFlagsKey, m_SoundFlags);
    m_MusicVolume = preferences.GetFloat(kMusicVolumeKey, m_MusicVolume);
    m_VoiceVolume = preferences.GetFloat(kVoiceVolumeKey, m_VoiceVolume);
    m_SfxVolume = preferences.GetFloat(kSfxVolumeKey, m_SfxVolume);
}

Settings& Settings::Instance() {
    return Service<Settings>();
}

void Settings::SaveSoundSettings() const {
    Preferences& preferences = Service<Preferences>();
    preferences.SetInt(kFlagsKey, m_SoundFlags);
    preferences.SetFloat(kMusicVolumeKey, m_MusicVolume);
    preferences.SetFloat(kVoiceVolumeKey, m_VoiceVolume);
    preferences.SetFloat(kSfxVolumeKey, m_SfxVolume);
}

void Settings::SetSoundFlag(SoundFlags flag, bool on) {
    // Flags of 7 with kMusic (2) switched off become 5; the other bits stay.
    m_SoundFlags = on ? m_SoundFlags | flag : m_SoundFlags & ~flag;
    SaveSoundSettings();
}

void Settings::SetVolume(float& setting, float volume) {
    setting = volume;
    SaveSoundSettings();
}

}  // namespace quoffles
