/*
 * Checks the row lookups of the string, emotion, dialogue and banned-word tables. Each test adds
 * its rows as JSON to the fixture's tables and opens them as the store before its first lookup.
 * Much of the checking concerns ownership: a single-row lookup refills one row shared by its
 * class, while other lookups hand out new rows. The rest covers misses, store order and what is
 * remembered between calls.
 */
#include <gtest/gtest.h>

#include <string>

#include "data/store/GameDB.h"
#include "data/store/LegacyStringHash.h"
#include "data/store/testdata/LogCapture.h"
#include "data/strings/GameBanTextData.h"
#include "data/strings/GameEmotionCostumeRandomData.h"
#include "data/strings/GameEmotionData.h"
#include "data/strings/GameNPCFreeTalkData.h"
#include "data/strings/GameStringGroupData.h"
#include "data/strings/GameStringTooltipData.h"
#include "data/strings/NPCSceneData.h"
#include "data/strings/ScenarioStringData.h"
#include "data/strings/StringsTestSupport.h"

namespace {

using StringTables = StringsTest;

// Find_Single refills one shared row, so a and b are the same object and a->tableKey00 turns from
// 5 to 6 at the second hit. The miss in between returns null and leaves the row as it was. Find
// gives a separate row for each call.
TEST_F(StringTables, TooltipRowsSharedAndNew) {
  tables.Add("GameStringTooltipData", R"([{"key": "tip_a", "tableKey00": 5, "tableValue00": "v"},
                                          {"key": "tip_b", "tableKey00": 6}])")
      .Open();
  const auto a = GameStringTooltipData::Find_Single("tip_a");
  ASSERT_TRUE(a);
  EXPECT_EQ(a->tableKey00, 5);
  EXPECT_FALSE(GameStringTooltipData::Find_Single("missing"));
  EXPECT_EQ(GameStringTooltipData::SingleData->key, "tip_a");
  const auto b = GameStringTooltipData::Find_Single("tip_b");
  EXPECT_EQ(a, b);
  EXPECT_EQ(a->tableKey00, 6);
  const auto n1 = GameStringTooltipData::Find("tip_a");
  const auto n2 = GameStringTooltipData::Find("tip_b");
  EXPECT_NE(n1, n2);
  EXPECT_EQ(n1->tableKey00, 5);
  EXPECT_EQ(n1->GetSlot(0).tableValue, "v");
}

// The text "null" is kept as text, not turned into none. The member template_ answers to its
// column name template, and the miss on id 3 leaves guide 1 in the shared row.
TEST_F(StringTables, GuidesAreFoundByIdAndCounted) {
  tables.Add("GameStringGroupData", R"([{"key": "g1", "id": 1, "template": "T1", "string_tag_id_05": "null"},
                                        {"key": "g2", "id": 2, "template": "T2"}])")
      .Open();
  EXPECT_EQ(GameStringGroupData::GetCount(), 2);
  const auto g = GameStringGroupData::Find(1);
  ASSERT_TRUE(g);
  EXPECT_EQ(g->template_, "T1");
  EXPECT_EQ(g->string_tag_id_05, "null");
  std::string text;
  EXPECT_TRUE(g->TryGetMemberText("template", text));
  EXPECT_EQ(text, "T1");
  EXPECT_FALSE(GameStringGroupData::Find(3));
  EXPECT_EQ(GameStringGroupData::SingleData->id, 1);
}

