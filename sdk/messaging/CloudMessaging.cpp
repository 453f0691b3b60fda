/*
 * Answers the messaging calls from the script, through Post. GetTokenAsync also drives delivery:
 * once the token has been handed over, the scripted messages go to the message handler one by one
 * and the list is emptied.
 */
#include "sdk/messaging/CloudMessaging.h"

#include <nlohmann/json.hpp>

#include "engine/core/MainThread.h"
#include "engine/io/Uuid.h"

namespace sdk::messaging {

void CloudMessaging::ReadScript(const nlohmann::json& object, Script& script) {
  if (!object.is_object()) return;
  if (auto it = object.find("dependencies"); it != object.end() && it->is_string()) {
    // Any string other than "available" counts as missing.
    script.dependencies = *it == "available" ? DependencyStatus::Available : DependencyStatus::UnavailableMissing;
  }
  if (auto it = object.find("token"); it != object.end() && it->is_string()) script.token = *it;
  if (auto it = object.find("messages"); it != object.end() && it->is_array()) {
    // An array replaces the earlier messages, even when it is empty; entries that are not objects
    // are skipped.
    script.messages.clear();
    for (const auto& m : *it) {
      if (!m.is_object()) continue;
      Message message;
      message.From = m.value("from", std::string());
      // Either field is enough for a notification, and the other is then empty text.
      if (m.contains("title") || m.contains("body")) {
        message.Notification = messaging::Notification{m.value("title", std::string()), m.value("body", std::string())};
      }
      script.messages.push_back(std::move(message));
    }
  }
}

// Work still queued when alive_ goes is dropped, so callbacks may use this.
void CloudMessaging::Post(std::function<void()> work) {
  engine::MainThread::Post([alive = std::weak_ptr<int>(alive_), work = std::move(work)] {
    if (!alive.expired()) work();
  });
}

void CloudMessaging::CheckAndFixDependenciesAsync(std::function<void(DependencyStatus)> done) {
  const DependencyStatus status = script.dependencies;
  Post([status, done = std::move(done)] {
    if (done) done(status);
  });
}

void CloudMessaging::RequestPermissionAsync(std::function<void(bool)> done) {
  ++permissionRequests_;
  Post([done = std::move(done)] {
    if (done) done(true);
  });
}

void CloudMessaging::GetTokenAsync(std::function<void(const std::string&)> done) {
  ++tokenRequests_;
  // Chosen once and kept, so later calls give the same token until RotateToken replaces it.
  if (token_.empty()) token_ = script.token.empty() ? "fcm:" + engine::Uuid::NewV4() : script.token;
  Post([this, done = std::move(done)] {
    if (done) done(token_);
    for (const Message& message : script.messages) Deliver(message);
    script.messages.clear();
  });
}

void CloudMessaging::Deliver(const Message& message) {
  if (onMessage_) onMessage_(message);
}

// Calls the token handler directly, before returning, not through Post.
void CloudMessaging::RotateToken(const std::string& token) {
  token_ = token;
  if (onToken_) onToken_(token);
}

}  // namespace sdk::messaging
