// Quests in the field server: the login result's quests, accepting,
// the kill that counts, handing in, what the server refuses, the completed
// list and the rewards.
#include <gtest/gtest.h>

#include <map>

#include <memory>

#include "net/connector/records/channel.pb.h"
#include "net/connector/records/login.pb.h"
#include "net/connector/records/quest.pb.h"
#include "tools/devfield/DevFieldQuests.h"
#include "tools/devfield/DevFieldServer.h"
#include "tools/devfield/testing/DevFieldPlayer.h"
#include "tools/devgateway/DevGateway.h"

namespace {

using devfield::DevFieldQuests;
using devfield::DevFieldScenario;
using devfield::DevFieldServer;
using Player = devfield::testing::DevFieldPlayer;

constexpr std::int64_t kWolf = 3001;
constexpr const char* kQuest = "main_100_1_1";

// Each test runs its own gateway with the field server attached and one player connected to its
// port. Actions and statuses are written as the plain numbers of the protocol: action 0 accepts
// and 3 hands in; status 0 is offered, 2 taken up and 3 ready to hand in.
class DevFieldQuestsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string error;
    std::optional<DevFieldScenario> s = DevFieldScenario::Load(DEVFIELD_SCENARIOS "/main_road.json", &error);
    ASSERT_TRUE(s) << error;
    // The gateway has to be running before the player is made, as the player is given its port.
    ASSERT_TRUE(gw.Start());
    field = std::make_unique<DevFieldServer>(std::move(*s));
    field->Attach(gw);
    player = std::make_unique<Player>(gw.Port());
    ASSERT_TRUE(player->Open());
  }
  void TearDown() override {
    // The reverse of SetUp: the player goes first, then the field server leaves the gateway while
    // that is still running.
    player.reset();
    field->Detach();
    gw.Stop();
  }
  KVNF::sc_quest_action_res Act(int action, const std::string& id = kQuest) {
    KVNF::cs_quest_action_req req;
    req.set_quest_id(id);
    req.set_action(action);
    req.set_context(7);
    player->Send(req);
    const auto res = player->Next<KVNF::sc_quest_action_res>();
    EXPECT_TRUE(res);
    // A function that returns a value cannot use ASSERT, so a missing answer is recorded by EXPECT
    // and an empty one returned. Its result reads 0, like a success; the failed EXPECT is what
    // fails the test.
    return res.value_or(KVNF::sc_quest_action_res{});
  }
  std::optional<KVNF::sc_quest_update_push> NextPush() { return player->Next<KVNF::sc_quest_update_push>(); }
  // Signs in and selects the character: its answer.
  std::optional<KVNF::sc_login_select_pc_res> SelectCharacter() {
    KVNF::cs_login_req login;
    login.mutable_login()->set_login_id("dev");
    login.mutable_login()->set_session_key("1");
    player->Send(login);
    // The login has to be answered before a character can be chosen; without that answer the
    // caller gets nullopt and its own ASSERT stops the test.
    if (!player->Next<KVNF::sc_login_res>()) return std::nullopt;
    KVNF::cs_login_select_pc_req select;
    select.set_slot_index(1);
    player->Send(select);
    return player->Next<KVNF::sc_login_select_pc_res>();
  }

  devgateway::DevGateway gw;
  std::unique_ptr<DevFieldServer> field;
  std::unique_ptr<Player> player;
};

