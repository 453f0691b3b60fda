// A player struck down in the field server: it lies downed for its rescue
// time, seen by everyone there; it gives up, or the time runs out, and it
// rises whole at the start; another player near it, not its striker, helps
// it up where it lies; a give-up of one standing changes nothing.
#include <gtest/gtest.h>

#include <optional>

#include "net/connector/records/channel.pb.h"
#include "net/connector/records/party.pb.h"
#include "net/connector/records/player_reports.pb.h"
#include "tools/devfield/DevFieldDowned.h"
#include "tools/devfield/DevFieldScenario.h"
#include "tools/devfield/DevFieldServer.h"
#include "tools/devfield/testing/DevFieldPlayer.h"
#include "tools/devfield/testing/DevFieldRoadTest.h"

namespace {

using devfield::DevFieldDowned;
using devfield::testing::DevFieldPlayer;

constexpr std::int64_t kTester = 1001;
constexpr std::int64_t kPeer = 1002;
constexpr std::int64_t kHelper = 1003;
constexpr int kInviteRequest = 2, kInviteAccept = 5;  // party command types

// The peer falls to one hit of the tester's skill; the timers run on the
// test's clock.
class DevFieldDownedTest : public devfield::testing::DevFieldRoadTest {
 protected:
  void Adjust(devfield::DevFieldScenario& s) override {
    for (auto& pc : s.characters) {
      if (pc.id == kPeer) pc.hp = 40;
    }
    devfield::DevFieldScenario::Character helper;
    helper.id = kHelper;
    helper.guid = "pc-1003";
    helper.name = "Helper";
    helper.slot = 1;
    helper.account = "helper";
    s.characters.push_back(helper);
    s.developAccounts.push_back("helper");
  }
  void SetUp() override {
    DevFieldRoadTest::SetUp();
    if (HasFatalFailure()) return;
    field->SetTimerClock([this] { return nowMs_; });
    tester = &Join("dev");
    peer = &Join("peer");
  }
  // The peer's update that names it downed; none within the time.
  static std::optional<KVNF::PCUpdate> Downed(DevFieldPlayer& who) {
    const auto push = who.NextWhere<KVNF::sc_channel_update_push>([](const KVNF::sc_channel_update_push& p) {
      return p.pcupdate_size() > 0 && p.pcupdate(0).id() == kPeer && p.pcupdate(0).groggy_time_size() > 0;
    });
    if (!push) return std::nullopt;
    return push->pcupdate(0);
  }
  void StrikeThePeerDown() {
    tester->UseSkill(kPeer);
    const auto seen = Downed(*tester);
    ASSERT_TRUE(seen) << "the striker does not see the peer downed";
    EXPECT_EQ(seen->groggy_time(0), DevFieldDowned::kRescueMs);
    ASSERT_GT(seen->killer_aid_size(), 0);
    EXPECT_EQ(seen->killer_aid(0), kTester);
    ASSERT_TRUE(Downed(*peer)) << "the peer does not see itself downed";
  }
  // The peer's rising: the channel entry to the start, then its relay start there.
  void ExpectThePeerRises() {
    const auto entered = peer->Next<KVNF::sc_channel_enter_res>();
    ASSERT_TRUE(entered) << "the peer is not taken to the start";
    ASSERT_EQ(entered->field().map_cuid_list_size(), 1);
    EXPECT_EQ(entered->field().map_cuid_list(0), "cap1");
    const auto started = peer->Follow(*entered);
    ASSERT_TRUE(started);
    ASSERT_GT(started->pc_size(), 0);
    EXPECT_EQ(started->pc(0).id(), kPeer);
    EXPECT_EQ(started->pc(0).hp(), started->pc(0).hp_max()) << "it rises whole";
    EXPECT_GT(started->pc(0).hp(), 0);
    EXPECT_EQ(started->pc(0).groggy_time(), 0) << "no longer downed";
  }

  // The gather the rescue button sends, aimed at the peer.
  static KVNF::cs_channel_action_req RescueThePeer() {
    KVNF::cs_channel_action_req gather;
    gather.mutable_command()->set_id(DevFieldDowned::kGatherAction);
    gather.mutable_command()->set_target_id(kPeer);
    return gather;
  }
  // The update that stands the peer up where it lies; none within the time.
  static std::optional<KVNF::PCUpdate> HelpedUp(DevFieldPlayer& who, int ms = 1000) {
    const auto push = who.NextWhere<KVNF::sc_channel_update_push>(
        [](const KVNF::sc_channel_update_push& p) {
          return p.pcupdate_size() > 0 && p.pcupdate(0).id() == kPeer && p.pcupdate(0).hp_size() > 0 &&
                 p.pcupdate(0).groggy_time_size() > 0 && p.pcupdate(0).groggy_time(0) == 0;
        },
        ms);
    if (!push) return std::nullopt;
    return push->pcupdate(0);
  }

