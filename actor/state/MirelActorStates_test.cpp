#include "actor/state/MirelActorStates.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "actor/AnimationState.h"
#include "actor/MirelAnimationEventType.h"
#include "actor/state/MirelActorDeadState.h"
#include <cstdio>

#include "actor/state/MirelActorEmotionState.h"
#include "actor/state/MirelActorIdleState.h"
#include "actor/state/MirelActorSkillState.h"
#include "actor/GameSkillManage.h"
#include "actor/MirelSkill.h"
#include "actor/state/MirelAnimationEventReceiver.h"
#include "actor/state/MirelModel.h"
#include "actor/event/MirelActorEventWork.h"
#include "actor/testing/ActorStatesTestBed.h"
#include "actor/testing/ActorTestFixture.h"
#include "core/play/MirelPlayScene.h"
#include "core/playfx/MirelActorEvent.h"
#include "services/MirelPlayerOpposition.h"
#include "net/connector/records/control.pb.h"
#include "net/connector/records/shared_character.pb.h"
#include "net/connector/records/shared_commands.pb.h"
#include "data/rows/GameAnimatorClipData.h"
#include "data/rows/GameAnimatorData.h"
#include "data/rows/GameSkillActData.h"
#include "data/store/LegacyStringHash.h"
#include "data/tables/GameAnimatorClipEventData.h"
#include "engine/anim/Animator.h"
#include "services/testing/RecordingContentRows.h"
#include "services/testing/RecordingQuests.h"
#include "services/testing/RecordingChat.h"
#include "services/testing/RecordingExchange.h"
#include "services/testing/RecordingInputCamera.h"
#include "net/connector/records/quest.pb.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "services/testing/RecordingConnector.h"
#include "actor/MirelActorTransform.h"
#include "actor/MirelControlActor.h"
#include "data/strings/GameEmotionData.h"
#include "services/PathGuiderData.h"
#include "actor/MirelActorSpawnManager.h"

namespace {

using namespace actortest;
using T = MirelActorStateType;

TEST_F(ActorStatesTest, EveryActorGetsItsModelAndStatesAndStandsIdle) {
  MirelActor* actor = Monster();
  ASSERT_NE(ModelOf(actor), nullptr);
  EXPECT_TRUE(actor->ActorStateMachine().AllowSameState());
  actor->DoIdle(IdleStatePlayType::None, false);
  EXPECT_TRUE(actor->IsActorIdleState());
  EXPECT_EQ(ModelOf(actor)->CurAnimName(), "idle01");
  EXPECT_TRUE(actor->IsPlayingAnimation(AnimationState::IDLE01));
  EXPECT_FALSE(actor->IsPlayingAnimation(AnimationState::RUN));
  Frame();
  EXPECT_EQ(ModelOf(actor)->Animator()->GetCurrentAnimatorStateInfo(0).name, "idle01");
  // Codes without a state are refused.
  EXPECT_FALSE(actor->ActorStateMachine().ChangeState(T::Fishing));
  EXPECT_TRUE(actor->IsActorIdleState());
}

// The attack's end goes idle only while no attack queued next is about to
// fall due (within 0.05 s): that one takes over instead.
TEST_F(ActorStatesTest, AnAttacksEndLeavesTheAttackToTheNextOneAboutToFallDue) {
  MirelActor* monster = Monster();
  Frame(2);
  monster->ActorStateMachine().ChangeState(T::Attack, AttackEvent(1));
  ASSERT_TRUE(monster->IsAttackState());
  std::shared_ptr<MirelActorEvent> next = AttackEvent(1);
  next->duration = 0.02f;
  monster->ActorEventWork().AddActorEvent(next, true);
  GameAnimatorClipEventData end;
  end.eventType = MirelAnimationEventType::END;
  MirelAnimationEventReceiver* receiver = ModelOf(monster)->GameAnimEvent();
  ASSERT_NE(receiver, nullptr);
  receiver->OnAnimationEvent(end, "attack01", AnimationState::ATTACK, 0);
  EXPECT_TRUE(monster->IsAttackState());
  next->duration = 1.0f;
  receiver->OnAnimationEvent(end, "attack01", AnimationState::ATTACK, 0);
  EXPECT_TRUE(monster->IsActorIdleState());
}

TEST_F(ActorStatesTest, OnlyASkillTestDummyStopsItsSkillAndAnEmotionEndsInIdle) {
  MirelActor* monster = Monster();
  Frame(2);
  monster->ActorStateMachine().ChangeState(T::Attack, AttackEvent(1));
  ASSERT_TRUE(monster->IsAttackState());
  monster->DoStopSkill(900);
  EXPECT_TRUE(monster->IsAttackState()) << "a field actor ignores it";
  monster->SetTestActor(true);
  monster->DoStopSkill(900);
  EXPECT_TRUE(monster->IsActorIdleState());
  monster->ActorStateMachine().ChangeState(T::Attack, AttackEvent(1));
  monster->DoEmotionIdle();
  EXPECT_TRUE(monster->IsActorIdleState());
}

TEST_F(ActorStatesTest, TheAttackAnimationsEndThroughTheirClipEvents) {
  ASSERT_TRUE(GameSkillActData::Find(900));
  // A monster's swing goes idle; the player's follows through first.
  MirelActor* monster = Monster();
  MirelControlActor* self = MirelControlActor::Get();
  Frame(2);
  monster->ActorStateMachine().ChangeState(T::Attack, AttackEvent(1));
  EXPECT_EQ(ModelOf(monster)->CurAnimName(), "attack01");
  Frame(20);
  EXPECT_TRUE(monster->IsAttackState());
  StepUntilState(monster, T::Idle, 1.0f);
  EXPECT_TRUE(monster->IsActorIdleState());

  self->ActorStateMachine().ChangeState(T::Attack, AttackEvent(5));
  EXPECT_EQ(ModelOf(self)->CurAnimName(), "attack01");
  EXPECT_TRUE(ModelOf(self)->Animator()->isInitialized());
  EXPECT_EQ(ModelOf(self)->GameAnimEvent()->Schedule().size(), 1u);
  StepUntilState(self, T::Attack_End, 1.2f);
  ASSERT_TRUE(self->ActorStateMachine().IsState(T::Attack_End));
  EXPECT_EQ(ModelOf(self)->CurAnimName(), "attack01_end");
  StepUntilState(self, T::Idle, 0.7f);
  EXPECT_TRUE(self->IsActorIdleState());
}

// Another actor's clip events step every tenth of a second with the time
// gathered since the last step, and count each moment once.
TEST_F(ActorStatesTest, AnotherActorsClipEventsCountEachMomentOnce) {
  MirelActor* monster = Monster();
  Frame(2);
  monster->ActorStateMachine().ChangeState(T::Attack, AttackEvent(1));
  MirelModel* model = ModelOf(monster);
  const MirelAnimationEventReceiver* receiver = model->GameAnimEvent();
  ASSERT_NE(receiver, nullptr);
  ASSERT_FALSE(receiver->Schedule().empty());
  const auto clock = [&] { return receiver->Schedule().back().curTime / receiver->timeScale; };
  model->UpdateModel(0.1f);  // spends whatever was gathered before
  const float start = clock();
  for (int i = 0; i < 5; ++i) model->UpdateModel(0.07f);
  // Steps at 0.14 s and 0.28 s of the 0.35 s passed; the rest waits.
  EXPECT_NEAR(clock() - start, 0.28f, 1e-4f);
}

// A swing whose hit comes 0.3 s in.
void AddHitClip(const std::string& controller) {
  const std::shared_ptr<GameAnimatorData>& data = GameAnimatorData::Caches[LegacyStringHash::Get(controller)];
  auto clip = std::make_shared<GameAnimatorClipData>();
  clip->clipNameHash = LegacyStringHash::Get("attack02");
  clip->length = 1.0f;
  clip->clipEventDatas.emplace();
  for (auto [type, time] : {std::pair{MirelAnimationEventType::HIT, 0.3f}, {MirelAnimationEventType::END, 1.0f}}) {
    auto event = std::make_shared<GameAnimatorClipEventData>();
    event->eventType = type;
    event->time = time;
    clip->clipEventDatas->push_back(event);
  }
  (*data->clipDatas)[clip->clipNameHash] = clip;
}

TEST_F(ActorStatesTest, TheLocalPlayersHitOnItsTargetHoldsTheSwingForThePauseTime) {
  AddHitClip("Characters/Players00/pc_humanM_0000/body");
  AddClipData("Monster/wolf", kClips);
  AddHitClip("Monster/wolf");
  camera.attackPauseTime = 0.25f;
  MirelActor* monster = Monster();
  MirelControlActor* self = MirelControlActor::Get();
  const auto swing = [this](MirelActor* actor, std::int64_t target) {
    auto event = AttackEvent(target);
    event->value = 93;
    event->value2 = 903;
    actor->DoIdle(IdleStatePlayType::None, false);
    actor->ActorStateMachine().ChangeState(T::Attack, event);
    ASSERT_EQ(ModelOf(actor)->CurAnimName(), "attack02");
    Frame(14);  // past the hit
  };
  // Without a target, and for a monster, the hit holds nothing.
  swing(self, 5);
  EXPECT_FALSE(ModelOf(self)->IsPauseAttackAnim());
  swing(monster, 1);
  EXPECT_FALSE(ModelOf(monster)->IsPauseAttackAnim());

  self->SetTarget(monster);
  swing(self, 5);
  ASSERT_TRUE(ModelOf(self)->IsPauseAttackAnim());
  EXPECT_EQ(ModelOf(self)->Animator()->speed(), 0.0f);
  EXPECT_TRUE(ModelOf(self)->GameAnimEvent()->pauseEvent);
  Frame(9);
  EXPECT_FALSE(ModelOf(self)->IsPauseAttackAnim());
  EXPECT_GT(ModelOf(self)->Animator()->speed(), 0.0f);
  EXPECT_FALSE(ModelOf(self)->GameAnimEvent()->pauseEvent);
}

// Under the auto camera's option 1 the player's attack, skill and cast
// turn the camera's goal towards the target; without the option, or for
// another actor, the goal stays.
TEST_F(ActorStatesTest, ThePlayersAttackAndSkillTurnTheAutoCameraToTheTarget) {
  MirelActor* monster = Monster();  // at (3, 0, 0), east of the player
  MirelControlActor* self = MirelControlActor::Get();
  ASSERT_NE(self, nullptr);
  MirelActorTransform* transform = self->ActorTransform();
  camera.gameCameraYaw = 0.0f;
  camera.autoCameraOption = 0;
  self->ActorStateMachine().ChangeState(T::Attack, AttackEvent(monster->InstanceID()));
  EXPECT_FLOAT_EQ(transform->ToTargetYaw(), 0.0f);
  camera.autoCameraOption = 1;
  monster->ActorStateMachine().ChangeState(T::Attack, AttackEvent(self->InstanceID()));
  EXPECT_FLOAT_EQ(transform->ToTargetYaw(), 0.0f) << "another actor's swing";
  self->DoIdle(IdleStatePlayType::None, false);
  self->ActorStateMachine().ChangeState(T::Attack, AttackEvent(monster->InstanceID()));
  EXPECT_NEAR(transform->ToTargetYaw(), 90.0f, 1e-3f);
  transform->SetToTargetYaw(200.0f);
  self->DoIdle(IdleStatePlayType::None, false);
  self->ActorStateMachine().ChangeState(T::Skill, SkillEvent(91, 901, monster->InstanceID()));
  EXPECT_NEAR(transform->ToTargetYaw(), 90.0f, 1e-3f);
}

// Two creatures whose meeting with one skill the attribution follows.
class SkillAttributionTest : public ActorStatesTest {
 protected:
  void AddTables(tablebuilder::FixtureTables& t) override {
    ActorStatesTest::AddTables(t);
    t.Add("GameActorData", R"([{"key": 301032002, "klass": "monster", "model": "Monster/wolf", "bodySize": 100},
                               {"key": 105510, "klass": "monster", "model": "Monster/wolf", "bodySize": 100}])")
        .Add("GameSkillData", R"([{"key": 1015, "skillSectionKey": 1}])");
  }
  MirelActor* Creature(std::int64_t id, int key, const engine::Vector3& at) {
    MirelActor* actor = SpawnOther(id, key, kUncullType, at);
    actor->RunPendingModelLoad();
    Frame(3);
    return actor;
  }
};

