/*
 * Keeps a map of reserved notifications by push id and hands them to the notification layer when
 * the app pauses, loses focus or quits. Reserving only fills the map; Schedule is the step that
 * passes an entry on, and the delay counts from that moment. The trigger type does not select what
 * is scheduled, only what is cancelled when the app comes back. Cancelling on the device leaves
 * the map alone, so an entry is scheduled again at the next departure until Clear drops it.
 */
#include "platform/notice/LocalPushNotificationManager.h"

#include "engine/core/Log.h"
#include "platform/notice/MirelMobileNotificationsManager.h"

namespace Core::LocalPush {
namespace {

constexpr const char* kTag = "LocalPush";
using Notifications = Utils::MirelMobileNotificationsManager;

}  // namespace

void LocalPushNotificationManager::ReservePushNotification(int pushId, std::int64_t delaySeconds,
                                                           const std::string& message, PushTriggerType eventType) {
  // Assigning through the key replaces an earlier reservation with the same id, so the last
  // message, delay and trigger win.
  _pushNotifications[pushId] = {pushId, delaySeconds, message, eventType};
  engine::Log::Info(kTag, "[LocalPush] Reserved Push ID: {}, Delay: {}s, EventType: {}", pushId, delaySeconds,
                    static_cast<int>(eventType));
}

void LocalPushNotificationManager::ExecutePushNotification(int pushId, std::int64_t delaySeconds,
                                                           const std::string& message) {
  // Stored with NONE so that a resume or regained focus does not cancel it. The entry stays in the
  // map and is therefore scheduled again, with its full delay, the next time the app leaves.
  PushNotificationData& data = _pushNotifications[pushId] = {pushId, delaySeconds, message, PushTriggerType::NONE};
  Notifications::ScheduleLocalNotification(data.PushId, data.DelaySeconds, data.Message);
  engine::Log::Info(kTag, "[LocalPush] Immediately Executed Push ID: {}, Delay: {}s, Message: \"{}\"", pushId,
                    delaySeconds, message);
}

void LocalPushNotificationManager::MenualExcutePushNotificationsByPushId(int pushId) {
  // find, not operator[], which would insert a blank reservation for an unknown id that
  // ScheduleAll would later send.
  auto it = _pushNotifications.find(pushId);
  if (it == _pushNotifications.end()) return;
  Schedule(it->second);
}

void LocalPushNotificationManager::CancelPushNotification(int pushId) {
  // Only the device's pending notification goes; the reservation remains and
  // IsReservePushNotification still returns true.
  Notifications::Cancel(pushId);
  engine::Log::Info(kTag, "[LocalPush] Canceled Push ID: {}", pushId);
}

void LocalPushNotificationManager::Clear() {
  // Cancels id by id, so notifications scheduled outside this map are left alone. It must run
  // before the map is emptied, since the ids come from there.
  for (const auto& [id, data] : _pushNotifications) Notifications::Cancel(id);
  _pushNotifications.clear();
  engine::Log::Info(kTag, "[LocalPush] All push notifications have been cleared.");
}

void LocalPushNotificationManager::OnApplicationPause(bool paused) {
  if (paused) {
    engine::Log::Info(kTag, "[LocalPush] Application Paused - Executing PAUSE event push notifications.");
    ScheduleAll();
  } else {
    engine::Log::Info(kTag, "[LocalPush] Application Resumed - Cancelling PAUSE event push notifications.");
    CancelByTrigger(PushTriggerType::PAUSE);
  }
}

void LocalPushNotificationManager::OnApplicationFocus(bool focused) {
  if (!focused) {
    engine::Log::Info(kTag, "[LocalPush] Application Lost Focus - Executing FOCUS_LOST event push notifications.");
    ScheduleAll();
  } else {
    engine::Log::Info(kTag, "[LocalPush] Application Gained Focus - Cancelling FOCUS_LOST event push notifications.");
    CancelByTrigger(PushTriggerType::FOCUS_LOST);
  }
}

void LocalPushNotificationManager::OnApplicationQuit() {
  engine::Log::Info(kTag, "[LocalPush] Application Quit - Executing QUIT event push notifications.");
  ScheduleAll();
}

void LocalPushNotificationManager::ScheduleAll() {
  for (const auto& [id, data] : _pushNotifications) Schedule(data);
}

void LocalPushNotificationManager::CancelByTrigger(PushTriggerType trigger) {
  for (const auto& [id, data] : _pushNotifications) {
    // With PAUSE, entries of PAUSE and ALL are cancelled while NONE, QUIT and FOCUS_LOST stay
    // pending. The reservations themselves are kept for the next departure.
    if (data.EventType != trigger && data.EventType != PushTriggerType::ALL) continue;
    Notifications::Cancel(id);
    engine::Log::Info(kTag, "[LocalPush] Canceled (Type: {}) Push ID: {}", static_cast<int>(data.EventType), id);
  }
}

// The fire time is worked out at this call: an entry reserved with 900 seconds and scheduled 300
// seconds later is due 1200 seconds after it was reserved.
void LocalPushNotificationManager::Schedule(const PushNotificationData& data) {
  Notifications::ScheduleLocalNotification(data.PushId, data.DelaySeconds, data.Message);
  engine::Log::Info(kTag, "[LocalPush] Executed Push ID: {}, Delay: {}s", data.PushId, data.DelaySeconds);
}

}  // namespace Core::LocalPush
