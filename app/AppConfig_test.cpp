/*
 * Checks the settings reader through real files: a fixture writes JSON to a temporary path, loads
 * it and hands back the config, and the tests then read values under a log capture. Usable and
 * absent values must stay quiet, while unusable ones must give the fallback and a single warning.
 * The capture is opened after the load, so that it holds only what the reads log. The nesting test
 * also calls the config's own Load, because there the file must be refused.
 */
#include "app/AppConfig.h"

#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <unistd.h>

#include "engine/testing/LogCapture.h"

namespace {

namespace fs = std::filesystem;

class AppConfigTest : public ::testing::Test {
 protected:
  // The process id in the name keeps test processes that run at the same time from overwriting
  // each other's file.
  void SetUp() override { file_ = fs::temp_directory_path() / ("mirel-config-" + std::to_string(::getpid()) + ".json"); }
  void TearDown() override { fs::remove(file_); }

  AppConfig Load(const std::string& json) {
    // The temporary stream closes at the end of this statement, so the text is on file before the
    // config reads it. Opening it again truncates what an earlier call in the same test wrote.
    std::ofstream(file_) << json;
    AppConfig config;
    std::string error;
    // Not an ASSERT, which cannot be used in a function that returns a value. After a failed load
    // the config returned still holds its empty object.
    EXPECT_TRUE(config.Load(file_, error)) << error;
    return config;
  }

  // The one warning of a read: it names the key, the value and what is used.
  static void ExpectOneWarning(const engine::testing::LogCapture& log, const std::string& key,
                               const std::string& value, const std::string& used) {
    const auto lines = log.lines();
    // Fatal because the checks below index the first line. It ends only this helper, and the
    // calling test runs on.
    ASSERT_EQ(lines.size(), 1u) << key;
    EXPECT_EQ(lines[0].level, engine::LogLevel::Warning);
    EXPECT_EQ(lines[0].tag, "settings");
    EXPECT_NE(lines[0].text.find(key + ": " + value + " is not"), std::string::npos) << lines[0].text;
    EXPECT_NE(lines[0].text.find("; using " + used), std::string::npos) << lines[0].text;
  }

  fs::path file_;
};

TEST_F(AppConfigTest, UnusablePortsAreReportedWithTheValueUsed) {
  struct Case {
    const char* json;
    const char* shown;
  };
  // 0 and 65536 lie just outside 1 to 65535. 68719476736 is 2^36, which would become 0 if it were
  // cut to 32 bits before the range check. 18446744073709551615 is 2^64 - 1: it parses as unsigned
  // but exceeds LLONG_MAX, so GetInt takes no value from it. 1e30 parses as floating point and is
  // dumped as 1e+30.
  for (const Case& c : {Case{R"("abc")", R"("abc")"}, Case{"68719476736", "68719476736"}, Case{"-1", "-1"},
                        Case{"0", "0"}, Case{"65536", "65536"}, Case{"7000.5", "7000.5"},
                        Case{"18446744073709551615", "18446744073709551615"}, Case{"1e30", "1e+30"},
                        Case{"true", "true"}}) {
    const AppConfig config = Load(std::string(R"({"server": {"gateway": {"port": )") + c.json + "}}}");
    engine::testing::LogCapture log;
    EXPECT_EQ(config.GetPort("server/gateway/port"), 0) << c.json;
    ExpectOneWarning(log, "server/gateway/port", c.shown, "0");
  }
}

TEST_F(AppConfigTest, UsableValuesAndAbsentOnesAreQuiet) {
  const AppConfig config = Load(R"({"server": {"http": "https://cdn.example:8443/base", "gateway":
      {"port": 65535, "address": "gw"}, "empty": ""}, "frames": -4})");
  engine::testing::LogCapture log;
  EXPECT_EQ(config.GetPort("server/gateway/port"), 65535);
  EXPECT_EQ(config.GetUrl("server/http"), "https://cdn.example:8443/base");
  // An empty text counts as no URL: GetUrl returns before the URL check and logs nothing.
  EXPECT_EQ(config.GetUrl("server/empty"), "");
  EXPECT_EQ(config.GetString("server/gateway/address"), "gw");
  EXPECT_EQ(config.GetInt("frames"), -4);
  EXPECT_EQ(config.GetPort("server/none/port"), 0);
  EXPECT_EQ(config.GetUrl("server/none"), "");
  EXPECT_EQ(config.GetString("server/gateway/sid", "x"), "x");
  EXPECT_TRUE(log.lines().empty());
}

