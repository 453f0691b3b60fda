/*
 * Runs both aiming states through the slot and state managers, with recording services in place of
 * the HUD, camera and combat input. A test presses a slot with Aim, feeds touches with Touch and
 * lets frames pass with Step. It then checks the requests sent, the slot's click status, the
 * messages and the range objects. Requests go out on a frame and not on the touch itself, so a
 * Step has to follow a release before Actions is read.
 */
#include "combat/skill/ControlSkillSelectActorState.h"
#include "combat/skill/ControlSkillSelectPositionState.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "actor/MirelActorManager.h"
#include "combat/range/MirelControlSkillRange.h"
#include "combat/range/MirelIndicatorDecal.h"
#include "combat/range/SkillRangeTemplates.h"
#include "combat/skill/MirelControlActorSkillSlot.h"
#include "combat/skill/MirelControlStateManager.h"
#include "combat/skill/MirelSkillSlotManager.h"
#include "combat/testing/BuildingAssets.h"
#include "combat/testing/CombatTestFixture.h"
#include "services/testing/RecordingContentRows.h"

namespace {

using namespace combattest;
using Slot = MirelSkillSlotManager::Slot;

constexpr int kSelectEnemy = 105, kSelfCone = 106, kSelectAlly = 107;
constexpr int kMoved = 1, kEnded = 3;

// The player stands at x 1, z 1 in these tests, and the expected target points are worked out from
// there.
class ControlSkillSelectStatesTest : public CombatTest {
 protected:
  // Adds one skill for each way of aiming: 105 and 107 pick an actor, 106 a direction.
  void AddTables(tablebuilder::FixtureTables& t) override {
    CombatTest::AddTables(t);
    t.Add("GameSkillData", R"([
      {"key": 105, "skillUseType": "select_enemy", "skillActKey": "1001", "skillRange": 300},
      {"key": 106, "skillUseType": "select_position", "skillDistanceType": "SelfCone", "skillActKey": "1001",
       "skillRange": 500},
      {"key": 107, "skillUseType": "select_ally", "skillActKey": "1001", "skillRange": 300}])");
  }

  void SetUp() override {
    CombatTest::SetUp();
    // The range template and its builder have to be in place before the first Aim, since the
    // aiming range is built when a state first asks for it.
    SkillRangeTemplates::Register();
    assets.builders[MirelControlSkillRange::kTemplate] = std::string(SkillRangeTemplates::kControlBuilder);
    states.Init(slots);
    // The longest press that still counts as a tap, in milliseconds: 200 reads as 0.2 seconds.
    rows.values[76] = 200;
  }

  void TearDown() override {
    // Ends a state left open by the test while the player still exists, because leaving hides the
    // player's range and may send a halt.
    states.StopSkillControlState();
    CombatTest::TearDown();
  }

  // The slot of the skill, pressed for longer than a tap.
  Slot Aim(int key) {
    slots.PushSkillSlot(key, 1, kSword, SkillSlotType::Active);
    Slot slot = MirelControlActorSkillSlot::GetSlotByKey(key);
    // A press of 1 second is over the 0.2 second limit, so the skill is aimed and not
    // auto-targeted.
    slots.UseSkill(slot, 1.0f, -1, {});
    return slot;
  }

  void Step(int frames = 1) {
    for (int i = 0; i < frames; ++i) {
      // The world ticks first, then the states get the same frame's delta.
      Tick();
      states.Update(static_cast<float>(driver.frameDelta()));
    }
  }

  void Touch(int phase, const engine::Vector3& aim, const engine::Vector3& screen = {}) {
    // Set before the call, because the state asks CombatFace for the aim while it handles the
    // touch. The rays stay empty.
    combat.skillDPadAim = aim;
    states.GetEnableSkillControlStateMachine()->SkillControlMoveEnd({}, {}, phase, screen);
  }

  MirelControlSkillRange* Range() { return MirelControlSkillRange::Of(*self); }

  BuildingAssets assets;
  ScopedFace<AssetsFace> assetsFace{&assets};
  RecordingCombat combat;
  ScopedFace<CombatFace> combatFace{&combat};
  MirelControlStateManager states;
  MirelSkillSlotManager slots{states};
};

