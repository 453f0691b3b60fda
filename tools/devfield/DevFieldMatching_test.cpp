// The party matchings of the field server: players waiting for the same
// quest become a party, a cancel ends the wait, a relay start carries the
// waiting entry again, and waits for nothing the player may wait for are
// refused.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "net/connector/records/channel.pb.h"
#include "net/connector/records/freefight.pb.h"
#include "net/connector/records/party.pb.h"
#include "tools/devfield/DevFieldMatching.h"
#include "tools/devfield/DevFieldParty.h"
#include "tools/devfield/testing/DevFieldPlayer.h"
#include "tools/devfield/testing/DevFieldRoadTest.h"

namespace {

using devfield::DevFieldMatching;
using Player = devfield::testing::DevFieldPlayer;

constexpr const char* kTakenUp = "QUEST#settle_100_1";  // both characters have it taken up
// The ids of the two characters, dev and peer, used below to check the order of the members in a
// new party.
constexpr std::int64_t kDev = 1001, kPeer = 1002;

// Puts two players into one field, so that a test decides who waits and in which order. The
// pointers are not owned here, and a test that leaves and joins again must point its player at the
// new one.
class DevFieldMatchingTest : public devfield::testing::DevFieldRoadTest {
 protected:
  void SetUp() override {
    DevFieldRoadTest::SetUp();
    // A failed ASSERT in the base's set-up returns from that function alone, so without this check
    // the joins would go on against a field that never came up.
    if (HasFatalFailure()) return;
    dev = &Join("dev");
    peer = &Join("peer");
  }
  static KVNF::cs_waitting_action_req Wait(const std::string& id, int type = DevFieldMatching::kQuest,
                                           int action = DevFieldMatching::kRequest) {
    KVNF::cs_waitting_action_req req;
    req.set_id(id);
    req.set_type(type);
    req.set_action(action);
    return req;
  }
  // Sends the request and reads its answer, checking that id, type and action come back unchanged.
  // No answer gives -1, which is neither 0 nor kRefused, so a silent server fails both kinds of
  // expectation.
  static int Result(Player& p, const KVNF::cs_waitting_action_req& req) {
    p.Send(req);
    const auto res = p.Next<KVNF::sc_waitting_action_res>();
    if (!res) return -1;
    EXPECT_EQ(res->id(), req.id());
    EXPECT_EQ(res->type(), req.type());
    EXPECT_EQ(res->action(), req.action());
    return res->result();
  }
  // The player's next waiting entry pushed, or the end of one.
  static std::optional<KVNF::PCControlUpdate> Entry(Player& p, int ms = 1000) {
    // Takes a push whose first control update starts or ends a wait; other channel updates don't
    // count. An empty result after the given time is how the tests show that nothing was pushed.
    const auto push = p.NextWhere<KVNF::sc_channel_update_push>(
        [](const KVNF::sc_channel_update_push& u) {
          return u.controlupdate_size() > 0 &&
                 (u.controlupdate(0).update_waitting_size() > 0 || u.controlupdate(0).delete_waitting_size() > 0);
        },
        ms);
    if (!push) return std::nullopt;
    return push->controlupdate(0);
  }

