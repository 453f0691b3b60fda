// Servant stones, skins, ranks, revival and quest rows, item switches,
// experience tables, constellations and stamps.

#include <gtest/gtest.h>

#include "data/rows/testing/SkillRowsTestSupport.h"
#include "data/store/GameDB.h"
#include "data/tables/GameConstellationData.h"
#include "data/tables/GameFoodExpData.h"
#include "data/tables/GameItemSwitch.h"
#include "data/tables/GameSmQuestContents.h"
#include "data/tables/GameSmRankData.h"
#include "data/tables/GameSmReviveData.h"
#include "data/tables/GameSmStoneData.h"
#include "data/tables/GameSmStoneSkinData.h"
#include "data/tables/GameStampData.h"
#include "data/tables/GameStampExpData.h"
#include "data/tables/GameStampTypeData.h"
#include "data/tables/GamelvUpNeedExpPocketMonData.h"

namespace {

using skillrows::RowsTest;

class ServantRows : public RowsTest {};

// Covers the two ways to reach a stone, by its own key and by its actor, and the row count kept in
// TOTAL_COUNT. 5000000000 does not fit 32 bits, so it also checks that smSummonItemValue is read
// at full width.
TEST_F(ServantRows, StonesByItemKeyAndActorKeyShareOneRow) {
  tables.Add("GameSmStoneData", R"([{"key": 900, "stonePieceKey": 901, "smSummonItemValue": 5000000000, "actorKey": 70},
                                    {"key": 910, "stonePieceKey": 911, "actorKey": 71}])")
      .Open();
  EXPECT_EQ(GameSmStoneData::FindByItemKey(901), nullptr);  // the stone's key, not its piece
  EXPECT_EQ(GameSmStoneData::FindByItemKey(900)->smSummonItemValue, 5000000000LL);
  EXPECT_EQ(GameSmStoneData::FindByActorKey(71)->key, 910);
  const auto a = GameSmStoneData::FindByItemKey_Single(900);
  const auto b = GameSmStoneData::FindByActorKey_Single(71);
  // Both _Single lookups fill the same static row, so the second one overwrites what the first
  // returned: a was stone 900 and now reads 910. A caller that needs two stones at once has to use
  // the lookups without _Single.
  EXPECT_EQ(a, b);
  EXPECT_EQ(a->key, 910);

  EXPECT_EQ(GameSmStoneData::GetCount(), 2);
  GameSmStoneData::Clear();
  // Clear only forgets the number; the next GetCount finds the two stored rows again.
  EXPECT_EQ(GameSmStoneData::TOTAL_COUNT, 0);
  EXPECT_EQ(GameSmStoneData::GetCount(), 2);
}

TEST_F(ServantRows, AnEmptyStoneTableIsCountedAgain) {
  tables.Add("GameSmStoneData", "[]").Open();
  EXPECT_EQ(GameSmStoneData::GetCount(), 0);
  // An empty table leaves the same 0 here that Clear sets, so the field alone cannot tell a
  // counted empty table from one not counted yet.
  EXPECT_EQ(GameSmStoneData::TOTAL_COUNT, 0);
}

TEST_F(ServantRows, RanksKeepTheLastRowOfEachRank) {
  // Rank 2 is stored twice, with maxLv 40 and then 45; the later row has to win, which gives 45
  // below.
  tables.Add("GameSmRankData", R"([{"rank": 1, "maxLv": 30}, {"rank": 2, "maxLv": 40}, {"rank": 2, "maxLv": 45}])")
      .Add("GameSmStoneSkinData", R"([{"index": 1, "key": 70}, {"index": 2, "key": 70, "is_pictorial_skin": true}])")
      .Open();
  // The rank lookups answer from the preloaded data only, so before ReadAll even a stored rank
  // gives 0, the same answer as for an unknown rank.
  EXPECT_EQ(GameSmRankData::GetMaxLevelByRank(2), 0);
  GameSmRankData::ReadAll();
  // The highest rank, not the number of rows, which is 3.
  EXPECT_EQ(GameSmRankData::MaxRank(), 2);
  EXPECT_EQ(GameSmRankData::GetMaxLevelByRank(2), 45);
  EXPECT_EQ(GameSmRankData::GetMaxLevelByRank(3), 0);
  GameSmRankData::Clear();
  EXPECT_EQ(GameSmRankData::MaxRank(), 0);
  EXPECT_EQ(GameSmRankData::GetMaxLevelByRank(1), 0);

  const auto skins = GameSmStoneSkinData::FindAll();
  ASSERT_EQ(skins.size(), 2u);
  EXPECT_TRUE(skins[1]->is_pictorial_skin);
  // Each FindAll call builds new rows, so the same position in two results holds different
  // objects.
  EXPECT_NE(GameSmStoneSkinData::FindAll()[0], skins[0]);
}

