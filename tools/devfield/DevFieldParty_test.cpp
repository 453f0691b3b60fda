// Parties in the field server: an invitation and its answer, what the
// server refuses, the relay start's party, a member's fight reaching the
// others, the kick that ends a party of two, and the party board.
#include <gtest/gtest.h>

#include <memory>

#include "net/connector/records/login.pb.h"
#include "net/connector/records/party.pb.h"
#include "tools/devfield/DevFieldParty.h"
#include "tools/devfield/testing/DevFieldRoadTest.h"

namespace {

using devfield::DevFieldParty;
using Player = devfield::testing::DevFieldPlayer;

// The peer's id and its invitation guid belong together: id 1002 is invited as "pc-1002", so a
// change here needs the same change in the guids below.
constexpr std::int64_t kDevFieldPartyTestDev = 1001, kDevFieldPartyTestPeer = 1002, kDevFieldPartyTestWolf = 3001;
// Command ids run in both directions. Invite, accept and kick are sent by the players, while
// refuse and leave are only looked for in pushes; invite and kick come back in pushes as well.
constexpr int kInviteRequest = 2, kInviteRefuse = 4, kInviteAccept = 5, kPartyLeave = 6, kKickOut = 7;

// Each test starts with two joined players and no party. Pushes are read one at a time in the
// order they came, so a test that does not care about a push still has to read it before it can
// look at the next one.
class DevFieldPartyTest : public devfield::testing::DevFieldRoadTest {
 protected:
  void SetUp() override {
    DevFieldRoadTest::SetUp();
    // A failed ASSERT in the base SetUp only returns from that function, so without this check the
    // players would join a server that did not come up.
    if (HasFatalFailure()) return;
    dev = &Join("dev");
    peer = &Join("peer");
  }
  // Sends one command and waits for its answer. A missing answer is recorded as a failure and
  // returned as -1, so callers can compare the result without looking into an empty optional.
  static int Act(Player& player, const KVNF::PartyCommand& command) {
    KVNF::cs_party_action_req req;
    *req.mutable_command() = command;
    player.Send(req);
    const auto res = player.Next<KVNF::sc_party_action_res>();
    EXPECT_TRUE(res);
    return res ? res->result() : -1;
  }
  static KVNF::PartyCommand Command(int type) {
    KVNF::PartyCommand c;
    c.set_id(type);
    return c;
  }
  // Empty when no push came, which is why callers assert the result before they read it.
  static std::optional<KVNF::sc_party_command_push> Push(Player& player) {
    return player.Next<KVNF::sc_party_command_push>();
  }
  // The dev invites the peer, who accepts: the pushes each gets.
  void MakeParty() {
    // Stops once the acceptance is answered and leaves one push unread for each player: the new
    // member for the dev, the whole party for the peer. Every caller reads or drops both. An
    // ASSERT in here returns from this function alone, so callers wrap it in
    // ASSERT_NO_FATAL_FAILURE.
    KVNF::PartyCommand invite = Command(kInviteRequest);
    invite.set_target_guid("pc-1002");
    ASSERT_EQ(Act(*dev, invite), 0);
    const auto listed = Push(*dev);
    ASSERT_TRUE(listed);
    ASSERT_EQ(listed->partyupdate().add_invited_size(), 1);
    EXPECT_EQ(listed->partyupdate().add_invited(0).id(), kDevFieldPartyTestPeer);
    EXPECT_EQ(listed->partyupdate().update_info().leader_id(), kDevFieldPartyTestDev);
    const auto asked = Push(*peer);
    ASSERT_TRUE(asked);
    ASSERT_EQ(asked->pc_size(), 1);
    asked_ = asked->pc(0);
    EXPECT_EQ(asked_.id(), kInviteRequest);
    EXPECT_EQ(asked_.owner_aid(), kDevFieldPartyTestDev);
    EXPECT_EQ(asked_.owner_name(), "Tester");
    KVNF::PartyCommand accept = Command(kInviteAccept);
    // The acceptance names its invitation by the inviter's id and the sub id the push carried, so
    // both must be copied from the push and cannot be made up.
    accept.set_target_id(asked_.owner_aid());
    accept.set_sub_id(asked_.sub_id());
    ASSERT_EQ(Act(*peer, accept), 0);
  }

