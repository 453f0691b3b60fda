/*
 * Drives the slot manager together with a real MirelControlStateManager and checks what leaves
 * them: commands through Actions(), and HUD and camera calls through recording fakes. A test
 * places a slot, uses it with a press length and a forced target id, then advances frames with
 * Step where a walk, a delayed send or the re-use lock matters. Actions() keeps growing during a
 * test, so its counts are totals from the start. Slots sit in a static registry, so a pointer from
 * Place shows the status changes the manager makes.
 */
#include "combat/skill/MirelSkillSlotManager.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "actor/ActorCodes.h"
#include "actor/MirelActor.h"
#include "actor/MirelActorTargetChange.h"
#include "actor/MirelControlActor.h"
#include "actor/state/MirelActorStates.h"
#include "combat/range/MirelFiredSkillRange.h"
#include "combat/range/MirelFiredSkillRangeManager.h"
#include "combat/range/SkillRangeTemplates.h"
#include "combat/skill/MirelControlActorSkillSlot.h"
#include "combat/skill/MirelControlStateManager.h"
#include "combat/testing/BuildingAssets.h"
#include "data/rows/GameDistanceMarkTypeData.h"
#include "engine/core/Layers.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "combat/testing/CombatTestFixture.h"
#include "actor/MirelActorTransform.h"
#include "services/testing/RecordingContentRows.h"

namespace {

using namespace combattest;
using Slot = MirelSkillSlotManager::Slot;
using Type = MirelActorEventType;

class SkillSlotManagerTest : public CombatTest {
 protected:
  void AddTables(tablebuilder::FixtureTables& t) override {
    // The row names AreaEffect_Hint, and SetUp registers a builder under the path that ends in
    // that name. The two must match for a skill's reach to be built on the ground.
    CombatTest::AddTables(t);
    t.Add("GameDistanceMarkTypeData", R"([{"index": 1, "areaEffectTemplate": "AreaEffect_Hint"}])");
  }

  void SetUp() override {
    CombatTest::SetUp();
    GameDistanceMarkTypeData::Clear();
    SkillRangeTemplates::Register();
    assets.builders["GUI/Templates/GamePlay/AreaEffect_Hint.template"] = std::string(SkillRangeTemplates::kFiredBuilder);
    ranges = std::make_unique<MirelFiredSkillRangeManager>();
    // The states need the slot manager and the slot manager takes the states in its constructor,
    // so the second half of the link is made here.
    states.Init(slots, ranges.get());
  }

  void TearDown() override {
    // The aiming stops while the ranges still exist, because the states hold a raw pointer to them
    // from Init.
    states.StopSkillControlState();
    ranges.reset();
    GameDistanceMarkTypeData::Clear();
    CombatTest::TearDown();
  }

  Slot Place(int key, int index = 1) {
    slots.PushSkillSlot(key, index, kSword, SkillSlotType::Active);
    // Returns the slot held by the registry, so a test that sets duration or the use status
    // changes what the manager will read.
    return MirelControlActorSkillSlot::GetSlotByKey(key);
  }

  // One frame of the play scene: actors, timers, then the aiming state.
  void Step(int frames = 1) {
    for (int i = 0; i < frames; ++i) {
      Tick();
      states.Update(static_cast<float>(driver.frameDelta()));
    }
  }

  // The monster 2 at `at`, the local player's target.
  MirelActor* Target(const engine::Vector3& at) {
    MirelActor* monster = SpawnOther(2, actortest::kMonsterKey, actortest::kMonsterType, at);
    self->SetTarget(monster);
    return monster;
  }

  // The order of the members matters: assetsFace takes the address of assets, and slots takes a
  // reference to states. Destruction runs in reverse, so slots goes before the states it refers
  // to.
  combattest::BuildingAssets assets;
  ScopedFace<AssetsFace> assetsFace{&assets};
  std::unique_ptr<MirelFiredSkillRangeManager> ranges;
  MirelControlStateManager states;
  MirelSkillSlotManager slots{states};
};

TEST_F(SkillSlotManagerTest, ASkillWithoutActRowsIsSentAtOnceWithTheZeroLocationForAnAbsentTarget) {
  const Slot slot = Place(kImmediate);
  // No actor has id 999, so the lookup fails and the target becomes the zero location, which
  // leaves target_pos unset. The id itself is still sent.
  slots.UseSkill(slot, 1.0f, 999, {});
  const std::vector<const KVNF::Command*> sent = Actions();
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0]->id(), static_cast<int>(Type::Skill));
  EXPECT_EQ(sent[0]->value(), kImmediate);
  EXPECT_EQ(sent[0]->target_id(), 999);
  EXPECT_FALSE(sent[0]->has_target_pos());
  EXPECT_NE(sent[0]->context(), 0);
  EXPECT_EQ(slot->GetUseStatus(), SkillSlotClickStatus::None);
  EXPECT_FALSE(states.IsSkillControlState());
}

