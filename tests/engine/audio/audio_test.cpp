/*
 * Plays clips through AudioSource on different backends: the default silence, a Probe that records
 * gain and pause, and an SDL device. Silence is timed by engine frames, so its tests are exact,
 * while the device runs in real time and has to be waited for. A test that needs another backend
 * installs it before it plays anything. Volumes, group levels and the two kinds of pause are
 * checked through what reaches the Probe's channel.
 */
#include <chrono>
#include <cstdlib>
#include <thread>

#include "engine/assets/assets.h"
#include "engine/audio/audio_source.h"
#include "tests/support/engine_test.h"

namespace quoffles {
namespace {

using testing::HasSubstr;

// The default file does not exist. Silence and the Probe go by the clip alone, and the device
// tests use it to provoke a failure.
AudioClipPtr Clip(double seconds, std::string file = "nowhere.wav") {
    return std::make_shared<AudioClip>("clip", std::move(file), seconds);
}

/// Notes how its latest channel is set.
struct Probe final : AudioBackend {
    // Writes into its owner, so the values can still be read when the channel is gone. With
    // several channels the last write wins.
    struct ProbeChannel final : Channel {
        explicit ProbeChannel(Probe& owner) : probe(owner) {}

        void SetGain(float value) override { probe.gain = value; }
        void SetPaused(bool value) override { probe.paused = value; }
        // Never over, so a source on the Probe does not stop by itself in the middle of a test.
        bool IsOver() const override { return false; }

        Probe& probe;
    };

    std::unique_ptr<Channel> Start(const AudioClipPtr&, Repeat, float firstGain) override {
        gain = firstGain;
        return std::make_unique<ProbeChannel>(*this);
    }

    // No real gain is negative, so -1 means that nothing has been started yet.
    float gain = -1;
    bool paused = false;
};

class AudioTest : public EngineTest {
protected:
    static const Probe& UseProbe() {
        auto probe = std::make_unique<Probe>();
        // Taken before the pointer is moved away. The Probe itself stays where it is, so the
        // reference holds for as long as the service keeps it.
        const Probe& result = *probe;
        Provide<Audio>(std::move(probe));
        return result;
    }

