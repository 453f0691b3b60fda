/*
 * Binds rows built from the cell template to small descriptions and checks what they show, what
 * they write back and which sounds they play. A description's getter and setter work on an int
 * local to the test, so a test drives the row through its controls and then reads that int, the
 * setter count, the notices and the platform's list of played sounds. The setter and the change
 * callback are recorded apart because a slider calls the setter alone while it is being bound.
 * Loops that check one round's counts clear these records first, as the fixture lasts for the
 * whole test.
 */
#include "settings/options/UIGameOptionListItem.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/SceneObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RichTextDropdown.h"
#include "engine/ui/RichTextLabel.h"
#include "engine/ui/Slider.h"
#include "engine/testing/UiTestScene.h"
#include "engine/ui/Toggle.h"
#include "services/testing/RecordingPlatform.h"
#include "services/testing/RecordingTutorials.h"
#include "settings/testing/SettingsUITestBed.h"
#include "ui/framework/UiParts.h"

namespace {

using RowType = UIGameOptionData::OptionDataType;

class UIGameOptionListItemTest : public settings_test::SettingsUITestBed {
 protected:
  UIGameOptionListItem* MakeRow() {
    engine::SceneObject* root = UiParts::Rect(canvas->transform(), "row", {1000, 100});
    UIGameOptionListItem::BuildTemplate(*root);
    return root->GetComponent<UIGameOptionListItem>();
  }
  // A row of `type` over `value`: the setter keeps what it receives.
  std::shared_ptr<UIGameOptionData> Describe(RowType type, int* value) {
    // The lambdas hold the caller's pointer and this fixture, so `value` must still be alive
    // whenever the row reads or writes. A write of an unchanged value is counted too.
    return std::make_shared<UIGameOptionData>(
        type, "Row", [this, value](int v) {
          *value = v;
          ++setterCalls;
        },
        [value] { return *value; });
  }
  void Notice(const std::string& name, int v) { notices.emplace_back(name, v); }
  UIGameOptionListItem::ChangeValueCallback Callback() {
    return [this](const std::string& name, int v) { Notice(name, v); };
  }
  // Counts exact matches, so a test can tell a sound played once from one played twice.
  int Played(const std::string& path) const {
    int n = 0;
    for (const std::string& p : platform.played) n += p == path ? 1 : 0;
    return n;
  }

