/*
 * Plays ids from the fixture's small sound table and checks what the probe loudspeaker receives,
 * with frames run by hand so that loading, fading and end reports happen at known moments. Most
 * tests first call Load, because a sound that must play at once is skipped while its clip is not
 * in memory. Callbacks made by NoteEnd collect their results in one list, which shows both whether
 * and how often they were called.
 */
#include "ui/sound/sound_effect.h"

#include "tests/ui/sound/sound_fixture.h"

namespace quoffles::Sound {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

class SoundEffectTest : public SoundFixture {
protected:
    // The same engine that the base class keeps in m_Engine, so Load acts on the one under test.
    SoundEffect& m_Sound = AddEngine();
    std::vector<bool> m_Ends;

    SoundEffect::EndPlay NoteEnd() {
        return [this](bool played) { m_Ends.push_back(played); };
    }
};

TEST_F(SoundEffectTest, WhatIsNotLoadedIsSkippedOnlyWhenItMustPlayAtOnce) {
    // The clip is not loaded yet, so the callback gets false at once. The call still starts the
    // load, which is why the same call plays a frame later.
    m_Sound.Play("SFX/drop1", true, 1, NoteEnd());
    EXPECT_THAT(m_Ends, ElementsAre(false));
    RunFrames();
    m_Sound.Play("SFX/drop1", true, 1, NoteEnd());
    EXPECT_THAT(m_Audio->TakeStarted(), ElementsAre("SFX/drop1"));

    // Without the immediate flag the sound waits for its clip and then plays by itself.
    m_Sound.Play("Voice/v_gift1", NoteEnd());
    RunFrames();
    EXPECT_THAT(m_Audio->TakeStarted(), ElementsAre("Voice/v_gift1"));
    EXPECT_THAT(m_Audio->m_Prepared, ElementsAre("SFX/drop1", "Voice/v_gift1"));
}

TEST_F(SoundEffectTest, UnknownIdsAndClipsThatFailToLoadPlayNothingAndNeverCallBackLater) {
    // This id has no row in the table, while "SFX/gone" has a row whose clip cannot be loaded.
    // Only the second logs a warning.
    m_Sound.Play("SFX/boing", NoteEnd());
    m_Sound.Play("SFX/gone", NoteEnd());
    RunFrames(3);
    EXPECT_THAT(m_Ends, IsEmpty());
    EXPECT_THAT(TakeLog(LogType::Warning), ElementsAre(HasSubstr("The sound 'gone' is left out")));

    // The immediate path says at once that nothing played, and never tries the load again.
    m_Sound.Play("SFX/gone", true, 1, NoteEnd());
    RunFrames(3);
    EXPECT_THAT(m_Ends, ElementsAre(false));
    EXPECT_THAT(TakeLog(LogType::Warning), IsEmpty());
    EXPECT_THAT(m_Audio->TakeStarted(), IsEmpty());
}

TEST_F(SoundEffectTest, AOneShotStruckAgainWithinItsGuardSoundsOnceAtItsOwnVolume) {
    Load("SFX/drop2");
    m_Sound.Play("SFX/drop2", true, 0.5f);
    // Falls within the guard time of the first strike, so it is dropped and does not alter the
    // gain of 0.5 either.
    m_Sound.Play("SFX/drop2", true, 0.2f);
    EXPECT_THAT(m_Audio->TakeStarted(), ElementsAre("SFX/drop2"));
    EXPECT_FLOAT_EQ(m_Audio->Last("SFX/drop2").gain, 0.5f);

    RunSeconds(0.1);
    m_Sound.Play("SFX/drop2", true, 0.2f);
    EXPECT_THAT(m_Audio->TakeStarted(), ElementsAre("SFX/drop2"));
}

TEST_F(SoundEffectTest, ALoopRunsOnThroughPlaysAndFadesOutWithinASecond) {
    Load("SFX/bed");
    m_Sound.Play("SFX/bed", true, 0.8f);
    ProbeAudio::Sound& bed = m_Audio->Last("SFX/ambience_meadow");
    EXPECT_EQ(bed.repeat, Repeat::Forever);
    EXPECT_FLOAT_EQ(bed.gain, 0.4f);  // The row's volume times the play's.
    // The loop is already running, so playing it again starts no second sound.
    m_Sound.Play("SFX/bed", true, 0.8f);
    EXPECT_THAT(m_Audio->TakeStarted(), ElementsAre("SFX/ambience_meadow"));

    // By its key alone, as board objects stop it.
    m_Sound.Stop("bed");
    // At 0.2 s the gain has dropped from 0.4 to below 0.25 and the channel is still held. By 0.5 s
    // it has been let go.
    RunSeconds(0.2);
    EXPECT_LT(bed.gain, 0.25f);
    EXPECT_FALSE(bed.stopped);
    RunSeconds(0.3);
    EXPECT_TRUE(bed.stopped);
}

TEST_F(SoundEffectTest, APausedLoopComesBackWherePlayedAgainAndAShortEffectStopsAtOnce) {
    Load("SFX/bed");
    m_Sound.Play("SFX/bed", true, 1);
    m_Sound.Pause("SFX/bed");
    RunSeconds(0.6);
    ProbeAudio::Sound& bed = m_Audio->Last("SFX/ambience_meadow");
    // Unlike Stop, Pause keeps the channel after the fade, which is what lets the next Play
    // continue the same sound.
    EXPECT_TRUE(bed.paused && !bed.stopped);

    m_Sound.Play("SFX/bed", true, 1);
    // The list holds just the original start, so the paused sound was resumed and not replaced.
    // Its gain climbs from near zero back to 0.5, the row's volume times 1.
    EXPECT_THAT(m_Audio->TakeStarted(), ElementsAre("SFX/ambience_meadow"));
    EXPECT_FALSE(bed.paused);
    EXPECT_LT(bed.gain, 0.05f);
    RunSeconds(0.6);
    EXPECT_FLOAT_EQ(bed.gain, 0.5f);

    Load("SFX/drop3");
    m_Sound.Play("SFX/drop3", true, 1);
    m_Sound.Stop("SFX/drop3");
    // No time passes after Stop: an effect that does not loop is cut without a fade.
    EXPECT_TRUE(m_Audio->Last("SFX/drop3").stopped);
}

TEST_F(SoundEffectTest, ATrackReportsItsEndOnceInTheFrameAfterItStops) {
    m_Sound.Play("Music/Music_2", NoteEnd());
    RunFrames();
    ProbeAudio::Sound& first = m_Audio->Last("Music/music_2");
    EXPECT_EQ(first.repeat, Repeat::Once);
    // Played again, it starts over, and the first callback is dropped.
    m_Sound.Play("Music/Music_2", NoteEnd());
    EXPECT_TRUE(first.stopped);
    m_Audio->Last("Music/music_2").over = true;
    // Being over is noticed when a frame runs, not when the sound ends, so nothing has been
    // reported yet. The single true afterwards belongs to the second play.
    EXPECT_THAT(m_Ends, IsEmpty());
    RunFrames();
    EXPECT_THAT(m_Ends, ElementsAre(true));
    RunFrames(3);
    EXPECT_THAT(m_Ends, ElementsAre(true));
}

TEST_F(SoundEffectTest, VolumesSpanFortyDecibelsAndAMutedGroupIsSilentUntilUnmuted) {
    // Between 0 and 1 the level is 40 * (volume - 1), so 0.25 gives -30. Zero is a special case at
    // -80 instead of -40, and values outside the range are treated as 0 or 1.
    const std::pair<float, float> cases[] = {{1, 0}, {0.5f, -20}, {0.25f, -30}, {0, -80}, {-1, -80}, {2, 0}};
    for (const auto& [volume, decibels] : cases) {
        m_Sound.SetVolume(AudioGroup::Voice, volume);
        EXPECT_FLOAT_EQ(LevelOf(AudioGroup::Voice), decibels) << volume;
    }

    std::vector<bool> musicMuted;
    m_Sound.evMusicMuted.Connect(*this, [&](bool muted) { musicMuted.push_back(muted); });
    m_Sound.SetVolume(AudioGroup::Music, 0.5f);
    m_Sound.SetMuted(AudioGroup::Music, true);
    m_Sound.SetMuted(AudioGroup::Master, true);
    EXPECT_EQ(LevelOf(AudioGroup::Music), Audio::kMutedLevel);
    EXPECT_EQ(LevelOf(AudioGroup::Master), Audio::kMutedLevel);
    EXPECT_TRUE(m_Sound.IsMuted(AudioGroup::Music) && m_Sound.MasterMuted());
    // Unmuting brings back the -20 that belongs to the volume of 0.5 set before the mute. Muting
    // Master adds nothing to musicMuted.
    m_Sound.SetMuted(AudioGroup::Music, false);
    EXPECT_FLOAT_EQ(LevelOf(AudioGroup::Music), -20);
    EXPECT_THAT(musicMuted, ElementsAre(true, false));
}

TEST_F(SoundEffectTest, PausingTheApplicationStopsLoopsAndResumingLeavesThemSilent) {
    Load("SFX/bed");
    m_Sound.Play("SFX/bed", true, 1);
    m_Sound.Play("Music/Music_1");
    RunFrames();
    Engine::Current().SetPaused(true);
    Engine::Current().SetPaused(false);
    RunFrames();
    EXPECT_TRUE(m_Audio->Last("SFX/ambience_meadow").stopped);
    EXPECT_FALSE(m_Audio->Last("Music/music_1").stopped);
    // One start for each clip proves that resuming restarted nothing. A loop that should return
    // after a pause must be played again by its owner, as the ambience does with its bed.
    EXPECT_THAT(m_Audio->TakeStarted(), ElementsAre("SFX/ambience_meadow", "Music/music_1"));
}

TEST_F(SoundEffectTest, PreloadLoadsTheTablesMarkedForItOnly) {
    m_Sound.Preload();
    RunFrames();
    // The SFX table also holds a clip that cannot be loaded, which does not keep the others from
    // loading.
    EXPECT_TRUE(m_Sound.IsLoaded("SFX/drop1") && m_Sound.IsLoaded("SFX/bed"));
    EXPECT_FALSE(m_Sound.IsLoaded("Voice/v_gift1") || m_Sound.IsLoaded("Music/Music_1"));
    EXPECT_THAT(TakeLog(LogType::Info), testing::Contains("Preload: SFX"));
    EXPECT_THAT(m_Audio->TakeStarted(), IsEmpty());
}

}  // namespace
}  // namespace quoffles::Sound
