// Guilds in the field server: founding, an application and its approval,
// the member list both players see, the grades and what the server
// refuses, attendance, the captain's call and the guild skills paid for by
// their rows.
#include <gtest/gtest.h>

#include <memory>

#include <nlohmann/json.hpp>

#include "net/connector/records/guild.pb.h"
#include "tools/devfield/DevFieldGuild.h"
#include "tools/devfield/DevFieldScenario.h"
#include "tools/devfield/testing/DevFieldRoadTest.h"

namespace {

using devfield::DevFieldGuild;
using Player = devfield::testing::DevFieldPlayer;

// The server knows the two players by these ids: kPeer is whom the captain approves and expels,
// kTester whom the peer tries to expel.
constexpr std::int64_t kTester = 1001;
constexpr std::int64_t kPeer = 1002;

// Two players connected to the same field, captain and peer, so that one's action can be checked
// through what the other is answered. The guild itself is not founded in SetUp: each test calls
// Found, or sends the founding request itself when it expects a refusal.
class DevFieldGuildTest : public devfield::testing::DevFieldRoadTest {
 protected:
  static constexpr int kGold = 101;
  // The first guild level's skill group: two growth levels.
  // Founding is free here (its price has a test of its own).
  void Adjust(devfield::DevFieldScenario& scenario) override {
    // Without a price the founder keeps all 500 gold, which the skill test counts down from.
    scenario.guild.erase("createPrice");
    // The costs are tuned to the 500 gold: 50 for the first growth, 50 for the first choice and
    // 400 for the second growth leave exactly 0, so the change of skill at 100 cannot be paid.
    scenario.guildSkills = nlohmann::json::parse(R"({"rows": [
        {"level": 1, "grow": 1, "need": [{"key": 101, "count": 50}], "reselect": [{"key": 101, "count": 30}]},
        {"level": 1, "grow": 2, "need": [{"key": 101, "count": 400}], "reselect": [{"key": 101, "count": 100}]}]})");
  }
  void SetUp() override {
    DevFieldRoadTest::SetUp();
    // A fatal assertion in the base SetUp only returns from that function, so the failure has to
    // be looked for here before connecting anyone.
    if (HasFatalFailure()) return;
    // Connect hands out references; the fixture keeps bare pointers to the players and does not
    // own them.
    captain = &Connect("dev");
    peer = &Connect("peer");
  }
  static KVNF::sc_guild_action_res Act(Player& p, KVNF::cs_guild_action_req req) {
    p.Send(req);
    // Every guild action is answered by the same message type, so the answer is picked out by its
    // action and other messages cannot be mistaken for it.
    const auto res = p.NextWhere<KVNF::sc_guild_action_res>(
        [&](const KVNF::sc_guild_action_res& r) { return r.action() == req.action(); });
    // ASSERT needs a function returning void, so a missing answer is recorded with EXPECT and an
    // empty message is returned; the test has failed by then, whatever later checks make of that
    // message.
    EXPECT_TRUE(res) << req.action();
    return res.value_or(KVNF::sc_guild_action_res{});
  }
  static KVNF::cs_guild_action_req Req(int action) {
    KVNF::cs_guild_action_req req;
    req.set_action(action);
    return req;
  }
  std::int64_t Found(const char* name) {
    auto req = Req(1);
    req.set_guild_name(name);
    const auto res = Act(*captain, req);
    EXPECT_EQ(res.result(), 0);
    return res.guild_id();
  }
  // A request aimed at another character. The grade matters for approval (action 11), where it is
  // the grade to be given; expelling (action 12) leaves it at 0.
  static KVNF::cs_guild_action_req Target(int action, std::int64_t id, int grade = 0) {
    auto req = Req(action);
    req.set_dst_id(id);
    req.set_dst_char_id(1);
    req.set_dst_member_grade(grade);
    return req;
  }

  Player* captain = nullptr;
  Player* peer = nullptr;
};