  // The helper invites the peer into a party, which the peer accepts.
  void HelperAndPeerMakeAParty(DevFieldPlayer& helper) {
    KVNF::cs_party_action_req invite;
    invite.mutable_command()->set_id(kInviteRequest);
    invite.mutable_command()->set_target_guid("pc-1002");
    helper.Send(invite);
    ASSERT_TRUE(helper.Next<KVNF::sc_party_action_res>());
    const auto asked = peer->NextWhere<KVNF::sc_party_command_push>(
        [](const KVNF::sc_party_command_push& p) { return p.pc_size() > 0 && p.pc(0).id() == kInviteRequest; });
    ASSERT_TRUE(asked);
    KVNF::cs_party_action_req accept;
    accept.mutable_command()->set_id(kInviteAccept);
    accept.mutable_command()->set_target_id(asked->pc(0).owner_aid());
    accept.mutable_command()->set_sub_id(asked->pc(0).sub_id());
    peer->Send(accept);
    const auto accepted = peer->Next<KVNF::sc_party_action_res>();
    ASSERT_TRUE(accepted);
    ASSERT_EQ(accepted->result(), 0);
  }
  // The peer's combat state as its party member hears it; none within the time.
  static std::optional<KVNF::PartyActionUpdate> PeerAction(DevFieldPlayer& member) {
    const auto push = member.NextWhere<KVNF::sc_party_command_push>([](const KVNF::sc_party_command_push& p) {
      return p.partyupdate().actions_size() > 0 && p.partyupdate().actions(0).id() == kPeer;
    });
    if (!push) return std::nullopt;
    return push->partyupdate().actions(0);
  }

