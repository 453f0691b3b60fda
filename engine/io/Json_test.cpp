/*
 * Checks the Json helpers for parsing, file access, number reading and text output, mostly at the
 * edges of what they accept. The file test works in a folder under Paths::TempDir and deletes it
 * at the end. The other tests run purely in memory. Several start from a value of 7, which a
 * failed parse must leave in place.
 */
#include "engine/io/Json.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <nlohmann/json.hpp>

#include "engine/io/Files.h"
#include "engine/io/Paths.h"

namespace engine {
namespace {

using ::testing::HasSubstr;

TEST(JsonTest, ParseReportsErrorsInsteadOfThrowing) {
  nlohmann::json value = 7;
  std::string error;
  // The text ends inside the array, so the error comes from the parser and not from the depth
  // scan.
  EXPECT_FALSE(Json::Parse("{\"a\": [1, 2,", value, &error));
  EXPECT_THAT(error, HasSubstr("parse error"));
  EXPECT_EQ(value, 7);  // untouched on failure
  EXPECT_FALSE(Json::Parse("", value, &error));

  ASSERT_TRUE(Json::Parse(R"({"a": [1, 2.5, "x"], "b": null})", value));
  EXPECT_EQ(value["a"][1], 2.5);
  EXPECT_TRUE(value["b"].is_null());
}

TEST(JsonTest, FilesReadAndWrite) {
  const auto dir = Paths::TempDir() / "json-test";
  std::filesystem::create_directories(dir);
  // nlohmann-json builds an object from a list made up of pairs that start with a string, and an
  // array otherwise, so "list" holds [1, 2].
  const nlohmann::json value = {{"name", "x"}, {"list", {1, 2}}};
  ASSERT_TRUE(Json::WriteFile(dir / "v.json", value));
  nlohmann::json read;
  ASSERT_TRUE(Json::ReadFile(dir / "v.json", read));
  EXPECT_EQ(read, value);

  // Files from other tools may start with a byte-order mark.
  ASSERT_TRUE(Files::WriteText(dir / "bom.json", "\xEF\xBB\xBF[1]"));
  ASSERT_TRUE(Json::ReadFile(dir / "bom.json", read));
  EXPECT_EQ(read, nlohmann::json::array({1}));

  std::string error;
  ASSERT_TRUE(Files::WriteText(dir / "bad.json", "{oops}"));
  EXPECT_FALSE(Json::ReadFile(dir / "bad.json", read, &error));
  // The file name gets into this message through ReadFile, which puts the path before the parse
  // error; for the missing file it comes from Files::ReadText.
  EXPECT_THAT(error, HasSubstr("bad.json"));
  EXPECT_FALSE(Json::ReadFile(dir / "missing.json", read, &error));
  EXPECT_THAT(error, HasSubstr("missing.json"));
  std::filesystem::remove_all(dir);
}

TEST(JsonTest, DumpSurvivesInvalidUtf8) {
  // The literal is split because "\xFFb" would be read as one longer hex escape. The lone 0xFF
  // comes back as U+FFFD, the bytes EF BF BD.
  const nlohmann::json value = std::string("a\xFF" "b");
  EXPECT_EQ(Json::Dump(value), "\"a\xEF\xBF\xBD" "b\"");
}

TEST(JsonTest, ParseRefusesDeepNestingBeforeParsing) {
  nlohmann::json value = 7;
  std::string error;
  // Balanced, so only its depth can be at fault; the scan already stops at the 65th bracket.
  const std::string deep = std::string(200000, '[') + std::string(200000, ']');
  EXPECT_FALSE(Json::Parse(deep, value, &error));
  EXPECT_THAT(error, HasSubstr("nested deeper than 64 levels"));
  EXPECT_EQ(value, 7);
  // Brackets inside strings are text, and the limit can be set per call.
  EXPECT_TRUE(Json::Parse("[\"" + std::string(100, '[') + "\\\"{\"]", value));
  // Exactly 64 levels pass, since only a depth above the limit is refused.
  EXPECT_TRUE(Json::Parse(std::string(64, '[') + std::string(64, ']'), value));
  EXPECT_FALSE(Json::Parse("[[[]]]", value, &error, 2));
}

TEST(JsonTest, IntegerTakesOnlyWholeNumbersInRange) {
  struct Case {
    const char* text;
    std::optional<std::int64_t> expected;
  };
  // 1e30 and -1e300 are whole but do not fit 64 bits. 18446744073709551615 is parsed as unsigned
  // and lies above INT64_MAX, while 9223372036854775807 is the largest value that still fits.
  const Case cases[] = {
      {"5", 5},          {"-5", -5},         {"2.0", 2},        {"1e3", 1000},       {"2.5", std::nullopt},
      {"1e30", std::nullopt}, {"-1e300", std::nullopt}, {"18446744073709551615", std::nullopt},
      {"9223372036854775807", INT64_MAX}, {"\"5\"", std::nullopt}, {"true", std::nullopt}, {"null", std::nullopt},
  };
  for (const Case& c : cases) {
    nlohmann::json value;
    ASSERT_TRUE(Json::Parse(c.text, value)) << c.text;
    EXPECT_EQ(Json::Integer(value, INT64_MIN, INT64_MAX), c.expected) << c.text;
  }
  // 300 fits the type but not the range asked for.
  EXPECT_EQ(Json::Integer(nlohmann::json(300), 0, 255), std::nullopt);

  const nlohmann::json object = {{"hp", 1e30}, {"slot", 3}};
  EXPECT_EQ(Json::IntegerMember(object, "slot", 0, 0, 10), 3);
  EXPECT_EQ(Json::IntegerMember(object, "missing", 9, 0, 10), 9);
  try {
    // 1e30 is a whole number above the maximum. The member is present, so the call must throw and
    // not return the fallback 0.
    Json::IntegerMember(object, "hp", 0, 1, INT32_MAX);
    ADD_FAILURE() << "1e30 was read";
  } catch (const std::runtime_error& e) {
    EXPECT_THAT(e.what(), HasSubstr("\"hp\" is not a whole number from 1 to 2147483647"));
  }
}

TEST(JsonTest, ExcerptCutsLongValuesOnCharacterBoundaries) {
  EXPECT_EQ(Json::Excerpt(nlohmann::json{{"a", 1}}), "{\"a\":1}");
  const std::string excerpt = Json::Excerpt(nlohmann::json(std::string(1000, 'x')), 10);
  // The opening quote counts towards the ten bytes, which leaves room for nine x.
  EXPECT_EQ(excerpt, "\"xxxxxxxxx...");
  // Byte 0 is the quote and each character takes two bytes, so a cut at 4 would split the second
  // one. It moves back to 3 and keeps the quote and one character.
  EXPECT_EQ(Json::Excerpt(nlohmann::json("\xC3\xA9\xC3\xA9\xC3\xA9"), 4), "\"\xC3\xA9...");
}

}  // namespace
}  // namespace engine
