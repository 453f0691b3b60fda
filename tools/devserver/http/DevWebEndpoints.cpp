/*
 * Answers the devserver's web requests through routes on a DevHttpSite: an alert check, a token
 * exchange and a set of HTML pages. Posts are first read strictly into small values, and a post
 * that does not fit gets a 400 with the reason. Handlers run on the site's workers while other
 * code sets alerts and pages or reads back what was requested, so all of that state is used under
 * one mutex. The handlers keep a pointer to this object, which must therefore outlive the site's
 * serving.
 */
#include "tools/devserver/http/DevWebEndpoints.h"

#include <httplib.h>

#include <algorithm>
#include <cstddef>
#include <initializer_list>
#include <limits>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/io/Json.h"
#include "tools/devserver/http/DevHttpSite.h"

namespace devserver {
namespace {

std::string DemoPage(const std::string& title) {
  return "<!DOCTYPE html><html><head><meta charset=\"utf-8\"><title>" + title +
         "</title></head><body><h1>" + title + "</h1></body></html>";
}

// Limits for the post readers below. The body size is checked before parsing, so an oversized body
// costs no parse; the depth is enforced by the parser, the rest on the parsed values.
constexpr std::size_t kBodyBytes = 64 * 1024;
constexpr int kBodyDepth = 4;
constexpr std::size_t kMostEvents = 256;
constexpr std::size_t kMostNameBytes = 128;
constexpr std::size_t kMostTokenBytes = 4096;

// The code or the refresh token of a token post (one of them).
struct TokenPost {
  std::string code;
  std::string refresh;
};

// The body as a JSON object of only those members; none with the reason.
std::optional<nlohmann::json> ReadObject(const std::string& body,
                                                          std::initializer_list<const char*> members,
                                                          std::string* why) {
  if (body.size() > kBodyBytes) {
    *why = "is longer than " + std::to_string(kBodyBytes) + " bytes";
    return std::nullopt;
  }
  nlohmann::json post;
  std::string error;
  if (!engine::Json::Parse(body, post, &error, kBodyDepth)) {
    *why = "is no JSON: " + error;
    return std::nullopt;
  }
  if (!post.is_object()) {
    *why = "is not an object";
    return std::nullopt;
  }
  for (const auto& item : post.items()) {
    // A named reference, not a structured binding: older compilers cannot
    // capture a binding in a lambda.
    const std::string& name = item.key();
    // Compares the text, not the pointers, as name is a std::string. A misspelt member is thus
    // refused by name instead of being ignored.
    if (std::find_if(members.begin(), members.end(), [&](const char* m) { return name == m; }) == members.end()) {
      *why = engine::Json::Shortened("has an unknown member \"" + name + "\"", engine::Json::kExcerptBytes);
      return std::nullopt;
    }
  }
  return post;
}

// The event names of an alert post.
std::optional<std::vector<std::string>> ReadAlertPost(const std::string& body, std::string* why) {
  const std::optional<nlohmann::json> post = ReadObject(body, {"check_any", "result_events"}, why);
  if (!post) return std::nullopt;
  // The member may be missing; if present it must fit 32 bits, but its value is not used further.
  if (post->contains("check_any") &&
      !engine::Json::Integer(post->at("check_any"), std::numeric_limits<std::int32_t>::min(),
                             std::numeric_limits<std::int32_t>::max())) {
    *why = "has a \"check_any\" that is not a 32-bit whole number: " + engine::Json::Excerpt(post->at("check_any"));
    return std::nullopt;
  }
  const auto events = post->find("result_events");
  // An empty list passes and gives no names, which is different from the nullopt of a refused
  // post.
  if (events == post->end() || !events->is_array() || events->size() > kMostEvents) {
    *why = "has no \"result_events\" list of at most " + std::to_string(kMostEvents) + " event names";
    return std::nullopt;
  }
  std::vector<std::string> names;
  for (const nlohmann::json& name : *events) {
    // The type test must come first, as get_ref throws on a value that is not a string.
    if (!name.is_string() || name.get_ref<const std::string&>().size() > kMostNameBytes) {
      *why = "has an event name that is not a short text: " + engine::Json::Excerpt(name);
      return std::nullopt;
    }
    names.push_back(name.get<std::string>());
  }
  return names;
}

std::optional<TokenPost> ReadTokenPost(const std::string& body, std::string* why) {
  const std::optional<nlohmann::json> post = ReadObject(body, {"access_token", "refresh_token"}, why);
  if (!post) return std::nullopt;
  // ReadObject lets through only the two known names, so a size of 1 means exactly one of them; an
  // empty object and one with both end here.
  if (post->size() != 1) {
    *why = "does not name one \"access_token\" or one \"refresh_token\"";
    return std::nullopt;
  }
  const auto member = post->begin();
  const std::string& name = member.key();
  const nlohmann::json& value = member.value();
  if (!value.is_string() || value.get_ref<const std::string&>().size() > kMostTokenBytes) {
    *why = "has a \"" + name + "\" that is not a text of at most " + std::to_string(kMostTokenBytes) + " bytes";
    return std::nullopt;
  }
  // One field is filled and the other stays empty, which is how the handler tells the two kinds
  // apart. An empty text in the post leaves both empty.
  TokenPost token;
  (name == "access_token" ? token.code : token.refresh) = value.get<std::string>();
  return token;
}

void Refuse(httplib::Response& response, const std::string& why) {
  response.status = 400;
  response.set_content(why, "text/plain");
}

}  // namespace

DevWebEndpoints::DevWebEndpoints() {
  pages_["/event/attendance.php"] = {200, DemoPage("attendance")};
  pages_["/guide/view"] = {200, DemoPage("guide")};
}

// Routes the fixed endpoints, then every page known so far. Pages added later are routed by
// AddPage, which needs the site kept here.
void DevWebEndpoints::Install(DevHttpSite& site) {
  translation_.Install(site);
  site.Route("POST", "/event/alert.php", [this](const httplib::Request& q, httplib::Response& r) {
    const std::string guid = q.get_param_value("guid");
    std::lock_guard lock(mutex_);
    // Recorded before any check, so LastAlert also shows posts that are refused or name an unknown
    // player.
    lastAlert_ = AlertRequest{guid, q.body};
    auto player = alerts_.find(guid);
    // An unknown player is answered before the body is read, so even a malformed post gets
    // kNotFound here rather than a 400.
    if (guid.empty() || player == alerts_.end()) {
      r.set_content(kNotFound, "text/plain");
      return;
    }
    std::string why;
    const std::optional<std::vector<std::string>> events = ReadAlertPost(q.body, &why);
    if (!events) {
      Refuse(r, "the alert post " + why);
      return;
    }
    nlohmann::json unread = nlohmann::json::array();
    for (const std::string& type : *events) {
      // Keeps the order of the post and drops what is not unread: with only "b" unread, a post of
      // "a", "b" is answered with "b".
      if (player->second.unread.count(type)) unread.push_back(type);
    }
    r.set_content(nlohmann::json{{"result_events", unread}, {"finished_check", player->second.finished}}.dump(),
                  "application/json");
  });
  site.Route("POST", "/auth/token", [this](const httplib::Request& q, httplib::Response& r) {
    std::lock_guard lock(mutex_);
    // Counts every post, including those refused below.
    ++authRequests_;
    std::string why;
    const std::optional<TokenPost> post = ReadTokenPost(q.body, &why);
    if (!post) {
      r.status = 400;
      r.set_content(nlohmann::json{{"error", "invalid_request"}, {"error_description", "the token post " + why}}.dump(),
                    "application/json");
      return;
    }
    const std::string& code = post->code;
    const std::string& refresh = post->refresh;
    // A refresh token is known only if an earlier answer here issued it. Using it does not remove
    // it, so it can be used again.
    const bool known = !refresh.empty() && refreshTokens_.count(refresh);
    // Any code that is not empty is accepted as it is; without one, a known refresh token is
    // needed.
    if (code.empty() && !known) {
      r.status = 400;
      r.set_content(R"({"error":"invalid_grant"})", "application/json");
      return;
    }
    // One number marks all tokens of an answer, so that they can be matched to each other, and the
    // next answer gets different ones.
    const std::string n = std::to_string(++issued_);
    nlohmann::json answer = {{"access_token", "dev-access-" + n},
                             {"token_type", "bearer"},
                             {"expires_in", 3600},
                             {"id_token", "dev-identity-" + n}};
    // Only a code brings a new refresh token; a client that refreshes goes on with the one it has.
    if (!code.empty()) {
      answer["refresh_token"] = "dev-refresh-" + n;
      refreshTokens_.insert("dev-refresh-" + n);
    }
    r.set_content(answer.dump(), "application/json");
  });
  // Held while site_ is set and the pages are routed, so that a page added at the same moment is
  // routed either here or by AddPage, not missed by both.
  std::lock_guard lock(mutex_);
  site_ = &site;
  for (const auto& [path, page] : pages_) {
    (void)page;
    RoutePage(path);
  }
}

// Call with mutex_ held. Route takes the site's own lock inside it; that cannot deadlock with a
// request, as Dispatch lets go of the route lock before it runs a handler.
void DevWebEndpoints::RoutePage(const std::string& path) {
  site_->Route("GET", path, [this, path](const httplib::Request& q, httplib::Response& r) {
    std::lock_guard lock(mutex_);
    // The count adds up over all requests, while the language and the query are those of the
    // latest one.
    PageHit& hit = hits_[path];
    ++hit.count;
    hit.acceptLanguage = q.get_header_value("Accept-Language");
    hit.query.clear();
    // Rebuilt from the decoded parameters, without escaping them again: "?a=1&b=x%20y" is kept as
    // "a=1&b=x y".
    for (const auto& [name, value] : q.params) hit.query += (hit.query.empty() ? "" : "&") + name + "=" + value;
    // Looked up for each request rather than captured, so that a page replaced by AddPage is
    // served from the next request on.
    const Page& page = pages_[path];
    r.status = page.status;
    r.set_content(page.html, "text/html; charset=utf-8");
  });
}

void DevWebEndpoints::SetPlayerAlert(const std::string& guid, PlayerAlert alert) {
  std::lock_guard lock(mutex_);
  alerts_[guid] = std::move(alert);
}

void DevWebEndpoints::AddPage(const std::string& path, int status, std::string html) {
  std::lock_guard lock(mutex_);
  pages_[path] = {status, std::move(html)};
  // Before Install there is no site yet; the page is only stored, and Install routes it.
  if (site_) RoutePage(path);
}

std::optional<DevWebEndpoints::AlertRequest> DevWebEndpoints::LastAlert() const {
  std::lock_guard lock(mutex_);
  return lastAlert_;
}

int DevWebEndpoints::AuthRequests() const {
  std::lock_guard lock(mutex_);
  return authRequests_;
}

// Returns a copy, so the caller can read it without the lock; a path that was never requested
// gives an empty PageHit and leaves no entry behind.
DevWebEndpoints::PageHit DevWebEndpoints::Hits(const std::string& path) const {
  std::lock_guard lock(mutex_);
  auto it = hits_.find(path);
  return it == hits_.end() ? PageHit{} : it->second;
}

}  // namespace devserver
