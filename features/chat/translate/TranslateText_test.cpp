/*
 * Drives chat translation against a local HTTP server and checks its refusals, cache, timeout, key
 * choice, warnings and service formats. A fixture test sets the relay's reply, status or delay,
 * sends a text with Ask, then steps frames with Settle until the answers have landed in done or
 * failed. The relay's own count of requests tells a cached answer from a fresh one. The Google
 * tests add a route of their own and switch both the settings and the configuration to that
 * service. The provider test at the end needs no server.
 */
#include "features/chat/translate/TranslateText.h"

#include <gtest/gtest.h>
#include <httplib.h>

#include "engine/testing/EngineTest.h"
#include "engine/testing/LogCapture.h"
#include "features/chat/testing/ChatRowTables.h"
#include "services/testing/RecordingSettings.h"
#include "tools/devserver/http/DevChatTranslation.h"
#include "tools/devserver/http/DevHttpSite.h"

namespace {

using Kind = TranslateProvider::Kind;

class TranslationTest : public engine::testing::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    relay.Install(site);
    // A site that did not start ends the test here, before BaseUrl is read for the configuration.
    ASSERT_TRUE(site.Start());
    settings.translateAPI = Kind::Relay;
    translate = TranslateText::Instance();
    // The kind is given twice, to the settings and to the configuration; a test that moves to
    // another service has to change both.
    translate->SetConfig(Kind::Relay, {site.BaseUrl(), ""});
  }
  void TearDown() override {
    EngineTest::TearDown();
    site.Stop();
  }
  // Returns the request's id, or a refusal code for a bad request. The first callback collects
  // into done and the second into failed, so a test can tell how a request ended.
  int Ask(const std::string& text, const std::string& dst = "en") {
    return translate->AsyncTranslate(0, "ko", dst, 1, ChatCategoryType::COMMON, text,
                                     [this](const TransRequestItem& item) { done.push_back(item); },
                                     [this](const TransRequestItem& item) { failed.push_back(item); });
  }
  // Steps frames until the answers arrived (or a few seconds passed).
  void Settle(std::size_t answers) {
    // `answers` is the total since the test began, as done and failed are not cleared between
    // calls: the second Ask of a test is awaited with Settle(2).
    for (int i = 0; i < 400 && done.size() + failed.size() < answers; ++i) {
      frames.Step();
      std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    // A few more frames let a surplus answer show up, so the size checks after Settle would catch
    // a request answered twice.
    frames.Step(3);
  }

  devserver::DevHttpSite site;
  devserver::DevChatTranslation relay;
  RecordingSettings settings;
  // Declared after settings, so it is destroyed before the object it points to.
  ScopedFace<SettingsFace> settingsFace{&settings};
  TranslateText* translate = nullptr;
  std::vector<TransRequestItem> done, failed;
};

TEST_F(TranslationTest, BadRequestsAreRefusedInOrderAndNeverAnswered) {
  EXPECT_EQ(translate->AsyncTranslate(0, "", "en", "x", nullptr), TranslateText::kMissingLanguage);
  EXPECT_EQ(translate->AsyncTranslate(0, "en", "", "x", nullptr), TranslateText::kMissingLanguage);
  // A language code with query characters in it counts as missing; put into a URL as it stands, it
  // would add a second "to" parameter.
  EXPECT_EQ(translate->AsyncTranslate(0, "en&to=fr", "ko", "x", nullptr), TranslateText::kMissingLanguage);
  EXPECT_EQ(translate->AsyncTranslate(0, "en", "en", "x", nullptr), TranslateText::kSameLanguage);
  // Both languages are valid and differ from here on, so the switched-off service is the only
  // ground left for a refusal.
  settings.translateAPI = Kind::None;
  EXPECT_EQ(translate->AsyncTranslate(0, "en", "ko", "x", nullptr), TranslateText::kTranslationOff);
  EXPECT_EQ(translate->Pending(), 0u);
}

