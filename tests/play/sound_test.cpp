// What the player hears of the real game: the effects are ready before the valley shows, the first tune
// and the meadow start with it, and birds and wind come by now and then.

#include "engine/audio/audio.h"
#include "tests/play/boot_test.h"
#include "ui/sound/sound_proxy.h"

namespace quoffles {
namespace {

using testing::Contains;
using testing::StartsWith;

class SoundTest : public BootTest {
protected:
    SoundTest() {
        options.prepare = [this] {
            Service<Audio>().evClipStarted.Connect(
                *this, [this](const AudioClip& clip) { m_Heard.push_back(clip.name); });
        };
    }

    std::vector<std::string> m_Heard;
};

TEST_F(SoundTest, TheValleyOpensToMusicAndTheMeadowWithEveryEffectReady) {
    Driver& driver = Boot();
    const Sound::SoundEffect& engine = SoundProxy::Instance()->SoundEngine();
    for (const char* id : {"SFX/dialog", "SFX/level_up", "SFX/harvest1", "SFX/ambience_meadow"}) {
        EXPECT_TRUE(engine.IsLoaded(id)) << id;
    }
    EXPECT_FALSE(engine.IsLoaded("Music/Music_2"));

    driver.Wait(4);
    EXPECT_THAT(m_Heard, Contains("Music/music_1"));
    EXPECT_THAT(m_Heard, Contains("SFX/ambience_meadow"));
    EXPECT_THAT(m_Heard, Contains(StartsWith("SFX/nature")));
    EXPECT_THAT(driver.TakeUncaught(), testing::IsEmpty());
}

}  // namespace
}  // namespace quoffles
