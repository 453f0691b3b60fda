// The servant's skill button: one thumbnail load per skill, a skill that
// ignores the disabled state stays usable, the servant's portrait group
// without an actor row, a late portrait after the icon is gone, and the
// tap handed to the HUD.
#include "features/servants/ui/hud/UIServantSkillSlotIcon.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/core/SceneObject.h"
#include "engine/testing/EngineTest.h"
#include "engine/testing/UiTestInput.h"
#include "engine/testing/UiTestScene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "services/FaceSlot.h"
#include "services/testing/RecordingAssets.h"
#include "services/testing/RecordingCombat.h"
#include "tools/tablebuilder/FixtureTables.h"

namespace {

class UIServantSkillSlotIconTest : public engine::testing::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    tables.Add("GameSkillData", R"([{"key": 901, "skillIcon": "s901"}, {"key": 902, "skillIcon": "s902", "skBlock_ignoreCheck": 1}])")
        .Add("GameActorData", R"([{"key": 40002, "portraitIcon": "p40002", "Attribute": "fire"}])")
        .Open();
    engine::SceneObject* root = engine::SceneObject::CreateWith<engine::RectTransform>("UIServantSkillSlotIcon");
    root->SetActive(false);
    icon = UIServantSkillSlotIcon::BuildTemplate(*root);
    root->SetActive(true);
  }
  // The thumbnail loads the icon asks of the skill HUD's generic button.
  int ThumbnailLoads() const {
    int loads = 0;
    for (const std::string& call : combat.calls) {
      loads += call.starts_with("SetSkillIconThumbnail(UIServantSkillSlotIcon") && call.find("s90") != std::string::npos ? 1 : 0;
    }
    return loads;
  }

  tablebuilder::FixtureTables tables;
  RecordingAssets assets;
  ScopedFace<AssetsFace> assetsFace{&assets};
  RecordingCombat combat;
  ScopedFace<CombatFace> combatFace{&combat};
  UIServantSkillSlotIcon* icon = nullptr;
};

TEST_F(UIServantSkillSlotIconTest, TheSameSkillLoadsOnceAndATapSelectsIt) {
  EXPECT_FALSE(icon->_servantInformation->activeSelf()) << "no servant yet";
  icon->SetData(901);
  icon->SetData(901);
  EXPECT_EQ(ThumbnailLoads(), 1);
  icon->skillButton->onClick.Invoke();
  EXPECT_TRUE(combat.Has("OnSkillSelected(true,901,0,0,0)")) << "the selection goes to the skill HUD";
  icon->Reset();
  EXPECT_EQ(icon->Context().SkillKey, -1);
  EXPECT_TRUE(combat.Has("ResetSkillIcon(UIServantSkillSlotIcon)")) << "then the generic button's reset";
}

TEST_F(UIServantSkillSlotIconTest, ASkillThatIgnoresTheBlockStaysUsableWhenTheSlotIsDisabled) {
  icon->SetData(902);
  EXPECT_TRUE(icon->Context().IsIgnoreDisable);
  icon->OnDisableSlot();
  EXPECT_TRUE(icon->skillButton->interactable());
  EXPECT_FALSE(icon->_disableOverlay->activeSelf());
  icon->SetData(901);
  icon->OnDisableSlot();
  EXPECT_FALSE(icon->skillButton->interactable());
  EXPECT_TRUE(icon->_disableOverlay->activeSelf());
  icon->OnEnableSlot();
  EXPECT_TRUE(icon->skillButton->interactable());
  EXPECT_FALSE(icon->_disableOverlay->activeSelf());
}

TEST_F(UIServantSkillSlotIconTest, AnUnknownServantShowsItsGroupWithoutAPortraitAndAPortraitNeverLandsOnAGoneIcon) {
  icon->SetSummonThumbnail(99999);
  EXPECT_TRUE(icon->_servantInformation->activeSelf());
  EXPECT_FALSE(icon->_servantPortrait->sceneObject()->activeSelf());
  icon->SetSummonThumbnail(40002);
  EXPECT_FALSE(icon->_servantInformation->activeSelf()) << "hidden until the portrait arrives";
  frames.Step();
  EXPECT_FALSE(icon->_servantPortrait->sceneObject()->activeSelf()) << "a portrait that cannot load shows nothing";
  icon->SetSummonThumbnail(40002);
  engine::SceneObject::Destroy(icon->sceneObject());
  frames.Step();
  frames.Step();  // the answer finds no icon: dropped
}

// A tap on the slot selects its skill wherever it lands: on the thumbnail,
// on the servant's portrait group in the corner or on the notice mark, all
// drawn over the slot. A disabled slot takes the tap but selects nothing.
TEST_F(UIServantSkillSlotIconTest, ATapAnywhereOnTheSlotSelectsItsSkill) {
  using engine::testing::UiTestScene;
  engine::testing::UiTestInput input{frames, true};
  engine::EventSystem* events = UiTestScene::MakeEventSystem();
  engine::Canvas* canvas = UiTestScene::MakeCanvas("Hud");
  engine::SceneObject* root = icon->sceneObject();
  root->transform()->SetParent(canvas->transform(), false);
  engine::RectTransform::Of(root)->SetSizeDelta({96, 96});
  icon->SetData(901);
  icon->SetSummonThumbnail(99999);
  icon->noticeImage->sceneObject()->SetActive(true);
  frames.Step();
  const auto selections = [this] {
    int count = 0;
    for (const std::string& call : combat.calls) count += call == "OnSkillSelected(true,901,0,0,0)" ? 1 : 0;
    return count;
  };
  int expected = 0;
  for (engine::SceneObject* over : {icon->skilThumnailImg->sceneObject(), icon->_servantInformation.Get(), icon->noticeImage->sceneObject()}) {
    input.Tap(UiTestScene::CentreOf(engine::RectTransform::Of(over)));
    EXPECT_EQ(selections(), ++expected) << "a tap on " << over->name() << " selects the skill";
  }
  icon->OnDisableSlot();
  input.Tap(UiTestScene::CentreOf(engine::RectTransform::Of(root)));
  EXPECT_EQ(selections(), expected) << "a disabled slot selects nothing";
  engine::SceneObject::Destroy(canvas->sceneObject());
  engine::SceneObject::Destroy(events->sceneObject());
}

}  // namespace
