/*
 * Runs the web event list, the alert call and the token exchange against a loopback HTTP site,
 * with a recording connector in place of the field server. List answers are handed to the network
 * hub by the test itself, while HTTP answers come in as frames are stepped, so those tests step
 * until a callback sets a flag. A list answer must come after at least one frame, since the
 * manager registers its handler when it wakes. The last alert answer is static and outlives the
 * manager, so the fixture clears it on both sides of a test.
 */
#include "platform/web/WebCallManager.h"

#include <gtest/gtest.h>

#include "platform/web/WebTest.h"

#include <chrono>
#include <thread>

#include "core/MirelHelper.h"
#include "data/strings/MirelLanguageSetting.h"
#include "engine/testing/EngineTest.h"
#include "engine/testing/LogCapture.h"
#include "net/connector/records/shop.pb.h"
#include "services/ConnectorFace.h"
#include "net/connector/AgentTypes.h"
#include "net/connector/ResultData.h"
#include "net/session/MirelNetwork.h"
#include "platform/testing/WebJson.h"
#include "services/testing/RecordingConnector.h"
#include "services/testing/RecordingActors.h"
#include "tools/devserver/http/DevHttpSite.h"
#include "tools/devserver/http/DevWebEndpoints.h"
#include "util/DateTime.h"

namespace {

constexpr std::int64_t kWebCallManagerTestNow = 1'800'000'000;  // the test's UTC second
// The space and the ampersand are there on purpose: sent unencoded, the ampersand would end the
// query value after "guid a".
constexpr const char* kGuid = "guid a&b";

class WebCallTest : public engine::testing::EngineTest {
 protected:
  // The connector, both addresses and the player actor are in place before Instance() makes the
  // manager. The addresses are built only from a started site, as a failed ASSERT_TRUE leaves
  // SetUp at once.
  void SetUp() override {
    EngineTest::SetUp();
    DateTime::SetClock([] { return DateTime::UnixEpoch().AddSeconds(static_cast<double>(kWebCallManagerTestNow)).Ticks(); });
    FaceSlot<ConnectorFace>::Provide(&port_);
    web_.Install(site_);
    ASSERT_TRUE(site_.Start());
    MirelHelper::NetworkSetting.EventServerAddr = site_.BaseUrl() + "/event";
    MirelHelper::NetworkSetting.AuthServerAddr = site_.BaseUrl() + "/auth/token";
    actors_.SetControlActor(7).guid = kGuid;
    manager_ = WebCallManager::Instance();
    ASSERT_NE(manager_, nullptr);
    WebCallManager::WebcallData.reset();
  }
  // The manager goes first, and the frame between lets it be destroyed while the site and the
  // connector still exist. The connector slot holds the address of a fixture member, so it is
  // emptied before that member dies.
  void TearDown() override {
    WebCallManager::ClearVariablesSingleton();
    frames.Step();  // destroyed: its calls end without callbacks
    WebCallManager::ClearVariablesSingleton();
    site_.Stop();
    MirelHelper::NetworkSetting = {};
    WebCallManager::WebcallData.reset();
    FaceSlot<ConnectorFace>::Provide(nullptr);
    DateTime::SetClock(nullptr);
    MirelLanguageSetting::_languageApp = "";
    EngineTest::TearDown();
  }

  // The default window runs from 10 seconds before the test's now to 10 after, so an event is
  // showing unless a test passes other bounds. The returned record belongs to res and is valid
  // only as long as res is.
  static KVNF::Client_WebEvent* Add(KVNF::sc_web_event_info_res& res, const std::string& link, int order,
                                    std::int64_t start = kWebCallManagerTestNow - 10, std::int64_t end = kWebCallManagerTestNow + 10) {
    auto* e = res.add_eventlist();
    e->set_web_link(link);
    e->set_tab_order(order);
    e->set_start_unix_time(start);
    e->set_end_unix_time(end);
    return e;
  }
  void Deliver(const KVNF::sc_web_event_info_res& res) { webtest::Deliver(port_, res); }
  // Gives up after maxFrames. Each frame also sleeps 300 microseconds of real time, so the default
  // 3000 frames leave the loopback server at least 0.9 seconds.
  bool Await(const std::function<bool()>& done, int maxFrames = 3000) { return webtest::Await(frames, done, maxFrames); }
  std::vector<std::string> Types(const std::vector<WebCallManager::WebEventData>& list) {
    std::vector<std::string> out;
    for (const auto& e : list) out.push_back(e.EventType);
    return out;
  }

