// The common pattern of the row classes, shown on a few of them: new, shared,
// pooled and cached rows, short and long stored records, and the start-up
// preload with its clearing.

#include <gtest/gtest.h>

#include <functional>
#include <set>

#include "data/rows/GameAnimationBlendData.h"
#include "data/rows/testing/SkillRowsTestSupport.h"
#include "data/store/GameDB.h"
#include "data/store/RecordError.h"
#include "data/tables/GameAffectorModulesData.h"
#include "data/tables/GameBuffData.h"
#include "data/tables/GameConstellationData.h"
#include "data/tables/GameDeathPhysicsData.h"
#include "data/tables/GameDistanceMarkTypeData.h"
#include "data/tables/GameFaceType.h"
#include "data/tables/GameFoodExpData.h"
#include "data/tables/GameNpcType.h"
#include "data/tables/GameSkillData.h"
#include "data/tables/GameSkillLineActData.h"
#include "data/tables/GameSkillWeaponType.h"
#include "data/tables/GameSmRankData.h"
#include "data/tables/GameSmReviveData.h"
#include "data/tables/GameSmStoneData.h"
#include "data/tables/GameStampTypeData.h"

namespace {

using skillrows::RawRow;
using skillrows::RowsTest;

class SkillRowsPattern : public RowsTest {};

// One shared-row class: its table, the keys of two rows and a missing key,
// and how to read a distinguishing member.
struct SharedCase {
  // Shown by SCOPED_TRACE, so a failure inside the loop tells which class it came from.
  const char* name;
  const char* table;
  // The JSON rows must include keys 1 and 2 and leave out 99, since the loop looks up those three.
  const char* rows;
  // Returning the base pointer lets lambdas over unrelated row classes fit one function type.
  std::function<std::shared_ptr<RowBase>(int)> findNew;
  std::function<std::shared_ptr<RowBase>(int)> findShared;
  // Its value must differ between rows 1 and 2, or the check that the shared row changed would
  // fail.
  const char* member;
};

// Reads a member as text, so that numbers and strings compare alike. A null row stops at the first
// operand, records a failure and yields "". ASSERT_TRUE is not usable here because the function
// returns a value.
std::string Member(const std::shared_ptr<RowBase>& row, const char* name) {
  std::string text;
  EXPECT_TRUE(row && row->TryGetMemberText(name, text));
  return text;
}

TEST_F(SkillRowsPattern, SharedRowsAreOneObjectAndNewRowsAreFresh) {
  const std::vector<SharedCase> cases = {
      {"skill", "GameSkillData", R"([{"key": 1, "skillIcon": "a"}, {"key": 2, "skillIcon": "b"}])",
       [](int k) { return GameSkillData::Find(k); }, [](int k) { return GameSkillData::Find_Single(k); },
       "skillIcon"},
      {"weapon type", "GameSkillWeaponType", R"([{"index": 1, "iconRes": "a"}, {"index": 2, "iconRes": "b"}])",
       [](int k) { return GameSkillWeaponType::Find(k); }, [](int k) { return GameSkillWeaponType::Find_Single(k); },
       "iconRes"},
      {"npc type", "GameNpcType", R"([{"key": 1, "stringKey": "a"}, {"key": 2, "stringKey": "b"}])",
       [](int k) { return GameNpcType::Find(k); }, [](int k) { return GameNpcType::FindSingle(k); }, "stringKey"},
      {"stamp type", "GameStampTypeData", R"([{"stampType": 1, "Name": "a"}, {"stampType": 2, "Name": "b"}])",
       [](int k) { return GameStampTypeData::Find(k); }, [](int k) { return GameStampTypeData::Find_Single(k); },
       "Name"},
      {"revive", "GameSmReviveData", R"([{"key": 1, "itemkey": 10}, {"key": 2, "itemkey": 20}])",
       [](int k) { return GameSmReviveData::Find(k); }, [](int k) { return GameSmReviveData::Find_Single(k); },
       "itemkey"},
  };
  // The tables are added first and opened together, after which the second loop runs the same
  // checks on each class.
  for (const auto& c : cases) tables.Add(c.table, c.rows);
  tables.Open();
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const auto a = c.findNew(1);
    const auto b = c.findNew(1);
    ASSERT_TRUE(a && b);
    // Both rows of key 1 are still held, so different addresses prove two separate objects.
    EXPECT_NE(a, b);
    EXPECT_EQ(c.findNew(99), nullptr);

    const auto first = c.findShared(1);
    ASSERT_TRUE(first);
    // The text is copied out now because the next shared lookup overwrites the object that first
    // points to.
    const std::string firstValue = Member(first, c.member);
    const auto second = c.findShared(2);
    EXPECT_EQ(first, second);
    // Read through the old pointer, the value has moved on to row 2: "a" became "b" for the skill,
    // and 10 became 20 for the revive row.
    EXPECT_NE(Member(first, c.member), firstValue);
    // A miss gives null and leaves the shared row as the last hit made it.
    EXPECT_EQ(c.findShared(99), nullptr);
    // After the miss on 99 the shared row still equals a fresh read of key 2.
    EXPECT_EQ(Member(first, c.member), Member(c.findNew(2), c.member));
  }
}

