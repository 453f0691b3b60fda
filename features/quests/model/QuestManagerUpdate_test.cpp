/*
 * Checks how a QuestManager applies quest update pushes, from the stored state to messages, sounds
 * and platform calls. Push builds one message and hands it to the real handler, so each call is a
 * complete update pass. The fixture copies the message queue from a hook during the pass, which
 * means that shown always reflects the latest push. The order of pushes matters in the tests,
 * because reports come from the difference between a record and the one stored before it.
 */
#include <gtest/gtest.h>

#include "engine/io/Prefs.h"
#include "features/quests/model/QuestManager.h"
#include "features/quests/testing/QuestRecords.h"
#include "features/quests/testing/QuestRowTables.h"
#include "features/quests/testing/QuestsTestFaces.h"
#include "net/session/MirelEnterPacketContext.h"

namespace {

// The rows cover the cases of the pass: main_2 is the only quest with a cut scene at its end,
// check_1 has a tab without a rank and daily_1 a tab the pass ignores.
constexpr const char* kQuests = R"([
  {"quest_id": "main_1", "quest_tab": "main", "quest_title": "main_1_title", "mission_count": 2},
  {"quest_id": "main_2", "quest_tab": "main", "mission_count": 1, "mfinish_afterScene": "Cut/main_2"},
  {"quest_id": "sub_1", "quest_tab": "sub", "mission_count": 1},
  {"quest_id": "repeat_1", "quest_tab": "repeat"},
  {"quest_id": "check_1", "quest_tab": "check_board"},
  {"quest_id": "daily_1", "quest_tab": "daily_m"},
  {"quest_id": "main_100_1_9", "quest_tab": "main", "mission_count": 1}])";
// Missions of type 4 are counted and show their progress, as in "Wolves (3/5)". Those of type 1
// show only their text, as in "Elder".
constexpr const char* kQuestManagerUpdateTestMissions = R"([
  {"quest_id": "main_1", "type": 4, "count": 5, "mission_string": "kill_wolves"},
  {"quest_id": "main_1", "type": 1, "count": 1, "mission_string": "talk_elder"},
  {"quest_id": "main_2", "type": 1, "count": 1, "mission_string": "talk_elder"},
  {"quest_id": "sub_1", "type": 4, "count": 2, "mission_string": "kill_wolves"},
  {"quest_id": "main_100_1_9", "type": 1, "count": 1, "mission_string": "talk_elder"}])";

// Each mission is a pair of progress and completed flag. Without missions the record carries just
// the id and status.
KVNF::Quest QuestManagerUpdateTestRecord(const std::string& id, int status, const std::vector<std::pair<int, bool>>& missions = {}) {
  return QuestRecords::Quest(id, status, missions);
}

class QuestUpdate : public ::testing::Test {
 protected:
  void SetUp() override {
    // Short made-up texts whose patterns make the composed lines easy to read in the expectations.
    faces.strings.texts = {{"Quest_GetItem", "{0} ({1})"}, {"kill_wolves", "Wolves"}, {"talk_elder", "Elder"},
                           {"Quest_Cancel", "{0} given up"}, {"main_1_title", "First"},
                           {"Quest_MissionUpdate", "New: {0}"}};
    // The hook runs in every push, also when nothing was queued. An empty shown therefore proves
    // that the last push was silent and is not left over from an earlier one.
    manager.hooks.deferredAddMessage = [this] { shown = manager.QuestMessages(); };
  }
  void Push(std::vector<KVNF::Quest> add, std::vector<KVNF::Quest> update, std::vector<std::string> del = {}) {
    KVNF::sc_quest_update_push push;
    for (KVNF::Quest& q : add) *push.add_add_quest() = std::move(q);
    for (KVNF::Quest& q : update) *push.add_update_quest() = std::move(q);
    for (std::string& id : del) push.add_del_quest(std::move(id));
    manager.On_sc_quest_update_push(AGENTTYPE::FIELD, 0, push);
  }
  std::vector<std::string> Texts() const {
    std::vector<std::string> out;
    for (const QuestMessage& m : shown) out.push_back(m.msg);
    return out;
  }

  QuestsTestFaces faces;
  QuestRowTables rows{{.quests = kQuests, .missions = kQuestManagerUpdateTestMissions}};
  QuestManager manager;
  std::vector<QuestMessage> shown;
};

