/*
 * Checks when local reminders are planned, cancelled and asked permission for. Each test sets up
 * the world it needs, then calls Launch to add the LocalNotifications component, and drives it by
 * pausing the engine, emptying energy, completing a quest or raising the level. Results are read
 * from the planned list of the desktop implementation, or from the calls that FakeDevice records
 * once UseFake has installed it. The implementation is held statically, so the fixture's
 * destructor resets it.
 */
#include "features/notifications/local_notifications.h"

#include <gmock/gmock.h>

#include "engine/platform/preferences.h"
#include "engine/runtime/engine.h"
#include "engine/runtime/service.h"
#include "engine/widgets/controls/button.h"
#include "quests/engine/quest_engine.h"
#include "tests/economy/player_fixture.h"
#include "ui/dialogs/dialog_manager.h"
#include "ui/dialogs/message_dialog.h"
#include "ui/orientation/orientation_service.h"

namespace quoffles {
namespace {

using namespace Notifications;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Pair;

/// What a device's side was asked, and whether it grants access.
class FakeDevice final : public ILocalNotifications {
public:
    explicit FakeDevice(bool granted) : m_Granted(granted) {}

    void CancelAllNotifications() override { calls.push_back("cancel all"); }
    bool AccessGranted() const override { return m_Granted; }
    // Keeps the id alone; texts and times are checked through the desktop implementation instead.
    void ScheduleNotification(const std::string& id, const std::string&, const std::string&,
                              NotifyTime) override {
        calls.push_back("schedule " + id);
    }
    void RescheduleNotification(const std::string& id, const std::string&, const std::string&,
                                NotifyTime) override {
        calls.push_back("reschedule " + id);
    }
    void RequestPermissions() override { calls.push_back("request"); }

    // In call order, so a test can compare the whole sequence and also prove that nothing was
    // called.
    std::vector<std::string> calls;

private:
    bool m_Granted;
};

// Plays the festival's side of the port. A test changes left between pauses; while it is empty, or
// for another building kind, there is no preparation to report.
class Festival final : public Object, public FestivalPreparation {
public:
    std::optional<int> PreparationTimeLeft(std::string_view buildingKind) const override {
        return buildingKind == "bl_cooking_festival" ? left : std::nullopt;
    }
    std::optional<int> left;
};

// The date is fixed because the tests vary the time of day alone and check that the day stays 14.
CalendarTime At(int hour, int minute) {
    return {.year = 2026, .month = 3, .day = 14, .hour = hour, .minute = minute};
}

class LocalNotificationsTest : public PlayerTest {
protected:
    // The quest table must be loaded before QuestEngine is added, since the engine is given it.
    // Starting quests is enabled before buyOldFence is started, which leaves that quest open for a
    // test to complete.
    LocalNotificationsTest() {
        UseTable<Data::Quests>(R"([{"name": "buyOldFence", "targets": [
            {"name": "fence", "action": "ac_buy_fence", "count": 1}]}])");
        Root().AddChild("Orientation").Add<OrientationService>();
        DialogManager::AddTo(Root());
        AddPlayer();
        QuestEngine& quests = Root().AddChild("Quests").Add<QuestEngine>(DataRegistry::Get<Data::Quests>());
        RunFrames();
        quests.SetEnableStartQuests(true);
        quests.StartQuest("buyOldFence");
    }

    // Without this reset, a FakeDevice installed by one test would still be in place for the next.
    ~LocalNotificationsTest() override { LocalNotifications::SetImplementation(nullptr); }

    // Kept out of the constructor so that a test can first provide the festival or install a fake
    // device.
    LocalNotifications& Launch() {
        auto& notifications = Root().AddChild("LocalNotifications").Add<LocalNotifications>();
        RunFrames();
        return notifications;
    }

    // Throws std::bad_cast if a FakeDevice is installed, so it suits just the tests that leave the
    // implementation alone.
    static DesktopLocalNotifications& Desktop() {
        return dynamic_cast<DesktopLocalNotifications&>(LocalNotifications::Implementation());
    }

    // The reference is taken before the pointer is moved away. LocalNotifications owns the device
    // from then on, and the reference is good until the implementation is next replaced.
    static FakeDevice& UseFake(bool granted) {
        auto fake = std::make_unique<FakeDevice>(granted);
        FakeDevice& device = *fake;
        LocalNotifications::SetImplementation(std::move(fake));
        return device;
    }

    /// The planned reminders by id, with their times in whole seconds after `from`.
    static std::map<std::string, std::int64_t> Planned(Timestamp from) {
        // Each entry is also checked on the way: its key must be the number derived from its id,
        // its title empty and its body filled in.
        std::map<std::string, std::int64_t> planned;
        for (const auto& [number, notification] : Desktop().PlannedNotifications()) {
            EXPECT_EQ(number, NotificationNumber(notification.id));
            EXPECT_TRUE(notification.title.empty());
            EXPECT_FALSE(notification.body.empty());
            EXPECT_FALSE(notification.body.starts_with("#")) << notification.body;
            planned[notification.id] = notification.notifyTime.UnixSeconds() - from.UnixSeconds();
        }
        return planned;
    }

    // Empty when the dialog on top is of another type, so a false result means no question is on
    // top, not that no dialog is open.
    static Handle<MessageDialog> Question() {
        const Handle<BaseDialog> top = DialogManager::Instance()->TopDialog();
        return Handle<MessageDialog>(dynamic_cast<MessageDialog*>(top.Get()));
    }

    // The argument is an amount of experience to add, not a level.
    static void LevelUpTo(int experience) {
        Player::Instance()->Experience().Inc(experience);
        RunFrames();
    }
};

