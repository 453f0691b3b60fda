/*
 * Pushes abnormal effects onto a spawned monster and steps frames to see how they start, move it,
 * overlap and end. AbnormalEffects drives a MirelAbnormalEffect built in the test itself, with
 * FakeModel keeping the animations and recording doubles keeping the material, dissolve and dust
 * calls. Its Run helper moves the clock, the timers and the effect forward together, so elapsed
 * time is counted in frames. AbnormalCommands goes through the actor's own commands and state
 * machine instead, where a death can become an effect or has to wait for one.
 */
#include "actor/event/MirelAbnormalEffect.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "actor/AnimationState.h"
#include "actor/MirelActorTransform.h"
#include "actor/MirelActors.h"
#include "engine/core/SceneObject.h"
#include "actor/event/MirelActorEventWork.h"
#include "actor/state/MirelActorStates.h"
#include "core/MirelClock.h"
#include "core/playfx/MirelActorEvent.h"
#include "actor/testing/ActorTestFixture.h"
#include "services/testing/RecordingActorPresentation.h"
#include "services/testing/RecordingContentRows.h"
#include "util/MirelTimerEvent.h"

namespace {

using namespace actortest;
using MirelAbnormalEffectTestType = MirelAbnormalEffectType;

// A model that keeps what it is asked to play.
class FakeModel final : public MirelActorModelState::AnimatedModel {
 public:
  void UpdateModel(float) override {}
  void UpdatePauseAttackAnim(float) override {}
  void PlayCurrentAnimation(float, float) override { ++replays; }
  // Only the landing clip has a length. A knock-back takes it off its travel time, so a 1300 ms
  // buff travels for 1.3 - 0.3 = 1.0 s.
  float GetAnimationLength(const std::string& clip, float) override { return clip == "knockback_end" ? endLength : 0.0f; }
  void ResetModel() override {}
  // Both overloads add to the same list, so the tests need not know whether an effect named a clip
  // or gave only the state.
  void SetAnimation(int animState, float, float, bool, bool) override { played.push_back(animState); }
  void SetAnimation(const std::string&, int animState, float, float, bool, bool, bool) override {
    played.push_back(animState);
  }
  void SetCurAnimationSpeed(float s) override { speed = s; }
  bool IsPauseAnim() const override { return false; }
  int GetCurAnimState() const override { return played.empty() ? 0 : played.back(); }
  const std::string& CurAnimName() const override { return clip_; }
  bool IsLoopAnimation(const std::string&) override { return false; }
  void ChangeAnimatorCtrl(const std::string&) override {}
  void LoadAnimationBlend(const std::string&) override {}
  void ClearBlendValue() override {}

  // Oldest first: front() is the first animation asked for and back() is the current one.
  std::vector<int> played;
  float speed = 1.0f;
  float endLength = 0.3f;
  int replays = 0;
  std::string clip_;
};

class AbnormalEffects : public ActorTest {
 protected:
  // The ground of the capsule lies at height 0, so a monster back at y = 0 has landed. The capsule
  // is set on the monster too, to match the one the height is stored under.
  void SetUp() override {
    ActorTest::SetUp();
    world.navMeshHeights[kCapsule] = 0.0f;
    monster = SpawnOther(5, kMonsterKey, kMonsterType, {0, 0, 0});
    monster->Model().SetLoadedBaseModel(true);
    monster->Model().SetAnimated(&model);
    monster->ActorTransform()->SetCurrentCapsule(kCapsule);
  }
  void TearDown() override {
    // The model is a member of the fixture and dies with it, so the actor must let go of the
    // pointer first.
    monster->Model().SetAnimated(nullptr);
    // The timers are static: one still pending here would carry over into the next test.
    MirelTimerEvent::Clear();
    ActorTest::TearDown();
  }

  // Steps frames with the client clock and the timers as the main scene runs them.
  void Run(MirelAbnormalEffect& effect, int frames) {
    // The clock moves first and its time is copied into the core double before the timers and the
    // effect run, so they work with the new time. The tests count a frame as about a thirtieth of
    // a second: 15 frames are half of a one second move.
    for (int i = 0; i < frames; ++i) {
      Frame();
      core.realtime = MirelClock::RealtimeSinceStartup();
      MirelTimerEvent::Update();
      effect.Update();
    }
  }

