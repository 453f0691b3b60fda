// One slot of the maze HUD's summon bar against live actors: the buffs on
// the slot's servant, its hit point listener and its weapon icon.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "actor/MirelActor.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "features/dungeons/maze/UIHUDInstantMazeSummonInfoItem.h"
#include "net/connector/records/shared_items.pb.h"
#include "services/testing/RecordingAssets.h"
#include "services/testing/RecordingCombat.h"
#include "ui/hud/target/UIBuffState.h"
#include "ui/hud/target/testing/TargetTestBed.h"

namespace {

using target_test::kBossKey;
using target_test::kBossType;
using target_test::kMonsterKey;
using target_test::kMonsterType;

class InstantMazeSummonSlotTest : public target_test::TargetTestBed {
 protected:
  // The slot is built under an inactive root, which is switched on only when Build has returned,
  // so the activation meets a slot with all its parts in place.
  void SetUp() override {
    TargetTestBed::SetUp();
    root = engine::SceneObject::CreateWith<engine::RectTransform>("SummonBar");
    root->SetActive(false);
    item = UIHUDInstantMazeSummonInfoItem::Build(root->transform(), "slot1", 0);
    root->SetActive(true);
  }
  // root is null when a test has already destroyed the bar itself. The extra frame runs before the
  // base bed is torn down, so the slot's clean-up still finds the bed working.
  void TearDown() override {
    if (root) engine::SceneObject::Destroy(root);
    Frame();
    TargetTestBed::TearDown();
  }
  // A servant's record with 40 of 100 hit points. The live actors get other values, so a gauge
  // reading shows which of the two sources it came from.
  static KVNF::ThumbnailMonster Servant(int actorKey) {
    KVNF::ThumbnailMonster record;
    record.set_actor_key(actorKey);
    record.set_level(5);
    record.set_hp(40);
    record.set_hp_max(100);
    return record;
  }
  void Buff(MirelActor& actor, int key, std::int64_t id) {
    combat.NotifyBuffIconAdded(actor, key, id, 10.0f, 0, MirelPlayerOpposition::None);
  }
  int Buffs() const { return item->_uiviewUibuffstate->GetBuffCount(); }

