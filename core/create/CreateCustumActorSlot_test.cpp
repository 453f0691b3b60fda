#include "core/create/CreateCustumActorSlot.h"

#include <gtest/gtest.h>

#include <vector>

#include "core/create/LobbyActorServices.h"
#include "engine/testing/EngineTest.h"
#include "tools/tablebuilder/FixtureTables.h"

namespace {

class ActorSlotTest : public engine::testing::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    LobbyActorServices::Install(&actors_);
    tables_
        .Add("GameFaceType", R"([{"key": 1, "Type": "heada", "klass": "humanM", "itemkey": 101},
                                 {"key": 2, "Type": "face", "klass": "humanM", "itemkey": 102},
                                 {"key": 3, "Type": "hair", "klass": "humanM", "itemkey": 999}])")
        .Add("GameFixRewardItem", R"([{"fixstat": 101, "itemkey": 5001}, {"fixstat": 102, "itemkey": 5002},
                                      {"fixstat": 201, "itemkey": 6001}, {"fixstat": 301, "itemkey": 7001}])")
        .Add("GameCharClothesData", R"([{"primaryKey": "0_humanM_0", "body": 201, "arm": 888, "sword": 301}])")
        .Open();
    slot_._klassStr = "humanM";
    slot_._actorDataKey = 1;
    slot_._faceDataKey = 2;
    slot_._hairDataKey = 3;
  }
  void TearDown() override {
    EngineTest::TearDown();
    LobbyActorServices::Install(nullptr);
  }
  tablebuilder::FixtureTables tables_;
  LobbyActorServices actors_;
  CreateCustumActorSlot slot_;
};

TEST_F(ActorSlotTest, PresetItemsSkipMissingRows) {
  // heada, body (arm's reward row is missing), face; the hair's reward row is missing.
  EXPECT_EQ(slot_.GetItemKeys(0), std::vector<int>({5001, 6001, 5002}));
  EXPECT_EQ(slot_.GetItemKeys(3), std::vector<int>({5001, 5002}));  // no outfit row
  EXPECT_EQ(slot_.GetWeaponItemKey(WeaponItemType::Sword), 7001);
  EXPECT_EQ(slot_.GetWeaponItemKey(WeaponItemType::Bow), -1);
  EXPECT_EQ(slot_.GetWeaponItemKey(WeaponItemType::Fist), -1);
}

TEST_F(ActorSlotTest, WeaponPreviewWearsThePresetPlusTheWeaponAndClearRemovesTheActor) {
  slot_.LoadModel(true);
  ASSERT_TRUE(slot_.HasActor());
  const std::int64_t id = slot_._dummyActor;
  actors_.FinishLoading(id);
  EXPECT_FLOAT_EQ(actors_.Find(id)->centreSocketHeight, 0.85f);
  slot_.ChangeWeapon(WeaponItemType::Sword);
  EXPECT_EQ(actors_.Find(id)->itemKeys, std::vector<int>({5001, 6001, 5002, 7001}));
  slot_.ChangeWeapon(WeaponItemType::Fist);
  EXPECT_EQ(actors_.Find(id)->itemKeys, std::vector<int>({5001, 6001, 5002}));
  slot_.Clear();
  EXPECT_FALSE(actors_.Exists(id));
  EXPECT_EQ(slot_._weaponItemType, WeaponItemType::Fist);
  slot_.LoadModel(true);
  EXPECT_TRUE(slot_.HasActor());
  EXPECT_NE(slot_._dummyActor, id);
}

}  // namespace
