// The settings in the running game, by taps alone: the sliders set what the player hears, the graphics and
// the way of control take at once and stay after a quit, and another language starts the game again in it.

#include "board/ground/ground_memory_control.h"
#include "economy/player/player.h"
#include "engine/audio/audio.h"
#include "engine/scene/scenes.h"
#include "engine/widgets/controls/toggle.h"
#include "features/settings/settings_dialog.h"
#include "play/camera/area_manager.h"
#include "sdk/lang/lang.h"
#include "tests/play/boot_test.h"
#include "ui/sound/sound_proxy.h"

namespace quoffles {
namespace {

class SettingsPlayTest : public BootTest {
protected:
    Driver& OpenSettings() {
        Driver& driver = GetDriver();
        driver.Tap("Settings");
        driver.WaitUntil([] { return DialogManager::IsDialogOpen<SettingsDialog>(); });
        driver.Wait(1);
        return driver;
    }

    /// Presses the slider at its start and drags it to a share of its length.
    static void Slide(Driver& driver, std::string_view slider, float share) {
        const Rect rect = driver.Find(slider).rect;
        const float y = rect.Center().y;
        driver.Drag({rect.min.x + 4, y}, {rect.min.x + (rect.max.x - rect.min.x) * share, y});
    }

    static float Level(AudioGroup group) { return Service<Audio>().Level(group); }
};

TEST_F(SettingsPlayTest, TheSlidersQualityAndControlsTakeAtOnceAndStayAfterAQuit) {
    options.launch.size = {540, 960};
    Driver& driver = Boot();
    OpenSettings();
    EXPECT_TRUE(driver.Sees("Sounds"));
    Shot("main-upright");

    const float music = Level(AudioGroup::Music);
    Slide(driver, "Music/Slider", 0.25f);
    driver.Wait(0.5);
    const float chosen = SoundProxy::Instance()->MusicVolume();
    EXPECT_GT(chosen, 0);
    EXPECT_LT(chosen, 0.5f);
    EXPECT_LT(Level(AudioGroup::Music), music) << "the music is quieter at once";
    Slide(driver, "Sound/Slider", 0.0f);
    driver.Wait(0.5);
    EXPECT_LT(SoundProxy::Instance()->SfxVolume(), 0.05f);
    EXPECT_EQ(Level(AudioGroup::Effects), Audio::kMutedLevel) << "no volume is silence";

    ASSERT_EQ(Player::Instance()->GetQualityLevel(), 1);
    GroundMemoryControl* ground = Service<Scenes>().Active().FindInChildren<GroundMemoryControl>();
    ASSERT_NE(ground, nullptr);
    EXPECT_FALSE(ground->UseLowMode());
    driver.Tap("Simple");
    driver.Wait(0.5);
    EXPECT_EQ(Player::Instance()->GetQualityLevel(), 0);
    EXPECT_TRUE(ground->UseLowMode()) << "the valley's grass takes the small set at once";

    driver.Tap("Controls");
    driver.Wait(1);
    Shot("controls-upright");
    EXPECT_FALSE(AreaManager::Instance()->CursorEnabled()) << "a tap on the thing needs no ring";
    driver.Tap("Mode 2");
    driver.Wait(1);
    EXPECT_EQ(Player::Instance()->GetControlMode(), ControlMode::HelpAction);
    EXPECT_TRUE(AreaManager::Instance()->CursorEnabled()) << "the board's ring shows at once";
    driver.Back();
    driver.WaitUntil([] { return !DialogManager::IsDialogOpen<SettingsDialog>(); });

    driver.Relaunch(60);
    WaitForTheValley();
    EXPECT_EQ(Player::Instance()->GetQualityLevel(), 0);
    EXPECT_EQ(Player::Instance()->GetControlMode(), ControlMode::HelpAction);
    EXPECT_FLOAT_EQ(SoundProxy::Instance()->MusicVolume(), chosen);
    // Opened again it shows what was chosen, and the refresh writes nothing back.
    OpenSettings();
    EXPECT_FLOAT_EQ(SoundProxy::Instance()->MusicVolume(), chosen);
    EXPECT_TRUE(driver.Find("Low").node->Require<Toggle>().IsOn()) << "low is the current one";
    EXPECT_FALSE(driver.Find("High").node->Require<Toggle>().IsOn());
    EXPECT_THAT(driver.TakeUncaught(), testing::IsEmpty());
}

TEST_F(SettingsPlayTest, AnotherLanguageStartsTheGameAgainInIt) {
    options.launch.size = {960, 540};
    Driver& driver = Boot();
    ASSERT_EQ(Lang::GetLocale(), Lang::Locale::EN);
    driver.Tap("Language");
    driver.WaitUntil([] { return DialogManager::IsDialogOpen<SettingsDialog>(); });
    // The language button opens the profile, and the list unfolds a moment later.
    driver.Wait(SettingsDialog::kLanguageListDelay + 0.5);
    EXPECT_TRUE(driver.Sees("Русский"));
    Shot("languages-on-its-side");
    // The current language changes nothing.
    driver.Tap("English");
    driver.Wait(1);
    EXPECT_TRUE(DialogManager::IsDialogOpen<SettingsDialog>());

    driver.Tap("Language");
    driver.Wait(0.5);
    driver.Tap("Русский");
    driver.Wait(1);
    WaitForTheValley();
    EXPECT_EQ(Lang::GetLocale(), Lang::Locale::RU);
    OpenSettings();
    EXPECT_TRUE(driver.Sees("Настройки"));
    Shot("main-on-its-side-ru");
    EXPECT_THAT(driver.TakeUncaught(), testing::IsEmpty());
}

}  // namespace
}  // namespace quoffles
