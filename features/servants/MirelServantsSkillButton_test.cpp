// The servants' face drives the servant skill button the skill HUD's
// servant slots are built with: its skill and slot, its portrait, its
// enabling and its tap; an object without the button takes nothing.
#include <gtest/gtest.h>

#include "engine/core/SceneObject.h"
#include "engine/testing/EngineTest.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "features/servants/MirelServants.h"
#include "features/servants/ui/hud/UIServantSkillSlotIcon.h"
#include "services/FaceSlot.h"
#include "services/testing/RecordingAssets.h"
#include "services/testing/RecordingCombat.h"
#include "tools/tablebuilder/FixtureTables.h"

namespace {

// Each recorder is declared before the ScopedFace that points at it; members are destroyed in
// reverse order, so a recorder outlives its scope. Keep that order when adding a face.
class MirelServantsSkillButtonTest : public engine::testing::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    // Skill 901 is the one skill with a row, and the actor table is empty, so whatever actor key a
    // test uses has no row behind it.
    tables.Add("GameSkillData", R"([{"key": 901, "skillIcon": "s901"}])").Add("GameActorData", "[]").Open();
  }
  engine::SceneObject* NewSlot(const char* name) {
    engine::SceneObject* slot = engine::SceneObject::CreateWith<engine::RectTransform>(name);
    // The object is handed out inactive, so the test can build the button on it before activating
    // it.
    slot->SetActive(false);
    return slot;
  }

  tablebuilder::FixtureTables tables;
  RecordingAssets assets;
  ScopedFace<AssetsFace> assetsFace{&assets};
  RecordingCombat combat;
  ScopedFace<CombatFace> combatFace{&combat};
  MirelServants servants;
};

TEST_F(MirelServantsSkillButtonTest, TheFaceBuildsTheButtonOnTheGenericOneAndHandsItsCallsOn) {
  engine::SceneObject* slot = NewSlot("ServantSkillSlot");
  servants.BuildServantSkillSlotIcon(*slot);
  slot->SetActive(true);
  UIServantSkillSlotIcon* icon = slot->GetComponent<UIServantSkillSlotIcon>();
  ASSERT_NE(icon, nullptr);
  EXPECT_TRUE(combat.Has("AddSkillIcon(ServantSkillSlot)")) << "it stands on the generic skill button";

  servants.SetServantSkillSlotIconData(*slot, 901, 2);
  EXPECT_EQ(icon->Context().SkillKey, 901);
  EXPECT_EQ(icon->Context().SkillSlotIndex, 2);
  servants.SetServantSkillSlotIconEnabled(*slot, false);
  EXPECT_TRUE(icon->_disableOverlay->activeSelf());
  servants.SetServantSkillSlotIconEnabled(*slot, true);
  EXPECT_FALSE(icon->_disableOverlay->activeSelf());
  // The key is kept and the group shown even though no actor row exists for 99999.
  servants.SetServantSkillSlotIconSummonThumbnail(*slot, 99999);
  EXPECT_EQ(icon->ActorKey(), 99999);
  EXPECT_TRUE(icon->_servantInformation->activeSelf()) << "an unknown servant shows its empty group";
  // The tap hands on key 901 from the earlier data call; the slot index 2 does not appear in the
  // recorded call.
  servants.OnClickServantSkillSlotIcon(*slot);
  EXPECT_TRUE(combat.Has("OnSkillSelected(true,901,0,0,0)"));

  engine::SceneObject* bare = NewSlot("Bare");
  // The calls recorded for the built slot are dropped first, so the empty check below speaks for
  // the bare object alone.
  combat.calls.clear();
  servants.SetServantSkillSlotIconData(*bare, 901, 1);
  servants.SetServantSkillSlotIconEnabled(*bare, false);
  servants.SetServantSkillSlotIconSummonThumbnail(*bare, 1);
  servants.OnClickServantSkillSlotIcon(*bare);
  EXPECT_TRUE(combat.calls.empty());
  engine::SceneObject::Destroy(bare);
  engine::SceneObject::Destroy(slot);
}

}  // namespace
