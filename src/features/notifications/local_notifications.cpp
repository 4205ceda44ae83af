/*
 * Plans reminders through the device's side when the game goes to the background and cancels them
 * when it comes back, as long as access is granted. Pausing plans the come-back and festival
 * reminders, while the energy one is planned at the moment the energy reaches zero. Each plan goes
 * through Reschedule under a fixed id, so a repeated pause replaces a reminder instead of adding
 * one. The same component asks for the player's leave and keeps the steps already taken in the
 * device's preferences.
 */
#include "features/notifications/local_notifications.h"

#include <array>

#include "economy/player/player.h"
#include "engine/base/log.h"
#include "engine/data/random.h"
#include "engine/platform/device.h"
#include "engine/platform/preferences.h"
#include "engine/runtime/service.h"
#include "quests/engine/quest_engine.h"
#include "sdk/facade/corvane.h"
#include "sdk/lang/lang.h"
#include "ui/dialogs/dialog_manager.h"
#include "ui/dialogs/message_dialog.h"

namespace quoffles::Notifications {
namespace {

constexpr std::array<std::string_view, 8> kDay1Keys{
    "push_notif_day1_1", "push_notif_day1_2", "push_notif_day1_3", "push_notif_day1_4",
    "push_notif_day1_5", "push_notif_day1_6", "push_notif_day1_7", "push_notif_day1_8"};
constexpr std::array<std::string_view, 4> kDay3Keys{"push_notif_day3_1", "push_notif_day3_2",
                                                    "push_notif_day3_3", "push_notif_day3_4"};
constexpr std::array<std::string_view, 2> kDay7Keys{"push_notif_day7_1", "push_notif_day7_2"};
constexpr std::array<std::string_view, 2> kDay30Keys{"push_notif_day30_1", "push_notif_day30_2"};
constexpr std::array<std::string_view, 3> kFestivalFinishKeys{
    "push_notif_festival_finish_1", "push_notif_festival_finish_2", "push_notif_festival_finish_3"};
constexpr std::array<std::string_view, 3> kEnergyRecoveredKeys{
    "push_notif_energy_recovery_1", "push_notif_energy_recovery_2", "push_notif_energy_recovery_3"};

constexpr std::int64_t kDay = 86400;

/// The device's side for the whole run, which the reminders of every scene share.
struct DeviceSide {
    std::unique_ptr<ILocalNotifications> implementation;
};

// The seconds are 64-bit, so that thirty days, which are 2,592,000,000 milliseconds, do not
// overflow.
Timestamp Plus(Timestamp moment, std::int64_t seconds) {
    return {moment.milliseconds + seconds * 1000};
}

}  // namespace

// ---- The device's side

ILocalNotifications& LocalNotifications::Implementation() {
    DeviceSide& side = Service<DeviceSide>();
    // Made on first use, and again after SetImplementation was given null, so the dereference
    // below has an object to refer to.
    if (!side.implementation) side.implementation = std::make_unique<DesktopLocalNotifications>();
    return *side.implementation;
}

// Destroys the former implementation: a reference got earlier from Implementation() must not be
// used after this.
void LocalNotifications::SetImplementation(std::unique_ptr<ILocalNotifications> implementation) {
    Service<DeviceSide>().implementation = std::move(implementation);
}

// ---- Texts and times

std::string LocalNotifications::GetRandomNotificationText(std::span<const std::string_view> keys) {
    // Without keys there is no index to draw, so the text stays empty.
    if (keys.empty()) return {};
    return Lang::GetString(keys[Service<Random>().Index(keys.size())]);
}

CalendarTime LocalNotifications::ComeBackBase(CalendarTime now) {
    // The date is left alone. A pause at 23:30 counts from 10:00 of the same day, so the one-day
    // reminder comes at 10:00 the next morning; a pause at 01:30 counts from the 10:00 still
    // ahead.
    if (now.hour >= kNightHour || now.hour < kMorningHour) {
        now.hour = kMorningHour;
        now.minute = 0;
        now.second = 0;
        now.millisecond = 0;
    }
    return now;
}

NotifyTime LocalNotifications::Now() {
    return Service<Device>().WallClock();
}

bool LocalNotifications::QuestComplete(std::string_view name) {
    const auto& quests = QuestEngine::Instance();
    return quests && quests->IsQuestComplete(name);
}

// ---- Life

void LocalNotifications::Start() {
    // A scene can start without a resume before it, so reminders left from earlier are cancelled
    // here too.
    if (Implementation().AccessGranted()) Implementation().CancelAllNotifications();
    if (const auto& player = Player::Instance()) {
        player->Energy().evValueChanged.Connect(*this, [this](int, int now) {
            // Reaching zero again moves the reminder to 100 minutes after the later moment, since
            // the id is the same.
            if (now == 0) ScheduleEnergyRecoveryNotification();
        });
        player->evLevelChanged.Connect(*this, [this](int level) {
            // From level 4 on, each change may put the question again although it was shown
            // before, provided access is missing and the quest is done.
            if (level > 3) TryRequestPermissions(true);
        });
    }
    if (!QuestComplete(kPermissionQuest)) {
        if (const auto& quests = QuestEngine::Instance()) {
            // The completion of any quest leads here; TryRequestPermissions checks by itself that
            // the permission quest is among those done.
            quests->evQuestCompleted.Connect(*this, [this](Quests::Quest&) { TryRequestPermissions(false); });
        }
    }
}

void LocalNotifications::OnPause(bool paused) {
    if (paused) {
        ScheduleFestivalFinishNotification();
        ScheduleComeBackNotifications();
    } else if (Implementation().AccessGranted()) {
        Implementation().CancelAllNotifications();
    }
}

// ---- Scheduling

void LocalNotifications::Reschedule(std::string_view id, std::span<const std::string_view> keys,
                                    NotifyTime at) {
    // Reminders carry no title, only a line of text.
    Implementation().RescheduleNotification(std::string(id), "", GetRandomNotificationText(keys), at);
}

void LocalNotifications::ScheduleComeBackNotifications() {
    if (!Implementation().AccessGranted()) return;
    const Device& device = Service<Device>();
    // Night is judged on the local clock; only then is the base turned into a moment, to which
    // days of 86,400 seconds are added.
    const Timestamp base = device.FromLocalTime(ComeBackBase(device.LocalNow()));
    Reschedule(kDay1Notification, kDay1Keys, Plus(base, kDay));
    Reschedule(kDay3Notification, kDay3Keys, Plus(base, 3 * kDay));
    Reschedule(kDay7Notification, kDay7Keys, Plus(base, 7 * kDay));
    Reschedule(kDay30Notification, kDay30Keys, Plus(base, 30 * kDay));
}

void LocalNotifications::ScheduleFestivalFinishNotification() {
    if (!Implementation().AccessGranted()) return;
    const auto& festivals = Port<FestivalPreparation>::Get();
    if (!festivals) return;
    const std::optional<int> left = festivals->PreparationTimeLeft(kCookingFestival);
    // With 1000 seconds left the reminder comes in 100, with exactly 900 at once; with fewer its
    // moment has passed and none is planned.
    if (!left || *left < kFestivalFinishLeadSeconds) return;
    Reschedule(kFestivalFinishNotification, kFestivalFinishKeys,
               Plus(Now(), *left - kFestivalFinishLeadSeconds));
}

void LocalNotifications::ScheduleEnergyRecoveryNotification() {
    if (!Implementation().AccessGranted()) return;
    Reschedule(kEnergyRecoveredNotification, kEnergyRecoveredKeys, Plus(Now(), kEnergyRecoveryMinutes * 60));
}

// ---- The player's leave

void LocalNotifications::TryRequestPermissions(bool force) {
    // The quest is required even with `force`, which only lifts the limit of one question.
    if (Implementation().AccessGranted() || !QuestComplete(kPermissionQuest)) return;
    Preferences& preferences = Service<Preferences>();
    // A player who has agreed is not shown the game's question again; the device is asked
    // directly.
    if (preferences.Has(kPermissionsRequested)) {
        Implementation().RequestPermissions();
        return;
    }
    if (preferences.Has(kAskForPermissionsDialogShown) && !force) return;
    // Stored before the dialog is made, so the question counts as put even if no dialog comes or
    // the game stops while it is open.
    preferences.SetInt(kAskForPermissionsDialogShown, 1);
    preferences.Flush();
    AskForPermissions();
}

void LocalNotifications::AskForPermissions() {
    const Handle<MessageDialog> dialog = DialogManager::CreateMessageDialog(
        Lang::GetString("message"), Lang::GetString("notif_persmissions_request"));
    if (!dialog) return;
    dialog->AddOKButton(Lang::GetString("bt_yes"));
    dialog->AddNOButton(Lang::GetString("bt_no"));
    // Shared by both callbacks, which can outlive this call. It lets the closing tell a swipe from
    // a pressed button, so a NO already reported is not sent twice.
    auto answered = std::make_shared<bool>(false);
    dialog->Show([answered](const MessageRetval& retval) {
        *answered = true;
        if (retval == MessageRetval::RT_YES) {
            Implementation().RequestPermissions();
            Preferences& preferences = Service<Preferences>();
            // The agreement is kept whatever the device then decides; later tries go straight to
            // RequestPermissions.
            preferences.SetInt(kPermissionsRequested, 1);
            preferences.Flush();
            Corvane::SendEvent("NotifPermissionsYES");
        } else {
            Corvane::SendEvent("NotifPermissionsNO");
        }
        return true;
    });
    // Swiped away, it has answered no.
    dialog->evDialogDidClose.Connect(*dialog, [answered](BaseDialog&) {
        if (!*answered) Corvane::SendEvent("NotifPermissionsNO");
    });
    Corvane::SendEvent("NotifPermissionsOPEN");
}

}  // namespace quoffles::Notifications