TEST_F(ServantRows, RevivalCostsByRank) {
  // In row 5 the column of each rank holds the rank's own number, so the loop can expect the pair
  // (300, rank) for ranks 1 to 7.
  tables.Add("GameSmReviveData", R"([{"key": 5, "itemkey": 300, "Rank1": 1, "Rank2": 2, "Rank3": 3, "Rank4": 4,
                                      "Rank5": 5, "Rank6": 6, "Rank7": 7},
                                     {"key": 6, "itemkey": 301, "Rank1": 10}])")
      .Open();
  // Kept across the loop to show the side effect: it points at row 6 here, and the lookups of key
  // 5 turn the same object into row 5.
  const auto earlier = GameSmReviveData::Find_Single(6);
  ASSERT_TRUE(earlier);
  for (int rank = 1; rank <= 7; ++rank) {
    EXPECT_EQ(GameSmReviveData::GetItemAndValueByRankAndLevel(rank, 5), std::make_pair(300, rank));
  }
  // That lookup is a shared-row lookup too.
  EXPECT_EQ(earlier->key, 5);
  const auto row = GameSmReviveData::Find(5);
  // The two helpers treat a rank outside 1 to 7 differently. GetValueByRank falls back to the
  // Rank1 value, here 1, while GetItemAndValueByRankAndLevel answers (0, 0), as it also does for
  // the unknown key 9.
  EXPECT_EQ(GameSmReviveData::GetValueByRank(*row, 0), 1);
  EXPECT_EQ(GameSmReviveData::GetValueByRank(*row, 8), 1);
  EXPECT_EQ(GameSmReviveData::GetValueByRank(*row, 7), 7);
  EXPECT_EQ(GameSmReviveData::GetItemAndValueByRankAndLevel(0, 5), std::make_pair(0, 0));
  EXPECT_EQ(GameSmReviveData::GetItemAndValueByRankAndLevel(8, 5), std::make_pair(0, 0));
  EXPECT_EQ(GameSmReviveData::GetItemAndValueByRankAndLevel(1, 9), std::make_pair(0, 0));
}

TEST_F(ServantRows, QuestContentsAndItemSwitches) {
  // Both rows share typeValue01 "Q100", so only the pair with contentsType picks one of them. The
  // text is matched with its letter case: "q100" finds nothing.
  tables.Add("GameSmQuestContents", R"([{"contentsType": "smstone_get", "typeValue01": "Q100", "actorKey": 70,
                                         "Stone_Rankup_2": 3},
                                        {"contentsType": "smstone_evolution", "typeValue01": "Q100", "Mana_Rankup_2": 9}])")
      .Add("GameItemSwitch", R"([{"Tier": 2, "itemkey": 55, "switchValue": 4}])")
      .Open();
  EXPECT_EQ(GameSmQuestContents::Find("Q100", "smstone_get")->Stone_Rankup_2, 3);
  EXPECT_EQ(GameSmQuestContents::Find_Single("Q100", "smstone_evolution")->Mana_Rankup_2, 9);
  EXPECT_EQ(GameSmQuestContents::Find("q100", "smstone_get"), nullptr);
  EXPECT_EQ(GameItemSwitch::FindSingle(2)->itemkey, 55);
  EXPECT_EQ(GameItemSwitch::Find(3), nullptr);
}

