// The moves to an NPC in the field server: a walk to the sample world's
// actor of the key asked, a scroll move that costs a scroll above the free
// level and none at it (from another capsule it takes the character into
// the actor's), and the moves it refuses without moving anything.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "net/connector/records/channel.pb.h"
#include "net/connector/records/movement.pb.h"
#include "net/connector/records/tower_map.pb.h"
#include "tools/devfield/DevFieldScenario.h"
#include "tools/devfield/DevFieldServer.h"
#include "tools/devfield/DevFieldWorldMap.h"
#include "tools/devfield/testing/DevFieldJson.h"
#include "tools/devfield/testing/DevFieldPlayer.h"
#include "tools/devfield/testing/DevFieldRoadTest.h"

namespace {

using devfield::DevFieldWorldMap;
using devfield::DevItemCatalog;

constexpr std::int64_t kTester = 1001;  // at level 8
constexpr int kElder = 30001;
constexpr int kElderId = 4001;
constexpr int kScroll = 7000;

// The tester holds one move scroll; the free level is below its own.
class DevFieldActorMoveTest : public devfield::testing::DevFieldRoadTest {
 protected:
  // Reads freeLevel_ while the scenario is put together, so a derived fixture has to set the level
  // in its constructor; changing it inside a test comes too late.
  void Adjust(devfield::DevFieldScenario& s) override {
    s.actorMoves = nlohmann::json{{"freeLevel", freeLevel_}, {"scrollKey", kScroll}};
    DevItemCatalog::Kind scroll;
    scroll.key = kScroll;
    scroll.filter = 22;
    scroll.stackMax = 999;
    // The kind has to be in the catalog because the start entry below names it just by key. The
    // one scroll goes into the user bag, the same bag Scrolls() counts.
    s.items.kinds.push_back(scroll);
    s.items.start.push_back({kScroll, 1, DevItemCatalog::kUserInven});
  }
  void SetUp() override {
    DevFieldRoadTest::SetUp();
    // A fatal failure inside the base SetUp returns from that function alone, so without this
    // check Join would run on a half-built field.
    if (HasFatalFailure()) return;
    tester = &Join("dev");
  }
  // The defaults name the elder on his own stage, so a test changes just the argument it is about
  // and the rest of the request stays valid.
  static KVNF::cs_move_to_targetactor_req To(int moveType, int key = kElder, const char* stage = "stage1") {
    KVNF::cs_move_to_targetactor_req req;
    req.set_move_type(moveType);
    req.set_target_actor_key(key);
    req.set_target_suid(stage);
    return req;
  }
  // Sends the move and waits for its answer. A missing answer becomes -1, so a comparison with 0
  // fails instead of reading an empty optional. The echoed fields are checked with EXPECT, which
  // lets the result still reach the caller.
  int Result(const KVNF::cs_move_to_targetactor_req& req) {
    tester->Send(req);
    const auto res = tester->Next<KVNF::sc_move_to_targetactor_res>();
    if (!res) return -1;
    EXPECT_EQ(res->move_type(), req.move_type());
    EXPECT_EQ(res->target_actor_key(), req.target_actor_key());
    EXPECT_EQ(res->target_suid(), req.target_suid());
    return res->result();
  }
  // Waits up to ms for a command push whose first entry is the tester's, and gives nothing when
  // none comes. The size test has to stand before pc(0), which may not be read on an empty list. A
  // test that expects no move spends the whole wait, hence the shorter 200 some of them pass.
  std::optional<KVNF::Command> OwnMove(int ms = 500) {
    const auto push = tester->NextWhere<KVNF::sc_channel_command_push>(
        [](const KVNF::sc_channel_command_push& p) { return p.pc_size() > 0 && p.pc(0).id() == kTester; }, ms);
    if (!push) return std::nullopt;
    return push->pc(0).command();
  }
  std::int64_t Scrolls() { return tester->Held(DevItemCatalog::kUserInven, kScroll); }

