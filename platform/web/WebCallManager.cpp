/*
 * Keeps the list of web events received from the field server, asks the event web server about
 * their notices, and exchanges sign-in tokens with the auth server. An event update requests the
 * list first if no valid event is held; the reply rebuilds the lists and then runs the stored
 * callback, which makes the web call. The answer to that call is kept in WebcallData and decides
 * whether finished events are hidden when validity is next checked. The token exchange is a
 * separate path that loops through a paused retry on connection errors. Both paths share one HTTP
 * client, made on first use.
 */
#include "platform/web/WebCallManager.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "core/MirelHelper.h"
#include "data/strings/MirelLanguageSetting.h"
#include "engine/core/Log.h"
#include "engine/core/Routine.h"
#include "engine/io/HttpClient.h"
#include "net/connector/records/shop.pb.h"
#include "net/session/MirelNetwork.h"
#include "platform/web/WebAddress.h"
#include "services/ActorsFace.h"
#include "ui/framework/UIThrobber.h"
#include "util/MirelUtil.h"

namespace {

constexpr const char* kWebCallManagerTag = "WebCall";

// The last "/" segment of the link with every ".php" removed.
std::string EventTypeOf(const std::string& link) {
  const std::size_t slash = link.rfind('/');
  std::string type = slash == std::string::npos ? link : link.substr(slash + 1);
  for (std::size_t at; (at = type.find(".php")) != std::string::npos;) type.erase(at, 4);
  return type;
}

// Absent and null both give none, which stays distinct from an empty array. A value of another
// type throws a JSON exception, so callers need to be inside a try block.
std::optional<std::vector<std::string>> StringArray(const nlohmann::json& object, const char* name) {
  auto it = object.find(name);
  if (it == object.end() || it->is_null()) return std::nullopt;
  return it->get<std::vector<std::string>>();
}

std::optional<std::string> LocalPlayerGuid() {
  ActorsFace& actors = ActorsFace::Get();
  if (!actors.HasControlActor()) return std::nullopt;
  return actors.Guid(actors.ControlActorId());
}

// A reply body the calls can read, or none (error, no body, empty).
const std::string* AnswerText(const engine::HttpResponse& response) {
  // The returned pointer refers into the response, so it may be used only while that response is
  // alive.
  if (!response.Ok() || response.body.empty()) return nullptr;
  return &response.body;
}

}  // namespace

// ---- WebEventData ----

WebCallManager::WebEventData::WebEventData(const KVNF::Client_WebEvent& event)
    : EventType(EventTypeOf(event.web_link())),
      NoticeKey(GetWebEventNoticeKey(EventType)),
      StartEventTime(event.start_unix_time()),
      EndEventTime(event.end_unix_time()),
      TabOrder(event.tab_order()),
      ViewRedDot(event.view_reddot()),
      URL(event.web_link()),
      HideOnFinish(event.hide_on_finish()) {
  // The server's order is kept because GetTabName falls back to the first entry.
  for (const auto& name : event.tabnames()) TabNameLanguageList.push_back({name.language(), name.msg()});
}

// Both ends of the period count: with 100 to 200, an event is valid at 100 and at 200 but not at
// 201. An event that hides when finished stays valid until an answer with a finished list names
// its type.
bool WebCallManager::WebEventData::IsValid() const {
  const std::int64_t now = MirelUtil::UnixTimeNow();
  if (now < StartEventTime || now > EndEventTime) return false;
  if (!HideOnFinish) return true;
  if (!WebcallData || !WebcallData->finished_check) return true;
  const auto& finished = *WebcallData->finished_check;
  return std::find(finished.begin(), finished.end(), EventType) == finished.end();
}

// Prefers the app's language, then "eng", then whichever name came first; an event without names
// gives an empty string.
std::string WebCallManager::WebEventData::GetTabName() const {
  if (TabNameLanguageList.empty()) return {};
  const std::string& app = MirelLanguageSetting::GetLanguageApp().str();
  for (const TabName& name : TabNameLanguageList) {
    if (name.language == app) return name.msg;
  }
  for (const TabName& name : TabNameLanguageList) {
    if (name.language == "eng") return name.msg;
  }
  return TabNameLanguageList.front().msg;
}

// ---- the manager ----

WebCallManager::WebCallManager() = default;
// Defined here, where engine::HttpClient is a complete type, as destroying the client held by
// http_ requires.
WebCallManager::~WebCallManager() = default;

const MirelNetworkMethodTable<WebCallManager>& WebCallManager::NetworkMethods() {
  static const MirelNetworkMethodTable<WebCallManager> table = {
      MIREL_NETWORK_METHOD(WebCallManager, On_sc_web_event_info_res, AGENTTYPE::FIELD, false),
  };
  return table;
}

