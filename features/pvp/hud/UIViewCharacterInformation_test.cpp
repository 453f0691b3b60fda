// A fighter's block in the arena: what it shows of its fighter, the
// fighter's buffs only, and the values it follows each frame.
#include "features/pvp/hud/UIViewCharacterInformation.h"

#include <gtest/gtest.h>

#include "actor/MirelActor.h"
#include "actor/MirelPlayerData.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RichTextLabel.h"
#include "core/playfx/MirelIconCache.h"
#include "engine/assets/Sprite.h"
#include "engine/ui/Image.h"
#include "services/testing/RecordingAssets.h"
#include "services/testing/RecordingCombat.h"
#include "ui/hud/target/UIBuffState.h"
#include "ui/hud/target/testing/TargetTestBed.h"

namespace {

using UI::HUD::Pvp::UIViewCharacterInformation;
using namespace target_test;

// Puts one block under a holder object on the test bed's canvas, with a small item table for the
// weapon icon test.
class FighterBlockTest : public TargetTestBed {
 protected:
  void AddTables(tablebuilder::FixtureTables& t) override {
    // The two swords share type and equip type and differ in key and icon, so the icon name alone
    // tells which one the block is showing.
    t.Add("GameItemData", R"([{"Key": 1, "itemtype": "sword", "equipItemType": 14, "itemTypeIcon": "it_sword"},
                              {"Key": 2, "itemtype": "sword", "equipItemType": 14, "itemTypeIcon": "it_axe"}])");
  }
  void SetUp() override {
    TargetTestBed::SetUp();
    holder = engine::SceneObject::Create("Fighters", canvas->transform());
    block = UIViewCharacterInformation::Build(holder->transform(), "Mine", 0);
  }
  // Gives -1 when the buff row is missing, so an expected count of 0 cannot pass merely because
  // there is no row.
  int Buffs() const { return block->_buffState ? block->_buffState->GetBuffCount() : -1; }

  engine::SceneObject* holder = nullptr;
  UIViewCharacterInformation* block = nullptr;
};

TEST_F(FighterBlockTest, TheBlockShowsItsFighterAndOnlyItsFightersBuffs) {
  // The 80 and 120 are the current and maximum hit points expected below.
  MirelActor* mine = SpawnOther(11, kPlayerKey, kPlayerType, 80, 120);
  MirelActor* other = SpawnOther(12, kPlayerKey, kPlayerType);
  ASSERT_TRUE(mine && other);
  block->SetActor(mine->InstanceID());
  EXPECT_EQ(block->ShownHp(), 80);
  EXPECT_EQ(block->ShownMaxHp(), 120);
  EXPECT_EQ(block->_levelLabel->text(), std::to_string(mine->PlayerData().Level())) << "the level alone";
  // The block hears this notice as well; the comparison of actor ids in IsMine is what keeps the
  // buff out.
  combat.NotifyBuffIconAdded(*other, 2101, 900, 0.0f, 1, MirelPlayerOpposition::None);
  EXPECT_EQ(Buffs(), 0) << "the other fighter's buff stays in its own block";
  combat.NotifyBuffIconAdded(*mine, 2101, 901, 0.0f, 1, MirelPlayerOpposition::None);
  EXPECT_EQ(Buffs(), 1);
  // Uses the id of the buff that is showing but names the other actor, which proves that the actor
  // is checked and not just the buff id.
  combat.NotifyBuffIconRemoved(*other, 901);
  EXPECT_EQ(Buffs(), 1) << "a removal for another actor changes nothing";
  combat.NotifyBuffIconRemoved(*mine, 901);
  EXPECT_EQ(Buffs(), 0);
}

TEST_F(FighterBlockTest, EachFrameFollowsTheFightersHitPointsAndAttribute) {
  MirelActor* mine = SpawnOther(11, kPlayerKey, kPlayerType, 80, 120);
  ASSERT_NE(mine, nullptr);
  block->SetActor(mine);
  SetHp(*mine, 30);
  // Overwrites the remembered attribute, so the frame has to bring back the fighter's own value
  // wherever that is not 0.
  block->SetAttribute(0);
  Frame();
  EXPECT_EQ(block->ShownHp(), 30);
  EXPECT_EQ(block->ShownOpposition(), mine->PlayerData().AttackerOpposition());
}

TEST_F(FighterBlockTest, TheFightersShownBuffsComeInWhenItIsSetAndTheNoticesStopWithTheBlock) {
  MirelActor* mine = SpawnOther(11, kPlayerKey, kPlayerType, 80, 120);
  ASSERT_NE(mine, nullptr);
  // Two shown buffs that differ only in their id, 905 and 0; SetActor skips the second.
  combat.shownBuffs[mine->InstanceID()] = {{2101, 905, 3.0f, 1, MirelPlayerOpposition::None},
                                           {2101, 0, 3.0f, 1, MirelPlayerOpposition::None}};
  block->SetActor(mine);
  EXPECT_EQ(Buffs(), 1) << "a shown buff without an id stays out";
  EXPECT_EQ(combat.Count("SubscribeBuffIcons"), 1);
  EXPECT_TRUE(combat.HearsBuffIcons());
  // Destroying the holder takes the block with it, and its OnDestroy drops the subscription before
  // the next check. The block pointer must not be used after this.
  engine::Object::DestroyImmediate(holder);
  holder = nullptr;
  EXPECT_FALSE(combat.HearsBuffIcons()) << "the block stops hearing when it goes";
}

TEST_F(FighterBlockTest, AnIdWithoutAnActorLeavesTheBlockEmpty) {
  block->SetActor(std::int64_t{404});
  EXPECT_EQ(block->Actor(), nullptr);
  // The initial -1 is still there because SetActor returns before it reaches the hit points.
  EXPECT_EQ(block->ShownHp(), -1);
  EXPECT_TRUE(block->_nameLabel->text().empty());
}

// The fighter changes weapons while the first weapon's icon is still coming:
// the icon arriving last for the first weapon does not replace the second's.
TEST_F(FighterBlockTest, ALateIconOfAnEarlierWeaponIsNotShown) {
  RecordingAssets loads;
  ScopedFace<AssetsFace> loadsFace{&loads};
  // Clears the cache so that both icons have to go through the recording loader, which holds them
  // back until CompleteAll.
  MirelIconCache::ResetForTests();
  MirelActor* mine = SpawnOther(11, kPlayerKey, kPlayerType, 80, 120);
  ASSERT_NE(mine, nullptr);
  mine->PlayerData().PlayerEquipItem().Updatetem(1, 1, nullptr);
  block->SetActor(mine);
  // The swap happens while the first icon is still pending; the frame then notices the new name
  // and requests the second.
  mine->PlayerData().PlayerEquipItem().RemoveItem(1);
  mine->PlayerData().PlayerEquipItem().Updatetem(2, 2, nullptr);
  Frame();
  EXPECT_EQ(block->ShownWeaponIcon(), "it_axe");
  // In reverse order the axe arrives first and the sword last. The sword's callback finds "it_axe"
  // remembered and returns without touching the picture.
  loads.CompleteAll(/*reverse=*/true);
  ASSERT_NE(block->_weaponImage->sprite(), nullptr);
  EXPECT_EQ(block->_weaponImage->sprite()->name(), "UI/Mirel2/RuntimeLoad/it_axe.png");
  MirelIconCache::ResetForTests();
}

}  // namespace
