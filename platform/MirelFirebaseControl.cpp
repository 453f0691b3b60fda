/*
 * Runs the push start-up as one coroutine that turns three asynchronous answers (dependency check,
 * permission, token) into a sequence of waits on flags. Bind must come before Start, because a
 * null service skips its part of the work instead of failing. Initializing bars a second run while
 * one is under way, and Initialize means that a run has ended, with or without a token. The
 * LogEvent overloads stand apart from this and need just the bound analytics service.
 */
#include "platform/MirelFirebaseControl.h"

#include <cctype>

#include "engine/core/Log.h"
#include "platform/notice/MirelMobileNotificationsManager.h"
#include "sdk/messaging/AndroidPermissions.h"
#include "sdk/messaging/CloudMessaging.h"

namespace {

// The dependency check's status as the messaging library names it.
const char* DependencyStatusName(sdk::messaging::DependencyStatus status) {
  switch (status) {
    case sdk::messaging::DependencyStatus::Available: return "Available";
    case sdk::messaging::DependencyStatus::UnavailableDisabled: return "UnavailableDisabled";
    case sdk::messaging::DependencyStatus::UnavailableMissing: return "UnavailableMissing";
    case sdk::messaging::DependencyStatus::UnavailableOther: return "UnavailableOther";
  }
  // Reached by a value outside the four enumerators. The switch has no default label, so compilers
  // that warn about unhandled enumerators can point out a newly added one.
  return "UnavailableOther";
}

constexpr const char* kMirelFirebaseControlTag = "MirelFirebaseControl";

}  // namespace

// Keeps plain pointers and takes no ownership, so the services must outlive this object's use of
// them.
void MirelFirebaseControl::Bind(sdk::messaging::CloudMessaging* messaging, sdk::messaging::Analytics* analytics,
                                sdk::messaging::AndroidPermissions* permissions) {
  messaging_ = messaging;
  analytics_ = analytics;
  permissions_ = permissions;
}

void MirelFirebaseControl::Start() {
  InitializeAndroidLocalPush();
  InitializeFCM();
  // InitializeFCM does not wait for its answers, so this runs while the token may still be
  // outstanding.
  Utils::MirelMobileNotificationsManager::InitializeNotifications();
}

int MirelFirebaseControl::ApiLevelOf(const std::string& operatingSystem) {
  const std::size_t dash = operatingSystem.find('-');
  // The dash and two characters after it are needed: in "API-3" the dash is at 3 and the size is
  // 5, below 6, so the fallback is taken before digits[1] could be read past the text.
  if (dash == std::string::npos || operatingSystem.size() < dash + 3) {
    engine::Log::Info(kMirelFirebaseControlTag, "no API level in the system description; taking {}", kUnreadableApiLevel);
    return kUnreadableApiLevel;
  }
  const std::string digits = operatingSystem.substr(dash + 1, 2);
  // isdigit needs a non-negative value, hence the casts; two proven digits also mean that stoi
  // below cannot throw.
  if (!std::isdigit(static_cast<unsigned char>(digits[0])) || !std::isdigit(static_cast<unsigned char>(digits[1]))) {
    engine::Log::Info(kMirelFirebaseControlTag, "the API level in the system description is no number; taking {}", kUnreadableApiLevel);
    return kUnreadableApiLevel;
  }
  return std::stoi(digits);
}

void MirelFirebaseControl::InitializeAndroidLocalPush() {
  if (!permissions_) return;
  APILevel = ApiLevelOf(permissions_->operatingSystem);
  // Android asks for this permission at run time from API level 33 on, so 32 and below skip the
  // request. An unreadable description counts as 33 and asks too, unless the permission is already
  // held.
  if (APILevel > 32 && !permissions_->HasUserAuthorizedPermission(kPostNotifications)) {
    permissions_->RequestUserPermission(kPostNotifications);
  }
}

bool MirelFirebaseControl::HasNotificationPermission() const {
  return permissions_ && permissions_->HasUserAuthorizedPermission(kPostNotifications);
}

