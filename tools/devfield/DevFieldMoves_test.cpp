// Moves in the field server: a position that is no point (NaN, infinite)
// is refused whole, nothing kept and nothing pushed.
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>

#include "net/connector/records/channel.pb.h"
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

}  // namespace
