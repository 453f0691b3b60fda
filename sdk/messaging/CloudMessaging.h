#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

namespace sdk::messaging {

enum class DependencyStatus { Available, UnavailableDisabled, UnavailableMissing, UnavailableOther };

struct Notification {
  std::string Title;
  std::string Body;
};

struct Message {
  std::string From;
  std::optional<messaging::Notification> Notification;
};

// The cloud messaging service as a stand-in: the dependency check, the
// notification permission and the device's push token answer later, on the
// main thread, as scripted (the token is made up unless the script gives
// one); scripted messages arrive once the token is out, and a test can
// deliver messages or rotate the token. Nothing here logs a token or a
// message.
class CloudMessaging {
 public:
  struct Script {
    DependencyStatus dependencies = DependencyStatus::Available;
    std::string token;  // empty: made up
    std::vector<Message> messages;
  };
  // Reads {"dependencies": "available"|"missing", "token", "messages":
  // [{"from", "title", "body"}]}; missing fields keep theirs.
  static void ReadScript(const nlohmann::json& object, Script& script);

  Script script;

  void CheckAndFixDependenciesAsync(std::function<void(DependencyStatus)> done);
  void RequestPermissionAsync(std::function<void(bool granted)> done);
  void GetTokenAsync(std::function<void(const std::string& token)> done);

  // The events of the service; one listener each, none removes it.
  void SetTokenReceived(std::function<void(const std::string& token)> listener) { onToken_ = std::move(listener); }
  void SetMessageReceived(std::function<void(const Message& message)> listener) { onMessage_ = std::move(listener); }

  void Deliver(const Message& message);
  void RotateToken(const std::string& token);

  int PermissionRequests() const { return permissionRequests_; }
  int TokenRequests() const { return tokenRequests_; }

 private:
  void Post(std::function<void()> work);

  std::string token_;
  int permissionRequests_ = 0;
  int tokenRequests_ = 0;
  std::function<void(const std::string&)> onToken_;
  std::function<void(const Message&)> onMessage_;
  std::shared_ptr<int> alive_ = std::make_shared<int>(0);
};

}  // namespace sdk::messaging
