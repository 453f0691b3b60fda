/*
 * Runs the same checks over the costume, summon and enchant boxes through a table of their keys,
 * builders and getters. Place puts one box on the test canvas, and the tests then read its toggle,
 * tap it or call its methods. Stored results are checked twice, through the getter of MirelSetting
 * and as the raw number under the key.
 */
#include "settings/options/UISkipCutsceneOption.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine/core/SceneObject.h"
#include "engine/io/Prefs.h"
#include "engine/testing/UiTestScene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RichTextLabel.h"
#include "engine/ui/Toggle.h"
#include "settings/options/UISkipCostumePickupCutsceneOption.h"
#include "settings/options/UISkipEnchantCutsceneOption.h"
#include "settings/options/UISkipSummonPickupCutsceneOption.h"
#include "settings/store/MirelSetting.h"
#include "settings/testing/SettingsUITestBed.h"

namespace {

using engine::testing::UiTestScene;

struct Kind {
  const char* name;
  const char* key;
  // A plain function pointer, so the lambdas in kKinds can capture nothing.
  UISkipCutsceneOption* (*build)(engine::SceneObject& root);
  bool (*stored)();
};

const Kind kKinds[] = {
    {"costume", "_isSkipCostumePickupCutscene",
     [](engine::SceneObject& root) -> UISkipCutsceneOption* {
       return UISkipCutsceneOption::Build<UISkipCostumePickupCutsceneOption>(root);
     },
     [] { return MirelSetting::Instance()->IsSkipCostumePickupCutscene(); }},
    {"summon", "_isSkipSummonPickupCutscene",
     [](engine::SceneObject& root) -> UISkipCutsceneOption* {
       return UISkipCutsceneOption::Build<UISkipSummonPickupCutsceneOption>(root);
     },
     [] { return MirelSetting::Instance()->IsSkipSummonPickupCutscene(); }},
    {"enchant", "_isSkipEnchantCutscene",
     [](engine::SceneObject& root) -> UISkipCutsceneOption* {
       return UISkipCutsceneOption::Build<UISkipEnchantCutsceneOption>(root);
     },
     [] { return MirelSetting::Instance()->IsSkipEnchantCutscene(); }},
};

class UISkipCutsceneOptionTest : public settings_test::SettingsUITestBed {
 protected:
  void SetUp() override {
    SettingsUITestBed::SetUp();
    texts.emplace(R"([{"key": "comn_cutsceneSkipCheck", "text": "Skip the scene"}])");
    Setting();
  }
  // The box on a reward screen of the canvas, woken with its parts set.
  UISkipCutsceneOption* Place(const Kind& kind) {
    engine::SceneObject* root = engine::SceneObject::CreateWith<engine::RectTransform>(kind.name, canvas->transform());
    // Build puts back the active state it found, here inactive, so the option stays asleep after
    // Build returns and wakes at the SetActive(true) below.
    root->SetActive(false);
    UISkipCutsceneOption* option = kind.build(*root);
    root->SetActive(true);
    frames.Step();
    return option;
  }
};

TEST_F(UISkipCutsceneOptionTest, TheBoxShowsTheStoredSkipAndAPressStoresTheNewOne) {
  for (const Kind& kind : kKinds) {
    SCOPED_TRACE(kind.name);
    UISkipCutsceneOption* option = Place(kind);
    EXPECT_FALSE(option->_toggleCheckbox->isOn());
    EXPECT_EQ(option->_richTextLabelTitle->text(), "Skip the scene");

    input.Tap(UiTestScene::CentreOf(engine::RectTransform::Of(option->_toggleCheckbox.Get())));
    EXPECT_TRUE(kind.stored());
    // The default of -1 differs from both stored forms, so a key that was never written fails this
    // check and the one for 0.
    EXPECT_EQ(Store().GetInt(kind.key, -1), 1);

    // Goes through SetIsOn, which notifies the listener added in Awake, so the store changes just
    // as it does on a tap.
    option->SetToggleCheckbox(false);
    EXPECT_FALSE(kind.stored());
    EXPECT_EQ(Store().GetInt(kind.key, -1), 0);
    // Removed before the next kind is placed, so that one box at a time lies under the taps.
    engine::Object::DestroyImmediate(option->sceneObject());
  }
}

TEST_F(UISkipCutsceneOptionTest, AValueEqualToTheStoredOneWritesNothing) {
  for (const Kind& kind : kKinds) {
    SCOPED_TRACE(kind.name);
    UISkipCutsceneOption* option = Place(kind);
    // With no key stored the skip reads false, so passing false is no change and must not create
    // the key.
    option->OnToggleCheckboxValueChanged(false);
    EXPECT_FALSE(Store().HasKey(kind.key));
    engine::Object::DestroyImmediate(option->sceneObject());
  }
}

TEST_F(UISkipCutsceneOptionTest, AStoredSkipShowsTicked) {
  Setting().SetIsSkipSummonPickupCutscene(true);
  // Index 1 is the summon kind and index 0 the costume kind, so this test depends on the order of
  // kKinds.
  EXPECT_TRUE(Place(kKinds[1])->_toggleCheckbox->isOn());
  EXPECT_FALSE(Place(kKinds[0])->_toggleCheckbox->isOn());
}

}  // namespace