TEST_F(SkillSlotManagerTest, AForcedTargetGivesItsPositionAsTheTargetLocation) {
  SpawnOther(2, actortest::kMonsterKey, actortest::kMonsterType, {4, 0, 5});
  // Id 2 is found this time, so the monster's position (4, 0, 5) travels with the request. The
  // player has no target set; the forced id alone is enough.
  slots.UseSkill(Place(kImmediate), 1.0f, 2, {});
  ASSERT_EQ(Actions().size(), 1u);
  ASSERT_TRUE(Actions()[0]->has_target_pos());
  EXPECT_FLOAT_EQ(Actions()[0]->target_pos().x(), 4.0f);
  EXPECT_FLOAT_EQ(Actions()[0]->target_pos().z(), 5.0f);
}

TEST_F(SkillSlotManagerTest, RepeatedTapsWithinTheLockSendOneRequest) {
  const Slot slot = Place(kImmediate);
  slots.UseSkill(slot, 1.0f, -1, {});
  // Refused by the lock of the use just above. The lock lasts 0.15 seconds, so the 0.2 seconds
  // stepped below are enough to open it for the third use.
  slots.UseSkill(slot, 1.0f, -1, {});
  EXPECT_EQ(Actions().size(), 1u);
  EXPECT_FALSE(slots.IsPossibleUseSkill());
  Step(12);  // 0.2 s of frames
  EXPECT_TRUE(slots.IsPossibleUseSkill());
  slots.UseSkill(slot, 1.0f, -1, {});
  EXPECT_EQ(Actions().size(), 2u);
}

TEST_F(SkillSlotManagerTest, AClickDuringTheCoolDownShowsTheMessageAndUsesNothing) {
  const Slot slot = Place(kImmediate);
  slot->duration = 2000.0f;
  slots.OnClickSkillBtn(slot, 1.0f, -1, {});
  EXPECT_TRUE(Actions().empty());
  EXPECT_TRUE(hud.Has("OpenTopMessageByKey(skUI_CoolTime)"));
  slot->duration = 0.0f;
  // Works without a Step in between, because the refused click returned before it could start the
  // lock.
  slots.OnClickSkillBtn(slot, 1.0f, -1, {});
  EXPECT_EQ(Actions().size(), 1u);
}

TEST_F(SkillSlotManagerTest, ADownedPlayerOrTargetUsesNoSkill) {
  const Slot slot = Place(kImmediate);
  MirelActor* monster = Target({3, 0, 1});
  monster->PlayerData().SetServerActorState(ServerActorState::Dead);
  slots.UseSkill(slot, 1.0f, -1, {});
  EXPECT_TRUE(Actions().empty());
  // Each condition is put back before the next is tried, so each refusal has one cause: first the
  // dead target, then the groggy player, then the missing physics. A refused use starts no lock,
  // so no frames are needed between the tries.
  monster->PlayerData().SetServerActorState(ServerActorState::Idle);
  self->PlayerData().SetServerActorState(ServerActorState::Groggy);
  slots.UseSkill(slot, 1.0f, -1, {});
  EXPECT_TRUE(Actions().empty());
  self->PlayerData().SetServerActorState(ServerActorState::Idle);
  self->SetEnablePhysics(false);
  slots.UseSkill(slot, 1.0f, -1, {});
  EXPECT_TRUE(Actions().empty());
}

