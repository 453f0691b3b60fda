/*
 * Tests the buff tooltip end to end against a real row of icons on the HUD layer. SetUp builds the
 * row after the tables and templates are registered, Icon() puts a buff into it, and Tap() sends a
 * press through the input so that the icon itself opens the tooltip. The tests then read the open
 * tooltip through its static Get(). Time moves only through Frame(), so a change that the UI makes
 * in its update is checked after one or more frames.
 */
#include "ui/hud/target/UIClickViewBuffIconToolTip.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "engine/testing/UiTestScene.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "services/testing/RecordingStrings.h"
#include "tools/tablebuilder/FixtureTables.h"
#include "ui/framework/LayerCanvas.h"
#include "ui/framework/Manager.h"
#include "ui/hud/target/UIBuffIcon.h"
#include "ui/hud/target/UIBuffState.h"
#include "ui/hud/target/testing/TargetTestBed.h"

namespace target_test {
namespace {

// A buff row of the HUD layer whose icons open the tooltip when tapped.
class UIClickViewBuffIconToolTipTest : public TargetTestBed {
 protected:
  // Two buffs whose act rows name no icon by the words for none.
  void AddTables(tablebuilder::FixtureTables& tables) override {
    // The two rows differ only in how they say "no icon": 2108 by the word null, 2109 by a zero.
    // Both use the name key buff_name, which SetUp maps to "Bleed", so one expectation on the name
    // serves both.
    tables
        .Add("GameBuffData", R"([
          {"key": 2108, "buffDebuffType": "buff", "buffActKey": 2108, "buffActKeyG": 0, "iconShow": 1},
          {"key": 2109, "buffDebuffType": "buff", "buffActKey": 2109, "buffActKeyG": 0, "iconShow": 1}])")
        .Add("GamebuffActData", R"([
          {"key": 2108, "abnormalIcon": "null", "abnormalName": "buff_name"},
          {"key": 2109, "abnormalIcon": "0", "abnormalName": "buff_name"}])");
  }
  // Registers the tooltip under the same path that its ViewOption() names, with BuildTemplate as
  // the source of its objects.
  void AddTemplates() override {
    AddTemplate(std::string(UIClickViewBuffIconToolTip::kTemplatePath) + ".template", "UIClickViewBuffIconToolTip",
                [](engine::SceneObject& root) { UIClickViewBuffIconToolTip::BuildTemplate(root); });
  }
  // The base fixture has to be set up first, and the manager exists before its HUD layer is asked
  // for. If the layer is null the fatal assertion ends SetUp, and the test body does not run.
  void SetUp() override {
    TargetTestBed::SetUp();
    strings.texts = {{"buff_name", "Bleed"}};
    Core::UI::Manager::instance();
    Core::UI::LayerCanvas* hud = Core::UI::Manager::GetLayer(Core::UI::Layer::Hud);
    ASSERT_NE(hud, nullptr);
    engine::SceneObject* root = engine::SceneObject::CreateWith<engine::RectTransform>("UIBuffState", hud->transform());
    row = UIBuffState::BuildTemplate(*root);
    // Set on the row before any icon is added, so every icon that Icon() creates belongs to a row
    // with tooltips switched on.
    row->bClickViewBuffIconToolTip = true;
    Frame();
  }
  // Adds the buff `count` times under consecutive ids and returns the icon held under the first
  // one. Icon(1, 2101, 75, 2) adds ids 1 and 2 and reads id 1; at() throws if that entry is
  // absent.
  UIBuffIcon* Icon(std::int64_t id, int key, float timeOut, int count = 1) {
    for (int i = 0; i < count; ++i) row->AddBuffIcon(7, key, id + i, timeOut, 0, MirelPlayerOpposition::None);
    Core::UI::Manager::RefreshCanvas();  // the layer draws while it holds the row
    Frame();
    return row->Buffs().at(id).buffObj->GetComponent<UIBuffIcon>();
  }
  void Tap(UIBuffIcon* icon) {
    input.Tap(engine::testing::UiTestScene::CentreOf(
        engine::RectTransform::Of(icon->acClickViewBuffIconToolTipBtn->sceneObject())));
  }
  // Gives "(closed)" when no tooltip is open, so a failed expectation prints a readable text and
  // no null pointer is followed.
  static std::string RemainText() {
    UIClickViewBuffIconToolTip* tip = UIClickViewBuffIconToolTip::Get();
    return tip ? tip->_remainTimeText->text() : "(closed)";
  }

  UIBuffState* row = nullptr;
};

