/*
 * Builds keypad templates from real scene objects, lets NumberKeypad find and wire them, and
 * clicks the buttons by invoking their events. The handlers append short strings to one list and a
 * recording platform collects the sounds, so each test can compare exactly what a click caused.
 * The three tests cover the normal wiring with sounds, the display of field selection and values,
 * and caption keys that are replaced on a silent pad.
 */
#include "ui/framework/NumberKeypad.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/TextBase.h"
#include "services/testing/RecordingPlatform.h"
#include "ui/framework/UiParts.h"
#include "ui/framework/testing/UITestBed.h"
#include "util/EngineEventExtensions.h"
#include "util/UISoundType.h"

namespace {

// A keypad template of two fields with every key, under names of its own.
NumberKeypad::Layout TwoFieldLayout() {
  return {.digits = NumberKeypad::Numbered("d", NumberPad::kDigitKeys),
          .adds = NumberKeypad::Numbered("a", NumberPad::kAddKeys),
          .clear = "clr",
          .back = "bck",
          .max = "mx",
          .apply = "ok",
          .cancel = "no",
          .closes = {"dim", "x"},
          .fields = {"count", "price"}};
}

class NumberKeypadTest : public ui_test::UITestBed {
 protected:
  void SetUp() override {
    UITestBed::SetUp();
    root = engine::SceneObject::CreateWith<engine::RectTransform>("pad");
  }
  void TearDown() override {
    // The template goes before the base fixture is torn down, in the reverse order of SetUp.
    engine::Object::DestroyImmediate(root);
    UITestBed::TearDown();
  }
  // The template's parts; keys nested one level down, as in a window.
  void Build(const NumberKeypad::Layout& layout) {
    // The extra level makes the keypad search deeper than the root's direct children.
    engine::Transform* window = UiParts::Rect(root->transform(), "window")->transform();
    for (const auto* names : {&layout.digits, &layout.adds, &layout.captionKeys, &layout.closes})
      for (const std::string& name : *names) UiParts::TextButton(window, name, {10, 10});
    for (const std::string* name : {&layout.clear, &layout.back, &layout.max, &layout.apply, &layout.cancel})
      UiParts::TextButton(window, *name, {10, 10});
    const NumberKeypad::FieldNames& parts = layout.fieldParts;
    for (const std::string& name : layout.fields) {
      // The field's part is itself a button, which is what makes the field selectable; its mark,
      // steppers and labels sit below it.
      engine::Transform* field = UiParts::TextButton(window, name, {10, 10})->transform();
      UiParts::Rect(field, parts.selectMark);
      UiParts::TextButton(field, parts.plus, {10, 10});
      UiParts::TextButton(field, parts.minus, {10, 10});
      UiParts::Label(field, parts.title);
      UiParts::Label(field, parts.value);
    }
  }
  // A press is recorded as "key:arg" with the key's numeric value, so digit 7 appears as "0:7" and
  // the add key at index 2 as "1:2". Apply, cancel and field selection have handlers of their own
  // and are recorded by name.
  void Wire(NumberKeypad& keypad) {
    NumberPad::Handlers handlers;
    handlers.press = [this](NumberPad::Press p) {
      raised.push_back(std::to_string(static_cast<int>(p.key)) + ":" + std::to_string(p.arg));
    };
    handlers.apply = [this] { raised.push_back("apply"); };
    handlers.cancel = [this] { raised.push_back("cancel"); };
    keypad.Wire(handlers, [this](int field) { raised.push_back("select" + std::to_string(field)); });
  }
  // Finds the expected sound by playing the type through the same extension and reading what the
  // platform recorded, so the tests need not repeat event names for it. It clears the earlier
  // recordings.
  std::string SoundOf(UISoundType type) {
    platform.played.clear();
    EngineEventExtensions::Play(type);
    return platform.played.empty() ? std::string() : platform.played.back();
  }