TEST_F(ServantRows, ExperienceTables) {
  tables.Add("GamelvUpNeedExpPocketMonData", R"([{"key": 1, "needExp": 10}, {"key": 2, "needExp": 25}])")
      .Add("GameFoodExpData", R"([{"key": 7, "exp": 100}, {"key": 8, "exp": 250}])")
      .Add("GameStampExpData", R"([{"key": 1, "stampNeedExp": 5}, {"key": 2, "stampNeedExp": 9}])")
      .Open();
  const auto a = GamelvUpNeedExpPocketMonData::FindAll();
  const auto b = GamelvUpNeedExpPocketMonData::FindAll();
  ASSERT_EQ(a.size(), 2u);
  EXPECT_EQ(a[1]->needExp, 25);
  // Two FindAll results share no rows, so changing one list cannot show up in the other.
  EXPECT_NE(a[0], b[0]);
  EXPECT_EQ(GameStampExpData::FindAll()[1]->stampNeedExp, 9);

  EXPECT_EQ(GameFoodExpData::Find(7), nullptr);  // before the preload
  // Run twice to check that a repeated preload replaces the cached rows; appending would leave 4
  // instead of 2.
  GameFoodExpData::ReadAll();
  GameFoodExpData::ReadAll();
  EXPECT_EQ(GameFoodExpData::Cached.size(), 2u);
  EXPECT_EQ(GameFoodExpData::Find(8)->exp, 250);
  EXPECT_EQ(GameFoodExpData::Find(9), nullptr);
}

TEST_F(ServantRows, ConstellationsAndStamps) {
  tables.Add("GameConstellationData", R"([{"key": 1, "icon": "aries", "conSkill06": 66}, {"key": 2, "icon": ""}])")
      .Add("GameStampTypeData", R"([{"stampType": 1, "Name": "Red"}, {"stampType": 2, "Name": "Blue"}])")
      .Add("GameStampData", R"([{"stampType": 1, "stampSkill": 10, "stampStep": 1, "nextStepConditionLv": 0},
                                {"stampType": 1, "stampSkill": 10, "stampStep": 2, "nextStepConditionLv": 5},
                                {"stampType": 1, "stampSkill": 11, "stampStep": 2, "nextStepConditionLv": 8}])")
      .Open();
  // The second preload must not double the list, which still holds 2 rows.
  GameConstellationData::ReadAll();
  GameConstellationData::ReadAll();
  ASSERT_EQ(GameConstellationData::GetCache().size(), 2u);
  const auto& aries = *GameConstellationData::Caches[0];
  EXPECT_EQ(aries.conSkill06, 66);
  EXPECT_EQ(aries.GetBigIconPath(), "UI/Mirel/Horoscope_icon/aries.png");
  EXPECT_EQ(aries.GetSmallIconPath(), "UI/Mirel/Horoscope_icon/aries_s.png");
  // An empty icon gets no special treatment; the suffix is simply joined on, which leaves "_s.png"
  // as the file name.
  EXPECT_EQ(GameConstellationData::Caches[1]->GetSmallIconPath(), "UI/Mirel/Horoscope_icon/_s.png");

  EXPECT_EQ(GameStampTypeData::FindAll().size(), 2u);
  const auto step2 = GameStampData::Find(1, 10, 2);
  ASSERT_TRUE(step2);
  EXPECT_EQ(step2->nextStepConditionLv, 5);
  // The last argument is matched against nextStepConditionLv within one type and skill. 5 finds
  // step 2, while 6 finds nothing: skill 10 has no such row, and the 8 of skill 11 does not count.
  EXPECT_EQ(GameStampData::FindNextLv(1, 10, 5)->stampStep, 2);
  EXPECT_EQ(GameStampData::FindNextLv(1, 10, 6), nullptr);
  // The arguments are stamp type and step, so both skills' step 2 rows come back; swapped to (2,
  // 1) they match nothing.
  EXPECT_EQ(GameStampData::FindAll(1, 2).size(), 2u);
  EXPECT_EQ(GameStampData::FindAll().size(), 3u);
  EXPECT_TRUE(GameStampData::FindAll(2, 1).empty());
  // The lowest step above the one given, of that skill only.
  EXPECT_EQ(GameStampData::Find_StepGt(1, 0, 10)->stampStep, 1);
  // Here the step comes before the skill, unlike in Find, where the skill comes first. The
  // comparison is strict: 1 leads to step 2, and 2 has no successor.
  EXPECT_EQ(GameStampData::Find_StepGt(1, 1, 10)->stampStep, 2);
  EXPECT_EQ(GameStampData::Find_StepGt(1, 2, 10), nullptr);
  EXPECT_EQ(GameStampData::Find_StepGt(1, 1, 11)->stampStep, 2);
}

}  // namespace