  std::int64_t nowMs_ = 1000;
  DevFieldPlayer* tester = nullptr;
  DevFieldPlayer* peer = nullptr;
};

TEST_F(DevFieldDownedTest, ADownedPlayerWhoGivesUpRisesWholeAtTheStart) {
  StrikeThePeerDown();
  if (HasFatalFailure()) return;
  peer->Send(KVNF::cs_groggy_action_req());
  ExpectThePeerRises();
  if (HasFatalFailure()) return;
  // The downed time that would have run out takes it nowhere again.
  nowMs_ += DevFieldDowned::kRescueMs;
  field->RunDueTimers();
  EXPECT_FALSE(peer->Next<KVNF::sc_channel_enter_res>(200));
}

TEST_F(DevFieldDownedTest, ADownedPlayerRisesAtTheStartWhenItsTimeRunsOut) {
  StrikeThePeerDown();
  if (HasFatalFailure()) return;
  nowMs_ += DevFieldDowned::kRescueMs - 1;
  field->RunDueTimers();
  EXPECT_FALSE(peer->Next<KVNF::sc_channel_enter_res>(200)) << "risen before its time";
  nowMs_ += 1;
  field->RunDueTimers();
  ExpectThePeerRises();
}

TEST_F(DevFieldDownedTest, AGiveUpOfAStandingPlayerChangesNothing) {
  tester->Send(KVNF::cs_groggy_action_req());
  EXPECT_FALSE(tester->Next<KVNF::sc_channel_enter_res>(300));
}

TEST_F(DevFieldDownedTest, AnotherPlayerBesideTheDownedOneHelpsItUpWhereItLies) {
  DevFieldPlayer& helper = Join("helper");
  StrikeThePeerDown();
  if (HasFatalFailure()) return;
  const auto before = field->CharacterState(kPeer);
  ASSERT_TRUE(before);
  helper.Send(RescueThePeer());
  const auto up = HelpedUp(*peer);
  ASSERT_TRUE(up) << "the peer is not helped up";
  EXPECT_EQ(up->hp(0), 20) << "half of its 40 hit points";
  ASSERT_GT(up->state_size(), 0);
  EXPECT_EQ(up->state(0), 0) << "it stands";
  EXPECT_TRUE(HelpedUp(*tester)) << "the others there see it stand";
  const auto after = field->CharacterState(kPeer);
  ASSERT_TRUE(after);
  EXPECT_EQ(after->hp, 20);
  EXPECT_EQ(after->pos[0], before->pos[0]) << "it stands where it lay";
  EXPECT_EQ(after->pos[2], before->pos[2]);
  // Its downed time no longer takes it to the start, and it cannot give up.
  nowMs_ += DevFieldDowned::kRescueMs;
  field->RunDueTimers();
  peer->Send(KVNF::cs_groggy_action_req());
  EXPECT_FALSE(peer->Next<KVNF::sc_channel_enter_res>(300));
}

TEST_F(DevFieldDownedTest, ThePartyOfTheDownedOneSeesItsDownedTimeUntilItStandsAgain) {
  DevFieldPlayer& helper = Join("helper");
  ASSERT_NO_FATAL_FAILURE(HelperAndPeerMakeAParty(helper));
  StrikeThePeerDown();
  if (HasFatalFailure()) return;
  const auto down = PeerAction(helper);
  ASSERT_TRUE(down) << "the party does not hear its member fall";
  ASSERT_EQ(down->groggy_time_size(), 1);
  EXPECT_EQ(down->groggy_time(0), DevFieldDowned::kRescueMs);
  EXPECT_EQ(down->hp(), 0);
  EXPECT_EQ(down->state(), 1) << "dead while down";
  helper.Send(RescueThePeer());
  const auto up = PeerAction(helper);
  ASSERT_TRUE(up) << "the party does not hear its member stand";
  EXPECT_EQ(up->groggy_time_size(), 0) << "no downed time once it stands";
  EXPECT_EQ(up->hp(), 20);
  EXPECT_EQ(up->state(), 0);
}

TEST_F(DevFieldDownedTest, OneWhoComesLaterSeesTheDownedOneWithTheTimeItHasLeft) {
  StrikeThePeerDown();
  if (HasFatalFailure()) return;
  nowMs_ += 10000;
  KVNF::sc_channel_relaystart_res started;
  DevFieldPlayer& helper = Join("helper", {}, &started);
  const KVNF::PC* seen = nullptr;
  for (const KVNF::PC& pc : started.pc()) {
    if (pc.id() == kPeer) seen = &pc;
  }
  ASSERT_NE(seen, nullptr) << "the downed peer is not listed";
  EXPECT_EQ(seen->groggy_time(), DevFieldDowned::kRescueMs - 10000);
  EXPECT_EQ(seen->killer_aid(), kTester);
  // Once it stands, a newcomer sees it standing.
  helper.Send(RescueThePeer());
  ASSERT_TRUE(HelpedUp(*peer));
  KVNF::sc_channel_relaystart_res again;
  Join("helper", {}, &again);
  for (const KVNF::PC& pc : again.pc()) {
    if (pc.id() == kPeer) EXPECT_EQ(pc.groggy_time(), 0);
  }
}

TEST_F(DevFieldDownedTest, ItsStrikerOrOneFarAwayCannotHelpTheDownedOneUp) {
  DevFieldPlayer& helper = Join("helper");
  StrikeThePeerDown();
  if (HasFatalFailure()) return;
  tester->Send(RescueThePeer());
  EXPECT_FALSE(HelpedUp(*peer, 300)) << "the striker helped it up";
  // The helper walks away, out of reach.
  const auto start = field->CharacterState(kHelper);
  ASSERT_TRUE(start);
  KVNF::cs_channel_update_position_req away;
  away.mutable_current_pos()->set_x(start->pos[0]);
  away.mutable_current_pos()->set_z(start->pos[2]);
  away.mutable_target_pos()->set_x(start->pos[0] + 10);
  away.mutable_target_pos()->set_z(start->pos[2]);
  helper.Send(away);
  KVNF::cs_channel_update_position_req there;
  *there.mutable_current_pos() = away.target_pos();
  helper.Send(there);
  ASSERT_TRUE(peer->NextWhere<KVNF::sc_channel_update_position_push>(
      [](const KVNF::sc_channel_update_position_push& p) { return p.id() == kHelper; }));
  helper.Send(RescueThePeer());
  EXPECT_FALSE(HelpedUp(*peer, 300)) << "helped up from afar";
  // Still down: its time runs out as ever.
  EXPECT_EQ(field->CharacterState(kPeer)->hp, 0);
  nowMs_ += DevFieldDowned::kRescueMs;
  field->RunDueTimers();
  ExpectThePeerRises();
}

TEST_F(DevFieldDownedTest, AGatherAimedAtAStandingPlayerChangesNothing) {
  DevFieldPlayer& helper = Join("helper");
  helper.Send(RescueThePeer());
  EXPECT_FALSE(HelpedUp(*peer, 300));
  EXPECT_EQ(field->CharacterState(kPeer)->hp, 40);
}

}  // namespace