TEST_F(DevFieldQuestsTest, AQuestIsAcceptedCountedAndHandedIn) {
  player->Enter("dev");
  // Both refusals come before the accept, while the quest is still at status 0. Neither may change
  // it, or the accept that follows would fail.
  EXPECT_EQ(Act(3).result(), DevFieldQuests::kWrongStatus);  // not completable yet
  EXPECT_EQ(Act(0, "nope").result(), DevFieldQuests::kUnknownQuest);

  const KVNF::sc_quest_action_res accepted = Act(0);
  EXPECT_EQ(accepted.result(), 0);
  EXPECT_EQ(accepted.context(), 7);
  auto push = NextPush();
  ASSERT_TRUE(push);
  ASSERT_EQ(push->update_quest_size(), 1);
  EXPECT_EQ(push->update_quest(0).status(), 2);
  EXPECT_EQ(push->update_quest(0).missions(0).progress(), 0);

  // The skill is used twice, with a wait until it is ready again, and progress has to end at 1,
  // the mission's full count, which also moves the quest to status 3.
  player->UseSkill(kWolf);
  ASSERT_TRUE(player->SkillReady());
  player->UseSkill(kWolf);
  push = NextPush();
  ASSERT_TRUE(push) << "the kill was not counted";
  EXPECT_EQ(push->update_quest(0).status(), 3);
  EXPECT_EQ(push->update_quest(0).missions(0).progress(), 1);
  EXPECT_TRUE(push->update_quest(0).missions(0).completed());

  // Counted before the hand-in, because the bag may already hold some of the item; the test then
  // looks only at the gain of 2.
  const std::int64_t potions = player->Held(2, 5001);
  EXPECT_EQ(Act(3).result(), 0);
  push = NextPush();
  ASSERT_TRUE(push);
  // A finished quest is announced as deleted, not as an update with a new status.
  ASSERT_EQ(push->del_quest_size(), 1);
  EXPECT_EQ(push->del_quest(0), kQuest);
  EXPECT_EQ(player->Held(2, 5001), potions + 2) << "the quest's reward comes with the hand-in";

  KVNF::cs_quest_completed_list_req list;
  list.add_tab("main");
  player->Send(list);
  const auto completed = player->Next<KVNF::sc_quest_completed_list_res>();
  ASSERT_TRUE(completed);
  ASSERT_EQ(completed->quests_size(), 1);
  EXPECT_EQ(completed->quests(0), kQuest);

  // The completed ids depend on public_completed and not on the tab being a board: "main" yields
  // no sub-tabs and still lists the quest.
  KVNF::cs_quest_subtab_list_req subTabs;
  subTabs.set_tab("main");
  subTabs.set_public_only(true);
  subTabs.set_public_completed(true);
  player->Send(subTabs);
  const auto listed = player->Next<KVNF::sc_quest_subtab_list_res>();
  ASSERT_TRUE(listed);
  EXPECT_EQ(listed->tab(), "main");
  EXPECT_EQ(listed->subtab_list_size(), 0);
  ASSERT_EQ(listed->completed_list_size(), 1);
  EXPECT_EQ(listed->completed_list(0), kQuest);
}

TEST_F(DevFieldQuestsTest, TheLoginResultListsTheQuestsAndTheRewardsAreAnswered) {
  const auto selected = SelectCharacter();
  ASSERT_TRUE(selected);
  const auto& quests = selected->login_result().control().quests();
  // The quests by id: the offered one, and the settlement quest and the
  // daily mission that start in progress.
  std::map<std::string, int> statuses;
  for (const KVNF::Quest& q : quests.quests()) statuses[q.id()] = q.status();
  // The whole map is compared, so a quest added to the scenario file or given another starting
  // status has to be entered here as well. Going through a map makes the order of the list
  // irrelevant.
  EXPECT_EQ(statuses, (std::map<std::string, int>{{kQuest, 0},
                                                  {"settle_100_1", 2},
                                                  {"daily_m_100_1", 2},
                                                  {"season_1_day_1", 2},
                                                  {"board_100_1", 0},
                                                  {"repeat_100_1", 0}}));

  KVNF::cs_reward_info_req req;
  req.add_quest_id(kQuest);
  req.add_quest_id("nope");
  player->Send(req);
  const auto rewards = player->Next<KVNF::sc_reward_info_res>();
  ASSERT_TRUE(rewards);
  // Two ids were asked for and one reward comes back: the unknown one is left out without an
  // error.
  ASSERT_EQ(rewards->reward_size(), 1);
  EXPECT_EQ(rewards->reward(0).quest_id(), kQuest);
  EXPECT_EQ(rewards->reward(0).item(0).item().key(), 5001);
}

TEST_F(DevFieldQuestsTest, ATabListAnswersTheTabsQuestsBySubTabWithoutTheLeftOutStatuses) {
  ASSERT_TRUE(SelectCharacter());

  KVNF::cs_quest_tab_list_req req;
  req.set_quest_tab("daily_m");
  req.add_req_expend(1);
  player->Send(req);
  auto res = player->Next<KVNF::sc_quest_tab_list_res>();
  ASSERT_TRUE(res);
  EXPECT_EQ(res->quest_tab(), "daily_m");
  ASSERT_EQ(res->quests_size(), 1);
  EXPECT_EQ(res->quests(0).subtab(), 1);
  ASSERT_EQ(res->quests(0).quest_size(), 1);
  EXPECT_EQ(res->quests(0).quest(0).id(), "daily_m_100_1");
  EXPECT_EQ(res->quests(0).quest(0).status(), 2);
  ASSERT_EQ(res->expend_result_size(), 1);
  EXPECT_EQ(res->expend_result(0).expend_type(), 1);

  // The request is used again with its tab still set, so the status filter is the one difference.
  // The tab's single quest has status 2, and with it gone the sub-tab's group is not made either,
  // hence 0 groups.
  req.add_ignore_status(2);  // in progress: left out
  player->Send(req);
  res = player->Next<KVNF::sc_quest_tab_list_res>();
  ASSERT_TRUE(res);
  EXPECT_EQ(res->quests_size(), 0);
}

