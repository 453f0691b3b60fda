/*
 * Tests the caps, hits and misses of GameDataCache and the kept texts of GameStringCommon against
 * small in-memory tables. The fixture opens the tables, empties the shared cache and sets model
 * paths by actor key. Both singletons are released after each test, so no cached entry reaches the
 * next one.
 */
#include <gtest/gtest.h>

#include "data/store/GameDB.h"
#include "services/testing/MemberRow.h"
#include "services/testing/RecordingSkillRows.h"
#include "data/strings/GameDataCache.h"
#include "data/strings/GameStringCommon.h"
#include "data/strings/StringsTestSupport.h"

namespace {

// The class name is capitalised on purpose for the path test, which expects it in lower case.
std::shared_ptr<RowBase> ActorRow(int key) {
  return std::make_shared<MemberRow>(MemberRow{{"key", std::to_string(key)}, {"klass", "Warrior"}});
}

// An actor whose answers are plain fields; left as constructed, it has no actor row.
class FakeActor : public CachedActor {
 public:
  std::shared_ptr<const RowBase> GameActorRow() const override { return row; }
  bool NpcTypeIsLoadModelPC() const override { return pc; }
  std::int32_t NpcTypeGroup() const override { return group; }
  std::shared_ptr<RowBase> row;
  bool pc = false;
  std::int32_t group = 0;
};

class Caches : public StringsTest {
 protected:
  void SetUp() override {
    StringsTest::SetUp();
    std::string actorRows = "[";
    // Builds keys 1 to 50, just enough existing rows to fill the actor map to its cap.
    for (int key = 1; key <= 50; ++key) actorRows += (key > 1 ? ", {\"key\": " : "{\"key\": ") + std::to_string(key) + "}";
    tables.Add("GameStringData_Eng", R"([{"key": "nick_a", "text": "Alpha"}, {"key": "popUp_btn_use", "text": "Use"},
                                         {"key": "searchUI_ALL", "text": ""}])")
        .Add("GameActorData", actorRows + "]")
        .Open();
    cache = GameDataCache::getDefault();
    cache->Clear();
    // Key 1 is a player model, key 2 a monster, and key 3 a path without a folder.
    actors.models = {{"1", "Chr/Pc/pc01/pc01_body"}, {"2", "Chr/Mon/wolf/wolf_body"}, {"3", "flat"}};
  }
  void TearDown() override {
    GameDataCache::ReleaseDefault();
    GameStringCommon::ReleaseDefault();
  }
  RecordingSkillRows actors;
  ScopedFace<SkillRowsFace> actorsFace{&actors};
  GameDataCache* cache = nullptr;
};

TEST_F(Caches, ActorRowsAreCachedUpToTheCap) {
  std::shared_ptr<GameActorData> row;
  EXPECT_FALSE(cache->TryGetActorData(0, row));
  EXPECT_FALSE(row);
  EXPECT_FALSE(cache->TryGetActorData(52, row));  // no such row
  // Neither failed lookup leaves an entry behind.
  EXPECT_EQ(cache->ActorDataCount(), 0u);
  ASSERT_TRUE(cache->TryGetActorData(1, row));
  const std::shared_ptr<GameActorData> first = row;
  EXPECT_EQ(first->key, 1);
  // Together with key 1 this makes 49 entries, one below the cap, so the next lookup of key 1 is
  // still a hit.
  for (int key = 2; key <= 49; ++key) EXPECT_TRUE(cache->TryGetActorData(key, row));
  ASSERT_TRUE(cache->TryGetActorData(1, row));
  EXPECT_EQ(row, first) << "a cached key answers with the same row";
  // The size is 49 when checked, so nothing is emptied and this row becomes the 50th.
  EXPECT_TRUE(cache->TryGetActorData(50, row));
  EXPECT_EQ(cache->ActorDataCount(), 50u);
  // The next lookup, of any key, empties the full map first and reads anew.
  ASSERT_TRUE(cache->TryGetActorData(1, row));
  // Holding first keeps the old row alive, so the new row cannot reuse its address and the
  // comparison is reliable.
  EXPECT_NE(row, first);
  EXPECT_EQ(row->key, 1);
  EXPECT_EQ(cache->ActorDataCount(), 1u);
}

