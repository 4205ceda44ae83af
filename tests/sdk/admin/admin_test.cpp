/*
 * Tests the gate that shows or hides admin features, and the gestures that toggle it.
 * Corvane::SetAdmin marks the device as an admin's; AdminService combines that mark with the
 * editor setting, and a gesture reported by AdminServiceInput then switches the features off or
 * on. Input is fed into Service<Input> and takes effect as frames run, so feeding must be followed
 * by RunFrames or RunSeconds. The last test covers the admin switches that are kept in
 * Preferences.
 */
#include "engine/input/input.h"
#include "engine/platform/preferences.h"
#include "engine/runtime/service.h"
#include "sdk/admin/admin_service.h"
#include "sdk/admin/admin_service_input.h"
#include "sdk/admin/default_admin_options.h"
#include "sdk/facade/corvane.h"
#include "sdk/settings/corvane_constants.h"
#include "sdk/settings/services_config.h"
#include "tests/support/sdk_test.h"

namespace quoffles {
namespace {

using testing::ElementsAre;
using testing::StartsWith;

class AdminTest : public SdkTest {
protected:
    AdminTest() : SdkTest(Start::ByTheTest) {}

    /// Presses the buttons in that order, then lets go of them.
    static void Click(std::initializer_list<MouseButton> buttons) {
        // A frame runs after each change, so the input sees the buttons go down one by one and the
        // order counts.
        for (const bool down : {true, false}) {
            for (const MouseButton button : buttons) {
                Service<Input>().FeedMouseButton(button, down, {});
                RunFrames();
            }
        }
    }
    static void Gesture() { Click({MouseButton::Left, MouseButton::Right, MouseButton::Middle}); }

