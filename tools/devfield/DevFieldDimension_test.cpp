// The dimension change in the field server: the character goes to the
// channel of its capsule in the dimension asked and plays there from the
// relay start on; the changes it may not make are refused, moving nothing.
#include <gtest/gtest.h>

#include <optional>

#include "net/connector/records/channel.pb.h"
#include "net/connector/records/control.pb.h"
#include "net/connector/records/movement.pb.h"
#include "tools/devfield/DevFieldDimension.h"
#include "tools/devfield/DevFieldScenario.h"
#include "tools/devfield/testing/DevFieldPlayer.h"
#include "tools/devfield/testing/DevFieldRoadTest.h"

namespace {

using devfield::DevFieldDimension;

constexpr std::int64_t kTester = 1001;
constexpr std::int64_t kPeer = 1002;

// The tester plays in dimension 1 of the two the sample world lists; its
// capsule allows a change unless the test says otherwise.
class DevFieldDimensionTest : public devfield::testing::DevFieldRoadTest {
 protected:
  // Edits the sample world's answers, which are what the refusal checks read: the list of
  // dimensions, the capsule's flag and the dimension each player starts in. A test that needs
  // another flag must set allows_ before this runs.
  void Adjust(devfield::DevFieldScenario& s) override {
    s.answers["sc_dimension_info_res"]["dimension_info"] = nlohmann::json::array({{{"key", 1}}, {{"key", 2}}});
    for (nlohmann::json& map : s.answers["sc_mapdata_list_res"]["data"]) {
      if (map["capsule"].value("cuid", "") == "cap1") map["capsule"]["changeDimensionChannel"] = allows_;
    }
    for (nlohmann::json& pc : s.answers["sc_channel_relaystart_res"]["pc"]) {
      if (pc.value("id", 0) == kTester) pc["dimension"] = 1;
    }
    // The peer needs a record in dimension 1 too, so that both players start where they can see
    // each other.
    s.answers["sc_channel_relaystart_res"]["pc"].push_back({{"id", kPeer}, {"dimension", 1}});
  }
  void SetUp() override {
    DevFieldRoadTest::SetUp();
    // A fatal assertion in the base SetUp only returns from that function, so without this check
    // Join would run on a fixture that is half built.
    if (HasFatalFailure()) return;
    tester = &Join("dev");
  }
  // Sends one request and checks the echoed context and dimension, for accepted and refused
  // changes alike. Gives nullopt when no answer comes; the result code is left for the caller to
  // judge.
  std::optional<KVNF::sc_change_dimension_capsule_res> Change(devfield::testing::DevFieldPlayer& who, int dimension) {
    KVNF::cs_change_dimension_capsule_req req;
    req.set_context(7);
    req.set_dimension(dimension);
    who.Send(req);
    auto res = who.Next<KVNF::sc_change_dimension_capsule_res>();
    if (res) {
      EXPECT_EQ(res->context(), 7);
      EXPECT_EQ(res->dimension(), dimension) << "the dimension asked is echoed";
    }
    return res;
  }