void WebCallManager::Awake() { MirelNetwork::AssignMethod(this); }

void WebCallManager::OnDestroy() {
  // Unregistered first, so that no server reply is dispatched to the manager while it is being
  // taken down.
  MirelNetwork::RemoveMethod(this);
  http_.reset();  // in-flight calls end without their callbacks
  Singleton<WebCallManager>::OnDestroy();
}

engine::HttpClient& WebCallManager::Http() {
  if (!http_) http_ = std::make_unique<engine::HttpClient>();
  return *http_;
}

// Without a controlled actor there is no guid to ask for, and the call ends without running the
// callback. A list holding at least one valid event is reused; an empty one is requested again.
void WebCallManager::UpdateWebEventInformation(int check_any, AlertCallback callback) {
  const std::optional<std::string> guid = LocalPlayerGuid();
  if (!guid) return;
  if (!_eventDataList.empty()) {
    WebCall_GetEventPage(*guid, check_any, std::move(callback));
    return;
  }
  // The guid is captured by value now, so the later web call concerns the player who asked, even
  // if the controlled actor changes before the reply.
  SendWebEventRequest([this, guid = *guid, check_any, callback = std::move(callback)]() mutable {
    WebCall_GetEventPage(guid, check_any, std::move(callback));
  });
}

// There is one slot for the waiting callback, so a further request replaces it. It is filled
// before sending, and the indicator started here is stopped by the reply handler.
void WebCallManager::SendWebEventRequest(std::function<void()> callback) {
  _onWebEventRequestCallback = std::move(callback);
  UIThrobber::StartIndicator(true, true, true, 30.0f);
  MirelNetwork::Send(AGENTTYPE::FIELD, KVNF::cs_web_event_info_req());
}

void WebCallManager::On_sc_web_event_info_res(AGENTTYPE /*agent*/, std::int64_t /*context*/,
                                              const KVNF::sc_web_event_info_res& res) {
  UIThrobber::StopIndicator();
  const auto redDots = std::count_if(res.eventlist().begin(), res.eventlist().end(),
                                     [](const KVNF::Client_WebEvent& e) { return e.view_reddot(); });
  // The optional is engaged exactly when at least one event has a red dot, which is what allows
  // the dereference in the loop below.
  _reddotWebEventIDArray.reset();
  if (redDots > 0) _reddotWebEventIDArray.emplace();
  _eventDataList.clear();
  _invaildEventList.clear();
  for (const KVNF::Client_WebEvent& event : res.eventlist()) {
    WebEventData data(event);
    // Red dots are noted for expired or hidden events too, and the type is copied before `data` is
    // moved into one of the lists.
    if (data.ViewRedDot) _reddotWebEventIDArray->push_back(data.EventType);
    (data.IsValid() ? _eventDataList : _invaildEventList).push_back(std::move(data));
  }
  std::sort(_eventDataList.begin(), _eventDataList.end(), CompareByOrder);
  // Runs last because the callback goes on to read the red-dot list that was just rebuilt.
  if (_onWebEventRequestCallback) _onWebEventRequestCallback();
}

void WebCallManager::WebCall_GetEventPage(const std::string& guid, int check_any, AlertCallback callback) {
  // With no red dots there is nothing to ask: the callback runs at once, before this method
  // returns, and no request is sent.
  if (!_reddotWebEventIDArray || _reddotWebEventIDArray->empty()) {
    if (callback) callback(check_any, std::nullopt);
    return;
  }
  std::string base = MirelHelper::NetworkSetting.EventServerAddr;
  if (base.empty() || base.back() != '/') base.push_back('/');
  engine::HttpRequest request;
  request.method = engine::HttpRequest::Method::Post;
  request.url = WebAddress::AppendQuery(base + "alert.php", {{"guid", guid}});
  request.contentType = "application/json";
  request.body = nlohmann::json{{"check_any", check_any}, {"result_events", *_reddotWebEventIDArray}}.dump();
  request.timeout = std::chrono::milliseconds(0);
  Http().Send(std::move(request), [check_any, callback = std::move(callback)](const engine::HttpResponse& response) {
    // A cancelled call ends silently, since its callback's owner may already be going away.
    if (response.result == engine::HttpResult::Cancelled) return;
    std::optional<EventResult> result;
    const std::string* text = AnswerText(response);
    if (text && *text != kNotFoundTargetUser) {
      try {
        const nlohmann::json answer = nlohmann::json::parse(*text);
        result = EventResult{StringArray(answer, "result_events"), StringArray(answer, "finished_check")};
        // Replaced only by an answer that parsed completely; after a failed call, event validity
        // still rests on the previous one.
        WebcallData = result;
      } catch (const nlohmann::json::exception&) {
        // An answer that is not the record counts as no answer: the caller
        // still hears of it and clears its web-event notices.
        result.reset();
      }
    }
    if (callback) callback(check_any, result);
  });
}

