/*
 * Checks the defaults, the options that take a value, and that bad command lines give both no
 * result and an error text.
 */
#include "app/AppOptions.h"

#include <gtest/gtest.h>

namespace {

TEST(AppOptions, DefaultsWithoutArguments) {
  std::string error;
  auto options = AppOptions::Parse({}, error);
  ASSERT_TRUE(options);
  EXPECT_EQ(options->fps, 30);
  EXPECT_FALSE(options->frames);
  EXPECT_EQ(options->logLevel, engine::LogLevel::Info);
  EXPECT_TRUE(options->dataDir.empty());
  EXPECT_TRUE(options->configFile.empty());
}

TEST(AppOptions, ReadsEveryOption) {
  std::string error;
  auto options = AppOptions::Parse({"--data-dir", "/tmp/d", "--fps", "60", "--frames", "120", "--log-level",
                                    "debug", "--config", "c.json"},
                                   error);
  // Fatal, since the lines below dereference the optional.
  ASSERT_TRUE(options) << error;
  EXPECT_EQ(options->dataDir, "/tmp/d");
  EXPECT_EQ(options->fps, 60);
  EXPECT_EQ(options->frames, 120);
  EXPECT_EQ(options->logLevel, engine::LogLevel::Debug);
  EXPECT_EQ(options->configFile, "c.json");
}

TEST(AppOptions, RefusesBadCommandLines) {
  // The number cases cover a value below the minimum, text after the digits, and no digits at all;
  // "--fps" alone lacks its value, and "positional" is refused as an unknown option.
  const std::vector<std::vector<std::string>> cases = {
      {"--bogus"},           {"--fps"},          {"--fps", "0"},          {"--fps", "30x"},
      {"--fps", "-5"},       {"--frames", "-1"}, {"--frames", "ten"},     {"--log-level", "loud"},
      {"--data-dir", ""},    {"--config", ""},   {"positional"},
  };
  for (const auto& args : cases) {
    // Declared anew for each case, so that text from an earlier one cannot satisfy the check.
    std::string error;
    EXPECT_FALSE(AppOptions::Parse(args, error)) << args.front();
    EXPECT_FALSE(error.empty()) << args.front();
  }
}

}  // namespace
