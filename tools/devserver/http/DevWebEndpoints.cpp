#include "tools/devserver/http/DevWebEndpoints.h"

#include <httplib.h>

#include <nlohmann/json.hpp>

#include "tools/devserver/http/DevHttpSite.h"

namespace devserver {
namespace {

std::string DemoPage(const std::string& title) {
  return "<!DOCTYPE html><html><head><meta charset=\"utf-8\"><title>" + title +
         "</title></head><body><h1>" + title + "</h1></body></html>";
}

}  // namespace

DevWebEndpoints::DevWebEndpoints() {
  pages_["/event/attendance.php"] = {200, DemoPage("attendance")};
  pages_["/guide/view"] = {200, DemoPage("guide")};
}

void DevWebEndpoints::Install(DevHttpSite& site) {
  translation_.Install(site);
  site.Route("POST", "/event/alert.php", [this](const httplib::Request& q, httplib::Response& r) {
    const std::string guid = q.get_param_value("guid");
    std::lock_guard lock(mutex_);
    lastAlert_ = AlertRequest{guid, q.body};
    auto player = alerts_.find(guid);
    if (guid.empty() || player == alerts_.end()) {
      r.set_content(kNotFound, "text/plain");
      return;
    }
    const nlohmann::json post = nlohmann::json::parse(q.body, nullptr, false);
    if (post.is_discarded() || !post.is_object() || !post.contains("result_events") ||
        !post["result_events"].is_array()) {
      r.status = 400;
      return;
    }
    nlohmann::json unread = nlohmann::json::array();
    for (const auto& type : post["result_events"]) {
      if (type.is_string() && player->second.unread.count(type.get<std::string>())) unread.push_back(type);
    }
    r.set_content(nlohmann::json{{"result_events", unread}, {"finished_check", player->second.finished}}.dump(),
                  "application/json");
  });
  site.Route("POST", "/auth/token", [this](const httplib::Request& q, httplib::Response& r) {
    const nlohmann::json post = nlohmann::json::parse(q.body, nullptr, false);
    std::lock_guard lock(mutex_);
    ++authRequests_;
    const auto text = [&post](const char* name) {
      return post.is_object() && post.contains(name) && post[name].is_string() ? post[name].get<std::string>()
                                                                              : std::string();
    };
    const std::string code = text("access_token");
    const std::string refresh = text("refresh_token");
    const bool known = !refresh.empty() && refreshTokens_.count(refresh);
    if (code.empty() && !known) {
      r.status = 400;
      r.set_content(R"({"error":"invalid_grant"})", "application/json");
      return;
    }
    const std::string n = std::to_string(++issued_);
    nlohmann::json answer = {{"access_token", "dev-access-" + n},
                             {"token_type", "bearer"},
                             {"expires_in", 3600},
                             {"id_token", "dev-identity-" + n}};
    if (!code.empty()) {
      answer["refresh_token"] = "dev-refresh-" + n;
      refreshTokens_.insert("dev-refresh-" + n);
    }
    r.set_content(answer.dump(), "application/json");
  });
  std::lock_guard lock(mutex_);
  site_ = &site;
  for (const auto& [path, page] : pages_) {
    (void)page;
    RoutePage(path);
  }
}

void DevWebEndpoints::RoutePage(const std::string& path) {
  site_->Route("GET", path, [this, path](const httplib::Request& q, httplib::Response& r) {
    std::lock_guard lock(mutex_);
    PageHit& hit = hits_[path];
    ++hit.count;
    hit.acceptLanguage = q.get_header_value("Accept-Language");
    hit.query.clear();
    for (const auto& [name, value] : q.params) hit.query += (hit.query.empty() ? "" : "&") + name + "=" + value;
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

DevWebEndpoints::PageHit DevWebEndpoints::Hits(const std::string& path) const {
  std::lock_guard lock(mutex_);
  auto it = hits_.find(path);
  return it == hits_.end() ? PageHit{} : it->second;
}

}  // namespace devserver
