#pragma once

#include <string>
#include <utility>
#include <vector>

#include "engine/core/Routine.h"
#include "sdk/messaging/Analytics.h"
#include "sdk/messaging/CloudMessaging.h"
#include "util/Singleton.h"

namespace sdk::messaging {
class AndroidPermissions;
class CloudMessaging;
}  // namespace sdk::messaging

// The bridge to cloud messaging and analytics: when it starts it asks for
// Android's notification permission, prepares the local notifications and
// runs the messaging start-up, which ends with the device's push token
// (empty when the messaging service is not available). The token goes out
// with every game login and the push settings; it never reaches the log,
// nor do the messages that arrive. Analytics events are forwarded as given.
class MirelFirebaseControl final : public Singleton<MirelFirebaseControl> {
 public:
  static constexpr const char* kPostNotifications = "android.permission.POST_NOTIFICATIONS";
  static constexpr int kUnreadableApiLevel = 33;

  // The services it talks to; given right after creation, before it starts.
  void Bind(sdk::messaging::CloudMessaging* messaging, sdk::messaging::Analytics* analytics,
            sdk::messaging::AndroidPermissions* permissions);

  void Init() {}
  void InitializeAndroidLocalPush();
  // Starts the messaging start-up once; ignored while it runs.
  void InitializeFCM();
  bool HasNotificationPermission() const;
  const std::string& FirebaseToken() const { return firebaseToken_; }
  bool Initialized() const { return Initialize; }

  void LogEvent(const std::string& eventName);
  void LogEvent(const std::string& eventName, const std::string& paramName, int paramValue);
  void LogEvent(const std::string& eventName, const std::string& paramName, float paramValue);
  void LogEvent(const std::string& eventName, const std::string& paramName, const std::string& paramValue);
  void LogEvent(const std::string& eventName,
                std::vector<std::pair<std::string, sdk::messaging::Analytics::Value>> parameters);

  // The API level in the two characters after the first "-" of the system
  // description; 33 when they are missing or no number.
  static int ApiLevelOf(const std::string& operatingSystem);

  int APILevel = 26;
  bool Initialize = false;
  bool Initializing = false;

 protected:
  void Start() override;

 private:
  engine::Routine StartMessaging();

  sdk::messaging::CloudMessaging* messaging_ = nullptr;
  sdk::messaging::Analytics* analytics_ = nullptr;
  sdk::messaging::AndroidPermissions* permissions_ = nullptr;
  std::string firebaseToken_;
  // What the start-up's asynchronous steps answered.
  bool dependenciesDone_ = false;
  bool dependenciesAvailable_ = false;
  sdk::messaging::DependencyStatus dependencyStatus_ = sdk::messaging::DependencyStatus::UnavailableOther;
  bool permissionDone_ = false;
  bool tokenDone_ = false;
};