  // Leaving typeValue3 out gives an empty optional, which is not the same input as passing 0.0.
  static MirelBuffEffect Buff(int ms, const engine::Vector3& at, std::optional<double> typeValue3 = std::nullopt) {
    return MirelBuffEffect{ms, at, typeValue3};
  }

  int Status() const { return monster->ActorTransform()->Status(); }

  MirelActor* monster = nullptr;
  FakeModel model;
  RecordingActorPresentation presentation;
  // Declared after its double so that it is destroyed first, while the double still exists.
  ScopedFace<ActorPresentationFace> presentationFace{&presentation};
  RecordingContentRows rows;
  ScopedFace<ContentRowsFace> rowsFace{&rows};
};

TEST_F(AbnormalEffects, ASecondKnockbackReplacesTheFirstWithoutLeavingTheStatus) {
  MirelAbnormalEffect effect(*monster);
  const MirelBuffEffect first = Buff(2000, {5, 0, 0});
  effect.PushEffect(MirelAbnormalEffectTestType::KnockbackPulling, 0.0f, &first, "");
  EXPECT_EQ(Status(), MirelActorTransform::STATUS_ABNORMAL);
  // A few frames put the first knock-back under way, so the second one interrupts a real move.
  Run(effect, 3);
  const MirelBuffEffect second = Buff(2000, {0, 0, 5});
  effect.PushEffect(MirelAbnormalEffectTestType::KnockbackPulling, 0.0f, &second, "");
  ASSERT_EQ(effect.Effects().size(), 1u);
  EXPECT_EQ(effect.Effects()[0].moveTarget, engine::Vector3(0, 0, 5));
  // Ending the replaced knock-back must not put the default status back, since the new one of the
  // same class is running by then.
  EXPECT_EQ(Status(), MirelActorTransform::STATUS_ABNORMAL);
  EXPECT_EQ(model.played.back(), AnimationState::KNOCKBACK);
}

TEST_F(AbnormalEffects, AKnockbackTravelsAndLandsAtItsDestination) {
  MirelAbnormalEffect effect(*monster);
  const MirelBuffEffect buff = Buff(1300, {4, 0, 0}, 200.0);
  // The row counts hundredths of a unit, as does the buff's third value: 200 asks for 2 units and
  // the row's 100 cuts that to 1.
  rows.values[189] = 100;  // the hop is capped at 1 unit
  effect.PushEffect(MirelAbnormalEffectTestType::KnockbackPulling, 0.0f, &buff, "");
  const MirelAbnormalEffect::AbnormalEffectParam& p = effect.Effects()[0];
  EXPECT_FLOAT_EQ(p.originTargetTime, 1.0f);
  EXPECT_FLOAT_EQ(p.knockbackPull_HighHeight, 1.0f);
  // 4 units in the 1.0 s of travel.
  EXPECT_FLOAT_EQ(p.moveSpeed, 4.0f);
  Run(effect, 15);  // half way: up in the air
  EXPECT_GT(monster->Position().y, 0.5f);
  EXPECT_GT(monster->Position().x, 1.0f);
  // 45 frames are past the travel time. The effect is still in the list, marked as arrived and
  // playing its landing, and is looked up again because updates may rewrite the entry.
  Run(effect, 30);
  EXPECT_TRUE(effect.Effects()[0].isArriveTargetTime);
  EXPECT_EQ(monster->Position(), engine::Vector3(4, 0, 0));
  EXPECT_EQ(model.played.back(), AnimationState::KNOCKBACK_END);
}

TEST_F(AbnormalEffects, AKnockbackShorterThanItsEndAnimationLandsOnItsFirstFrame) {
  MirelAbnormalEffect effect(*monster);
  const MirelBuffEffect buff = Buff(100, {3, 0, 0});  // 0.1 s of travel less 0.3 s of landing
  effect.PushEffect(MirelAbnormalEffectTestType::KnockbackPulling, 0.0f, &buff, "");
  // 0.1 - 0.3 = -0.2 s: the travel is over before it starts, so the first update must put the
  // monster straight on its target.
  EXPECT_LT(effect.Effects()[0].originTargetTime, 0.0f);
  Run(effect, 1);
  EXPECT_EQ(monster->Position(), engine::Vector3(3, 0, 0));
}

TEST_F(AbnormalEffects, TheIceMaterialStaysUntilTheLastIceEnds) {
  MirelAbnormalEffect effect(*monster);
  // Unlike knock-backs, two ice effects run side by side, each with its own duration, and share
  // one material.
  effect.PushEffect(MirelAbnormalEffectTestType::Ice, 0.5f, nullptr, "ice");
  effect.PushEffect(MirelAbnormalEffectTestType::Ice, 1.0f, nullptr, "ice");
  EXPECT_TRUE(presentation.Has("SetAbnormalEffectMaterial(5,ice)")) << "the model wears the ice";
  // About 0.67 s: past the first effect's 0.5 s and short of the second's 1.0 s.
  Run(effect, 20);  // the first has ended
  EXPECT_EQ(effect.Effects().size(), 1u);
  EXPECT_EQ(effect.ShownMaterial(), std::optional<std::string>("ice"));
  EXPECT_FALSE(presentation.Has("RevertOriginSharedMaterial(5)"));
  Run(effect, 20);
  EXPECT_FALSE(effect.IsPlay());
  EXPECT_FALSE(effect.ShownMaterial().has_value());
  EXPECT_EQ(presentation.Count("RevertOriginSharedMaterial(5)"), 1) << "its own materials back at the last end";
}

TEST_F(AbnormalEffects, AnAirborneArcWithoutABuffCapUsesTheSystemCap) {
  // The buff passes 0.0, which counts as no cap, so this row decides the height: 250 hundredths
  // are the 2.5 units expected below.
  rows.values[51] = 250;
  MirelAbnormalEffect effect(*monster);
  const MirelBuffEffect buff = Buff(1000, {}, 0.0);
  effect.PushEffect(MirelAbnormalEffectTestType::Airborne, 0.0f, &buff, "");
  const MirelAirbornEffect& arc = *effect.Effects()[0].airbornEffect;
  EXPECT_FLOAT_EQ(arc.airborneTarget_Y - arc.airborneStart_Y, 2.5f);
  // The rise takes half of the buff's 1000 ms and the fall the other half, so frame 15 is near the
  // top.
  EXPECT_FLOAT_EQ(arc.airborneMaxHeightGoalTime, 0.5f);
  Run(effect, 15);
  EXPECT_NEAR(monster->Position().y, 2.5f, 0.3f);
  Run(effect, 20);
  // The height must be exactly the ground's again, not merely close to it.
  EXPECT_FLOAT_EQ(monster->Position().y, 0.0f);
  EXPECT_TRUE(presentation.Count("PlayAsync(FX/common00/com_land_move/com_land_move.template") == 1);
}

// The landing dust is put on the floor socket so it moves with the actor.
TEST_F(AbnormalEffects, TheLandingDustFollowsTheFloorSocket) {
  engine::SceneObject* socket = engine::SceneObject::Create("socket_floor");
  presentation.socket = socket->transform();
  MirelAbnormalEffect effect(*monster);
  const MirelBuffEffect buff = Buff(1000, {}, 0.0);
  effect.PushEffect(MirelAbnormalEffectTestType::Airborne, 0.0f, &buff, "");
  Run(effect, 40);
  ASSERT_EQ(presentation.effects.size(), 1u);
  EXPECT_EQ(presentation.effects[0].effectPath, "FX/common00/com_land_move/com_land_move.template");
  EXPECT_EQ(presentation.effects[0].parent, socket->transform());
  EXPECT_TRUE(presentation.effects[0].isLocalPos);
  EXPECT_FLOAT_EQ(presentation.effects[0].destroyTime, 5.0f);
  // The double must not keep the transform of an object that is about to be destroyed.
  presentation.socket = nullptr;
  engine::SceneObject::Destroy(socket);
}

TEST_F(AbnormalEffects, TheDarkModeDissolvesAfterHalfASecondAndRestoresTheSpeed) {
  MirelAbnormalEffect effect(*monster);
  effect.PushEffect(MirelAbnormalEffectTestType::ChangeDarkMode, 1.0f, nullptr, "");
  EXPECT_FLOAT_EQ(model.speed, 0.0f);
  // 13 frames are about 0.43 s and the next three bring it to about 0.53 s, so the two checks lie
  // on either side of the half second.
  Run(effect, 13);
  EXPECT_FALSE(presentation.Has("StartDissolveEffect(5)"));
  Run(effect, 3);
  EXPECT_TRUE(presentation.Has("StartDissolveEffect(5)"));
  Run(effect, 20);
  EXPECT_FALSE(effect.IsPlay());
  EXPECT_FLOAT_EQ(model.speed, 1.0f);
  // The halted animation is started again once, besides getting its speed back.
  EXPECT_EQ(model.replays, 1);
}

TEST_F(AbnormalEffects, RemovingEverythingEndsEachEffectAndRestoresTheStatus) {
  MirelAbnormalEffect effect(*monster);
  const MirelBuffEffect buff = Buff(1000, {});
  effect.PushEffect(MirelAbnormalEffectTestType::Stun, 0.0f, nullptr, "");
  effect.PushEffect(MirelAbnormalEffectTestType::Airborne, 0.0f, &buff, "");
  EXPECT_TRUE(effect.IsPlayEffect(MirelAbnormalEffectTestType::Stun));
  // The stun was pushed first, so its animation is the oldest one kept.
  EXPECT_EQ(model.played.front(), AnimationState::SLEEP);
  // No frame is run: the removal itself has to end both effects and undo the status.
  effect.RemoveAllEffect();
  EXPECT_FALSE(effect.IsPlay());
  EXPECT_EQ(Status(), MirelActorTransform::STATUS_DEFAULT);
}

// The actor's commands through the abnormal state the actor states install.
class AbnormalCommands : public ActorTest {
 protected:
  void SetUp() override {
    ActorTest::SetUp();
    world.navMeshHeights[kCapsule] = 0.0f;
    monster = SpawnOther(5, kMonsterKey, kMonsterType, {0, 0, 0});
    monster->Model().SetLoadedBaseModel(true);
  }
  // Built with the fixture, before SetUp runs, so the states are in place when the monster spawns.
  MirelActorStates states;
  MirelActor* monster = nullptr;
  RecordingContentRows contentRowsDouble_;
  ScopedFace<ContentRowsFace> contentRowsDoubleFace{&contentRowsDouble_};
};

TEST_F(AbnormalCommands, ADeathOfKindThreeDarkensWithoutKilling) {
  MirelActors actors;
  ScopedFace<ActorsFace> face{&actors};
  // Spawned after the actors face is in place, and used instead of the monster from SetUp; the
  // dark mode is then asked for by its id, 6.
  monster = SpawnOther(6, kMonsterKey, kMonsterType, {1, 0, 0});
  monster->Model().SetLoadedBaseModel(true);
  std::shared_ptr<MirelActorEvent> e = MirelActorEvent::Pop();
  e->actorEventType = MirelActorEventType::Dead;
  e->value = 3;
  // The checks follow without a frame in between, so the command has to take effect within this
  // call.
  monster->ActorEventWork().AddActorEvent(e, true);
  EXPECT_TRUE(monster->ActorStateMachine().IsState(MirelActorStateType::Abnormal));
  EXPECT_TRUE(actors.HasChangeDarkMode(6));
  EXPECT_FALSE(monster->ActorStateMachine().IsState(MirelActorStateType::Dead));
}

TEST_F(AbnormalCommands, ADeathWhileThrownWaitsForTheLanding) {
  const MirelBuffEffect buff{1000, {}, 1.0};
  monster->AddAbnormalEffect(MirelAbnormalEffectTestType::Airborne, 0.0f, &buff, "");
  // The death below is only held back while the actor is frozen, so this has to be true first.
  ASSERT_TRUE(monster->IsFreezeAbnormalState());
  monster->DoDead(MirelActor::DeadStateType::Normal, false);
  EXPECT_TRUE(monster->ActorStateMachine().IsState(MirelActorStateType::Abnormal));
  // The death is kept as the reserved state rather than dropped, while the abnormal state goes on.
  EXPECT_TRUE(monster->ActorStateMachine().IsReserveState(MirelActorStateType::Dead));
}

}  // namespace
