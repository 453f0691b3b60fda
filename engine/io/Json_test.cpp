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
  EXPECT_THAT(error, HasSubstr("bad.json"));
  EXPECT_FALSE(Json::ReadFile(dir / "missing.json", read, &error));
  EXPECT_THAT(error, HasSubstr("missing.json"));
  std::filesystem::remove_all(dir);
}

TEST(JsonTest, DumpSurvivesInvalidUtf8) {
  const nlohmann::json value = std::string("a\xFF" "b");
  EXPECT_EQ(Json::Dump(value), "\"a\xEF\xBF\xBD" "b\"");
}

}  // namespace
}  // namespace engine