void MirelFirebaseControl::InitializeFCM() {
  if (Initializing) return;
  // Raised before the launch because StartMessaging lowers it at its exits; raised afterwards, it
  // could overwrite that and block later calls.
  Initializing = true;
  StartRoutine([this] { return StartMessaging(); });
}

engine::Routine MirelFirebaseControl::StartMessaging() {
  if (!messaging_) {
    // Counts as ended even without a service, so code polling Initialized() is not left waiting.
    Initialize = true;
    Initializing = false;
    co_return;
  }
  // Lowered before the request, since the callback might answer inside the call; lowering it
  // afterwards would erase that answer and the wait would not end.
  dependenciesDone_ = false;
  messaging_->CheckAndFixDependenciesAsync([this, alive = engine::Ref<MirelFirebaseControl>(this)](
                                               sdk::messaging::DependencyStatus status) {
    // The answer may come after this object is gone, so the handle is tested before any member is
    // touched.
    if (!alive) return;
    dependenciesAvailable_ = status == sdk::messaging::DependencyStatus::Available;
    dependencyStatus_ = status;
    dependenciesDone_ = true;
  });
  const std::function<bool()> waitOver = [this] { return dependenciesDone_; };
  co_await engine::Until(waitOver);
  if (!dependenciesAvailable_) {
    Initialize = true;
    Initializing = false;
    engine::Log::Error(kMirelFirebaseControlTag, "Could not resolve all Firebase dependencies: {}",
                       DependencyStatusName(dependencyStatus_));
    engine::Log::Error(kMirelFirebaseControlTag, "InitializeFCM FAILED");
    co_return;
  }
  // A rotated token and the messages that arrive: nothing of them is logged.
  messaging_->SetTokenReceived([](const std::string&) { engine::Log::Info(kMirelFirebaseControlTag, "push token received"); });
  messaging_->SetMessageReceived([](const sdk::messaging::Message& message) {
    if (message.Notification) engine::Log::Info(kMirelFirebaseControlTag, "a push notification arrived");
  });
  permissionDone_ = false;
  messaging_->RequestPermissionAsync([this, alive = engine::Ref<MirelFirebaseControl>(this)](bool granted) {
    if (!alive) return;
    engine::Log::Info(kMirelFirebaseControlTag, "messaging permission request {}", granted ? "granted" : "refused");
    // Set for a refusal too: the wait ends either way and the token is still requested.
    permissionDone_ = true;
  });
  const std::function<bool()> waitOver2 = [this] { return permissionDone_; };
  co_await engine::Until(waitOver2);
  tokenDone_ = false;
  messaging_->GetTokenAsync([this, alive = engine::Ref<MirelFirebaseControl>(this)](const std::string& token) {
    if (!alive) return;
    firebaseToken_ = token;
    tokenDone_ = true;
  });
  const std::function<bool()> waitOver3 = [this] { return tokenDone_; };
  co_await engine::Until(waitOver3);
  Initialize = true;
  Initializing = false;
}

void MirelFirebaseControl::LogEvent(const std::string& eventName) {
  if (analytics_) analytics_->LogEvent(eventName);
}

// The pair becomes a one-element parameter list and the value keeps its type, so an int arrives as
// an int and not as text.
void MirelFirebaseControl::LogEvent(const std::string& eventName, const std::string& paramName, int paramValue) {
  if (analytics_) analytics_->LogEvent(eventName, {{paramName, paramValue}});
}

void MirelFirebaseControl::LogEvent(const std::string& eventName, const std::string& paramName, float paramValue) {
  if (analytics_) analytics_->LogEvent(eventName, {{paramName, paramValue}});
}

void MirelFirebaseControl::LogEvent(const std::string& eventName, const std::string& paramName,
                                    const std::string& paramValue) {
  if (analytics_) analytics_->LogEvent(eventName, {{paramName, paramValue}});
}

void MirelFirebaseControl::LogEvent(const std::string& eventName,
                                    std::vector<std::pair<std::string, sdk::messaging::Analytics::Value>> parameters) {
  if (analytics_) analytics_->LogEvent(eventName, std::move(parameters));
}
