/*
 * Tests the input field, the image with its material, and the dropdown by building each widget on
 * the fixture's canvas and driving it through code and simulated input. Listeners append to local
 * vectors, so the tests can tell loud changes from quiet ones as well as check the final state.
 * Taps use screen positions derived from the canvas centre and the widget's offset, so moving or
 * resizing a widget here means reworking the tap points too.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/SceneObject.h"
#include "engine/testing/UiTestScene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RichTextDropdown.h"
#include "engine/ui/RichTextLabel.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/UiMaterial.h"
#include "engine/ui/testing/WidgetsTest.h"

namespace engine {
namespace {

using testing::UiTestScene;

// Runs one field through a series of states, each building on the last: content type, limit and
// text carry over, so the order of the blocks matters.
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

  // The placeholder shows while the field has no text, and is switched off once there is some.
  EXPECT_TRUE(placeholder->enabled());
  field->SetText("hello");
  field->SetTextWithoutNotify("quiet");
  // Only SetText reaches the listener; the quiet setter still updates the label.
  EXPECT_EQ(changes, (std::vector<std::string>{"hello"}));
  EXPECT_EQ(label->text(), "quiet");
  EXPECT_FALSE(placeholder->enabled());

  field->SetCharacterLimit(4);
  field->SetText("abcdef");
  // The limit applies to text set from code as well as to typed text.
  EXPECT_EQ(field->text(), "abcd");

  field->SetContentType(InputField::ContentType::IntegerNumber);
  field->SetCharacterLimit(6);
  field->SetTextWithoutNotify("");
  // The field must be focused by a tap before typed characters reach it.
  input.Tap(kWidgetsTestCentre);
  EXPECT_TRUE(field->isFocused());
  input.Type("-12a3456");
  EXPECT_EQ(field->text(), "-12345");  // the letter dropped, cut at 6
  input.PressKey(KeyCode::Backspace);
  EXPECT_EQ(field->text(), "-1234");
  input.PressKey(KeyCode::Return);
  EXPECT_FALSE(field->isFocused());
  // Return ends the edit and drops the focus, and the listener gets the final text once. The
  // earlier SetText calls ended no edit, so they left no entry.
  EXPECT_EQ(ended, (std::vector<std::string>{"-1234"}));

  field->SetContentType(InputField::ContentType::Password);
  field->SetText("pw");
  // Masking affects only the label, with one asterisk for each character; the field keeps the real
  // text.
  EXPECT_EQ(label->text(), "**");
  EXPECT_EQ(field->text(), "pw");
}

TEST_F(WidgetsTest, ImageNativeSizeFillAndMaterialRecorder) {
  Sprite sprite("icon", 64, 32);
  Image* image = UiTestScene::MakeImage("image", canvas->transform(), {0, 0}, {10, 10});
  image->SetSprite(&sprite);
  image->SetNativeSize();
  // The native size comes from the sprite's 64 x 32 and replaces the 10 x 10 the image was made
  // with.
  EXPECT_EQ(image->rectTransform()->sizeDelta(), Vector2(64, 32));
  EXPECT_FLOAT_EQ(image->preferredWidth(), 64.0f);
  image->SetFillAmount(1.5f);
  // Fill amounts above 1 are clamped to 1.
  EXPECT_FLOAT_EQ(image->fillAmount(), 1.0f);

  auto shared = UiMaterial::Create("ChannelSplit", "UI/ChannelSplit");
  shared->DeclareProperty("_Float");
  EXPECT_TRUE(shared->HasProperty("_Float"));
  // A declared property reads 0 until it is written.
  EXPECT_FLOAT_EQ(shared->GetFloat("_Float"), 0.0f);
  auto own = shared->Copy();
  image->SetMaterial(own.get());
  own->SetFloat("_Float", 0.5f);
  own->SetFloat("_Float", 0.25f);
  EXPECT_FLOAT_EQ(own->GetFloat("_Float"), 0.25f);
  // The count covers writes, not distinct values or properties, so two SetFloat calls give 2 while
  // the value is just the latest.
  EXPECT_EQ(own->WriteCount("_Float"), 2);
  EXPECT_FLOAT_EQ(shared->GetFloat("_Float"), 0.0f);  // the copy is its own
  EXPECT_EQ(image->material(), own.get());
  own.reset();
  // The image does not keep the material alive, so whoever made the copy must hold on to it for as
  // long as it should be used.
  EXPECT_EQ(image->material(), nullptr);  // a deleted material reads as none
}

TEST_F(WidgetsTest, DropdownOpensPicksAndCloses) {
  Image* box = UiTestScene::MakeImage("dropdown", canvas->transform(), {0, 300}, {300, 40});
  RectTransform* captionRect = UiTestScene::MakeRect("Label", box->transform(), {0, 0}, {300, 40});
  RichTextLabel* caption = captionRect->sceneObject()->AddComponent<RichTextLabel>();
  Dropdown* dropdown = box->sceneObject()->AddComponent<RichTextDropdown>();
  // The label is attached before the options are added, and then shows the first of them without
  // any pick.
  dropdown->SetCaptionText(caption);
  dropdown->AddOptions({"low", "medium", "high"});
  std::vector<int> picked;
  dropdown->onValueChanged.Add([&](int v) { picked.push_back(v); });
  EXPECT_EQ(caption->text(), "low");

  // The dropdown sits 300 above the canvas centre, so its own centre is at (960, 840).
  const Vector2 at = kWidgetsTestCentre + Vector2(0, 300);
  input.Tap(at);
  // These are ASSERTs because the lines after them index into the items and tap the open list.
  ASSERT_TRUE(dropdown->isExpanded());
  ASSERT_NE(box->transform()->Find("Dropdown List"), nullptr);
  ASSERT_EQ(dropdown->items().size(), 3u);
  // The item of the current value, 0, is the one shown as on.
  EXPECT_TRUE(dropdown->items()[0]->isOn());

  // Items hang below the dropdown (whose bottom is 20 below its centre), 40
  // high each: the third spans 100..140 below the centre.
  input.Tap(at + Vector2(0, -120));
  // A single entry also shows that the tap which opened the list reported no change.
  EXPECT_EQ(picked, (std::vector<int>{2}));
  EXPECT_EQ(caption->text(), "high");
  EXPECT_FALSE(dropdown->isExpanded());
  EXPECT_EQ(box->transform()->Find("Dropdown List"), nullptr);  // gone at the end of that frame

  // A press anywhere else closes it without a change.
  input.Tap(at);
  ASSERT_TRUE(dropdown->isExpanded());
  // Near the corner of the canvas, well clear of both the dropdown and its list.
  input.Tap({20, 20});
  EXPECT_FALSE(dropdown->isExpanded());
  EXPECT_EQ(picked.size(), 1u);
  dropdown->SetValueWithoutNotify(0);
  // The quiet setter refreshes the caption, while the number of reported picks stays at 1.
  EXPECT_EQ(caption->text(), "low");
  EXPECT_EQ(picked.size(), 1u);
}

}  // namespace
}  // namespace engine
