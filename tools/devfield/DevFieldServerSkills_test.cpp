// The scripted field and community servers, driven through the real
// connector over the loopback gateway: faults, the community's logins,
// pushes from a test, skills, and the death-penalty debuff at a healing NPC
// (the dev world lays none: the question answers inactive, a removal is
// refused without a charge).
#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <string_view>

#include "net/connector/DEZConnector.h"
#include "net/connector/records/channel.pb.h"
#include "net/connector/records/community.pb.h"
#include "net/connector/records/login.pb.h"
#include "net/connector/records/skill.pb.h"
#include "tools/devfield/DevFieldDeathPenalty.h"
#include "tools/devfield/DevFieldServer.h"
#include "tools/devfield/testing/DevFieldPlayer.h"
#include "tools/devfield/testing/DevFieldRoadTest.h"
#include "tools/devfield/testing/DevFieldConnectorTest.h"

namespace {

using Clock = std::chrono::steady_clock;
using devfield::DevFieldFault;
using DevFieldTest = devfield::testing::DevFieldConnectorTest;

// Three logins meet three faults in turn. The first two apply to one request each, so they are
// used up before the next fault is set.
TEST_F(DevFieldTest, FaultsFailDelayOrDropAnswers) {
  field.SetFault("cs_login_req", DevFieldFault{DevFieldFault::Kind::kFail, 131096, 0, 1});
  DEZConnector::Send(AGENTTYPE::FIELD, DevLogin("dev"));
  EXPECT_EQ(Next<KVNF::sc_login_res>()->result(), 131096);
  field.SetFault("cs_login_req", DevFieldFault{DevFieldFault::Kind::kDrop, 0, 0, 1});
  DEZConnector::Send(AGENTTYPE::FIELD, DevLogin("dev"));
  // A dropped answer can only be seen as silence, so this waits 150 ms and expects nothing.
  EXPECT_FALSE(Next<KVNF::sc_login_res>(150));
  field.SetFault("cs_login_req", DevFieldFault{DevFieldFault::Kind::kDelay, 0, 200, -1});
  // Taken before the send, so the measured time covers the whole delay.
  const auto sent = Clock::now();
  DEZConnector::Send(AGENTTYPE::FIELD, DevLogin("dev"));
  // The answer is due after 200 ms: nothing may come in the first 100, and the longer wait that
  // follows then picks it up.
  EXPECT_FALSE(Next<KVNF::sc_login_res>(100));
  const auto late = Next<KVNF::sc_login_res>(1000);
  ASSERT_TRUE(late);
  EXPECT_EQ(late->result(), 0);
  // The bound is 10 ms below the 200 ms delay, which leaves room for timer differences.
  EXPECT_GE(Clock::now() - sent, std::chrono::milliseconds(190));
  // Requests are counted however they are answered: the failed, the dropped and the delayed login
  // make three.
  EXPECT_EQ(field.Count("cs_login_req"), 3u);
}

TEST_F(DevFieldTest, CommunityLoginsNameTheSessionCharacter) {
  DEZConnector::OpenTunnel(AGENTTYPE::C_CHANNEL, SERVERID(std::string_view("2.1.2.0")), true);
  // The community has a link of its own, which must be open before the login is sent on it.
  ASSERT_TRUE(WaitEvent(AGENTTYPE::C_CHANNEL, AGENTEVENT::TUNNEL_OPENED, 2000));
  KVNC::cs_community_login_req login;
  login.mutable_info()->set_id(999);  // not who the session is
  login.mutable_info()->set_type(1);
  DEZConnector::Send(AGENTTYPE::C_CHANNEL, login);
  // No character has been selected yet, so the community login is refused.
  EXPECT_NE(Next<KVNC::sc_community_login_res>(1000, AGENTTYPE::C_CHANNEL)->result(), 0);
  LoginAndSelect();
  // The same message, still naming 999, is accepted once a character is selected. The answer names
  // 1001, so the identity comes from the session and not from the request.
  DEZConnector::Send(AGENTTYPE::C_CHANNEL, login);
  const auto joined = Next<KVNC::sc_community_login_res>(1000, AGENTTYPE::C_CHANNEL);
  ASSERT_TRUE(joined);
  EXPECT_EQ(joined->result(), 0);
  EXPECT_EQ(joined->info().id(), 1001);
  KVNC::cs_community_message_req line;
  // A chat line follows the same rule: the sender 999 is replaced by 1001 in the push, and the
  // first line gets sequence number 1.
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
  // SendPush reports failure both for a record name that does not exist and, in the next call, for
  // a known record whose body does not fit, here text in a number field.
  EXPECT_FALSE(field.SendPush(0, "sc_no_such_push", "{}"));
  EXPECT_FALSE(field.SendPush(0, "sc_exit_push", "{\"reason\": \"x\"}"));
}


// After relay start, a skill of the scenario: the player's cast and its
// cool-down at once, the hit with damage and the buff (which ends after its
// length), the cool-down's end later, and the death of the target whose hit
// points run out.
TEST_F(DevFieldTest, ASkillUseCastsHitsBuffsCoolsDownAndKills) {
  // The order matters: the character is selected, enters the channel and starts the relay before
  // the skill is used.
  LoginAndSelect();
  KVNF::cs_channel_enter_req enter;
  DEZConnector::Send(AGENTTYPE::FIELD, enter);
  ASSERT_TRUE(Next<KVNF::sc_channel_enter_res>());
  KVNF::cs_channel_relaystart_req relay;
  relay.set_seq(1);
  DEZConnector::Send(AGENTTYPE::FIELD, relay);
  ASSERT_EQ(Next<KVNF::sc_channel_relaystart_res>()->result(), 0);
  // This message is sent three times. Command id 7 leads to the skill feature, the value names the
  // skill and the target is 3001; only the value changes, before the last send.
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
  // State 2 means cooling, here for 500 ms; the later push with state 0 ends it.
  EXPECT_EQ(cooling->controlupdate(0).update_skill(0).active().state(), 2);
  EXPECT_EQ(cooling->controlupdate(0).update_skill(0).active().duration(), 500);
  // The hit: a buff command on the target naming the damage, which the
  // same push's update takes from its hit points.
  const auto hit = Next<KVNF::sc_channel_command_push>();
  ASSERT_TRUE(hit);
  ASSERT_EQ(hit->pc_size(), 1);
  // The roles are turned round compared with the cast: the entry belongs to the target 3001, and
  // its command's target is the caster 1001.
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
  // The target starts with 80 hit points, so a hit of 50 leaves 30.
  EXPECT_EQ(hit->pcupdate(0).hp(0), 30);
  ASSERT_EQ(hit->pcupdate(0).add_buff_size(), 1);
  EXPECT_EQ(hit->pcupdate(0).add_buff(0).key(), 2101);
  // The second update removes the buff by the id the first one gave it, not by its key 2101, so
  // the two must agree.
  EXPECT_EQ(hit->pcupdate(1).del_buff(0), hit->pcupdate(0).add_buff(0).id());
  EXPECT_EQ(hit->pcupdate(1).duration(), 1800);
  // Waiting for the end of the cool-down keeps the second use from meeting a skill that is still
  // cooling.
  const auto ready = Next<KVNF::sc_channel_update_push>(2000);
  ASSERT_TRUE(ready);
  EXPECT_EQ(ready->controlupdate(0).update_skill(0).active().state(), 0);
  // The second hit takes the last 30 points.
  DEZConnector::Send(AGENTTYPE::FIELD, use);
  // The cast and the cool-down are pushed again before the hit. Both are taken here, so that the
  // next command push is the hit.
  ASSERT_TRUE(Next<KVNF::sc_channel_command_push>());
  const auto last = Next<KVNF::sc_channel_update_push>();
  ASSERT_TRUE(last);
  const auto lastHit = Next<KVNF::sc_channel_command_push>();
  ASSERT_TRUE(lastHit);
  // The damage is capped at what the target has left: the skill would take 50, but only 30 remain,
  // and both the command and the difference say 30.
  EXPECT_EQ(lastHit->pc(0).command().value(), 30);
  EXPECT_EQ(lastHit->pcupdate(0).hp_diff(0), -30);
  EXPECT_EQ(lastHit->pcupdate_size(), 1);  // a dead target's buff is not ended by hand
  const auto death = Next<KVNF::sc_channel_command_push>();
  ASSERT_TRUE(death);
  // The death is a push of its own after the hit, with command id 1 on the target and its state
  // set to 1.
  EXPECT_EQ(death->pc(0).id(), 3001);
  EXPECT_EQ(death->pc(0).command().id(), 1);
  EXPECT_EQ(death->pcupdate(0).state(0), 1);
  // A dead target takes no more hits; a skill the scenario lacks does nothing.
  use.mutable_command()->set_value(9999);
  DEZConnector::Send(AGENTTYPE::FIELD, use);
  EXPECT_TRUE(Next<KVNF::sc_channel_action_res>());
  // The action is still answered, but no command follows. The end of the second cool-down may
  // arrive during this wait; it is an update push and so does not disturb the check.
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
    // The cases build on each other and must keep their order. The skill starts at level 1, goes
    // to 2 and then 3, and 4 is past the highest. The second request for 2 comes when the level is
    // already 3, so it is refused although the first was accepted.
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
    // A refused change carries no update, so the level is read below only when there is one.
    ASSERT_EQ(res->update_list_size(), c.result == 0 ? 1 : 0);
    if (c.result == 0) {
      EXPECT_EQ(res->update_list(0).level(), c.value);
    }
  }
  // Listing again shows that the learned level was stored and that the three refused changes after
  // it left it at 3.
  DEZConnector::Send(AGENTTYPE::FIELD, list);
  listed = Next<KVNF::sc_skill_list_res>();
  ASSERT_TRUE(listed);
  EXPECT_EQ(listed->active(0).level(), 3) << "the list answers the learned level";
}