TEST_F(StringTables, ScenarioLinesFollowTheLanguageWithKoreanForEverythingElse) {
  // intro is missing from the English table and outro is found there alone, so a fallback to
  // another language would show up as a text where "" is expected.
  tables.Add("ScenarioStringData_Kor", R"([{"key": "intro", "text": "안녕"}])")
      .Add("ScenarioStringData_Eng", R"([{"key": "outro", "text": "Bye"}])")
      .Add("ScenarioStringData_Jpn", R"([{"key": "intro", "text": "こんにちは"}])")
      .Open();
  LogCapture log;
  EXPECT_EQ(ScenarioStringData::Find2("intro"), "안녕");  // MAX, before any language
  GameStringData::_currentLanguage = LanguageType::KOR;
  EXPECT_EQ(ScenarioStringData::Find2("intro"), "안녕");
  GameStringData::_currentLanguage = LanguageType::JPN;
  EXPECT_EQ(ScenarioStringData::Find2("intro"), "こんにちは");
  // 42 is no named language, so it takes the switch's default branch.
  GameStringData::_currentLanguage = static_cast<LanguageType>(42);
  EXPECT_EQ(ScenarioStringData::Find2("intro"), "안녕");
  EXPECT_TRUE(log.Lines().empty());
  GameStringData::_currentLanguage = LanguageType::ENG;
  const std::string first = ScenarioStringData::Find2("outro");
  EXPECT_EQ(ScenarioStringData::Find2("outro"), first);
  EXPECT_EQ(ScenarioStringData::Find2("intro"), "");
  EXPECT_EQ(ScenarioStringData::Find2(""), "");
  EXPECT_EQ(log.Errors(), (std::vector<std::string>{
                              "[KV] Not found senario string data / key : " +
                                  std::to_string(LegacyStringHash::Get(std::string_view("intro"))),
                              "[KV] Not found senario string data / key : 371857150"}));
  EXPECT_EQ(first, "Bye");
}

TEST_F(StringTables, QuestScenesComeInStoreOrder) {
  tables.Add("NPCSceneData", R"([
      {"UniqueID": "s1", "Quest_id": "q1", "Quest_Stat": "Accept", "stringidx": "l1", "PC_Emotion_ID": [3, 4]},
      {"UniqueID": "s2", "Quest_id": "q2", "Quest_Stat": "Accept", "stringidx": "x"},
      {"UniqueID": "s3", "Quest_id": "q1", "Quest_Stat": "Accept", "stringidx": "l2", "NPC_Emotion01": []},
      {"UniqueID": "s4", "Quest_id": "q1", "Quest_Stat": "Complete", "stringidx": "l3"}])")
      .Open();
  const auto lines = NPCSceneData::FindAll("q1", "Accept");
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(lines[0]->stringidx, "l1");
  EXPECT_EQ(lines[1]->stringidx, "l2");
  EXPECT_EQ(*lines[0]->GetPC_Emotion_ID(), (std::vector<std::int32_t>{3, 4}));
  // The first row has no NPC_Emotion01 and gives none; the second has [] and gives an array
  // without elements. Callers can tell the two apart.
  EXPECT_FALSE(lines[0]->GetNPC_Emotion01().has_value());
  ASSERT_TRUE(lines[1]->GetNPC_Emotion01().has_value());
  EXPECT_TRUE(lines[1]->GetNPC_Emotion01()->empty());
  // The null entry shows that the caller's list is appended to, not cleared: no match leaves size
  // 1 and still returns true, one match makes it 2.
  NPCSceneData::List mine{nullptr};
  EXPECT_TRUE(NPCSceneData::FindAll("q1", "PostAccept", mine));
  EXPECT_EQ(mine.size(), 1u);
  EXPECT_TRUE(NPCSceneData::FindAll("q1", "Complete", mine));
  EXPECT_EQ(mine.size(), 2u);
  EXPECT_EQ(NPCSceneData::FindAll_Array("q1", "Accept").size(), 2u);
  EXPECT_TRUE(NPCSceneData::FindAll_Array("q9", "Accept").empty());
  std::shared_ptr<NPCSceneData> one;
  EXPECT_TRUE(GameDB::Find("q1", "Complete", one));
  EXPECT_EQ(one->UniqueID, "s4");
}

TEST_F(StringTables, FreeTalkGroupsAreRememberedOnlyWhenTheyHaveLines) {
  tables.Add("GameNPCFreeTalkData", R"([{"Key": "t1", "Group": 3}, {"Key": "t2", "Group": 3}, {"Key": "t3", "Group": 4}])")
      .Open();
  EXPECT_FALSE(GameNPCFreeTalkData::Exist(9));
  auto& empty = GameNPCFreeTalkData::FindListByGroup(9);
  EXPECT_TRUE(empty.empty());
  EXPECT_TRUE(GameNPCFreeTalkData::existNpcs.empty());
  auto& lines = GameNPCFreeTalkData::FindListByGroup(3);
  // The returned reference is the shared list itself, so a caller that needs the lines beyond the
  // next group lookup must copy them.
  EXPECT_EQ(&lines, &GameNPCFreeTalkData::SingleListData);
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(lines[1]->Key, "t2");
  EXPECT_EQ(GameNPCFreeTalkData::existNpcs, std::vector<std::int32_t>{3});
  // Remembered: answered with the store closed.
  GameDB::Cleanup(false);
  EXPECT_TRUE(GameNPCFreeTalkData::Exist(3));
  // Group 4 has a line in the table, but nothing asked for it before the store was closed.
  EXPECT_FALSE(GameNPCFreeTalkData::Exist(4));
  // Clear forgets the group numbers but leaves the lines of the last lookup in the shared list.
  GameNPCFreeTalkData::Clear();
  EXPECT_FALSE(GameNPCFreeTalkData::Exist(3));
  EXPECT_EQ(GameNPCFreeTalkData::SingleListData.size(), 2u);
}

