/*
 * Drives the manager against small fixture tables and recording services, with no server behind
 * it. A test sends a request, finds it in the recording connector, builds a reply by hand and
 * passes it straight to the matching On_sc_ handler, then checks the callbacks that ran and the
 * state that was kept. The fixture opens the tables before it calls Init on the manager, and it
 * empties the group rows after each test because they are held statically. Contexts matter for
 * control replies, so those are built from the request they answer.
 */
#include "core/MirelClock.h"
#include "features/dungeons/instant/MirelInstantDungeonManager.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/rows/GameInstantGroupData.h"
#include "engine/testing/EngineTest.h"
#include "services/testing/RecordingCombat.h"
#include "services/testing/RecordingConnector.h"
#include "services/testing/RecordingStrings.h"
#include "services/testing/RecordingWidgets.h"
#include "tools/tablebuilder/FixtureTables.h"
#include "ui/framework/ContextPopupAttachTemplate.h"
#include "ui/framework/ContextPopupText.h"
#include "ui/framework/UIPopupManager.h"
#include "ui/framework/UIPopupOpen.h"

namespace {

using M = MirelInstantDungeonManager;

// The members are destroyed in reverse order, so the manager goes first and each scoped face is
// gone before the recorder it points to. Keep every recorder above its face and the manager last.
class MirelInstantDungeonManagerTest : public engine::testing::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    // The popup manager is static. The reset lets a test count the popups it raised itself, as the
    // refused control request does.
    UIPopupManager::Reset();
    // Group 40 has three dungeons, 4001 to 4003 at levels 1 to 3, and group 50 has one daily
    // dungeon. Rows 7 and 9 have no group row and serve the tests that need type 2 and type 4. Of
    // all the rows, 4003 alone sets giveupType, which the leave question depends on.
    tables
        .Add("GameInstantGroupData", R"([
          {"key": 1, "Index": 40, "groupType": "one", "viewlistGroup": 1, "DungeonID": 4001},
          {"key": 2, "Index": 40, "groupType": "one", "viewlistGroup": 1, "DungeonID": 4002},
          {"key": 3, "Index": 40, "groupType": "one", "viewlistGroup": 1, "DungeonID": 4003},
          {"key": 4, "Index": 50, "groupType": "day", "viewlistGroup": 1, "DungeonID": 5001}])")
        .Add("GameInstantTableData", R"([
          {"Index": 4001, "DungeonType": 1, "DungeonLevel": 1, "dungeonGroup": 400},
          {"Index": 4002, "DungeonType": 1, "DungeonLevel": 2, "dungeonGroup": 400},
          {"Index": 4003, "DungeonType": 1, "DungeonLevel": 3, "dungeonGroup": 400, "giveupType": 1},
          {"Index": 5001, "DungeonType": 3, "DungeonLevel": 1, "dungeonGroup": 500},
          {"Index": 7, "DungeonType": 2, "DungeonLevel": 1, "dungeonGroup": 700},
          {"Index": 9, "DungeonType": 4, "DungeonLevel": 1, "dungeonGroup": 900}])")
        .Open();
    // The group rows are read from the tables opened just above, so this has to follow Open.
    GameInstantGroupData::ReadAll();
    manager.Init();
  }
  void TearDown() override {
    GameInstantGroupData::Clear();
    EngineTest::TearDown();
  }

  // Dungeon ids count up from 4001 whatever group key is given, so the flags describe group 40:
  // {true, false} says 4001 is cleared and 4002 is not. An empty list makes a reply with no
  // dungeons, which is how the other group is answered.
  static KVNF::sc_instance_dungeon_info_res InfoReply(int groupKey, std::vector<bool> clears) {
    KVNF::sc_instance_dungeon_info_res res;
    res.set_group_key(groupKey);
    int id = 4001;
    for (bool clear : clears) {
      KVNF::InstanceDungeonInfo* info = res.add_instancedungeon();
      info->set_dungeon_id(id++);
      info->set_clear(clear);
    }
    return res;
  }
  // Copies the context and control type of a request that was really sent, so the manager can
  // match the reply to it. A negative index takes the latest request; at least one must have been
  // sent before the call.
  KVNF::sc_instance_dungeon_control_res ControlReply(int result, int index = -1) const {
    const auto sent = connector.SentOf<KVNF::cs_instance_dungeon_control_req>();
    KVNF::sc_instance_dungeon_control_res res;
    const auto* req = index < 0 ? sent.back() : sent[static_cast<std::size_t>(index)];
    res.set_context(req->context());
    res.set_control_type(req->control_type());
    res.set_result(result);
    return res;
  }

  tablebuilder::FixtureTables tables;
  RecordingConnector connector;
  ScopedFace<ConnectorFace> connectorFace{&connector};
  RecordingStrings strings;
  ScopedFace<StringsFace> stringsFace{&strings};
  RecordingCombat combat;
  ScopedFace<CombatFace> combatFace{&combat};
  RecordingWidgets widgets;
  ScopedFace<WidgetsFace> widgetsFace{&widgets};
  MirelInstantDungeonManager manager;
};

