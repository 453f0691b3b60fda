// The scripted field and community servers, driven through the real
// connector over the loopback gateway: the scenario, the login and entry
// roads, map data, dimensions and web events.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <string>
#include <vector>

#include "net/connector/DEZConnector.h"
#include "net/connector/records/channel.pb.h"
#include "net/connector/records/login.pb.h"
#include "net/connector/records/movement.pb.h"
#include "net/connector/records/shop.pb.h"
#include "tools/devfield/DevFieldScenario.h"
#include "tools/devfield/DevFieldServer.h"
#include "tools/devfield/testing/DevFieldConnectorTest.h"

namespace {

using devfield::DevFieldFault;
using devfield::DevFieldScenario;
using DevFieldTest = devfield::testing::DevFieldConnectorTest;

// MainRoad() is the scenario of the other tests here too, so the accounts, the two characters and
// the three pushes after play-start pinned below are facts the later tests lean on.
TEST(DevFieldScenarioTest, ParsesAndReportsErrors) {
  const DevFieldScenario s = DevFieldTest::MainRoad();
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
  // A record with no scripted answer gives an empty JSON object rather than an empty string, so
  // the result still parses.
  EXPECT_EQ(s.AnswerBody("sc_none"), "{}");
  std::string error;
  // The one error string serves all the calls below, so a check of its text speaks for the call
  // just before it.
  EXPECT_FALSE(DevFieldScenario::Parse("{\"answers\": 3}", &error));
  EXPECT_FALSE(error.empty());
  EXPECT_FALSE(DevFieldScenario::Parse("not json", &error));
  EXPECT_FALSE(DevFieldScenario::Load("/nonexistent/scenario.json", &error));
  // Both characters have id 1 and the second names a guid of its own. The refusal has to come from
  // comparing the characters with each other, since neither is wrong alone.
  EXPECT_FALSE(DevFieldScenario::Parse(R"({"characters": [{"id": 1}, {"id": 1, "guid": "other"}]})", &error));
  EXPECT_NE(error.find("share"), std::string::npos) << error;
}

// Numbers a field does not hold, and nesting deeper than any scenario
// needs, refuse the scenario with what is wrong.
TEST(DevFieldScenarioTest, NumbersOutOfRangeAndDeepNestingAreRefused) {
  // A scenario text and a piece of the message its refusal must contain. Mostly the piece is the
  // member's quoted name, so the wording around it may change freely.
  struct Case {
    std::string text;
    const char* says;
  };
  // Each number misses its field in its own way: 18446744073709551615 is 2^64 - 1, past a signed
  // 64-bit id; 4294967296 is 2^32, which cut to 32 bits would turn into a plausible 0; 2.5 is in
  // range but not whole. The last case opens 200000 arrays, so the depth has to be limited while
  // reading and not after.
  const Case cases[] = {
      {R"({"character": {"id": 1, "hp": 1e30}})", "\"hp\" is not a whole number"},
      {R"({"character": {"id": 1, "slot": 1e12}})", "\"slot\" is not a whole number from -2147483648 to 2147483647"},
      {R"({"character": {"id": 18446744073709551615}})", "\"id\""},
      {R"({"character": {"id": 1, "key": 2.5}})", "\"key\""},
      {R"({"skills": [{"key": 1e20}]})", "\"key\""},
      {R"({"skills": [{"key": 1, "hitMs": -1e10}]})", "\"hitMs\""},
      {R"({"skills": [{"damage": 5}]})", "no \"key\""},
      {R"({"targets": [{"id": 1, "hp": 1e19}]})", "\"hp\""},
      {R"({"options": [{"type": 4294967296}]})", "\"type\""},
      {R"({"socialLogins": [{"type": 1e10, "user": "u", "token": "t"}]})", "\"type\""},
      {R"({"friends": {"cap": 0}})", "\"cap\""},
      {R"({"friends": {"cap": "many"}})", "\"cap\""},
      {R"({"friends": []})", "\"friends\" is not an object"},
      {R"({"answers": )" + std::string(200000, '[') + std::string(200000, ']') + "}", "nested deeper than 64 levels"},
  };
  // The error string is made anew for each case, so a message left by an earlier one cannot
  // satisfy the check. The text is cut to 80 characters because the nested case would otherwise
  // print 400000 brackets.
  for (const Case& c : cases) {
    std::string error;
    EXPECT_FALSE(DevFieldScenario::Parse(c.text, &error)) << c.text.substr(0, 80);
    EXPECT_NE(error.find(c.says), std::string::npos) << error;
  }
  // The other side of the rule: a number written as a fraction or with an exponent is taken when
  // its value is whole, so 1e3 reads as 1000 and 2.0 as 2. A skill needs no more than its key.
  const auto whole = DevFieldScenario::Parse(R"({"character": {"id": 7, "hp": 1e3, "slot": 2.0}, "skills": [{"key": 11}]})");
  ASSERT_TRUE(whole);
  EXPECT_EQ(whole->characters[0].hp, 1000);
  EXPECT_EQ(whole->characters[0].slot, 2);
  EXPECT_EQ(whole->skills[0].key, 11);
}

// One connection goes through refusals first and successes after, which also shows that a refused
// login does not shut the connection out.
TEST_F(DevFieldTest, TheDeveloperLoginNeedsAListedAccountAndThePlaceholder) {
  DEZConnector::Send(AGENTTYPE::FIELD, DevLogin("intruder"));
  EXPECT_NE(Next<KVNF::sc_login_res>()->result(), 0);
  // A listed account with the wrong second argument is refused just as an unlisted one is.
  DEZConnector::Send(AGENTTYPE::FIELD, DevLogin("dev", "guess"));
  EXPECT_NE(Next<KVNF::sc_login_res>()->result(), 0);
  // Not logged in: no character either.
  DEZConnector::Send(AGENTTYPE::FIELD, KVNF::cs_login_select_pc_req());
  // This has to come before the accepted login below, which would give the session an account to
  // select from.
  EXPECT_NE(Next<KVNF::sc_login_select_pc_res>()->result(), 0);
  DEZConnector::Send(AGENTTYPE::FIELD, DevLogin("dev"));
  const auto ok = Next<KVNF::sc_login_res>();
  ASSERT_TRUE(ok);
  EXPECT_EQ(ok->result(), 0);
  EXPECT_EQ(ok->login_id(), "dev");
  // The one slot is the single character that CharactersOf("dev") gives for this scenario.
  EXPECT_EQ(ok->login_result().login_slots().slot_size(), 1);
  // A social login of the scenario.
  KVNF::cs_login_req google;
  // Type, user and token together have to match an entry of the scenario's socialLogins. The
  // request goes out on the connection already logged in as dev, and is accepted there too.
  google.mutable_login()->set_login_type(8);
  google.mutable_login()->set_login_id("google-user");
  google.mutable_login()->set_session_key("google-token");
  DEZConnector::Send(AGENTTYPE::FIELD, google);
  EXPECT_EQ(Next<KVNF::sc_login_res>()->result(), 0);
}

// Walks enter, relay-start and play-start in order. The enter answer hands out a sequence number,
// and the later steps have to send it back.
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
  // The enter answer gave 1, so 9 belongs to no entry and is refused. The same request with 1 then
  // succeeds, so a wrong number does not end the entry.
  relay.set_seq(9);
  DEZConnector::Send(AGENTTYPE::FIELD, relay);
  EXPECT_NE(Next<KVNF::sc_channel_relaystart_res>()->result(), 0);
  relay.set_seq(1);
  // A value unlike the sequence number, so an answer that mixed up the two fields would show.
  relay.set_context(55);
  DEZConnector::Send(AGENTTYPE::FIELD, relay);
  const auto started = Next<KVNF::sc_channel_relaystart_res>();
  ASSERT_TRUE(started);
  EXPECT_EQ(started->result(), 0);
  EXPECT_EQ(started->context(), 55);
  // Two characters are listed, and the player's own, 1001, comes first.
  ASSERT_EQ(started->pc_size(), 2);
  EXPECT_EQ(started->pc(0).id(), 1001);
  EXPECT_GT(started->timestamp(), 0);
  KVNF::cs_channel_playstart_req play;
  play.set_seq(1);
  DEZConnector::Send(AGENTTYPE::FIELD, play);
  EXPECT_EQ(Next<KVNF::sc_channel_playstart_res>()->result(), 0);
  // The scenario's pushes after play-start follow the answer, so the answer is read first.
  EXPECT_TRUE(Next<KVNF::sc_channel_add_push>());
  // The log holds requests in order of arrival, refused ones included: relay-start stands twice,
  // for the tries with 9 and with 1. The first two come from LoginAndSelect.
  EXPECT_EQ(field.RequestNames(), (std::vector<std::string>{"cs_login_req", "cs_login_select_pc_req",
                                                            "cs_channel_enter_req", "cs_channel_relaystart_req",
                                                            "cs_channel_relaystart_req", "cs_channel_playstart_req"}));
}