TEST_F(ControlSkillSelectStatesTest, ASelectEnemyStateShowsItsReachAndACircleAtThePlayer) {
  const Slot slot = Aim(kSelectEnemy);
  ASSERT_TRUE(states.IsState(MirelControlStateType::SkillControlSelectActor));
  EXPECT_TRUE(hud.Has("OpenTopMessageByKey(System_target_lock)"));
  EXPECT_EQ(slot->GetUseStatus(), SkillSlotClickStatus::ControlSkill);
  MirelControlSkillRange* range = Range();
  ASSERT_NE(range, nullptr);
  EXPECT_TRUE(range->selfCircleRange.Get()->sceneObject()->activeSelf());
  EXPECT_TRUE(range->targetCircleRange.Get()->sceneObject()->activeSelf());
  // Three frames without a release must send nothing.
  Step(3);
  EXPECT_TRUE(Actions().empty()) << "it waits for a choice";
}

// Follows a whole use: the move highlights the enemy, the release marks it and hides the target
// circle, and the next frame sends. The enemy is near enough that no walk comes first.
TEST_F(ControlSkillSelectStatesTest, ReleasingOverAnEnemyMakesItTheTargetAndSendsOnceInRange) {
  SpawnOther(2, actortest::kMonsterKey, actortest::kMonsterType, {2, 0, 2});
  const Slot slot = Aim(kSelectEnemy);
  Touch(kMoved, {2, 0, 2});
  EXPECT_EQ(static_cast<ControlSkillSelectActorState*>(states.GetEnableSkillControlStateMachine())->SelectedActorId(), 2);
  MirelActor* candidate = MirelActorManager::GetActor(2);
  EXPECT_EQ(fieldPresentation.skillTwincled, std::vector<const MirelActor*>{candidate}) << "the candidate is highlighted";
  Touch(kEnded, {2, 0, 2});
  EXPECT_TRUE(camera.Has("ShowSelectCursor(2,0)")) << "the enemy marker on the chosen target";
  EXPECT_FALSE(Range()->targetCircleRange.Get()->sceneObject()->activeSelf());
  Step();
  ASSERT_EQ(Actions().size(), 1u);
  EXPECT_EQ(Actions()[0]->value(), kSelectEnemy);
  EXPECT_EQ(Actions()[0]->target_id(), 2);
  // Leaving clears only the ControlSkill status, so ReserveServer outlasts the state and the slot
  // waits for the server.
  EXPECT_EQ(slot->GetUseStatus(), SkillSlotClickStatus::ReserveServer);
  EXPECT_FALSE(states.IsSkillControlState());
  EXPECT_FALSE(Range()->selfCircleRange.Get()->sceneObject()->activeSelf()) << "leaving hides the aiming range";
  EXPECT_EQ(fieldPresentation.skillTwincleStopped, std::vector<const MirelActor*>{candidate}) << "and the highlight";
}

// The highlight follows the aim: moving off the candidate stops its
// highlight; an ally chosen on release gets the party marker.
TEST_F(ControlSkillSelectStatesTest, TheHighlightFollowsTheAimAndAnAllyGetsThePartyMarker) {
  MirelActor* ally = SpawnOther(3, actortest::kPlayerKey, actortest::kPlayerType, {2, 0, 2});
  ASSERT_NE(ally, nullptr);
  Aim(kSelectAlly);
  Touch(kMoved, {2, 0, 2});
  // Far from the ally, so there is no candidate and the highlight has to stop. The lists are
  // checked before the aim comes back, which would add a second highlight.
  Touch(kMoved, {20, 0, 20});
  EXPECT_EQ(fieldPresentation.skillTwincled, std::vector<const MirelActor*>{ally});
  EXPECT_EQ(fieldPresentation.skillTwincleStopped, std::vector<const MirelActor*>{ally});
  Touch(kMoved, {2, 0, 2});
  Touch(kEnded, {2, 0, 2});
  EXPECT_TRUE(camera.Has("ShowSelectCursor(3,2)"));
}

// The actor under the aim is a player, which an enemy skill refuses. The state ends at the
// release, and leaving puts the slot back from ControlSkill to None.
TEST_F(ControlSkillSelectStatesTest, ASelectEnemyReleaseOverAnotherPlayerIsRefusedAndEnds) {
  SpawnOther(3, actortest::kPlayerKey, actortest::kPlayerType, {2, 0, 2});
  const Slot slot = Aim(kSelectEnemy);
  Touch(kEnded, {2, 0, 2});
  EXPECT_TRUE(hud.Has("OpenTopMessageByKey(System_target_lock_fault)"));
  EXPECT_FALSE(states.IsSkillControlState());
  EXPECT_EQ(slot->GetUseStatus(), SkillSlotClickStatus::None);
  Step();
  EXPECT_TRUE(Actions().empty());
}