// One request for a group replaces the callback of the one before it, and a reply uses the
// callback up. The stored info is separate from that: every matching or unmatched reply here
// replaces it, as the cleared counts 1, 2 and 0 would show in turn.
TEST_F(MirelInstantDungeonManagerTest, AnInfoReplyRunsTheCallbackOfTheRequestItAnswers) {
  std::vector<std::string> ran;
  manager.SendDungeonInfoReq(40, [&] { ran.push_back("first"); });
  manager.SendDungeonInfoReq(40, [&] { ran.push_back("second"); });
  ASSERT_EQ(connector.SentOf<KVNF::cs_instance_dungeon_info_req>().size(), 2u);
  EXPECT_EQ(connector.SentOf<KVNF::cs_instance_dungeon_info_req>()[0]->group_key(), 40);
  // Two questions for one group: the first reply runs the later callback.
  manager.On_sc_instance_dungeon_info_res(AGENTTYPE::FIELD, 0, InfoReply(40, {true}));
  // No callback is left for this reply, so the list of runs stays at one entry, yet its two clears
  // are stored and give the count of 2.
  manager.On_sc_instance_dungeon_info_res(AGENTTYPE::FIELD, 0, InfoReply(40, {true, true}));
  EXPECT_EQ(ran, (std::vector<std::string>{"second"}));
  EXPECT_EQ(manager.ClearedDungeonCount(), 2);

  // A reply for another group is stored but does not run the callback.
  manager.SendDungeonInfoReq(50, [&] { ran.push_back("daily"); });
  // The daily callback waits for group 50, so this reply for group 40 leaves it waiting. Its empty
  // dungeon list brings the cleared count from 2 to 0, which shows it was stored.
  manager.On_sc_instance_dungeon_info_res(AGENTTYPE::FIELD, 0, InfoReply(40, {}));
  EXPECT_EQ(ran.size(), 1u);
  EXPECT_EQ(manager.ClearedDungeonCount(), 0);
  manager.On_sc_instance_dungeon_info_res(AGENTTYPE::FIELD, 0, InfoReply(50, {}));
  EXPECT_EQ(ran.back(), "daily");

  // By dungeon id.
  manager.SendDungeonInfoReqByDungeonID(4002, [&] { ran.push_back("by id"); });
  EXPECT_EQ(connector.SentOf<KVNF::cs_instance_dungeon_info_req>().back()->dungeon_id_list(0), 4002);
  // The reply leaves the group key unset and names the dungeon in its id list, the same way the
  // request asked for it.
  KVNF::sc_instance_dungeon_info_res byId;
  byId.add_dungeon_id_list(4002);
  manager.On_sc_instance_dungeon_info_res(AGENTTYPE::FIELD, 0, byId);
  EXPECT_EQ(ran.back(), "by id");
}

// This callback differs from the one given to SendDungeonInfoReq in that a reply does not use it
// up: one request and two replies make two calls.
TEST_F(MirelInstantDungeonManagerTest, TheDropItemCallbackStaysForEveryReply) {
  int calls = 0;
  manager.SendDungeonInfoReqForDropItem(40, [&] { ++calls; });
  manager.On_sc_instance_dungeon_info_res(AGENTTYPE::FIELD, 0, InfoReply(40, {}));
  manager.On_sc_instance_dungeon_info_res(AGENTTYPE::FIELD, 0, InfoReply(40, {}));
  EXPECT_EQ(calls, 2);
}

