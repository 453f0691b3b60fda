// The web endpoints take a post's body whole or refuse it whole: the alert
// call and the token exchange answer a sound body, and a body of the wrong
// shape, types, sizes or depth gets 400 with the reason and changes nothing.
#include "tools/devserver/http/DevWebEndpoints.h"

#include <gtest/gtest.h>
#include <httplib.h>

#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "tools/devserver/http/DevHttpSite.h"

namespace devserver {
namespace {

// Each test gets endpoints of its own on a running site and posts to them over loopback, so a body
// passes through the HTTP layer and the site's threads as it would in use.
class DevWebEndpointsTest : public ::testing::Test {
 protected:
  void SetUp() override;
  httplib::Result Post(const std::string& path, const std::string& body) {
    return client_->Post(path.c_str(), body, "application/json");
  }

  DevWebEndpoints endpoints_;
  DevHttpSite site_;  // stops before the endpoints its routes call go
  // Declared last and so destroyed first: the connection is closed before the site stops.
  std::unique_ptr<httplib::Client> client_;
};

void DevWebEndpointsTest::SetUp() {
  endpoints_.Install(site_);
  // The first braces fill `unread` and the second `finished`, so g1 has two unread events and one
  // finished event.
  endpoints_.SetPlayerAlert("g1", {{"attendance", "roulette"}, {"season"}});
  ASSERT_TRUE(site_.Start());
  // The client needs the port, which is known only once the site has started.
  client_ = std::make_unique<httplib::Client>("127.0.0.1", site_.Port());
  // A handler that never answers leaves an empty result after two seconds, and the ASSERT_TRUE on
  // the result fails instead of the run hanging.
  client_->set_read_timeout(2, 0);
}

// Gives balanced brackets, so Nested(2) is "[[]]": sound JSON whose only trouble is its depth.
std::string Nested(int depth) { return std::string(depth, '[') + std::string(depth, ']'); }

TEST_F(DevWebEndpointsTest, AnAlertPostIsReadWholeOrRefusedWithItsReason) {
  // Of the two posted events only "attendance" is unread for g1. "pvp" drops out because it is not
  // unread, and "roulette" because it was not posted.
  const auto good = Post("/event/alert.php?guid=g1", R"({"check_any": 1, "result_events": ["attendance", "pvp"]})");
  ASSERT_TRUE(good);
  EXPECT_EQ(good->status, 200);
  EXPECT_EQ(nlohmann::json::parse(good->body).at("result_events"), nlohmann::json::array({"attendance"}));

  struct Case {
    std::string body;
    const char* reason;
  };
  // The reason is a fragment looked for in the answer, so each row must fail for its own cause.
  // Nested(10000) is balanced, yet it counts as no JSON because of its depth. The last row is
  // 71680 blanks against a limit of 65536 bytes: blanks are no JSON either, so the expected reason
  // shows that the length is judged first.
  const std::vector<Case> bad = {
      {"{\"result_events\": [", "is no JSON"},
      {R"(["attendance"])", "is not an object"},
      {R"({"result_events": "attendance"})", "no \"result_events\" list"},
      {R"({"check_any": 1})", "no \"result_events\" list"},
      {R"({"result_events": ["attendance", 7]})", "an event name that is not a short text"},
      {R"({"result_events": [["attendance"]]})", "an event name that is not a short text"},
      {"{\"result_events\": [\"" + std::string(200, 'a') + "\"]}", "an event name that is not a short text"},
      {R"({"check_any": "1", "result_events": []})", "\"check_any\" that is not a 32-bit whole number"},
      {R"({"check_any": 1e30, "result_events": []})", "\"check_any\" that is not a 32-bit whole number"},
      {R"({"check_any": 0.5, "result_events": []})", "\"check_any\" that is not a 32-bit whole number"},
      {R"({"result_events": [], "admin": true})", "an unknown member \"admin\""},
      {R"({"result_events": )" + Nested(10000) + "}", "is no JSON"},
      {std::string(70 * 1024, ' '), "is longer than"},
  };
  for (const Case& c : bad) {
    const auto r = Post("/event/alert.php?guid=g1", c.body);
    ASSERT_TRUE(r) << c.reason;
    EXPECT_EQ(r->status, 400) << c.reason;
    EXPECT_NE(r->body.find(c.reason), std::string::npos) << r->body;
    // Holds for the 70 KB body too, so a refusal can't echo what was posted.
    EXPECT_LT(r->body.size(), 600u) << "a refusal quotes little of the body";
  }
}

TEST_F(DevWebEndpointsTest, ATokenPostNamesOneTokenAsTextOrIsRefused) {
  const auto issued = Post("/auth/token", R"({"access_token": "code-1"})");
  ASSERT_TRUE(issued);
  ASSERT_EQ(issued->status, 200);
  // The token has to come from this answer, since only a refresh token that these endpoints issued
  // can be renewed.
  const std::string refresh = nlohmann::json::parse(issued->body).at("refresh_token").get<std::string>();
  const auto renewed = Post("/auth/token", nlohmann::json{{"refresh_token", refresh}}.dump());
  ASSERT_TRUE(renewed);
  EXPECT_EQ(renewed->status, 200);
  EXPECT_TRUE(nlohmann::json::parse(renewed->body).contains("id_token"));

  // Covers a body that is no object, values that are no text, both tokens at once, neither of
  // them, an unknown name, a code of 5000 characters and nesting far beyond 4.
  const std::vector<std::string> bad = {
      "not json",
      R"("code-1")",
      R"({"access_token": 7})",
      R"({"access_token": ["code-1"]})",
      R"({"access_token": "code-1", "refresh_token": "x"})",
      R"({})",
      R"({"code": "code-1"})",
      "{\"access_token\": \"" + std::string(5000, 'c') + "\"}",
      "{\"access_token\": " + Nested(100) + "}",
  };
  for (const std::string& body : bad) {
    const auto r = Post("/auth/token", body);
    ASSERT_TRUE(r);
    EXPECT_EQ(r->status, 400) << body.substr(0, 60);
    const nlohmann::json answer = nlohmann::json::parse(r->body, nullptr, false);
    EXPECT_EQ(answer.value("error", ""), "invalid_request") << r->body;
    EXPECT_FALSE(answer.value("error_description", "").empty());
  }
  // The body has the right shape, so it passes the checks above and fails only when the token is
  // looked up. That is why the error is a different one, and the exact comparison shows that it
  // carries no description.
  const auto unknown = Post("/auth/token", R"({"refresh_token": "never-issued"})");
  ASSERT_TRUE(unknown);
  EXPECT_EQ(unknown->status, 400);
  EXPECT_EQ(unknown->body, R"({"error":"invalid_grant"})") << "a sound post of an unknown token";
}

}  // namespace
}  // namespace devserver