TEST_F(SkillAttributionTest, TheSkillOnEitherCreatureWritesItsAttributionEvent) {
  MirelControlActor* self = SpawnSelf();
  MirelActor* first = Creature(21, MirelActorSkillState::kAttributionActorKeyA, {3, 0, 0});
  MirelActor* second = Creature(22, MirelActorSkillState::kAttributionActorKeyB, {0, 0, 3});
  MirelActor* wolf = Creature(23, kMonsterKey, {-3, 0, 0});
  const auto use = [&](int skill, MirelActor* target) {
    self->DoIdle(IdleStatePlayType::None, false);
    self->ActorStateMachine().ChangeState(T::Skill, SkillEvent(skill, 901, target->InstanceID()));
  };
  use(MirelActorSkillState::kAttributionSkillKey, wolf);
  use(91, first);
  EXPECT_EQ(fieldPlatform.Count("WriteDefaultManualKey("), 0) << "another creature, another skill";
  use(MirelActorSkillState::kAttributionSkillKey, first);
  EXPECT_TRUE(fieldPlatform.Has("WriteDefaultManualKey(8)"));
  use(MirelActorSkillState::kAttributionSkillKey, second);
  EXPECT_TRUE(fieldPlatform.Has("WriteDefaultManualKey(7)"));
  EXPECT_EQ(fieldPlatform.Count("WriteDefaultManualKey("), 2);
}

TEST_F(ActorStatesTest, AnAttackWithoutActDataStandsInsteadOfFreezing) {
  MirelActor* monster = Monster();
  auto event = AttackEvent(1);
  event->value = 77;
  event->value2 = 0;
  monster->ActorStateMachine().ChangeState(T::Attack, event);
  EXPECT_TRUE(monster->IsActorIdleState());
}

TEST_F(ActorStatesTest, DeathVariants) {
  MirelActor* monster = Monster();
  struct Case {
    int type;
    std::string clip;
  };
  for (const Case& c : {Case{MirelActorDeadState::Type::Normal, "dead"}, Case{MirelActorDeadState::Type::Aleady_Dead, "dead"}}) {
    monster->DoIdle(IdleStatePlayType::None, false);
    camera.calls.clear();
    monster->ActorStateMachine().ChangeState(T::Dead, c.type);
    EXPECT_EQ(ModelOf(monster)->CurAnimName(), c.clip);
    EXPECT_TRUE(camera.Has("HideCursorAll()"));  // every death hides the player's cursors
  }
  // Already dead: the last frame, with the events paused.
  EXPECT_TRUE(ModelOf(monster)->GameAnimEvent()->pauseEvent);
  // From groggy: nothing for 0.7 s of frame time, then the groggy death.
  monster->ActorStateMachine().ChangeState(T::GroggyState);
  monster->DoDead(MirelActorDeadState::Type::Normal, false);
  EXPECT_EQ(static_cast<MirelActorDeadState*>(monster->ActorStateMachine().CurrentState())->DeadStateType(),
            MirelActorDeadState::Type::GroggyToDead);
  Frame(20);
  EXPECT_EQ(ModelOf(monster)->CurAnimName(), "groggy_start");
  Frame(2);
  EXPECT_EQ(ModelOf(monster)->CurAnimName(), "groggy_dead");
  Frame(90);
  EXPECT_TRUE(monster->ActorStateMachine().IsState(T::Dead));  // a death never ends by itself
}

// An actor that died before its model came lies at the end of its death
// when the model arrives, instead of falling again.
TEST_F(ActorStatesTest, AnActorThatDiedBeforeItsModelCameLiesDeadWhenItArrives) {
  SpawnSelf();
  MirelActor* monster = SpawnOther(6, kMonsterKey, kUncullType, {3, 0, 0});
  monster->PlayerData().SetServerActorState(ServerActorState::Dead);
  monster->DoDead(MirelActorDeadState::Type::Normal, false);
  ASSERT_TRUE(monster->ActorStateMachine().IsState(T::Dead));
  monster->RunPendingModelLoad();
  Frame(3);
  MirelModel* model = ModelOf(monster);
  ASSERT_TRUE(model);
  EXPECT_EQ(model->CurAnimName(), "dead");
  ASSERT_TRUE(model->Animator());
  const engine::AnimatorStateInfo state = model->Animator()->GetCurrentAnimatorStateInfo(0);
  EXPECT_EQ(state.name, "dead");
  EXPECT_GE(state.normalizedTime, 0.99f);
}

TEST_F(ActorStatesTest, GroggyThenReviveThenAForcedIdle) {
  MirelActor* monster = Monster();
  monster->DoGroggy(true);
  EXPECT_EQ(ModelOf(monster)->CurAnimName(), "groggy_loop");
  monster->DoGroggy(false);
  EXPECT_EQ(ModelOf(monster)->CurAnimName(), "groggy_start");
  monster->DoRevive();
  EXPECT_EQ(ModelOf(monster)->CurAnimName(), "groggy_revive");
  monster->DoIdle(IdleStatePlayType::None, false);  // refused while reviving
  EXPECT_TRUE(monster->ActorStateMachine().IsState(T::Revive));
  StepUntilState(monster, T::Idle, 1.2f);
  ASSERT_TRUE(monster->IsActorIdleState());
  auto* idle = static_cast<MirelActorIdleState*>(monster->ActorStateMachine().CurrentState());
  EXPECT_EQ(idle->idleStatePlayType, IdleStatePlayType::FORCE_IDLE);
}

