// Moves in the field server: a position that is no point (NaN, infinite)
// is refused whole, nothing kept and nothing pushed; so is a move from
// where the server does not have the character or faster than its speed,
// a skill beyond its range and a portal away from its trigger.
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>

#include "net/connector/records/channel.pb.h"
#include "net/connector/records/movement.pb.h"
#include "tools/devfield/DevFieldMoves.h"
#include "tools/devfield/DevFieldServer.h"
#include "tools/devfield/testing/DevFieldRoadTest.h"

namespace {

constexpr std::int64_t kDevFieldMovesTestPeer = 1002;
constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
constexpr float kInf = std::numeric_limits<float>::infinity();

using DevFieldMovesTest = devfield::testing::DevFieldRoadTest;

TEST_F(DevFieldMovesTest, APositionThatIsNoPointIsRefusedWhole) {
  auto& tester = Join("dev");
  auto& peer = Join("peer");
  const auto before = field->CharacterState(kDevFieldMovesTestPeer);
  ASSERT_TRUE(before);
  struct Case {
    float x, z, degree;
    bool target;
  };
  for (const Case& c : {Case{kNaN, 1, 0, true}, Case{1, kInf, 0, true}, Case{1, 1, -kInf, true},
                        Case{kNaN, 1, 0, false}}) {
    KVNF::cs_channel_update_position_req step;
    step.mutable_current_pos()->set_x(c.target ? 1 : c.x);
    step.mutable_current_pos()->set_z(1);
    step.mutable_target_pos()->set_x(c.target ? c.x : 1);
    step.mutable_target_pos()->set_z(c.z);
    step.mutable_target_pos()->set_degree(c.degree);
    peer.Send(step);
    KVNF::cs_channel_action_req walk;
    walk.mutable_command()->set_id(0);
    walk.mutable_command()->mutable_target_pos()->set_x(c.x);
    walk.mutable_command()->mutable_target_pos()->set_z(c.z);
    walk.mutable_command()->mutable_target_pos()->set_degree(c.degree);
    peer.Send(walk);
  }
  // A sound move after them is the first the tester sees.
  KVNF::cs_channel_update_position_req sound;
  sound.mutable_target_pos()->set_x(4);
  sound.mutable_target_pos()->set_z(5);
  peer.Send(sound);
  const auto moved = tester.Next<KVNF::sc_channel_update_position_push>();
  ASSERT_TRUE(moved);
  EXPECT_EQ(moved->target_pos().x(), 4);
  EXPECT_FALSE(tester.NextWhere<KVNF::sc_channel_command_push>(
      [](const KVNF::sc_channel_command_push& p) { return p.pc_size() > 0 && p.pc(0).id() == kDevFieldMovesTestPeer; },
      300));
  const auto after = field->CharacterState(kDevFieldMovesTestPeer);
  ASSERT_TRUE(after);
  EXPECT_EQ(after->pos[0], 4);
  EXPECT_EQ(after->pos[2], 5);
}


// The server's own idea of where a character is: moves from where it
// stands within its speed on the server's clock, a skill within its range
// and a portal from its trigger. The clock is the test's, stepped by hand.
class DevFieldWhereTest : public devfield::testing::DevFieldRoadTest {
 protected:
  static constexpr std::int64_t kTester = 1001, kWolf = 3001;
  static constexpr int kHitCommand = 4;

