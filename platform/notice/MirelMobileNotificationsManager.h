#pragma once

#include <cstdint>
#include <string>

namespace sdk::notifications {
class LocalNotifications;
}

namespace Utils {

// The thin layer over the device's local notification service: the app's
// notification channel, scheduling unless the player's push switches or the
// night quiet hours forbid it, and cancelling. Without a service (none set)
// registering, scheduling and cancelling do nothing; scheduling still checks
// the permission and logs.
class MirelMobileNotificationsManager {
 public:
  MirelMobileNotificationsManager() = delete;

  static constexpr const char* ANDROID_CHANNEL_ID = "mirel_local_notification_channel_aernklzb12634";
  static constexpr const char* kProductName = "mirel";

  // The device's service; the platform sets it while it lives. The service
  // stands for the phone's notification service: a platform without one sets
  // none, and then nothing is registered, scheduled or cancelled. The
  // headless client's stand-in is set on every platform, so it records what a
  // phone would schedule.
  static void SetService(sdk::notifications::LocalNotifications* service);
  static sdk::notifications::LocalNotifications* Service();

  static void InitializeNotifications();
  static void ScheduleLocalNotification(int id, std::int64_t secondsFromNow, const std::string& message);
  static bool IsPushAllowed(float fire_hour);
  static bool IsQuietTime(float fire_hour);
  static bool IsPush();
  static bool IsNightPush();
  static void Cancel(int id);
  static void CancelAll();

  // The quiet hours: the system values "push_night_start" and
  // "push_night_end" / 10,000, read once (0 when absent).
  static float NightPushStartHour();
  static float NightPushEndHour();
};

}  // namespace Utils