TEST_F(ActorStatesTest, TheEndOfAnAbnormalStatePlaysTheReservation) {
  MirelActor* monster = Monster();
  MirelActorStateMachine& machine = monster->ActorStateMachine();
  struct Case {
    std::vector<int> reserved;
    int expected;
  };
  for (const Case& c : {Case{{}, T::Idle}, Case{{T::GroggyState}, T::GroggyState}, Case{{T::Dead}, T::Dead},
                        Case{{T::GroggyState, T::Dead}, T::Dead}}) {
    monster->DoIdle(IdleStatePlayType::None, false);
    machine.ChangeState(T::Abnormal);
    for (int key : c.reserved) machine.AddReserveState(key, MirelActorDeadState::Type::Play_Other_Dead_Anim);
    Frame();
    EXPECT_TRUE(machine.IsState(c.expected)) << c.reserved.size();
    EXPECT_TRUE(machine.IsPossibleAbnormalState());
  }
  // A reserved death keeps its parameters.
  EXPECT_EQ(static_cast<MirelActorDeadState*>(machine.CurrentState())->DeadStateType(),
            MirelActorDeadState::Type::Play_Other_Dead_Anim);
}

TEST_F(ActorStatesTest, AMoveWalksThePathAndGoesIdleOnArrival) {
  MirelActor* monster = Monster();
  monster->PlayerData().SetMoveSpd(2.0f, 5.0f, 8.0f);
  auto event = std::make_shared<MirelActorEvent>();
  event->actorEventType = MirelActorEventType::Move;
  event->targetLocation.clientCoord = engine::Vector3(6, 0, 0);
  event->moveSpd = 6.0f;
  monster->DoMove(monster->Position(), event->targetLocation.clientCoord, std::any(event));
  ASSERT_TRUE(monster->ActorStateMachine().IsState(T::Move));
  Frame(5);
  EXPECT_GT(monster->Position().x, 3.2f);
  EXPECT_EQ(ModelOf(monster)->CurAnimName(), "run");
  StepUntilState(monster, T::Idle, 1.0f);
  EXPECT_TRUE(monster->IsActorIdleState());
  EXPECT_NEAR(monster->Position().x, 6.0f, 0.05f);
  // A move without its command has nowhere to go.
  monster->ActorStateMachine().ChangeState(T::Move);
  EXPECT_TRUE(monster->IsActorIdleState());
}

// A move with an arrival time animates at the speed that covers its path
// in that time; without one, at the command's own speed.
TEST_F(ActorStatesTest, ATimedMoveAnimatesAtThePathOverItsArrivalTime) {
  MirelActor* monster = Monster();
  monster->PlayerData().SetMoveSpd(2.0f, 5.0f, 8.0f);
  struct Case {
    int subId;
    float animated;
  };
  for (const Case& c : {Case{0, 6.0f}, Case{2000, 5.0f}, Case{4000, 2.5f}}) {
    SCOPED_TRACE(c.subId);
    monster->DoIdle(IdleStatePlayType::None, false);
    auto event = std::make_shared<MirelActorEvent>();
    event->actorEventType = MirelActorEventType::Move;
    event->targetLocation.clientCoord = monster->Position() + engine::Vector3(10, 0, 0);
    event->moveSpd = 6.0f;
    event->subId = c.subId;
    monster->DoMove(monster->Position(), event->targetLocation.clientCoord, std::any(event));
    ASSERT_TRUE(monster->ActorStateMachine().IsState(T::Move));
    const auto* move = static_cast<const MirelActorState*>(monster->ActorStateMachine().CurrentState());
    EXPECT_NEAR(move->MoveSpd(), c.animated, 0.01f);
  }
}

// An actor the server announces on its way walks on to where it goes.
TEST_F(ActorStatesTest, AnActorSpawnedOnItsWayWalksOn) {
  if (!MirelControlActor::Get()) SpawnSelf();
  MirelActor* walker = MirelActorSpawnManager::SpawnActor(Record(6, kMonsterKey, kUncullType), {3, 0, 0}, {9, 0, 0},
                                                          0.0f, 6.0f, kCapsule, "", 0, 0, 0);
  ASSERT_NE(walker, nullptr);
  walker->RunPendingModelLoad();
  Frame(3);
  StepUntilState(walker, T::Idle, 3.0f);
  EXPECT_NEAR(walker->Position().x, 9.0f, 0.05f);
}

// An actor playing its entrance takes no move.
TEST_F(ActorStatesTest, ASpawningActorTakesNoMove) {
  MirelActor* monster = Monster();
  auto event = std::make_shared<MirelActorEvent>();
  event->actorEventType = MirelActorEventType::Move;
  event->targetLocation.clientCoord = monster->Position() + engine::Vector3(6, 0, 0);
  event->moveSpd = 6.0f;
  monster->SetSpawning(true);
  EXPECT_FALSE(monster->DoMove(monster->Position(), event->targetLocation.clientCoord, std::any(event)));
  EXPECT_FALSE(monster->ActorStateMachine().IsState(T::Move));
  monster->SetSpawning(false);
  EXPECT_TRUE(monster->DoMove(monster->Position(), event->targetLocation.clientCoord, std::any(event)));
}

// The d-pad's way points walk the actor at the pad's speed, and the walk
// animates at that speed.
TEST_F(ActorStatesTest, ADPadWalkAnimatesAtThePadsSpeed) {
  MirelActor* monster = Monster();
  monster->PlayerData().SetMoveSpd(2.0f, 5.0f, 8.0f);
  const engine::Vector3 at = monster->Position();
  for (const float speed : {4.0f, 6.5f}) {
    const std::vector<PathGuiderData> points{{at + engine::Vector3(20, 0, 0), 0}};
    monster->UpdateDPadMove(&points, speed);
    Frame();
    ASSERT_TRUE(monster->ActorStateMachine().IsState(T::Move));
    const auto* move = static_cast<const MirelActorState*>(monster->ActorStateMachine().CurrentState());
    EXPECT_FLOAT_EQ(move->MoveSpd(), speed);
  }
}

// A capsule without a navigation mesh is no ground to walk on: the move
// stands instead.
TEST_F(ActorStatesTest, AMoveInACapsuleWithoutANavigationMeshStands) {
  MirelActor* monster = Monster();
  world.capsulesWithoutNavMesh.insert(kCapsule);
  auto event = std::make_shared<MirelActorEvent>();
  event->actorEventType = MirelActorEventType::Move;
  event->targetLocation.clientCoord = monster->Position() + engine::Vector3(6, 0, 0);
  event->moveSpd = 6.0f;
  const engine::Vector3 start = monster->Position();
  monster->DoMove(monster->Position(), event->targetLocation.clientCoord, std::any(event));
  Frame(5);
  EXPECT_TRUE(monster->IsActorIdleState());
  EXPECT_NEAR(monster->Position().x, start.x, 0.001f);
}

// The player's arrival takes the tapped ground's move cursor away; another
// actor's arrival leaves it.
TEST_F(ActorStatesTest, ThePlayersArrivalHidesTheMoveCursor) {
  MirelControlActor* self = SpawnSelf();
  MirelPlayScene::IsNetworkMode = false;
  MirelActor* monster = Monster();
  for (MirelActor* walker : {monster, static_cast<MirelActor*>(self)}) {
    walker->PlayerData().SetMoveSpd(2.0f, 5.0f, 8.0f);
    auto event = std::make_shared<MirelActorEvent>();
    event->actorEventType = MirelActorEventType::Move;
    event->targetLocation.clientCoord = walker->Position() + engine::Vector3(2, 0, 0);
    event->moveSpd = 6.0f;
    camera.calls.clear();
    walker->DoMove(walker->Position(), event->targetLocation.clientCoord, std::any(event));
    EXPECT_TRUE(walker->ActorStateMachine().IsState(T::Move)) << (walker == self ? "player" : "monster");
    StepUntilState(walker, T::Idle, 5.0f);
    EXPECT_TRUE(walker->IsActorIdleState());
    EXPECT_EQ(camera.Count("HideMoveCursor"), walker == self ? 1 : 0) << (walker == self ? "player" : "monster");
  }
}