TEST_F(SkillRowsPattern, ShortRecordsLeaveTheMissingMembersAtTheirDefaults) {
  // Row 1 is full; row 2 holds only key and originSkill, as an older layout would.
  const std::string full = R"({"key": 1, "originSkill": 5, "skillIcon": "icon", "skillLineKeyArray": [7]})";
  const std::string shortRow = R"({"key": 2, "originSkill": 6})";
  // The record of row 2 is cut down to its first two members, so its bytes end before skillIcon.
  skillrows::WriteRawTable(tables.Dir(), "GameSkillData",
                           {{full, {}},
                            {shortRow, skillrows::Shortened<GameSkillData>(
                                           skillrows::RecordOf("GameSkillData", shortRow), 2)}});
  // The table was written straight into the directory, so the store is just initialized here,
  // without Add and Open.
  tables.Initialize();

  const auto fresh = GameSkillData::Find(2);
  ASSERT_TRUE(fresh);
  EXPECT_EQ(fresh->originSkill, 6);
  // A text member absent from the record stays null.
  EXPECT_TRUE(fresh->skillIcon.IsNull());
  EXPECT_FALSE(fresh->IsLineActKeyArray());

  // The shared row held row 1 just before: none of it shows through.
  ASSERT_TRUE(GameSkillData::Find_Single(1));
  // Row 1 filled the shared object with "icon" and the array [7]. A short record does not reach
  // those members, so they must be reset before reading.
  const auto shared = GameSkillData::Find_Single(2);
  ASSERT_TRUE(shared);
  EXPECT_TRUE(shared->skillIcon.IsNull());
  EXPECT_FALSE(shared->skillLineKeyArray);

  // Nor does a pool row's earlier use.
  auto pooled = GameSkillData::GET();
  pooled->skillIcon = "left over";
  GameSkillData::RELEASE(pooled);
  // The released row is last in the queue, so one less than the count is the number of rows ahead
  // of it. Taking that many makes the next GET return it.
  const std::size_t ahead = GameSkillData::POOLS.Count() - 1;
  for (std::size_t i = 0; i < ahead; ++i) GameSkillData::GET();
  const auto again = GameSkillData::GET();
  EXPECT_EQ(again, pooled);
  // The text was set before the release, so it has to be wiped somewhere between RELEASE and the
  // row's next use.
  EXPECT_TRUE(again->skillIcon.IsNull());
}

// A record that is too short is accepted, but one that is too long raises RecordError from all
// three kinds of lookup. It is not reported as null, which stands for a missing key.
TEST_F(SkillRowsPattern, ARecordWithMoreMembersThanTheClassFailsTheLookup) {
  const std::string row = R"({"key": 3})";
  skillrows::WriteRawTable(tables.Dir(), "GameSkillData",
                           {{row, skillrows::Lengthened(skillrows::RecordOf("GameSkillData", row))}});
  tables.Initialize();
  EXPECT_THROW(GameSkillData::Find(3), RecordError);
  EXPECT_THROW(GameSkillData::Find_Single(3), RecordError);
  EXPECT_THROW(GameSkillData::FindAll(), RecordError);
  // The shared row is still a row after the failure.
  ASSERT_TRUE(GameSkillData::SingleData.Get());
}

TEST_F(SkillRowsPattern, ThePoolHandsOutBatchesInCreationOrder) {
  const auto first = GameSkillData::GET();
  // The first GET on an empty pool creates 30 rows and hands out one, leaving 29. The figure
  // depends on the pool being empty when the test starts.
  EXPECT_EQ(GameSkillData::POOLS.Count(), 29u);
  std::set<GameSkillData*> seen{first.get()};
  // The batch is created in one go, so its thirty addresses differ even though the loop drops each
  // pointer at once. A dropped row does not return to the pool; that takes RELEASE.
  for (int i = 0; i < 29; ++i) seen.insert(GameSkillData::GET().get());
  EXPECT_EQ(seen.size(), 30u);
  EXPECT_EQ(GameSkillData::POOLS.Count(), 0u);
  // The thirty-first request finds the pool empty and creates the next batch, again leaving 29.
  GameSkillData::GET();
  EXPECT_EQ(GameSkillData::POOLS.Count(), 29u);
  // A row handed back queues behind the others.
  GameSkillData::RELEASE(first);
  // Releasing null is ignored: the count rises from 29 to 30 for the one real row and not to 31.
  GameSkillData::RELEASE(nullptr);
  EXPECT_EQ(GameSkillData::POOLS.Count(), 30u);
  // The 29 rows left from the second batch come out first, then the released row, so the pool is a
  // queue and not a stack.
  for (int i = 0; i < 29; ++i) EXPECT_NE(GameSkillData::GET(), first);
  EXPECT_EQ(GameSkillData::GET(), first);
}

