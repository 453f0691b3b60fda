// Quest rows, their pool and shared rows, and the text form of the quest table.

#include <gtest/gtest.h>

#include <set>

#include "data/rows/QuestDataLoad.h"
#include "data/rows/testing/ContentRowsTestSupport.h"
#include "data/store/GameDB.h"
#include "data/tables/GameMissionInfo.h"
#include "data/tables/GameQuestData.h"
#include "data/tables/GameQuestField.h"
#include "data/tables/GameQuestSeasonPassData.h"

namespace {

using contentrows::ContentRowsTest;

// Reduces rows to their ids in list order, so one comparison checks both which rows came back and
// how they are sorted.
std::vector<std::string> Ids(const GameQuestData::List& rows) {
  std::vector<std::string> ids;
  for (const auto& r : rows) ids.push_back(r->quest_id.str());
  return ids;
}

// The four quests form one chain through prequest_id, q1 to q4. Only q3 is switched off and only
// q4 sits in the tab "sub", so each filter has a row to leave out.
class Quests : public ContentRowsTest {
 protected:
  void SetUp() override {
    ContentRowsTest::SetUp();
    tables
        .Add("GameQuestData", R"([
            {"quest_id": "q1", "Quest_onoff": 1, "quest_tab": "main", "subtab": 1, "Quest_Tower": 5, "prequest_id": ""},
            {"quest_id": "q2", "Quest_onoff": 1, "quest_tab": "main", "subtab": 1, "Quest_Tower": 5, "prequest_id": "q1", "nextQuest_start": 1},
            {"quest_id": "q3", "Quest_onoff": 0, "quest_tab": "main", "subtab": 2, "Quest_Tower": 5, "prequest_id": "q2", "nextQuest_start": 1},
            {"quest_id": "q4", "Quest_onoff": 1, "quest_tab": "sub", "subtab": 1, "Quest_Tower": 6, "prequest_id": "q3", "nextQuest_start": 0,
             "viewTeleportMissionTypes": [true, false]}])")
        .Add("GameMissionInfo", R"([
            {"quest_id": "q1", "type": 1, "count": 2, "value01": [101, 102]},
            {"quest_id": "q1", "type": 2, "count": 5},
            {"quest_id": "q2", "type": 3}])")
        .Add("GameQuestField", R"([
            {"quest_Tab": "tower", "quest_subTab": 1, "quest_subTabTitle": "f1", "quest_tower": 5},
            {"quest_Tab": "tower", "quest_subTab": 2, "quest_subTabTitle": "f2", "quest_tower": 5},
            {"quest_Tab": "main", "quest_subTab": 3, "quest_subTabTitle": "m3"}])")
        .Add("GameQuestSeasonPassData", R"([{"quest_id": "s1", "quest_type": "keep"}])")
        .Open();
  }
};

TEST_F(Quests, ChainedLookupsWalkAChainForward) {
  // The quest that names q1 as its previous quest follows q1.
  EXPECT_EQ(GameQuestData::FindPreQuest_Single("q1")->quest_id, "q2");
  // The second argument is matched against nextQuest_start of the following quest: q3 names q2 as
  // its previous quest and has 1 there.
  EXPECT_EQ(GameQuestData::Find_Single("q2", 1)->quest_id, "q3");
  // The third argument also asks for Quest_onoff. q3 follows q2 but has 0, so asking for 1 finds
  // nothing.
  EXPECT_EQ(GameQuestData::Find_Single("q2", 1, 1), nullptr);
  EXPECT_EQ(GameQuestData::Find_Single("q1", 1, 1)->quest_id, "q2");
  // q4 does follow q3, but its nextQuest_start is 0, so the walk along value 1 ends here.
  EXPECT_EQ(GameQuestData::Find_Single("q3", 1), nullptr);
  // Counts rows by their own quest_id, not by prequest_id: no quest follows q4, yet the count is
  // 1.
  EXPECT_EQ(GameQuestData::GetCount("q4"), 1);
  EXPECT_EQ(GameQuestData::GetCount("q9"), 0);
  const auto q4 = GameQuestData::Find("q4");
  ASSERT_TRUE(q4);
  EXPECT_EQ(q4->viewTeleportMissionTypes, (std::vector<bool>{true, false}));
}

