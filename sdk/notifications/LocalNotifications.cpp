/*
 * Keeps notifications in two tables keyed by id, scheduled and shown, and moves an entry across
 * once its fire time has come. Sending fills the first table, the frame hook runs Pump to carry
 * due entries over, and cancelling clears an id from both. An id is in at most one table at a
 * time.
 */
#include "sdk/notifications/LocalNotifications.h"

#include <chrono>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"

namespace sdk::notifications {

LocalNotifications::LocalNotifications()
    : hook_(engine::Engine::AddFrameHook(engine::FrameStage::PostLateUpdate, [this] { Pump(); })) {}

// The hook's lambda holds this, so it has to be removed before the object is gone.
LocalNotifications::~LocalNotifications() { engine::Engine::RemoveFrameHook(hook_); }

std::int64_t LocalNotifications::Now() const {
  if (clock_) return clock_();
  return std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch()).count();
}

const LocalNotifications::Channel* LocalNotifications::FindChannel(const std::string& id) const {
  auto it = channels_.find(id);
  return it == channels_.end() ? nullptr : &it->second;
}

bool LocalNotifications::SendNotificationWithExplicitID(const Notification& notification,
                                                        const std::string& channelId, int id) {
  if (!FindChannel(channelId)) {
    engine::Log::Warning("LocalNotifications", "no channel {}: notification {} not scheduled", channelId, id);
    return false;
  }
  // Works on a copy, so the channel passed in replaces the one the caller's struct names.
  Notification entry = notification;
  entry.channelId = channelId;
  // Sending an id again takes its shown notification off the shade until the new one is due.
  shown_.erase(id);
  scheduled_[id] = std::move(entry);
  return true;
}

void LocalNotifications::CancelNotification(int id) {
  scheduled_.erase(id);
  shown_.erase(id);
}

void LocalNotifications::CancelAllNotifications() {
  scheduled_.clear();
  shown_.clear();
}

void LocalNotifications::Pump() {
  const std::int64_t now = Now();
  for (auto it = scheduled_.begin(); it != scheduled_.end();) {
    // Due includes the exact second: a fireTime of 100 is shown when now is 100. A time already
    // past, such as the default 0, is shown at the next Pump.
    if (it->second.fireTime <= now) {
      shown_[it->first] = std::move(it->second);
      // erase returns the following entry, which keeps the loop valid while entries are removed.
      it = scheduled_.erase(it);
    } else {
      ++it;
    }
  }
}

std::optional<LocalNotifications::Notification> LocalNotifications::ScheduledOf(int id) const {
  auto it = scheduled_.find(id);
  if (it == scheduled_.end()) return std::nullopt;
  return it->second;
}

}  // namespace sdk::notifications