// A callback belongs to one request. It must be dropped on a refusal and must not be run by a
// reply to some other request, or the player could be treated as having entered a dungeon after a
// reward reply.
TEST_F(MirelInstantDungeonManagerTest, ARefusedControlRequestNeverRunsItsCallbackLater) {
  int entered = 0, rewarded = 0;
  manager.SendDungeonControlReq(4001, M::PROTO_INSTANCE_DUNGEON_CONTROL_TYPE_ENTER_START_CAPSULE,
                                [&](const KVNF::sc_instance_dungeon_control_res&) { ++entered; }, 0);
  manager.On_sc_instance_dungeon_control_res(AGENTTYPE::FIELD, 0, ControlReply(M::ERROR_INSTANCE_DUNGEON_LEVEL_MIN));
  // The player is told why.
  EXPECT_EQ(UIPopupManager::PreLoad().size(), 1u);
  // The refusal has to clear the pending request as well as its callback, so that the reward
  // request below starts from nothing.
  EXPECT_FALSE(manager.HasPendingControl());
  manager.SendDungeonControlReq(4001, M::PROTO_INSTANCE_DUNGEON_CONTROL_TYPE_CHALLENGE_REWARD,
                                [&](const KVNF::sc_instance_dungeon_control_res&) { ++rewarded; }, 2);
  EXPECT_EQ(connector.SentOf<KVNF::cs_instance_dungeon_control_req>().back()->param(), 2);
  manager.On_sc_instance_dungeon_control_res(AGENTTYPE::FIELD, 0, ControlReply(0));
  EXPECT_EQ(entered, 0);
  EXPECT_EQ(rewarded, 1);

  // A late reply to a replaced request settles nothing.
  manager.SendDungeonControlReq(4001, M::PROTO_INSTANCE_DUNGEON_CONTROL_TYPE_EXIT, nullptr, 0);
  manager.SendDungeonControlReq(4001, M::PROTO_INSTANCE_DUNGEON_CONTROL_TYPE_ENTER_START_CAPSULE,
                                [&](const KVNF::sc_instance_dungeon_control_res&) { ++entered; }, 0);
  const auto sent = connector.SentOf<KVNF::cs_instance_dungeon_control_req>();
  // Four requests have been sent by now: enter, reward, exit, enter. The reply below is built from
  // index 4 - 2 = 2, the exit, and the second enter request must go on waiting for its own reply.
  EXPECT_NE(sent[sent.size() - 1]->context(), sent[sent.size() - 2]->context());
  manager.On_sc_instance_dungeon_control_res(AGENTTYPE::FIELD, 0,
                                             ControlReply(0, static_cast<int>(sent.size()) - 2));
  EXPECT_EQ(entered, 0);
  manager.On_sc_instance_dungeon_control_res(AGENTTYPE::FIELD, 0, ControlReply(0));
  EXPECT_EQ(entered, 1);
}

TEST_F(MirelInstantDungeonManagerTest, ControlRequestsCarryTheirFields) {
  // A target position of all zeros counts as none and leaves the field out of the request, while
  // (1, 0, 2) further down is sent.
  manager.SendDungeonControlReq(9, {11, 12}, M::PROTO_INSTANCE_DUNGEON_CONTROL_TYPE_SELECT_STONES, nullptr, 0,
                                engine::Vector3(0, 0, 0));
  const auto* stones = connector.SentOf<KVNF::cs_instance_dungeon_control_req>().back();
  EXPECT_EQ(stones->select_stones_size(), 2);
  EXPECT_FALSE(stones->has_target_pos());
  manager.SendDungeonControlReq(9, {11}, M::PROTO_INSTANCE_DUNGEON_CONTROL_TYPE_SELECT_STONES, nullptr, 0,
                                engine::Vector3(1, 0, 2));
  EXPECT_FLOAT_EQ(connector.SentOf<KVNF::cs_instance_dungeon_control_req>().back()->target_pos().z(), 2.0f);
  // This overload takes the values by pointer and keeps their order, so 777 is read back at index
  // 1.
  const std::vector<std::int64_t> values = {1, 777};
  manager.SendDungeonControlReq(M::PROTO_INSTANCE_DUNGEON_CONTROL_TYPE_ACTION, &values, nullptr);
  EXPECT_EQ(connector.SentOf<KVNF::cs_instance_dungeon_control_req>().back()->control_type_value(1), 777);
  // The exit request takes no dungeon id of its own and uses the one being played, which is set by
  // hand here.
  manager.cur_Play_dungeon_id = 7;
  manager.SendDungeonExitReq(nullptr);
  const auto* exit = connector.SentOf<KVNF::cs_instance_dungeon_control_req>().back();
  EXPECT_EQ(exit->control_type(), 4);
  EXPECT_EQ(exit->dungeon_id(), 7);
}

