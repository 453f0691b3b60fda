#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>

namespace sdk::notifications {

// The device's local notification service: channels, notifications
// scheduled under an explicit id (a second one with the same id replaces
// the first), cancelling one or all. A scheduled notification is shown at
// its fire time: Pump (a frame hook while the service exists) moves every
// due one from the scheduled table to the shown one, so the device's
// notification shade can be read back. Fire times are Unix seconds on the
// service's clock (the system clock unless one is set).
class LocalNotifications {
 public:
  enum class Importance { Low, Default, High };
  struct Channel {
    std::string id;
    std::string name;
    std::string description;
    Importance importance = Importance::Default;
    bool canBypassDnd = false;
    bool canShowBadge = false;
    bool enableLights = false;
    bool enableVibration = false;
  };
  struct Notification {
    std::string title;
    std::string text;
    std::int64_t fireTime = 0;  // Unix seconds
    std::string channelId;
  };

  LocalNotifications();
  ~LocalNotifications();
  LocalNotifications(const LocalNotifications&) = delete;
  LocalNotifications& operator=(const LocalNotifications&) = delete;

  void SetClock(std::function<std::int64_t()> unixSeconds) { clock_ = std::move(unixSeconds); }
  std::int64_t Now() const;

  void RegisterNotificationChannel(const Channel& channel) { channels_[channel.id] = channel; }
  const Channel* FindChannel(const std::string& id) const;
  // False, and nothing scheduled, on a channel that was never registered.
  bool SendNotificationWithExplicitID(const Notification& notification, const std::string& channelId, int id);
  // Removes a scheduled notification and takes a shown one off the shade.
  void CancelNotification(int id);
  void CancelAllNotifications();

  // Shows what is due.
  void Pump();

  const std::map<int, Notification>& Scheduled() const { return scheduled_; }
  const std::map<int, Notification>& Shown() const { return shown_; }
  std::optional<Notification> ScheduledOf(int id) const;

 private:
  std::function<std::int64_t()> clock_;
  std::map<std::string, Channel> channels_;
  std::map<int, Notification> scheduled_;
  std::map<int, Notification> shown_;
  int hook_ = 0;
};

}  // namespace sdk::notifications