TEST_F(SkillSlotManagerTest, AnAimlessSkillWithActRowsSendsThroughTheDirectStateAndWaitsForTheServer) {
  const Slot slot = Place(kDirectNone);
  // The direct state starts, sends and ends inside this one call, which is why no Step is needed
  // and no control state is left. The id -1, meaning no forced target, arrives in the request as
  // 0.
  slots.UseSkill(slot, 1.0f, -1, {});
  ASSERT_EQ(Actions().size(), 1u);
  EXPECT_EQ(Actions()[0]->value(), kDirectNone);
  EXPECT_EQ(Actions()[0]->target_id(), 0);
  EXPECT_EQ(slot->GetUseStatus(), SkillSlotClickStatus::ReserveServer);
  EXPECT_TRUE(slots.IsSkillSlotClickStateReserve());
  EXPECT_FALSE(states.IsSkillControlState());
  EXPECT_TRUE(camera.Has("HideMoveCursor()"));
  EXPECT_TRUE(camera.Has("HideSelectCursor()")) << "the direct state hides the select cursor as it ends";
  // A refresh in a using state keeps the wait; a ready one ends it.
  slots.UpdateSkillSlot(kDirectNone, kSword, SkillRecord(kDirectNone, 1), SkillSlotType::Active);
  EXPECT_EQ(slot->GetUseStatus(), SkillSlotClickStatus::ReserveServer);
  slots.UpdateSkillSlot(kDirectNone, kSword, SkillRecord(kDirectNone, 0), SkillSlotType::Active);
  EXPECT_EQ(slot->GetUseStatus(), SkillSlotClickStatus::None);
}

TEST_F(SkillSlotManagerTest, AWaitingActiveSlotStartsTheLockAndNothingElse) {
  const Slot slot = Place(kDirectNone);
  slot->SetUseStatus(SkillSlotClickStatus::ReserveServer);
  slots.UseSkill(slot, 1.0f, -1, {});
  EXPECT_TRUE(Actions().empty());
  // The lock is started before the waiting status is looked at, so the tap costs the lock time
  // although it sends nothing.
  EXPECT_FALSE(slots.IsPossibleUseSkill());
  slots.ResetSkillSlotReserveServerStatus();
  EXPECT_EQ(slot->GetUseStatus(), SkillSlotClickStatus::None);
}

TEST_F(SkillSlotManagerTest, AnOnOffSkillWithActRowsStartsNoState) {
  // The skill has act rows and so takes the path through UseWithControlState. Hiding the cursor
  // and starting the lock come before ChangeState there, so both are seen even though no state
  // begins.
  slots.UseSkill(Place(kOnOff), 1.0f, -1, {});
  EXPECT_TRUE(Actions().empty());
  EXPECT_FALSE(states.IsSkillControlState());
  EXPECT_FALSE(slots.IsPossibleUseSkill());
  EXPECT_TRUE(camera.Has("HideMoveCursor()"));
}

// An enemy skill used while the player walks to a tapped actor aims at that
// actor; with another target already set the aiming ends and the walked-to
// actor is tapped again.
TEST_F(SkillSlotManagerTest, AnEnemySkillAimsAtTheActorThePlayerWalksTo) {
  MirelActorStates actorStates;  // the local player's walk to a tapped target
  // The player's state machine needs its real states here, as MoveTarget could not be entered
  // otherwise.
  self->ActorStateMachine().CreateState(MirelActorStates::Make(*self));
  MirelActor* walkedTo = SpawnOther(3, actortest::kMonsterKey, actortest::kMonsterType, {12, 0, 1});
  ASSERT_NE(walkedTo, nullptr);
  const auto walkTo = [this, walkedTo] {
    self->ActorStateMachine().ChangeState(MirelActorStateType::MoveTarget, walkedTo->InstanceID(),
                                          static_cast<int>(MirelControlActor::MoveAfterActionType::Attack));
    ASSERT_TRUE(self->ActorStateMachine().IsState(MirelActorStateType::MoveTarget));
  };
  walkTo();
  slots.UseSkill(Place(kDirectEnemy), 1.0f, -1, {});
  ASSERT_TRUE(states.IsSkillControlState());
  // Actor 3 was never set as the player's target, so it can only have been taken from the walk.
  EXPECT_EQ(states.GetEnableSkillControlStateMachine()->GetControlSkillTarget(), walkedTo);
  EXPECT_FALSE(hud.Has("OpenTopMessageByKey(System_target_nothing)"));
  EXPECT_EQ(camera.Count("PickActorProcess"), 0);
  states.StopSkillControlState();
  Step(12);  // past the re-use lock

  // From here actor 2 is the set target while the walk still heads for actor 3. The 3 in
  // PickActorProcess below is therefore the walked-to actor, not the target.
  Target({4, 0, 1});
  walkTo();
  slots.UseSkill(MirelControlActorSkillSlot::GetSlotByKey(kDirectEnemy), 1.0f, -1, {});
  EXPECT_FALSE(states.IsSkillControlState());
  EXPECT_TRUE(camera.Has("PickActorProcess(3,false)"));
}