// The boards answer their sub-tabs from the scenario; a grade of the
// private board is taken up and given up, and what its status does not
// allow is refused.
TEST_F(DevFieldQuestsTest, TheBoardsListTheirSubTabsAndAGradeIsTakenUpAndGivenUp) {
  ASSERT_TRUE(SelectCharacter());
  auto list = [&](const std::string& tab) {
    KVNF::cs_quest_subtab_list_req req;
    req.set_tab(tab);
    player->Send(req);
    const auto res = player->Next<KVNF::sc_quest_subtab_list_res>();
    EXPECT_TRUE(res);
    return res.value_or(KVNF::sc_quest_subtab_list_res{});
  };
  auto act = [&](int key, int action) {
    KVNF::cs_quest_subtab_action_req req;
    req.set_context(1);
    req.set_key(key);
    req.set_action(action);
    player->Send(req);
    const auto res = player->Next<KVNF::sc_quest_subtab_action_res>();
    EXPECT_TRUE(res);
    return res.value_or(KVNF::sc_quest_subtab_action_res{});
  };
  const KVNF::sc_quest_subtab_list_res board = list("board");
  ASSERT_EQ(board.subtab_list_size(), 1);
  ASSERT_EQ(board.subtab_list(0).quests_size(), 1);
  EXPECT_EQ(board.subtab_list(0).quests(0), "board_100_1");
  const KVNF::sc_quest_subtab_list_res repeat = list("repeat");
  ASSERT_EQ(repeat.subtab_list_size(), 1);
  // The request sets no floor, so the 1 comes from the scenario's board settings and not from an
  // echo.
  EXPECT_EQ(repeat.floor(), 1);
  EXPECT_EQ(repeat.subtab_list(0).key(), 11);
  EXPECT_EQ(repeat.subtab_list(0).status(), 0);

  // Grade 11 starts at 0, and the order of the calls matters: giving up is refused, taking up
  // moves it to 1, a second taking up is refused, and giving up brings it back to 0.
  EXPECT_EQ(act(11, 2).result(), DevFieldQuests::kWrongStatus);  // not taken up yet
  const KVNF::sc_quest_subtab_action_res taken = act(11, 1);
  EXPECT_EQ(taken.result(), 0);
  ASSERT_EQ(taken.update_list_size(), 1);
  EXPECT_EQ(taken.update_list(0).status(), 1);
  // Asks for the list again to show that the new status is kept in the character's part and not
  // just put in the action's answer.
  EXPECT_EQ(list("repeat").subtab_list(0).status(), 1);
  EXPECT_EQ(act(11, 1).result(), DevFieldQuests::kWrongStatus);
  EXPECT_EQ(act(11, 2).update_list(0).status(), 0);
  // Action 3 is not served for sub-tabs, so the refusal does not depend on the grade's status. For
  // key 99 the grade itself is unknown, which is decided before the action is looked at.
  EXPECT_EQ(act(11, 3).result(), DevFieldQuests::kRefused);
  EXPECT_EQ(act(99, 1).result(), DevFieldQuests::kUnknownQuest);
}

// The world-map positions of the asked quests come from the scenario; an
// unknown quest is left out.
TEST_F(DevFieldQuestsTest, TheWorldMapPositionsOfTheAskedQuestsAreAnswered) {
  ASSERT_TRUE(SelectCharacter());
  KVNF::cs_quest_worldmap_info_req req;
  req.add_quest_id(kQuest);
  req.add_quest_id("nope");
  player->Send(req);
  const auto res = player->Next<KVNF::sc_quest_worldmap_info_res>();
  ASSERT_TRUE(res);
  EXPECT_EQ(res->result(), 0);
  ASSERT_EQ(res->infos_size(), 1);
  ASSERT_EQ(res->infos(0).info_size(), 1);
  const KVNF::Quest_Worldmap_position& position = res->infos(0).info(0);
  // The 0 has to come from the scenario's entry, since a place without a status would be answered
  // with 2.
  EXPECT_EQ(position.quest_status(), 0);
  ASSERT_EQ(position.unit_size(), 1);
  EXPECT_EQ(position.unit(0).cuid(), "field_cap1");
  ASSERT_EQ(position.unit(0).pos_size(), 1);
  EXPECT_FLOAT_EQ(position.unit(0).pos(0).x(), 12.0f);
}

}  // namespace
