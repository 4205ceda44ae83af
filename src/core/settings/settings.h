#pragma once

namespace quoffles {

/// The player's sound choices. They belong to the device, not to the valley: every setter writes them to the
/// preferences. A Service.
class Settings {
public:
    Settings();
    Settings(const Settings&) = delete;
    Settings& operator=(const Settings&) = delete;

    static Settings& Instance();

    bool Music() const { return HasSoundFlag(kMusic); }
    bool Voice() const { return HasSoundFlag(kVoice); }
    bool Sfx() const { return HasSoundFlag(kFx); }
    void SetMusic(bool on) { SetSoundFlag(kMusic, on); }
    void SetVoice(bool on) { SetSoundFlag(kVoice, on); }
    void SetSfx(bool on) { SetSoundFlag(kFx, on); }

    float MusicVolume() const { return m_MusicVolume; }
    float VoiceVolume() const { return m_VoiceVolume; }
    float SfxVolume() const { return m_SfxVolume; }
    void SetMusicVolume(float volume) { SetVolume(m_MusicVolume, volume); }
    void SetVoiceVolume(float volume) { SetVolume(m_VoiceVolume, volume); }
    void SetSfxVolume(float volume) { SetVolume(m_SfxVolume, volume); }

    /// The values reach the disk with the preferences' next flush.
    void SaveSoundSettings() const;
    void Save() const { SaveSoundSettings(); }

private:
    enum SoundFlags { kFx = 1, kMusic = 2, kVoice = 4 };

    bool HasSoundFlag(SoundFlags flag) const { return (m_SoundFlags & flag) != 0; }
    void SetSoundFlag(SoundFlags flag, bool on);
    void SetVolume(float& setting, float volume);

    int m_SoundFlags = kFx | kMusic | kVoice;
    float m_MusicVolume = 0.8f;
    float m_VoiceVolume = 0.9f;
    float m_SfxVolume = 1.0f;
};

}  // namespace quoffles