  int setterCalls = 0;
  std::vector<std::pair<std::string, int>> notices;
};

TEST_F(UIGameOptionListItemTest, TogglesShowTheirChoicesAndTurnOnOnlyTheGettersValue) {
  struct Case {
    RowType type;
    int value;
    int shown;
    int on;  // -1: none
  };
  // One row is bound five times over, so what an earlier case left must be undone: after the
  // quintuple case turns toggle 4 on, the on/off case must find it hidden and off. Values outside
  // the choices, 2 of two or -1 of four, turn nothing on.
  const Case cases[] = {{RowType::ToggleTriple, 1, 3, 1},    {RowType::ToggleQuintuple, 4, 5, 4},
                        {RowType::ToggleOnOff, 2, 2, -1},    {RowType::ToggleQuad, -1, 4, -1},
                        {RowType::ToggleDual, 0, 2, 0}};
  UIGameOptionListItem* row = MakeRow();
  for (const Case& c : cases) {
    int value = c.value;
    row->SetData(3, Describe(c.type, &value), Callback());
    for (int i = 0; i < UIGameOptionListItem::kMaxToggles; ++i) {
      engine::Toggle* toggle = row->_ToggleButtons[static_cast<std::size_t>(i)].Get();
      EXPECT_EQ(toggle->sceneObject()->activeSelf(), i < c.shown) << static_cast<int>(c.type) << " toggle " << i;
      EXPECT_EQ(toggle->isOn(), i == c.on) << static_cast<int>(c.type) << " toggle " << i;
    }
  }
  // Five bindings have turned toggles on and off without a write: showing a value must not pass
  // for a change by the player.
  EXPECT_EQ(setterCalls, 0);
  EXPECT_TRUE(notices.empty());
}

// A tap on another choice chooses it with the select sound; a tap on the
// chosen one (which the group would let go off) leaves the row showing it.
TEST_F(UIGameOptionListItemTest, ATappedToggleIsChosenAndTheChosenOneStaysChosen) {
  struct Case {
    int tapped;
    int chosen;
    int setterCalls;
    int sounds;
  };
  // The row starts at 1. Tapping 2 moves the value to 2 with one setter call, one notice and one
  // sound; tapping 1 leaves all three counts at 0.
  for (const Case c : {Case{2, 2, 1, 1}, Case{1, 1, 0, 0}}) {
    UIGameOptionListItem* row = MakeRow();
    int value = 1;
    setterCalls = 0;
    notices.clear();
    platform.played.clear();
    row->SetData(0, Describe(RowType::ToggleTriple, &value), Callback());
    engine::Toggle* tapped = row->_ToggleButtons[static_cast<std::size_t>(c.tapped)].Get();
    // The tap goes through the input at the toggle's centre instead of setting isOn, so the
    // toggle's own click handling takes part.
    input.Tap(engine::testing::UiTestScene::CentreOf(engine::RectTransform::Of(tapped->sceneObject())));
    for (int i = 0; i < 3; ++i) {
      EXPECT_EQ(row->_ToggleButtons[static_cast<std::size_t>(i)]->isOn(), i == c.chosen) << "tap " << c.tapped << " toggle " << i;
    }
    EXPECT_EQ(value, c.chosen);
    EXPECT_EQ(setterCalls, c.setterCalls);
    EXPECT_EQ(static_cast<int>(notices.size()), c.setterCalls);
    EXPECT_EQ(Played("event:/se2d/ui/ui_select"), c.sounds);
    // Both rounds build on the same canvas, so this row must be gone before the next one is
    // tapped.
    engine::Object::DestroyImmediate(row->sceneObject());
  }
}

TEST_F(UIGameOptionListItemTest, ASliderWithoutBoundsRunsToAHundredAndWritesItsValueOnceWhenBound) {
  UIGameOptionListItem* row = MakeRow();
  int value = 80;
  row->SetData(0, Describe(RowType::Slider, &value), Callback());
  // The description leaves its bounds and unit alone, which gives the range 0 to 100 and a percent
  // sign.
  EXPECT_FLOAT_EQ(row->_Slider->minValue(), 0.0f);
  EXPECT_FLOAT_EQ(row->_Slider->maxValue(), 100.0f);
  EXPECT_EQ(row->_SliderValueText->text(), "80%");
  // Binding writes 80 back through the setter once but sends no notice.
  EXPECT_EQ(setterCalls, 1);
  EXPECT_TRUE(notices.empty());

  // The first move compares with the last value set through this view (none
  // yet: 0), not with the bound 80: it goes up.
  row->_Slider->SetValue(50.0f);
  EXPECT_EQ(value, 50);
  EXPECT_EQ(Played("event:/se2d/ui/ui_vol_up"), 1);
  EXPECT_EQ(Played("event:/se2d/ui/ui_vol_down"), 0);
  ASSERT_EQ(notices.size(), 1u);
  EXPECT_EQ(notices[0], std::make_pair(std::string("Row"), 50));
}

TEST_F(UIGameOptionListItemTest, ThePlusButtonAtTheTopLeavesTheValueAndIsSilent) {
  UIGameOptionListItem* row = MakeRow();
  struct Case {
    float max;  // 0: no bounds
    int value;
  };
  // The same row takes both cases, so the second must replace the range of the first: with the top
  // still at 100, plus would have room to move 50 up.
  for (const Case c : {Case{0.0f, 100}, Case{50.0f, 50}}) {
    int value = c.value;
    auto option = Describe(RowType::Slider, &value);
    option->sliderFloatMax = c.max;
    option->sliderUnit = "m";
    row->SetData(0, option, Callback());
    row->_Slider->SetValue(static_cast<float>(c.value));  // the view's last value
    // Drops what the binding and the move above recorded, so that the checks below speak for the
    // plus button alone.
    platform.played.clear();
    notices.clear();
    row->OnClickSliderPlus();
    EXPECT_EQ(value, c.value);
    EXPECT_TRUE(platform.played.empty());
    EXPECT_TRUE(notices.empty());
    // A named unit follows a space, as in "50 m", while the default percent sign stands right
    // after the number.
    EXPECT_EQ(row->_SliderValueText->text(), std::to_string(c.value) + " m");
  }
}

TEST_F(UIGameOptionListItemTest, ADropdownOutsideItsEntriesCaptionsTheFirstAndAChoiceReachesTheSetter) {
  UIGameOptionListItem* row = MakeRow();
  int value = -1;
  auto option = Describe(RowType::DropDown, &value);
  option->dropDownOptionStrArray = {"One", "Two", "Three"};
  row->SetData(0, option, Callback());
  // Stops the test here if there is no caption label, before the next line reads through the
  // pointer.
  ASSERT_NE(row->DropDown->captionText(), nullptr);
  EXPECT_EQ(row->DropDown->captionText()->text(), "One");
  row->DropDown->SetValue(2);
  EXPECT_EQ(value, 2);
  EXPECT_EQ(row->DropDown->captionText()->text(), "Three");
  // One notice in total: binding with -1 sent none, the choice of 2 sent this one.
  ASSERT_EQ(notices.size(), 1u);
  EXPECT_EQ(notices[0], std::make_pair(std::string("Row"), 2));
}

TEST_F(UIGameOptionListItemTest, ATutorialFindsTheRowByItsBoundPositionOnly) {
  UIGameOptionListItem* row = MakeRow();
  int value = 0;
  row->SetData(7, Describe(RowType::ToggleOnOff, &value), Callback());
  EXPECT_EQ(std::get<int>(row->GetTutorialDynamicItemValue(ITutorialDynamicItem::kIndex, "")), 7);
  EXPECT_EQ(std::get<int>(row->GetTutorialDynamicItemValue(ITutorialDynamicItem::kKeyInt, "")), -1);
}

// A row bound again for another position answers a step only for the new one.
TEST_F(UIGameOptionListItemTest, ATutorialStepFindsARecycledRowByItsNewPosition) {
  UIGameOptionListItem* row = MakeRow();
  int value = 0;
  row->SetData(0, Describe(RowType::ToggleOnOff, &value), Callback());
  row->SetData(7, Describe(RowType::ToggleOnOff, &value), Callback());
  // Steps count positions from 1, so the row at position 7 answers to 8. The null for 1 shows that
  // the first binding, at position 0, no longer counts.
  EXPECT_EQ(widgetsTutorials.FindTarget(UIGameOptionListItem::kTutorialTag, 8), row->sceneObject());
  EXPECT_EQ(widgetsTutorials.FindTarget(UIGameOptionListItem::kTutorialTag, 1), nullptr);
}

}  // namespace