TEST_F(SkillSlotManagerTest, AnEnemySkillOutOfRangeWalksToTheTargetThenSends) {
  rows.values[76] = 200;  // a press up to 0.2 s is an auto-target use
  MirelActor* monster = Target({12, 0, 1});
  const Slot slot = Place(kDirectEnemy);
  // A press of 1.0 s is longer than the 0.2 s limit, so the skill aims at the set target and has
  // to reach it, rather than being sent on the first frame.
  slots.UseSkill(slot, 1.0f, -1, {});
  ASSERT_TRUE(states.IsSkillControlState());
  EXPECT_EQ(slot->GetUseStatus(), SkillSlotClickStatus::ControlSkill);
  Step();
  std::vector<const KVNF::Command*> sent = Actions();
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0]->id(), static_cast<int>(Type::Move));
  // The target does not move: no second move, the wait restarts.
  Step(40);
  const std::size_t moves = Actions().size();
  EXPECT_EQ(moves, 1u);
  // Within range the request goes out and the walk is stopped.
  monster->ActorTransform()->SetNaviPosition({3, 0, 1}, true);
  Step();
  sent = Actions();
  // At least two, not exactly two: the skill must follow directly after the first move, and
  // stopping the walk may add another command behind it.
  ASSERT_GE(sent.size(), 2u);
  EXPECT_EQ(sent[1]->id(), static_cast<int>(Type::Skill));
  EXPECT_EQ(sent[1]->target_id(), 2);
  EXPECT_EQ(slot->GetUseStatus(), SkillSlotClickStatus::ReserveServer);
  EXPECT_FALSE(states.IsSkillControlState());
}

TEST_F(SkillSlotManagerTest, ASecondTapOnTheAimedSlotCancelsTheAiming) {
  Target({12, 0, 1});
  const Slot slot = Place(kDirectEnemy);
  slots.UseSkill(slot, 1.0f, -1, {});
  ASSERT_TRUE(states.IsSkillControlState());
  // Without these frames the second tap would be refused by the re-use lock and would never get to
  // the cancel in UseWithControlState.
  Step(12);
  slots.UseSkill(slot, 1.0f, -1, {});
  EXPECT_FALSE(states.IsSkillControlState());
  EXPECT_EQ(slot->GetUseStatus(), SkillSlotClickStatus::None);
  // The aiming had walked: leaving it stops the walk where the player is.
  const std::vector<const KVNF::Command*> sent = Actions();
  // Two moves and no skill: the first started the walk, the second ends it.
  ASSERT_EQ(sent.size(), 2u);
  EXPECT_EQ(sent[1]->id(), static_cast<int>(Type::Move));
}

TEST_F(SkillSlotManagerTest, ATapOnTheGroundCancelsAimingAtAnEnemy) {
  engine::Layers::SetLayerName(9, "WalkableGround");
  engine::SceneObject* ground = engine::SceneObject::Create("ground");
  ground->SetLayer(9);
  ground->transform()->SetPosition({0, -0.5f, 0});
  // The box is 1 high and centred at -0.5, so its top lies at height 0. It reaches 50 to each
  // side: the ray down from (5, 10, 5) hits it, while the one from (500, 10, 500) passes beside
  // it.
  ground->AddComponent<engine::BoxCollider>()->size = {100, 1, 100};
  Target({12, 0, 1});
  const Slot slot = Place(kDirectEnemy);
  slots.UseSkill(slot, 1.0f, -1, {});
  ASSERT_TRUE(states.IsSkillControlState());
  ControlSkillState* aiming = states.GetEnableSkillControlStateMachine();
  constexpr int kMoved = 1, kEnded = 3;
  const engine::Vector3 down(0, -1, 0);
  // A touch still moving, or one whose ray meets no ground, leaves it.
  EXPECT_FALSE(aiming->SkillControlMoveEnd({5, 10, 5}, down, kMoved, {}));
  EXPECT_FALSE(aiming->SkillControlMoveEnd({500, 10, 500}, down, kEnded, {}));
  EXPECT_TRUE(states.IsSkillControlState());
  EXPECT_TRUE(aiming->SkillControlMoveEnd({5, 10, 5}, down, kEnded, {}));
  EXPECT_FALSE(states.IsSkillControlState());
  EXPECT_EQ(slot->GetUseStatus(), SkillSlotClickStatus::None);
  // A few more frames show that the cancelled aiming does not send its skill late.
  Step(3);
  for (const KVNF::Command* sent : Actions()) EXPECT_NE(sent->id(), static_cast<int>(Type::Skill));
}