// With neither token the exchange fails at once through the callback. Otherwise attempts count
// from 0.
void WebCallManager::WebCall_GetAuthTokenForIOS(const std::string& access_token, const std::string& refresh_token,
                                                AuthCallback callback) {
  if (access_token.empty() && refresh_token.empty()) {
    if (callback) callback(std::nullopt);
    return;
  }
  SendAuthExchange(access_token, refresh_token, std::move(callback), 0);
}

void WebCallManager::SendAuthExchange(std::string access_token, std::string refresh_token, AuthCallback callback,
                                      int attempt) {
  // Read anew on every attempt, so a retry uses the address configured at that time and passes the
  // link check again.
  const std::string& address = MirelHelper::NetworkSetting.AuthServerAddr;
  // The tokens travel only over an encrypted link (or to this machine).
  if (!WebAddress::IsSecureOrLoopback(address)) {
    engine::Log::Error(kWebCallManagerTag, "[WebCall][AuthToken] refused to send a token to {}", WebAddress::ForLog(address));
    if (callback) callback(std::nullopt);
    return;
  }
  // One member, written `"name" : "token"` as the auth server reads it.
  const bool byCode = !access_token.empty();
  const std::string body = std::string("{\"") + (byCode ? "access_token" : "refresh_token") + "\" : " +
                           nlohmann::json(byCode ? access_token : refresh_token).dump() + "}";
  engine::HttpRequest request;
  request.method = engine::HttpRequest::Method::Post;
  request.url = address;
  request.contentType = "application/json";
  request.body = body;
  request.timeout = std::chrono::milliseconds(0);
  // The body already holds its own copy of the token, so both strings can be moved into the
  // callback, which keeps them for a possible retry.
  Http().Send(std::move(request), [this, access_token = std::move(access_token), refresh_token = std::move(refresh_token),
                                   callback = std::move(callback), attempt](const engine::HttpResponse& response) mutable {
    OnAuthAnswer(response, std::move(access_token), std::move(refresh_token), std::move(callback), attempt);
  });
}

// Retries cover connection errors and timeouts; an error status from the server is final and
// reported as none. Since attempts start at 0, a limit of 3 would mean up to four requests: 0, 1
// and 2 lead to a retry, and 3 reports.
void WebCallManager::OnAuthAnswer(const engine::HttpResponse& response, std::string access_token,
                                  std::string refresh_token, AuthCallback callback, int attempt) {
  if (response.result == engine::HttpResult::Cancelled) return;
  const bool connectionError =
      response.result == engine::HttpResult::NetworkError || response.result == engine::HttpResult::TimedOut;
  if (connectionError && attempt < kAuthRetryLimit) {
    engine::Log::Warning(kWebCallManagerTag, "[WebCall][AuthToken] connection failed ({}), try {} of {}", response.error,
                         attempt + 1, kAuthRetryLimit);
    StartRoutine(RetryAuthAfterPause(std::move(access_token), std::move(refresh_token), std::move(callback), attempt + 1));
    return;
  }
  std::optional<AuthIOSResult> result;
  if (const std::string* text = AnswerText(response)) {
    try {
      const nlohmann::json answer = nlohmann::json::parse(*text);
      // Missing members fall back to empty or 0, so "{}" still yields a result. A member of the
      // wrong type throws, and filling a local record first keeps a half-read one from being
      // reported.
      AuthIOSResult r;
      r.access_token = answer.value("access_token", std::string());
      r.token_type = answer.value("token_type", std::string());
      r.expires_in = answer.value("expires_in", 0);
      r.refresh_token = answer.value("refresh_token", std::string());
      r.id_token = answer.value("id_token", std::string());
      result = std::move(r);
    } catch (const nlohmann::json::exception&) {
      result.reset();  // reported as a failed exchange, so the sign-in ends
    }
  }
  if (callback) callback(result);
}

// The parameters are taken by value because the routine outlives its caller: references would
// dangle once it suspends for the pause.
engine::Routine WebCallManager::RetryAuthAfterPause(std::string access_token, std::string refresh_token,
                                                    AuthCallback callback, int attempt) {
  co_await engine::RealSeconds(kAuthRetryPauseSeconds);
  SendAuthExchange(std::move(access_token), std::move(refresh_token), std::move(callback), attempt);
}
