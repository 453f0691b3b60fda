/*
 * Checks how quest counts turn into marks on NPC plates, how mission icons fall back, and how NPC
 * and quest places are looked up and merged. The fixture puts two NPCs in the field and three
 * quests in the row tables. Tests feed quest records or answers to the manager or the marks, then
 * read the result back from them and from the calls the test faces recorded. Recorded calls name
 * an NPC by actor id, mark lookups by its data key, so 50 goes with 30001 and 51 with 30002.
 */
#include "features/quests/marks/QuestMarks.h"

#include <gtest/gtest.h>

#include "actor/ActorCodes.h"
#include "features/quests/model/QuestManager.h"
#include "net/connector/records/worldmap.pb.h"
#include "features/quests/testing/QuestRecords.h"
#include "features/quests/testing/QuestRowTables.h"
#include "features/quests/testing/QuestsTestFaces.h"
#include "services/testing/RecordingAssets.h"

namespace {

KVNF::Quest Record(const std::string& id, int status) { return QuestRecords::Quest(id, status); }

class QuestMarksTest : public ::testing::Test {
 protected:
  void SetUp() override {
    faces.SpawnPlayer(5);
    for (auto [id, key] : {std::pair{50, 30001}, std::pair{51, 30002}}) {
      auto& npc = faces.actors.AddActor(id);
      npc.info.actorTypeValue = ActorType::NPC;
      npc.info.gameActorDataKey = key;
    }
  }
  // Stores the list before counting, so a test can check marks and recorded calls as soon as this
  // returns.
  void Login(const std::vector<KVNF::Quest>& quests) {
    manager.SetData(QuestRecords::LoginList(quests));
    marks.UpdateQuestIcons();
  }
  // Joins template and navi type into one comparable string: a take mark ends in #5, a hand-in
  // mark in #6, and an NPC without a mark gives "none".
  std::string MarkOf(int key) {
    const auto mark = marks.FindActorQuestIcon(key);
    return mark ? mark->templateName + "#" + std::to_string(mark->locationNaviItemType) : "none";
  }

  QuestsTestFaces faces;
  // main_1 is taken at 30001 and handed in at 30002, sub_1 does both at 30001, and board_1 names
  // no NPC to take it from. This lets one NPC have a take and a hand-in at once.
  QuestRowTables rows{{.quests = R"([
      {"quest_id": "main_1", "quest_tab": "main", "occur_nid": 30001, "finish_nid": 30002, "quest_reqlv": 1},
      {"quest_id": "sub_1", "quest_tab": "sub", "occur_nid": 30001, "finish_nid": 30001, "quest_reqlv": 9, "quest_showlv": 1},
      {"quest_id": "board_1", "quest_tab": "board", "occur_nid": 0, "finish_nid": 30002}])",
                       .actors = R"([{"key": 30001, "stringKey": "elder"}, {"key": 30002, "stringKey": "guard"}])",
                       .icons = R"([{"Mission_Num": 1, "Quest_Icon": "q1", "Mission_Icon": "m1"},
                                    {"Mission_Num": 4, "Quest_Icon": "q4", "Mission_Icon": "missing"}])"}};
  QuestManager manager;
  // Keeps a reference to the manager, so it has to be declared after it: members are built in this
  // order and destroyed in the reverse one.
  QuestMarks marks{manager};
};

TEST_F(QuestMarksTest, HandInBeatsTakeAndTakeableBeatsTooHigh) {
  Login({Record("main_1", QuestStat::ACTIVE), Record("sub_1", QuestStat::ACTIVE)});
  // sub_1 is above the player's level: main_1, takeable, decides the mark.
  EXPECT_EQ(MarkOf(30001), std::string(QuestMarks::QUEST_ACTIVE_YELLOW) + "#5");
  // 30002 is where main_1 is handed in; a quest still to be taken puts no mark there.
  EXPECT_EQ(MarkOf(30002), "none");
  // The mark goes to the plate as the quest record, so the compass learns of the NPC too.
  const std::string shown = std::string("SetQuestMark(50,30001,") + QuestMarks::QUEST_ACTIVE_YELLOW + ",5,0)";
  EXPECT_EQ(faces.presentation.Count(shown), 1);
  // A later count shows it again: a minimap opened since then points at the NPC.
  marks.UpdateQuestIcons();
  EXPECT_EQ(faces.presentation.Count(shown), 2);
  EXPECT_EQ(faces.presentation.Count("SetQuestIcon("), 0);

  // 30001 now has main_1 to take and sub_1 to hand in, and the hand-in wins with the blue of the
  // sub tab; board_1 gives 30002 green.
  Login({Record("main_1", QuestStat::ACTIVE), Record("sub_1", QuestStat::COMPLETABLE),
         Record("board_1", QuestStat::COMPLETABLE)});
  EXPECT_EQ(MarkOf(30001), std::string(QuestMarks::QUEST_COMPLETE_BLUE) + "#6");
  EXPECT_EQ(MarkOf(30002), std::string(QuestMarks::QUEST_COMPLETE_GREEN) + "#6");
  // The old mark goes before the new one shows.
  EXPECT_TRUE(faces.presentation.Has(std::string("RemoveQuestIconByIconName(50,") + QuestMarks::QUEST_ACTIVE_YELLOW +
                                     ")"));

  Login({});
  EXPECT_EQ(MarkOf(30001), "none");
  EXPECT_TRUE(faces.presentation.Has(std::string("RemoveQuestIconByIconName(51,") +
                                     QuestMarks::QUEST_COMPLETE_GREEN + ")"));
}