// GetStateMachine is asked with two kinds of type: a control state type gives one state, a machine
// type gives the machine that runs them. Types this manager has nothing for give null, and
// stopping such a machine leaves the running aiming alone.
TEST_F(SkillSlotManagerTest, TheSkillControlMachineIsFoundAndStoppedByItsType) {
  EXPECT_NE(states.GetStateMachine(MirelControlStateType::SkillControlSelectPosition), nullptr);
  EXPECT_EQ(states.GetStateMachine(MirelControlStateType::Max), nullptr);
  EXPECT_EQ(states.GetStateMachine(MirelStateMachineType::BehaviorState), nullptr);
  MirelStateMachine* machine = states.GetStateMachine(MirelStateMachineType::SkillControlState);
  ASSERT_NE(machine, nullptr);
  Target({12, 0, 1});
  slots.UseSkill(Place(kDirectEnemy), 1.0f, -1, {});
  ASSERT_TRUE(machine->IsState(static_cast<int>(MirelControlStateType::SkillControlDirect)));
  states.StopMachineState(MirelStateMachineType::BehaviorState);
  EXPECT_TRUE(states.IsSkillControlState());
  states.StopMachineState(MirelStateMachineType::SkillControlState);
  EXPECT_FALSE(states.IsSkillControlState());
}

TEST_F(SkillSlotManagerTest, AShortPressIsAnAutoTargetUseSentOnTheFirstFrame) {
  rows.values[76] = 200;
  const Slot slot = Place(kDirectEnemy);
  // 0.2 s equals the limit of 200 ms, so the limit itself still counts as a short press. No enemy
  // is present: a 1.0 s press would end with the no-target message, while the short one is sent
  // with target id 0.
  slots.UseSkill(slot, 0.2f, -1, {});  // exactly the system click time
  ASSERT_TRUE(states.IsSkillControlState());
  Step();
  ASSERT_EQ(Actions().size(), 1u);
  EXPECT_EQ(Actions()[0]->id(), static_cast<int>(Type::Skill));
  EXPECT_EQ(Actions()[0]->target_id(), 0);
}

// A target seen downed or unattackable at the moment of sending: its
// message, and the request still goes out for the server to decide.
TEST_F(SkillSlotManagerTest, ARefusedLookingTargetAtTheMomentOfSendingGetsItsMessageAndTheServerTheRequest) {
  struct Case {
    const char* name;
    std::function<void(MirelActor&)> change;
    const char* message;
  };
  const std::vector<Case> cases = {
      {"downed", [](MirelActor& m) { m.PlayerData().SetServerActorState(ServerActorState::Dead); },
       "OpenTopMessageByKey(System_target_death)"},
      {"the player's own", [this](MirelActor& m) { m.SetOwner_instanceId(self->InstanceID()); },
       "OpenTopMessageByKey(System_target_fault)"},
  };
  rows.values[76] = 200;
  std::int64_t id = 2;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A new id for each case, 2 and then 3, so the second monster does not carry the change made
    // to the first.
    MirelActor* monster = SpawnOther(id++, actortest::kMonsterKey, actortest::kMonsterType, {2, 0, 1});
    self->SetTarget(monster);
    const Slot slot = Place(kDirectEnemy);
    slots.UseSkill(slot, 0.1f, -1, {});  // auto target: no check before sending
    // The change comes after UseSkill on purpose. A target already dead at the tap would be
    // refused by the check at its start, and the message at sending would not be reached.
    c.change(*monster);
    const std::size_t before = Actions().size();
    Step();
    ASSERT_EQ(Actions().size(), before + 1) << "the server decides";
    EXPECT_EQ(Actions().back()->id(), static_cast<int>(Type::Skill));
    EXPECT_TRUE(hud.Has(c.message));
    EXPECT_FALSE(states.IsSkillControlState());
    EXPECT_EQ(slot->GetUseStatus(), SkillSlotClickStatus::ReserveServer) << "the slot waits for the answer";
    // The next case uses the same skill key. Left in ReserveServer, its slot would make
    // UseWithControlState return early and send nothing.
    slots.ResetSkillSlotReserveServerStatus();
    Step(12);  // past the re-use lock
  }
}

