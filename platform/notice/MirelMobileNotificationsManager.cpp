/*
 * Passes local notifications to the device service after checking the player's push switches
 * against the hour at which the notification would fire. The service pointer and the quiet hours
 * sit in one shared state, with the hours filled on first use. SetService has to come before
 * InitializeNotifications, which registers the channel that scheduled notifications are sent on.
 */
#include "platform/notice/MirelMobileNotificationsManager.h"

#include <optional>

#include "data/rows/GameSystemValueData.h"
#include "engine/core/Log.h"
#include "engine/core/ResettingState.h"
#include "sdk/notifications/LocalNotifications.h"
#include "services/SettingsFace.h"
#include "util/DateTime.h"
#include "util/MirelUtil.h"

namespace Utils {
namespace {

constexpr const char* kTag = "LocalPush";

struct State {
  // Not owned: whoever sets it must set null before destroying the service.
  sdk::notifications::LocalNotifications* service = nullptr;
  // Empty until the first question about quiet hours; after that the stored pair is used and later
  // changes to the table values are not seen.
  std::optional<std::pair<float, float>> nightHours;
};

State& S() { return engine::ResettingState<State>(); }

const std::pair<float, float>& NightHours() {
  State& s = S();
  if (!s.nightHours) {
    // The values are divided into hours, so 220000 gives 22.0 and 70000 gives 7.0.
    s.nightHours = std::pair{GameSystemValueData::GetValueByKeystring("push_night_start") / 10000.0f,
                             GameSystemValueData::GetValueByKeystring("push_night_end") / 10000.0f};
  }
  return *s.nightHours;
}

}  // namespace

void MirelMobileNotificationsManager::SetService(sdk::notifications::LocalNotifications* service) {
  S().service = service;
}

sdk::notifications::LocalNotifications* MirelMobileNotificationsManager::Service() { return S().service; }

float MirelMobileNotificationsManager::NightPushStartHour() { return NightHours().first; }
float MirelMobileNotificationsManager::NightPushEndHour() { return NightHours().second; }

void MirelMobileNotificationsManager::InitializeNotifications() {
  sdk::notifications::LocalNotifications* service = Service();
  if (!service) return;
  sdk::notifications::LocalNotifications::Channel channel;
  // Must be the id that ScheduleLocalNotification sends with, otherwise notifications would name a
  // channel that was not registered.
  channel.id = ANDROID_CHANNEL_ID;
  channel.name = "Default Channel";
  channel.description = "Channel for local notifications";
  channel.importance = sdk::notifications::LocalNotifications::Importance::High;
  service->RegisterNotificationChannel(channel);
  engine::Log::Info(kTag, "Android Notification Channel Initialized");
}

void MirelMobileNotificationsManager::ScheduleLocalNotification(int id, std::int64_t secondsFromNow,
                                                                const std::string& message) {
  const DateTime fire = DateTime::Now().AddSeconds(static_cast<double>(secondsFromNow));
  // The hour as a fraction, with seconds dropped: 22:45:30 becomes 22.75.
  const float fireHour = static_cast<float>(fire.Hour()) + static_cast<float>(fire.Minute()) / 60.0f;
  // The hour of firing decides, not the current one: at 21:30 a delay of 3600 seconds gives 22.5,
  // which is quiet when the night starts at 22.
  if (!IsPushAllowed(fireHour)) {
    engine::Log::Info(kTag, "현재 설정에 따라 푸시 알림이 예약되지 않습니다.");
    return;
  }
  sdk::notifications::LocalNotifications* service = Service();
  if (!service) return;
  sdk::notifications::LocalNotifications::Notification notification;
  notification.title = kProductName;
  notification.text = message;
  // Unix seconds, taken from the current time plus the delay.
  notification.fireTime = MirelUtil::UnixTimeNow() + secondsFromNow;
  if (service->SendNotificationWithExplicitID(notification, ANDROID_CHANNEL_ID, id)) {
    engine::Log::Info(kTag, "Android Local Notification scheduled in {} seconds with message: {} and fixed ID: {}",
                      secondsFromNow, message, id);
  }
}

bool MirelMobileNotificationsManager::IsPushAllowed(float fire_hour) {
  // The day switch governs everything: when it is off, the night switch cannot let a notification
  // through.
  if (!IsPush()) return false;
  if (IsQuietTime(fire_hour)) return IsNightPush();
  return true;
}

bool MirelMobileNotificationsManager::IsQuietTime(float fire_hour) {
  const float start = NightPushStartHour();
  const float end = NightPushEndHour();
  // A range within one day, start included and end excluded: from 1 to 6, hour 1.0 is quiet and
  // 6.0 is not.
  if (start < end) return start <= fire_hour && fire_hour < end;
  // The range crosses midnight: from 22 to 7, both 23.5 and 6.98 are quiet and 12.0 is not. Equal
  // start and end also land here and make every hour quiet.
  return fire_hour >= start || fire_hour < end;
}

bool MirelMobileNotificationsManager::IsPush() {
  SettingsFace& settings = SettingsFace::Get();
  // HasSetting is asked first, so without settings the answer is no and the switch is not read.
  return settings.HasSetting() && settings.IsDayPushAlram();
}

bool MirelMobileNotificationsManager::IsNightPush() {
  SettingsFace& settings = SettingsFace::Get();
  return settings.HasSetting() && settings.IsNightPushAlram();
}

void MirelMobileNotificationsManager::Cancel(int id) {
  if (auto* service = Service()) service->CancelNotification(id);
}

void MirelMobileNotificationsManager::CancelAll() {
  if (auto* service = Service()) service->CancelAllNotifications();
}

}  // namespace Utils