TEST_F(SkillRowsPattern, CachedLookupsReadAKeyOnceUntilTheCacheIsCleared) {
  tables.Add("GameDeathPhysicsData", R"([{"key": 4, "PhysicsValue_Min": 2, "PhysicsValue_Max": 2}])").Open();
  const auto row = GameDeathPhysicsData::Find(4);
  ASSERT_TRUE(row);
  EXPECT_EQ(GameDeathPhysicsData::Find(99), nullptr);
  // The miss on 99 is not remembered; key 4 is the one entry.
  EXPECT_EQ(GameDeathPhysicsData::Caches.size(), 1u);
  // A cached key needs no store any more.
  GameDB::Cleanup(false);
  // The argument false closes the store but leaves the caches filled, so the same object comes
  // back.
  EXPECT_EQ(GameDeathPhysicsData::Find(4), row);
  tables.Initialize();
  // Reopening the store does not by itself drop cached rows, so the cache is cleared explicitly to
  // force a new read.
  GameDeathPhysicsData::ClearCache();
  const auto reread = GameDeathPhysicsData::Find(4);
  ASSERT_TRUE(reread);
  // The old row is still held, so its address cannot be reused and a different pointer proves a
  // new object.
  EXPECT_NE(reread, row);
}

TEST_F(SkillRowsPattern, TheStartUpPreloadFillsAndTheClearingEmptiesTheCaches) {
  // The true passed to Open turns the preload on. The blend table differs from the rest: its
  // single row carries a JSON document as text, hence the escaped quotes.
  tables.Add("GameSkillLineActData", R"([{"key": 1}, {"key": 2}])")
      .Add("GameDistanceMarkTypeData", R"([{"index": 3}, {"index": 1}])")
      .Add("GameAffectorModulesData", R"([{"key": 7, "actorStop": true}])")
      .Add("GameConstellationData", R"([{"key": 1}])")
      .Add("GameFoodExpData", R"([{"key": 5, "exp": 50}])")
      .Add("GameSmRankData", R"([{"rank": 1, "maxLv": 30}])")
      .Add("GameSmStoneData", R"([{"key": 1}, {"key": 2}])")
      .Add("GameBuffData", R"([{"key": 1}])")
      .Add("GameDeathPhysicsData", R"([{"key": 2}])")
      .Add("GameAnimationBlendListDB", R"([{"key": "JSON_DATA", "jsonData": "{\"animBlendList\": [{\"fileName\": \"a\"}]}"}])")
      .Open({}, true);
  // These caches are inspected before any lookup of theirs, so what they hold came from the
  // preload.
  EXPECT_EQ(GameSkillLineActData::CachedData.size(), 2u);
  EXPECT_EQ(GameDistanceMarkTypeData::GetNumCached(), 2);
  EXPECT_NE(GameAffectorModulesData::Find(7), nullptr);
  EXPECT_EQ(GameConstellationData::Caches.size(), 1u);
  EXPECT_NE(GameFoodExpData::Find(5), nullptr);
  EXPECT_EQ(GameSmRankData::MaxRank(), 1);
  EXPECT_EQ(GameSmStoneData::TOTAL_COUNT, 2);
  // The name "a" is the fileName inside the embedded JSON, not a row key of the table.
  EXPECT_NE(GameAnimationBlendData::GetAnimTrans("a"), nullptr);
  // These two lookups make sure both caches hold a row, so finding them empty after the clearing
  // means something.
  ASSERT_NE(GameBuffData::Find(1), nullptr);
  ASSERT_NE(GameDeathPhysicsData::Find(2), nullptr);

  // With true the cleanup empties the caches as well as closing the store, so a lookup can no
  // longer be answered from either.
  GameDB::Cleanup(true);
  EXPECT_TRUE(GameSkillLineActData::CachedData.empty());
  EXPECT_EQ(GameDistanceMarkTypeData::GetNumCached(), 0);
  EXPECT_EQ(GameAffectorModulesData::Find(7), nullptr);
  // The highest rank and the stone total are kept as values beside the rows, so they too must fall
  // back to 0.
  EXPECT_EQ(GameSmRankData::MaxRank(), 0);
  EXPECT_EQ(GameSmStoneData::TOTAL_COUNT, 0);
  EXPECT_EQ(GameAnimationBlendData::GetAnimTrans("a"), nullptr);
  EXPECT_TRUE(GameBuffData::CacheBuffData.empty());
  EXPECT_TRUE(GameDeathPhysicsData::Caches.empty());
  // Constellations and food experience are not among the clearing's steps.
  EXPECT_EQ(GameConstellationData::Caches.size(), 1u);
}

}  // namespace