  void SetUp() override {
    DevFieldRoadTest::SetUp();
    if (HasFatalFailure()) return;
    field->SetClock([this] { return nowMs.load(); });
    tester = &Join("dev");
    peer = &Join("peer");
  }
  // A move-pad update, answered by nothing: a question after it that is
  // answered tells that the server has taken or refused it.
  void Step(float fromX, float fromZ, float toX, float toZ) {
    Move(fromX, fromZ, toX, toZ);
    tester->Send(KVNF::cs_dimension_info_req{});
    ASSERT_TRUE(tester->Next<KVNF::sc_dimension_info_res>());
  }
  void Move(float fromX, float fromZ, float toX, float toZ) {
    KVNF::cs_channel_update_position_req step;
    step.mutable_current_pos()->set_x(fromX);
    step.mutable_current_pos()->set_z(fromZ);
    step.mutable_target_pos()->set_x(toX);
    step.mutable_target_pos()->set_z(toZ);
    step.set_duration(300);
    tester->Send(step);
  }
  // Walks the tester from where it stands in straight steps, a second of
  // the clock each (within its top speed).
  void WalkTo(float x, float z) {
    for (int i = 0; i < 8; ++i) {
      const auto at = field->CharacterState(kTester);
      ASSERT_TRUE(at);
      const float dx = x - at->pos[0], dz = z - at->pos[2];
      const float length = std::hypot(dx, dz);
      if (length < 0.01f) return;
      const float part = std::min(1.0f, 6.0f / length);
      nowMs += 1000;
      Step(at->pos[0], at->pos[2], at->pos[0] + dx * part, at->pos[2] + dz * part);
    }
  }
  std::optional<KVNF::sc_channel_update_position_push> PeerSeesAMove(int ms = 300) {
    return peer->NextWhere<KVNF::sc_channel_update_position_push>(
        [](const KVNF::sc_channel_update_position_push& p) { return p.id() == kTester; }, ms);
  }
  std::optional<KVNF::PCUpdate> WolfHit(int ms = 1000) {
    while (const auto push = tester->Next<KVNF::sc_channel_command_push>(ms)) {
      for (const KVNF::PCUpdate& update : push->pcupdate()) {
        if (update.id() == kWolf && update.hp_size() > 0) return update;
      }
    }
    return std::nullopt;
  }

