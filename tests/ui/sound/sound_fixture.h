#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/data/sound/sound_data.h"
#include "engine/audio/audio.h"
#include "tests/support/sdk_test.h"
#include "tests/support/tables.h"
#include "ui/sound/sound_proxy.h"

namespace quoffles {

/// A loudspeaker that notes what it is given, and whose sounds end when the test says.
class ProbeAudio final : public AudioBackend {
public:
    struct Sound {
        std::string clip;
        Repeat repeat;
        float gain;
        bool paused = false;
        bool over = false;     ///< Set by the test: the sound has played out.
        bool stopped = false;  ///< Its channel was let go.
    };

    std::unique_ptr<Channel> Start(const AudioClipPtr& clip, Repeat repeat, float gain) override {
        m_Sounds.push_back(std::make_shared<Sound>(Sound{clip->name, repeat, gain}));
        return std::make_unique<ProbeChannel>(m_Sounds.back());
    }
    void Prepare(const AudioClip& clip) override { m_Prepared.push_back(clip.name); }

    /// The clips started since the last call.
    std::vector<std::string> TakeStarted() {
        std::vector<std::string> started;
        for (; m_Reported < m_Sounds.size(); ++m_Reported) started.push_back(m_Sounds[m_Reported]->clip);
        return started;
    }
    /// The latest sound of that clip.
    Sound& Last(std::string_view clip) const {
        for (auto sound = m_Sounds.rbegin(); sound != m_Sounds.rend(); ++sound) {
            if ((*sound)->clip == clip) return **sound;
        }
        throw std::logic_error("never started: " + std::string(clip));
    }

    std::vector<std::string> m_Prepared;

private:
    struct ProbeChannel final : Channel {
        explicit ProbeChannel(std::shared_ptr<Sound> sound) : m_Sound(std::move(sound)) {}
        ~ProbeChannel() override { m_Sound->stopped = true; }

        void SetGain(float gain) override { m_Sound->gain = gain; }
        void SetPaused(bool paused) override { m_Sound->paused = paused; }
        bool IsOver() const override { return m_Sound->over; }

        std::shared_ptr<Sound> m_Sound;
    };

    std::vector<std::shared_ptr<Sound>> m_Sounds;
    std::size_t m_Reported = 0;
};

/// Sounds with a small table of real clips. "Voice/v_gift1" speaks another clip in each language.
class SoundFixture : public SdkTest {
protected:
    SoundFixture() {
        auto probe = std::make_unique<ProbeAudio>();
        m_Audio = probe.get();
        Provide<Audio>(std::move(probe));
        UseTable<Data::Sounds>(R"([
            {"rootName": "SFX", "preload": true, "defaultMixerGroup": "Effects", "soundClipDataList": [
                {"key": "drop1", "clip": "SFX/drop1"}, {"key": "drop2", "clip": "SFX/drop2"},
                {"key": "drop3", "clip": "SFX/drop3"}, {"key": "nature1", "clip": "SFX/nature1"},
                {"key": "nature2", "clip": "SFX/nature2"}, {"key": "nature3", "clip": "SFX/nature3"},
                {"key": "bed", "clip": "SFX/ambience_meadow", "loop": true, "volume": 0.5},
                {"key": "gone", "clip": "SFX/no_such_clip"}]},
            {"rootName": "Voice", "defaultMixerGroup": "Voice", "soundClipDataList": [
                {"key": "v_gift1", "clip": "Voice/v_gift1"}, {"key": "v_gift1_de", "clip": "Voice/v_gift2"},
                {"key": "v_gift1_en", "clip": "Voice/v_decor1"}]},
            {"rootName": "Music", "defaultMixerGroup": "Music", "soundClipDataList": [
                {"key": "Music_1", "clip": "Music/music_1"}, {"key": "Music_2", "clip": "Music/music_2"},
                {"key": "Music_3", "clip": "Music/music_3"}]}
        ])");
    }

    /// The proxy, with its engine on a child of the root. It starts the music in the next frame.
    SoundProxy& AddProxy() {
        SoundProxy& proxy = SoundProxy::AddTo(Root());
        m_Engine = &proxy.SoundEngine();
        return proxy;
    }

    Sound::SoundEffect& AddEngine() {
        m_Engine = &Root().AddChild("Sound").Add<Sound::SoundEffect>();
        return *m_Engine;
    }

    /// Lets the clip of an id load, without hearing it.
    void Load(std::string_view id) {
        m_Engine->Play(id, true, 1);
        RunFrames();
        ASSERT_TRUE(m_Engine->IsLoaded(id));
    }

    static float LevelOf(AudioGroup group) { return Service<Audio>().Level(group); }

    ProbeAudio* m_Audio = nullptr;
    Sound::SoundEffect* m_Engine = nullptr;
};

}  // namespace quoffles