// The character in the field and walked to cap1's portal 1 (at 18, 10), a
// step a second of the server's clock (a portal is taken from its trigger).
class DevFieldPortalTest : public DevFieldTest {
 protected:
  // Puts the test's own time in place of the server's clock, so walking takes no real waiting and
  // the distance allowed in a step does not hang on the machine's speed.
  void SetUp() override {
    DevFieldTest::SetUp();
    field.SetClock([this] { return nowMs.load(); });
  }
  // Enters the field as a client does and walks to the portal in moves the server accepts. It has
  // to return void, as ASSERT leaves the function with a bare return.
  void StandAtThePortal() {
    LoginAndSelect();
    DEZConnector::Send(AGENTTYPE::FIELD, KVNF::cs_channel_enter_req{});
    const auto entered = Next<KVNF::sc_channel_enter_res>();
    ASSERT_TRUE(entered);
    KVNF::cs_channel_relaystart_req relay;
    relay.set_seq(entered->seq());
    DEZConnector::Send(AGENTTYPE::FIELD, relay);
    ASSERT_EQ(Next<KVNF::sc_channel_relaystart_res>()->result(), 0);
    // Each row is a move from x, z to x, z, and the second starts where the first ends. The
    // lengths are about 6.7 and 6.8 for a second each, and the walk ends half a unit short of the
    // portal at 18, 10.
    const float steps[][4] = {{5, 5, 11, 8}, {11, 8, 17.5f, 10}};
    for (const auto& step : steps) {
      // Time moves on before the request goes out, so the server sees a full second for this step.
      nowMs += 1000;
      KVNF::cs_channel_update_position_req move;
      move.mutable_current_pos()->set_x(step[0]);
      move.mutable_current_pos()->set_z(step[1]);
      move.mutable_target_pos()->set_x(step[2]);
      move.mutable_target_pos()->set_z(step[3]);
      DEZConnector::Send(AGENTTYPE::FIELD, move);
      DEZConnector::Send(AGENTTYPE::FIELD, KVNF::cs_dimension_info_req{});  // answered once the move is taken
      ASSERT_TRUE(Next<KVNF::sc_dimension_info_res>());
    }
    // Exact comparison is right here, because 17.5 has an exact float form. A refused move would
    // have left another position.
    ASSERT_EQ(field.CharacterState(1001)->pos[0], 17.5f);
  }
  // Atomic, so the test can advance it while the server's clock callback reads it, on whatever
  // thread that runs.
  std::atomic<std::int64_t> nowMs{1'000'000};
};

