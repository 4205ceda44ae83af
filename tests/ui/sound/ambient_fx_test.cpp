/*
 * Runs the ambience component through the real sound proxy and reads what reaches the probe
 * loudspeaker. Each TakeStarted call drains the list of started clips, so a test sees just what
 * began since the previous call.
 */
#include "ui/sound/ambient_fx.h"

#include "engine/runtime/time.h"
#include "tests/ui/sound/sound_fixture.h"

namespace quoffles::Sound {
namespace {

class AmbientFXTest : public SoundFixture {
protected:
    AmbientFXTest() {
        AddProxy();
        // Needs the engine that AddProxy has just stored. The two frames let the clips load and
        // the music start, so that the tests hear only the ambience.
        m_Engine->Preload();
        RunFrames(2);
        m_Audio->TakeStarted();  // The music.
    }

    Node& AddAmbience(float deviation) {
        using enum SoundSFXVariant;
        Node& node = Root().AddChild("Ambience");
        node.Add<AmbientFX>(Ambience{.effects = {nature1, nature2, nature3},
                                     .interval = 2,
                                     .deviation = deviation,
                                     .volume = 0.2f,
                                     .bed = "bed",
                                     .bedVolume = 0.6f});
        return node;
    }
};

TEST_F(AmbientFXTest, EffectsComeInTurnsAtIntervalsOverTheBed) {
    AddAmbience(0);
    RunFrames(2);
    std::vector<std::string> heard = m_Audio->TakeStarted();
    ASSERT_EQ(heard.size(), 2u);
    EXPECT_EQ(heard[0], "SFX/ambience_meadow");
    // The bed's table row has volume 0.5, and times the bedVolume of 0.6 that gives 0.3.
    EXPECT_FLOAT_EQ(m_Audio->Last("SFX/ambience_meadow").gain, 0.3f);
    EXPECT_FLOAT_EQ(m_Audio->Last(heard[1]).gain, 0.2f);
    // With the bed removed, heard holds effects alone and its back is the latest one.
    heard.erase(heard.begin());

    double last = Time::RealNow();
    // At thirty frames a second this is 25 s. Effects at 0, 2, 4 and so on up to 24 s make 13,
    // counting the one already heard.
    for (int frame = 0; frame < 25 * 30; ++frame) {
        RunFrames();
        for (const std::string& started : m_Audio->TakeStarted()) {
            EXPECT_NEAR(Time::RealNow() - last, 2, 0.05);
            EXPECT_NE(started, heard.back());
            heard.push_back(started);
            last = Time::RealNow();
        }
    }
    EXPECT_EQ(heard.size(), 13u);
    EXPECT_THAT(heard, testing::IsSupersetOf({"SFX/nature1", "SFX/nature2", "SFX/nature3"}));
}

TEST_F(AmbientFXTest, TheBedFollowsTheComponentAndComesBackAfterThePause) {
    Node& ambience = AddAmbience(1);
    RunFrames();
    ProbeAudio::Sound& first = m_Audio->Last("SFX/ambience_meadow");
    Engine::Current().SetPaused(true);
    // No frame runs after this, so the bed must have restarted during the resume itself, as a new
    // sound.
    Engine::Current().SetPaused(false);
    EXPECT_TRUE(first.stopped);
    ProbeAudio::Sound& again = m_Audio->Last("SFX/ambience_meadow");
    EXPECT_FALSE(again.stopped);

    ambience.SetActive(false);
    // Leaves the bed time to fade out before its channel is let go.
    RunSeconds(1.1);
    EXPECT_TRUE(again.stopped);
    EXPECT_THROW(AmbientFX(Ambience{.effects = {SoundSFXVariant::nature1}}), std::invalid_argument);
}

}  // namespace
}  // namespace quoffles::Sound
