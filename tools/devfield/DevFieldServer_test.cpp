// The scripted field and community servers, driven through the real
// connector over the loopback gateway.
#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <optional>
#include <thread>

#include "net/connector/DEZConnector.h"
#include "net/connector/records/channel.pb.h"
#include "net/connector/records/community.pb.h"
#include "net/connector/records/items.pb.h"
#include "net/connector/records/login.pb.h"
#include "net/connector/records/player_option.pb.h"
#include "net/connector/records/shop.pb.h"
#include "net/connector/records/skill.pb.h"
#include "net/connector/records/movement.pb.h"
#include "tools/devfield/DevFieldServer.h"
#include "tools/devgateway/DevGateway.h"

namespace {

using Clock = std::chrono::steady_clock;
using devfield::DevFieldFault;
using devfield::DevFieldScenario;
using devfield::DevFieldServer;

DevFieldScenario MainRoad() {
  std::string error;
  std::optional<DevFieldScenario> s = DevFieldScenario::Load(DEVFIELD_SCENARIOS "/main_road.json", &error);
  EXPECT_TRUE(s) << error;
  return s.value_or(DevFieldScenario{});
}

class DevFieldTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(gw.Start());
    field.Attach(gw);
    DEZConnector::Create();
    CreateOption fast;
    fast.heartbeat = 50;
    fast.heartbeatTimeout = 1000;
    fast.connectTimeout = 300;
    fast.trace = 0;
    DEZConnector::SetOption(fast);
    DEZConnector::CreateAgent(AGENTTYPE::FIELD, SERVERID(0x0001000100010005ULL), "KVNF");
    DEZConnector::CreateAgent(AGENTTYPE::C_CHANNEL, "KVNC");
    DEZConnector::Connect("127.0.0.1", gw.Port());
    ASSERT_TRUE(WaitEvent(AGENTTYPE::FIELD, AGENTEVENT::TUNNEL_OPENED, 2000));
  }
  void TearDown() override {
    DEZConnector::Destroy();
    field.Detach();
    gw.Stop();
  }

  bool WaitEvent(AGENTTYPE agent, AGENTEVENT event, int ms) {
    const auto end = Clock::now() + std::chrono::milliseconds(ms);
    ResultData r;
    while (Clock::now() < end) {
      while (DEZConnector::Recv(agent, r)) {
        if (r.agentEvent == event) return true;
      }
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return false;
  }

  // The next record of type T on the agent, or none within the time.
  template <class T>
  std::optional<T> Next(int ms = 1000, AGENTTYPE agent = AGENTTYPE::FIELD) {
    const std::shared_ptr<google::protobuf::Message> record = NextOf(T::descriptor(), ms, agent);
    if (!record) return std::nullopt;
    return static_cast<const T&>(*record);
  }
  // The next record of the type on the agent, or none within the time: the
  // wait is compiled once for all the record types the tests read.
  std::shared_ptr<google::protobuf::Message> NextOf(const google::protobuf::Descriptor* type, int ms, AGENTTYPE agent) {
    const auto end = Clock::now() + std::chrono::milliseconds(ms);
    ResultData r;
    while (Clock::now() < end) {
      while (DEZConnector::Recv(agent, r)) {
        if (r.agentEvent == AGENTEVENT::RECVPACKET && r.msg && r.msg->GetDescriptor() == type) return r.msg;
      }
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return nullptr;
  }

  static KVNF::cs_login_req DevLogin(const std::string& account, const std::string& key = "1") {
    KVNF::cs_login_req req;
    req.mutable_login()->set_login_id(account);
    req.mutable_login()->set_session_key(key);
    return req;
  }

  void LoginAndSelect() {
    DEZConnector::Send(AGENTTYPE::FIELD, DevLogin("dev"));
    ASSERT_EQ(Next<KVNF::sc_login_res>()->result(), 0);
    KVNF::cs_login_select_pc_req select;
    select.mutable_login()->set_login_id("someone-else");
    select.set_slot_index(1);
    DEZConnector::Send(AGENTTYPE::FIELD, select);
    const auto selected = Next<KVNF::sc_login_select_pc_res>();
    ASSERT_TRUE(selected);
    ASSERT_EQ(selected->result(), 0);
    EXPECT_EQ(selected->login_id(), "dev");  // the session's account, not the request's
    EXPECT_EQ(selected->login_result().pcinfo().id(), 1001);
  }

  devgateway::DevGateway gw;
  DevFieldServer field{MainRoad()};
};

TEST(DevFieldScenarioTest, ParsesAndReportsErrors) {
  const DevFieldScenario s = MainRoad();
  EXPECT_EQ(s.developAccounts, (std::vector<std::string>{"dev", "peer"}));
  ASSERT_EQ(s.characters.size(), 2u);
  EXPECT_EQ(s.characters[0].id, 1001);
  ASSERT_EQ(s.CharactersOf("dev").size(), 1u);
  EXPECT_EQ(s.CharactersOf("dev")[0]->id, 1001);  // the shared one
  ASSERT_EQ(s.CharactersOf("peer").size(), 1u);
  EXPECT_EQ(s.CharactersOf("peer")[0]->id, 1002);  // its own alone
  ASSERT_EQ(s.afterPlayStart.size(), 3u);
  EXPECT_EQ(s.afterPlayStart[2].record, "sc_channel_command_push");
  EXPECT_NE(s.AnswerBody("sc_channel_enter_res").find("cap1"), std::string::npos);
  EXPECT_EQ(s.AnswerBody("sc_none"), "{}");
  std::string error;
  EXPECT_FALSE(DevFieldScenario::Parse("{\"answers\": 3}", &error));
  EXPECT_FALSE(error.empty());
  EXPECT_FALSE(DevFieldScenario::Parse("not json", &error));
  EXPECT_FALSE(DevFieldScenario::Load("/nonexistent/scenario.json", &error));
  EXPECT_FALSE(DevFieldScenario::Parse(R"({"characters": [{"id": 1}, {"id": 1, "guid": "other"}]})", &error));
  EXPECT_NE(error.find("share"), std::string::npos) << error;
}

TEST_F(DevFieldTest, TheDeveloperLoginNeedsAListedAccountAndThePlaceholder) {
  DEZConnector::Send(AGENTTYPE::FIELD, DevLogin("intruder"));
  EXPECT_NE(Next<KVNF::sc_login_res>()->result(), 0);
  DEZConnector::Send(AGENTTYPE::FIELD, DevLogin("dev", "guess"));
  EXPECT_NE(Next<KVNF::sc_login_res>()->result(), 0);
  // Not logged in: no character either.
  DEZConnector::Send(AGENTTYPE::FIELD, KVNF::cs_login_select_pc_req());
  EXPECT_NE(Next<KVNF::sc_login_select_pc_res>()->result(), 0);
  DEZConnector::Send(AGENTTYPE::FIELD, DevLogin("dev"));
  const auto ok = Next<KVNF::sc_login_res>();
  ASSERT_TRUE(ok);
  EXPECT_EQ(ok->result(), 0);
  EXPECT_EQ(ok->login_id(), "dev");
  EXPECT_EQ(ok->login_result().login_slots().slot_size(), 1);
  // A social login of the scenario.
  KVNF::cs_login_req google;
  google.mutable_login()->set_login_type(8);
  google.mutable_login()->set_login_id("google-user");
  google.mutable_login()->set_session_key("google-token");
  DEZConnector::Send(AGENTTYPE::FIELD, google);
  EXPECT_EQ(Next<KVNF::sc_login_res>()->result(), 0);
}

TEST_F(DevFieldTest, TheEntryRoadChecksTheSequenceNumber) {
  LoginAndSelect();
  KVNF::cs_channel_enter_req enter;
  enter.set_context(1);
  DEZConnector::Send(AGENTTYPE::FIELD, enter);
  const auto entered = Next<KVNF::sc_channel_enter_res>();
  ASSERT_TRUE(entered);
  EXPECT_EQ(entered->seq(), 1);
  EXPECT_EQ(entered->field().guid(), "cap1");
  KVNF::cs_channel_relaystart_req relay;
  relay.set_seq(9);
  DEZConnector::Send(AGENTTYPE::FIELD, relay);
  EXPECT_NE(Next<KVNF::sc_channel_relaystart_res>()->result(), 0);
  relay.set_seq(1);
  relay.set_context(55);
  DEZConnector::Send(AGENTTYPE::FIELD, relay);
  const auto started = Next<KVNF::sc_channel_relaystart_res>();
  ASSERT_TRUE(started);
  EXPECT_EQ(started->result(), 0);
  EXPECT_EQ(started->context(), 55);
  ASSERT_EQ(started->pc_size(), 2);
  EXPECT_EQ(started->pc(0).id(), 1001);
  EXPECT_GT(started->timestamp(), 0);
  KVNF::cs_channel_playstart_req play;
  play.set_seq(1);
  DEZConnector::Send(AGENTTYPE::FIELD, play);
  EXPECT_EQ(Next<KVNF::sc_channel_playstart_res>()->result(), 0);
  EXPECT_TRUE(Next<KVNF::sc_channel_add_push>());
  EXPECT_EQ(field.RequestNames(), (std::vector<std::string>{"cs_login_req", "cs_login_select_pc_req",
                                                            "cs_channel_enter_req", "cs_channel_relaystart_req",
                                                            "cs_channel_relaystart_req", "cs_channel_playstart_req"}));
}

TEST_F(DevFieldTest, MapDataListsTheAskedCapsulesAndAPortalLeadsToItsDestination) {
  LoginAndSelect();
  KVNF::cs_mapdata_list_req ask;
  ask.add_cuid_list("cap2");
  DEZConnector::Send(AGENTTYPE::FIELD, ask);
  const auto map = Next<KVNF::sc_mapdata_list_res>();
  ASSERT_TRUE(map);
  ASSERT_EQ(map->data_size(), 1);
  EXPECT_EQ(map->data(0).capsule().cuid(), "cap2");
  EXPECT_EQ(map->stage_size(), 1);

  KVNF::cs_channel_enter_req enter;
  enter.set_context(1);
  enter.set_portalidx(1);
  enter.set_current_cuid("cap1");
  DEZConnector::Send(AGENTTYPE::FIELD, enter);
  const auto entered = Next<KVNF::sc_channel_enter_res>();
  ASSERT_TRUE(entered);
  EXPECT_EQ(entered->field().guid(), "cap2");
  EXPECT_EQ(entered->movetype(), 0);
  EXPECT_EQ(entered->lastportal().cuid(), "cap1");
  EXPECT_EQ(entered->lastportal().portal_index(), 1);
  EXPECT_EQ(entered->portal_index(), 1);
}

TEST_F(DevFieldTest, TheDimensionAnswerEchoesTheRequestAndListsTheScenariosDimensions) {
  KVNF::cs_dimension_info_req req;
  req.set_context(42);
  req.add_dimension(1);
  req.set_show_detail(true);
  req.set_bpvp(true);
  DEZConnector::Send(AGENTTYPE::FIELD, req);
  const auto res = Next<KVNF::sc_dimension_info_res>();
  ASSERT_TRUE(res);
  EXPECT_EQ(res->context(), 42);
  EXPECT_EQ(res->dimension_size(), 1);
  EXPECT_TRUE(res->show_detail());
  EXPECT_TRUE(res->bpvp());
  EXPECT_FALSE(res->bunion());
  ASSERT_EQ(res->dimension_info_size(), 1);
  EXPECT_EQ(res->dimension_info(0).key(), 1);
}

TEST_F(DevFieldTest, TheWebEventListIsTheScenariosWithLinksOnTheWebBaseAndRunningTimes) {
  DevFieldScenario scenario = MainRoad();
  scenario.answers["sc_web_event_info_res"]["eventlist"].push_back(
      {{"msg_id", 2}, {"web_link", "https://events.example/b.php"}, {"end_unix_time", 5}});
  field.SetScenario(scenario);
  field.SetWebBase("http://127.0.0.1:8080");
  KVNF::cs_web_event_info_req req;
  req.set_context(9);
  DEZConnector::Send(AGENTTYPE::FIELD, req);
  const auto res = Next<KVNF::sc_web_event_info_res>();
  ASSERT_TRUE(res);
  EXPECT_EQ(res->context(), 9);
  ASSERT_EQ(res->eventlist_size(), 2);
  EXPECT_EQ(res->eventlist(0).web_link(), "http://127.0.0.1:8080/event/attendance.php");
  EXPECT_EQ(res->eventlist(1).web_link(), "https://events.example/b.php");  // an address stays as it is
  const std::int64_t now = std::chrono::duration_cast<std::chrono::seconds>(
                               std::chrono::system_clock::now().time_since_epoch()).count();
  EXPECT_LT(res->eventlist(0).start_unix_time(), now);
  EXPECT_GT(res->eventlist(0).end_unix_time(), now);
  EXPECT_EQ(res->eventlist(1).end_unix_time(), 5);  // a time given stays
}

TEST_F(DevFieldTest, StoredOptionsKeepUpdatesAndDeletionsByType) {
  KVNF::cs_pc_option_change_req change;
  change.set_context(3);
  change.set_type(10);
  KVNF::Param* code = change.add_update_list();
  code->set_id(1);
  code->set_text("#MIRA#");
  change.add_update_list()->set_id(2);
  DEZConnector::Send(AGENTTYPE::FIELD, change);
  auto res = Next<KVNF::sc_pc_option_change_res>();
  ASSERT_TRUE(res);
  EXPECT_EQ(res->context(), 3);
  EXPECT_EQ(res->type(), 10);
  EXPECT_EQ(res->result(), 0);
  ASSERT_EQ(res->data_size(), 2);
  EXPECT_EQ(res->data(0).text(), "#MIRA#");

  KVNF::cs_pc_option_change_req read;  // no updates: the stored list
  read.set_type(10);
  read.add_del_list(2);
  DEZConnector::Send(AGENTTYPE::FIELD, read);
  res = Next<KVNF::sc_pc_option_change_res>();
  ASSERT_TRUE(res);
  ASSERT_EQ(res->data_size(), 1);
  EXPECT_EQ(res->data(0).id(), 1);
  read.clear_del_list();
  read.set_type(1);
  DEZConnector::Send(AGENTTYPE::FIELD, read);
  res = Next<KVNF::sc_pc_option_change_res>();
  ASSERT_TRUE(res);
  EXPECT_EQ(res->data_size(), 0);  // another type's list
}

TEST_F(DevFieldTest, AnOptionTypeNeverChangedAnswersTheScenariosRecords) {
  KVNF::cs_pc_option_change_req read;  // the auto-battle settings
  read.set_context(4);
  read.set_type(8);
  DEZConnector::Send(AGENTTYPE::FIELD, read);
  auto res = Next<KVNF::sc_pc_option_change_res>();
  ASSERT_TRUE(res);
  EXPECT_EQ(res->context(), 4);
  ASSERT_EQ(res->data_size(), 1);
  EXPECT_EQ(res->data(0).id(), 1);
  EXPECT_EQ(res->data(0).value(), 0);
  KVNF::cs_pc_option_change_req change = read;
  KVNF::Param* off = change.add_update_list();
  off->set_id(1);
  off->set_value(1);
  DEZConnector::Send(AGENTTYPE::FIELD, change);
  ASSERT_TRUE(Next<KVNF::sc_pc_option_change_res>());
  DEZConnector::Send(AGENTTYPE::FIELD, read);
  res = Next<KVNF::sc_pc_option_change_res>();
  ASSERT_TRUE(res);
  ASSERT_EQ(res->data_size(), 1);
  EXPECT_EQ(res->data(0).value(), 1) << "a change is kept over the scenario's record";
}

TEST_F(DevFieldTest, TheOptionWindowsRequestsGetTheScenariosAnswers) {
  DEZConnector::Send(AGENTTYPE::FIELD, KVNF::cs_pc_option_coupon_status_check_req{});
  auto coupons = Next<KVNF::sc_pc_option_coupon_status_check_res>();
  ASSERT_TRUE(coupons);
  EXPECT_TRUE(coupons->allow());
  DEZConnector::Send(AGENTTYPE::FIELD, KVNF::cs_pc_option_cs_link_req{});
  auto link = Next<KVNF::sc_pc_option_cs_link_res>();
  ASSERT_TRUE(link);
  EXPECT_EQ(link->result(), 0);
  EXPECT_EQ(link->url(), "https://support.example/help");
  DEZConnector::Send(AGENTTYPE::FIELD, KVNF::cs_pc_option_account_link_list_req{});
  auto list = Next<KVNF::sc_pc_option_account_link_list_res>();
  ASSERT_TRUE(list);
  EXPECT_EQ(list->result(), 0);
  field.SetFault("cs_pc_option_coupon_reward_req", DevFieldFault{DevFieldFault::Kind::kFail, 6, 0, 1});
  KVNF::cs_pc_option_coupon_reward_req reward;
  reward.set_coupon_id("X");
  DEZConnector::Send(AGENTTYPE::FIELD, reward);
  EXPECT_EQ(Next<KVNF::sc_pc_option_coupon_reward_res>()->result(), 6);
}

TEST_F(DevFieldTest, TheStatsListingAnswersWithTheScenariosStatsUnderTheRequestsContext) {
  KVNF::cs_management_item_list_req req;
  req.set_context(77);
  req.set_pcstat(true);
  DEZConnector::Send(AGENTTYPE::FIELD, req);
  auto res = Next<KVNF::sc_management_item_list_res>();
  ASSERT_TRUE(res);
  EXPECT_EQ(res->context(), 77);
  EXPECT_EQ(res->pcstat().detail_stat_size(), 2);
}

TEST_F(DevFieldTest, FaultsFailDelayOrDropAnswers) {
  field.SetFault("cs_login_req", DevFieldFault{DevFieldFault::Kind::kFail, 131096, 0, 1});
  DEZConnector::Send(AGENTTYPE::FIELD, DevLogin("dev"));
  EXPECT_EQ(Next<KVNF::sc_login_res>()->result(), 131096);
  field.SetFault("cs_login_req", DevFieldFault{DevFieldFault::Kind::kDrop, 0, 0, 1});
  DEZConnector::Send(AGENTTYPE::FIELD, DevLogin("dev"));
  EXPECT_FALSE(Next<KVNF::sc_login_res>(150));
  field.SetFault("cs_login_req", DevFieldFault{DevFieldFault::Kind::kDelay, 0, 200, -1});
  const auto sent = Clock::now();
  DEZConnector::Send(AGENTTYPE::FIELD, DevLogin("dev"));
  EXPECT_FALSE(Next<KVNF::sc_login_res>(100));
  const auto late = Next<KVNF::sc_login_res>(1000);
  ASSERT_TRUE(late);
  EXPECT_EQ(late->result(), 0);
  EXPECT_GE(Clock::now() - sent, std::chrono::milliseconds(190));
  EXPECT_EQ(field.Count("cs_login_req"), 3u);
}

TEST_F(DevFieldTest, CommunityLoginsNameTheSessionCharacter) {
  DEZConnector::OpenTunnel(AGENTTYPE::C_CHANNEL, SERVERID(std::string_view("2.1.2.0")), true);
  ASSERT_TRUE(WaitEvent(AGENTTYPE::C_CHANNEL, AGENTEVENT::TUNNEL_OPENED, 2000));
  KVNC::cs_community_login_req login;
  login.mutable_info()->set_id(999);  // not who the session is
  login.mutable_info()->set_type(1);
  DEZConnector::Send(AGENTTYPE::C_CHANNEL, login);
  EXPECT_NE(Next<KVNC::sc_community_login_res>(1000, AGENTTYPE::C_CHANNEL)->result(), 0);
  LoginAndSelect();
  DEZConnector::Send(AGENTTYPE::C_CHANNEL, login);
  const auto joined = Next<KVNC::sc_community_login_res>(1000, AGENTTYPE::C_CHANNEL);
  ASSERT_TRUE(joined);
  EXPECT_EQ(joined->result(), 0);
  EXPECT_EQ(joined->info().id(), 1001);
  KVNC::cs_community_message_req line;
  line.add_messages()->set_sender_id(999);
  DEZConnector::Send(AGENTTYPE::C_CHANNEL, line);
  const auto echoed = Next<KVNC::sc_community_message_push>(1000, AGENTTYPE::C_CHANNEL);
  ASSERT_TRUE(echoed);
  EXPECT_EQ(echoed->messages(0).sender_id(), 1001);
  EXPECT_EQ(echoed->messages(0).seq(), 1);
}

TEST_F(DevFieldTest, PushesFromATest) {
  EXPECT_TRUE(field.SendPush(0, "sc_exit_push", "{\"reason\": 2}"));
  const auto exit = Next<KVNF::sc_exit_push>();
  ASSERT_TRUE(exit);
  EXPECT_EQ(exit->reason(), 2);
  EXPECT_FALSE(field.SendPush(0, "sc_no_such_push", "{}"));
  EXPECT_FALSE(field.SendPush(0, "sc_exit_push", "{\"reason\": \"x\"}"));
}


// After relay start, a skill of the scenario: the player's cast and its
// cool-down at once, the hit with damage and the buff (which ends after its
// length), the cool-down's end later, and the death of the target whose hit
// points run out.
TEST_F(DevFieldTest, ASkillUseCastsHitsBuffsCoolsDownAndKills) {
  LoginAndSelect();
  KVNF::cs_channel_enter_req enter;
  DEZConnector::Send(AGENTTYPE::FIELD, enter);
  ASSERT_TRUE(Next<KVNF::sc_channel_enter_res>());
  KVNF::cs_channel_relaystart_req relay;
  relay.set_seq(1);
  DEZConnector::Send(AGENTTYPE::FIELD, relay);
  ASSERT_EQ(Next<KVNF::sc_channel_relaystart_res>()->result(), 0);
  KVNF::cs_channel_action_req use;
  use.mutable_command()->set_id(7);
  use.mutable_command()->set_value(1101);
  use.mutable_command()->set_target_id(3001);
  use.mutable_command()->set_context(77);
  DEZConnector::Send(AGENTTYPE::FIELD, use);
  EXPECT_EQ(Next<KVNF::sc_channel_action_res>()->context(), 77);
  const auto cast = Next<KVNF::sc_channel_command_push>();
  ASSERT_TRUE(cast);
  ASSERT_EQ(cast->pc_size(), 1);
  EXPECT_EQ(cast->pc(0).id(), 1001);
  EXPECT_EQ(cast->pc(0).command().id(), 7);
  EXPECT_EQ(cast->pc(0).command().value(), 1101);
  EXPECT_EQ(cast->pc(0).command().target_id(), 3001);
  const auto cooling = Next<KVNF::sc_channel_update_push>();
  ASSERT_TRUE(cooling);
  ASSERT_EQ(cooling->controlupdate_size(), 1);
  EXPECT_EQ(cooling->controlupdate(0).update_skill(0).active().state(), 2);
  EXPECT_EQ(cooling->controlupdate(0).update_skill(0).active().duration(), 500);
  // The hit: a buff command on the target naming the damage, which the
  // same push's update takes from its hit points.
  const auto hit = Next<KVNF::sc_channel_command_push>();
  ASSERT_TRUE(hit);
  ASSERT_EQ(hit->pc_size(), 1);
  EXPECT_EQ(hit->pc(0).id(), 3001);
  EXPECT_EQ(hit->pc(0).command().id(), 4);
  EXPECT_EQ(hit->pc(0).command().value(), 50);
  EXPECT_EQ(hit->pc(0).command().target_id(), 1001);
  EXPECT_EQ(hit->pc(0).command().duration(), 300);
  EXPECT_EQ(hit->pc(0).command().effect().damage_type(), 3);
  ASSERT_EQ(hit->pcupdate_size(), 2);
  EXPECT_EQ(hit->pcupdate(0).id(), 3001);
  EXPECT_EQ(hit->pcupdate(0).duration(), 300);
  EXPECT_EQ(hit->pcupdate(0).hp_diff(0), -50);
  EXPECT_EQ(hit->pcupdate(0).hp(0), 30);
  ASSERT_EQ(hit->pcupdate(0).add_buff_size(), 1);
  EXPECT_EQ(hit->pcupdate(0).add_buff(0).key(), 2101);
  EXPECT_EQ(hit->pcupdate(1).del_buff(0), hit->pcupdate(0).add_buff(0).id());
  EXPECT_EQ(hit->pcupdate(1).duration(), 1800);
  const auto ready = Next<KVNF::sc_channel_update_push>(2000);
  ASSERT_TRUE(ready);
  EXPECT_EQ(ready->controlupdate(0).update_skill(0).active().state(), 0);
  // The second hit takes the last 30 points.
  DEZConnector::Send(AGENTTYPE::FIELD, use);
  ASSERT_TRUE(Next<KVNF::sc_channel_command_push>());
  const auto last = Next<KVNF::sc_channel_update_push>();
  ASSERT_TRUE(last);
  const auto lastHit = Next<KVNF::sc_channel_command_push>();
  ASSERT_TRUE(lastHit);
  EXPECT_EQ(lastHit->pc(0).command().value(), 30);
  EXPECT_EQ(lastHit->pcupdate(0).hp_diff(0), -30);
  EXPECT_EQ(lastHit->pcupdate_size(), 1);  // a dead target's buff is not ended by hand
  const auto death = Next<KVNF::sc_channel_command_push>();
  ASSERT_TRUE(death);
  EXPECT_EQ(death->pc(0).id(), 3001);
  EXPECT_EQ(death->pc(0).command().id(), 1);
  EXPECT_EQ(death->pcupdate(0).state(0), 1);
  // A dead target takes no more hits; a skill the scenario lacks does nothing.
  use.mutable_command()->set_value(9999);
  DEZConnector::Send(AGENTTYPE::FIELD, use);
  EXPECT_TRUE(Next<KVNF::sc_channel_action_res>());
  EXPECT_FALSE(Next<KVNF::sc_channel_command_push>(200));
}

TEST_F(DevFieldTest, TheSkillBookLearnsEachNextLevelUpToTheHighestAndRefusesTheRest) {
  KVNF::cs_skill_list_req list;
  list.set_context(5);
  list.set_content_type(1);
  DEZConnector::Send(AGENTTYPE::FIELD, list);
  auto listed = Next<KVNF::sc_skill_list_res>();
  ASSERT_TRUE(listed);
  EXPECT_EQ(listed->context(), 5);
  ASSERT_EQ(listed->active_size(), 1);
  EXPECT_EQ(listed->active(0).key(), 1101);
  EXPECT_EQ(listed->active(0).level(), 1);
  ASSERT_EQ(listed->slots_size(), 1);
  struct Case {
    int key;
    std::int64_t value;
    int result;
  };
  // Level 2, 3 (the highest), then 4, a skipped level and an unknown skill.
  for (const Case& c : {Case{1101, 2, 0}, Case{1101, 3, 0}, Case{1101, 4, 1}, Case{1101, 2, 1}, Case{999, 1, 1}}) {
    KVNF::cs_skill_change_req change;
    change.set_context(9);
    change.set_action(1);
    change.set_key(c.key);
    change.set_value(c.value);
    DEZConnector::Send(AGENTTYPE::FIELD, change);
    auto res = Next<KVNF::sc_skill_change_res>();
    ASSERT_TRUE(res);
    EXPECT_EQ(res->context(), 9);
    EXPECT_EQ(res->result(), c.result) << c.key << " to " << c.value;
    ASSERT_EQ(res->update_list_size(), c.result == 0 ? 1 : 0);
    if (c.result == 0) {
      EXPECT_EQ(res->update_list(0).level(), c.value);
    }
  }
  DEZConnector::Send(AGENTTYPE::FIELD, list);
  listed = Next<KVNF::sc_skill_list_res>();
  ASSERT_TRUE(listed);
  EXPECT_EQ(listed->active(0).level(), 3) << "the list answers the learned level";
}

}  // namespace
