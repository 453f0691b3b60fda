#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <set>
#include <string>
#include <utility>

#include <fmt/format.h>

#include "app/ClientContext.h"
#include "engine/io/Files.h"
#include "engine/testing/FrameDriver.h"
#include "tools/bundlepacker/TemplateTouchCheck.h"

namespace {

// Elements whose centre is meant to lie under what covers it: each is a
// popup's backdrop that closes it on a tap beside the window, and the window
// (or, in the user search, the empty-list notice in the window's place) over
// its centre keeps the taps that fall on it.
const std::set<std::pair<std::string, std::string>>& BackdropsUnderTheirWindow() {
  static const std::set<std::pair<std::string, std::string>> backdrops = {
      {"GUI/Templates/Collection/UICollectionRegistPopup.template", "Background"},
      {"GUI/Templates/Collection/UICollectionStatFilterPopup.template", "Background"},
      {"GUI/Templates/Exchange/UIExchangeFilterMainPopup.template", "Background"},
      {"GUI/Templates/Exchange/UIExchangeFilterSubStatPopup.template", "Background"},
      {"GUI/Templates/Friend/UIFindUserPopup.template", "BackgroundButton"},
      {"GUI/Templates/HUD/Pvp/UIHUDPvPResult.template", "_dim"},
  };
  return backdrops;
}

// Every button, toggle and drop-down a sample template shows takes a tap at
// its centre: no label, icon, mark or dim drawn over it stops the touch.
TEST(TemplateTouchReachTest, ATapOnEveryButtonOfTheSampleTemplatesReachesIt) {
  ClientContext context(ClientScenes::Settings{});
  engine::testing::FrameDriver frames;
  std::string error;
  const std::optional<std::string> description =
      engine::Files::ReadText(std::filesystem::path(MIREL_BUNDLEPACKER_SAMPLE_DIR) / "patchset.json", &error);
  ASSERT_TRUE(description.has_value()) << error;
  const TemplateTouchCheck::Report report = TemplateTouchCheck::CheckDescription(*description, [&] { frames.Step(); });
  EXPECT_GT(report.checked, 0);
  std::string listed;
  for (const TemplateTouchCheck::Covered& c : report.covered) {
    if (BackdropsUnderTheirWindow().contains({c.templateName, c.element})) continue;
    listed += fmt::format("{}: {} under {}\n", c.templateName, c.element, c.cover);
  }
  EXPECT_TRUE(listed.empty()) << listed;
}

}  // namespace