// An NPC whose plate was set up after the last count took its mark from the
// plate itself; the next count without a quest for it takes that mark away.
TEST_F(QuestMarksTest, APlateMarkSetOutsideTheCountGoesWhenTheNpcHasNoQuest) {
  Login({Record("main_1", QuestStat::ACTIVE)});
  auto& late = faces.actors.AddActor(52);
  late.info.actorTypeValue = ActorType::NPC;
  late.info.gameActorDataKey = 30001;
  faces.presentation.SetQuestIcon(52, QuestMarks::QUEST_ACTIVE_YELLOW, 0);  // the plate's own set-up
  Login({Record("main_1", QuestStat::COMPLETED)});
  // The expected call clears the plate by actor id alone, without an icon name, since this mark
  // did not come from a count.
  EXPECT_TRUE(faces.presentation.Has("RemoveQuestIcon(52)"));
  EXPECT_TRUE(faces.presentation.Has("RemoveQuestIcon(51)")) << "an NPC never marked is cleared too";
}

TEST_F(QuestMarksTest, MissionIconsFallBackToTheFirstMissionsIcon) {
  RecordingAssets assets;
  ScopedFace<AssetsFace> assetsFace{&assets};
  // Has to come before Init, which does the loading; mission 4 names this address as its mission
  // icon.
  assets.missing.insert("missing");
  marks.Init();
  marks.Init();
  // Two rows with two icons each make four loads, and the second Init adds none.
  EXPECT_EQ(assets.syncLoads.size(), 4u);  // each address loads once, a failed one too
  engine::Sprite* first = marks.GetMissionIcon(1, 0);
  ASSERT_NE(first, nullptr);
  EXPECT_NE(marks.GetMissionIcon(4, 1), nullptr);
  EXPECT_NE(marks.GetMissionIcon(4, 1), first);
  EXPECT_EQ(marks.GetMissionIcon(4, 0), first);   // its mission icon failed to load
  EXPECT_EQ(marks.GetMissionIcon(99, 1), first);  // no row
  EXPECT_EQ(marks.GetMissionIcon(1, 7), first);   // no such icon type
}

TEST_F(QuestMarksTest, NpcLocationLookupAsksOnlyForUnknownNpcs) {
  manager.CurrentQuests().push_back(Record("main_1", QuestStat::ACTIVE));
  KVNF::sc_npc_location_res known;
  known.add_location()->set_key(30001);
  // Merged before the lookup, so of main_1's two NPCs only 30002 is still unknown.
  manager.On_sc_npc_location_res(AGENTTYPE::FIELD, 0, known);
  int answered = 0;
  marks.RefreshNPCLocationData([&] { ++answered; });
  const auto sent = faces.connector.SentOf<KVNF::cs_npc_location_req>();
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(std::vector<int>(sent[0]->npc_key().begin(), sent[0]->npc_key().end()), std::vector<int>{30002});
  // The answer names 30001 and not the NPC asked for, yet it completes the lookup; the second one
  // finds no callback left to run.
  manager.On_sc_npc_location_res(AGENTTYPE::FIELD, 0, known);
  manager.On_sc_npc_location_res(AGENTTYPE::FIELD, 0, known);
  EXPECT_EQ(answered, 1);
  // Three answers for the same key leave a single entry.
  EXPECT_EQ(manager.NPCLocations().size(), 1u);
}

TEST_F(QuestMarksTest, QuestPlacesReplaceTheListOnlyWhenTheAnswerNamesOne) {
  google::protobuf::RepeatedPtrField<KVNF::LocationInfo> answer;
  KVNF::LocationInfo& quest = *answer.Add();
  quest.add_types(1);
  quest.add_types(3);
  quest.set_floor(4);
  quest.set_cuid("ttower_0_101_4");
  quest.set_quest_id("main_1");
  quest.mutable_cpos()->set_x(2);
  KVNF::LocationInfo& friendOnly = *answer.Add();
  friendOnly.add_types(1);
  friendOnly.set_floor(9);
  ASSERT_TRUE(marks.UpdateQuestPosition(answer));
  ASSERT_EQ(marks.GetQuestCommunityLocationInfo().size(), 1u);
  const QuestsFace::QuestLocation& at = marks.GetQuestCommunityLocationInfo()[0];
  EXPECT_EQ(at.type, 3);
  // The test sets no guid or name on the entry, so both values come from the conversion.
  EXPECT_EQ(at.guid, "quest_guid");
  EXPECT_TRUE(at.nickName.empty());
  EXPECT_EQ(at.floor, 4);
  EXPECT_EQ(at.cuid, "ttower_0_101_4");
  EXPECT_FLOAT_EQ(at.capsulePos.x, 2.0f);
  EXPECT_EQ(at.quest_id, "main_1");
  // An answer with friends only keeps the quest places it had.
  answer.DeleteSubrange(0, 1);
  EXPECT_FALSE(marks.UpdateQuestPosition(answer));
  EXPECT_EQ(marks.GetQuestCommunityLocationInfo().size(), 1u);
  marks.ClearQuestCommunityLocationInfo();
  EXPECT_TRUE(marks.GetQuestCommunityLocationInfo().empty());
}

}  // namespace