// One control state fills the id, type and status together, and the area tests then answer from
// those fields. The change event is raised once on entering and once more by Clear.
TEST_F(MirelInstantDungeonManagerTest, PCControlStatesDriveTheAreaTests) {
  int raised = 0;
  const engine::EventToken token = M::EventChangeEntryInstantDungeon().Add([&] { ++raised; });
  KVNF::PCControlInstanceDungeon state;
  state.set_dungeon_id(7);
  state.set_status(M::PROTO_INSTANCE_DUNGEON_STATUS_START);
  state.set_remain_sec(300);
  manager.SetPCControl(state);
  // Type 0 is taken from the dungeon row.
  EXPECT_EQ(manager.cur_Play_dungeon_type, 2);
  EXPECT_TRUE(manager.IsAreaThreeInstantDungeon());
  EXPECT_TRUE(manager.IsPlayDungeon());
  EXPECT_EQ(raised, 1);

  manager.Clear();
  EXPECT_FALSE(manager.IsAreaInstantDungeon());
  EXPECT_FALSE(manager.IsAreaAloneInstantDungeon());
  EXPECT_FALSE(manager.IsPlayDungeon());
  // Clear leaves the type at -1, whereas a state that names no dungeon sets it to 0. The two are
  // told apart on purpose below.
  EXPECT_EQ(manager.cur_Play_dungeon_type, -1);
  EXPECT_EQ(raised, 2);

  KVNF::PCControlInstanceDungeon outside;
  manager.SetPCControl(outside);
  EXPECT_EQ(manager.cur_Play_dungeon_type, 0);
  // The event outlives the test and the handler refers to a local counter, so it has to be removed
  // before the function returns.
  M::EventChangeEntryInstantDungeon().Remove(token);
}

// Levels are indexes from 0 here. With all three dungeons cleared the possible level stops at the
// last index, 2. With the first one cleared, index 1 can be played and index 2 cannot, because the
// level before it is still open.
TEST_F(MirelInstantDungeonManagerTest, LevelSelectionFollowsTheClearedDungeons) {
  manager.SendRequestDungeonInfoByGroupKey(40, nullptr);
  EXPECT_EQ(manager.ShowType(), DungeonShowType::ALLONE_DUNGEON);
  ASSERT_EQ(manager.ViewListGroupData().size(), 3u);
  manager.On_sc_instance_dungeon_info_res(AGENTTYPE::FIELD, 0, InfoReply(40, {true, true, true}));
  EXPECT_EQ(manager.GetPossibleChallengeLv(), 2);
  manager.On_sc_instance_dungeon_info_res(AGENTTYPE::FIELD, 0, InfoReply(40, {true, false, false}));
  manager.SetDungeonLv(2);
  EXPECT_FALSE(manager.IsPosibleCurDungeonPlay());
  manager.SetDungeonLv(1);
  EXPECT_TRUE(manager.IsPosibleCurDungeonPlay());
  ASSERT_NE(manager.GetCurDungeonInfo(), nullptr);
  EXPECT_EQ(manager.GetCurDungeonInfo()->dungeon_id(), 4002);
  // Three dungeons give the indexes 0 to 2, so 3 is past the end and yields null.
  EXPECT_EQ(manager.GetCurLvDungeonInfo(3), nullptr);
  EXPECT_EQ(M::GetDungeonPanoramaPath(4001), "UI/Mirel/InstanceDungeon_Big/.png");
}