TEST_F(DevFieldGuildTest, AnApplicationApprovedMakesBothPlayersMembers) {
  const std::int64_t id = Found("Wolves");
  ASSERT_GE(id, DevFieldGuild::kFirstGuildId);
  auto search = Req(20);
  // Part of the name is enough: "Wol" has to find "Wolves".
  search.set_guild_name("Wol");
  const auto found = Act(*peer, search);
  ASSERT_EQ(found.guild_list_size(), 1);
  EXPECT_EQ(found.guild_list(0).cur_member(), 1);
  auto join = Req(3);
  join.set_guild_id(id);
  join.set_guild_intro_msg("let me in");
  // Result 0 does not tell an application from an immediate membership; the grade in the peer's
  // own guild list below does.
  EXPECT_EQ(Act(*peer, join).result(), 0);
  const auto pending = Act(*peer, Req(28));
  ASSERT_EQ(pending.joined_guild_info_list_size(), 1);
  // An applied-for guild is listed too, and grade 0 marks that the peer is not yet a member.
  EXPECT_EQ(pending.joined_guild_info_list(0).member_grade(), 0);

  const auto waiting = Act(*captain, Req(7));
  // Action 7 lists applicants only: the captain, already a member, is not counted.
  ASSERT_EQ(waiting.guild_member_list_size(), 1);
  EXPECT_EQ(waiting.guild_member_list(0).char_name(), "Peer");
  EXPECT_EQ(waiting.guild_member_list(0).msg(), "let me in");
  EXPECT_EQ(Act(*captain, Target(11, kPeer, 1)).result(), 0);

  for (Player* p : {captain, peer}) {
    const auto members = Act(*p, Req(6));
    ASSERT_EQ(members.guild_member_list_size(), 2);
    // The sum does not depend on the order of the list: 3 for the captain and 1 for the approved
    // peer.
    EXPECT_EQ(members.guild_member_list(0).member_grade() + members.guild_member_list(1).member_grade(), 3 + 1);
  }
  const auto joined = Act(*peer, Req(28));
  ASSERT_EQ(joined.joined_guild_info_list_size(), 1);
  EXPECT_EQ(joined.joined_guild_info_list(0).guild_name(), "Wolves");
  EXPECT_EQ(joined.joined_guild_info_list(0).member_grade(), 1);
}

TEST_F(DevFieldGuildTest, RightsComeFromTheSessionNotTheRequest) {
  const std::int64_t id = Found("Bears");
  auto again = Req(1);
  // The name is a free one, so the refusal can come only from the captain's being in a guild
  // already.
  again.set_guild_name("Other");
  EXPECT_EQ(Act(*captain, again).result(), DevFieldGuild::kAlreadyMember);
  auto same = Req(1);
  same.set_guild_name("Bears");
  EXPECT_EQ(Act(*peer, same).result(), DevFieldGuild::kNameTaken);
  // Lengths 0, 1 and 16 lie just outside the range of 2 to 15, and a bad length is answered with
  // the same code as a taken name.
  for (const char* bad : {"", "B", "SixteenCharsLong"}) {
    auto name = Req(1);
    name.set_guild_name(bad);
    EXPECT_EQ(Act(*peer, name).result(), DevFieldGuild::kNameTaken) << "\"" << bad << "\": 2 to 15 characters";
  }
  auto open = Req(15);
  open.set_open(true);
  open.set_join_type(true);
  // The peer has not joined yet, so it gets kNoGuild here; once a plain member, it gets kNoRight
  // for the captain's actions below.
  EXPECT_EQ(Act(*peer, open).result(), DevFieldGuild::kNoGuild);
  EXPECT_EQ(Act(*captain, open).result(), 0);
  auto join = Req(3);
  join.set_guild_id(id);
  EXPECT_EQ(Act(*peer, join).result(), 0);  // the guild lets players in at once
  EXPECT_EQ(Act(*peer, Target(12, kTester)).result(), DevFieldGuild::kNoRight);
  // The peer names itself with the captain's grade 3. The request must not raise it, and the code
  // differs from the one for expelling.
  EXPECT_EQ(Act(*peer, Target(11, kPeer, 3)).result(), DevFieldGuild::kRefused);
  auto notice = Req(23);
  notice.set_guild_notice_msg("meet at noon");
  EXPECT_EQ(Act(*peer, notice).result(), DevFieldGuild::kNoRight);
  EXPECT_EQ(Act(*captain, notice).result(), 0);
  auto withdraw = Req(4);
  withdraw.set_guild_id(id);
  EXPECT_EQ(Act(*captain, withdraw).result(), DevFieldGuild::kNoRight);  // not while others remain
  // Expelling the peer leaves the captain alone in the guild, which is what lets the same
  // withdrawal pass two steps later.
  EXPECT_EQ(Act(*captain, Target(12, kPeer)).result(), 0);
  EXPECT_EQ(Act(*peer, Req(28)).joined_guild_info_list_size(), 0);
  EXPECT_EQ(Act(*captain, withdraw).result(), 0);  // the last one out closes the guild
  auto info = Req(19);
  info.set_guild_id(id);
  // Even the id is unknown once the guild is closed.
  EXPECT_EQ(Act(*peer, info).result(), DevFieldGuild::kNoGuild);
}

TEST_F(DevFieldGuildTest, AttendanceOncePerDayAndTheCaptainsCallReachesTheMembers) {
  const std::int64_t id = Found("Owls");
  // The reward is asked for before the attendance on purpose: it depends on having attended that
  // day.
  EXPECT_EQ(Act(*captain, Req(14)).result(), DevFieldGuild::kNotAttended);
  EXPECT_EQ(Act(*captain, Req(13)).result(), 0);
  EXPECT_EQ(Act(*captain, Req(13)).result(), DevFieldGuild::kAttended);
  EXPECT_EQ(Act(*captain, Req(14)).result(), 0);
  EXPECT_EQ(Act(*captain, Req(14)).result(), DevFieldGuild::kRewarded);
  EXPECT_EQ(Act(*captain, Req(22)).member_count(), 1);
  auto join = Req(3);
  join.set_guild_id(id);
  // The results of joining and approving are not checked here; if either failed, the peer would be
  // no member and the push below would not arrive.
  Act(*peer, join);
  Act(*captain, Target(11, kPeer, 1));
  EXPECT_EQ(Act(*captain, Req(30)).result(), 0);
  // The captain gets an answer and the peer a push, a message type of its own, so the peer's
  // earlier answers do not get in the way.
  const auto push = peer->Next<KVNF::sc_guild_action_push>();
  ASSERT_TRUE(push);
  EXPECT_EQ(push->action(), 30);
}

