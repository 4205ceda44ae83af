/*
 * Runs a SoundProxy frame by frame and judges it by the clips started on m_Audio, the levels of
 * the mixer's groups and the values kept in the settings. TakeStarted() empties the log that it
 * returns, so an expectation sees only what was started since the one before. Every test but the
 * one that begins with music off therefore first takes the opening tune out of the log through
 * StartMusic(). Requests made on the proxy show up in the log after frames have run, which is why
 * nearly every step is followed by some.
 */
#include "ui/sound/sound_proxy.h"

#include <cmath>
#include <set>

#include "core/settings/settings.h"
#include "engine/platform/preferences.h"
#include "sdk/lang/lang.h"
#include "tests/ui/sound/sound_fixture.h"

namespace quoffles {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class SoundProxyTest : public SoundFixture {
protected:
    /// Ends the track under way, as if it had played out.
    void EndTrack(std::string_view clip) {
        // Setting the flag starts nothing by itself; the proxy gets two frames to notice it and
        // start what follows.
        m_Audio->Last(clip).over = true;
        RunFrames(2);
    }

    // Call it after AddProxy(). A failed ASSERT here leaves only this helper, and the test that
    // called it goes on.
    void StartMusic() {
        RunFrames(2);
        ASSERT_THAT(m_Audio->TakeStarted(), ElementsAre("Music/music_1"));
    }
};

TEST_F(SoundProxyTest, VoicesSpeakThePlayersLanguageAndKeepTwoSecondsApart) {
    SoundProxy& sound = AddProxy();
    StartMusic();
    // The game ships English and Russian; any other language falls back to English.
    const std::pair<Lang::Locale, const char*> cases[] = {{Lang::Locale::RU, "Voice/v_gift1"},
                                                          {Lang::Locale::JA, "Voice/v_decor1"},
                                                          {Lang::Locale::EN, "Voice/v_decor1"}};
    // One id is asked for throughout: v_gift1 is that very clip in Russian, but v_decor1 in
    // English.
    for (const auto& [locale, clip] : cases) {
        Lang::SetLocale(locale);
        sound.PlayVoice("v_gift1");
        RunFrames();
        EXPECT_THAT(m_Audio->TakeStarted(), ElementsAre(clip)) << static_cast<int>(locale);
        // Without the wait the next language's voice would come too soon after this one and be
        // dropped.
        RunSeconds(2);
    }

    // The calls come at about 0, 1.5 and 2 seconds. The second is refused and must not begin the
    // wait anew, or the third, half a second later, would be refused as well; hence two clips.
    sound.PlayVoice("v_gift1");
    RunSeconds(1.5);
    sound.PlayVoice("v_gift1");
    RunSeconds(0.5);
    sound.PlayVoice("v_gift1");
    RunFrames();
    EXPECT_THAT(m_Audio->TakeStarted(), ElementsAre("Voice/v_decor1", "Voice/v_decor1"));

    // Waits out the gap first, so that the silence can only come from the mute.
    RunSeconds(2);
    sound.SetVoiceMuted(true);
    sound.PlayVoice("v_gift1");
    RunFrames();
    EXPECT_THAT(m_Audio->TakeStarted(), IsEmpty());
}

TEST_F(SoundProxyTest, EffectsAreHeardOnceLoadedUnlessMutedAndRandomOnesAreNumberedFromOne) {
    SoundProxy& sound = AddProxy();
    StartMusic();
    // Two requests give one start, as a clip that is not loaded yet is not heard.
    sound.PlaySFX("nature1", 0.5f);
    RunFrames();
    sound.PlaySFX("nature1", 0.5f);
    EXPECT_THAT(m_Audio->TakeStarted(), ElementsAre("SFX/nature1"));

    // The set sorts the clips and drops repeats, so the order of the draws does not matter, and a
    // drop0 or drop4 would fail. With even draws, the chance that forty of them miss one of three
    // numbers is about 3 × (2/3)^40, less than one in a million.
    std::set<std::string> heard;
    for (int i = 0; i < 40; ++i) {
        sound.PlayRandomSFX("drop", 3);
        RunSeconds(0.1);
        for (const std::string& clip : m_Audio->TakeStarted()) heard.insert(clip);
    }
    EXPECT_THAT(heard, ElementsAre("SFX/drop1", "SFX/drop2", "SFX/drop3"));
    // With no number the id stands as it is, and there is no "drop".
    sound.PlayRandomSFX("drop", 0);
    sound.PlayRandomSFX("nature", 0);
    sound.SetSfxMuted(true);
    // This clip was heard above and so is loaded; only the mute can keep it silent.
    sound.PlaySFX("drop1");
    RunFrames();
    EXPECT_THAT(m_Audio->TakeStarted(), IsEmpty());
}

TEST_F(SoundProxyTest, SwitchesAndVolumesAreTheSettingsAndReachTheMixer) {
    // Stored before the proxy exists, to show that it takes up the settings it finds.
    Settings::Instance().SetMusic(false);
    Settings::Instance().SetVoiceVolume(0.5f);
    SoundProxy& sound = AddProxy();
    RunFrames(2);
    EXPECT_TRUE(sound.MusicMuted());
    EXPECT_EQ(LevelOf(AudioGroup::Music), Audio::kMutedLevel);
    // The levels expected in this test lie on 40 × (volume - 1): 1 gives 0, 0.5 gives -20 and 0.25
    // gives -30.
    EXPECT_FLOAT_EQ(LevelOf(AudioGroup::Voice), -20);
    EXPECT_FLOAT_EQ(LevelOf(AudioGroup::Effects), 0);
    EXPECT_THAT(m_Audio->TakeStarted(), IsEmpty());

    sound.SetSfxMuted(true);
    // A volume set under a mute leaves the group muted but is kept, and counts once the mute is
    // lifted.
    sound.SetSfxVolume(0.25f);
    EXPECT_EQ(LevelOf(AudioGroup::Effects), Audio::kMutedLevel);
    sound.SetSfxMuted(false);
    EXPECT_FLOAT_EQ(LevelOf(AudioGroup::Effects), -30);
    const Preferences& preferences = Service<Preferences>();
    EXPECT_EQ(preferences.GetInt("Settings.Sound", 0), 5);  // Effects and voices on, music off.
    EXPECT_FLOAT_EQ(preferences.GetFloat("Settings.Sound.SfxVolume", 0), 0.25f);

    // What is out of range, or no number at all, is taken as its nearest end.
    const std::pair<float, float> volumes[] = {{3, 1}, {-2, 0}, {std::nanf(""), 0}};
    for (const auto& [given, kept] : volumes) {
        sound.SetMusicVolume(given);
        EXPECT_EQ(sound.MusicVolume(), kept) << given;
        // The fallback of -5 lies outside the range, so a volume that was never stored fails too.
        EXPECT_EQ(preferences.GetFloat("Settings.Sound.MusicVolume", -5), kept) << given;
    }
}

TEST_F(SoundProxyTest, TheThreeTunesTakeTurns) {
    AddProxy();
    StartMusic();
    std::string playing = "Music/music_1";
    // The last step wraps round from the third tune to the first.
    for (const char* next : {"Music/music_2", "Music/music_3", "Music/music_1"}) {
        EndTrack(playing);
        EXPECT_THAT(m_Audio->TakeStarted(), ElementsAre(next));
        playing = next;
    }
}

TEST_F(SoundProxyTest, MutingMusicStopsItAtOnceAndUnmutingStartsAgainFromTheFirstTune) {
    SoundProxy& sound = AddProxy();
    StartMusic();
    EndTrack("Music/music_1");
    EXPECT_THAT(m_Audio->TakeStarted(), ElementsAre("Music/music_2"));

    sound.SetMusicMuted(true);
    // Checked before any frame runs, which is what makes the stop immediate.
    EXPECT_TRUE(m_Audio->Last("Music/music_2").stopped);
    EXPECT_FALSE(Settings::Instance().Music());
    RunSeconds(1);
    sound.SetMusicMuted(false);
    RunFrames(2);
    // Going on where it left off would give music_2, and taking the next turn music_3.
    EXPECT_THAT(m_Audio->TakeStarted(), ElementsAre("Music/music_1"));
}

// A rewarded video mutes the master while it plays, and the tune may end meanwhile.
TEST_F(SoundProxyTest, ATuneThatEndsUnderAMutedMasterIsFollowedOnceTheMasterIsHeardAgain) {
    SoundProxy& sound = AddProxy();
    StartMusic();
    Sound::SoundEffect& engine = sound.SoundEngine();

    engine.SetMasterMuted(true);
    EndTrack("Music/music_1");
    // The next tune must not start unheard under the mute.
    EXPECT_THAT(m_Audio->TakeStarted(), IsEmpty());
    engine.SetMasterMuted(false);
    RunFrames(2);
    EXPECT_THAT(m_Audio->TakeStarted(), ElementsAre("Music/music_2"));

    // A tune that outlasts the video plays on alone.
    engine.SetMasterMuted(true);
    // The tune was not ended this time, so lifting the mute must neither restart it nor bring on
    // the next.
    engine.SetMasterMuted(false);
    RunFrames(2);
    EXPECT_THAT(m_Audio->TakeStarted(), IsEmpty());

    // Music switched off meanwhile stays off.
    engine.SetMasterMuted(true);
    EndTrack("Music/music_2");
    // Comes while a follower is due but the master is still muted, so lifting that mute must heed
    // the music switch.
    sound.SetMusicMuted(true);
    engine.SetMasterMuted(false);
    RunFrames(2);
    EXPECT_THAT(m_Audio->TakeStarted(), IsEmpty());
}

}  // namespace
}  // namespace quoffles