TEST_F(ActorStatesTest, ASmileEndsAfterItsClipAndRunsItsEndCallback) {
  MirelActor* monster = Monster();
  int ended = 0;
  MirelActorEmotionState::ParamData param;
  param.emotionType = EmotionType::Smile;
  param.onEndEvent = [&] { ++ended; };
  monster->ActorStateMachine().ChangeState(T::Emotion, param);
  EXPECT_EQ(ModelOf(monster)->CurAnimName(), "emotion_smile");
  Frame(30);
  EXPECT_TRUE(monster->ActorStateMachine().IsState(T::Emotion));
  StepUntilState(monster, T::Idle, 0.5f);
  EXPECT_TRUE(monster->IsActorIdleState());
  EXPECT_EQ(ended, 1);
}

TEST_F(ActorStatesTest, ASecondReservationKeepsTheFirstsParametersAndAnUnreservedPlayDoesNothing) {
  MirelActor* monster = Monster();
  MirelActorStateMachine& machine = monster->ActorStateMachine();
  monster->DoIdle(IdleStatePlayType::None, false);
  machine.DoChangeReserveState(T::Dead);
  EXPECT_TRUE(machine.IsState(T::Idle));
  machine.AddReserveState(T::Dead, MirelActorDeadState::Type::Play_Other_Dead_Anim);
  machine.AddReserveState(T::Dead, MirelActorDeadState::Type::GroggyToDead);
  machine.DoChangeReserveState(T::Dead);
  ASSERT_TRUE(machine.IsState(T::Dead));
  EXPECT_EQ(static_cast<MirelActorDeadState*>(machine.CurrentState())->DeadStateType(),
            MirelActorDeadState::Type::Play_Other_Dead_Anim);
  EXPECT_FALSE(machine.IsReserveState(T::Dead));
  machine.DoChangeReserveState(T::Dead);  // played once only
  EXPECT_EQ(static_cast<MirelActorDeadState*>(machine.CurrentState())->DeadStateType(),
            MirelActorDeadState::Type::Play_Other_Dead_Anim);
}

TEST_F(ActorStatesTest, AResetStopsTheStateAndClearsTheReservations) {
  MirelActor* monster = Monster();
  monster->ActorStateMachine().ChangeState(T::Abnormal);
  monster->ActorStateMachine().AddReserveState(T::Dead);
  monster->Reset();
  EXPECT_EQ(monster->ActorStateMachine().CurrentState(), nullptr);
  EXPECT_FALSE(monster->ActorStateMachine().IsReserveState(T::Dead));
  EXPECT_TRUE(ModelOf(monster)->CurAnimName().empty());
}

TEST_F(ActorStatesTest, ASkillRunsItsPlanAfterItsDelayAndEndsOnce) {
  MirelActor* monster = Monster();
  MirelControlActor* self = MirelControlActor::Get();
  // A monster's skill after 0.2 s: its fire animation, then idle.
  monster->ActorStateMachine().ChangeState(T::Skill, SkillEvent(92, 902, 1, 200.0f));
  auto* skill = static_cast<MirelActorSkillState*>(monster->ActorStateMachine().CurrentState());
  Frame(5);
  EXPECT_FALSE(skill->IsExecuted());
  Frame(2);
  EXPECT_TRUE(skill->IsExecuted());
  Frame();
  EXPECT_EQ(ModelOf(monster)->CurAnimName(), "skill01");
  StepUntilState(monster, T::Idle, 1.0f);
  EXPECT_TRUE(monster->IsActorIdleState());
  // The player's normal-attack skill with no delay follows through.
  self->ActorStateMachine().ChangeState(T::Skill, SkillEvent(91, 901, 5));
  Frame(2);
  EXPECT_EQ(ModelOf(self)->CurAnimName(), "skill01");
  StepUntilState(self, T::Attack_End, 1.0f);
  EXPECT_TRUE(self->ActorStateMachine().IsState(T::Attack_End));
  EXPECT_EQ(ModelOf(self)->CurAnimName(), "skill01_end");
}

// Each actor aims its own record of a skill: the player's cast and a
// monster's cast of the same skill keep their own targets and points.
TEST_F(ActorStatesTest, TwoActorsCastingOneSkillKeepTheirOwnTargets) {
  MirelActor* monster = Monster();
  MirelControlActor* self = MirelControlActor::Get();
  const auto cast = [](MirelActor& actor, std::int64_t target, const engine::Vector3& at, int state) {
    auto event = SkillEvent(92, 902, target, 1000.0f);
    event->targetLocation.clientCoord = at;
    event->subId = 500;
    actor.ActorStateMachine().ChangeState(state, event);
  };
  cast(*self, monster->InstanceID(), {3, 0, 3}, T::Skill);
  cast(*monster, self->InstanceID(), {-2, 0, 1}, T::Skill_Casting);
  ASSERT_TRUE(self->ActorStateMachine().IsState(T::Skill));
  ASSERT_TRUE(monster->ActorStateMachine().IsState(T::Skill_Casting));
  const std::shared_ptr<MirelSkill> own = self->CurSkillState();
  const std::shared_ptr<MirelSkill> theirs = monster->CurSkillState();
  ASSERT_TRUE(own);
  ASSERT_TRUE(theirs);
  EXPECT_NE(own, theirs);
  EXPECT_EQ(own, self->SkillManage().Get(92));
  EXPECT_EQ(theirs, monster->SkillManage().Get(92));
  auto* state = static_cast<const MirelActorState*>(self->ActorStateMachine().CurrentState());
  EXPECT_EQ(state->Skill(), own);
  EXPECT_EQ(own->TargetAID, monster->InstanceID());
  EXPECT_EQ(own->TargetPosition, engine::Vector3(3, 0, 3));
  EXPECT_EQ(own->OwnerAID, self->InstanceID());
  EXPECT_EQ(own->skillType, SkillType::Default);
  EXPECT_EQ(theirs->TargetAID, self->InstanceID());
  EXPECT_EQ(theirs->TargetPosition, engine::Vector3(-2, 0, 1));
  EXPECT_EQ(theirs->skillType, SkillType::Cast);
  EXPECT_FLOAT_EQ(theirs->CastingDuration, 0.5f);
  EXPECT_FLOAT_EQ(own->CastingDuration, 0.0f);
  // The monster's next cast at another point moves its record alone.
  cast(*monster, 0, {7, 0, 7}, T::Skill);
  EXPECT_EQ(monster->CurSkillState(), theirs);
  EXPECT_EQ(theirs->TargetPosition, engine::Vector3(7, 0, 7));
  EXPECT_EQ(theirs->skillType, SkillType::Default);
  EXPECT_EQ(own->TargetPosition, engine::Vector3(3, 0, 3));
  EXPECT_EQ(own->TargetAID, monster->InstanceID());
}

// A reaching skill: 3 units.
class CasterReachTest : public ActorStatesTest {
 protected:
  void AddTables(tablebuilder::FixtureTables& t) override {
    ActorStatesTest::AddTables(t);
    t.Add("GameSkillData", R"([{"key": 93, "skillSectionKey": 1, "skillRange": 300}])");
  }
};

// The caster's socket effects grow with the body it has against its row's
// (the wolf's row: 1 unit), over the skill's reach.
TEST_F(CasterReachTest, TheCastersSocketEffectsGrowWithItsBodyOverTheSkillsReach) {
  MirelActor* monster = Monster();
  monster->PlayerData().SetBodyRadius(2.0f);
  monster->ActorStateMachine().ChangeState(T::Skill, SkillEvent(93, 902, 0));
  Frame();
  ASSERT_TRUE(monster->CurSkillState());
  EXPECT_FLOAT_EQ(monster->CurSkillState()->MyselfSocketEffectScale, (3.0f + 2.0f) / (3.0f + 1.0f));
  // No reach: the body alone.
  monster->ActorStateMachine().ChangeState(T::Skill, SkillEvent(92, 902, 0));
  Frame();
  EXPECT_FLOAT_EQ(monster->CurSkillState()->MyselfSocketEffectScale, 2.0f);
}

// A skill key without a row gives no record: the actor stands.
TEST_F(ActorStatesTest, ASkillWithoutARowLeavesTheActorStanding) {
  MirelActor* monster = Monster();
  monster->ActorStateMachine().ChangeState(T::Skill, SkillEvent(424242, 902, 0));
  EXPECT_TRUE(monster->IsActorIdleState());
  EXPECT_TRUE(monster->SkillManage().List().empty());
  monster->ActorStateMachine().ChangeState(T::Skill_Casting, SkillEvent(424242, 902, 0));
  EXPECT_TRUE(monster->IsActorIdleState());
}