TEST_F(DevFieldGuildTest, AGuildSkillGrowsOneRowAtATimeAndEachStepAndChoiceIsPaidFor) {
  Found("Owls");
  ASSERT_EQ(captain->Held(1, kGold), 500);
  // Growth (27) and choice (26) carry their value in different fields; the other field stays
  // unset.
  auto skill = [&](int action, int level, int value) {
    auto req = Req(action);
    req.set_guild_level(level);
    if (action == 27) {
      req.set_grow_level(value);
    } else {
      req.set_select_value(value);
    }
    return Act(*captain, req);
  };
  // One step and the whole state expected after it: the gold left, the growth level and the chosen
  // slot.
  struct Case {
    int action, level, value, result;
    std::int64_t goldAfter;
    int growAfter, selectAfter;
  };
  // The steps share one captain and run in order, each starting from what the last one left: 500,
  // 450, 400, then 0. Moving or adding a row changes the expectations of the rows after it.
  for (const Case& c : {
           Case{27, 1, 2, DevFieldGuild::kRefused, 500, 0, 0},    // a jump of two
           Case{27, 1, 1, 0, 450, 1, 0},                          // the first row's need
           Case{27, 1, 1, DevFieldGuild::kRefused, 450, 1, 0},    // no step up
           Case{26, 1, 1, 0, 400, 1, 1},                          // the first choice: the row's need
           Case{26, 1, 1, DevFieldGuild::kRefused, 400, 1, 1},    // the same choice again
           Case{26, 1, 6, DevFieldGuild::kRefused, 400, 1, 1},    // no such slot
           Case{27, 1, 2, 0, 0, 2, 1},                            // the second row's need
           Case{26, 1, 2, DevFieldGuild::kRefused, 0, 2, 1},      // the change cannot be paid
           Case{27, 1, 3, DevFieldGuild::kRefused, 0, 2, 1},      // past the last row
           Case{27, 2, 1, DevFieldGuild::kLackLevel, 0, 2, 1},    // above the guild's level
       }) {
    const auto res = skill(c.action, c.level, c.value);
    EXPECT_EQ(res.result(), c.result) << c.action << " " << c.value;
    EXPECT_EQ(captain->Held(1, kGold), c.goldAfter) << c.action << " " << c.value;
    // The state is read back with a request of its own after every step, so a refusal is shown to
    // have changed neither growth nor choice. The list keeps its single entry for guild level 1
    // even before any growth.
    const auto listed = Act(*captain, Req(25));
    ASSERT_EQ(listed.benefit_list_size(), 1);
    EXPECT_EQ(listed.benefit_list(0).grow_level(), c.growAfter) << c.action << " " << c.value;
    EXPECT_EQ(listed.benefit_list(0).select_value(), c.selectAfter) << c.action << " " << c.value;
  }
}

// The main road's founding price: a hundred gold (six hundred in the dear
// one's, more than the founder holds).
class DevFieldGuildPriceTest : public DevFieldGuildTest {
 protected:
  // Overriding with nothing skips the base fixture's erasing of the price, so the scenario's own
  // price applies.
  void Adjust(devfield::DevFieldScenario& scenario) override { (void)scenario; }
};

class DevFieldGuildDearTest : public DevFieldGuildTest {
 protected:
  // Only the count is replaced; the item asked for stays the scenario's. 600 is above the 500 gold
  // held.
  void Adjust(devfield::DevFieldScenario& scenario) override { scenario.guild["createPrice"]["count"] = 600; }
};

TEST_F(DevFieldGuildPriceTest, FoundingTakesThePrice) {
  ASSERT_EQ(captain->Held(1, kGold), 500);
  Found("Owls");
  // 500 less the price of 100.
  EXPECT_EQ(captain->Held(1, kGold), 400);
}

TEST_F(DevFieldGuildDearTest, AFounderShortOfThePriceIsRefusedAndFoundsNothing) {
  auto found = Req(1);
  found.set_guild_name("Owls");
  // The refusal is then checked from three sides: the founder's gold, its own guild list, and a
  // search by the other player.
  EXPECT_EQ(Act(*captain, found).result(), DevFieldGuild::kNoMoney);
  EXPECT_EQ(captain->Held(1, kGold), 500);
  EXPECT_EQ(Act(*captain, Req(28)).joined_guild_info_list_size(), 0) << "no guild joined";
  auto search = Req(20);
  search.set_guild_name("Owls");
  EXPECT_EQ(Act(*peer, search).guild_list_size(), 0) << "no guild founded";
}

}  // namespace
