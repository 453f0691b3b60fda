#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Routine.h"
#include "net/session/MirelNetworkMethod.h"
#include "util/Singleton.h"

namespace engine {
class HttpClient;
struct HttpResponse;
}  // namespace engine
namespace KVNF {
class Client_WebEvent;
class sc_web_event_info_res;
}  // namespace KVNF

// The client's gateway to the web side of the events and to the auth
// server: the web event list the field server sends on request (split into
// the events showing now, by tab order, and the rest), the alert call that
// asks the event server which events want a red dot or are finished, and
// the exchange of a sign-in code or refresh token for an identity token.
class WebCallManager : public Singleton<WebCallManager> {
 public:
  // A connection error of the token exchange starts it again this many
  // times at most, after this pause; then the exchange reports failure.
  static constexpr int kAuthRetryLimit = 3;
  static constexpr float kAuthRetryPauseSeconds = 1.0f;
  static constexpr const char* kNotFoundTargetUser = "NOT_FOUND_TARGET_USER";

  struct EventPost {
    int check_any = 0;
    std::vector<std::string> result_events;
  };
  struct EventResult {
    std::optional<std::vector<std::string>> result_events;
    std::optional<std::vector<std::string>> finished_check;
  };
  struct AuthIOSResult {
    std::string access_token;
    std::string token_type;
    int expires_in = 0;
    std::string refresh_token;
    std::string id_token;
  };
  struct TabName {
    std::string language;
    std::string msg;
  };

  // One web event of the list answer.
  class WebEventData {
   public:
    explicit WebEventData(const KVNF::Client_WebEvent& event);
    WebEventData() = default;

    // Inside its time window (both ends count), and not finished when it
    // hides on finish.
    bool IsValid() const;
    // The title in the app language, else English, else the first one.
    std::string GetTabName() const;

    std::string EventType;
    std::string NoticeKey;
    std::int64_t StartEventTime = 0;
    std::int64_t EndEventTime = 0;
    int TabOrder = 0;
    bool ViewRedDot = false;
    std::string URL;
    bool HideOnFinish = false;
    bool IsFinished = false;
    std::vector<TabName> TabNameLanguageList;
  };

  using AlertCallback = std::function<void(int check_any, const std::optional<EventResult>& result)>;
  using AuthCallback = std::function<void(const std::optional<AuthIOSResult>& result)>;

  // The last successful alert answer, kept across calls.
  static inline std::optional<EventResult> WebcallData;

  WebCallManager();
  ~WebCallManager() override;

  // The red-dot state of the web events: the alert call, after the list
  // when none is held. Nothing without a local player actor.
  void UpdateWebEventInformation(int check_any, AlertCallback callback);
  // Asks the field server for the list; the callback (replacing an earlier
  // one) runs when its answer has been taken in.
  void SendWebEventRequest(std::function<void()> callback);
  void On_sc_web_event_info_res(AGENTTYPE agent, std::int64_t context, const KVNF::sc_web_event_info_res& res);
  void WebCall_GetEventPage(const std::string& guid, int check_any, AlertCallback callback);
  void WebCall_GetAuthTokenForIOS(const std::string& access_token, const std::string& refresh_token,
                                  AuthCallback callback);

  const std::vector<WebEventData>& GetEventData() const { return _eventDataList; }
  const std::vector<WebEventData>& GetInvaildEventData() const { return _invaildEventList; }
  const std::optional<std::vector<std::string>>& RedDotEventIds() const { return _reddotWebEventIDArray; }
  static bool CompareByOrder(const WebEventData& x, const WebEventData& y) { return x.TabOrder < y.TabOrder; }
  // "WebEvent_" and the event type.
  static std::string GetWebEventNoticeKey(const std::string& eventType) { return "WebEvent_" + eventType; }

  static const MirelNetworkMethodTable<WebCallManager>& NetworkMethods();

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  engine::HttpClient& Http();
  void SendAuthExchange(std::string access_token, std::string refresh_token, AuthCallback callback, int attempt);
  void OnAuthAnswer(const engine::HttpResponse& response, std::string access_token, std::string refresh_token,
                    AuthCallback callback, int attempt);
  engine::Routine RetryAuthAfterPause(std::string access_token, std::string refresh_token, AuthCallback callback,
                                      int attempt);

  std::function<void()> _onWebEventRequestCallback;
  std::optional<std::vector<std::string>> _reddotWebEventIDArray;
  std::vector<WebEventData> _eventDataList;
  std::vector<WebEventData> _invaildEventList;
  std::unique_ptr<engine::HttpClient> http_;
};
