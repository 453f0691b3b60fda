#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/SceneObject.h"
#include "engine/testing/EngineTest.h"
#include "engine/testing/UiTestInput.h"
#include "engine/testing/UiTestScene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RichTextDropdown.h"
#include "engine/ui/RichTextLabel.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/UiMaterial.h"
#include "engine/ui/ToggleGroup.h"

namespace engine {
namespace {

using testing::UiTestScene;
constexpr Vector2 kWidgetsTestCentre{960, 540};

class WidgetsTest : public testing::EngineTest {
 protected:
  void SetUp() override {
    testing::EngineTest::SetUp();
    events = UiTestScene::MakeEventSystem();
    canvas = UiTestScene::MakeCanvas("Canvas");
  }

  Toggle* MakeToggle(const std::string& name, Vector2 at, ToggleGroup* group, bool on, std::vector<std::string>& log) {
    Image* bg = UiTestScene::MakeImage(name, canvas->transform(), at, {100, 100});
    Toggle* t = bg->sceneObject()->AddComponent<Toggle>();
    t->SetIsOnWithoutNotify(on);
    t->SetGroup(group);
    t->onValueChanged.Add([&log, name](bool v) { log.push_back(name + (v ? "+" : "-")); });
    return t;
  }

  EventSystem* events = nullptr;
  Canvas* canvas = nullptr;
  testing::UiTestInput input{frames};
};

TEST_F(WidgetsTest, ToggleGroupKeepsOneOnAndSwitchesTheOthersOffFirst) {
  SceneObject* g = SceneObject::CreateWith<RectTransform>("group", canvas->transform());
  ToggleGroup* group = g->AddComponent<ToggleGroup>();
  std::vector<std::string> log;
  Toggle* t0 = MakeToggle("t0", {-200, 0}, group, true, log);
  Toggle* t1 = MakeToggle("t1", {0, 0}, group, false, log);
  Toggle* t2 = MakeToggle("t2", {200, 0}, group, false, log);
  frames.Step();
  ASSERT_TRUE(log.empty());

  input.Tap(kWidgetsTestCentre);  // t1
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
  EXPECT_EQ(group->GetFirstActiveToggle(), t2);

  group->SetAllowSwitchOff(true);
  input.Tap(kWidgetsTestCentre + Vector2(200, 0));  // t2 off
  EXPECT_EQ(log, (std::vector<std::string>{"t2-"}));
  EXPECT_FALSE(group->AnyTogglesOn());
}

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
  slider->onValueChanged.Add([&](float v) { seen.push_back(v); });
  slider->SetValue(3.6f);
  EXPECT_FLOAT_EQ(slider->value(), 4.0f);
  slider->SetValueWithoutNotify(7.0f);
  EXPECT_FLOAT_EQ(slider->value(), 7.0f);
  slider->SetValue(15.0f);
  EXPECT_EQ(seen, (std::vector<float>{4.0f, 10.0f}));
  EXPECT_FLOAT_EQ(slider->normalizedValue(), 1.0f);
  EXPECT_FLOAT_EQ(fill->anchorMax().x, 1.0f);

