#pragma once

#include <cstdint>
#include <map>
#include <string>

#include "ui/framework/UISingleton.h"

namespace Core::LocalPush {

// The push ids in use.
struct LocalPushID {
  static constexpr int OFFLINE = 1000;
  static constexpr int HOUSING_CROP_COMPLETE = 1001;
};

enum class PushTriggerType : int { NONE = 0, PAUSE = 1, QUIT = 2, FOCUS_LOST = 3, ALL = 4 };

// Keeps the local notifications that features reserve (at most one per
// push id) and schedules every reservation when the app goes to the
// background, loses focus or quits; coming back cancels those whose trigger
// says so. Reservations stay until Clear (the play scene's unload).
class LocalPushNotificationManager : public KVUI::UISingleton<LocalPushNotificationManager> {
 public:
  struct PushNotificationData {
    int PushId = 0;
    std::int64_t DelaySeconds = 0;
    std::string Message;
    PushTriggerType EventType = PushTriggerType::NONE;
  };

  void ReservePushNotification(int pushId, std::int64_t delaySeconds, const std::string& message,
                               PushTriggerType eventType);
  bool IsReservePushNotification(int pushId) const { return _pushNotifications.count(pushId) > 0; }
  void ExecutePushNotification(int pushId, std::int64_t delaySeconds, const std::string& message);
  void MenualExcutePushNotificationsByPushId(int pushId);
  void CancelPushNotification(int pushId);
  void Clear();

  const std::map<int, PushNotificationData>& Reservations() const { return _pushNotifications; }

 protected:
  void OnApplicationPause(bool paused) override;
  void OnApplicationFocus(bool focused) override;
  void OnApplicationQuit() override;

 private:
  void ScheduleAll();
  // Cancels the reservations of `trigger` and of ALL.
  void CancelByTrigger(PushTriggerType trigger);
  static void Schedule(const PushNotificationData& data);

  std::map<int, PushNotificationData> _pushNotifications;
};

}  // namespace Core::LocalPush