// With no dungeon being played, asking to leave sends no control request. The name lookup gives an
// empty text for a type it does not know, such as 5.
TEST_F(MirelInstantDungeonManagerTest, TheLeaveQuestionOnlyInsideADungeon) {
  manager.ShowExistDungeonPopup();
  EXPECT_EQ(connector.SentOf<KVNF::cs_instance_dungeon_control_req>().size(), 0u);
  EXPECT_EQ(M::GetOpenedGroupTypeConvertToGroupType(5), "");
  EXPECT_EQ(M::GetOpenedGroupTypeConvertToGroupType(4), "infinite");
}

// The give-up or leave question by the dungeon's row and state; a tower
// whose give-up keeps its reward shows the reward status under its text.
TEST_F(MirelInstantDungeonManagerTest, TheLeaveQuestionFollowsTheDungeonAndItsState) {
  // One row of the table: the dungeon and status set on the manager, the text key expected, and
  // whether the reward status is expected as a second content.
  struct Case {
    int dungeonId;
    int status;
    const char* key;
    bool rewardStatus;
  };
  // Dungeon 4003 has a giveupType and asks with the reward text while it runs, but with the plain
  // leave text once the status is NONE. Id 77777 has no row and falls back to the ordinary give-up
  // text. Dungeon 9 is of type 4 and asks the same question in both states.
  const Case cases[] = {
      {4003, M::PROTO_INSTANCE_DUNGEON_STATUS_START, "instant_dungeon_reward_giveup", true},
      {4001, M::PROTO_INSTANCE_DUNGEON_STATUS_START, "instant_dungeon_giveupText", false},
      {77777, M::PROTO_INSTANCE_DUNGEON_STATUS_START, "instant_dungeon_giveupText", false},
      {9, M::PROTO_INSTANCE_DUNGEON_STATUS_START, "infiniteUI_giveup_popup", false},
      {9, M::PROTO_INSTANCE_DUNGEON_STATUS_NONE, "infiniteUI_giveup_popup", false},
      {4003, M::PROTO_INSTANCE_DUNGEON_STATUS_NONE, "instant_dungeon_outText", false},
  };
  for (const Case& c : cases) {
    // The fields are set directly, without a control state, and each case overwrites both, so no
    // case depends on the one before it.
    manager.cur_Play_dungeon_id = c.dungeonId;
    manager.dungeon_status = c.status;
    const auto node = manager.ExistDungeonQuestion();
    ASSERT_NE(node, nullptr) << c.dungeonId;
    const auto& contents = node->Parameter().Contents;
    ASSERT_EQ(contents.size(), c.rewardStatus ? 2u : 1u) << c.dungeonId << " " << c.status;
    const auto* text = dynamic_cast<const UI::Common::PopupWindow::ContextPopupText*>(contents[0].get());
    ASSERT_NE(text, nullptr);
    // The tables hold none of these texts: each reads as its marked key.
    EXPECT_EQ(text->Text, std::string("W!") + c.key) << c.dungeonId << " " << c.status;
    if (c.rewardStatus) {
      const auto* status = dynamic_cast<const UI::Common::PopupWindow::ContextPopupAttachTemplate*>(contents[1].get());
      ASSERT_NE(status, nullptr);
      EXPECT_EQ(status->Path, M::kTowerRewardStatusTemplate);
    }
    ASSERT_EQ(node->Parameter().Buttons.size(), 2u);
  }
  // An id of 0 means no dungeon is being played, and then there is no question at all.
  manager.cur_Play_dungeon_id = 0;
  EXPECT_EQ(manager.ExistDungeonQuestion(), nullptr);
}