TEST_F(TranslationTest, TheRelayTranslatesAndARepeatedTextComesFromTheCache) {
  const int first = Ask("a&b=c#d 100%");
  EXPECT_EQ(first, 1);
  Settle(1);
  ASSERT_EQ(done.size(), 1u);
  EXPECT_EQ(done[0].translateId, first);
  EXPECT_EQ(done[0].transText, "[en] a&b=c#d 100%") << "the text reaches the relay whole and comes back plain";
  EXPECT_EQ(relay.LastAsked().text, "a&b=c#d 100%");
  EXPECT_EQ(relay.LastAsked().src, "ko");
  const int second = Ask("a&b=c#d 100%");
  Settle(2);
  ASSERT_EQ(done.size(), 2u);
  EXPECT_EQ(done[1].translateId, second);
  EXPECT_FALSE(done[1].error);
  EXPECT_EQ(relay.LastAsked().count, 1) << "answered from the cache";
  // This reply has no {0}, so the asked text does not appear in it; its 3000 characters are there
  // to go over the limit.
  relay.SetReply(std::string(3000, 'z'));
  Ask("long");
  Settle(3);
  ASSERT_EQ(done.size(), 3u);
  EXPECT_EQ(done[2].transText.size(), TranslateText::kMaxTranslationUnits) << "an answer's length is bounded";
  relay.SetReply("[ja] {0}");
  Ask("a&b=c#d 100%", "ja");  // another pair is asked again
  Settle(4);
  EXPECT_EQ(relay.LastAsked().count, 3);
  // Three entries: the first text to "en", "long" to "en", and the first text again to "ja". The
  // target language is part of what tells entries apart.
  EXPECT_EQ(translate->CacheCount(), 3u);
}

