/*
 * Tests the overlay for the reuse of labels, the push handler, the layout of the shown lines and
 * the case with no labels. The fixture registers and packs the template, and the tests that use it
 * create the overlay and step a frame before adding text. The shown text is read from the children
 * of content, while ViewTexts gives the order the overlay itself keeps.
 */
#include "settings/debug/UIDebugString.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/TextBase.h"
#include "engine/testing/UiTestScene.h"
#include "net/connector/records/player_reports.pb.h"
#include "settings/testing/SettingsUITestBed.h"

namespace {

class UIDebugStringTest : public settings_test::SettingsUITestBed {
 protected:
  void SetUp() override {
    SettingsUITestBed::SetUp();
    AddTemplate(std::string(UIDebugString::kTemplatePath) + ".template", "UIDebugString", UIDebugString::BuildTemplate);
    Pack();
  }
  void TearDown() override {
    // The overlay is released and a frame stepped before the base fixture is torn down.
    UIDebugString::Hide();
    frames.Step();
    SettingsUITestBed::TearDown();
  }
  // Reads the labels in child order, which is the display order, so a label reused without being
  // moved to the end would fail the comparison.
  static std::vector<std::string> Shown(const UIDebugString* overlay) {
    std::vector<std::string> lines;
    if (!overlay->content) return lines;
    for (int i = 0; i < overlay->content->childCount(); ++i)
      lines.push_back(overlay->content->GetChild(i)->sceneObject()->GetComponent<engine::TextBase>()->text());
    return lines;
  }
};

TEST_F(UIDebugStringTest, TheSixthPushReusesTheOldestLineAtTheEnd) {
  UIDebugString* overlay = UIDebugString::CreateOrGetDefault(canvas->transform());
  ASSERT_NE(overlay, nullptr);
  // Start has to fill the pool first; with both lists empty AddText would drop the text.
  frames.Step();
  for (int i = 1; i <= 6; ++i) overlay->AddText("line " + std::to_string(i));
  EXPECT_EQ(Shown(overlay), (std::vector<std::string>{"line 2", "line 3", "line 4", "line 5", "line 6"}));
}

TEST_F(UIDebugStringTest, TheFieldServersPushShowsAsTheNewestLine) {
  UIDebugString* overlay = UIDebugString::CreateOrGetDefault(canvas->transform());
  ASSERT_NE(overlay, nullptr);
  frames.Step();
  KVNF::sc_debug_string_push push;
  push.set_data("hp 120");
  overlay->On_sc_debug_string_push(AGENTTYPE::FIELD, 0, push);
  EXPECT_EQ(Shown(overlay), std::vector<std::string>{"hp 120"});
  UIDebugString::Hide();
  frames.Step();
  EXPECT_EQ(UIDebugString::GetDefault(), nullptr);
}

// The shown lines stand one under the other in display order, the newest
// lowest, none on another's spot.
TEST_F(UIDebugStringTest, TheShownLinesStandOneUnderTheOtherInTheirOrder) {
  UIDebugString* overlay = UIDebugString::CreateOrGetDefault(canvas->transform());
  ASSERT_NE(overlay, nullptr);
  frames.Step();
  for (int i = 1; i <= 6; ++i) overlay->AddText("line " + std::to_string(i));
  frames.Step();
  const auto& lines = overlay->ViewTexts();
  ASSERT_EQ(lines.size(), static_cast<std::size_t>(UIDebugString::kTemplateLines));
  for (std::size_t i = 1; i < lines.size(); ++i) {
    const engine::Vector2 above = engine::testing::UiTestScene::CentreOf(engine::RectTransform::Of(lines[i - 1]->sceneObject()));
    const engine::Vector2 below = engine::testing::UiTestScene::CentreOf(engine::RectTransform::Of(lines[i]->sceneObject()));
    EXPECT_GT(above.y - below.y, 20.0f) << lines[i - 1]->text() << " / " << lines[i]->text();
    EXPECT_FLOAT_EQ(above.x, below.x);
  }
}

TEST_F(UIDebugStringTest, AnOverlayWithoutLinesDropsThePush) {
  engine::SceneObject* root = engine::SceneObject::CreateWith<engine::RectTransform>("bare", canvas->transform());
  // A component added directly has no textPool, so Start collects no labels and AddText returns
  // before it stores anything.
  auto* overlay = root->AddComponent<UIDebugString>();
  frames.Step();
  overlay->AddText("nowhere to go");
  EXPECT_TRUE(overlay->ViewTexts().empty());
}

}  // namespace