  int freeLevel_ = 5;
  devfield::testing::DevFieldPlayer* tester = nullptr;
};

TEST_F(DevFieldActorMoveTest, AWalkGoesToTheActorOfTheKeyWithTheGuideOnIt) {
  ASSERT_EQ(Result(To(DevFieldWorldMap::kMoveToActorWalk)), 0);
  const auto move = OwnMove();
  ASSERT_TRUE(move) << "the character is not moved";
  EXPECT_FLOAT_EQ(move->target_pos().x(), 3) << "where the elder stands";
  EXPECT_FLOAT_EQ(move->target_pos().z(), 6);
  // The duration tells the two kinds of move apart: a walk takes time, while a scroll move to the
  // same place has duration 0.
  EXPECT_GT(move->duration(), 0) << "walked";
  const auto guide = tester->NextWhere<KVNF::sc_channel_update_push>(
      [](const KVNF::sc_channel_update_push& p) {
        return p.controlupdate_size() > 0 && p.controlupdate(0).has_update_map();
      },
      500);
  ASSERT_TRUE(guide);
  // The request named the elder by key 30001, but the guide names him by the id of the placed
  // actor, 4001.
  EXPECT_EQ(guide->controlupdate(0).update_map().dest_aid(), kElderId);
  EXPECT_EQ(Scrolls(), 1) << "a walk costs nothing";
}

TEST_F(DevFieldActorMoveTest, AScrollMoveCostsAScrollAboveTheFreeLevel) {
  // Level 8 is above the free level 5, so this move spends the one scroll and the count goes from
  // 1 to 0.
  ASSERT_EQ(Result(To(DevFieldWorldMap::kMoveToActorScroll)), 0);
  const auto move = OwnMove();
  ASSERT_TRUE(move);
  EXPECT_EQ(move->duration(), 0) << "taken there at once";
  EXPECT_FLOAT_EQ(move->target_pos().x(), 3);
  EXPECT_EQ(Scrolls(), 0);
  // The same request again now fails for want of a scroll. The target is still valid, so the
  // result is kNoScroll and not kBadMove.
  EXPECT_EQ(Result(To(DevFieldWorldMap::kMoveToActorScroll)), DevFieldWorldMap::kNoScroll);
  EXPECT_FALSE(OwnMove(200)) << "a refused move moves nothing";
}

TEST_F(DevFieldActorMoveTest, MovesThatNameNothingKnownAreRefused) {
  struct Case {
    KVNF::cs_move_to_targetactor_req req;
    const char* why;
  };
  // Each row spoils one argument of a valid request. The last one shows that a scroll move with an
  // unknown target is refused as a bad move before a scroll is taken.
  const std::vector<Case> cases = {
      {To(DevFieldWorldMap::kMoveToActorWalk, kElder, "stage9"), "another stage"},
      {To(DevFieldWorldMap::kMoveToActorWalk, 99999), "no actor of that key"},
      {To(DevFieldWorldMap::kMoveToActorWalk, 0), "no key"},
      {To(3), "no such move"},
      {To(DevFieldWorldMap::kMoveToActorScroll, 99999), "nowhere to scroll to"},
  };
  // The cases share one character, so the checks for a stray move and for the scroll can wait
  // until after the loop and still cover the whole table.
  for (const Case& c : cases) EXPECT_EQ(Result(c.req), DevFieldWorldMap::kBadMove) << c.why;
  EXPECT_FALSE(OwnMove(200));
  EXPECT_EQ(Scrolls(), 1) << "a refused scroll move keeps the scroll";
}

TEST_F(DevFieldActorMoveTest, FromAnotherCapsuleAWalkGoesThroughThePortalAndAScrollTakesItBesideTheActor) {
  // Walked to cap1's portal into cap2 and through it.
  KVNF::cs_ttowermap_dest_req toPortal;
  // The character is first brought to the portal in cap1, since the entry request below asks to
  // pass through portal 1 from there.
  toPortal.set_cuid("cap2");
  toPortal.set_move_type(DevFieldWorldMap::kWalk);
  tester->Send(toPortal);
  ASSERT_TRUE(tester->Next<KVNF::sc_ttowermap_dest_res>());
  KVNF::cs_channel_enter_req through;
  through.set_portalidx(1);
  through.set_current_cuid("cap1");
  tester->Send(through);
  const auto entered = tester->Next<KVNF::sc_channel_enter_res>();
  ASSERT_TRUE(entered);
  ASSERT_EQ(entered->result(), 0);
  ASSERT_EQ(entered->field().guid(), "cap2");
  // The entry has to be followed to its end before the next request, because what comes next
  // depends on the character standing in cap2.
  ASSERT_TRUE(tester->Follow(*entered));

  // The elder is in cap1 and the character in cap2, yet the walk is accepted: it leads to the
  // portal back, and the guide names that portal instead of the actor.
  ASSERT_EQ(Result(To(DevFieldWorldMap::kMoveToActorWalk)), 0);
  const auto guide = tester->NextWhere<KVNF::sc_channel_update_push>(
      [](const KVNF::sc_channel_update_push& p) {
        return p.controlupdate_size() > 0 && p.controlupdate(0).has_update_map();
      },
      500);
  ASSERT_TRUE(guide);
  EXPECT_EQ(guide->controlupdate(0).update_map().dest_cuid(), "cap2") << "the portal stands where the walk starts";
  EXPECT_GT(guide->controlupdate(0).update_map().dest_portal_idx(), 0) << "guided to the portal back";
  // The walk before cost nothing, so the one scroll is still there to pay for this move.
  ASSERT_EQ(Result(To(DevFieldWorldMap::kMoveToActorScroll)), 0);
  // Crossing into another capsule arrives as a channel entry, unlike a scroll move within one
  // capsule, which arrives as a command push with duration 0.
  const auto taken = tester->Next<KVNF::sc_channel_enter_res>();
  ASSERT_TRUE(taken) << "the scroll does not take the character into the actor's capsule";
  EXPECT_EQ(taken->movetype(), DevFieldWorldMap::kFastMove);
  ASSERT_EQ(taken->field().map_cuid_list_size(), 1);
  EXPECT_EQ(taken->field().map_cuid_list(0), "cap1");
  ASSERT_TRUE(tester->Follow(*taken));
  // The place is read from the server's own state once the entry is followed, so this checks where
  // the character ended up and not just what the answer announced.
  const auto there = field->CharacterState(kTester);
  ASSERT_TRUE(there);
  EXPECT_EQ(there->capsule, "cap1");
  EXPECT_FLOAT_EQ(there->pos[0], 3) << "beside the elder";
  EXPECT_FLOAT_EQ(there->pos[2], 6);
  EXPECT_EQ(Scrolls(), 0) << "the scroll is spent";
}

// At the free level a scroll move costs nothing.
class DevFieldFreeActorMoveTest : public DevFieldActorMoveTest {
 protected:
  // Equal to the tester's level, which is the boundary: 8 at free level 8 pays nothing, while 8 at
  // free level 5 pays a scroll. It is set in the constructor because SetUp runs after it.
  DevFieldFreeActorMoveTest() { freeLevel_ = 8; }
};

TEST_F(DevFieldFreeActorMoveTest, AScrollMoveAtTheFreeLevelKeepsTheScroll) {
  ASSERT_EQ(Result(To(DevFieldWorldMap::kMoveToActorScroll)), 0);
  ASSERT_TRUE(OwnMove());
  EXPECT_EQ(Scrolls(), 1);
}

}  // namespace