    // Builds a gate without starting the SDK. With actsAsDevice the gate ignores the editor
    // setting and needs the admin mark like a device.
    static AdminService& AddGate(bool actsAsDevice = false) {
        const auto build = [actsAsDevice](Node& node) {
            node.Add<AdminService>(node.Add<AdminServiceInput>()).m_OverrideIsEditor = actsAsDevice;
        };
        return Root().AddChild("Gate", build).Require<AdminService>();
    }
};

TEST_F(AdminTest, OnADeviceOnlyTheBackendOpensTheGate) {
    EXPECT_FALSE(AdminService::FeaturesOn());
    StartSdk();
    std::vector<bool> seen;
    AdminService::Instance()->WatchAdminFeatures(*this, [&](bool on) { seen.push_back(on); });
    Gesture();
    EXPECT_THAT(seen, ElementsAre(false));

    Corvane::SetAdmin(true);
    Corvane::SetAdmin(true);
    EXPECT_TRUE(AdminService::FeaturesOn());
    Gesture();
    EXPECT_FALSE(AdminService::FeaturesOn());
    Gesture();
    AdminService::Instance()->DestroyNow();
    // In order: the value on subscribing, the first SetAdmin(true), a gesture that closes, a
    // gesture that opens, and the destruction. The gesture before the mark and the repeated
    // SetAdmin(true) tell nothing.
    EXPECT_THAT(seen, ElementsAre(false, true, false, true, false));
}

TEST_F(AdminTest, ADeviceMarkedEarlierIsOpenAtOnce) {
    Corvane::SetAdmin(true);
    EXPECT_TRUE(AddGate().IsAdmin());
}

TEST_F(AdminTest, TheEditorIsOpenUnlessItActsAsADevice) {
    ServicesConfig::Current().editor = true;
    AdminService& editor = AddGate();
    EXPECT_TRUE(editor.IsAdmin());
    Corvane::SetAdmin(true);
    EXPECT_TRUE(editor.IsAdmin());
    // The first gate has to go before the next is added, since a second one beside it would not be
    // registered.
    editor.GetNode().DestroyNow();

    Corvane::SetAdmin(false);
    AdminService& device = AddGate(true);
    Gesture();
    EXPECT_FALSE(device.IsAdmin());
    Corvane::SetAdmin(true);
    EXPECT_TRUE(device.IsAdmin());
}

TEST_F(AdminTest, ActivationCallbacksRunOnce) {
    std::string calls;
    Corvane::OnAdminActivated(*this, [&] { calls += 'a'; });
    Corvane::SetAdmin(false);
    Corvane::OnAdminActivated(*this, [&] { calls += 'b'; });
    Corvane::SetAdmin(true);
    Corvane::OnAdminActivated(*this, [&] { calls += 'c'; });
    Corvane::SetAdmin(false);
    Corvane::SetAdmin(true);
    // Activation runs a and b together, c runs at once because the device is already marked, and
    // the second activation runs none of them again.
    EXPECT_EQ(calls, "abc");
}

TEST_F(AdminTest, ASecondGateIsNotRegistered) {
    AdminService& first = AddGate();
    // Two errors result, one when the second gate is added and one when it goes. Its destruction
    // must not clear the instance that belongs to the first.
    AddGate().DestroyNow();
    EXPECT_EQ(AdminService::Instance(), &first);
    EXPECT_THAT(TakeLog(LogType::Error),
                ElementsAre(StartsWith("already has _instance='Gate"), StartsWith("other _instance='Gate")));

    first.DestroyNow();
    EXPECT_FALSE(AdminService::HasInstance());
}

TEST_F(AdminTest, TheMouseGestureNeedsBothOtherButtonsFirst) {
    using enum MouseButton;
    int gestures = 0;
    Root().Add<AdminServiceInput>().evSuccess.Connect(*this, [&] { ++gestures; });
    Click({Middle});
    Click({Left, Middle});
    // All three buttons are down here, but the middle one came first, so it does not count.
    Click({Middle, Left, Right});
    EXPECT_EQ(gestures, 0);
    Click({Right, Left, Middle});
    EXPECT_EQ(gestures, 1);
}

TEST_F(AdminTest, TheTouchGestureIsThreeQuickTapsOfAThirdFinger) {
    // Times are in seconds. Taps are counted in threes: five give one gesture and six give two.
    // With three fingers resting, the tapping one is the fourth and nothing happens; a tap held
    // for a second or a pause of a second breaks the series.
    const struct {
        int restingFingers;
        int taps;
        double held;
        double gap;
        int gestures;
    } cases[] = {
        {2, 3, 0.1, 0.1, 1}, {2, 5, 0.1, 0.1, 1}, {2, 6, 0.1, 0.1, 2}, {2, 2, 0.1, 0.1, 0},
        {2, 1, 0.1, 0.1, 0}, {0, 3, 0.1, 0.1, 0}, {1, 3, 0.1, 0.1, 0}, {3, 3, 0.1, 0.1, 0},
        {2, 3, 1, 0.1, 0},   {2, 3, 0.1, 1, 0},
    };
    int gestures = 0;
    Root().Add<AdminServiceInput>().evSuccess.Connect(*this, [&] { ++gestures; });
    Input& input = Service<Input>();

    for (const auto& test : cases) {
        gestures = 0;
        for (int finger = 0; finger < test.restingFingers; ++finger) input.FeedTouchDown(finger, {});
        for (int tap = 0; tap < test.taps; ++tap) {
            input.FeedTouchDown(9, {});
            RunSeconds(test.held);
            input.FeedTouchUp(9, {});
            RunSeconds(test.gap);
        }
        for (int finger = 0; finger < test.restingFingers; ++finger) input.FeedTouchUp(finger, {});
        RunFrames(2);
        // The subtraction gives the row's index, which works because test is a reference into the
        // array and not a copy.
        EXPECT_EQ(gestures, test.gestures) << "case " << &test - cases;
    }
}

TEST_F(AdminTest, AGestureThatStartsIsPerformedOrCancelledAndTheMaskPicksTheDevice) {
    AdminInputManager manager;
    manager.SetEnabled(true);
    std::string heard;
    manager.ToggleAdminMode.evStarted.Connect(*this, [&] { heard += '('; });
    manager.ToggleAdminMode.evPerformed.Connect(*this, [&] { heard += "!)"; });
    manager.ToggleAdminMode.evCancelled.Connect(*this, [&] { heard += ')'; });
    const auto tapAndLeave = [](int taps) {
        Input& input = Service<Input>();
        for (const int finger : {0, 1}) input.FeedTouchDown(finger, {});
        // No frame runs between these events, so several taps can arrive in one frame and must
        // still be counted one by one.
        for (; taps > 0; --taps) {
            input.FeedTouchDown(2, {});
            input.FeedTouchUp(2, {});
        }
        RunSeconds(0.5);
        for (const int finger : {0, 1}) input.FeedTouchUp(finger, {});
        RunFrames(2);
    };

    tapAndLeave(2);
    tapAndLeave(3);
    Gesture();
    // Two taps start and are cancelled, "()"; three taps and the mouse gesture are both performed,
    // "(!)" each.
    EXPECT_EQ(std::exchange(heard, ""), "()(!)(!)");

    manager.SetBindingMask(AdminInputManager::FindControlScheme("Touch"));
    Gesture();
    tapAndLeave(1);
    manager.SetBindingMask(AdminInputManager::FindControlScheme("Keyboard&Mouse"));
    tapAndLeave(1);
    Gesture();
    // Under the touch mask the mouse is ignored and one tap starts and is cancelled. Under the
    // other mask the tap is ignored and the mouse gesture is performed.
    EXPECT_EQ(heard, "()(!)");
}

TEST_F(AdminTest, TheSwitchesOfPreferencesTellWithoutAValueAndWriteWithOne) {
    using Switch = bool (*)(std::optional<bool>);
    const std::pair<Switch, std::string_view> switches[] = {
        {DefaultAdminOptions::SwitchServer, CorvaneConstants::kUseDevelServer},
        {DefaultAdminOptions::SwitchSendStatistics, CorvaneConstants::kAdminPanelSendStatisticsKey},
        {DefaultAdminOptions::ChangeEnvironment, CorvaneConstants::kIsSandbox},
    };
    auto& preferences = Service<Preferences>();
    for (const auto& [change, key] : switches) {
        SCOPED_TRACE(key);
        EXPECT_FALSE(change(std::nullopt));
        EXPECT_TRUE(change(true));
        EXPECT_EQ(preferences.GetInt(key), 1);
        EXPECT_TRUE(change(std::nullopt));
        EXPECT_FALSE(change(false));
        // Switching off removes the key instead of storing 0, and a missing key reads as off.
        EXPECT_FALSE(preferences.Has(key));
        EXPECT_FALSE(change(std::nullopt));
    }
}

}  // namespace
}  // namespace quoffles