TEST_F(AppConfigTest, MalformedUrlsAreReportedAndLeftOut) {
  // Covers a missing scheme, a scheme other than http or https, an empty host with and without a
  // port, a port above 65535, and spaces.
  for (const char* url : {"127.0.0.1:5000", "ftp://host/x", "http://", "http://:80/", "http://host:99999/",
                          "not a url", "http://ho st/"}) {
    const AppConfig config = Load(nlohmann::json{{"server", {{"http", url}}}}.dump());
    engine::testing::LogCapture log;
    EXPECT_EQ(config.GetUrl("server/http"), "") << url;
    ExpectOneWarning(log, "server/http", nlohmann::json(url).dump(), "none");
  }
}

TEST_F(AppConfigTest, TextsOfTheWrongTypeAreReportedWithTheFallback) {
  const AppConfig config = Load(R"({"developer": {"options": true, "autoLogin": 5}, "server": {"gateway": {}}})");
  {
    engine::testing::LogCapture log;
    EXPECT_EQ(config.GetString("developer/options"), "");
    // The fallback is logged as JSON, so an empty text shows as a pair of quotes.
    ExpectOneWarning(log, "developer/options", "true", R"("")");
  }
  {
    engine::testing::LogCapture log;
    EXPECT_EQ(config.GetString("server/gateway", "none"), "none");
    ExpectOneWarning(log, "server/gateway", "an object of 0 keys", R"("none")");
  }
}

// A list of texts ("developer.road"): absent gives none quietly; anything
// but an array of strings gives none with one warning naming the key.
TEST_F(AppConfigTest, AListOfTextsIsReadOrReportedAsUnusable) {
  const AppConfig config =
      Load(R"({"developer": {"road": ["signin", "start"], "empty": [], "one": "signin", "mixed": ["signin", 5]}})");
  {
    engine::testing::LogCapture log;
    EXPECT_EQ(config.GetTexts("developer/road"), (std::vector<std::string>{"signin", "start"}));
    // An empty array has no item that fails the text check, so the result holds an empty list,
    // which a caller can tell from none.
    EXPECT_EQ(config.GetTexts("developer/empty"), std::vector<std::string>{});
    EXPECT_EQ(config.GetTexts("developer/none"), std::nullopt);
    EXPECT_TRUE(log.lines().empty());
  }
  // One wrong item refuses the whole list: "mixed" does not give back its valid first text.
  for (const char* key : {"developer/one", "developer/mixed"}) {
    engine::testing::LogCapture log;
    EXPECT_EQ(config.GetTexts(key), std::nullopt) << key;
    const auto lines = log.lines();
    ASSERT_EQ(lines.size(), 1u) << key;
    EXPECT_EQ(lines[0].level, engine::LogLevel::Warning);
    EXPECT_NE(lines[0].text.find(std::string(key) + ": "), std::string::npos) << lines[0].text;
    EXPECT_NE(lines[0].text.find("a list of texts"), std::string::npos) << lines[0].text;
  }
}

TEST_F(AppConfigTest, LargeValuesAreNamedByTypeAndSizeNotWritten) {
  // 16 << 20 is 16777216 bytes, far over the 64 up to which a text is logged as it is.
  const std::string big(16u << 20, 'x');
  const AppConfig config = Load(nlohmann::json{{"server", {{"http", big}, {"gateway", {{"port", {1, 2, 3}}}}}}}.dump());
  {
    engine::testing::LogCapture log;
    EXPECT_EQ(config.GetUrl("server/http"), "");
    ExpectOneWarning(log, "server/http", "a text of 16777216 bytes", "none");
    EXPECT_LT(log.lines()[0].text.size(), 200u);
  }
  {
    engine::testing::LogCapture log;
    EXPECT_EQ(config.GetPort("server/gateway/port"), 0);
    ExpectOneWarning(log, "server/gateway/port", "an array of 3 values", "0");
  }
}

TEST_F(AppConfigTest, NestingDeeperThanTheSettingsNeedIsRefusedWithTheKey) {
  const auto nested = [](int depth) { return std::string(depth, '[') + std::string(depth, ']'); };
  // Eight arrays and objects in all load; one more is refused, however deep
  // it goes, before the parser builds it.
  Load(R"({"server": {"http": )" + nested(6) + "}}");
  // The two objects around the arrays count too: with 6 arrays the innermost opens with 7 values
  // around it, with 7 arrays it opens with 8, which is the limit. 100000 arrays stop at that same
  // point.
  for (int depth : {7, 100000}) {
    std::ofstream(file_) << R"({"server": {"http": )" + nested(depth) + "}}";
    AppConfig config;
    std::string error;
    EXPECT_FALSE(config.Load(file_, error)) << depth;
    EXPECT_NE(error.find("\"server/http\" nests more than 8 arrays and objects deep"), std::string::npos) << error;
  }
  // No object key surrounds these arrays, so the path is empty and the error names the top level
  // instead.
  std::ofstream(file_) << nested(100000);
  AppConfig config;
  std::string error;
  EXPECT_FALSE(config.Load(file_, error));
  EXPECT_NE(error.find("the top level nests more than 8"), std::string::npos) << error;
}

}  // namespace