// A skill that stands in for an origin skill is decided by the record the
// states play, whose row is the origin's: skill 81 (a normal attack without
// clips of its own) plays origin 88's clips and counts as a skill; skill 82
// (no emitters) attacks as origin 89's laser, with 89's element.
TEST_F(ActorStatesTest, AnOriginSkillIsDecidedByTheRowItsStatesPlay) {
  MirelActor* monster = Monster();
  auto skill = SkillEvent(81, 0, 0);
  skill->actorEventType = MirelActorEventType::Skill;
  skill->seq = 11;
  monster->DoSkill(skill);
  ASSERT_TRUE(monster->ActorStateMachine().IsState(T::Skill));
  ASSERT_TRUE(monster->CurSkillState());
  EXPECT_EQ(monster->CurSkillState()->Key, 81);
  ASSERT_TRUE(monster->CurSkillState()->ActiveSkillActData);
  EXPECT_EQ(monster->CurSkillState()->ActiveSkillActData->key, 902);
  EXPECT_TRUE(monster->IsSkillState()) << "the origin row is no normal attack";
  Frame(2);
  const auto* state = static_cast<const MirelActorState*>(monster->ActorStateMachine().CurrentState());
  EXPECT_TRUE(state->SkillPlan().IsPlay()) << "the origin's act row has clips";

  monster->DoIdle(IdleStatePlayType::None, false);
  auto attack = AttackEvent(0);
  attack->value = 82;
  attack->value2 = 909;
  attack->seq = 12;
  monster->DoAttack(attack);
  EXPECT_TRUE(monster->ActorStateMachine().IsState(T::Skill)) << "the origin row fires emitters";
  ASSERT_TRUE(monster->CurSkillState());
  EXPECT_EQ(monster->CurSkillState()->Key, 82);
  EXPECT_EQ(monster->CurSkillState()->Opposition, static_cast<int>(MirelPlayerOpposition::Fire));
}

// The last clip launches the skill: a laser fires emitter i at the clip's
// hit i, a line skill pulls along the clip.
TEST_F(ActorStatesTest, TheLastClipFiresALasersEmittersAtItsHitsAndALineSkillPullsAlongIt) {
  MirelActor* monster = Monster();
  const auto addHit = [](float time) { AddHitEvent("Monster/wolf", "skill01", time); };
  const auto launch = [&](int skill, int act) {
    fieldCombat.calls.clear();
    monster->ActorStateMachine().ChangeState(T::Skill, SkillEvent(skill, act, 0));
    Frame(2);
    StepUntilState(monster, T::Idle, 1.5f);
  };
  // Emitter i leaves at hit i; an emitter past the clip's hits leaves at
  // its start.
  addHit(0.2f);
  launch(99, 909);
  EXPECT_EQ(fieldCombat.Count("LaunchEmitters(0.2 0,0@0)"), 1);
  addHit(0.5f);
  launch(99, 909);
  EXPECT_EQ(fieldCombat.Count("LaunchEmitters(0.2 0.5,0@0)"), 1);
  EXPECT_EQ(fieldCombat.Count("LaunchLines"), 0);
  // A line skill pulls along its last clip; a plain skill launches nothing.
  launch(96, 910);
  EXPECT_EQ(fieldCombat.Count("LaunchLines(skill01,0@0)"), 1);
  EXPECT_EQ(fieldCombat.Count("LaunchEmitters"), 0);
  launch(98, 908);
  EXPECT_EQ(fieldCombat.Count("LaunchLines"), 0);
  EXPECT_EQ(fieldCombat.Count("LaunchEmitters"), 0);
}

// A launch flies at the targets of the command that started its skill,
// as "target id@emitter key": a later cast's targets replace the earlier's.
TEST_F(ActorStatesTest, ALaunchIsHandedTheTargetsOfItsOwnCommand) {
  MirelActor* monster = Monster();
  AddHitEvent("Monster/wolf", "skill01", 0.2f);
  AddHitEvent("Monster/wolf", "skill01", 0.5f);
  struct Target {
    std::int64_t id;
    int emitter;
  };
  const auto launch = [&](int skill, int act, const std::vector<Target>& targets) {
    fieldCombat.calls.clear();
    auto event = SkillEvent(skill, act, 0);
    for (const Target& t : targets) {
      event->AddEmitterInfoData(MirelEmitterInfoDataType::MULTI_TARGET_SAME_TIME, t.id, {1, 0, 1}, t.emitter, 0.5f);
    }
    monster->ActorStateMachine().ChangeState(T::Skill, event);
    Frame(2);
    StepUntilState(monster, T::Idle, 1.5f);
  };
  launch(99, 909, {{8, 7}, {9, 8}});
  EXPECT_EQ(fieldCombat.Count("LaunchEmitters(0.2 0.5,8@7 9@8)"), 1);
  launch(99, 909, {{4, 7}});
  EXPECT_EQ(fieldCombat.Count("LaunchEmitters(0.2 0.5,4@7)"), 1);
  launch(96, 910, {{6, 3}});
  EXPECT_EQ(fieldCombat.Count("LaunchLines(skill01,6@3)"), 1);
}

TEST_F(ActorStatesTest, ThePlayersSkillFlashesItsSlotAndShowsItsTarget) {
  MirelActor* monster = Monster();
  MirelControlActor* self = MirelControlActor::Get();
  ASSERT_NE(self, nullptr);
  self->ActorStateMachine().ChangeState(T::Skill, SkillEvent(91, 901, monster->InstanceID()));
  EXPECT_TRUE(fieldCombat.Has("ShowSkillSlotParticle(91,1,3)"));
  EXPECT_TRUE(fieldHud.Has("ShowSelectActorInfo(" + std::to_string(monster->InstanceID()) + ")"));
  EXPECT_TRUE(camera.Has("HideMoveCursor()"));
  // Another actor's skill shows nothing of the player's.
  fieldCombat.calls.clear();
  fieldHud.calls.clear();
  monster->ActorStateMachine().ChangeState(T::Skill, SkillEvent(92, 902, self->InstanceID()));
  EXPECT_EQ(fieldCombat.Count("ShowSkillSlotParticle("), 0);
  EXPECT_EQ(fieldHud.Count("ShowSelectActorInfo("), 0);
}

TEST_F(ActorStatesTest, ALeapRisesHalfItsLengthWithinTheActLimits) {
  MirelActor* monster = Monster();
  struct Case {
    float length;
    float rise;
  };
  for (const Case& c : {Case{10.0f, 4.0f}, Case{2.0f, 2.0f}}) {
    auto event = SkillEvent(92, 902, 0, 1000.0f);
    KVNF::SkillMoveCommand move;
    move.set_jump(true);
    move.set_movetime(500);
    const engine::Vector3 at = monster->Position();
    move.mutable_target_pos()->set_x(at.x + c.length);
    move.mutable_target_pos()->set_y(at.y);
    move.mutable_target_pos()->set_z(at.z);
    event->skill_move_list.push_back(move);
    monster->ActorStateMachine().ChangeState(T::Skill, event);
    auto* skill = static_cast<MirelActorSkillState*>(monster->ActorStateMachine().CurrentState());
    Frame();
    ASSERT_TRUE(skill->Move()._isMoving);
    EXPECT_FLOAT_EQ(skill->Move()._highHeight - skill->Move()._startHeight, c.rise);
    Frame(20);
    EXPECT_FALSE(skill->Move()._isMoving);
    EXPECT_NEAR(monster->Position().x, at.x + c.length, 0.01f);
  }
}

// A rush of 1 s: its start clip (0.2 s), its loop, and its end clip
// (0.3 s) timed to close the move; a rush too short for both goes from its
// start straight to its end. The skill presentation plays the clips and
// gives their lengths.
TEST_F(ActorStatesTest, ARushPlaysItsStartLoopAndEndClipsThroughTheSkillPresentation) {
  MirelActor* monster = Monster();
  fieldCombat.rushStartLength = 0.2f;
  fieldCombat.rushEndLength = 0.3f;
  const auto rush = [&](int movetimeMs) {
    fieldCombat.calls.clear();
    auto event = SkillEvent(94, 904, 0);
    KVNF::SkillMoveCommand move;
    move.set_movetime(movetimeMs);
    const engine::Vector3 at = monster->Position();
    move.mutable_target_pos()->set_x(at.x + 3.0f);
    move.mutable_target_pos()->set_y(at.y);
    move.mutable_target_pos()->set_z(at.z);
    event->skill_move_list.push_back(move);
    monster->ActorStateMachine().ChangeState(T::Skill, event);
  };
  const auto played = [&] {
    return std::vector<int>{fieldCombat.Count("DoPlayAniStartRush"), fieldCombat.Count("DoPlayAniLoopRush"),
                            fieldCombat.Count("DoPlayAniEndRush")};
  };
  rush(1000);
  Frame();
  EXPECT_EQ(played(), (std::vector<int>{1, 0, 0}));
  ASSERT_TRUE(monster->CurSkillState());
  EXPECT_EQ(monster->CurSkillState()->Key, 94) << "the clips are the current skill's";
  Frame(9);  // past 0.2 s
  EXPECT_EQ(played(), (std::vector<int>{1, 1, 0}));
  Frame(13);  // past 0.7 s
  EXPECT_EQ(played(), (std::vector<int>{1, 1, 1}));
  EXPECT_LT(fieldCombat.Index("DoPlayAniStartRush"), fieldCombat.Index("DoPlayAniLoopRush"));
  EXPECT_LT(fieldCombat.Index("DoPlayAniLoopRush"), fieldCombat.Index("DoPlayAniEndRush"));
  // 0.4 s: the end clip follows the start clip in the same step.
  rush(400);
  Frame();
  EXPECT_EQ(played(), (std::vector<int>{1, 0, 1}));
}