TEST_F(TranslationTest, AFailedOrMalformedAnswerGivesTheTextBackAndIsNotCached) {
  relay.SetStatus(500);
  Ask("hello");
  Settle(1);
  ASSERT_EQ(failed.size(), 1u);
  EXPECT_TRUE(failed[0].error);
  EXPECT_EQ(failed[0].transText, "hello");
  relay.SetStatus(200);
  Ask("hello");
  Settle(2);
  ASSERT_EQ(done.size(), 1u);
  // Had the failure been cached, the second "hello" would not have reached the relay and the count
  // would have stayed at 1.
  EXPECT_EQ(relay.LastAsked().count, 2) << "a failure is asked again";
  // A short-form request that fails hears nothing.
  relay.SetStatus(404);
  int heard = 0;
  translate->AsyncTranslate(0, "ko", "en", "quiet", [&](const TransRequestItem&) { ++heard; });
  // Settle is no help here, since this request adds to neither list. The loop waits for the
  // relay's third request instead, and the ten frames after it give the failure time to be
  // handled.
  for (int i = 0; i < 100 && relay.LastAsked().count < 3; ++i) {
    frames.Step();
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  frames.Step(10);
  EXPECT_EQ(heard, 0);
}

TEST_F(TranslationTest, AnAnswerThatNeverComesTimesOutAndTheQueueGoesOn) {
  translate->SetConfig(Kind::Relay, {site.BaseUrl(), "", std::chrono::milliseconds(200)});
  relay.SetDelay(std::chrono::milliseconds(2000));
  Ask("stuck");
  Ask("next");
  // The rounds sleep for about one second in all, longer than the 200 ms timeout but shorter than
  // the relay's 2000 ms delay, so the failure seen here comes from the timeout and not from a late
  // answer.
  for (int i = 0; i < 100 && failed.empty(); ++i) {
    frames.Step();
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  ASSERT_EQ(failed.size(), 1u) << "a hung request must not stop translation for good";
  EXPECT_EQ(failed[0].chatText, "stuck");
  relay.SetDelay(std::chrono::milliseconds(0));
  Settle(2);
  ASSERT_EQ(done.size(), 1u) << "the next request was served";
  EXPECT_EQ(done[0].chatText, "next");
}

TEST_F(TranslationTest, TheCacheKeepsTheMostRecentlyUsedTranslations) {
  translate->SetCacheSize(2);
  Ask("one");
  Ask("two");
  Settle(2);
  Ask("one");  // used again: "two" is now the oldest
  Ask("three");
  Settle(4);
  EXPECT_EQ(translate->CacheCount(), 2u);
  // The count is 3 at this point: "one", "two" and "three" each went to the relay once, and the
  // repeated "one" did not. The cache now holds "one" and "three".
  const int asked = relay.LastAsked().count;
  Ask("one");
  Settle(5);
  EXPECT_EQ(relay.LastAsked().count, asked) << "kept";
  Ask("two");
  Settle(6);
  EXPECT_EQ(relay.LastAsked().count, asked + 1) << "dropped, asked again";
}

TEST_F(TranslationTest, TheStaticDatasKeyTakesThePlaceOfTheConfiguredOneForTheKeyedServices) {
  // The route's handler writes to this local and the site runs until TearDown, so each request has
  // to be settled before the test body ends.
  std::vector<std::string> keys;
  site.Route("POST", "/language/translate/v2", [&keys](const httplib::Request& q, httplib::Response& r) {
    keys.push_back(q.get_param_value("key"));
    r.set_content(R"({"data":{"translations":[{"translatedText":"hi"}]}})", "application/json");
  });
  settings.translateAPI = Kind::Google;
  translate->SetConfig(Kind::Google, {site.BaseUrl(), "configured"});
  Ask("one");
  Settle(1);
  {
    // The row exists only inside this block, so the second request has to be sent and settled
    // before the block closes.
    ChatRowTables rows{{.systemValues = R"([{"id": 304, "valueString": "from data"}])"}};
    Ask("two");
    Settle(2);
  }
  ASSERT_EQ(done.size(), 2u);
  EXPECT_EQ(keys, (std::vector<std::string>{"configured", "from data"}));
}

TEST_F(TranslationTest, AFailedGoogleAnswerLogsItsErrorStatusAndBody) {
  site.Route("POST", "/language/translate/v2", [](const httplib::Request&, httplib::Response& r) {
    // The status says success; it is the body without translations that makes the answer a
    // failure.
    r.status = 200;
    r.set_content(R"({"data":{}})", "application/json");
  });
  settings.translateAPI = Kind::Google;
  translate->SetConfig(Kind::Google, {site.BaseUrl(), "k"});
  // Created before the request, so that it is listening when the warnings are written.
  engine::testing::LogCapture log;
  Ask("hi");
  Settle(1);
  ASSERT_EQ(failed.size(), 1u);
  EXPECT_EQ(log.Count(engine::LogLevel::Warning, "Request failed: Unexpected response format."), 1);
  EXPECT_EQ(log.Count(engine::LogLevel::Warning, "Response Code: 200"), 1);
  EXPECT_EQ(log.Count(engine::LogLevel::Warning, R"(Response Body: {"data":{}})"), 1);
}

TEST(TranslateProviderTest, TheServicesRequestsAndAnswersHaveTheirShapes) {
  const auto ms = TranslateProvider::Request(Kind::Microsoft, {"https://t.example", "k"}, "ko", "en", "hi");
  EXPECT_EQ(ms.url, "https://t.example/translate?api-version=3.0&from=ko&to=en");
  EXPECT_EQ(ms.body.front(), '[');
  EXPECT_TRUE(ms.privateUrl);
  EXPECT_EQ(TranslateProvider::Read(Kind::Microsoft, R"([{"translations":[{"text":"yo","to":"en"}]}])"), "yo");
  // An empty list of translations reads as no answer, which is not the same as an empty text.
  EXPECT_EQ(TranslateProvider::Read(Kind::Microsoft, R"([{"translations":[]}])"), std::nullopt);
  const auto google = TranslateProvider::Request(Kind::Google, {"https://g.example", "a b"}, "ko", "en", "hi");
  EXPECT_EQ(google.url, "https://g.example/language/translate/v2?key=a%20b");
  // The text comes as a form value: "+" a space, escapes decoded, a lone "%" kept.
  EXPECT_EQ(TranslateProvider::Read(Kind::Google, R"({"data":{"translations":[{"translatedText":"100% a+b"}]}})"),
            "100% a b");
  // "%C3%A9" gives the two bytes of one letter, "+" a space, and "%3c" and "%3E" show that hex
  // digits of either case are read. The "%2" at the end lacks its second digit and stays as
  // written.
  EXPECT_EQ(TranslateProvider::Read(Kind::Google, R"({"data":{"translations":[{"translatedText":"caf%C3%A9+%3cb%3E%2"}]}})"),
            "caf\xC3\xA9 <b>%2");
  EXPECT_EQ(TranslateProvider::Read(Kind::Google, R"({"data":{}})"), std::nullopt);
  EXPECT_EQ(TranslateProvider::Read(Kind::Relay, "not json"), std::nullopt);
  // A space becomes "%20" and not "+", and the accented letter is escaped byte by byte as UTF-8.
  EXPECT_EQ(TranslateProvider::PercentEncode("a&b=c#d é"), "a%26b%3Dc%23d%20%C3%A9");
}

}  // namespace
