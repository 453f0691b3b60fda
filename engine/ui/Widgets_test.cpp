/*
 * Tests toggles in groups, the slider and the button through simulated touches, keys and direct
 * calls. Each test builds its widgets on the fixture's canvas, acts, and compares both the state
 * and the events that were sent. Order matters in the toggle tests, where all toggles write to one
 * shared log. Steps between actions let components start and pressed states settle before they are
 * read.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/SceneObject.h"
#include "engine/testing/UiTestScene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"
#include "engine/ui/testing/WidgetsTest.h"

namespace engine {
namespace {

using testing::UiTestScene;

TEST_F(WidgetsTest, ToggleGroupKeepsOneOnAndSwitchesTheOthersOffFirst) {
  SceneObject* g = SceneObject::CreateWith<RectTransform>("group", canvas->transform());
  ToggleGroup* group = g->AddComponent<ToggleGroup>();
  std::vector<std::string> log;
  // The toggles are 100 wide and 200 apart, so a tap on one centre cannot touch its neighbour.
  Toggle* t0 = MakeToggle("t0", {-200, 0}, group, true, log);
  Toggle* t1 = MakeToggle("t1", {0, 0}, group, false, log);
  Toggle* t2 = MakeToggle("t2", {200, 0}, group, false, log);
  frames.Step();
  // With one toggle already on, starting the group changes nothing and sends no event.
  ASSERT_TRUE(log.empty());

  input.Tap(kWidgetsTestCentre);  // t1
  // The old toggle reports off before the new one reports on, so a listener never hears of two
  // being on at once.
  EXPECT_EQ(log, (std::vector<std::string>{"t0-", "t1+"}));
  EXPECT_FALSE(t0->isOn());
  EXPECT_TRUE(t1->isOn());

  log.clear();
  input.Tap(kWidgetsTestCentre);  // the one that is on cannot go off
  EXPECT_TRUE(t1->isOn());
  EXPECT_EQ(group->ActiveToggles().size(), 1u);

  log.clear();
  t2->SetIsOnWithoutNotify(true);  // code, without events, still keeps the rule
  EXPECT_TRUE(log.empty());
  EXPECT_FALSE(t1->isOn());
  // The quiet setter still moves the group's active toggle from t1 to t2, although neither of them
  // reports it.
  EXPECT_EQ(group->GetFirstActiveToggle(), t2);

  // Without this the tap on t2 would leave it on, as the second tap on t1 did above.
  group->SetAllowSwitchOff(true);
  input.Tap(kWidgetsTestCentre + Vector2(200, 0));  // t2 off
  EXPECT_EQ(log, (std::vector<std::string>{"t2-"}));
  EXPECT_FALSE(group->AnyTogglesOn());
}

// The first toggle added is the one chosen, and unlike the quiet setters this automatic choice
// does send its event.
TEST_F(WidgetsTest, GroupWithNoneOnTurnsTheFirstOnWhenItStarts) {
  SceneObject* g = SceneObject::CreateWith<RectTransform>("group", canvas->transform());
  ToggleGroup* group = g->AddComponent<ToggleGroup>();
  std::vector<std::string> log;
  Toggle* t0 = MakeToggle("t0", {-200, 0}, group, false, log);
  MakeToggle("t1", {0, 0}, group, false, log);
  frames.Step();
  EXPECT_TRUE(t0->isOn());
  EXPECT_EQ(log, (std::vector<std::string>{"t0+"}));
}

TEST_F(WidgetsTest, SliderValuesAndSetWithoutNotify) {
  RectTransform* root = UiTestScene::MakeRect("slider", canvas->transform(), {0, 0}, {400, 40});
  RectTransform* area = UiTestScene::MakeRect("Fill Area", root, {0, 0}, {0, 0});
  // The area stretches over its 400-wide parent, which the tap position further down relies on.
  area->SetStretch();
  RectTransform* fill = UiTestScene::MakeRect("Fill", area, {0, 0}, {0, 0});
  fill->SetSizeDelta({0, 0});
  root->sceneObject()->AddComponent<Image>();
  Slider* slider = root->sceneObject()->AddComponent<Slider>();
  slider->SetFillRect(fill);
  slider->SetMinValue(1.0f);
  slider->SetMaxValue(10.0f);
  slider->SetWholeNumbers(true);
  std::vector<float> seen;
  // Added after the range is set up, so nothing the setup does to the value can appear in `seen`.
  slider->onValueChanged.Add([&](float v) { seen.push_back(v); });
  slider->SetValue(3.6f);
  // Whole numbers round to the nearest: 3.6 becomes 4.
  EXPECT_FLOAT_EQ(slider->value(), 4.0f);
  slider->SetValueWithoutNotify(7.0f);
  EXPECT_FLOAT_EQ(slider->value(), 7.0f);
  slider->SetValue(15.0f);
  // 15 is clamped to the maximum of 10 before it is reported, and the quiet 7 is missing from the
  // list.
  EXPECT_EQ(seen, (std::vector<float>{4.0f, 10.0f}));
  EXPECT_FLOAT_EQ(slider->normalizedValue(), 1.0f);
  // The fill follows the normalized value through its right anchor: (10 - 1) / 9 = 1.
  EXPECT_FLOAT_EQ(fill->anchorMax().x, 1.0f);

  // Pressing a quarter of the way along (in the fill area) picks that value.
  seen.clear();
  // The slider spans -200 to 200 around the centre, so -100 is 100 / 400 = 0.25 of the way.
  input.Tap(kWidgetsTestCentre + Vector2(-100, 0));
  ASSERT_EQ(seen.size(), 1u);
  EXPECT_FLOAT_EQ(slider->value(), 3.0f);  // 1 + 9 x 0.25 = 3.25, whole numbers
  // The fill shows the rounded value, (3 - 1) / 9, not the quarter that was touched.
  EXPECT_NEAR(fill->anchorMax().x, 2.0f / 9.0f, 1e-5);
}

TEST_F(WidgetsTest, ButtonColourTintFollowsItsState) {
  Button* button = UiTestScene::MakeButton("button", canvas->transform(), {0, 0}, {200, 100});
  Graphic* target = button->targetGraphic();
  ASSERT_NE(target, nullptr);
  ColorBlock colors;
  colors.pressedColor = Color(0.5f, 0.5f, 0.5f, 1.0f);
  colors.disabledColor = Color(0.2f, 0.2f, 0.2f, 0.5f);
  button->SetColors(colors);
  // Press and Release are separate here, because the pressed state has to last over a frame to be
  // observed.
  input.Press(kWidgetsTestCentre);
  frames.Step();
  EXPECT_EQ(button->currentSelectionState(), Selectable::SelectionState::Pressed);
  EXPECT_EQ(target->rendererColor(), colors.pressedColor);
  input.Release();
  frames.Step();
  button->SetInteractable(false);
  // No frame is stepped after disabling: the renderer colour already reads as the target, and the
  // fade is only recorded with its duration.
  EXPECT_EQ(target->rendererColor(), colors.disabledColor);
  EXPECT_FLOAT_EQ(target->lastCrossFade().duration, colors.fadeDuration);
}

TEST_F(WidgetsTest, SelectedButtonSubmitsOnReturnAndUiComponentsGetRectFrames) {
  Button* button = UiTestScene::MakeButton("button", canvas->transform(), {0, 0}, {200, 100});
  int clicks = 0;
  button->onClick.Add([&] { ++clicks; });
  input.Tap(kWidgetsTestCentre);
  EXPECT_EQ(events->currentSelectedObject(), button->sceneObject());
  input.PressKey(KeyCode::Return);
  // One click came from the tap, which also selected the button, and the second from Return acting
  // on the selection.
  EXPECT_EQ(clicks, 2);
  input.Tap({10, 10});  // pressing elsewhere deselects
  EXPECT_EQ(events->currentSelectedObject(), nullptr);

  // A UI component on a plain object turns its transform into a rect frame.
  SceneObject* plain = SceneObject::Create("plain", canvas->transform());
  Image* image = plain->AddComponent<Image>();
  ASSERT_NE(image->rectTransform(), nullptr);
  // The new rect frame starts at 100 x 100, as no size was given.
  EXPECT_EQ(image->rectTransform()->sizeDelta(), Vector2(100, 100));
}

}  // namespace
}  // namespace engine
