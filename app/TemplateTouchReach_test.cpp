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
// (or, in the user search and the event panel, the empty-list notice in the
// window's or the page's place) over its centre keeps the taps that fall on
// it.
const std::set<std::pair<std::string, std::string>>& BackdropsUnderTheirWindow() {
  static const std::set<std::pair<std::string, std::string>> backdrops = {
      {"GUI/Templates/Collection/UICollectionRegistPopup.template", "Background"},
      {"GUI/Templates/Collection/UICollectionStatFilterPopup.template", "Background"},
      {"GUI/Templates/Exchange/UIExchangeFilterMainPopup.template", "Background"},
      {"GUI/Templates/Exchange/UIExchangeFilterSubStatPopup.template", "Background"},
      {"GUI/Templates/Friend/UIFindUserPopup.template", "BackgroundButton"},
      {"GUI/Templates/HUD/Pvp/UIHUDPvPResult.template", "_dim"},
      {"GUI/Templates/UIEventWebview.template", "ButtonBackground"},
  };
  return backdrops;
}

// The whole client and the sample pack's description.
class TemplateTouchReachTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string error;
    description = engine::Files::ReadText(std::filesystem::path(MIREL_BUNDLEPACKER_SAMPLE_DIR) / "patchset.json", &error);
    ASSERT_TRUE(description.has_value()) << error;
  }
  TemplateTouchCheck::Report Check() {
    return TemplateTouchCheck::CheckDescription(*description, [&] { frames.Step(); });
  }

  ClientContext context{ClientScenes::Settings{}};
  engine::testing::FrameDriver frames;
  std::optional<std::string> description;
};

// Every button, toggle and drop-down a sample template shows takes a tap at
// its centre: no label, icon, mark or dim drawn over it stops the touch.
TEST_F(TemplateTouchReachTest, ATapOnEveryButtonOfTheSampleTemplatesReachesIt) {
  const TemplateTouchCheck::Report report = Check();
  EXPECT_GT(report.checked, 0);
  std::string listed;
  for (const TemplateTouchCheck::Covered& c : report.covered) {
    if (BackdropsUnderTheirWindow().contains({c.templateName, c.element})) continue;
    listed += fmt::format("{}: {} under {}\n", c.templateName, c.element, c.cover);
  }
  EXPECT_TRUE(listed.empty()) << listed;
}

std::string ListStacked(const TemplateTouchCheck::Report& report) {
  std::string listed;
  for (const TemplateTouchCheck::Covered& c : report.stacked) {
    listed += fmt::format("{}: {} on {}\n", c.templateName, c.element, c.cover);
  }
  return listed;
}

// No two buttons, toggles or drop-downs of a sample template are left at the
// default frame on one spot, where a tap could reach only one of them: the
// builder or the layout places each.
TEST_F(TemplateTouchReachTest, NoTwoControlsOfASampleTemplateShareOneSpot) {
  const TemplateTouchCheck::Report report = Check();
  EXPECT_GT(report.checked, 0);
  EXPECT_TRUE(report.stacked.empty()) << ListStacked(report);
}

// Every button, toggle and drop-down of a sample template, shown or made
// hidden for its code to show, has a graphic that takes touches on it or
// under it, so that the touch ray meets it and a tap reaches it.
TEST_F(TemplateTouchReachTest, EveryControlOfASampleTemplateGivesTheTouchRayATarget) {
  const TemplateTouchCheck::Report report = Check();
  EXPECT_GT(report.checked, 0);
  std::string listed;
  for (const TemplateTouchCheck::Covered& c : report.unreachable) {
    listed += fmt::format("{}: {}\n", c.templateName, c.element);
  }
  EXPECT_TRUE(listed.empty()) << listed;
}

}  // namespace