TEST_F(Quests, ListLookupsFilterAndTakeTheirRowsFromThePool) {
  EXPECT_EQ(Ids(GameQuestData::FindAll()), (std::vector<std::string>{"q1", "q2", "q3", "q4"}));
  EXPECT_EQ(Ids(GameQuestData::FindAll("main")), (std::vector<std::string>{"q1", "q2", "q3"}));
  EXPECT_EQ(Ids(GameQuestData::FindAll("main", 1)), (std::vector<std::string>{"q1", "q2"}));
  // Tab, sub-tab, tower, on/off, in that order.
  EXPECT_EQ(Ids(GameQuestData::FindAll("main", 2, 5, 0)), std::vector<std::string>{"q3"});
  // With the last two arguments swapped the call asks for tower 0 and on/off 5, which no row has,
  // so mixing them up shows as an empty list.
  EXPECT_TRUE(GameQuestData::FindAll("main", 2, 0, 5).empty());

  // Nothing found takes nothing from the pool.
  const std::size_t before = GameQuestData::POOLS.Count();
  EXPECT_TRUE(GameQuestData::FindAll("none").empty());
  EXPECT_EQ(GameQuestData::POOLS.Count(), before);

  // A row handed back comes out again after the rows already waiting.
  GameQuestData::List rows = GameQuestData::FindAll("sub");
  ASSERT_EQ(rows.size(), 1u);
  const GameQuestData::Ptr row = rows[0];
  GameQuestData::RELEASE(row);
  // The released row waits last, so every other waiting row must be taken first. With 20 rows
  // waiting after the release, ahead is 19 and the twentieth GET returns the row.
  const std::size_t ahead = GameQuestData::POOLS.Count() - 1;
  for (std::size_t i = 0; i < ahead; ++i) EXPECT_NE(GameQuestData::GET(), row);
  EXPECT_EQ(GameQuestData::GET(), row);
}

TEST_F(Quests, ThePoolRefillsByThirtyAndRefusesADoubleRelease) {
  const auto first = GameQuestData::GET();
  // The first GET finds the pool empty, makes thirty rows and hands one out, which leaves 29.
  EXPECT_EQ(GameQuestData::POOLS.Count(), 29u);
  std::set<GameQuestData*> seen{first.get()};
  // Taking the other 29 must give thirty different rows and end at exactly zero; a refill that
  // came too early would leave rows waiting.
  for (int i = 0; i < 29; ++i) seen.insert(GameQuestData::GET().get());
  EXPECT_EQ(seen.size(), 30u);
  EXPECT_EQ(GameQuestData::POOLS.Count(), 0u);

  // The row is changed before it goes back, so a missing reset would show when it is taken again.
  first->quest_id = "left over";
  GameQuestData::RELEASE(first);
  // The second release of the same row and the release of null must both leave the count at 1. A
  // row waiting twice would be handed to two users at once.
  GameQuestData::RELEASE(first);
  GameQuestData::RELEASE(nullptr);
  EXPECT_EQ(GameQuestData::POOLS.Count(), 1u);
  const auto again = GameQuestData::GET();
  EXPECT_EQ(again, first);
  // A row taken again starts from its defaults.
  EXPECT_TRUE(again->quest_id.IsNull());
}

TEST_F(Quests, MissionsComeAsNewRowsAndAsAFreshArray) {
  EXPECT_EQ(GameMissionInfo::FindAll().size(), 3u);
  const auto q1 = GameMissionInfo::FindAll("q1");
  ASSERT_EQ(q1.size(), 2u);
  EXPECT_EQ(q1[0]->value01, (std::vector<std::int32_t>{101, 102}));
  // A quest without missions gives an empty list, not an error.
  EXPECT_TRUE(GameMissionInfo::FindAll("q9").empty());

  const auto a = GameMissionInfo::FindAll_Array("q1");
  const auto b = GameMissionInfo::FindAll_Array("q1");
  ASSERT_EQ(a.size(), 2u);
  ASSERT_EQ(b.size(), 2u);
  // Each call builds its own rows, so changing a row of one result does not touch the other.
  EXPECT_NE(a[0], b[0]);
  // SingleData holds the result of the latest call only: two calls with two rows each leave 2, not
  // 4.
  EXPECT_EQ(GameMissionInfo::SingleData.size(), 2u);
  EXPECT_TRUE(GameMissionInfo::FindAll_Array("q9").empty());
  // A lookup that finds nothing empties SingleData as well, so the missions of q1 do not linger
  // there.
  EXPECT_TRUE(GameMissionInfo::SingleData.empty());
}

TEST_F(Quests, SubTabsBySubTabAndByTab) {
  EXPECT_EQ(GameQuestField::Find(2)->quest_subTabTitle, "f2");
  EXPECT_EQ(GameQuestField::Find("main", 3)->quest_subTabTitle, "m3");
  // Both parts must match: sub-tab 1 exists, but under "tower".
  EXPECT_EQ(GameQuestField::Find("main", 1), nullptr);
  const auto shared = GameQuestField::Find_Single("tower", 1);
  // Find_Single fills one shared row and returns it each time. The row first read as "f1" now says
  // "m3", so a caller must copy what it needs before the next Find_Single.
  EXPECT_EQ(GameQuestField::Find_Single(3), shared);
  EXPECT_EQ(shared->quest_subTabTitle, "m3");
  EXPECT_EQ(GameQuestField::FindAllByQuestTab("tower").size(), 2u);
  EXPECT_TRUE(GameQuestField::FindAllByQuestTab("none").empty());
  EXPECT_EQ(GameQuestSeasonPassData::Find("s1")->quest_type, "keep");
}

