/*
 * Serves a single JSON file over local HTTP, asking the caller's function for the body on each
 * request, so that a test can change the reply between downloads.
 */
#include "core/login/testing/LoginVersionsSite.h"

#include <httplib.h>

#include <utility>

#include "tools/devserver/http/DevHttpSite.h"

namespace logintest {

LoginVersionsSite::LoginVersionsSite() : site_(std::make_unique<devserver::DevHttpSite>()) {}

LoginVersionsSite::~LoginVersionsSite() = default;

bool LoginVersionsSite::Start(Answer answer, std::string* error) {
  site_->Route("GET", "/versions.json", [answer = std::move(answer)](const httplib::Request&, httplib::Response& r) {
    std::optional<std::string> body = answer();
    if (!body) {
      r.status = 500;
      return;
    }
    r.set_content(*body, "application/json");
  });
  // Port 0 lets the system pick one, so BaseUrl is only useful after this.
  return site_->Start(0, error);
}

void LoginVersionsSite::Stop() { site_->Stop(); }

std::string LoginVersionsSite::BaseUrl() const { return site_->BaseUrl(); }

}  // namespace logintest