  // Pressing a quarter of the way along (in the fill area) picks that value.
  seen.clear();
  input.Tap(kWidgetsTestCentre + Vector2(-100, 0));
  ASSERT_EQ(seen.size(), 1u);
  EXPECT_FLOAT_EQ(slider->value(), 3.0f);  // 1 + 9 x 0.25 = 3.25, whole numbers
  EXPECT_NEAR(fill->anchorMax().x, 2.0f / 9.0f, 1e-5);
}

TEST_F(WidgetsTest, InputFieldTextLimitsValidationAndEditing) {
  Image* box = UiTestScene::MakeImage("field", canvas->transform(), {0, 0}, {300, 60});
  RectTransform* textRect = UiTestScene::MakeRect("Text", box->transform(), {0, 0}, {300, 60});
  Text* label = textRect->sceneObject()->AddComponent<Text>();
  RectTransform* phRect = UiTestScene::MakeRect("Placeholder", box->transform(), {0, 0}, {300, 60});
  Text* placeholder = phRect->sceneObject()->AddComponent<Text>();
  InputField* field = box->sceneObject()->AddComponent<InputField>();
  field->SetTextComponent(label);
  field->SetPlaceholder(placeholder);
  std::vector<std::string> changes;
  std::vector<std::string> ended;
  field->onValueChanged.Add([&](const std::string& t) { changes.push_back(t); });
  field->onEndEdit.Add([&](const std::string& t) { ended.push_back(t); });

  EXPECT_TRUE(placeholder->enabled());
  field->SetText("hello");
  field->SetTextWithoutNotify("quiet");
  EXPECT_EQ(changes, (std::vector<std::string>{"hello"}));
  EXPECT_EQ(label->text(), "quiet");
  EXPECT_FALSE(placeholder->enabled());

  field->SetCharacterLimit(4);
  field->SetText("abcdef");
  EXPECT_EQ(field->text(), "abcd");

  field->SetContentType(InputField::ContentType::IntegerNumber);
  field->SetCharacterLimit(6);
  field->SetTextWithoutNotify("");
  input.Tap(kWidgetsTestCentre);
  EXPECT_TRUE(field->isFocused());
  input.Type("-12a3456");
  EXPECT_EQ(field->text(), "-12345");  // the letter dropped, cut at 6
  input.PressKey(KeyCode::Backspace);
  EXPECT_EQ(field->text(), "-1234");
  input.PressKey(KeyCode::Return);
  EXPECT_FALSE(field->isFocused());
  EXPECT_EQ(ended, (std::vector<std::string>{"-1234"}));

  field->SetContentType(InputField::ContentType::Password);
  field->SetText("pw");
  EXPECT_EQ(label->text(), "**");
  EXPECT_EQ(field->text(), "pw");
}

TEST_F(WidgetsTest, ButtonColourTintFollowsItsState) {
  Button* button = UiTestScene::MakeButton("button", canvas->transform(), {0, 0}, {200, 100});
  Graphic* target = button->targetGraphic();
  ASSERT_NE(target, nullptr);
  ColorBlock colors;
  colors.pressedColor = Color(0.5f, 0.5f, 0.5f, 1.0f);
  colors.disabledColor = Color(0.2f, 0.2f, 0.2f, 0.5f);
  button->SetColors(colors);
  input.Press(kWidgetsTestCentre);
  frames.Step();
  EXPECT_EQ(button->currentSelectionState(), Selectable::SelectionState::Pressed);
  EXPECT_EQ(target->rendererColor(), colors.pressedColor);
  input.Release();
  frames.Step();
  button->SetInteractable(false);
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
  EXPECT_EQ(clicks, 2);
  input.Tap({10, 10});  // pressing elsewhere deselects
  EXPECT_EQ(events->currentSelectedObject(), nullptr);

  // A UI component on a plain object turns its transform into a rect frame.
  SceneObject* plain = SceneObject::Create("plain", canvas->transform());
  Image* image = plain->AddComponent<Image>();
  ASSERT_NE(image->rectTransform(), nullptr);
  EXPECT_EQ(image->rectTransform()->sizeDelta(), Vector2(100, 100));
}

TEST_F(WidgetsTest, ImageNativeSizeFillAndMaterialRecorder) {
  Sprite sprite("icon", 64, 32);
  Image* image = UiTestScene::MakeImage("image", canvas->transform(), {0, 0}, {10, 10});
  image->SetSprite(&sprite);
  image->SetNativeSize();
  EXPECT_EQ(image->rectTransform()->sizeDelta(), Vector2(64, 32));
  EXPECT_FLOAT_EQ(image->preferredWidth(), 64.0f);
  image->SetFillAmount(1.5f);
  EXPECT_FLOAT_EQ(image->fillAmount(), 1.0f);

  auto shared = UiMaterial::Create("ChannelSplit", "UI/ChannelSplit");
  shared->DeclareProperty("_Float");
  EXPECT_TRUE(shared->HasProperty("_Float"));
  EXPECT_FLOAT_EQ(shared->GetFloat("_Float"), 0.0f);
  auto own = shared->Copy();
  image->SetMaterial(own.get());
  own->SetFloat("_Float", 0.5f);
  own->SetFloat("_Float", 0.25f);
  EXPECT_FLOAT_EQ(own->GetFloat("_Float"), 0.25f);
  EXPECT_EQ(own->WriteCount("_Float"), 2);
  EXPECT_FLOAT_EQ(shared->GetFloat("_Float"), 0.0f);  // the copy is its own
  EXPECT_EQ(image->material(), own.get());
  own.reset();
  EXPECT_EQ(image->material(), nullptr);  // a deleted material reads as none
}

TEST_F(WidgetsTest, DropdownOpensPicksAndCloses) {
  Image* box = UiTestScene::MakeImage("dropdown", canvas->transform(), {0, 300}, {300, 40});
  RectTransform* captionRect = UiTestScene::MakeRect("Label", box->transform(), {0, 0}, {300, 40});
  RichTextLabel* caption = captionRect->sceneObject()->AddComponent<RichTextLabel>();
  Dropdown* dropdown = box->sceneObject()->AddComponent<RichTextDropdown>();
  dropdown->SetCaptionText(caption);
  dropdown->AddOptions({"low", "medium", "high"});
  std::vector<int> picked;
  dropdown->onValueChanged.Add([&](int v) { picked.push_back(v); });
  EXPECT_EQ(caption->text(), "low");

  const Vector2 at = kWidgetsTestCentre + Vector2(0, 300);
  input.Tap(at);
  ASSERT_TRUE(dropdown->isExpanded());
  ASSERT_NE(box->transform()->Find("Dropdown List"), nullptr);
  ASSERT_EQ(dropdown->items().size(), 3u);
  EXPECT_TRUE(dropdown->items()[0]->isOn());

  // Items hang below the dropdown (whose bottom is 20 below its centre), 40
  // high each: the third spans 100..140 below the centre.
  input.Tap(at + Vector2(0, -120));
  EXPECT_EQ(picked, (std::vector<int>{2}));
  EXPECT_EQ(caption->text(), "high");
  EXPECT_FALSE(dropdown->isExpanded());
  EXPECT_EQ(box->transform()->Find("Dropdown List"), nullptr);  // gone at the end of that frame

  // A press anywhere else closes it without a change.
  input.Tap(at);
  ASSERT_TRUE(dropdown->isExpanded());
  input.Tap({20, 20});
  EXPECT_FALSE(dropdown->isExpanded());
  EXPECT_EQ(picked.size(), 1u);
  dropdown->SetValueWithoutNotify(0);
  EXPECT_EQ(caption->text(), "low");
  EXPECT_EQ(picked.size(), 1u);
}

}  // namespace
}  // namespace engine