    static void UseDevice(const char* driver) {
        // SDL reads this variable when audio is opened, so it must be set first. It stays set for
        // the process, hence each device test names its own driver.
        setenv("SDL_AUDIODRIVER", driver, true);
        Provide<Audio>(OpenAudioDevice());
    }
};

TEST_F(AudioTest, SilenceLastsAsLongAsItsClipsByTheFrameClock) {
    AudioSource source(AudioGroup::Effects);
    source.Play(Clip(1));
    source.PlayOneShot(Clip(0.1));
    // A second is 30 frames. After 20 frames the pause holds the clock for 5 s, 9 more leave the
    // clip playing, and the next one ends it.
    RunFrames(20);
    source.Pause();
    RunSeconds(5);
    EXPECT_TRUE(source.IsPaused() && !source.IsPlaying());
    source.Resume();
    RunFrames(9);
    EXPECT_TRUE(source.IsPlaying());
    RunFrames();
    EXPECT_FALSE(source.IsPlaying());

    source.Play(Clip(0.1), Repeat::Forever);
    RunSeconds(5);
    EXPECT_TRUE(source.IsPlaying());
    // A new Play replaces the endless clip; were both running, the source would still be playing
    // after 0.1 s.
    source.Play(Clip(0.1));
    RunSeconds(0.1);
    EXPECT_FALSE(source.IsPlaying());
    EXPECT_THROW(source.Play(nullptr), std::invalid_argument);
}

TEST_F(AudioTest, GainIsTheVolumeThroughTheGroupAndTheMaster) {
    const Probe& probe = UseProbe();
    Audio& audio = Service<Audio>();
    AudioSource music(AudioGroup::Music);
    music.SetVolume(0.5f);
    audio.SetLevel(AudioGroup::Music, -20);
    audio.SetLevel(AudioGroup::Voice, Audio::kMutedLevel);
    music.Play(Clip(1));
    // -20 dB is a factor of 0.1, so 0.5 * 0.1 = 0.05. The master at -20 then makes it 0.005 on the
    // channel already playing.
    EXPECT_FLOAT_EQ(probe.gain, 0.05f);

    audio.SetLevel(AudioGroup::Master, -20);
    EXPECT_FLOAT_EQ(probe.gain, 0.005f);
    audio.SetLevel(AudioGroup::Music, 12);
    music.SetVolume(3);
    // A level of 12 and a volume of 3 count for no more than 1, which leaves just the master's
    // 0.1.
    EXPECT_FLOAT_EQ(probe.gain, 0.1f);
    audio.SetLevel(AudioGroup::Master, Audio::kMutedLevel);
    EXPECT_EQ(probe.gain, 0);
}

TEST_F(AudioTest, TheApplicationsPauseHoldsSoundAndDoesNotUndoASourcesOwn) {
    const Probe& probe = UseProbe();
    AudioSource source(AudioGroup::Voice);
    source.Play(Clip(1));
    Engine::Current().SetPaused(true);
    EXPECT_TRUE(probe.paused && source.IsPlaying());
    Engine::Current().SetPaused(false);
    EXPECT_FALSE(probe.paused);

    // The source's own pause and the application's are separate holds, so lifting the second must
    // leave the channel paused.
    source.Pause();
    Engine::Current().SetPaused(true);
    Engine::Current().SetPaused(false);
    EXPECT_TRUE(probe.paused);
}

TEST_F(AudioTest, TheDevicePlaysShortAndLongClipsSideBySide) {
    UseDevice("dummy");
    ASSERT_THAT(TakeLog(LogType::Info), testing::IsEmpty());
    const AudioClipPtr click = Service<Assets>().GetClip("SFX/button_click");
    // The same sound declared as 60 s long, which gives the test its long clip without another
    // file.
    const AudioClipPtr tune = Clip(60, click->file);

    AudioSource effects(AudioGroup::Effects), music(AudioGroup::Music), ambience(AudioGroup::Effects);
    music.Play(tune, Repeat::Forever);
    ambience.Play(tune, Repeat::Forever);
    for (int i = 0; i < 20; ++i) effects.PlayOneShot(click);
    EXPECT_TRUE(effects.IsPlaying());
    // The device follows real time, not the frame clock, so the loop sleeps between frames. It
    // gives up after 5000 rounds of 5 ms, about 25 s of sleep.
    for (int patience = 5000; effects.IsPlaying() && patience > 0; --patience) {
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
        RunFrames();
    }
    EXPECT_FALSE(effects.IsPlaying());
    EXPECT_TRUE(music.IsPlaying() && ambience.IsPlaying());

    effects.Play(Clip(1));
    EXPECT_FALSE(effects.IsPlaying());
    EXPECT_THAT(TakeLog(LogType::Error), ElementsAre(HasSubstr("Cannot play 'clip'")));

    // The sources outlive the engine that played them and must then report that nothing is
    // playing.
    Relaunch();
    EXPECT_FALSE(music.IsPlaying());
}

TEST_F(AudioTest, AClipReadAheadPlaysAsAnyOtherAndOneThatCannotBeReadIsOnlyLogged) {
    UseDevice("dummy");
    Audio& audio = Service<Audio>();
    const AudioClipPtr click = Service<Assets>().GetClip("SFX/button_click");
    audio.Prepare(*click);
    // A clip that cannot be read ahead is logged and does not throw, so the rest of the test goes
    // on.
    audio.Prepare(*Clip(1));
    EXPECT_THAT(TakeLog(LogType::Error), ElementsAre(HasSubstr("Cannot read 'clip'")));

    AudioSource effects(AudioGroup::Effects);
    effects.PlayOneShot(click);
    EXPECT_TRUE(effects.IsPlaying());
}

TEST_F(AudioTest, NoDeviceOnlyMeansSilence) {
    UseDevice("none");
    EXPECT_THAT(TakeLog(LogType::Info), ElementsAre(HasSubstr("no sound")));
    AudioSource source(AudioGroup::Music);
    source.Play(Clip(1));
    // The clip's file does not exist, yet it counts as playing, because silence goes by its length
    // only.
    EXPECT_TRUE(source.IsPlaying());
}

}  // namespace
}  // namespace quoffles