// The empty subclass gives these tests a suite name of their own while keeping the road test's
// fixture, which provides Join.
class DevFieldDeathPenaltyTest : public devfield::testing::DevFieldRoadTest {};

TEST_F(DevFieldDeathPenaltyTest, TheQuestionAnswersInactiveAndARemovalIsRefused) {
  auto& dev = Join("dev");
  struct Case {
    int action;
    int result;
  };
  // Both actions answer with the debuff inactive and a cost of 0; only the result differs, 0 for
  // the question and kResultNothingToRemove for the removal.
  for (const Case& c : {Case{devfield::DevFieldDeathPenalty::kActionQuery, 0},
                        Case{devfield::DevFieldDeathPenalty::kActionRemove, devfield::DevFieldDeathPenalty::kResultNothingToRemove}}) {
    KVNF::cs_delete_debuff_passiveskill_by_npc_req req;
    req.set_action(c.action);
    req.set_owner_npc_aid(55);
    dev.Send(req);
    const auto res = dev.Next<KVNF::sc_delete_debuff_passiveskill_by_npc_res>();
    ASSERT_TRUE(res) << c.action;
    EXPECT_EQ(res->action(), c.action);
    EXPECT_EQ(res->result(), c.result);
    EXPECT_FALSE(res->debuff_activated());
    EXPECT_EQ(res->cost_value(), 0);
  }
}

}  // namespace