TEST_F(UIClickViewBuffIconToolTipTest, ATappedIconOpensTheTooltipWithTheBuffsNameCountAndTimeLeft) {
  UIBuffIcon* icon = Icon(1, 2101, 75.0f, 2);
  Tap(icon);
  UIClickViewBuffIconToolTip* tip = UIClickViewBuffIconToolTip::Get();
  ASSERT_NE(tip, nullptr);
  EXPECT_EQ(tip->transform()->parent(), icon->transform());
  EXPECT_EQ(tip->_descriptionText->text(), "Bleed");
  EXPECT_EQ(tip->_uiViewBuffIcon->BuffCount(), 2);
  EXPECT_EQ(tip->_uiViewBuffIcon->IconName(), "UI/Buff/icon_2101");
  Frame();
  // Frames have already used up part of the 75 seconds, so only the minutes are compared; the
  // prefix holds while less than 15 seconds have passed.
  EXPECT_EQ(RemainText().substr(0, 3), "01:");
}

// An act row's icon of "null" or "0" is no icon: neither the buff's record,
// its icon in the row nor the tooltip asks for a sprite of that name. (The
// buffs stay, so each takes a fresh icon of the row's pool.)
TEST_F(UIClickViewBuffIconToolTipTest, AnIconOfNullOrZeroShowsNoIconInTheRowOrTheTooltip) {
  struct Case {
    int key;
    const char* icon;
  };
  const Case cases[] = {{2101, "UI/Buff/icon_2101"}, {2108, ""}, {2109, ""}};
  std::int64_t id = 10;
  for (const Case& c : cases) {
    UIBuffIcon* icon = Icon(id, c.key, 30.0f);
    EXPECT_EQ(row->Buffs().at(id).iconName, c.icon) << c.key;
    EXPECT_EQ(icon->IconName(), c.icon) << c.key;
    Tap(icon);
    UIClickViewBuffIconToolTip* tip = UIClickViewBuffIconToolTip::Get();
    ASSERT_NE(tip, nullptr) << c.key;
    EXPECT_EQ(tip->_uiViewBuffIcon->IconName(), c.icon) << c.key;
    EXPECT_EQ(tip->_descriptionText->text(), "Bleed") << c.key;
    // Closing the tooltip here means that the Get() of the next case can only find one opened by
    // its own tap.
    UIClickViewBuffIconToolTip::CloseAll(true);
    Frame(2);
    ++id;
  }
}

TEST_F(UIClickViewBuffIconToolTipTest, ABuffWithoutLimitShowsInfinityAndATimedOneEndsOnIt) {
  Tap(Icon(1, 2102, 0.0f));
  EXPECT_EQ(RemainText(), UIClickViewBuffIconToolTip::kNoLimit);
  UIClickViewBuffIconToolTip::CloseAll(true);
  Frame();
  Tap(Icon(5, 2103, 1.0f));
  // After one frame less than a full second of the 1.0 remains, and the label is expected to show
  // it as 00:00.
  Frame();
  EXPECT_EQ(RemainText(), "00:00");
  // Runs about 1.5 seconds of frames, past the 1 second limit: a frame delta of 0.25 gives 6
  // frames.
  Frame(static_cast<int>(1.5 / frames.frameDelta()));
  EXPECT_EQ(RemainText(), UIClickViewBuffIconToolTip::kNoLimit);
}

TEST_F(UIClickViewBuffIconToolTipTest, APressOutsideTheTooltipClosesItAndOneInsideKeepsIt) {
  Tap(Icon(1, 2101, 30.0f));
  UIClickViewBuffIconToolTip* tip = UIClickViewBuffIconToolTip::Get();
  ASSERT_NE(tip, nullptr);
  input.Tap(engine::testing::UiTestScene::CentreOf(engine::RectTransform::Of(tip->sceneObject())));
  Frame();
  EXPECT_TRUE(UIClickViewBuffIconToolTip::IsOpened());
  input.Tap({5.0f, 5.0f});
  Frame(2);
  EXPECT_FALSE(UIClickViewBuffIconToolTip::IsOpened());
}

// An icon that opens the detail window opens no tooltip; a removed icon
// takes the open tooltip with it.
TEST_F(UIClickViewBuffIconToolTipTest, DetailIconsOpenNoTooltipAndARemovedIconClosesIt) {
  UIBuffIcon* icon = Icon(1, 2101, 30.0f);
  // Starts at -1 so that a callback that never ran cannot pass for the expected index 1.
  int tab = -1;
  icon->SetDetailCallback([&tab](int index) { tab = index; });
  icon->OnClick();
  EXPECT_EQ(tab, 1);
  EXPECT_FALSE(UIClickViewBuffIconToolTip::IsOpened());
  UIBuffIcon* other = Icon(3, 2104, 30.0f);
  Tap(other);
  // Without this check the final expectation would also pass if the tooltip had never opened.
  ASSERT_TRUE(UIClickViewBuffIconToolTip::IsOpened());
  row->RemoveBuffIcon(3);
  Frame(2);
  EXPECT_FALSE(UIClickViewBuffIconToolTip::IsOpened());
}

}  // namespace
}  // namespace target_test