TEST_F(MirelInstantDungeonManagerTest, ListRepliesRebuildTheGroupsOfTheirPage) {
  // The clock is fixed before the reply is applied, because each level entry is stamped with the
  // time at that moment; the 5.0 is read back below.
  MirelClock::SetRealtimeSinceStartup(5.0f);
  KVNF::sc_instance_dungeon_list_res page1;
  page1.set_group_page(1);
  KVNF::InstanceDungeonSelectMenuInfo* one = page1.add_opened_groups();
  one->set_opend_group_type(1);
  one->set_needitem_key(88);
  // Level 3 is added before level 1 so that the order checked below can come from sorting alone.
  for (int level : {3, 1}) {
    KVNF::InstanceDungeonSelectMenuGroupInfo* info = one->add_group_infos();
    info->set_group_key(400);
    info->set_dungeon_id(level == 3 ? 4003 : 4001);
    info->set_dungeon_level(level);
  }
  KVNF::InstanceDungeonSelectMenuGroupInfo* unknown = one->add_group_infos();
  unknown->set_group_key(400);
  unknown->set_dungeon_id(99999);
  KVNF::InstanceDungeonSelectMenuInfo* maze = page1.add_opened_groups();
  maze->set_opend_group_type(4);
  // The season number makes the season data valid. The last season's reward is a separate part
  // that can be taken once, so the second pop further down finds nothing.
  maze->mutable_season_info()->set_season(3);
  maze->mutable_last_season_reward()->set_season(2);
  int listed = 0;
  manager.SendDungeonListReq([&](const KVNF::sc_instance_dungeon_list_res&) { ++listed; }, 1, false);
  manager.On_sc_instance_dungeon_list_res(AGENTTYPE::FIELD, 0, page1);
  EXPECT_EQ(listed, 1);

  DungeonTypeGroupInfo* solo = manager.GetDungeonTypeGroupInfoByDungeonType(1);
  ASSERT_NE(solo, nullptr);
  EXPECT_EQ(solo->TicketItemKey(), 88);
  EXPECT_FALSE(solo->GetSeasonData().IsValid());
  const std::vector<DungeonLevelData>* levels = manager.GetDungeonLevelDataByDungeonGroup(400);
  ASSERT_NE(levels, nullptr);
  // Sorted by level; the dungeon without a row is left out.
  ASSERT_EQ(levels->size(), 2u);
  EXPECT_EQ((*levels)[0].DungeonLevel, 1);
  EXPECT_EQ((*levels)[1].DungeonGroup, 400);
  EXPECT_FLOAT_EQ((*levels)[1].TimeStamp, 5.0f);
  DungeonTypeGroupInfo* infinite = manager.GetDungeonTypeGroupInfoByDungeonType(4);
  ASSERT_NE(infinite, nullptr);
  EXPECT_TRUE(infinite->GetSeasonData().IsValid());
  EXPECT_TRUE(infinite->LevelDataGroupDic().empty());
  EXPECT_TRUE(infinite->PopSeasonRewardInfo().has_value());
  EXPECT_FALSE(infinite->PopSeasonRewardInfo().has_value());

  // A refused list keeps the groups; its callback still runs.
  KVNF::sc_instance_dungeon_list_res refused;
  refused.set_result(1);
  // The request asks for page 2, but the refusal must leave the groups of page 1 in place.
  manager.SendDungeonListReq([&](const KVNF::sc_instance_dungeon_list_res&) { ++listed; }, 2, true);
  manager.On_sc_instance_dungeon_list_res(AGENTTYPE::FIELD, 0, refused);
  EXPECT_EQ(listed, 2);
  EXPECT_TRUE(manager.GetAllDungeonTypeGroupInfoByGroupPage(1).has_value());

  // Page 2 replaces page 1.
  KVNF::sc_instance_dungeon_list_res page2;
  page2.set_group_page(2);
  page2.add_opened_groups()->set_opend_group_type(4);
  // No request is waiting for this reply and it is applied all the same, replacing the groups of
  // the other page.
  manager.On_sc_instance_dungeon_list_res(AGENTTYPE::FIELD, 0, page2);
  EXPECT_FALSE(manager.GetAllDungeonTypeGroupInfoByGroupPage(1).has_value());
  EXPECT_EQ(manager.GetAllDungeonTypeGroupInfoByGroupPage(2)->size(), 1u);
}

}  // namespace
