#pragma once

#include <cstdint>
#include <map>
#include <mutex>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "tools/devserver/http/DevChatTranslation.h"

namespace devserver {

class DevHttpSite;

// The web side of the events and of the sign-in token exchange, on the
// devserver's HTTP site, with answers a test or the demo scripts (and the
// chat translation relay, DevChatTranslation):
//
//   POST /event/alert.php?guid=<guid>   the alert call: a JSON body
//        {"check_any", "result_events"}; answers {"result_events",
//        "finished_check"} from the player's script (the posted events that
//        are unread, and the finished ones), or "NOT_FOUND_TARGET_USER"
//        for a guid without one.
//   POST /auth/token                    the token exchange: {"access_token":
//        code} or {"refresh_token": token}; a code issues a made-up access,
//        identity and refresh token, a refresh token issued here a new
//        identity token; anything else gets 400.
//
// A post's body is read whole or refused whole with 400 and the reason: at
// most 64 KB of JSON nested at most 4 deep, an object with
// only the members named above, each of its type and size.
//   GET  /event/<page>, /guide/view     pages added with AddPage (the demo
//        has "/event/attendance.php" and "/guide/view"), answered with
//        their status and HTML.
//
// Handlers run on the site's threads; every operation takes the lock.
class DevWebEndpoints {
 public:
  struct PlayerAlert {
    std::set<std::string> unread;
    std::vector<std::string> finished;
  };
  struct AlertRequest {
    std::string guid;
    std::string body;
  };
  struct PageHit {
    std::string query;
    std::string acceptLanguage;
    int count = 0;
  };

  DevWebEndpoints();

  // Adds the routes to the site (also while it runs).
  void Install(DevHttpSite& site);
  // The chat translation relay installed with the endpoints.
  DevChatTranslation& Translation() { return translation_; }

  void SetPlayerAlert(const std::string& guid, PlayerAlert alert);
  void AddPage(const std::string& path, int status, std::string html);

  std::optional<AlertRequest> LastAlert() const;
  int AuthRequests() const;
  // How often the page was asked for, with the last query and language.
  PageHit Hits(const std::string& path) const;

 private:
  DevChatTranslation translation_;
  static constexpr const char* kNotFound = "NOT_FOUND_TARGET_USER";
  struct Page {
    int status = 200;
    std::string html;
  };

  // Under the lock.
  void RoutePage(const std::string& path);

  mutable std::mutex mutex_;
  DevHttpSite* site_ = nullptr;
  std::map<std::string, PlayerAlert> alerts_;
  std::map<std::string, Page> pages_;
  std::map<std::string, PageHit> hits_;
  std::set<std::string> refreshTokens_;
  std::optional<AlertRequest> lastAlert_;
  int authRequests_ = 0;
  std::uint64_t issued_ = 0;
};

}  // namespace devserver
