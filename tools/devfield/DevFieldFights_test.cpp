// Skill uses in the field server: the cool-down kept on the server, an
// early use refused with the cool-down as it stands, each character's own.
#include <gtest/gtest.h>

#include <cstdint>
#include <optional>

#include "net/connector/records/channel.pb.h"
#include "tools/devfield/DevFieldScenario.h"
#include "tools/devfield/DevFieldServer.h"
#include "tools/devfield/testing/DevFieldRoadTest.h"

namespace {

using Player = devfield::testing::DevFieldPlayer;

constexpr std::int64_t kDevFieldFightsTestTester = 1001, kDevFieldFightsTestPeer = 1002,
                       kDevFieldFightsTestWolf = 3001, kDevFieldFightsTestFallen = 3099;
constexpr int kLongCoolMs = 60000;
constexpr int kSkillCommand = 7, kHitCommand = 4, kCooling = 2, kReady = 0;

class DevFieldFightsTest : public devfield::testing::DevFieldRoadTest {
 protected:
  // The skill cools down far longer than the test runs.
  void Adjust(devfield::DevFieldScenario& scenario) override {
    for (devfield::DevFieldScenario::Skill& skill : scenario.skills) skill.coolTimeMs = kLongCoolMs;
    scenario.targets.push_back({kDevFieldFightsTestFallen, 0});  // already down
  }
  void SetUp() override {
    DevFieldRoadTest::SetUp();
    if (HasFatalFailure()) return;
    tester = &Join("dev");
    peer = &Join("peer");
  }

  // The next skill cast or hit the player sees from the caster; none within the time.
  static std::optional<KVNF::PCCommand> NextAct(Player& player, std::int64_t caster, int ms = 1000) {
    while (const auto push = player.Next<KVNF::sc_channel_command_push>(ms)) {
      for (const KVNF::PCCommand& pc : push->pc()) {
        const bool cast = pc.id() == caster && pc.command().id() == kSkillCommand;
        const bool hit = pc.command().id() == kHitCommand && pc.command().target_id() == caster;
        if (cast || hit) return pc;
      }
    }
    return std::nullopt;
  }
  // The skill state of the next control update that carries one.
  static std::optional<KVNF::Skill> NextSkillState(Player& player) {
    while (const auto push = player.Next<KVNF::sc_channel_update_push>()) {
      for (const auto& control : push->controlupdate()) {
        if (control.update_skill_size() > 0) return control.update_skill(0);
      }
    }
    return std::nullopt;
  }

  Player* tester = nullptr;
  Player* peer = nullptr;
};

TEST_F(DevFieldFightsTest, AUseDuringTheCoolDownIsRefusedWithTheCoolDownLeft) {
  tester->UseSkill(kDevFieldFightsTestWolf);
  const auto cooling = NextSkillState(*tester);
  ASSERT_TRUE(cooling);
  EXPECT_EQ(cooling->active().state(), kCooling);
  EXPECT_EQ(cooling->active().duration(), kLongCoolMs);
  const auto cast = NextAct(*peer, kDevFieldFightsTestTester);
  ASSERT_TRUE(cast);
  EXPECT_EQ(cast->command().id(), kSkillCommand);
  ASSERT_TRUE(NextAct(*peer, kDevFieldFightsTestTester)) << "the first use hits";

  tester->UseSkill(kDevFieldFightsTestWolf);  // the client's clock says it is ready; the server's does not
  const auto refused = NextSkillState(*tester);
  ASSERT_TRUE(refused);
  EXPECT_EQ(refused->key(), 1101);
  EXPECT_EQ(refused->active().state(), kCooling);
  EXPECT_GT(refused->active().duration(), 0);
  EXPECT_LE(refused->active().duration(), kLongCoolMs);
  EXPECT_EQ(refused->active().max_duration(), kLongCoolMs);
  EXPECT_FALSE(NextAct(*peer, kDevFieldFightsTestTester, 500)) << "nothing was cast, nothing hit";
  const auto kept = field->CharacterState(kDevFieldFightsTestTester);
  ASSERT_TRUE(kept);
  EXPECT_TRUE(kept->features["fights"]["cooling"].contains("1101")) << "the cool-down is the character's";

  // The peer's own skill is not cooling.
  peer->UseSkill(kDevFieldFightsTestWolf);
  const auto theirs = NextAct(*tester, kDevFieldFightsTestPeer);
  ASSERT_TRUE(theirs);
  EXPECT_EQ(theirs->command().id(), kSkillCommand);
}

TEST_F(DevFieldFightsTest, ASkillAimedAtADownTargetIsRefusedWithoutACoolDown) {
  tester->UseSkill(kDevFieldFightsTestFallen);
  const auto refused = NextSkillState(*tester);
  ASSERT_TRUE(refused);
  EXPECT_EQ(refused->active().state(), kReady) << "the slot is free again";
  EXPECT_FALSE(NextAct(*peer, kDevFieldFightsTestTester, 500)) << "nothing was cast";
  const auto kept = field->CharacterState(kDevFieldFightsTestTester);
  ASSERT_TRUE(kept);
  EXPECT_FALSE(kept->features["fights"].contains("cooling") && kept->features["fights"]["cooling"].contains("1101"));

  tester->UseSkill(kDevFieldFightsTestWolf);  // a living target still takes it
  const auto cooling = NextSkillState(*tester);
  ASSERT_TRUE(cooling);
  EXPECT_EQ(cooling->active().state(), kCooling);
}

}  // namespace