TEST_F(Caches, NicknamesKeepTheMissMarkerUntilEmptied) {
  std::string text;
  EXPECT_TRUE(cache->TryGetNickNameStr("nick_a", text));
  EXPECT_EQ(text, "Alpha");
  EXPECT_TRUE(cache->TryGetNickNameStr("nick_missing", text));
  EXPECT_EQ(text, "W!nick_missing");
  EXPECT_EQ(cache->NickNameCount(), 2u);
  // Two entries are there already, so 98 more distinct keys reach the cap of 100.
  for (int i = 0; i < 98; ++i) cache->TryGetNickNameStr("n" + std::to_string(i), text);
  EXPECT_EQ(cache->NickNameCount(), 100u);
  // The full map is emptied before the search, so even this cached key is looked up again and ends
  // as the sole entry.
  cache->TryGetNickNameStr("nick_a", text);
  EXPECT_EQ(cache->NickNameCount(), 1u);
}

// Covers the naming rules: player models use the class, monsters the folder, and shadows the class
// but without an override controller.
TEST_F(Caches, AnimationControllerPaths) {
  FakeActor pc;
  pc.row = ActorRow(1);
  pc.pc = true;
  NullableString controller;
  std::string blend;
  ASSERT_TRUE(cache->TryGetAnimationCtrl(&pc, "sword", controller, blend));
  EXPECT_EQ(controller, "Chr/Pc/pc01/AnimCtrl_warrior_sword.overrideController");
  EXPECT_EQ(blend, "AnimCtrl_warrior_sword_Blend.controller");
  ASSERT_TRUE(cache->TryGetAnimationCtrl(&pc, "", controller, blend));
  EXPECT_EQ(controller, "Chr/Pc/pc01/AnimCtrl_warrior.overrideController");
  EXPECT_EQ(blend, "AnimCtrl_warrior_Blend.controller");

  FakeActor wolf;
  wolf.row = ActorRow(2);
  ASSERT_TRUE(cache->TryGetAnimationCtrl(&wolf, "", controller, blend));
  EXPECT_TRUE(controller.IsNull());
  EXPECT_EQ(blend, "AnimCtrl_wolf_Blend.controller");
  FakeActor shadow = wolf;
  shadow.group = GameDataCache::TYPE_GROUP_SHADOW;
  // The shadow has the same actor key and item type as the wolf, and the cache key is made of just
  // these two. Without emptying the cache, the wolf's paths would be returned.
  cache->Clear();
  ASSERT_TRUE(cache->TryGetAnimationCtrl(&shadow, "", controller, blend));
  EXPECT_TRUE(controller.IsNull());
  EXPECT_EQ(blend, "AnimCtrl_warrior_Blend.controller");

  std::string monster;
  EXPECT_TRUE(cache->TryGetMonsterAnimationCtrl(wolf.row.get(), monster));
  EXPECT_EQ(monster, "AnimCtrl_wolf_Blend.controller");
  // A failed lookup also empties the output, so the wolf path from the call before does not
  // remain.
  EXPECT_FALSE(cache->TryGetMonsterAnimationCtrl(nullptr, monster));
  EXPECT_EQ(monster, "");
  FakeActor none;
  EXPECT_FALSE(cache->TryGetAnimationCtrl(&none, "sword", controller, blend));
  EXPECT_EQ(blend, "");
  // A model outside any folder names no controllers.
  FakeActor flat;
  flat.row = ActorRow(3);
  EXPECT_FALSE(cache->TryGetAnimationCtrl(&flat, "", controller, blend));
  EXPECT_FALSE(cache->TryGetMonsterAnimationCtrl(flat.row.get(), monster));
}

TEST_F(Caches, CommonTextsAreLookedUpOnceUntilCleared) {
  GameStringCommon* common = GameStringCommon::getDefault();
  EXPECT_EQ(common->Common_inven_use(), "Use");
  // This key is not in the table, so the miss marker with the key is expected.
  EXPECT_EQ(common->Common_inven_equip(), "W!smUI_equipOK");
  EXPECT_EQ(common->SearchUIAllStr(), "");
  GameDB::Cleanup(false);
  // The text is held by GameStringCommon, so cleaning up the store does not change it.
  EXPECT_EQ(common->Common_inven_use(), "Use");
  common->Clear();
  EXPECT_EQ(common->Common_inven_use(), "Use");  // the Eng cache of the string table answers
  EXPECT_EQ(common->SearchUIAllStr(), "");         // an empty text is asked for on every read
}

}  // namespace