  Player* dev = nullptr;
  Player* peer = nullptr;
};

TEST_F(DevFieldMatchingTest, TwoPlayersWaitingForTheSameQuestBecomeAParty) {
  ASSERT_EQ(Result(*dev, Wait(kTakenUp)), 0);
  const auto waiting = Entry(*dev);
  ASSERT_TRUE(waiting);
  ASSERT_EQ(waiting->update_waitting_size(), 1);
  const KVNF::PCControlWaittingEntry& entry = waiting->update_waitting(0);
  EXPECT_EQ(entry.waitting_id(), kTakenUp);
  EXPECT_EQ(entry.type(), DevFieldMatching::kQuest);
  EXPECT_EQ(entry.status(), DevFieldMatching::kSearching);
  EXPECT_EQ(entry.title().stringkey(), DevFieldMatching::kTitleKey);
  EXPECT_EQ(Result(*dev, Wait("QUEST#other")), DevFieldMatching::kRefused) << "one wait of a kind";

  // The second player on the list reaches the smallest party size, so this request alone sets off
  // the match, and both players are told of it.
  ASSERT_EQ(Result(*peer, Wait(kTakenUp)), 0);
  for (Player* p : {dev, peer}) {
    // The party comes first, then the end of the wait.
    const auto party = p->NextWhere<KVNF::sc_party_command_push>(
        [](const KVNF::sc_party_command_push& c) { return c.partyupdate().add_members_size() > 0; });
    ASSERT_TRUE(party) << "no party";
    ASSERT_EQ(party->partyupdate().add_members_size(), 2);
    EXPECT_EQ(party->partyupdate().add_members(0).id(), kDev) << "the first to wait leads";
    EXPECT_EQ(party->partyupdate().add_members(1).id(), kPeer);
    const auto ended = p->NextWhere<KVNF::sc_channel_update_push>(
        [](const KVNF::sc_channel_update_push& u) {
          return u.controlupdate_size() > 0 && u.controlupdate(0).delete_waitting_size() > 0;
        });
    ASSERT_TRUE(ended);
    EXPECT_EQ(ended->controlupdate(0).delete_waitting(0).waitting_id(), kTakenUp);
    EXPECT_EQ(ended->controlupdate(0).delete_waitting(0).cancel_reason_code(), DevFieldMatching::kMatched);
  }
  // The quest wait has ended by now and this is another kind, so what stands in the way is the
  // party the player has just joined.
  EXPECT_EQ(Result(*dev, Wait("MAP#stage_0_0_0", DevFieldMatching::kWorldMap)), DevFieldMatching::kRefused)
      << "a party member finds no party";
}

TEST_F(DevFieldMatchingTest, ACancelEndsTheWaitAndNobodyIsMatchedWithIt) {
  const auto place = Wait("MAP#stage_0_0_0", DevFieldMatching::kWorldMap);
  ASSERT_EQ(Result(*dev, place), 0);
  ASSERT_TRUE(Entry(*dev));
  ASSERT_EQ(Result(*dev, Wait(place.id(), DevFieldMatching::kWorldMap, DevFieldMatching::kCancel)), 0);
  const auto ended = Entry(*dev);
  ASSERT_TRUE(ended);
  ASSERT_EQ(ended->delete_waitting_size(), 1);
  EXPECT_EQ(ended->delete_waitting(0).cancel_reason_code(), DevFieldMatching::kCancelled);
  // The first cancel took the player off the list, so repeating it is an error rather than a
  // harmless success.
  EXPECT_EQ(Result(*dev, Wait(place.id(), DevFieldMatching::kWorldMap, DevFieldMatching::kCancel)),
            DevFieldMatching::kRefused)
      << "no longer waiting";

  // The peer asks for the very place dev gave up. Had the cancel left dev on the list, two would
  // now be waiting and a party would form.
  ASSERT_EQ(Result(*peer, place), 0);
  const auto alone = Entry(*peer);
  ASSERT_TRUE(alone);
  // The entry must be a start of a wait; the end of one would come in the same kind of push with
  // this list empty.
  EXPECT_EQ(alone->update_waitting_size(), 1);
  EXPECT_FALSE(Entry(*peer, 200)) << "the peer waits alone";
}

TEST_F(DevFieldMatchingTest, ARelayStartCarriesTheEntryAgain) {
  ASSERT_EQ(Result(*dev, Wait(kTakenUp)), 0);
  ASSERT_TRUE(Entry(*dev));
  // The wait is not cancelled before leaving, so it has to outlast the player's link to be found
  // in the next relay start.
  Leave(*dev);
  KVNF::sc_channel_relaystart_res started;
  dev = &Join("dev", KVNF::cs_channel_relaystart_req(), &started);
  ASSERT_EQ(started.control().watting_size(), 1);
  EXPECT_EQ(started.control().watting(0).waitting_id(), kTakenUp);
  EXPECT_EQ(started.control().watting(0).type(), DevFieldMatching::kQuest);
  // The time waited depends on how fast the test runs, so no more than its sign is checked.
  EXPECT_GE(started.control().watting(0).duration(), 0);
}

TEST_F(DevFieldMatchingTest, WaitsForNothingThePlayerMayWaitForAreRefused) {
  struct Case {
    KVNF::cs_waitting_action_req req;
    const char* why;
  };
  // None of these may put the player on a list. If one did, the cancel at the end would find a
  // wait to end and answer 0 instead of a refusal, which is why that case stands last.
  const std::vector<Case> cases = {
      {Wait("QUEST#main_100_1_1"), "a quest not taken up"},
      {Wait("QUEST#nowhere"), "a quest the character does not have"},
      {Wait("QUEST#"), "no quest"},
      {Wait("MAP#stage_0_0_0"), "a place is no quest"},
      {Wait("MAP", DevFieldMatching::kWorldMap), "no place"},
      {Wait("PVP#12", 4), "the arena has its own search"},
      {Wait(kTakenUp, DevFieldMatching::kQuest, 3), "no such action"},
      {Wait(kTakenUp, DevFieldMatching::kQuest, DevFieldMatching::kCancel), "not waiting"},
  };
  for (const Case& c : cases) EXPECT_EQ(Result(*dev, c.req), DevFieldMatching::kRefused) << c.why;
  // One look after the loop covers all the cases, since an entry pushed by an earlier one would
  // still turn up here.
  EXPECT_FALSE(Entry(*dev, 200)) << "nothing is pushed";
}

}  // namespace