  // Set in SetUp from the references Join returns; the fixture does not own the players.
  Player *dev = nullptr, *peer = nullptr;
  KVNF::PartyCommand asked_;
};

TEST_F(DevFieldPartyTest, AnAcceptedInvitationMakesAPartyOfTwo) {
  ASSERT_NO_FATAL_FAILURE(MakeParty());
  const auto joined = Push(*dev);
  ASSERT_TRUE(joined);
  // The two sides get different updates. The dev already leads the party and gets only the
  // newcomer, while the peer knows nothing of it yet and gets both members.
  ASSERT_EQ(joined->partyupdate().add_members_size(), 1);
  EXPECT_EQ(joined->partyupdate().add_members(0).id(), kDevFieldPartyTestPeer);
  EXPECT_EQ(joined->partyupdate().add_members(0).hp_max(), 100);
  // The same push takes the peer off the invited list, so it is never shown as invited and as a
  // member at once.
  EXPECT_EQ(joined->partyupdate().del_invited(0), kDevFieldPartyTestPeer);
  const auto whole = Push(*peer);
  ASSERT_TRUE(whole);
  ASSERT_EQ(whole->partyupdate().add_members_size(), 2);
  EXPECT_EQ(whole->partyupdate().update_info().leader_id(), kDevFieldPartyTestDev);

  // The party comes again with the next relay start.
  KVNF::cs_channel_enter_req enter;
  // The relay start has to carry the seq from the answer to the channel enter, so the enter goes
  // first.
  peer->Send(enter);
  const auto entered = peer->Next<KVNF::sc_channel_enter_res>();
  ASSERT_TRUE(entered);
  KVNF::cs_channel_relaystart_req relay;
  relay.set_seq(entered->seq());
  peer->Send(relay);
  const auto started = peer->Next<KVNF::sc_channel_relaystart_res>();
  ASSERT_TRUE(started);
  EXPECT_EQ(started->party().id(), whole->partyupdate().id());
  EXPECT_EQ(started->party().members_size(), 2);
}

TEST_F(DevFieldPartyTest, RefusalsChangeNothingAndNameTheirReason) {
  KVNF::PartyCommand nobody = Command(kInviteRequest);
  nobody.set_target_guid("pc-9999");
  // A refused invitation reaches its sender twice: as the result of the request, and as a push
  // whose value tells the reason.
  EXPECT_EQ(Act(*dev, nobody), DevFieldParty::kRefused);
  auto refused = Push(*dev);
  ASSERT_TRUE(refused);
  EXPECT_EQ(refused->pc(0).id(), kInviteRefuse);
  EXPECT_EQ(refused->pc(0).value(), DevFieldParty::kRefuseOffline);

  // An acceptance of no invitation, and a kick by who does not lead.
  KVNF::PartyCommand accept = Command(kInviteAccept);
  // This has to run before MakeParty, while the peer has no invitation open that an acceptance
  // could match.
  accept.set_sub_id(1);
  EXPECT_EQ(Act(*peer, accept), DevFieldParty::kRefused);
  ASSERT_NO_FATAL_FAILURE(MakeParty());
  // Drops the two pushes MakeParty leaves behind; otherwise the dev's joined push would be read
  // below in place of the refusal.
  Push(*dev);
  Push(*peer);
  KVNF::PartyCommand kick = Command(kKickOut);
  // The peer names the leader as the target and also as the owner. If the server took the sender
  // from the owner field, this would pass for a kick by the leader.
  kick.set_target_id(kDevFieldPartyTestDev);
  kick.set_owner_aid(kDevFieldPartyTestDev);  // the owner fields are not trusted
  EXPECT_EQ(Act(*peer, kick), DevFieldParty::kRefused);

  // The peer has a party: a second invitation is refused.
  KVNF::PartyCommand again = Command(kInviteRequest);
  again.set_target_guid("pc-1002");
  EXPECT_EQ(Act(*dev, again), DevFieldParty::kRefused);
  refused = Push(*dev);
  ASSERT_TRUE(refused);
  EXPECT_EQ(refused->pc(0).value(), DevFieldParty::kRefuseOtherParty);
}

TEST_F(DevFieldPartyTest, AMembersStrikeReachesTheOthersAndTheKickEndsTheParty) {
  ASSERT_NO_FATAL_FAILURE(MakeParty());
  Push(*dev);
  Push(*peer);
  peer->UseSkill(kDevFieldPartyTestWolf);
  // Waits for a push that carries actions and passes over others, so the check does not depend on
  // what else the strike sends the dev.
  const auto fight = dev->NextWhere<KVNF::sc_party_command_push>(
      [](const KVNF::sc_party_command_push& p) { return p.partyupdate().actions_size() > 0; });
  ASSERT_TRUE(fight);
  EXPECT_EQ(fight->partyupdate().actions(0).id(), kDevFieldPartyTestPeer);
  EXPECT_EQ(fight->partyupdate().actions(0).hp_max(), 100);
  EXPECT_EQ(fight->partyupdate().update_members(0).id(), kDevFieldPartyTestPeer);

  KVNF::PartyCommand kick = Command(kKickOut);
  kick.set_target_id(kDevFieldPartyTestPeer);
  ASSERT_EQ(Act(*dev, kick), 0);
  const auto kicked = peer->NextWhere<KVNF::sc_party_command_push>(
      [](const KVNF::sc_party_command_push& p) { return p.partyupdate().exit(); });
  ASSERT_TRUE(kicked);
  EXPECT_EQ(kicked->pc(0).id(), kKickOut);
  // The dev's two pushes are read without a filter, so their order is part of the test: first the
  // peer is removed, then the party ends because one member is left.
  const auto left = Push(*dev);
  ASSERT_TRUE(left);
  EXPECT_EQ(left->pc(0).id(), kKickOut);
  EXPECT_EQ(left->partyupdate().del_members(0), kDevFieldPartyTestPeer);
  const auto ended = Push(*dev);
  ASSERT_TRUE(ended);
  EXPECT_TRUE(ended->partyupdate().exit());
  EXPECT_EQ(ended->pc(0).id(), kPartyLeave);
  EXPECT_EQ(ended->pc(0).value(), 4);
}

TEST_F(DevFieldPartyTest, ABoardEntryIsListedAndJoined) {
  KVNF::cs_partyboard_create_req create;
  create.set_contents_type(1);
  create.set_contents_type_value(101);
  create.set_sub_value(3);
  create.set_goal("boss");
  create.set_intro_msg("<b>come</b>");
  dev->Send(create);
  const auto created = dev->Next<KVNF::sc_partyboard_create_res>();
  ASSERT_TRUE(created);
  EXPECT_EQ(created->result(), 0);
  // Creating the entry also sends the creator a party push, here with the single status 1.
  const auto waiting = Push(*dev);
  ASSERT_TRUE(waiting);
  ASSERT_EQ(waiting->partyupdate().update_info().party_status_size(), 1);
  EXPECT_EQ(waiting->partyupdate().update_info().party_status(0), 1);

  KVNF::cs_partyboard_list_req list;
  list.set_contents_type(1);
  list.set_contents_type_value(101);
  list.add_sub_value(3);
  peer->Send(list);
  const auto listed = peer->Next<KVNF::sc_partyboard_list_res>();
  ASSERT_TRUE(listed);
  ASSERT_EQ(listed->info_size(), 1);
  EXPECT_EQ(listed->info(0).master_name(), "Tester");
  // The markup in the text comes back just as it was sent.
  EXPECT_EQ(listed->info(0).intro_msg(), "<b>come</b>");
  EXPECT_FALSE(listed->info(0).not_allow());

  KVNF::cs_partyboard_join_req join;
  join.set_contents_type(1);
  join.set_contents_type_value(101);
  // The party id is taken from the list, the way a joiner learns of it.
  join.set_party_id(listed->info(0).party_id());
  peer->Send(join);
  const auto joined = peer->Next<KVNF::sc_partyboard_join_res>();
  ASSERT_TRUE(joined);
  EXPECT_EQ(joined->result(), 0);
  const auto whole = Push(*peer);
  ASSERT_TRUE(whole);
  EXPECT_EQ(whole->partyupdate().add_members_size(), 2);
  // The same request is sent again. The peer is in a party by now, so the answer changes from 0 to
  // kJoinHasParty.
  peer->Send(join);
  const auto twice = peer->Next<KVNF::sc_partyboard_join_res>();
  ASSERT_TRUE(twice);
  EXPECT_EQ(twice->result(), DevFieldParty::kJoinHasParty);
}

// An entry asking for level 99 is not joined by the road's characters, by
// name or by a quick join.
TEST_F(DevFieldPartyTest, ABoardEntryAboveTheJoinersLevelIsNotJoined) {
  KVNF::cs_partyboard_create_req create;
  create.set_contents_type(1);
  create.set_contents_type_value(101);
  create.set_sub_value(3);
  create.set_limit_lv(99);
  dev->Send(create);
  const auto created = dev->Next<KVNF::sc_partyboard_create_res>();
  ASSERT_TRUE(created);
  ASSERT_EQ(created->result(), 0);
  // Id 0 is the quick join, which names no party. It is written as std::int64_t because the
  // elements of a braced loop list must share one type.
  for (const std::int64_t named : {created->create_info(0).party_id(), std::int64_t{0}}) {
    KVNF::cs_partyboard_join_req join;
    join.set_contents_type(1);
    join.set_contents_type_value(101);
    join.set_party_id(named);
    peer->Send(join);
    const auto joined = peer->Next<KVNF::sc_partyboard_join_res>();
    ASSERT_TRUE(joined);
    // The reasons differ: a named entry exists but its condition is not met, while the quick join
    // finds no entry it could take. The id is printed to tell the two rounds apart.
    EXPECT_EQ(joined->result(), named != 0 ? DevFieldParty::kJoinCondition : DevFieldParty::kJoinGone) << named;
  }
  // No sub value is given this time, and the entry created with sub value 3 is still expected.
  KVNF::cs_partyboard_list_req list;
  list.set_contents_type(1);
  list.set_contents_type_value(101);
  peer->Send(list);
  const auto listed = peer->Next<KVNF::sc_partyboard_list_res>();
  ASSERT_TRUE(listed);
  ASSERT_EQ(listed->info_size(), 1);
  EXPECT_EQ(listed->info(0).member_size(), 1) << "the leader alone";
  // The entry stays visible to a player who may not join it and is only marked so; in the test
  // without a limit the same flag is false.
  EXPECT_TRUE(listed->info(0).not_allow());
}

TEST_F(DevFieldPartyTest, TheLevelLimitReachesTheHighestLevelOfTheWorld) {
  // The peer (level 1) may ask joiners for up to the dev's level 8.
  for (Player* asker : {peer, dev}) {
    // Both players get 8 although their own levels differ, so the answer cannot come from the
    // level of the one who asks.
    KVNF::cs_character_max_level_req ask;
    ask.set_actor_key(0);
    asker->Send(ask);
    const auto answer = asker->Next<KVNF::sc_character_max_level_res>();
    ASSERT_TRUE(answer);
    EXPECT_EQ(answer->max_level(), 8);
    EXPECT_EQ(answer->actor_key(), 0);
  }
}

}  // namespace