TEST_F(ControlSkillSelectStatesTest, AReleaseOverNobodyEndsTheStateWithoutARequest) {
  Aim(kSelectAlly);
  EXPECT_TRUE(hud.Has("OpenTopMessageByKey(System_ally_choice)"));
  Touch(kEnded, {20, 0, 20});
  EXPECT_FALSE(states.IsSkillControlState());
  EXPECT_TRUE(Actions().empty());
}

TEST_F(ControlSkillSelectStatesTest, ASelfConeReleasePutsTheTargetPointOnePointTwoUnitsTowardIt) {
  Aim(kSelfCone);
  ASSERT_TRUE(states.IsState(MirelControlStateType::SkillControlSelectPosition));
  EXPECT_TRUE(hud.Has("OpenTopMessageByKey(System_party_skilldistance)"));
  // From x 1, z 1 the aim lies straight along x, 3 units away. The point sent is 1 + 1.2 = 2.2 on
  // x with z unchanged, however far the aim was.
  Touch(kEnded, {4, 0, 1});
  Step();
  ASSERT_EQ(Actions().size(), 1u);
  ASSERT_TRUE(Actions()[0]->has_target_pos());
  EXPECT_NEAR(Actions()[0]->target_pos().x(), 2.2f, 1e-4f);
  EXPECT_NEAR(Actions()[0]->target_pos().z(), 1.0f, 1e-4f);
  // A zero second point is sent as no point at all.
  EXPECT_FALSE(Actions()[0]->has_target_pos2());
}

TEST_F(ControlSkillSelectStatesTest, AReleaseInTheCancelAreaSendsNothing) {
  const Slot slot = Aim(kSelfCone);
  // The aim itself is a valid one, so only the cancel area can be what stops the request.
  combat.skillDPadCancelArea = true;
  Touch(kEnded, {4, 0, 1});
  Step();
  EXPECT_TRUE(Actions().empty());
  EXPECT_FALSE(states.IsSkillControlState());
  EXPECT_EQ(slot->GetUseStatus(), SkillSlotClickStatus::None);
}

// The move comes first to show that dragging leaves the cone start alone: the first point is still
// the player's x 1, and the second is the aim's x 6.
TEST_F(ControlSkillSelectStatesTest, ATargetConeSendsTheConeStartAndTheAimPoint) {
  slots.PushSkillSlot(5, 1, kSword, SkillSlotType::Active);
  Slot slot = MirelControlActorSkillSlot::GetSlotByKey(5);
  ASSERT_TRUE(slot);
  slots.UseSkill(slot, 1.0f, -1, {});
  ASSERT_TRUE(states.IsState(MirelControlStateType::SkillControlSelectPosition));
  Touch(kMoved, {6, 0, 1});
  Touch(kEnded, {6, 0, 1});
  Step();
  ASSERT_EQ(Actions().size(), 1u);
  EXPECT_NEAR(Actions()[0]->target_pos().x(), 1.0f, 1e-4f);
  ASSERT_TRUE(Actions()[0]->has_target_pos2());
  EXPECT_NEAR(Actions()[0]->target_pos2().x(), 6.0f, 1e-4f);
}

TEST_F(ControlSkillSelectStatesTest, ATapIsAnAutoTargetUseThatSendsOnTheFirstUpdate) {
  slots.PushSkillSlot(kSelfCone, 1, kSword, SkillSlotType::Active);
  // A press of 0.2 seconds is exactly the limit, which still counts as a tap.
  slots.UseSkill(MirelControlActorSkillSlot::GetSlotByKey(kSelfCone), 0.2f, -1, {});
  EXPECT_FALSE(hud.Has("OpenTopMessageByKey(System_party_skilldistance)"));
  Step();
  ASSERT_EQ(Actions().size(), 1u);
  EXPECT_EQ(Actions()[0]->value(), kSelfCone);
  EXPECT_FALSE(Actions()[0]->has_target_pos()) << "an auto-target use carries no aim";
}

}  // namespace