TEST_F(QuestUpdate, AddedQuestsAreStoredAndTheHighestTabIsSelected) {
  // check_1 comes first with rank 0 and is not displaced, even by main_1. we_x has no row in the
  // table.
  Push({QuestManagerUpdateTestRecord("check_1", 0), QuestManagerUpdateTestRecord("repeat_1", 0), QuestManagerUpdateTestRecord("main_1", 0), QuestManagerUpdateTestRecord("daily_1", 0), QuestManagerUpdateTestRecord("we_x", 0)}, {});
  EXPECT_NE(manager.GetQuest("main_1"), nullptr);
  EXPECT_EQ(manager.GetQuest("daily_1"), nullptr);  // the mission tabs are not this pass's
  // A check-board quest added first keeps the candidate.
  EXPECT_EQ(manager.SelectedQuestId(), "check_1");
  // The selection is filled only while it is empty, so it has to be cleared for the next push to
  // choose again.
  manager.SetSelectedQuestId("");
  // repeat_1 is already stored and takes no part this time. sub_1 becomes the candidate with rank
  // 3, and main_2 replaces it with rank 4.
  Push({QuestManagerUpdateTestRecord("repeat_1", 0), QuestManagerUpdateTestRecord("sub_1", 0), QuestManagerUpdateTestRecord("main_2", 0)}, {});
  EXPECT_EQ(manager.SelectedQuestId(), "main_2");  // among the new ones, the main quest
}

TEST_F(QuestUpdate, ProgressOfARunningQuestQueuesItsLinesAndSounds) {
  Push({QuestManagerUpdateTestRecord("main_1", QuestStat::ACTIVE)}, {});
  // Moves the quest from active to accepted and stores both missions at 0, the base for the
  // comparisons that follow.
  Push({}, {QuestManagerUpdateTestRecord("main_1", QuestStat::ACCEPTED, {{0, false}, {0, false}})});
  EXPECT_TRUE(shown.empty());  // accepting queues nothing
  // Only the first mission moves, from 0 to 3, so one line is expected although the record carries
  // two missions.
  Push({}, {QuestManagerUpdateTestRecord("main_1", QuestStat::ACCEPTED, {{3, false}, {0, false}})});
  EXPECT_EQ(Texts(), std::vector<std::string>{"Wolves (3/5)"});
  EXPECT_EQ(faces.platform.played.back(), "event:/se2d/quest/mission_update");
  // Progress 5 equals the count 5, which changes the sound from update to complete.
  Push({}, {QuestManagerUpdateTestRecord("main_1", QuestStat::ACCEPTED, {{5, true}, {0, false}})});
  EXPECT_EQ(Texts(), std::vector<std::string>{"Wolves (5/5)"});
  EXPECT_EQ(faces.platform.played.back(), "event:/se2d/quest/mission_complete");
  // The same record again: the stored mission is already completed, so no line is queued.
  Push({}, {QuestManagerUpdateTestRecord("main_1", QuestStat::ACCEPTED, {{5, true}, {0, false}})});
  EXPECT_TRUE(shown.empty());  // a done mission is announced once
  EXPECT_EQ(manager.GetQuest("main_1")->missions[0].progress, 5);
}

// The prologue's guided quest reports its first mission once, in the prologue only.
TEST_F(QuestUpdate, TheProloguesFirstMissionWritesItsManualKeyInThePrologueOnly) {
  MirelEnterPacketContext& context = *MirelEnterPacketContext::getDefault();
  // The same steps run once in a normal capsule and once in the prologue. A total of one write
  // shows that the normal round wrote nothing.
  for (CapsuleExType type : {CapsuleExType::NORMAL, CapsuleExType::PROLOGUE}) {
    context.curCapsuleIdent = MirelCapsuleIdent{type, "s"};
    Push({QuestManagerUpdateTestRecord("main_100_1_9", QuestStat::ACCEPTED, {{0, false}})}, {});
    Push({}, {QuestManagerUpdateTestRecord("main_100_1_9", QuestStat::ACCEPTED, {{1, true}})});
    // Removes the quest so that the second round starts with its mission unfinished; a mission
    // already completed would not be reported.
    Push({}, {}, {"main_100_1_9"});
  }
  // The packet context is shared beyond this test, so the capsule is taken out again.
  context.curCapsuleIdent.reset();
  EXPECT_EQ(faces.platform.Count("WriteDefaultManualKey"), 1);
}

TEST_F(QuestUpdate, CompletableQuestsAnnounceOrHoldTheirLinesForTheCutScene) {
  std::vector<CutSceneInfo> scenes;
  manager.hooks.playCompletableCutScenes = [&](const std::vector<CutSceneInfo>& infos) { scenes = infos; };
  Push({QuestManagerUpdateTestRecord("sub_1", QuestStat::ACCEPTED), QuestManagerUpdateTestRecord("main_2", QuestStat::ACCEPTED)}, {});
  // The quest was added without missions, and its line still appears because the completable
  // messages are read from the new record.
  Push({}, {QuestManagerUpdateTestRecord("sub_1", QuestStat::COMPLETABLE, {{2, true}})});
  EXPECT_EQ(Texts(), std::vector<std::string>{"Wolves (2/2)"});
  EXPECT_TRUE(scenes.empty());
  Push({}, {QuestManagerUpdateTestRecord("main_2", QuestStat::COMPLETABLE, {{1, true}})});
  // The line of main_2 is held with its cut scene and must not be in the queue as well.
  EXPECT_TRUE(shown.empty());
  ASSERT_EQ(scenes.size(), 1u);
  EXPECT_EQ(scenes[0].cut_scene_path, "Cut/main_2");
  ASSERT_EQ(scenes[0].list_quest_message.size(), 1u);
  EXPECT_EQ(scenes[0].list_quest_message[0].msg, "Elder");
}

