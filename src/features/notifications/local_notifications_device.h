#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "engine/base/calendar.h"

// The device's side of the reminders that the game plans while it is in the background.

namespace quoffles::Notifications {

/// A moment of the device's wall clock.
using NotifyTime = Timestamp;

/// What the device does with reminders.
class ILocalNotifications {
public:
    virtual ~ILocalNotifications() = default;

    virtual void CancelAllNotifications() = 0;
    /// The player lets the game post reminders.
    virtual bool AccessGranted() const = 0;
    virtual void ScheduleNotification(const std::string& id, const std::string& title,
                                      const std::string& body, NotifyTime notifyTime) = 0;
    /// Replaces the reminder of that id, if one is planned.
    virtual void RescheduleNotification(const std::string& id, const std::string& title,
                                        const std::string& body, NotifyTime notifyTime) = 0;
    virtual void RequestPermissions() = 0;
};

/// The number under which a device keeps the reminder of a text id: the same for the same text in every run.
std::int32_t NotificationNumber(std::string_view id);

/// For runs without reminders: it does nothing, and access is never granted.
class NullLocalNotifications final : public ILocalNotifications {
public:
    void CancelAllNotifications() override {}
    bool AccessGranted() const override { return false; }
    void ScheduleNotification(const std::string&, const std::string&, const std::string&,
                              NotifyTime) override {}
    void RescheduleNotification(const std::string&, const std::string&, const std::string&,
                                NotifyTime) override {}
    void RequestPermissions() override {}
};

/// The desktop's reminders. A desktop has no notification centre that the game may post to, so the planned
/// reminders are kept here by their numbers, as a handheld's would be, and each is written to the log as it
/// is planned. Access is always granted.
class DesktopLocalNotifications final : public ILocalNotifications {
public:
    /// The channel on which reminders are posted.
    static constexpr std::string_view kChannelId = "quoffers_id";
    static constexpr std::string_view kChannelName = "Quoffers";
    static constexpr std::string_view kChannelDescription = "Quoffers channel";

    struct Planned {
        std::string id;
        std::string title;
        std::string body;
        NotifyTime notifyTime;
    };

    void CancelAllNotifications() override;
    bool AccessGranted() const override { return true; }
    void ScheduleNotification(const std::string& id, const std::string& title, const std::string& body,
                              NotifyTime notifyTime) override;
    void RescheduleNotification(const std::string& id, const std::string& title, const std::string& body,
                                NotifyTime notifyTime) override;
    void RequestPermissions() override {}

    /// By number.
    const std::map<std::int32_t, Planned>& PlannedNotifications() const { return m_Planned; }

private:
    std::map<std::int32_t, Planned> m_Planned;
};

}  // namespace quoffles::Notifications