TEST_F(SkillSlotManagerTest, WithoutATargetAnEnemySkillAimsAtTheAdjacentEnemyAndMarksIt) {
  MirelActor* near = SpawnOther(3, actortest::kMonsterKey, actortest::kMonsterType, {2, 0, 1});
  ASSERT_NE(near, nullptr);
  // Gives the monster's base model time to load; the assert makes that a precondition of the
  // aiming below.
  Step(3);
  ASSERT_TRUE(near->Model().IsLoadedBaseModel());
  slots.UseSkill(Place(kDirectEnemy), 1.0f, -1, {});
  ASSERT_TRUE(states.IsSkillControlState());
  EXPECT_EQ(states.GetEnableSkillControlStateMachine()->GetControlSkillTarget(), near);
  EXPECT_TRUE(camera.Has("ShowSelectCursor(3,0)")) << "the enemy select cursor";
  EXPECT_FALSE(hud.Has("OpenTopMessageByKey(System_target_nothing)"));
}

TEST_F(SkillSlotManagerTest, WithoutAnyTargetAnEnemySkillEndsWithItsMessage) {
  // The state ends within the call when it finds no enemy, so the message and the missing state
  // can be checked at once. The press is long, because a short one would be sent without a target.
  slots.UseSkill(Place(kDirectEnemy), 1.0f, -1, {});
  EXPECT_FALSE(states.IsSkillControlState());
  EXPECT_TRUE(hud.Has("OpenTopMessageByKey(System_target_nothing)"));
}

TEST_F(SkillSlotManagerTest, ARangeCheckSkillSendsWhenAnEnemyIsNearAndShowsItsReachOtherwise) {
  SpawnOther(3, actortest::kMonsterKey, actortest::kMonsterType, {9, 0, 9});
  slots.UseSkill(Place(kRangeCheck), 1.0f, -1, {});
  EXPECT_TRUE(Actions().empty());
  EXPECT_TRUE(hud.Has("OpenTopMessageByKey(System_target_range)"));
  ASSERT_EQ(ranges->FiredRanges().size(), 1u) << "the reach is shown on the ground";
  EXPECT_EQ(ranges->FiredRanges()[0]->Type(), SkillUIRangeType::TargetCircle);
  // Read before any frame is stepped, so the full 3 seconds remain.
  EXPECT_FLOAT_EQ(ranges->FiredRanges()[0]->HideRemainTime(), 3.0f);
  SpawnOther(4, actortest::kMonsterKey, actortest::kMonsterType, {2, 0, 1});
  // Passes the lock, which the first use started although it sent nothing. That use also left the
  // slot free of a wait for the server, so the second can go through.
  Step(12);
  slots.UseSkill(MirelControlActorSkillSlot::GetSlotByKey(kRangeCheck), 1.0f, -1, {});
  ASSERT_EQ(Actions().size(), 1u);
  EXPECT_EQ(Actions()[0]->value(), kRangeCheck);
}

TEST_F(SkillSlotManagerTest, TheServerPlacesRefreshesAndRemovesSlots) {
  slots.PushSkillSlot(kDirectNone, 3, kSword, SkillSlotType::Active);
  slots.PushSkillSlot(kDirectEnemy, 3, kBow, SkillSlotType::Active);
  // Removes nothing: bow index 3 holds the very key that is named, and the other slot at index 3
  // belongs to the sword. The count stays 2.
  slots.RemoveSkillSlotNorKey(kDirectEnemy, 3, kBow, SkillSlotType::Active);
  EXPECT_EQ(MirelControlActorSkillSlot::SlotCount(), 2);
  slots.PushSkillSlot(kOnOff, 3, kBow, SkillSlotType::Active);
  // Bow index 3 now belongs to kOnOff, so the call spares that key and removes kDirectEnemy, which
  // had the place before.
  slots.RemoveSkillSlotNorKey(kOnOff, 3, kBow, SkillSlotType::Active);
  EXPECT_FALSE(MirelControlActorSkillSlot::GetSlotByKey(kDirectEnemy));
  // kDirectNone sits at index 3, inside the range 1 to 4 that is searched. The bow's slot is
  // untouched and is removed by its key below.
  slots.RemoveAllActiveSkillSlotByWeaponType(kSword);
  EXPECT_FALSE(MirelControlActorSkillSlot::GetSlotByKey(kDirectNone));
  slots.RemoveSkillSlot(kOnOff);
  EXPECT_EQ(MirelControlActorSkillSlot::SlotCount(), 0);
  slots.PushSkillSlot(kDirectNone, 1, kSword, SkillSlotType::Active);
  // Init empties the registry, so a slot placed earlier does not survive into a newly set up play
  // scene.
  slots.Init();
  EXPECT_EQ(MirelControlActorSkillSlot::SlotCount(), 0);
}

}  // namespace