TEST_F(ActorStatesTest, ACastPlaysReadyCastAndCastEnd) {
  MirelActor* monster = Monster();
  auto event = SkillEvent(92, 902, 0);
  event->subId = 1000;  // one second of casting
  monster->ActorStateMachine().ChangeState(T::Skill_Casting, event);
  auto* cast = static_cast<MirelActorState*>(monster->ActorStateMachine().CurrentState());
  EXPECT_EQ(cast->SkillPlan().lstAnimName, (std::vector<std::string>{"cast_ready", "cast_loop", "cast_end"}));
  ASSERT_EQ(cast->SkillPlan().lstAnimLength.size(), 3u);
  // The cast fills what the ready (0.4 s) and cast end (0.3 s) leave.
  EXPECT_FLOAT_EQ(cast->SkillPlan().lstAnimLength[1], 0.3f);
  Frame();
  EXPECT_EQ(ModelOf(monster)->CurAnimName(), "cast_ready");
  Frame(14);
  EXPECT_EQ(ModelOf(monster)->CurAnimName(), "cast_loop");
  Frame(10);
  EXPECT_EQ(ModelOf(monster)->CurAnimName(), "cast_end");
  StepUntilState(monster, T::Idle, 0.4f);
  EXPECT_TRUE(monster->IsActorIdleState());
}

// A skill without casting plays the act's ready, cast and cast end before
// its fire clip; a skill with a casting kind fires only. The clips left
// shorter than the skill's moves stretch the last one to them.
TEST_F(ActorStatesTest, ASkillsPlanFollowsItsCastingKindAndLastsAsLongAsItsMoves) {
  MirelActor* monster = Monster();
  const auto plan = [&](int skill, int act, int movetimeMs) {
    auto event = SkillEvent(skill, act, 0);
    if (movetimeMs > 0) {
      KVNF::SkillMoveCommand move;
      move.set_movetime(movetimeMs);
      event->skill_move_list.push_back(move);
    }
    monster->ActorStateMachine().ChangeState(T::Skill, event);
    Frame();
    return static_cast<MirelActorState*>(monster->ActorStateMachine().CurrentState())->SkillPlan();
  };
  const DoSkillPlayItem plain = plan(97, 907, 0);
  EXPECT_EQ(plain.lstAnimName, (std::vector<std::string>{"cast_ready", "cast_loop", "cast_end", "skill01"}));
  EXPECT_EQ(plain.lstAnimLength, (std::vector<float>{0.4f, 1.0f, 0.3f, 0.8f}));
  const DoSkillPlayItem casting = plan(98, 908, 0);
  EXPECT_EQ(casting.lstAnimName, std::vector<std::string>{"skill01"});
  // 4 s of moves: the fire clip runs until they end.
  const DoSkillPlayItem moving = plan(98, 908, 4000);
  ASSERT_EQ(moving.lstAnimLength.size(), 1u);
  EXPECT_FLOAT_EQ(moving.lstAnimLength[0], 4.0f);
  // A clip named "null" is left out of a plain plan.
  const DoSkillPlayItem noEnd = plan(97, 908, 0);
  EXPECT_EQ(noEnd.lstAnimName, (std::vector<std::string>{"cast_ready", "cast_loop", "skill01"}));
}

// The plan's clip lookups read the actor's current skill: a clip is there
// when its act row names it and the actor has a model.
TEST_F(ActorStatesTest, ThePlansClipLookupsReadTheActorsCurrentSkill) {
  MirelActor* monster = Monster();
  const DoSkillPlayItem item;
  float length = -1.0f;
  std::string name = "stale";
  EXPECT_FALSE(item.GetPlayAniFireData(*monster, length, name)) << "no skill yet";
  EXPECT_EQ(length, 0.0f);
  EXPECT_TRUE(name.empty());
  monster->ActorStateMachine().ChangeState(T::Skill, SkillEvent(97, 907, 0, 1000.0f));
  EXPECT_TRUE(item.GetPlayAniReadyData(*monster, length, name));
  EXPECT_EQ(name, "cast_ready");
  EXPECT_FLOAT_EQ(length, 0.4f);
  EXPECT_TRUE(item.GetPlayAniCastEndData(*monster, length, name));
  EXPECT_EQ(name, "cast_end");
  // The act row of the next cast names no cast end ("null").
  monster->ActorStateMachine().ChangeState(T::Skill, SkillEvent(97, 908, 0, 1000.0f));
  EXPECT_FALSE(item.GetPlayAniCastEndData(*monster, length, name));
  EXPECT_EQ(length, 0.0f);
  EXPECT_TRUE(name.empty());
  // Without an act row nothing is there.
  monster->CurSkillState()->ActiveSkillActData.reset();
  EXPECT_FALSE(item.GetPlayAniFireData(*monster, length, name));
}

// An emitter skill's plan carries the cast's projectile targets.
TEST_F(ActorStatesTest, AnEmitterSkillsPlanCarriesTheCastsTargets) {
  MirelActor* monster = Monster();
  auto event = SkillEvent(99, 909, 0);
  event->AddEmitterInfoData(MirelEmitterInfoDataType::MULTI_TARGET_SAME_TIME, 8, {1, 0, 1}, 7, 0.5f);
  event->AddEmitterInfoData(MirelEmitterInfoDataType::MULTI_TARGET_SAME_TIME, 9, {2, 0, 2}, 8, 0.5f);
  monster->ActorStateMachine().ChangeState(T::Skill, event);
  Frame();
  const auto* state = static_cast<const MirelActorState*>(monster->ActorStateMachine().CurrentState());
  ASSERT_TRUE(state->SkillPlan().IsPlay());
  ASSERT_EQ(state->SkillPlan().lstEmitterInfoData.size(), 2u);
  EXPECT_EQ(state->SkillPlan().lstEmitterInfoData[1].target_id, 9);
  EXPECT_EQ(state->SkillPlan().skillType, SkillType::Laser);
  // A plain skill's plan has none; its record still aims at the target.
  monster->ActorStateMachine().ChangeState(T::Skill, SkillEvent(97, 907, 3));
  Frame();
  state = static_cast<const MirelActorState*>(monster->ActorStateMachine().CurrentState());
  EXPECT_TRUE(state->SkillPlan().lstEmitterInfoData.empty());
  ASSERT_EQ(monster->CurSkillState()->EmitterInfoDatas.size(), 1u);
  EXPECT_EQ(monster->CurSkillState()->EmitterInfoDatas[0].target_id, 3);
}

TEST_F(ActorStatesTest, AnAttackApproachWalksIntoRangeAndQueuesTheAttack) {
  MirelActor* monster = Monster();
  MirelControlActor* self = MirelControlActor::Get();
  monster->ActorTransform()->SetNaviPosition({8, 0, 0}, true);
  self->PlayerData().SetMoveSpd(2.0f, 5.0f, 8.0f);
  self->ActorStateMachine().ChangeState(T::MoveTarget, monster->InstanceID(),
                                        static_cast<int>(MirelControlActor::MoveAfterActionType::Attack));
  ASSERT_TRUE(self->ActorStateMachine().IsState(T::MoveTarget));
  Frame(10);
  EXPECT_GT(self->Position().x, 0.5f);  // walking ahead of the server
  StepUntilState(self, T::Attack, 3.0f);
  EXPECT_TRUE(self->AheadAttack() || self->ActorStateMachine().IsState(T::Attack));
}