  engine::SceneObject* root = nullptr;
  std::vector<std::string> raised;
  // Declared before platformFace, which holds its address, so it is constructed first and
  // destroyed last.
  RecordingPlatform platform;
  ScopedFace<PlatformFace> platformFace{&platform};
};

TEST_F(NumberKeypadTest, EachPartFoundByItsNameRaisesItsKeyWithItsSound) {
  const NumberKeypad::Layout layout = TwoFieldLayout();
  Build(layout);
  NumberKeypad keypad;
  keypad.Find(root->transform(), layout);
  Wire(keypad);
  const std::string key = NumberPad::kKeySound;
  struct Case {
    engine::Button* button;
    std::string raised;
    std::string sound;
  };
  // The table is complete before the first click, so the plays made by SoundOf are cleared in the
  // loop and do not mix with those being checked. The plus of field 1 and the minus of field 0
  // both report argument 0: a stepper press does not carry its field.
  const std::vector<Case> cases = {
      {keypad.keys.digits[0].Get(), "0:0", key},
      {keypad.keys.digits[7].Get(), "0:7", key},
      {keypad.keys.adds[2].Get(), "1:2", key},
      {keypad.fields[1].plus.Get(), "2:0", "event:/se2d/ui/ui_vol_up"},
      {keypad.fields[0].minus.Get(), "3:0", "event:/se2d/ui/ui_vol_down"},
      {keypad.keys.clear.Get(), "4:0", key},
      {keypad.keys.back.Get(), "5:0", key},
      {keypad.keys.max.Get(), "6:0", key},
      {keypad.keys.apply.Get(), "apply", "event:/se2d/ui/ui_skip"},
      {keypad.keys.cancel.Get(), "cancel", SoundOf(UISoundType::ButtonCancel)},
      {keypad.keys.closes[0].Get(), "cancel", SoundOf(UISoundType::PopupClose)},
      {keypad.keys.closes[1].Get(), "cancel", SoundOf(UISoundType::PopupClose)},
      {keypad.fields[1].button.Get(), "select1", SoundOf(UISoundType::ButtonClick)},
  };
  for (const Case& c : cases) {
    ASSERT_NE(c.button, nullptr) << c.raised;
    // Both lists are emptied for each case, and comparing whole lists then proves that one click
    // raises one action and plays one sound; a listener attached twice would fail here.
    raised.clear();
    platform.played.clear();
    c.button->onClick.Invoke();
    EXPECT_EQ(raised, std::vector<std::string>{c.raised});
    EXPECT_EQ(platform.played, std::vector<std::string>{c.sound}) << c.raised;
  }
  EXPECT_EQ(keypad.keys.digits[3]->sceneObject()->GetComponentInChildren<engine::TextBase>()->text(), "3");
  // Add key 1 reads "+100", which shows that the caption comes from the key's index and not from
  // its name "a1".
  EXPECT_EQ(keypad.keys.adds[1]->sceneObject()->GetComponentInChildren<engine::TextBase>()->text(), "+100");
}

TEST_F(NumberKeypadTest, OnlyTheSelectedFieldShowsItsMarkAndSteppersAndTakesItsValue) {
  const NumberKeypad::Layout layout = TwoFieldLayout();
  Build(layout);
  NumberKeypad keypad;
  keypad.Find(root->transform(), layout);
  // No Wire call is needed, because showing the selection and writing texts depend only on what
  // Find stored.
  keypad.ShowSelection(1);
  for (int i = 0; i < 2; ++i) {
    const NumberKeypad::Field& field = keypad.fields[static_cast<std::size_t>(i)];
    EXPECT_EQ(field.selectMark->activeSelf(), i == 1);
    EXPECT_EQ(field.plus->sceneObject()->activeSelf(), i == 1);
    EXPECT_EQ(field.minus->sceneObject()->activeSelf(), i == 1);
  }
  keypad.WriteValue(0, "12");
  keypad.WriteTitle(1, "Price");
  // Only fields 0 and 1 exist, so this write must pass without effect.
  keypad.WriteValue(5, "ignored");
  EXPECT_EQ(keypad.fields[0].value->text(), "12");
  EXPECT_EQ(keypad.fields[1].title->text(), "Price");
}

TEST_F(NumberKeypadTest, CaptionKeysRunWhatTheirCaptionNamesAndAreRebuiltSilently) {
  NumberKeypad::Layout layout;
  layout.captionKeys = {"k0", "k1", "k2"};
  layout.apply = "ok";
  // An empty field name stands for the root itself, so the steppers "up" and "down" are looked up
  // from there.
  layout.fields = {""};
  layout.fieldParts = {.selectMark = "", .plus = "up", .minus = "down", .title = "", .value = ""};
  layout.sounds = NumberPad::Sounds::Silent;
  // Build would create a button with an empty name for that field. It therefore gets a layout
  // without fields, and the steppers are placed directly under the root afterwards.
  NumberKeypad::Layout keysOnly = layout;
  keysOnly.fields.clear();
  Build(keysOnly);
  UiParts::TextButton(root->transform(), "up", {10, 10});
  UiParts::TextButton(root->transform(), "down", {10, 10});
  NumberKeypad keypad;
  keypad.Find(root->transform(), layout);
  ASSERT_NE(keypad.fields[0].plus.Get(), nullptr) << "the root itself holds the field's steppers";
  EXPECT_EQ(keypad.keys.digits.size(), 0u);
  // Build did create buttons with empty names for clear and the other unnamed keys, so this also
  // shows that an empty name is not searched for.
  EXPECT_EQ(keypad.keys.clear.Get(), nullptr) << "a part the layout does not name stays empty";
  Wire(keypad);
  keypad.SetKeys({"9", "+1000"});
  keypad.SetKeys({"Max", "7", "what"});
  // The last set has two captions for three keys: k0 becomes "←" and raises "5:0", k1 becomes "C"
  // and raises "4:0", and k2 is left without a caption and raises nothing. The "2:0" comes from
  // the plus button clicked after them.
  keypad.SetKeys({"←", "C"});
  for (const auto& k : keypad.captionKeys) k->onClick.Invoke();
  keypad.fields[0].plus->onClick.Invoke();
  EXPECT_EQ(raised, (std::vector<std::string>{"5:0", "4:0", "2:0"})) << "each key set replaces the last";
  EXPECT_EQ(keypad.captionTexts[0]->text(), "←");
  EXPECT_EQ(keypad.captionTexts[2]->text(), "ERROR");
  // Holds for the caption keys and the stepper alike, since both were wired with the Silent
  // setting.
  EXPECT_TRUE(platform.played.empty());
}

}  // namespace