// A quest that can be handed in needs no party any more: its matching
// wait, when the player has one, is cancelled.
TEST_F(QuestUpdate, ACompletableQuestCancelsItsPartyMatchingWait) {
  Push({QuestManagerUpdateTestRecord("sub_1", QuestStat::ACCEPTED), QuestManagerUpdateTestRecord("main_2", QuestStat::ACCEPTED)}, {});
  // The wait is looked up as "QUEST#" followed by the quest id. Only sub_1 has one.
  faces.actors.waittingEntryIds.insert("QUEST#sub_1");
  Push({}, {QuestManagerUpdateTestRecord("sub_1", QuestStat::COMPLETABLE, {{2, true}})});
  // The two numbers are the waiting type for quests, 1, and the cancel action, 2.
  EXPECT_TRUE(faces.parties.Has("SendPartyMatching(QUEST#sub_1,1,2)"));
  // Without clearing, the call made for sub_1 would still be there and hide the result for main_2.
  faces.parties.calls.clear();
  Push({}, {QuestManagerUpdateTestRecord("main_2", QuestStat::COMPLETABLE, {{1, true}})});
  EXPECT_TRUE(faces.parties.calls.empty()) << "no wait for that quest";
}

TEST_F(QuestUpdate, CancelledAndDeletedQuests) {
  // A saved entry under the quest's own key, which the deletion has to remove.
  engine::Prefs::Instance().SetString("Quest_main_1", "x");
  Push({QuestManagerUpdateTestRecord("main_1", QuestStat::ACCEPTED)}, {});
  // Cancelling reports the quest by its title but leaves it stored, so the pushes below can go on
  // with it.
  Push({}, {QuestManagerUpdateTestRecord("main_1", QuestStat::CANCELLED)});
  EXPECT_EQ(Texts(), std::vector<std::string>{"First given up"});
  EXPECT_EQ(shown[0].mtype, EMsgType::eMsgQuest);
  // The completion is logged and written only if the quest is completable at the moment it is
  // deleted, so this status is set first.
  Push({}, {QuestManagerUpdateTestRecord("main_1", QuestStat::COMPLETABLE)});
  manager.SetSelectedQuestId("main_1");
  // Leaves just the writes of the deletion to compare, and the update counter below starts at the
  // same point.
  faces.platform.keyWrites.clear();
  int updates = 0;
  manager.onUpdateQuests.Add([&] { ++updates; });
  Push({}, {}, {"main_1"});
  EXPECT_EQ(manager.GetQuest("main_1"), nullptr);
  EXPECT_TRUE(manager.GetMainQuests().empty());
  EXPECT_TRUE(manager.IsCompletedQuestList("main_1"));
  EXPECT_EQ(manager.SelectedQuestId(), "");
  EXPECT_FALSE(engine::Prefs::Instance().HasKey("Quest_main_1"));
  // The 8 is the write type for a completed quest, paired with the quest's id.
  EXPECT_EQ(faces.platform.keyWrites, (std::vector<std::pair<int, std::string>>{{8, "main_1"}}));
  EXPECT_TRUE(faces.platform.Has("LogEvent(quest_complete,quest_id,main_1)"));
  // The deletion clears several things, yet the listeners are told once per push.
  EXPECT_EQ(updates, 1);
}

TEST_F(QuestUpdate, RecordsTheQuestCannotHaveAreRefused) {
  Push({QuestManagerUpdateTestRecord("main_1", QuestStat::ACCEPTED, {{0, false}, {0, false}})}, {});
  // Three records that do not fit main_1: a status of 17, a third mission where the row has two,
  // and a negative progress.
  Push({}, {QuestManagerUpdateTestRecord("main_1", 17)});
  Push({}, {QuestManagerUpdateTestRecord("main_1", QuestStat::ACCEPTED, {{1, false}, {0, false}, {0, false}})});
  Push({}, {QuestManagerUpdateTestRecord("main_1", QuestStat::ACCEPTED, {{-4, false}, {0, false}})});
  const QuestState* stored = manager.GetQuest("main_1");
  // Status, number of missions and progress are still those of the first push, so a refused record
  // is dropped whole and not applied in part.
  EXPECT_EQ(stored->status(), QuestStat::ACCEPTED);
  EXPECT_EQ(stored->missions.size(), 2u);
  EXPECT_EQ(stored->missions[0].progress, 0);
  EXPECT_TRUE(shown.empty());
}

}  // namespace