TEST_F(LocalNotificationsTest, TheMorningKeepsTheRemindersOutOfTheNight) {
    struct Case {
        CalendarTime pause;
        int hour;
        int minute;
    };
    // Times from 10:00 up to but not including 22:00 are kept, and the rest become 10:00 of the
    // same day. For a pause at 23:30 the base therefore lies in the past, but the first reminder
    // comes a day after it, at 10:00 on the 15th.
    for (const Case& c :
         {Case{At(21, 59), 21, 59}, Case{At(22, 0), 10, 0}, Case{At(23, 30), 10, 0}, Case{At(8, 0), 10, 0},
          Case{At(9, 59), 10, 0}, Case{At(10, 0), 10, 0}, Case{At(15, 0), 15, 0}}) {
        const CalendarTime base = LocalNotifications::ComeBackBase(c.pause);
        EXPECT_EQ(base.day, 14) << c.pause.hour << ":" << c.pause.minute;
        EXPECT_EQ(base.hour, c.hour) << c.pause.hour << ":" << c.pause.minute;
        EXPECT_EQ(base.minute, c.minute) << c.pause.hour << ":" << c.pause.minute;
    }
    // One id is put together at run time to show that the number depends on the text and not on
    // where the string is stored.
    EXPECT_EQ(NotificationNumber("kDay1Notification"),
              NotificationNumber(std::string("kDay1") + "Notification"));
    EXPECT_NE(NotificationNumber("kDay1Notification"), NotificationNumber("kDay3Notification"));
}

TEST_F(LocalNotificationsTest, APausePlansTheComeBackAndFestivalRemindersAndTheReturnCancelsThem) {
    Festival festival;
    Port<FestivalPreparation>::Provide(festival);
    Launch();
    const Device& device = Service<Device>();
    const Timestamp base = device.FromLocalTime(LocalNotifications::ComeBackBase(device.LocalNow()));
    // Seconds from now to the base, negative when the base has already passed. A reminder due now
    // lies at -lead from the base.
    const std::int64_t lead = base.UnixSeconds() - device.WallClock().UnixSeconds();

    // 899 and 900 sit on either side of the threshold: one second less than 900 plans no festival
    // reminder.
    festival.left = 899;
    Engine::Current().SetPaused(true);
    // The map sorts ids as text, which puts kDay30 before kDay3: after the shared "kDay3", the
    // character 0 sorts before N.
    EXPECT_THAT(Planned(base),
                ElementsAre(Pair("kDay1Notification", 86400), Pair("kDay30Notification", 30 * 86400),
                            Pair("kDay3Notification", 3 * 86400), Pair("kDay7Notification", 7 * 86400)));
    Engine::Current().SetPaused(false);
    EXPECT_THAT(Desktop().PlannedNotifications(), IsEmpty());

    festival.left = 900;
    Engine::Current().SetPaused(true);
    EXPECT_EQ(Planned(base).at("kFestivalFinishNotification"), -lead) << "at once, as the pause began";
    Engine::Current().SetPaused(false);

    // Energy that runs out twice plans one reminder, from the second time.
    Player& player = *Player::Instance();
    // The engine is running here, so this reminder does not wait for a pause. Had the first
    // emptying been kept, the 600 seconds skipped would leave 5400 instead of 6000.
    player.Energy().Set(0);
    m_Device.Skip(600);
    player.Energy().Set(5);
    player.Energy().Set(0);
    const Timestamp now = device.WallClock();
    EXPECT_THAT(Planned(now), ElementsAre(Pair("kEnergyRecoveredNotification", 100 * 60)));
}

TEST_F(LocalNotificationsTest, WithoutAccessNothingIsPlannedAndTheQuestionComesOnceTheFenceIsBought) {
    FakeDevice& device = UseFake(false);
    Launch();
    Engine::Current().SetPaused(true);
    Engine::Current().SetPaused(false);
    // Not even a cancel reaches the device while access is missing.
    EXPECT_THAT(device.calls, IsEmpty());

    // Before the fence, a level above 3 asks nothing.
    LevelUpTo(60);
    EXPECT_FALSE(Question());
    QuestEngine::Instance()->CompleteQuest("buyOldFence");
    RunSeconds(1);
    ASSERT_TRUE(Question()) << "asked as the fence is bought";
    EXPECT_THAT(TakeEvents("NotifPermissionsOPEN"), testing::SizeIs(1));
    // Button 1 is the refusal and button 0 the consent, as the events that follow show. The
    // preference is set even after a refusal.
    Question()->Buttons()[1]->Click();
    RunSeconds(1);
    EXPECT_FALSE(Question());
    EXPECT_THAT(TakeEvents("NotifPermissionsNO"), testing::SizeIs(1));
    EXPECT_TRUE(Service<Preferences>().Has(LocalNotifications::kAskForPermissionsDialogShown));

    // A level-up asks again; a yes asks the device, and from then on the device alone is asked.
    Player::Instance()->SetLevel(5);
    RunSeconds(1);
    ASSERT_TRUE(Question());
    Question()->Buttons()[0]->Click();
    RunSeconds(1);
    EXPECT_THAT(device.calls, ElementsAre("request"));
    EXPECT_THAT(TakeEvents("NotifPermissionsYES"), testing::SizeIs(1));
    Player::Instance()->SetLevel(6);
    RunSeconds(1);
    EXPECT_FALSE(Question());
    // The fake goes on reporting no access after a request, so the level-up leads to a second
    // request, this time without the dialog.
    EXPECT_THAT(device.calls, ElementsAre("request", "request"));
}

}  // namespace
}  // namespace quoffles
