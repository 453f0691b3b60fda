/*
 * Checks the skip checkbox that the settings face attaches to reward screens, from the stored
 * switch to the next purchase. The fixture provides a real MirelSettingServices as the face, adds
 * one plain costume item and the panel's template, and opens the panel through its own entry
 * point. One test follows a press on the checkbox into the store and on to the next opening. The
 * other two attach options to a bare object and check that each kind is built once and changes its
 * own setting.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/core/SceneObject.h"
#include "engine/io/Prefs.h"
#include "engine/testing/LogCapture.h"
#include "engine/testing/UiTestScene.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RichTextLabel.h"
#include "engine/ui/Toggle.h"
#include "settings/MirelSettingServices.h"
#include "settings/options/UISkipCostumePickupCutsceneOption.h"
#include "settings/options/UISkipSummonPickupCutsceneOption.h"
#include "settings/store/MirelSetting.h"
#include "settings/testing/SettingsUITestBed.h"
#include "tools/tablebuilder/FixtureTables.h"
#include "ui/framework/Manager.h"
#include "ui/widgets/rewards/RewardManager.h"
#include "ui/widgets/rewards/SourceRewardItem.h"
#include "ui/widgets/rewards/UICostumeRewardPanel.h"
#include "ui/widgets/testing/RewardPanelFaces.h"
#include "ui/widgets/testing/RewardRecords.h"

namespace settings_test {
namespace {

using Data::RewardItem::SourceRewardItem;
using Data::RewardItem::UpdateType;
using engine::testing::UiTestScene;
using Step = UICostumeRewardPanel::StepState;

// The costume reward screen opened through the view manager, with the
// settings face of the settings store.
class SkipBoxOnTheCostumeRewardTest : public SettingsUITestBed, public widgets_test::RewardPanelFaces {
 protected:
  // The panel's template is added before Pack(), and the closing Setting() call makes sure the
  // settings exist before a test opens the panel.
  void SetUp() override {
    SettingsUITestBed::SetUp();
    texts.emplace(R"([{"key": "comn_cutsceneSkipCheck", "text": "Skip the scene"}])");
    tables.Add("GameItemData", R"([{"Key": 4103, "stringIdx": "item_cap", "itemtype": "costume_hat",
                                   "rarity": "normal", "itemtypeValue01": 1}])")
        .Open();
    observer = std::make_unique<widgets_test::RewardObserver>();
    rows.valueStrings["summon_firstget_act"] = "4";
    AddTemplate(std::string(UICostumeRewardPanel::kTemplatePath) + ".template", "UICostumeRewardPanel",
                UICostumeRewardPanel::BuildTemplate);
    Pack();
    ASSERT_NE(Core::UI::Manager::instance(), nullptr);  // the views' layers
    RewardManager::MakeInstance();
    Setting();
  }
  // Panels close while the bed and the observer are still there; the observer then goes before the
  // base class takes the bed down.
  void TearDown() override {
    CloseAll();
    observer.reset();
    SettingsUITestBed::TearDown();
  }
  // The capture lives to the end of the function, so it also takes what is logged during the frame
  // stepped after the close.
  void CloseAll() {
    engine::testing::LogCapture quiet;
    UICostumeRewardPanel::CloseAll(true);
    frames.Step();
  }
  // A cash-shop purchase of plain costumes.
  UICostumeRewardPanel* Purchase() {
    // A frame passes between opening and handing over the data. The effect paths are set before
    // the reward data, since that call starts the panel's sequence.
    UICostumeRewardPanel* panel = UICostumeRewardPanel::OpenAndGet();
    EXPECT_NE(panel, nullptr);
    frames.Step();
    SourceRewardItem::Get().Set(UpdateType::RewardFxPathData, "FX/box", "FX/appear").Update();
    // 4103 is the normal-grade hat that SetUp() put in the item table.
    panel->SetCashShopCostumeRewardData({widgets_test::Record(4103, 1)});
    return panel;
  }
  // Looks the box up by its object name under the result root and gives null when it is not there,
  // so a test can assert on it.
  static UISkipCostumePickupCutsceneOption* Box(UICostumeRewardPanel* panel) {
    engine::Transform* box = panel->_resultRootAnimator->sceneObject()->transform()->Find(
        "UISkipCostumePickupCutsceneOption");
    return box ? box->sceneObject()->GetComponent<UISkipCostumePickupCutsceneOption>() : nullptr;
  }

  // Must stay declared before the face, which points at it: members are destroyed in reverse
  // order, so the face is withdrawn first.
  MirelSettingServices services;
  ScopedFace<SettingsFace> face{&services};
  tablebuilder::FixtureTables tables;
  std::unique_ptr<widgets_test::RewardObserver> observer;
};

TEST_F(SkipBoxOnTheCostumeRewardTest, TheBoxShowsOnTheResultAndItsPressIsTheNextPurchasesSkip) {
  Setting().SetIsSkipCostumePickupCutscene(true);
  UICostumeRewardPanel* panel = Purchase();
  // Nothing of the high grade: the skip goes straight to the grid.
  ASSERT_EQ(panel->CurState(), Step::Result);
  UISkipCostumePickupCutsceneOption* box = Box(panel);
  ASSERT_NE(box, nullptr);
  ASSERT_NE(box->_toggleCheckbox.Get(), nullptr);
  EXPECT_TRUE(box->_toggleCheckbox->sceneObject()->activeInHierarchy());
  EXPECT_TRUE(box->_toggleCheckbox->isOn());
  EXPECT_EQ(box->_richTextLabelTitle->text(), "Skip the scene");

  frames.StepSeconds(2.0);
  // Taps the screen at the checkbox's centre instead of setting the toggle, so the box must also
  // be reachable by input.
  input.Tap(UiTestScene::CentreOf(engine::RectTransform::Of(box->_toggleCheckbox.Get())));
  EXPECT_FALSE(box->_toggleCheckbox->isOn());
  EXPECT_FALSE(Setting().IsSkipCostumePickupCutscene());
  // The default of -1 tells a stored 0 from a key that was never written.
  EXPECT_EQ(Store().GetInt("_isSkipCostumePickupCutscene", -1), 0);
  CloseAll();

  // The next purchase plays the box's opening.
  panel = Purchase();
  // The switch is now off, so the same purchase that went straight to Result before stops at
  // Opening.
  EXPECT_FALSE(panel->IsAllSkip());
  EXPECT_EQ(panel->CurState(), Step::Opening);
  EXPECT_FALSE(Box(panel)->_toggleCheckbox->isOn());
}

TEST_F(SkipBoxOnTheCostumeRewardTest, AttachingTwiceKeepsOneBox) {
  engine::SceneObject* root = engine::SceneObject::CreateWith<engine::RectTransform>("box", canvas->transform());
  SettingsFace::Get().AttachSkipCostumePickupCutsceneOption(*root);
  SettingsFace::Get().AttachSkipCostumePickupCutsceneOption(*root);
  EXPECT_EQ(root->GetComponents<UISkipCostumePickupCutsceneOption>().size(), 1u);
  // The two children come from one build; the count shows that the second call added none.
  EXPECT_EQ(root->transform()->childCount(), 2);
}

TEST_F(SkipBoxOnTheCostumeRewardTest, TheServantRewardsBoxShowsAndStoresTheSummonSkip) {
  Setting().SetIsSkipSummonPickupCutscene(true);
  engine::SceneObject* root = engine::SceneObject::CreateWith<engine::RectTransform>("box", canvas->transform());
  SettingsFace::Get().AttachSkipSummonPickupCutsceneOption(*root);
  SettingsFace::Get().AttachSkipSummonPickupCutsceneOption(*root);
  ASSERT_EQ(root->GetComponents<UISkipSummonPickupCutsceneOption>().size(), 1u);
  // The summon option must not bring the costume one with it, as the two store different switches.
  EXPECT_TRUE(root->GetComponents<UISkipCostumePickupCutsceneOption>().empty());
  UISkipSummonPickupCutsceneOption* box = root->GetComponent<UISkipSummonPickupCutsceneOption>();
  EXPECT_TRUE(box->_toggleCheckbox->isOn());
  // Set from code this time: the change must reach the settings without a tap.
  box->_toggleCheckbox->SetIsOn(false);
  EXPECT_FALSE(Setting().IsSkipSummonPickupCutscene());
}

}  // namespace
}  // namespace settings_test