TEST_F(StringTables, Emotions) {
  tables.Add("GameEmotionData", R"([
      {"key": 1, "name": "wave", "typestr01": "npc_a", "emotionTab": "motion", "eff_socket01": "null"},
      {"key": 2, "name": "smile", "typestr01": "npc_b", "emotionTab": "emoticon"},
      {"key": 3, "name": "dance", "typestr01": "npc_c", "emotionTab": "motion"}])")
      .Add("GameEmotionCostumeRandomData", R"([{"index": 1, "itemtype": "hat", "emotionKey": 1},
                                               {"index": 2, "itemtype": "coat", "emotionKey": 2},
                                               {"index": 3, "itemtype": "hat", "emotionKey": 3}])")
      .Open();
  // Both overloads fill the same shared row, so the search by typestr01 turns a from wave into
  // smile.
  const auto a = GameEmotionData::FindSingle(1);
  const auto b = GameEmotionData::FindSingle("npc_b");
  EXPECT_EQ(a, b);
  EXPECT_EQ(a->name, "smile");
  EXPECT_FALSE(GameEmotionData::FindSingle(9));
  // Find hands out a row of the caller's own: renaming it leaves the shared row alone, and the
  // next Find gives another object.
  const auto own = GameEmotionData::Find(1);
  own->name = "changed";
  EXPECT_EQ(GameEmotionData::Single->name, "smile");
  EXPECT_NE(GameEmotionData::Find(1), own);
  EXPECT_EQ(GameEmotionData::Find(1)->eff_socket01, "null");
  const auto motions = GameEmotionData::FindAll("motion");
  ASSERT_EQ(motions.size(), 2u);
  EXPECT_EQ(motions[1]->key, 3);
  EXPECT_TRUE(GameEmotionData::FindAll("effect").empty());
  EXPECT_EQ(GameEmotionCostumeRandomData::FindAll().size(), 3u);
  const auto hats = GameEmotionCostumeRandomData::FindAll("hat");
  ASSERT_EQ(hats.size(), 2u);
  EXPECT_EQ(hats[1]->emotionKey, 3);
  EXPECT_TRUE(GameEmotionCostumeRandomData::FindAll("shoe").empty());
}

TEST_F(StringTables, BannedWordsAreReadWhole) {
  std::string rows = "[";
  // 9005 rows go past the 9000 places the list reserves, so it has to grow; row 9004 is the last
  // and shows that nothing was cut off.
  for (int i = 0; i < 9005; ++i) {
    rows += (i ? "," : "") + std::string("{\"key\":") + std::to_string(i) + ",\"text\":\"w" + std::to_string(i) +
            "\",\"chat\":" + std::to_string(i % 2) + ",\"ID\":0}";
  }
  rows += "]";
  tables.Add("GameBanTextData", rows).Open();
  const auto words = GameBanTextData::FindAll();
  ASSERT_EQ(words.size(), 9005u);
  EXPECT_EQ(words[9004]->text, "w9004");
  EXPECT_EQ(words[1]->chat, 1);
}

TEST_F(StringTables, AnEmptyBannedWordTableGivesAnEmptyList) {
  tables.Add("GameBanTextData", "[]").Open();
  const auto words = GameBanTextData::FindAll();
  EXPECT_TRUE(words.empty());
  // Room is reserved whatever the number of rows, so even an empty table gives a capacity of at
  // least 9000.
  EXPECT_GE(words.capacity(), 9000u);
}

}  // namespace