  std::atomic<std::int64_t> nowMs{1'000'000};
  devfield::testing::DevFieldPlayer* tester = nullptr;
  devfield::testing::DevFieldPlayer* peer = nullptr;
};

// An honest client sends where it stands and a target ahead of it (about
// 0.6 s of its run) every 0.3 s, and stops where it is: all of it is taken.
TEST_F(DevFieldWhereTest, AnHonestWalkIsTakenMoveByMove) {
  const float speed = 8.0f;  // the main road's fastest run
  float x = 5, z = 5;
  for (int i = 0; i < 20; ++i) {
    Step(x, z, x + speed * 0.6f, z);
    ASSERT_TRUE(PeerSeesAMove(1000)) << "move " << i;
    nowMs += 300;
    x += speed * 0.3f;
  }
  Step(x, z, x, z);  // released: it stops short of its last target
  ASSERT_TRUE(PeerSeesAMove(1000));
  EXPECT_FLOAT_EQ(field->CharacterState(kTester)->pos[0], x);
}

// A move that starts where the server does not have the character, or goes
// further than its speed allows in the time on the server's clock, is
// refused: the others see nothing, the place stays, and the mover is told
// where it stands.
TEST_F(DevFieldWhereTest, AMoveFromElsewhereOrFasterThanItsSpeedIsRefused) {
  struct Case {
    const char* what;
    float fromX, fromZ, toX, toZ;
    int afterMs;
  };
  const Case cases[] = {
      {"90,000 units in 1 ms", 5, 5, 90005, 5, 1},
      {"a start 50 units away", 55, 5, 56, 5, 300},
      {"a start just past the slack", 5 + devfield::DevFieldMoves::kSlack + 0.5f, 5, 7, 5, 300},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    nowMs += c.afterMs;
    Move(c.fromX, c.fromZ, c.toX, c.toZ);
    const auto told = tester->NextWhere<KVNF::sc_channel_update_position_push>(
        [](const KVNF::sc_channel_update_position_push& p) { return p.id() == kTester; });
    ASSERT_TRUE(told) << "the mover hears where it stands";
    EXPECT_FALSE(PeerSeesAMove());
    EXPECT_EQ(told->target_pos().x(), 5);
    EXPECT_EQ(told->target_pos().z(), 5);
    const auto kept = field->CharacterState(kTester);
    EXPECT_EQ(kept->pos[0], 5);
    EXPECT_EQ(kept->pos[2], 5);
  }
  // Short moves one after another spend the same budget: ten of 3 units in
  // 10 ms go no further than the speed's lead allows.
  float x = 5;
  int taken = 0;
  for (int i = 0; i < 10; ++i) {
    nowMs += 1;
    Step(x, 5, x + 3, 5);
    if (PeerSeesAMove()) {
      ++taken;
      x += 3;
    }
  }
  EXPECT_LT(taken, 10);
  EXPECT_LE(field->CharacterState(kTester)->pos[0] - 5,
            8.0f * devfield::DevFieldMoves::kLeadMs / 1000.0f + devfield::DevFieldMoves::kSlack);
}

// A move action is held to the same speed as a move-pad update; the start
// it names (the client's last still place) is replaced by the server's.
TEST_F(DevFieldWhereTest, AMoveActionFasterThanItsSpeedIsRefusedAndStartsWhereTheServerHasIt) {
  const auto peerSees = [&](int ms) {
    return peer->NextWhere<KVNF::sc_channel_command_push>(
        [](const KVNF::sc_channel_command_push& p) { return p.pc_size() > 0 && p.pc(0).id() == kTester; }, ms);
  };
  nowMs += 1;
  KVNF::cs_channel_action_req walk;
  walk.mutable_command()->set_id(devfield::DevFieldMoves::kMove);
  walk.mutable_command()->mutable_current_pos()->set_x(5);
  walk.mutable_command()->mutable_current_pos()->set_z(5);
  walk.mutable_command()->mutable_target_pos()->set_x(90005);
  walk.mutable_command()->mutable_target_pos()->set_z(5);
  tester->Send(walk);
  EXPECT_FALSE(peerSees(300));
  EXPECT_EQ(field->CharacterState(kTester)->pos[0], 5);

  walk.mutable_command()->mutable_current_pos()->set_x(-70);  // where it stood before, elsewhere
  walk.mutable_command()->mutable_target_pos()->set_x(8);
  tester->Send(walk);
  const auto walked = peerSees(1000);
  ASSERT_TRUE(walked);
  EXPECT_EQ(walked->pc(0).command().current_pos().x(), 5) << "from where the server has it";
  EXPECT_EQ(walked->pc(0).command().target_pos().x(), 8);
  EXPECT_EQ(field->CharacterState(kTester)->pos[0], 8);
}

// A skill reaches as far as its range: from far off nothing is cast and
// the wolf keeps its hit points; from close it hits.
TEST_F(DevFieldWhereTest, ASkillFromBeyondItsRangeIsRefused) {
  WalkTo(5, -10);  // 19 units from the wolf; the skill reaches 10
  ASSERT_EQ(field->CharacterState(kTester)->pos[2], -10);
  tester->UseSkill(kWolf);
  ASSERT_TRUE(tester->SkillReady()) << "the slot is free again";
  EXPECT_FALSE(WolfHit(500));
  WalkTo(6, 6);
  tester->UseSkill(kWolf);
  const auto hit = WolfHit();
  ASSERT_TRUE(hit);
  EXPECT_EQ(hit->hp(0), 30) << "the first cast took nothing";
}

// A portal is taken from its trigger only, as the server has where the
// character stands.
TEST_F(DevFieldWhereTest, APortalIsTakenOnlyFromItsTrigger) {
  const auto enterThrough = [&] {
    KVNF::cs_channel_enter_req enter;
    enter.set_portalidx(1);
    enter.set_current_cuid("cap1");
    tester->Send(enter);
    return tester->Next<KVNF::sc_channel_enter_res>();
  };
  const auto far = enterThrough();  // cap1's portal 1 stands at (18, 10), 14 units off
  ASSERT_TRUE(far);
  EXPECT_NE(far->result(), 0);
  WalkTo(17.5f, 10);
  const auto near = enterThrough();
  ASSERT_TRUE(near);
  EXPECT_EQ(near->result(), 0);
  EXPECT_EQ(near->field().guid(), "cap2");
}

}  // namespace