class QuestTextForm : public ContentRowsTest {};

TEST_F(QuestTextForm, TheLoaderNeedsTheResourceAndAcceptsAnyText) {
  // These two calls must come before a reader is installed, while the default reader still answers
  // none.
  EXPECT_FALSE(QuestDataLoad::LoadTableData());
  EXPECT_FALSE(QuestDataLoad::Reload());

  std::vector<std::string> asked;
  QuestDataLoad::LoadTextResource = [&](std::string_view name) -> std::optional<std::string> {
    asked.emplace_back(name);
    // The text holds a quest on purpose: if the loader read it, the Quest list checked below would
    // not be empty.
    return std::string(R"({"Quest": [{"quest_id": "q1"}]})");
  };
  EXPECT_TRUE(QuestDataLoad::LoadTableData());
  EXPECT_TRUE(QuestDataLoad::Reload());
  // Two entries show that Reload asks for the resource again instead of reusing the first text.
  EXPECT_EQ(asked, (std::vector<std::string>{"Tables/Quest", "Tables/Quest"}));
  // The text is accepted without being read.
  EXPECT_TRUE(QuestDataLoad::QuestParameters.Quest.empty());
  EXPECT_TRUE(QuestDataLoad::QuestParameters.Quest_Ranking.empty());
  EXPECT_TRUE(QuestDataLoad::QuestParameters.Quest_Repeat.empty());
  EXPECT_TRUE(QuestDataLoad::ParsingTable(""));
  EXPECT_TRUE(QuestDataLoad::ParsingTable("not json"));
}

TEST_F(QuestTextForm, TheRecordsReadAndWriteTheirDocument) {
  // The document mixes filled fields, a null inside a string list and a field the record does not
  // know, which must not make the read fail.
  const std::string text = R"({
      "Quest": [{"quest_id": "q1", "Quest_onoff": 1, "prequest_id": ["a", "b"], "reward_autoUse": true,
                 "viewTeleport_Occur": 1, "Follow_Actor": [7],
                 "missionInfo": [{"type": 1, "count": 3, "value01": [5], "strValue01": ["x", null]}],
                 "rewards": [{"klass": "sword", "fixedItemId": 9, "fixedItemCount": 2}], "unknown": 1}],
      "Quest_Repeat": [{"quest_id": "r1"}]})";
  JsonQuestDataList list;
  ASSERT_TRUE(JsonQuestDataList::FromJsonText(text, list));
  ASSERT_EQ(list.Quest.size(), 1u);
  const JsonQuestParameter& q = list.Quest[0];
  EXPECT_EQ(q.quest_id, "q1");
  EXPECT_EQ(q.prequest_id, (std::vector<NullableString>{"a", "b"}));
  EXPECT_TRUE(q.reward_autoUse);
  EXPECT_EQ(q.viewTeleport_Occur, 1);
  ASSERT_EQ(q.missionInfo->size(), 1u);
  EXPECT_EQ((*q.missionInfo)[0].count, 3);
  // A null entry keeps its place in the list and stays null instead of turning into an empty text.
  EXPECT_TRUE((*(*q.missionInfo)[0].strValue01)[1].IsNull());
  EXPECT_EQ((*q.rewards)[0].fixedItemId, 9);
  // Fields the document leaves out keep their starting values.
  EXPECT_TRUE(q.quest_title.IsNull());
  EXPECT_FALSE(q.npcToHide_when_quest_starts);
  EXPECT_TRUE(list.Quest_Ranking.empty());
  ASSERT_EQ(list.Quest_Repeat.size(), 1u);
  // A mission list that the document leaves out starts as a present but empty list, so it can be
  // dereferenced.
  EXPECT_TRUE(list.Quest_Repeat[0].missionInfo && list.Quest_Repeat[0].missionInfo->empty());

  JsonQuestDataList again;
  // Writing, reading and writing again must give the same text, so any field lost or changed on
  // the way shows up as a difference.
  ASSERT_TRUE(JsonQuestDataList::FromJsonText(list.ToJsonText(), again));
  EXPECT_EQ(again.ToJsonText(), list.ToJsonText());

  // A field of the wrong type, or a text that is no document, reads nothing.
  JsonQuestDataList kept = list;
  std::string error;
  EXPECT_FALSE(JsonQuestDataList::FromJsonText(R"({"Quest": [{"Quest_onoff": "one"}]})", kept, &error));
  // The message names the offending field, which lets a host find the bad entry.
  EXPECT_NE(error.find("Quest_onoff"), std::string::npos);
  EXPECT_FALSE(JsonQuestDataList::FromJsonText("[", kept));
  // Both failed reads leave the target as it was, so a caller can keep using its earlier list.
  EXPECT_EQ(kept.ToJsonText(), list.ToJsonText());
}

}  // namespace