// The attack a target move ends in starts the player's attack index over,
// also when the server blocks attacks and nothing is sent.
TEST_F(ActorStatesTest, AnAttackApproachStartsTheAttackIndexOver) {
  MirelActor* monster = Monster();
  MirelControlActor* self = MirelControlActor::Get();
  monster->ActorTransform()->SetNaviPosition({8, 0, 0}, true);
  self->PlayerData().SetMoveSpd(2.0f, 5.0f, 8.0f);
  for (const bool blocked : {false, true}) {
    SCOPED_TRACE(blocked);
    KVNF::PCControlFlag flag;
    flag.set_block_attack(blocked);
    self->SetControlFlag(flag);
    self->SetAheadAttack(false);
    self->SetAttackIndex(3);
    self->ActorStateMachine().ChangeState(T::MoveTarget, monster->InstanceID(),
                                          static_cast<int>(MirelControlActor::MoveAfterActionType::Attack));
    for (int i = 0; i < 90 && self->AttackIndex() != 0; ++i) Frame();
    EXPECT_EQ(self->AttackIndex(), 0);
    EXPECT_EQ(self->AheadAttack(), !blocked);
    self->ActorStateMachine().ChangeState(T::Idle);
    Frame();
  }
}

// The chase aims at the target's body along the path the player walks
// (round a corner here), the two bodies short of it, not in a straight
// line through the corner; a chase is no walk of the player's own choice,
// so the automatic questing goes on.
TEST_F(ActorStatesTest, AnAttackChaseAimsAlongThePathAtTheTargetsBody) {
  RecordingQuests quests;
  ScopedFace<QuestsFace> questsFace{&quests};
  MirelActor* monster = Monster();
  MirelControlActor* self = MirelControlActor::Get();
  monster->ActorTransform()->SetNaviPosition({12, 0, 0}, true);
  self->PlayerData().SetBodyRadius(1.5f);
  monster->PlayerData().SetBodyRadius(0.5f);
  world.path = {{0, 0, 0}, {0, 0, 6}, {12, 0, 6}, {12, 0, 0}};
  self->ActorStateMachine().ChangeState(T::MoveTarget, monster->InstanceID(),
                                        static_cast<int>(MirelControlActor::MoveAfterActionType::Attack));
  Frame();
  const KVNF::Command* aim = LastSentCommand(static_cast<int>(MirelActorEventType::Move));
  ASSERT_NE(aim, nullptr) << "the chase sent no move";
  EXPECT_NEAR(aim->target_pos().x(), 12.0f, 1e-3f);
  EXPECT_NEAR(aim->target_pos().z(), 1.5f, 1e-3f);
  EXPECT_EQ(quests.Count("CancelAutoQuest"), 0);
}

// The walk ahead of the server carries 0 in battle and the peace value 5
// elsewhere.
TEST_F(ActorStatesTest, AnApproachsMoveCarriesTheBattleModesValue) {
  MirelActor* monster = Monster();
  MirelControlActor* self = MirelControlActor::Get();
  monster->ActorTransform()->SetNaviPosition({12, 0, 0}, true);
  for (const bool battle : {false, true}) {
    camera.battleMode = battle;
    self->ActorStateMachine().ChangeState(T::MoveTarget, monster->InstanceID(),
                                          static_cast<int>(MirelControlActor::MoveAfterActionType::Attack));
    Frame();
    const KVNF::Command* aim = LastSentCommand(static_cast<int>(MirelActorEventType::Move));
    ASSERT_NE(aim, nullptr) << battle;
    EXPECT_EQ(aim->value(), battle ? 0 : 5) << battle;
    self->DoIdle(IdleStatePlayType::None, false);
  }
}

TEST_F(ActorStatesTest, AnApproachToATargetThatDiesStopsAndStands) {
  MirelActor* monster = Monster();
  MirelControlActor* self = MirelControlActor::Get();
  monster->ActorTransform()->SetNaviPosition({20, 0, 0}, true);
  self->ActorStateMachine().ChangeState(T::MoveTarget, monster->InstanceID(),
                                        static_cast<int>(MirelControlActor::MoveAfterActionType::Attack));
  Frame(2);
  monster->PlayerData().SetServerActorState(ServerActorState::Dead);
  Frame();
  EXPECT_TRUE(self->IsActorIdleState());
  // Without a target there is nothing to walk to.
  self->ActorStateMachine().ChangeState(T::MoveTarget, std::int64_t{777}, 0);
  EXPECT_TRUE(self->IsActorIdleState());
}

// A talk with an NPC beyond its talk range (5) walks the player up to just
// inside that range and ends there; with no path there the player stands.
// The walk is the offline one: the field here has no ground to walk on.
TEST_F(ActorStatesTest, ATalkWalksIntoTheTalkRangeAndNoPathLeavesTheWalk) {
  RecordingQuests quests;
  ScopedFace<QuestsFace> questsFace{&quests};
  MirelControlActor* self = SpawnSelf();
  MirelPlayScene::IsNetworkMode = false;
  MirelActor* npc = SpawnOther(6, kNpcKey, kNpcType, {12, 0, 0});
  ASSERT_NE(npc, nullptr);
  self->PlayerData().SetMoveSpd(2.0f, 5.0f, 8.0f);
  const int talk = static_cast<int>(MirelControlActor::MoveAfterActionType::NpcTalk);
  self->ActorStateMachine().ChangeState(T::MoveTarget, npc->InstanceID(), talk);
  ASSERT_TRUE(self->ActorStateMachine().IsState(T::MoveTarget));
  StepUntilState(self, T::Idle, 10.0f);
  EXPECT_TRUE(self->IsActorIdleState());
  EXPECT_NEAR(self->Position().x, 7.5f, 0.1f);
  EXPECT_EQ(quests.Count("ShowNPCActionMenu(6)"), 1);
  EXPECT_EQ(quests.Count("CancelAutoQuest"), 1) << "the talk walk ends the automatic questing";

  world.noPath = true;
  self->ActorTransform()->SetNaviPosition({0, 0, 0}, true);
  self->ActorStateMachine().ChangeState(T::MoveTarget, npc->InstanceID(), talk);
  Frame();
  EXPECT_TRUE(self->IsActorIdleState());
  EXPECT_EQ(self->Position().x, 0.0f);
  EXPECT_EQ(quests.Count("ShowNPCActionMenu"), 1);
}

// What an arrival reaches: the NPC menu, the select cursor and the chat.
struct ArrivalFaces {
  ArrivalFaces() { camera.gameCamera = engine::Vector3(0, 10, -10); }
  RecordingQuests quests;
  ScopedFace<QuestsFace> questsFace{&quests};
  RecordingInputCamera camera;
  ScopedFace<InputCameraFace> cameraFace{&camera};
  RecordingChat chat;
  ScopedFace<ChatFace> chatFace{&chat};
};

// Arriving at a target in range: the talk opens the NPC's menu and tells the
// server the NPC's row, the emotion sends the place's emotion as a chat
// record, the shop opens; each hides the select cursor.
TEST_F(ActorStatesTest, ArrivingInRangeActsOnTheTargetAndHidesTheSelectCursor) {
  using Action = MirelControlActor::MoveAfterActionType;
  ArrivalFaces faces;
  RecordingQuests& quests = faces.quests;
  RecordingInputCamera& camera = faces.camera;
  RecordingChat& chat = faces.chat;
  RecordingExchange exchange;
  ScopedFace<ExchangeFace> exchangeFace{&exchange};
  MirelControlActor* self = SpawnSelf();
  MirelPlayScene::IsNetworkMode = false;
  MirelActor* npc = SpawnOther(6, kNpcKey, kNpcType, {0.1f, 0, 0});
  ASSERT_NE(npc, nullptr);
  npc->GetPickableObject().emotionKey = 31;
  npc->GetPickableObject().stringId = "seat-6";
  struct Case {
    Action action;
    int menus;
    int interactions;
    int emotions;
    int shops;
  };
  const Case cases[] = {
      {Action::NpcTalk, 1, 1, 0, 0},
      {Action::Emotion, 0, 0, 1, 0},
      {Action::PrivateShop, 0, 0, 0, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.action));
    quests.calls.clear();
    camera.calls.clear();
    chat.calls.clear();
    chat.emotionLocks.clear();
    exchange.calls.clear();
    connectorDouble_.sent.clear();
    self->ActorStateMachine().ChangeState(T::MoveTarget, npc->InstanceID(), static_cast<int>(c.action));
    StepUntilState(self, T::Idle, 2.0f);
    EXPECT_TRUE(self->IsActorIdleState());
    EXPECT_EQ(quests.Count("ShowNPCActionMenu(6)"), c.menus);
    const auto interactions = connectorDouble_.SentOf<KVNF::cs_npc_interaction_req>();
    ASSERT_EQ(static_cast<int>(interactions.size()), c.interactions);
    if (c.interactions > 0) {
      EXPECT_EQ(interactions[0]->npcid(), kNpcKey);
    }
    EXPECT_EQ(chat.Count("SendChattingMessage(4,"), c.emotions);
    if (c.emotions > 0) {
      EXPECT_EQ(chat.emotionLocks, std::vector<std::string>{"seat-6"});
    }
    EXPECT_EQ(exchange.Count("OpenOtherPrivateShop(6)"), c.shops);
    EXPECT_EQ(camera.Count("HideSelectCursor"), 1);
  }
}