  RecordingConnector port_;
  devserver::DevHttpSite site_;
  devserver::DevWebEndpoints web_;
  RecordingActors actors_;
  // Declared after actors_, so it is destroyed before the object it points to.
  ScopedFace<ActorsFace> actorsFace_{&actors_};
  WebCallManager* manager_ = nullptr;
};

// Orders 3, 1, 5 and 4 are showing and come out as 1, 3, 4, 5; "old" ended one second before now
// and goes to the other list. The red dots keep the order of arrival instead and include the ended
// event. The type is the last part of the link without ".php", so a link ending in a slash gives
// an empty type and still stays listed.
TEST_F(WebCallTest, TheListAnswerSplitsValidEventsByTabOrderAndKeepsTheRedDotsInOrder) {
  KVNF::sc_web_event_info_res res;
  Add(res, "http://e/x/season.php", 3)->set_view_reddot(true);
  Add(res, "http://e/x/attendance.php", 1);
  Add(res, "http://e/x/old.php", 2, kWebCallManagerTestNow - 100, kWebCallManagerTestNow - 1)->set_view_reddot(true);
  Add(res, "http://e/x/edge.php", 5, kWebCallManagerTestNow, kWebCallManagerTestNow);  // both bounds are inside
  Add(res, "http://e/x/", 4);
  int called = 0;
  manager_->SendWebEventRequest([&] { ++called; });
  EXPECT_EQ(port_.SentOf<KVNF::cs_web_event_info_req>().size(), 1u);
  frames.Step();  // the manager registers its handler when it wakes
  Deliver(res);
  EXPECT_EQ(called, 1);
  EXPECT_EQ(Types(manager_->GetEventData()), (std::vector<std::string>{"attendance", "season", "", "edge"}));
  EXPECT_EQ(Types(manager_->GetInvaildEventData()), std::vector<std::string>{"old"});
  ASSERT_TRUE(manager_->RedDotEventIds());
  EXPECT_EQ(*manager_->RedDotEventIds(), (std::vector<std::string>{"season", "old"}));
  EXPECT_EQ(manager_->GetEventData()[0].NoticeKey, "WebEvent_attendance");

  Deliver(KVNF::sc_web_event_info_res());  // an empty list still calls back
  // No second request was made: the callback stays set after the first answer and runs again.
  EXPECT_EQ(called, 2);
  EXPECT_TRUE(manager_->GetEventData().empty());
  EXPECT_TRUE(manager_->GetInvaildEventData().empty());
  // Without red dots the id list is none, not an empty vector.
  EXPECT_FALSE(manager_->RedDotEventIds());
}

// Both requests are made before any answer, and the single answer runs only the later callback.
TEST_F(WebCallTest, ASecondListRequestReplacesTheCallback) {
  int first = 0, second = 0;
  manager_->SendWebEventRequest([&] { ++first; });
  manager_->SendWebEventRequest([&] { ++second; });
  frames.Step();
  Deliver(KVNF::sc_web_event_info_res());
  EXPECT_EQ(first, 0);
  EXPECT_EQ(second, 1);
}

TEST_F(WebCallTest, ValidityFollowsTheWindowAndTheFinishedList) {
  KVNF::Client_WebEvent record;
  record.set_web_link("http://e/quest.php");
  record.set_start_unix_time(kWebCallManagerTestNow);
  record.set_end_unix_time(kWebCallManagerTestNow + 5);
  record.set_hide_on_finish(true);
  WebCallManager::WebEventData event(record);
  EXPECT_TRUE(event.IsValid());
  // IsValid looks up the event type, "quest" from the link, in the finished list of the static
  // alert answer.
  WebCallManager::WebcallData = WebCallManager::EventResult{std::nullopt, std::vector<std::string>{"quest"}};
  EXPECT_FALSE(event.IsValid());
  event.HideOnFinish = false;
  EXPECT_TRUE(event.IsValid());
  // HideOnFinish is already off here, so only the start one second ahead can make the event
  // invalid.
  event.StartEventTime = kWebCallManagerTestNow + 1;
  EXPECT_FALSE(event.IsValid());
}

TEST_F(WebCallTest, TabTitlesPreferTheAppLanguageThenEnglishThenTheFirst) {
  KVNF::Client_WebEvent record;
  auto add = [&record](const char* language, const char* msg) {
    auto* n = record.add_tabnames();
    n->set_language(language);
    n->set_msg(msg);
  };
  EXPECT_EQ(WebCallManager::WebEventData(record).GetTabName(), "");
  add("jpn", "J");
  // There is only a Japanese title and no English one yet, so the first entry is taken.
  EXPECT_EQ(WebCallManager::WebEventData(record).GetTabName(), "J");
  add("eng", "E");
  add("kor", "K");
  // No title has this language, so English wins although the Japanese one comes first.
  MirelLanguageSetting::_languageApp = "chn";
  EXPECT_EQ(WebCallManager::WebEventData(record).GetTabName(), "E");
  MirelLanguageSetting::_languageApp = "kor";
  EXPECT_EQ(WebCallManager::WebEventData(record).GetTabName(), "K");
}

TEST_F(WebCallTest, TheAlertCallAsksTheEventServerAndKeepsTheAnswer) {
  web_.SetPlayerAlert(kGuid, {.unread = {"season"}, .finished = {"attendance"}});
  KVNF::sc_web_event_info_res res;
  Add(res, "http://e/season.php", 1)->set_view_reddot(true);
  Add(res, "http://e/attendance.php", 2)->set_view_reddot(true);
  frames.Step();
  // The outer optional tells whether the callback ran, the inner one whether the call succeeded,
  // so a failure is not mistaken for a call still under way.
  std::optional<std::optional<WebCallManager::EventResult>> answer;
  int checkAny = -1;
  manager_->UpdateWebEventInformation(1, [&](int c, const auto& r) {
    checkAny = c;
    answer = r;
  });
  Deliver(res);  // no list was held: the list comes first
  ASSERT_TRUE(Await([&] { return answer.has_value(); }));
  EXPECT_EQ(checkAny, 1);
  ASSERT_TRUE(answer->has_value());
  EXPECT_EQ((*answer)->result_events, std::vector<std::string>{"season"});
  EXPECT_EQ((*answer)->finished_check, std::vector<std::string>{"attendance"});
  ASSERT_TRUE(WebCallManager::WebcallData);
  const auto sent = web_.LastAlert();
  ASSERT_TRUE(sent);
  EXPECT_EQ(sent->guid, kGuid);  // arrived whole: the query value was encoded
  EXPECT_EQ(webtest::JsonMember(sent->body, "check_any"), "1");
  // The body carries the types of both red-dot events, while the answer names only "season" as
  // unread.
  EXPECT_EQ(webtest::JsonMember(sent->body, "result_events"), R"(["season","attendance"])");
}

// The list with a red dot is delivered first because the alert call sends nothing without one, and
// the failures below would then never be reached.
TEST_F(WebCallTest, AnUnknownPlayerOrABrokenAnswerGivesNoneAndKeepsThePreviousResult) {
  KVNF::sc_web_event_info_res res;
  Add(res, "http://e/season.php", 1)->set_view_reddot(true);
  frames.Step();
  Deliver(res);
  WebCallManager::WebcallData = WebCallManager::EventResult{std::vector<std::string>{"kept"}, std::nullopt};
  struct Case {
    std::string address;
  };
  const std::vector<Case> cases = {
      {site_.BaseUrl() + "/event/"},         // "NOT_FOUND_TARGET_USER" for a guid without a script
      {site_.BaseUrl() + "/nowhere"},        // 404
      {"http://127.0.0.1:1/event"},          // refused connection
  };
  for (const Case& c : cases) {
    MirelHelper::NetworkSetting.EventServerAddr = c.address;
    bool done = false;
    // Starts with a value, so an empty result afterwards must have come from the callback.
    std::optional<WebCallManager::EventResult> result{WebCallManager::EventResult{}};
    manager_->WebCall_GetEventPage(kGuid, 0, [&](int, const auto& r) {
      done = true;
      result = r;
    });
    ASSERT_TRUE(Await([&] { return done; })) << c.address;
    EXPECT_FALSE(result) << c.address;
  }
  ASSERT_TRUE(WebCallManager::WebcallData);
  EXPECT_EQ(WebCallManager::WebcallData->result_events, std::vector<std::string>{"kept"});
}

// The two cases differ for a caller that waits. Without red dots the callback runs with none
// before the call returns; without a player actor it does not run at all, and no list request goes
// out either.
TEST_F(WebCallTest, WithoutRedDotsOrWithoutAPlayerNothingIsSent) {
  bool called = false;
  std::optional<WebCallManager::EventResult> result{WebCallManager::EventResult{}};
  manager_->WebCall_GetEventPage(kGuid, 0, [&](int, const auto& r) {
    called = true;
    result = r;
  });
  EXPECT_TRUE(called);
  EXPECT_FALSE(result);
  EXPECT_FALSE(web_.LastAlert());

  actors_.controlActorId = -1;
  called = false;
  manager_->UpdateWebEventInformation(0, [&](int, const auto&) { called = true; });
  // A few frames, so that a late callback would show up.
  frames.Step(3);
  EXPECT_FALSE(called);
  EXPECT_TRUE(port_.SentOf<KVNF::cs_web_event_info_req>().empty());
}

// A code goes in the first argument and a refresh token in the second, with the other left empty.
// The refresh token of the first answer feeds the second exchange, which must give a different
// identity token.
TEST_F(WebCallTest, TheTokenExchangeGivesAnIdentityTokenForACodeAndForItsRefreshToken) {
  std::optional<WebCallManager::AuthIOSResult> first;
  bool done = false;
  manager_->WebCall_GetAuthTokenForIOS("code-1", "", [&](const auto& r) {
    first = r;
    done = true;
  });
  ASSERT_TRUE(Await([&] { return done; }));
  ASSERT_TRUE(first);
  EXPECT_FALSE(first->id_token.empty());
  ASSERT_FALSE(first->refresh_token.empty());

  std::optional<WebCallManager::AuthIOSResult> second;
  done = false;
  manager_->WebCall_GetAuthTokenForIOS("", first->refresh_token, [&](const auto& r) {
    second = r;
    done = true;
  });
  ASSERT_TRUE(Await([&] { return done; }));
  ASSERT_TRUE(second);
  EXPECT_NE(second->id_token, first->id_token);

  done = false;
  // second still holds the previous success, so finding it empty proves that the refusal handed
  // over none.
  manager_->WebCall_GetAuthTokenForIOS("", "not-issued", [&](const auto& r) {
    second = r;
    done = true;
  });
  ASSERT_TRUE(Await([&] { return done; }));
  EXPECT_FALSE(second);  // 400
}

// Both calls fail before they return, with one callback each and no frame stepped. Plain http to
// another host is refused, whereas the loopback address of the retry test is attempted. Neither
// the code nor the query of the address may reach the log.
TEST_F(WebCallTest, TheTokenExchangeNeedsAnEncryptedLinkAndSendsNothingWithoutTokens) {
  engine::testing::LogCapture log;
  int calls = 0;
  std::optional<WebCallManager::AuthIOSResult> result{WebCallManager::AuthIOSResult{}};
  manager_->WebCall_GetAuthTokenForIOS("", "", [&](const auto& r) {
    ++calls;
    result = r;
  });
  EXPECT_EQ(calls, 1);
  EXPECT_FALSE(result);

  MirelHelper::NetworkSetting.AuthServerAddr = "http://auth.example.com/token?x=1";
  manager_->WebCall_GetAuthTokenForIOS("secret-code", "", [&](const auto& r) {
    ++calls;
    result = r;
  });
  EXPECT_EQ(calls, 2);
  EXPECT_FALSE(result);
  EXPECT_EQ(web_.AuthRequests(), 0);
  EXPECT_FALSE(log.Contains("secret-code"));
  EXPECT_FALSE(log.Contains("x=1"));
}

TEST_F(WebCallTest, ConnectionErrorsRetryABoundedNumberOfTimesThenReportFailure) {
  MirelHelper::NetworkSetting.AuthServerAddr = "http://127.0.0.1:1/token";  // nothing listens
  engine::testing::LogCapture log;
  int calls = 0;
  std::optional<WebCallManager::AuthIOSResult> result{WebCallManager::AuthIOSResult{}};
  manager_->WebCall_GetAuthTokenForIOS("", "refresh-secret", [&](const auto& r) {
    ++calls;
    result = r;
  });
  ASSERT_TRUE(Await([&] { return calls > 0; }));
  // Five seconds is longer than the one-second retry pause, so an attempt still pending after the
  // failure report would raise calls above 1.
  frames.StepSeconds(5);
  EXPECT_EQ(calls, 1);
  EXPECT_FALSE(result);
  EXPECT_EQ(log.Count(engine::LogLevel::Trace, "connection failed"), WebCallManager::kAuthRetryLimit);
  EXPECT_FALSE(log.Contains("refresh-secret"));
}

}  // namespace