  bool allows_ = true;
  devfield::testing::DevFieldPlayer* tester = nullptr;
};

// Clears the flag in the constructor, because Adjust reads it during set-up, before a test body
// could change it.
class DevFieldFixedDimensionTest : public DevFieldDimensionTest {
 protected:
  DevFieldFixedDimensionTest() { allows_ = false; }
};

// Follows the whole path of an accepted change: the answer, the channel entry to cap1 at the old
// position (5, 5), then the relay start. The new dimension is checked only after Follow, since the
// relay start is the message that carries it.
TEST_F(DevFieldDimensionTest, TheCharacterGoesToItsCapsuleInTheOtherDimensionAndPlaysThere) {
  const auto res = Change(*tester, 2);
  ASSERT_TRUE(res);
  EXPECT_EQ(res->result(), 0);
  const auto entered = tester->Next<KVNF::sc_channel_enter_res>();
  ASSERT_TRUE(entered) << "no channel entry follows the change";
  ASSERT_EQ(entered->field().map_cuid_list_size(), 1);
  EXPECT_EQ(entered->field().map_cuid_list(0), "cap1") << "the same capsule";
  EXPECT_FLOAT_EQ(entered->dest_pos().x(), 5) << "where the character stood";
  EXPECT_FLOAT_EQ(entered->dest_pos().z(), 5);
  const auto started = tester->Follow(*entered);
  ASSERT_TRUE(started);
  EXPECT_EQ(started->control().charinfo().selected_dimension(), 2);
  ASSERT_GT(started->pc_size(), 0);
  EXPECT_EQ(started->pc(0).dimension(), 2);

  // Kept: the dimension it plays in now is the one a change to it refuses.
  const auto again = Change(*tester, 2);
  ASSERT_TRUE(again);
  EXPECT_EQ(again->result(), DevFieldDimension::kSameDimension);
}

// Checks visibility in three stages: together in dimension 1, apart after the tester leaves for 2,
// and together again once the peer follows.
TEST_F(DevFieldDimensionTest, PlayersInOtherDimensionsOfTheCapsuleDoNotSeeEachOther) {
  devfield::testing::DevFieldPlayer& peer = Join("peer");
  // Matches the tester's moves only, so a push about another character can't satisfy a check.
  const auto isTester = [](const KVNF::sc_channel_update_position_push& p) { return p.id() == kTester; };
  const auto step = [](float x) {
    KVNF::cs_channel_update_position_req req;
    req.mutable_target_pos()->set_x(x);
    req.mutable_target_pos()->set_z(5);
    return req;
  };
  // The baseline: this step must reach the peer, or the silence expected after the change would
  // prove nothing.
  tester->Send(step(6));
  ASSERT_TRUE(peer.NextWhere<KVNF::sc_channel_update_position_push>(isTester)) << "one dimension, seen";

  ASSERT_EQ(Change(*tester, 2).value_or(KVNF::sc_change_dimension_capsule_res()).result(), 0);
  const auto left = peer.NextWhere<KVNF::sc_channel_del_push>([](const KVNF::sc_channel_del_push& p) {
    return p.pc_size() > 0 && p.pc(0) == kTester;
  });
  EXPECT_TRUE(left) << "the peer does not see the tester go";
  const auto entered = tester->Next<KVNF::sc_channel_enter_res>();
  ASSERT_TRUE(entered);
  const auto started = tester->Follow(*entered);
  ASSERT_TRUE(started);
  for (const KVNF::PC& pc : started->pc()) EXPECT_NE(pc.id(), kPeer) << "the peer of the other dimension stands there";
  tester->Send(step(7));
  // Absence can only be shown by waiting, so the peer listens for 300 ms.
  EXPECT_FALSE(peer.NextWhere<KVNF::sc_channel_update_position_push>(isTester, 300))
      << "a move in the other dimension reaches the peer";

  // The peer follows into the tester's dimension: both see each other again.
  ASSERT_EQ(Change(peer, 2).value_or(KVNF::sc_change_dimension_capsule_res()).result(), 0);
  const auto peerEntered = peer.Next<KVNF::sc_channel_enter_res>();
  ASSERT_TRUE(peerEntered);
  const auto peerStarted = peer.Follow(*peerEntered);
  ASSERT_TRUE(peerStarted);
  // The two directions arrive differently: the newcomer finds the tester listed in its own relay
  // start, while the tester, already there, is told of the peer by an add push.
  bool seen = false;
  for (const KVNF::PC& pc : peerStarted->pc()) seen = seen || pc.id() == kTester;
  EXPECT_TRUE(seen) << "the tester is not there in its dimension";
  EXPECT_TRUE(tester->NextWhere<KVNF::sc_channel_add_push>([](const KVNF::sc_channel_add_push& p) {
    return p.pc_size() > 0 && p.pc(0).id() == kPeer;
  })) << "the tester does not see the peer come";
}

TEST_F(DevFieldDimensionTest, TheDimensionIsKeptForTheCharactersNextEntry) {
  ASSERT_EQ(Change(*tester, 2).value_or(KVNF::sc_change_dimension_capsule_res()).result(), 0);
  Leave(*tester);
  KVNF::sc_channel_relaystart_res started;
  // The tester joins again as a new player, so the pointer must be replaced. The relay start of
  // this entry is captured to show that the dimension came from the stored state and not from the
  // earlier session.
  tester = &Join("dev", {}, &started);
  EXPECT_EQ(started.control().charinfo().selected_dimension(), 2);
}

// The tester starts in dimension 1. Asking for 1 passes the list check and fails as the same
// dimension, while 9 and 0 are not in the list {1, 2}. As no refusal changes anything, the cases
// can share one player and run in any order.
TEST_F(DevFieldDimensionTest, ChangesItMayNotMakeAreRefusedAndMoveNothing) {
  struct Case {
    int dimension;
    int result;
  };
  for (const Case c : {Case{1, DevFieldDimension::kSameDimension}, Case{9, DevFieldDimension::kBadDimension},
                       Case{0, DevFieldDimension::kBadDimension}}) {
    SCOPED_TRACE(c.dimension);
    const auto res = Change(*tester, c.dimension);
    ASSERT_TRUE(res);
    EXPECT_EQ(res->result(), c.result);
    // A refused change must not be followed by a channel entry, so a short wait has to end with
    // nothing.
    EXPECT_FALSE(tester->Next<KVNF::sc_channel_enter_res>(200)) << "the character is moved";
  }
  // The peer is connected but has not joined the field. Dimension 2 would otherwise be acceptable,
  // so the result can only come from the field check.
  auto& waiting = Connect("peer");
  const auto res = Change(waiting, 2);
  ASSERT_TRUE(res);
  EXPECT_EQ(res->result(), DevFieldDimension::kNotInField);
}

// Dimension 2 is listed and differs from the current one, which leaves the capsule's flag as the
// only ground for refusal. It shares its code with an unlisted dimension.
TEST_F(DevFieldFixedDimensionTest, ACapsuleThatAllowsNoChangeRefusesIt) {
  const auto res = Change(*tester, 2);
  ASSERT_TRUE(res);
  EXPECT_EQ(res->result(), DevFieldDimension::kBadDimension);
  EXPECT_FALSE(tester->Next<KVNF::sc_channel_enter_res>(200));
}

}  // namespace