// A tapped housing seat: the walk goes to the seat's start point and asks
// there for the seat's emotion with the seat's lock text; a pick without
// its object or without a start point ends in idle at once.
TEST_F(ActorStatesTest, AHousingSeatIsWalkedToItsStartPointWhereItsEmotionIsAskedFor) {
  ArrivalFaces faces;
  RecordingQuests& quests = faces.quests;
  RecordingInputCamera& camera = faces.camera;
  RecordingChat& chat = faces.chat;
  MirelControlActor* self = SpawnSelf();
  MirelPlayScene::IsNetworkMode = false;
  self->PlayerData().SetMoveSpd(2.0f, 5.0f, 8.0f);
  MirelPickableObject seat = HousingSeat(engine::Vector3(6, 0, 0));
  EXPECT_FALSE(self->DoMoveTargetHousingObject(seat, false)) << "the walk starts on the client";
  EXPECT_TRUE(camera.Has("ShowSelectCursorOnObject(true)")) << "the friend cursor marks the object";
  ASSERT_TRUE(self->ActorStateMachine().IsState(T::MoveTarget));
  StepUntilState(self, T::Idle, 10.0f);
  EXPECT_NEAR(self->Position().x, 6.0f, 0.1f);
  EXPECT_EQ(chat.Count("SendChattingMessage(4,"), 1);
  EXPECT_EQ(chat.emotionLocks, std::vector<std::string>{"C1#25&1"});
  EXPECT_EQ(camera.Count("HideSelectCursor"), 1);
  EXPECT_EQ(quests.Count("CancelAutoQuest"), 1);

  MirelPickableObject noObject = seat;
  noObject.targetTransform = nullptr;
  MirelPickableObject noStart = seat;
  noStart.housingStartPoint = std::nullopt;
  const int emotion = static_cast<int>(MirelControlActor::MoveAfterActionType::Emotion);
  // At the world's origin too: a seat without a start point is not there.
  self->ActorTransform()->SetNaviPosition({0, 0, 0}, true);
  for (const MirelPickableObject& pick : {noObject, noStart}) {
    chat.calls.clear();
    self->ActorStateMachine().ChangeState(T::MoveTarget, pick, emotion);
    Frame();
    EXPECT_TRUE(self->IsActorIdleState());
    EXPECT_EQ(chat.Count("SendChattingMessage"), 0);
  }
}

TEST_F(ActorStatesTest, AServerEmotionPlaysItsRowsAnimationAndJoinsItsPlace) {
  MirelActor* monster = Monster();
  KVNF::PCEmotion record;
  record.set_key(3);
  record.set_loop(false);
  monster->DoEmotion(record);
  ASSERT_TRUE(monster->ActorStateMachine().IsState(T::Emotion));
  EXPECT_EQ(ModelOf(monster)->CurAnimName(), "emotion_custom");
  auto* emotion = static_cast<MirelActorEmotionState*>(monster->ActorStateMachine().CurrentState());
  EXPECT_TRUE(emotion->Param().isAnimationEndToIdle);
  record.set_key(99);  // no row: nothing
  monster->DoIdle(IdleStatePlayType::None, false);
  monster->DoEmotion(record);
  EXPECT_TRUE(monster->IsActorIdleState());
}

// An emotion played from its row takes the row's clip; a row that locks
// input blocks the local player's input until the emotion ends, one that
// does not leaves it alone.
TEST_F(ActorStatesTest, AnEmotionFromItsRowLocksThePlayersInputOnlyWhenTheRowSays) {
  Monster();
  MirelControlActor* self = MirelControlActor::Get();
  ASSERT_NE(self, nullptr);
  for (const int lock : {1, 0}) {
    SCOPED_TRACE(lock);
    camera.calls.clear();
    GameEmotionData row;
    row.animationName = NullableString("emotion_custom");
    row.aniLock = lock;
    self->DoEmotion(EmotionType::Custom_Animation, row, true, nullptr, 0.0f);
    ASSERT_TRUE(self->ActorStateMachine().IsState(T::Emotion));
    EXPECT_EQ(ModelOf(self)->CurAnimName(), "emotion_custom");
    EXPECT_EQ(camera.Count("SetBlockImage"), lock);
    self->DoIdle(IdleStatePlayType::None, false);
    EXPECT_EQ(camera.Count("SetBlockImage"), 2 * lock) << "the block ends with the emotion";
  }
}

// The player's newly loaded body takes its first move blend anew: the
// blend counts as unset once the base model is in.
TEST_F(ActorStatesTest, ThePlayersNewBodyStartsWithTheMoveBlendUnset) {
  Monster();
  MirelControlActor* self = MirelControlActor::Get();
  ASSERT_NE(self, nullptr);
  ModelOf(self)->SetMoveBlend(1.0f);
  self->OnFinishBaseModelLoad(MirelActorSpawn{});
  EXPECT_FLOAT_EQ(ModelOf(self)->MoveBlend(), -1.0f);
}

TEST_F(ActorStatesTest, TheQueuesReactionsPlayTheirClipsAndEndInIdle) {
  MirelActor* monster = Monster();
  struct Case {
    MirelActorEventType type;
    std::string clip;
    float length;
  };
  for (const Case& c : {Case{MirelActorEventType::EnCounterEnemy, "encounter", 0.8f},
                        Case{MirelActorEventType::SearchEnemy, "searching", 1.1f},
                        Case{MirelActorEventType::ReturnAnim, "returnend", 0.7f}}) {
    SCOPED_TRACE(c.clip);
    monster->DoIdle(IdleStatePlayType::None, false);
    std::shared_ptr<MirelActorEvent> event = MirelActorEvent::Pop();
    event->actorEventType = c.type;
    monster->ActorEventWork().AddActorEvent(event, true);
    ASSERT_TRUE(monster->ActorStateMachine().IsState(T::Emotion));
    EXPECT_EQ(ModelOf(monster)->CurAnimName(), c.clip);
    auto* emotion = static_cast<MirelActorEmotionState*>(monster->ActorStateMachine().CurrentState());
    EXPECT_TRUE(emotion->Param().isAnimationEndToIdle);
    EXPECT_FALSE(emotion->Param().onEndEvent);
    StepUntilState(monster, T::Idle, c.length + 0.5f);
    EXPECT_TRUE(monster->IsActorIdleState());
  }
}

// The custom-key fill adds to the plan already made, by the skill's kind:
// a plain skill as a custom cast or as itself, a laser as a laser, a line
// skill not at all.
TEST_F(ActorStatesTest, TheCustomKeyFillAddsToThePlanByTheSkillsKind) {
  MirelActor* monster = Monster();
  const auto stateFor = [&](int skill, int act) {
    monster->ActorStateMachine().ChangeState(T::Skill, SkillEvent(skill, act, 0));
    Frame();
    return static_cast<MirelActorState*>(monster->ActorStateMachine().CurrentState());
  };
  using Names = std::vector<std::string>;
  MirelActorState* plain = stateFor(98, 908);
  const Names before = plain->SkillPlan().lstAnimName;
  plain->DoSkillWithCustomSkillKey(12345, nullptr, true);
  Names expected = before;
  expected.insert(expected.end(), {"cast_ready", "skill01"});
  EXPECT_EQ(plain->SkillPlan().lstAnimName, expected);
  EXPECT_EQ(plain->SkillPlan().skillType, SkillType::Cast_Custum);
  plain->DoSkillWithCustomSkillKey(0, nullptr, false);
  expected.push_back("skill01");
  EXPECT_EQ(plain->SkillPlan().lstAnimName, expected);
  EXPECT_EQ(plain->SkillPlan().skillType, SkillType::Default);

  MirelActorState* laser = stateFor(99, 909);
  Names laserPlan = laser->SkillPlan().lstAnimName;
  laser->DoSkillWithCustomSkillKey(0, nullptr, true);
  laserPlan.push_back("skill01");
  EXPECT_EQ(laser->SkillPlan().lstAnimName, laserPlan);
  EXPECT_EQ(laser->SkillPlan().skillType, SkillType::Laser);

  MirelActorState* line = stateFor(96, 910);
  const Names linePlan = line->SkillPlan().lstAnimName;
  line->DoSkillWithCustomSkillKey(0, nullptr, true);
  EXPECT_EQ(line->SkillPlan().lstAnimName, linePlan);
}

}  // namespace