  RecordingAssets assets;
  ScopedFace<AssetsFace> assetsFace{&assets};
  engine::SceneObject* root = nullptr;
  UIHUDInstantMazeSummonInfoItem* item = nullptr;
};

TEST_F(InstantMazeSummonSlotTest, TheSameServantKeepsItsBuffsAndAnotherServantTakesThemAway) {
  MirelActor* wolf = SpawnOther(7, kMonsterKey, kMonsterType, 80, 100);
  MirelActor* boss = SpawnOther(8, kBossKey, kBossType, 50, 100);
  ASSERT_NE(wolf, nullptr);
  ASSERT_NE(boss, nullptr);
  const KVNF::ThumbnailMonster first = Servant(kMonsterKey);
  item->SetSlot(&first);
  // The record names just an actor key; the slot finds the live actor with that key and binds to
  // its id, 7.
  ASSERT_EQ(item->BoundActor(), std::optional<std::int64_t>(7));
  Buff(*wolf, 2101, 1);
  Buff(*boss, 2102, 2);
  EXPECT_EQ(Buffs(), 1) << "only the bound servant's buffs";

  item->SetSlot(&first);
  EXPECT_EQ(Buffs(), 1) << "a refresh with the same servant keeps its buffs";

  const KVNF::ThumbnailMonster second = Servant(kBossKey);
  item->SetSlot(&second);
  ASSERT_EQ(item->BoundActor(), std::optional<std::int64_t>(8));
  EXPECT_EQ(Buffs(), 0);
  // 50 of 100 from the live boss; the record's 40 of 100 would give 0.4.
  EXPECT_FLOAT_EQ(item->_imageHpGauge->fillAmount(), 0.5f);
  // If the slot still listened to the wolf, 10 of 100 would pull the gauge down to 0.1.
  wolf->PlayerData().EventChangeHp2.Invoke(7, 10, 100);
  EXPECT_FLOAT_EQ(item->_imageHpGauge->fillAmount(), 0.5f) << "the last servant's listener is gone";

  Buff(*boss, 2103, 3);
  // Buffs are updated and removed by their id, here 3, not by their key 2103.
  combat.NotifyBuffIconUpdated(*boss, 30.0f, 3, 1);
  EXPECT_FLOAT_EQ(item->_uiviewUibuffstate->Buffs().at(3).time_out, 30.0f);
  combat.NotifyBuffIconRemoved(*boss, 3);
  EXPECT_EQ(Buffs(), 0);
}

TEST_F(InstantMazeSummonSlotTest, AnInactiveSlotHearsNoBuffAndForgetsItsServant) {
  MirelActor* wolf = SpawnOther(7, kMonsterKey, kMonsterType);
  ASSERT_NE(wolf, nullptr);
  const KVNF::ThumbnailMonster record = Servant(kMonsterKey);
  item->SetSlot(&record);
  Buff(*wolf, 2101, 1);
  // Switching off the parent is enough: the slot drops its buffs and its binding, so the buff
  // added afterwards has nowhere to arrive.
  root->SetActive(false);
  EXPECT_EQ(Buffs(), 0);
  EXPECT_FALSE(item->BoundActor().has_value());
  Buff(*wolf, 2102, 2);
  EXPECT_EQ(Buffs(), 0);
}

TEST_F(InstantMazeSummonSlotTest, TheWeaponIconLoadsOncePerClassAndAMissingActorRowShowsTheGuardian) {
  const KVNF::ThumbnailMonster boss = Servant(kBossKey);
  item->SetSlot(&boss);
  EXPECT_EQ(item->ActorKlass(), "boss");
  item->SetSlot(&boss);
  const KVNF::ThumbnailMonster unknown = Servant(77777);
  item->SetSlot(&unknown);
  item->SetSlot(&unknown);
  EXPECT_EQ(item->ActorKlass(), "ingame_quardian_icon");
  // Four SetSlot calls make two loads, because repeating a servant loads nothing. Key 77777 has no
  // actor row and falls back to the guardian icon, whose spelling has to match the asset path
  // exactly.
  const std::vector<std::string> expected = {"UI/Mirel2/RuntimeLoad/null.png",
                                             "UI/Mirel2/RuntimeLoad/ingame_quardian_icon.png"};
  EXPECT_EQ(assets.syncLoads, expected);
  EXPECT_NE(item->_imageWeapon->sprite(), nullptr);
}

TEST_F(InstantMazeSummonSlotTest, AWeaponIconGoesBackWhenAnotherClassReplacesItAndWhenTheSlotGoes) {
  const KVNF::ThumbnailMonster boss = Servant(kBossKey);
  item->SetSlot(&boss);
  ASSERT_NE(item->_imageWeapon->sprite(), nullptr);
  // Copies the name now, since the next servant replaces the sprite. The release list must then
  // hold this icon and not the new one.
  const std::string first = item->_imageWeapon->sprite()->name();
  const KVNF::ThumbnailMonster unknown = Servant(77777);
  item->SetSlot(&unknown);
  EXPECT_EQ(assets.released, std::vector<std::string>{first});
  ASSERT_NE(item->_imageWeapon->sprite(), nullptr);
  const std::string second = item->_imageWeapon->sprite()->name();
  engine::SceneObject::Destroy(root);
  // Keeps TearDown from destroying the bar a second time.
  root = nullptr;
  Frame();
  // The outer parentheses are needed: the preprocessor would otherwise split the macro's arguments
  // at the comma inside the braces.
  EXPECT_EQ(assets.released, (std::vector<std::string>{first, second}));
}

}  // namespace
