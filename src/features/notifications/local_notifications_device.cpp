/*
 * Keeps the desktop's planned reminders in a map keyed by a number hashed from the text id.
 * Planning under a number already present overwrites its entry, so there is at most one reminder
 * for each number, and two ids with the same hash would share it.
 */
#include "features/notifications/local_notifications_device.h"

#include <algorithm>

#include "engine/base/log.h"

namespace quoffles::Notifications {
namespace {

// True for an empty text too, since no character fails the test.
bool IsBlank(std::string_view text) {
    return std::ranges::all_of(text, [](char c) { return c == ' ' || (c >= '\t' && c <= '\r'); });
}

}  // namespace

std::int32_t NotificationNumber(std::string_view id) {
    // FNV-1a: the same number for the same text on every run and every device.
    std::uint32_t hash = 2166136261u;
    for (const char c : id) {
        // Taken as an unsigned byte, so that characters above 127 give the same number whether or
        // not the platform's char is signed.
        hash ^= static_cast<unsigned char>(c);
        hash *= 16777619u;
    }
    return static_cast<std::int32_t>(hash);
}

void DesktopLocalNotifications::CancelAllNotifications() {
    m_Planned.clear();
}

void DesktopLocalNotifications::ScheduleNotification(const std::string& id, const std::string& title,
                                                     const std::string& body, NotifyTime notifyTime) {
    const std::int32_t number = NotificationNumber(id);
    m_Planned[number] = {.id = id, .title = title, .body = body, .notifyTime = notifyTime};
    Log::Info("LocalNotifications: {0} ({1}) on {2} at {3}", id, number, kChannelId,
              notifyTime.UnixSeconds());
}

void DesktopLocalNotifications::RescheduleNotification(const std::string& id, const std::string& title,
                                                       const std::string& body, NotifyTime notifyTime) {
    if (!IsBlank(id)) m_Planned.erase(NotificationNumber(id));
    ScheduleNotification(id, title, body, notifyTime);
}

}  // namespace quoffles::Notifications