// The map list is asked for cap2 while the character stands in cap1, so the answer follows the
// request and not the place.
TEST_F(DevFieldPortalTest, MapDataListsTheAskedCapsulesAndAPortalLeadsToItsDestination) {
  StandAtThePortal();
  KVNF::cs_mapdata_list_req ask;
  ask.add_cuid_list("cap2");
  DEZConnector::Send(AGENTTYPE::FIELD, ask);
  const auto map = Next<KVNF::sc_mapdata_list_res>();
  ASSERT_TRUE(map);
  ASSERT_EQ(map->data_size(), 1);
  EXPECT_EQ(map->data(0).capsule().cuid(), "cap2");
  EXPECT_EQ(map->stage_size(), 1);

  // Going through a portal is the same enter request with the portal's index and the capsule it is
  // in. The answer names the destination as the field and the portal used as lastportal.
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

// The capsule a client claims is checked against where the server has the character.
TEST_F(DevFieldPortalTest, APortalIsTakenOnlyFromTheCapsuleTheCharacterStandsIn) {
  StandAtThePortal();
  // Sends one enter request through portal 1 with the given claim and returns its answer.
  const auto enterThrough = [&](const std::string& claimed, std::int64_t context) {
    KVNF::cs_channel_enter_req enter;
    enter.set_context(context);
    enter.set_portalidx(1);
    enter.set_current_cuid(claimed);
    DEZConnector::Send(AGENTTYPE::FIELD, enter);
    return Next<KVNF::sc_channel_enter_res>();
  };
  struct Case {
    const char* claimed;
    bool entered;
    const char* arrival;
  };
  // The character starts in cap1; cap1's portal leads to cap2.
  const Case cases[] = {{"cap2", false, ""}, {"cap9", false, ""}, {"cap1", true, "cap2"}, {"cap1", false, ""}};
  std::int64_t context = 0;
  // The rows share one character, so their order matters. Two false claims leave it in cap1, the
  // true one moves it to cap2, and the same claim again is then out of date and refused. The
  // contexts run from 1 to 4 and tie each answer to its request.
  for (const Case& c : cases) {
    const auto res = enterThrough(c.claimed, ++context);
    ASSERT_TRUE(res) << c.claimed;
    EXPECT_EQ(res->context(), context);
    EXPECT_EQ(res->result() == 0, c.entered) << "claimed " << c.claimed;
    EXPECT_EQ(res->field().guid(), c.arrival) << "claimed " << c.claimed;
  }
}

// Asked without a login, so the answer needs no account. One flag, bunion, is left unset and must
// come back false, which shows the flags are echoed one by one.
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
  // This list comes from the scenario, while dimension() above repeats what was asked.
  ASSERT_EQ(res->dimension_info_size(), 1);
  EXPECT_EQ(res->dimension_info(0).key(), 1);
}

TEST_F(DevFieldTest, TheWebEventListIsTheScenariosWithLinksOnTheWebBaseAndRunningTimes) {
  // MainRoad() returns the scenario by value, so the added event stays in this test. The scripted
  // list holds one event already, and the new one becomes index 1.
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
  // The first event must be running at the moment of the test: started before now and ending after
  // it. The second was given an end of 5, seconds after the epoch, and keeps it though it is long
  // past.
  const std::int64_t now = std::chrono::duration_cast<std::chrono::seconds>(
                               std::chrono::system_clock::now().time_since_epoch()).count();
  EXPECT_LT(res->eventlist(0).start_unix_time(), now);
  EXPECT_GT(res->eventlist(0).end_unix_time(), now);
  EXPECT_EQ(res->eventlist(1).end_unix_time(), 5);  // a time given stays
}

}  // namespace
