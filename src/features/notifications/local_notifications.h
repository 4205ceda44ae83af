#pragma once

#include <array>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "engine/base/port.h"
#include "engine/scene/component.h"
#include "features/notifications/local_notifications_device.h"

namespace quoffles {

/// What the reminders need of the festivals. A Port, provided by the festivals; without a provider no
/// festival prepares.
class FestivalPreparation {
public:
    /// Whole seconds left of the preparation of the festival of that building, while it prepares; none
    /// otherwise.
    virtual std::optional<int> PreparationTimeLeft(std::string_view buildingKind) const = 0;

protected:
    ~FestivalPreparation() = default;
};

namespace Notifications {

/// The reminders to come back: while the game is in the background, after a day, three, seven and thirty days
/// (never at night, when they wait for ten in the morning), a quarter of an hour before the cooking
/// festival's preparation ends, and 100 minutes after the energy ran out. All are cancelled when the game
/// comes back. It asks for the player's leave once the old fence is bought, should the device say that it
/// lacks it.
///
/// A component of the own valley's scene.
class LocalNotifications final : public Component {
public:
    static constexpr std::string_view kDay1Notification = "kDay1Notification";
    static constexpr std::string_view kDay3Notification = "kDay3Notification";
    static constexpr std::string_view kDay7Notification = "kDay7Notification";
    static constexpr std::string_view kDay30Notification = "kDay30Notification";
    static constexpr std::string_view kFestivalFinishNotification = "kFestivalFinishNotification";
    static constexpr std::string_view kEnergyRecoveredNotification = "kEnergyRecoveredNotification";
    /// Preferences of the device: the player agreed; the question was put.
    static constexpr std::string_view kPermissionsRequested = "kPermissionsRequested";
    static constexpr std::string_view kAskForPermissionsDialogShown = "kAskForPermissionsDialogShown";
    /// The quest after which the player is asked.
    static constexpr std::string_view kPermissionQuest = "buyOldFence";
    static constexpr std::string_view kCookingFestival = "bl_cooking_festival";
    /// The festival's reminder comes this long before its preparation ends.
    static constexpr int kFestivalFinishLeadSeconds = 900;
    static constexpr int kEnergyRecoveryMinutes = 100;
    /// The reminders to come back wait from this hour of the night until kMorningHour.
    static constexpr int kNightHour = 22;
    static constexpr int kMorningHour = 10;

    /// The device's side in use: the desktop's, unless SetImplementation has put another in place.
    static ILocalNotifications& Implementation();
    /// For a run without reminders, or a test. Null puts the desktop's back.
    static void SetImplementation(std::unique_ptr<ILocalNotifications> implementation);

    /// The text of one of the keys, drawn at random.
    static std::string GetRandomNotificationText(std::span<const std::string_view> keys);
    /// When the reminders to come back count from, for a pause at `now` of the device's local time: `now`,
    /// or ten in the morning of that day when it falls between ten at night and ten in the morning.
    static CalendarTime ComeBackBase(CalendarTime now);

    void ScheduleComeBackNotifications();
    void ScheduleFestivalFinishNotification();
    void ScheduleEnergyRecoveryNotification();
    /// Asks the player's leave, once the old fence is bought: directly once the player has agreed, else with
    /// a question that is put once, or again with `force`.
    void TryRequestPermissions(bool force);

private:
    /// Its connections to the player and the quests die with it.
    void Start() override;
    void OnPause(bool paused) override;

    static bool QuestComplete(std::string_view name);
    static NotifyTime Now();
    void Reschedule(std::string_view id, std::span<const std::string_view> keys, NotifyTime at);
    void AskForPermissions();
};

}  // namespace Notifications

}  // namespace quoffles
