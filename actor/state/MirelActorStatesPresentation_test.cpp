#include "actor/state/MirelActorStates.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "actor/AnimationState.h"
#include "actor/GameSkillManage.h"
#include "actor/MirelSkill.h"
#include "actor/MirelActorAnimatorData.h"
#include "actor/MirelActorManager.h"
#include "actor/MirelAnimationEventType.h"
#include <cstdio>

#include "actor/state/MirelActorEmotionEffect.h"
#include "actor/state/MirelActorEmotionState.h"
#include "actor/state/MirelActorIdleState.h"
#include "actor/state/MirelAnimationEventReceiver.h"
#include "actor/state/MirelModel.h"
#include "actor/event/MirelAbnormalEffectType.h"
#include "actor/event/MirelActorEventWork.h"
#include "actor/testing/ActorStatesTestBed.h"
#include "actor/testing/ActorTestFixture.h"
#include "core/MirelClock.h"
#include "core/playfx/MirelActorEvent.h"
#include "net/connector/records/shared_character.pb.h"
#include "net/connector/records/shared_commands.pb.h"
#include "data/rows/GameAnimatorClipData.h"
#include "data/rows/GameActorData.h"
#include "data/rows/GameAnimatorData.h"
#include "data/rows/GameAnimationBlend.h"
#include "data/rows/GameAnimationBlendData.h"
#include "data/rows/GameAnimationTrans.h"
#include "data/rows/GameAnimationTransList.h"
#include "data/rows/GameNpcType.h"
#include "data/store/LegacyStringHash.h"
#include "data/tables/GameAnimatorClipEventData.h"
#include "engine/anim/Animator.h"
#include "services/testing/RecordingActorPresentation.h"
#include "services/testing/RecordingContentRows.h"
#include "world/render/MirelLazerEffect.h"
#include "data/rows/GameAnimatorClipEffectData.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/render/ParticleSystem.h"
#include "util/MirelTimerEvent.h"
#include "services/testing/RecordingCombat.h"
#include "services/testing/RecordingConnector.h"
#include "services/testing/RecordingPrivateLand.h"
#include "services/testing/RecordingMiniGames.h"
#include "actor/MirelActorTransform.h"
#include "actor/MirelControlActor.h"

namespace {

using namespace actortest;
using T = MirelActorStateType;

TEST_F(ActorStatesTest, AnEncounterTurnsTowardsItsEnemyUnlessTheActorIsFrozen) {
  MirelActor* monster = Monster();  // at (3, 0, 0), the player at the origin
  MirelActorTransform* transform = monster->ActorTransform();
  transform->SetRotationDir(engine::Vector3(1, 0, 0));
  Frame();
  const auto encounter = [monster] {
    std::shared_ptr<MirelActorEvent> event = MirelActorEvent::Pop();
    event->actorEventType = MirelActorEventType::EnCounterEnemy;
    event->targetInstanceId = 1;
    monster->ActorEventWork().AddActorEvent(event, true);
  };
  monster->AddAbnormalEffect(MirelAbnormalEffectType::Stun, 5.0f, nullptr, std::string());
  ASSERT_TRUE(monster->IsFreezeAbnormalState());
  encounter();
  Frame(15);
  EXPECT_TRUE(monster->ActorStateMachine().IsState(T::Abnormal));
  EXPECT_GT((transform->Rotation() * engine::Vector3::Forward()).x, 0.9f);

  monster->DoIdle(IdleStatePlayType::None, false);
  ASSERT_FALSE(monster->IsFreezeAbnormalState());
  encounter();
  EXPECT_TRUE(monster->ActorStateMachine().IsState(T::Emotion));
  Frame(20);
  EXPECT_LT((transform->Rotation() * engine::Vector3::Forward()).x, -0.9f);
}

TEST_F(ActorStatesTest, TheIdleAlternatesWithAnIdleActAfterADrawnWait) {
  RecordingContentRows rows;
  rows.values[MirelActorIdleState::kIdleActWaitSystemValue] = 1000;
  ScopedFace<ContentRowsFace> rowsFace{&rows};
  MirelActor* monster = Monster();
  monster->DoIdle(IdleStatePlayType::None, false);
  auto* idle = static_cast<MirelActorIdleState*>(monster->ActorStateMachine().CurrentState());
  const float wait = idle->ToPlayIdleActTime();
  EXPECT_GE(wait, 0.7f);
  EXPECT_LE(wait, 1.0f);
  StepUntilState(monster, T::Idle, 0.1f);
  for (int i = 0; i < 40 && idle->IdleAnim() != MirelActorIdleState::IdleAnimState::IDLE_ACT; ++i) Frame();
  EXPECT_EQ(ModelOf(monster)->CurAnimName(), "idleact01");
  for (int i = 0; i < 40 && idle->IdleAnim() != MirelActorIdleState::IdleAnimState::IDLE; ++i) Frame();
  EXPECT_EQ(ModelOf(monster)->CurAnimName(), "idle01");  // after the act's length
  // A forced idle never plays an act.
  monster->DoIdle(IdleStatePlayType::FORCE_IDLE, false);
  Frame(90);
  EXPECT_EQ(ModelOf(monster)->CurAnimName(), "idle01");
  // The town idle plays once, also outside towns.
  monster->DoIdle(IdleStatePlayType::PLAY_ANIM_IDLE_TOWN, false);
  EXPECT_EQ(ModelOf(monster)->CurAnimName(), "idle01_town");
}

// In a town an actor whose kind has town animations idles the town way;
// a test actor keeps the field idle there.
TEST_F(ActorStatesTest, ATownIdleIsForTownKindsInTownsAndNeverForTestActors) {
  MirelActor* monster = Monster();
  ASSERT_TRUE(monster->NpcType());
  const bool townAnim = monster->NpcType()->enableTownAnim;
  monster->NpcType()->enableTownAnim = true;
  monster->Context().CapsuleTypeInt = 2;
  monster->DoIdle(IdleStatePlayType::None, false);
  EXPECT_EQ(ModelOf(monster)->CurAnimName(), "idle01_town");
  monster->SetTestActor(true);
  monster->DoIdle(IdleStatePlayType::None, false);
  EXPECT_EQ(ModelOf(monster)->CurAnimName(), "idle01");
  monster->NpcType()->enableTownAnim = townAnim;
}

TEST_F(ActorStatesTest, NoIdleActPlaysWhileAnNpcDialogShows) {
  RecordingContentRows rows;
  rows.values[MirelActorIdleState::kIdleActWaitSystemValue] = 1000;
  ScopedFace<ContentRowsFace> rowsFace{&rows};
  MirelActor* monster = Monster();
  fieldQuests.isDialogShow = true;
  monster->DoIdle(IdleStatePlayType::None, false);
  Frame(120);
  EXPECT_EQ(ModelOf(monster)->CurAnimName(), "idle01");
  fieldQuests.isDialogShow = false;
  for (int i = 0; i < 120 && ModelOf(monster)->CurAnimName() != "idleact01"; ++i) Frame();
  EXPECT_EQ(ModelOf(monster)->CurAnimName(), "idleact01");
}

TEST_F(ActorStatesTest, TheModelChoosesItsCrossFadesAndKeepsARepeatedIdle) {
  MirelActor* monster = Monster();
  MirelModel* model = ModelOf(monster);
  struct Case {
    int from;
    int to;
    bool zero;
    float blend;
  };
  for (const Case& c : {Case{AnimationState::RUN, AnimationState::IDLE01, false, 0.165f},
                        Case{AnimationState::SKILL, AnimationState::IDLE01, false, 0.2f},
                        Case{AnimationState::ATTACK, AnimationState::IDLE01, false, 0.065f},
                        Case{AnimationState::RUN, AnimationState::IDLE01, true, 0.0f}}) {
    model->SetAnimation(c.from, 1.0f, 0.0f, true, false);
    model->SetAnimation(AnimationState::AnimNames()[static_cast<std::size_t>(c.to)], c.to, 1.0f, 0.0f, true, false,
                        c.zero);
    EXPECT_FLOAT_EQ(model->CurBlendTime(), c.blend) << c.from;
  }
  // The idle again only changes the speed.
  const double started = model->Animator()->GetCurrentAnimatorStateInfo(0).startTime;
  Frame(3);
  model->SetAnimation(AnimationState::IDLE01, 2.0f, 0.0f, false, false);
  EXPECT_EQ(model->Animator()->GetCurrentAnimatorStateInfo(0).startTime, started);
  EXPECT_FLOAT_EQ(model->GameAnimEvent()->timeScale, 2.0f);
  // A start ratio enters the clip part way; a NaN ratio at its start.
  model->SetAnimation("emotion_custom", AnimationState::EMOTION, 1.0f, 0.5f, false, false, false);
  EXPECT_FLOAT_EQ(model->Animator()->lastRequest(0).offset, 1.5f);
  model->SetAnimation("emotion_smile", AnimationState::EMOTION, 1.0f, std::nanf(""), false, false, false);
  EXPECT_FLOAT_EQ(model->Animator()->lastRequest(0).offset, 0.0f);
  // Lengths at a speed.
  EXPECT_FLOAT_EQ(model->GetAnimationLength("idle01", 2.0f), 1.0f);
  EXPECT_FLOAT_EQ(model->GetAnimationLength("missing", 1.0f), 0.0f);
}

// The clip data of a controller name is read once and kept for the run: a
// later row under the name reaches models only after the cache is emptied
// (as the play scene's end does).
TEST_F(ActorStatesTest, AControllersClipDataIsReadOnceAndKeptUntilTheCacheEmpties) {
  EXPECT_FLOAT_EQ(ModelOf(Monster(5))->GetAnimationLength("idle01", 1.0f), 2.0f);
  auto later = std::make_shared<GameAnimatorData>(*GameAnimatorData::Caches[LegacyStringHash::Get("Monster/wolf")]);
  later->clipDatas.emplace();
  auto idle = std::make_shared<GameAnimatorClipData>();
  idle->clipNameHash = LegacyStringHash::Get("idle01");
  idle->length = 4.0f;
  (*later->clipDatas)[idle->clipNameHash] = idle;
  GameAnimatorData::Caches[later->key] = later;
  EXPECT_FLOAT_EQ(ModelOf(Monster(6))->GetAnimationLength("idle01", 1.0f), 2.0f);
  MirelActorAnimatorData::Clear();
  EXPECT_FLOAT_EQ(ModelOf(Monster(7))->GetAnimationLength("idle01", 1.0f), 4.0f);
}

// An entry of the transition table from the name playing to the new one
// sets the cross-fade over the default rules; a zero blend asked for still
// wins.
TEST_F(ActorStatesTest, ATransitionEntryFromThePlayingNameSetsTheCrossFade) {
  MirelActor* monster = Monster();
  MirelModel* model = ModelOf(monster);
  auto blend = std::make_shared<GameAnimationBlend>();
  blend->fileName = "blend_test.controller";
  GameAnimationTransList fromAttack;
  fromAttack.stateName = "attack01";
  fromAttack.animTrans.push_back(GameAnimationTrans{"idle01", 0.4f});
  blend->animTransList.push_back(fromAttack);
  GameAnimationBlendData::dicAnimTransList[blend->fileName] = blend;
  model->LoadAnimationBlend(blend->fileName);
  ASSERT_TRUE(model->HasTransitionTable());
  struct Case {
    const char* from;
    int fromState;
    bool zero;
    float blend;
  };
  for (const Case& c : {Case{"attack01", AnimationState::ATTACK, false, 0.4f},
                        Case{"attack01", AnimationState::ATTACK, true, 0.0f},
                        Case{"skill01", AnimationState::SKILL, false, 0.2f}}) {
    model->SetAnimation(c.from, c.fromState, 1.0f, 0.0f, true, false, false);
    model->SetAnimation("idle01", AnimationState::IDLE01, 1.0f, 0.0f, true, false, c.zero);
    EXPECT_FLOAT_EQ(model->CurBlendTime(), c.blend) << c.from << (c.zero ? " with zero" : "");
  }
  GameAnimationBlendData::dicAnimTransList.erase(blend->fileName);
}

// A run asked for again runs on unless the move blend crossed the walk/run
// line since the last blend; then it starts again with the walk clip's
// events below the line.
TEST_F(ActorStatesTest, ARunRestartsOnlyWhenTheMoveBlendCrossesTheWalkLine) {
  MirelActor* monster = Monster();
  MirelModel* model = ModelOf(monster);
  const MirelAnimationEventReceiver* receiver = model->GameAnimEvent();
  ASSERT_NE(receiver, nullptr);
  model->SetMoveBlend(0.7f);
  model->SetAnimation(AnimationState::RUN, 1.0f, 0.0f, true, false);
  ASSERT_EQ(receiver->animationName, "run");
  model->SetMoveBlend(0.6f);
  model->SetAnimation(AnimationState::RUN, 1.5f, 0.0f, false, false);
  EXPECT_EQ(receiver->animationName, "run") << "on the same side: runs on";
  EXPECT_FLOAT_EQ(receiver->timeScale, 1.5f) << "at the new speed";
  model->SetMoveBlend(0.3f);
  model->SetAnimation(AnimationState::RUN, 1.0f, 0.0f, false, false);
  EXPECT_EQ(receiver->animationName, "walk") << "crossed: starts again as a walk";
  EXPECT_FLOAT_EQ(receiver->timeScale, 1.0f);
}

// The model's speed and replay members: a forced replay of a death lies at
// the clip's end, the trail particles take the animator's speed, the attack
// speed goes to its animator parameter and a stopped animator counts as
// paused.
TEST_F(ActorStatesTest, TheModelsSpeedsAndForcedReplayFollowTheAnimator) {
  MirelActor* monster = Monster();
  MirelModel* model = ModelOf(monster);
  model->SetAnimation(AnimationState::IDLE01, 1.0f, 0.0f, true, false);
  model->SetForceCurrentAnimation();
  EXPECT_FLOAT_EQ(model->Animator()->lastRequest(0).offset, 0.0f) << "a living actor starts its state again";
  model->SetAnimation(AnimationState::DEAD, 1.0f, 0.0f, true, false);
  model->SetForceCurrentAnimation();
  EXPECT_FLOAT_EQ(model->Animator()->lastRequest(0).offset, 1.5f) << "a death replays at its end";
  EXPECT_TRUE(model->GameAnimEvent()->pauseEvent) << "and without its events again";

  model->SetCurAnimationSpeed(0.5f);
  engine::SceneObject* trail = engine::SceneObject::Create("trail");
  auto* particles = trail->AddComponent<engine::ParticleSystem>();
  model->SetAttackTrailParticleSystemArray({engine::Ref<engine::ParticleSystem>(particles)});
  EXPECT_FLOAT_EQ(particles->simulationSpeed(), 0.5f);
  model->SetAttackAnimSpeed(1.25f);
  EXPECT_FLOAT_EQ(model->Animator()->GetFloat("AttackAnimSpeed"), 1.25f);
  EXPECT_FALSE(model->IsPauseAnim());
  model->SetCurAnimationSpeed(0.0f);
  EXPECT_TRUE(model->IsPauseAnim());
  EXPECT_FLOAT_EQ(model->GetCurAnimationSpeed(), 0.0f);
  engine::Object::Destroy(trail);
}

TEST_F(ActorStatesTest, AnEmotionJoinedLateStartsWhereTheServerIs) {
  MirelActor* monster = Monster();
  auto record = std::make_shared<KVNF::PCEmotion>();
  record->set_duration(1500);
  MirelActorEmotionState::ParamData param;
  param.emotionType = EmotionType::Custom_Animation;
  param.animName = "emotion_custom";
  param.pcEmotion = record;
  param.isAnimationEndToIdle = true;
  monster->ActorStateMachine().ChangeState(T::Emotion, param);
  EXPECT_FLOAT_EQ(ModelOf(monster)->Animator()->lastRequest(0).offset, 1.5f);
  EXPECT_FLOAT_EQ(ModelOf(monster)->GameAnimEvent()->GetCurPlayAnimRatio(), 0.5f);
  StepUntilState(monster, T::Idle, 1.7f);  // the clip's end event sends it to idle
  EXPECT_TRUE(monster->IsActorIdleState());
}

// The custom clip "emotion_beam" of the wolf carries the beam event: its
// effect from the right hand.
void AddBeamClip() {
  auto& data = GameAnimatorData::Caches[LegacyStringHash::Get("Monster/wolf")];
  auto clip = std::make_shared<GameAnimatorClipData>();
  clip->clipNameHash = LegacyStringHash::Get("emotion_beam");
  clip->length = 2.0f;
  clip->isLooping = true;
  auto event = std::make_shared<GameAnimatorClipEventData>();
  event->eventName = std::string(MirelActorEmotionEffect::kLazerEventName);
  event->effectInfoData = std::make_shared<GameAnimatorClipEffectData>();
  event->effectInfoData->socketName = std::string("R_HAND_B");
  event->effectInfoData->effectFullPathName = std::string("FX/emotion/beam.template");
  clip->clipEventDatas.emplace();
  clip->clipEventDatas->push_back(event);
  (*data->clipDatas)[clip->clipNameHash] = clip;
}

TEST_F(ActorStatesTest, AnAimedEmotionTurnsToItsTargetAndStretchesItsBeamToIt) {
  RecordingActorPresentation presentation;
  ScopedFace<ActorPresentationFace> presentationFace{&presentation};
  AddBeamClip();
  MirelActor* monster = Monster();
  SpawnOther(6, kMonsterKey, kUncullType, {11, 0, 0});
  engine::SceneObject* hand = engine::SceneObject::Create("hand");
  hand->transform()->SetPosition({3, 1, 0});
  presentation.namedSockets["R_HAND_B"] = hand->transform();
  presentation.centreSocket = engine::Vector3(11, 1.5f, 0);
  const auto aimAt = [&](std::int64_t target) {
    auto record = std::make_shared<KVNF::PCEmotion>();
    record->set_target_aid(target);
    MirelActorEmotionState::ParamData param;
    param.emotionType = EmotionType::Custom_Animation;
    param.animName = "emotion_beam";
    param.pcEmotion = record;
    monster->ActorStateMachine().ChangeState(T::Emotion, param);
    return static_cast<MirelActorEmotionState*>(monster->ActorStateMachine().CurrentState());
  };
  // A beam that loads, follows its target and goes with the emotion.
  const MirelActorEmotionEffect& effect = aimAt(6)->EmotionEffect();
  ASSERT_EQ(presentation.effects.size(), 1u);
  EXPECT_EQ(presentation.effects[0].effectPath, "FX/emotion/beam.template");
  EXPECT_TRUE(presentation.effects[0].isCheckIgnoreMaxCnt);  // outside the effect cap
  EXPECT_EQ(presentation.effects[0].parent, nullptr);
  EXPECT_EQ(effect.LazerEffectParentTransform(), hand->transform());
  Frame(10);
  EXPECT_NEAR(monster->ActorTransform()->Rotation().EulerAngles().y, 90.0f, 1.0f);  // turned to (11, 0, 0)
  engine::SceneObject* beamObject = engine::SceneObject::Create("beam");
  auto* beam = beamObject->AddComponent<MirelLazerEffect>();
  engine::SceneObject* hit = engine::SceneObject::Create("hit");
  beam->_hitEffect = hit;
  beam->_startEffect = engine::SceneObject::Create("start");
  engine::Ref<engine::SceneObject> loaded(beamObject);
  presentation.effects[0].loaded(beamObject);
  EXPECT_EQ(effect.LazerEffect(), beam);
  Frame();
  EXPECT_EQ(hit->transform()->position(), engine::Vector3(11, 1.5f, 0));
  EXPECT_EQ(beam->_startEffect->transform()->position(), engine::Vector3(3, 1, 0));
  presentation.centreSocket = engine::Vector3(12, 1.5f, 0);
  Frame();
  EXPECT_EQ(hit->transform()->position(), engine::Vector3(12, 1.5f, 0));
  EXPECT_TRUE(monster->ActorStateMachine().IsState(T::Emotion));  // an aimed emotion has no hide time
  monster->DoIdle(IdleStatePlayType::None, false);
  EXPECT_EQ(effect.LoadedParticleObject(), nullptr);
  Frame();
  EXPECT_EQ(loaded.Get(), nullptr);  // released

  // A beam that arrives after the emotion was left is released at once.
  aimAt(6);
  ASSERT_EQ(presentation.effects.size(), 2u);
  monster->DoIdle(IdleStatePlayType::None, false);
  engine::Ref<engine::SceneObject> late(engine::SceneObject::Create("late beam"));
  presentation.effects[1].loaded(late.Get());
  Frame();
  EXPECT_EQ(late.Get(), nullptr);

  // A beam of an earlier start that arrives after a newer start is dropped.
  aimAt(6);
  aimAt(6);
  ASSERT_EQ(presentation.effects.size(), 4u);
  engine::Ref<engine::SceneObject> older(engine::SceneObject::Create("older beam"));
  presentation.effects[2].loaded(older.Get());
  Frame();
  EXPECT_EQ(older.Get(), nullptr);
  EXPECT_EQ(effect.LoadedParticleObject(), nullptr);

  // No beam without a target the manager holds.
  monster->DoIdle(IdleStatePlayType::None, false);
  aimAt(99);
  EXPECT_EQ(presentation.effects.size(), 4u);
}

TEST_F(ActorStatesTest, ATeleportArrivalHidesShowsAndStands) {
  MirelActor* monster = Monster();
  int finished = 0;
  const float start = MirelClock::RealtimeSinceStartup();
  core.realtime = start;
  monster->DoTeleport(MirelActor::TeleportStatus::Arrive, [&] { ++finished; });
  EXPECT_FALSE(monster->IsRender(ModelRenderType::SKILL));
  auto step = [&] {
    Frame();
    core.realtime = MirelClock::RealtimeSinceStartup();
    MirelTimerEvent::Update();
  };
  while (MirelClock::RealtimeSinceStartup() - start < 1.45f) step();
  EXPECT_FALSE(monster->IsRender(ModelRenderType::SKILL));
  for (int i = 0; i < 3; ++i) step();
  EXPECT_TRUE(monster->IsRender(ModelRenderType::SKILL));
  EXPECT_EQ(ModelOf(monster)->CurAnimName(), "teleportself_end");
  StepUntilState(monster, T::Idle, 0.6f);
  EXPECT_TRUE(monster->IsActorIdleState());
  EXPECT_EQ(finished, 1);
  EXPECT_NEAR(MirelClock::RealtimeSinceStartup() - start, 2.0f, 0.12f);
  // A teleport start runs its callback at once; left early, its end timer is gone.
  monster->DoTeleport(MirelActor::TeleportStatus::Start, [&] { ++finished; });
  Frame();
  EXPECT_EQ(finished, 2);
  monster->DoTeleport(MirelActor::TeleportStatus::Arrive, nullptr);
  monster->DoIdle(IdleStatePlayType::None, false);
  for (int i = 0; i < 60; ++i) step();
  EXPECT_NE(ModelOf(monster)->CurAnimName(), "teleportself_end");
  EXPECT_EQ(camera.Count("SetTeleportCamera"), 0);  // a monster's teleport leaves the camera alone
  EXPECT_EQ(fieldWidgets.Count("HideContentsTopbar"), 0);
}

TEST_F(ActorStatesTest, TheLocalPlayersTeleportDrivesTheTeleportCamera) {
  MirelControlActor* self = SpawnSelf();
  ASSERT_NE(self, nullptr);
  fieldWidgets.contentsShown = true;
  self->DoTeleport(MirelActor::TeleportStatus::Start, nullptr);
  EXPECT_TRUE(camera.Has("SetTeleportCamera(0)"));
  // The camera's late pass runs once before the teleport state enters.
  ASSERT_GE(camera.Index("CameraAfterUpdate"), 0);
  EXPECT_LT(camera.Index("CameraAfterUpdate"), camera.Index("SetTeleportCamera(0)"));
  EXPECT_TRUE(fieldWidgets.Has("HideContentsTopbar()")) << "the player's leave closes the content panels";
  self->DoTeleport(MirelActor::TeleportStatus::Arrive, nullptr);
  EXPECT_TRUE(camera.Has("SetTeleportCamera(1)"));
  // Leaving the teleport hands the camera back and takes the twinkle off.
  fieldPresentation.calls.clear();
  self->DoIdle(IdleStatePlayType::None, false);
  EXPECT_EQ(camera.calls.back(), "SetTeleportCamera(2)");
  EXPECT_TRUE(fieldPresentation.Has("ClearTwincle()"));
}

// An effect event of a clip, as the clip rows hold it.
std::shared_ptr<GameAnimatorClipEventData> EffectEvent(int type, const char* path, const char* name) {
  auto event = std::make_shared<GameAnimatorClipEventData>();
  event->eventType = type;
  event->effectInfoData = std::make_shared<GameAnimatorClipEffectData>();
  GameAnimatorClipEffectData& effect = *event->effectInfoData;
  effect.socketName = NullableString("body");
  effect.effectPathName = NullableString(path);
  effect.effectFullPathName = NullableString(path);
  effect.effectName = NullableString(name);
  effect.effectSec = 2.0f;
  effect.skillEffectTargetType = 1;
  effect.skillEffectRotateType = 0;
  return event;
}

TEST_F(ActorStatesTest, EffectEventsGoToTheSkillPresentationWithTheirPathsAndAttributes) {
  RecordingCombat combat;
  ScopedFace<CombatFace> combatFace{&combat};
  MirelActor* monster = Monster();
  monster->ActorData()->Attribute = NullableString("fire");
  MirelAnimationEventReceiver* receiver = ModelOf(monster)->GameAnimEvent();
  ASSERT_NE(receiver, nullptr);
  using E = MirelAnimationEventType;
  struct Case {
    int type;
    const char* path;
    const char* call;  // none: nothing reaches the presentation
  };
  const Case cases[] = {
      {E::BEGIN_EFFECT, "FX/hit", "PlaySkillEffect(1,0,body,FX/hit,2,false,skill01)"},
      {E::END_EFFECT, "", "StopSkillEffect(1,body,fx_hit,2)"},
      {E::BEGIN_EFFECT_ATTRIBUTE, "FX/slash", "PlaySkillEffect(1,0,body,FX/slash_fire,2,false,)"},
      {E::END_EFFECT_ATTRIBUTE, "", "StopSkillEffect(1,body,fx_hit_fire,2)"},
      // The attack trail hands its loaded particles to the model.
      {E::BEGIN_EFFECT_ATTACK_TRAIL, "FX/trail", "PlaySkillEffect(1,0,body,FX/trail,2,true,)"},
      // Outside a skill there is neither a summon attribute nor a change text.
      {E::BEGIN_EFFECT_ATTRIBUTE_SUMMON, "FX/summon", nullptr},
      {E::END_EFFECT_ATTRIBUTE_SUMMON, "", nullptr},
      {E::BEGIN_EFFECT_SKILL, "FX/{0}/burst", "PlaySkillEffect(1,0,body,FX//burst,2,false,skill01)"},
  };
  for (const Case& c : cases) {
    combat.calls.clear();
    receiver->OnAnimationEvent(*EffectEvent(c.type, c.path, "fx_hit"), "skill01", 0, 0);
    if (c.call) {
      EXPECT_EQ(combat.calls, std::vector<std::string>{c.call}) << c.type;
    } else {
      EXPECT_TRUE(combat.calls.empty()) << c.type;
    }
  }
  // An event without its effect row, and an actor without an attribute.
  combat.calls.clear();
  GameAnimatorClipEventData bare;
  bare.eventType = E::BEGIN_EFFECT;
  receiver->OnAnimationEvent(bare, "skill01", 0, 0);
  monster->ActorData()->Attribute = NullableString("");
  receiver->OnAnimationEvent(*EffectEvent(E::BEGIN_EFFECT_ATTRIBUTE, "FX/slash", "fx"), "skill01", 0, 0);
  EXPECT_TRUE(combat.calls.empty());
}

TEST_F(ActorStatesTest, ASkillsEffectsReadItsChangeTextAndItsSummonsAttribute) {
  RecordingCombat combat;
  ScopedFace<CombatFace> combatFace{&combat};
  MirelActor* monster = Monster();
  auto event = SkillEvent(92, 902, 1, 1000.0f);
  event->change_effect = "ice";
  event->spawn_actor_key = 30001;  // a row without an attribute: "_" alone
  monster->ActorStateMachine().ChangeState(MirelActorStateType::Skill, event);
  MirelAnimationEventReceiver* receiver = ModelOf(monster)->GameAnimEvent();
  using E = MirelAnimationEventType;
  receiver->OnAnimationEvent(*EffectEvent(E::BEGIN_EFFECT_SKILL, "FX/{0}/burst_{0}", "fx"), "skill01", 0, 0);
  receiver->OnAnimationEvent(*EffectEvent(E::BEGIN_EFFECT_ATTRIBUTE_SUMMON, "FX/summon", "fx"), "skill01", 0, 0);
  receiver->OnAnimationEvent(*EffectEvent(E::END_EFFECT_ATTRIBUTE_SUMMON, "", "fx_summon"), "skill01", 0, 0);
  EXPECT_EQ(combat.calls, (std::vector<std::string>{"PlaySkillEffect(1,0,body,FX/ice/burst_ice,2,false,skill01)",
                                                    "PlaySkillEffect(1,0,body,FX/summon_,2,false,)",
                                                    "StopSkillEffect(1,body,fx_summon_,2)"}));
  // A summoned row that does not exist: no summon attribute.
  combat.calls.clear();
  event->spawn_actor_key = 777;
  monster->ActorStateMachine().ChangeState(MirelActorStateType::Skill, event);
  receiver->OnAnimationEvent(*EffectEvent(E::BEGIN_EFFECT_ATTRIBUTE_SUMMON, "FX/summon", "fx"), "skill01", 0, 0);
  EXPECT_TRUE(combat.calls.empty());
}

// The effects read the actor's record of the skill, not a copy taken when
// the state began: the next command of the skill rewrites it, and it stays
// the actor's current skill in the clips after the skill state (the end
// motion of a normal-attack skill). Only the summon attribute ends with the
// skill state.
TEST_F(ActorStatesTest, ASkillsEffectsReadTheRecordItsLatestCommandWroteAlsoInTheClipsAfterIt) {
  RecordingCombat combat;
  ScopedFace<CombatFace> combatFace{&combat};
  MirelActor* monster = Monster();  // the target, next to the player
  MirelActor* self = MirelControlActor::Get();
  const auto command = [&](const char* change, int spawn) {
    auto event = SkillEvent(91, 901, monster->InstanceID());  // the player's normal-attack skill
    event->change_effect = change;
    event->spawn_actor_key = spawn;
    self->ActorStateMachine().ChangeState(T::Skill, event);
  };
  command("ice", 777);  // no such row: no summon attribute
  const std::shared_ptr<MirelSkill> record = self->SkillManage().Get(91);
  ASSERT_TRUE(record);
  EXPECT_EQ(self->CurSkillState(), record);
  command("fire", 30001);  // a row without an attribute: "_" alone
  EXPECT_EQ(self->CurSkillState(), record);
  MirelAnimationEventReceiver* receiver = ModelOf(self)->GameAnimEvent();
  ASSERT_NE(receiver, nullptr);
  using E = MirelAnimationEventType;
  const auto effects = [&](const char* clip) {
    combat.calls.clear();
    receiver->OnAnimationEvent(*EffectEvent(E::BEGIN_EFFECT_SKILL, "FX/{0}", "fx"), clip, 0, 0);
    receiver->OnAnimationEvent(*EffectEvent(E::BEGIN_EFFECT_ATTRIBUTE_SUMMON, "FX/summon", "fx"), clip, 0, 0);
    return combat.calls;
  };
  EXPECT_EQ(effects("skill01"), (std::vector<std::string>{"PlaySkillEffect(1,0,body,FX/fire,2,false,skill01)",
                                                          "PlaySkillEffect(1,0,body,FX/summon_,2,false,)"}));
  StepUntilState(self, T::Attack_End, 1.0f);
  ASSERT_TRUE(self->ActorStateMachine().IsState(T::Attack_End));
  EXPECT_EQ(self->CurSkillState(), record);
  EXPECT_EQ(effects("skill01_end"),
            (std::vector<std::string>{"PlaySkillEffect(1,0,body,FX/fire,2,false,skill01_end)"}));
  std::string attribute = "stale";
  EXPECT_FALSE(self->GetCurrentSummonAttribute(attribute));
  EXPECT_TRUE(attribute.empty());
}

TEST_F(ActorStatesTest, AReceiverDestroyedLeavesTheModelWithoutEvents) {
  MirelActor* monster = Monster();
  MirelModel* model = ModelOf(monster);
  MirelAnimationEventReceiver* receiver = model->GameAnimEvent();
  ASSERT_TRUE(model->Context().IsValidationAnimEvent);
  model->SetGameAnimEvent(receiver);  // the same one twice: one subscription
  engine::Object::DestroyImmediate(receiver);
  EXPECT_FALSE(model->Context().IsValidationAnimEvent);
  // Without a receiver a state with clip data does not play (run still does).
  model->SetAnimation(AnimationState::DEAD, 1.0f, 0.0f, true, false);
  EXPECT_EQ(model->CurAnimName(), "dead");
  EXPECT_NE(model->Animator()->lastRequest(0).state, "dead");
}

// The player's cast that is broken off takes its ready glow with it; every
// cast's bars leave the plate.
TEST_F(ActorStatesTest, ALeftCastStopsItsEffectsAndTakesItsBarsOffThePlate) {
  auto& data = GameAnimatorData::Caches[LegacyStringHash::Get("Characters/Players00/pc_humanM_0000/body")];
  const std::shared_ptr<GameAnimatorClipData>& ready = (*data->clipDatas)[LegacyStringHash::Get("cast_ready")];
  ASSERT_TRUE(ready);
  auto glow = std::make_shared<GameAnimatorClipEventData>();
  glow->eventType = MirelAnimationEventType::BEGIN_EFFECT;
  glow->effectInfoData = std::make_shared<GameAnimatorClipEffectData>();
  glow->effectInfoData->socketName = std::string("FIRE");
  glow->effectInfoData->effectName = std::string("ready_glow");
  glow->effectInfoData->skillEffectTargetType = 2;
  auto sound = std::make_shared<GameAnimatorClipEventData>();
  sound->eventType = MirelAnimationEventType::SOUND;
  ready->clipEventDatas.emplace();
  ready->clipEventDatas->push_back(sound);
  ready->clipEventDatas->push_back(glow);
  MirelControlActor* self = SpawnSelf();
  ASSERT_NE(self, nullptr);
  Frame(3);
  const std::string id = std::to_string(self->InstanceID());
  const auto cast = [&] {
    auto event = SkillEvent(92, 902, 0);
    event->subId = 1000;
    self->ActorStateMachine().ChangeState(T::Skill_Casting, event);
    ASSERT_TRUE(self->ActorStateMachine().IsState(T::Skill_Casting));
  };
  cast();
  self->DoIdle(IdleStatePlayType::None, false);
  EXPECT_EQ(fieldCombat.calls, (std::vector<std::string>{"StopSkillEffect(2,FIRE,ready_glow,0)"}));
  EXPECT_TRUE(fieldPresentation.Has("HideCastingUI(" + id + ")"));
  EXPECT_TRUE(fieldPresentation.Has("HideSkillCancelHPSlider(" + id + ")"));
  // The skill that follows its cast keeps the cast's effects.
  cast();
  fieldCombat.calls.clear();
  self->ActorStateMachine().ChangeState(T::Skill, SkillEvent(92, 902, 0));
  EXPECT_EQ(fieldCombat.Count("StopSkillEffect("), 0);
}

}  // namespace

TEST_F(ActorStatesTest, AnEmotionNamingASeatTakesTheActorOntoItAndBackWhenItEnds) {
  RecordingPrivateLand privateLand;
  ScopedFace<PrivateLandFace> privateLandFace{&privateLand};
  RecordingMiniGames miniGames;
  ScopedFace<MiniGamesFace> miniGamesFace{&miniGames};
  MirelActor* monster = Monster();
  engine::SceneObject* sofa = engine::SceneObject::Create("sofa");
  engine::SceneObject* seat = engine::SceneObject::Create("seat");
  seat->transform()->SetPositionAndRotation({5, 0, 2}, engine::Quaternion::Euler(0, 90, 0));
  const auto sitDown = [&](const std::string& lock, float glide, bool attach, bool registered = true) {
    if (registered) {
      privateLand.sockets[lock] = InteractionSocketInfo{seat->transform(), glide, attach, sofa, monster->CurCUID()};
    }
    auto record = std::make_shared<KVNF::PCEmotion>();
    record->set_emotion_lock(lock);
    MirelActorEmotionState::ParamData param;
    param.emotionType = EmotionType::Custom_Animation;
    param.animName = "emotion_custom";
    param.pcEmotion = record;
    monster->ActorStateMachine().ChangeState(T::Emotion, param);
    return static_cast<MirelActorEmotionState*>(monster->ActorStateMachine().CurrentState());
  };
  const engine::Vector3 standing = monster->ActorTransform()->GetCurPosition();

  // Without a glide time the actor is on the seat at once, and stays there.
  MirelActorEmotionState* emotion = sitDown("7&1", 0.0f, true);
  EXPECT_EQ(monster->ActorTransform()->GetCurPosition(), engine::Vector3(5, 0, 2));
  EXPECT_NEAR(monster->ActorTransform()->Rotation().EulerAngles().y, 90.0f, 0.5f);
  EXPECT_EQ(emotion->CurPickableObject(), sofa);
  EXPECT_FALSE(emotion->OriginPosition());
  Frame(150);  // a seat keeps the emotion: no hide time
  EXPECT_TRUE(monster->ActorStateMachine().IsState(T::Emotion));
  monster->DoIdle(IdleStatePlayType::None, false);
  EXPECT_EQ(monster->ActorTransform()->GetCurPosition(), engine::Vector3(5, 0, 2));
  EXPECT_EQ(emotion->CurPickableObject(), nullptr);

  // With one, the remaining seconds (clamped to one) weigh where it stood;
  // it goes back there when the emotion ends.
  monster->ActorTransform()->SetPosition(standing, MirelActorTransform::STATUS_DEFAULT, true);
  emotion = sitDown("7&2", 1.5f, true);
  ASSERT_TRUE(emotion->OriginPosition());
  EXPECT_EQ(*emotion->OriginPosition(), standing);
  Frame(15);  // 1 s left: still where it stood
  EXPECT_NEAR((monster->ActorTransform()->GetCurPosition() - standing).Magnitude(), 0.0f, 0.2f);
  Frame(15);  // half a second left: half way
  const engine::Vector3 halfWay = engine::Vector3(5, 0, 2) + (standing - engine::Vector3(5, 0, 2)) * 0.5f;
  EXPECT_NEAR((monster->ActorTransform()->GetCurPosition() - halfWay).Magnitude(), 0.0f, 0.2f);
  Frame(30);
  EXPECT_EQ(monster->ActorTransform()->GetCurPosition(), engine::Vector3(5, 0, 2));
  monster->DoIdle(IdleStatePlayType::None, false);
  EXPECT_EQ(monster->ActorTransform()->GetCurPosition(), standing);

  // A seat that does not take the actor, or a text naming none: it plays
  // where it stands and its hide time ends it.
  for (const auto& [lock, attach] : {std::pair<std::string, bool>{"7&3", false}, {"8&x", true}}) {
    emotion = sitDown(lock, 0.0f, attach, attach == false);
    EXPECT_EQ(monster->ActorTransform()->GetCurPosition(), standing) << lock;
    EXPECT_EQ(emotion->CurPickableObject(), nullptr) << lock;
    EXPECT_TRUE(emotion->Param().isPlayHideTime) << lock;
    monster->DoIdle(IdleStatePlayType::None, false);
  }

  // A seat of another capsule than the actor's: played in place.
  monster->SetCurCUID("land-a");
  privateLand.sockets["C9#7&1"] = InteractionSocketInfo{seat->transform(), 0.0f, true, sofa, "land-b"};
  emotion = sitDown("C9#7&1", 0.0f, true, false);
  EXPECT_EQ(monster->ActorTransform()->GetCurPosition(), standing);
  EXPECT_EQ(emotion->CurPickableObject(), nullptr);
  monster->DoIdle(IdleStatePlayType::None, false);
  privateLand.sockets["C9#7&1"].capsuleId = "land-a";
  emotion = sitDown("C9#7&1", 0.0f, true, false);
  EXPECT_EQ(monster->ActorTransform()->GetCurPosition(), engine::Vector3(5, 0, 2)) << "its own capsule's seat";
  monster->DoIdle(IdleStatePlayType::None, false);
}

// Hits on a monster and on players: the flash, the shake of the model object
// (never the actor itself), the damage blend, and the local player's
// abnormal damage look.
TEST_F(ActorStatesTest, AHitFlashesShakesAndBlendsByWhoIsHit) {
  RecordingActorPresentation presentation;
  ScopedFace<ActorPresentationFace> presentationFace{&presentation};
  presentation.damageVibration = ActorPresentationFace::DamageVibration{0.35f, 0.3f};
  presentation.criticalVibrationAmount = 0.25f;
  engine::SceneObject* modelObject = engine::SceneObject::Create("model");
  presentation.modelObject = modelObject;
  MirelActor* monster = Monster();
  monster->NpcType()->showDamage = true;
  monster->ActorData()->hitActType = 1;
  monster->ActorData()->dmgMotion = 1.0f;
  const engine::Vector3 at = monster->Position();

  monster->DoDamage(false);
  EXPECT_GT(presentation.Count("PlayDamageTwincle"), 0);
  EXPECT_GT(presentation.Count("PlayDamageBlendMotion"), 0);
  Frame();
  EXPECT_NE(modelObject->transform()->localPosition(), engine::Vector3());
  EXPECT_LE(modelObject->transform()->localPosition().Magnitude(), 0.35f + 1e-4f);
  EXPECT_EQ(monster->Position(), at);
  Frame(30);  // the shake runs out and the model object is back in place
  EXPECT_EQ(modelObject->transform()->localPosition(), engine::Vector3());

  // Not while dead, nor for an npc type that shows no damage.
  presentation.calls.clear();
  monster->PlayerData().SetServerActorState(ServerActorState::Dead);
  monster->DoDamage(true);
  EXPECT_EQ(presentation.Count("PlayDamageTwincle"), 0);
  monster->PlayerData().SetServerActorState(ServerActorState::Idle);
  monster->NpcType()->showDamage = false;
  monster->DoDamage(true);
  EXPECT_EQ(presentation.Count("PlayDamageTwincle"), 0);

  // The local player neither flashes nor shakes; standing idle it takes
  // the abnormal damage look.
  MirelActor* self = MirelControlActor::Get();
  self->NpcType()->showDamage = true;
  self->ActorData()->hitActType = 1;
  self->DoIdle(IdleStatePlayType::None, false);
  self->DoDamage(true);
  EXPECT_EQ(presentation.Count("PlayDamageTwincle"), 0);
  EXPECT_TRUE(self->IsAbnormalEffect(MirelAbnormalEffectType::Damage));
}

TEST_F(ActorStatesTest, AKillingBlowPushesTheBodyAwayFromTheKillerAndRevivalPutsItBack) {
  RecordingActorPresentation presentation;
  ScopedFace<ActorPresentationFace> presentationFace{&presentation};
  MirelActor* monster = Monster();  // at (3, 0, 0); the local player at the origin
  MirelActor* self = MirelControlActor::Get();
  monster->ActorData()->deathMotion = true;
  monster->PlayDeadMotion(self, 95);
  ASSERT_EQ(presentation.Count("DeadRagdollMotion"), 1);
  const std::string& push = presentation.calls[static_cast<std::size_t>(presentation.Index("DeadRagdollMotion"))];
  // 0.2 x 10 along +x, tilted up by the row's 30 degrees.
  float x = 0, y = 0, z = 0;
  ASSERT_EQ(std::sscanf(push.c_str(), "DeadRagdollMotion(%f,%f,%f)", &x, &y, &z), 3) << push;
  EXPECT_NEAR(x, 2.0f * 0.866f, 0.01f);
  EXPECT_NEAR(y, 1.0f, 0.01f);
  EXPECT_NEAR(z, 0.0f, 0.01f);
  monster->PlayDeadMotion(self, 95);  // pushed once
  EXPECT_EQ(presentation.Count("DeadRagdollMotion"), 1);
  monster->RevertPhysicsDead();
  EXPECT_GT(presentation.Count("RevertDeadRagdoll"), 0);
  // No push without the row's permission or a physics row.
  monster->ActorData()->deathMotion = false;
  monster->PlayDeadMotion(self, 95);
  monster->ActorData()->deathMotion = true;
  monster->PlayDeadMotion(self, 92);
  EXPECT_EQ(presentation.Count("DeadRagdollMotion"), 1);
  // Dying stops the model's loop sound.
  monster->DoDead(MirelActor::DeadStateType::Normal, true);
  EXPECT_GT(presentation.Count("StopLoopSound"), 0);
}

// An actor pushed by a killing blow, pooled and handed out again, is
// pushed again by its next one.
TEST_F(ActorStatesTest, AReusedActorIsPushedAgainByItsNextKillingBlow) {
  RecordingActorPresentation presentation;
  ScopedFace<ActorPresentationFace> presentationFace{&presentation};
  MirelActor* monster = Monster();
  MirelActor* self = MirelControlActor::Get();
  monster->ActorData()->deathMotion = true;
  monster->PlayDeadMotion(self, 95);
  ASSERT_TRUE(monster->IsAddForce());
  MirelActorManager::RemoveActor(5, 0.0f, TemporaryActorType::None, 0);
  Frame();
  MirelActor* again = Monster(6);
  ASSERT_EQ(again, monster) << "the pooled actor serves the new id";
  EXPECT_FALSE(again->IsAddForce());
  again->ActorData()->deathMotion = true;
  again->PlayDeadMotion(self, 95);
  EXPECT_EQ(presentation.Count("DeadRagdollMotion"), 2);
}

TEST_F(ActorStatesTest, AnArrowSticksAtTheHitSocketFacingTheProjectile) {
  RecordingActorPresentation presentation;
  ScopedFace<ActorPresentationFace> presentationFace{&presentation};
  MirelActor* monster = Monster();
  monster->AddArrowEffect(monster, engine::Vector3(1, 0, 0), "FX/arrow.template");
  EXPECT_EQ(presentation.Count("AddArrowEffect"), 0);  // no hit socket: nothing
  engine::SceneObject* socket = engine::SceneObject::Create("HITMI01");
  presentation.hitSocket = socket->transform();
  monster->AddArrowEffect(monster, engine::Vector3(1, 0, 0), "FX/arrow.template");
  ASSERT_EQ(presentation.Count("AddArrowEffect"), 1);
  const std::string& arrow = presentation.calls[static_cast<std::size_t>(presentation.Index("AddArrowEffect"))];
  float seconds = 0, x = 0, y = 0, z = 0;
  ASSERT_EQ(std::sscanf(arrow.c_str(), "AddArrowEffect(%f,FX/arrow.template,%f,%f,%f)", &seconds, &x, &y, &z), 4)
      << arrow;
  EXPECT_FLOAT_EQ(seconds, 5.0f);
  EXPECT_NEAR(x, 1.0f, 1e-4f);  // it points along the projectile
  EXPECT_NEAR(y, 0.0f, 1e-4f);
  EXPECT_NEAR(z, 0.0f, 1e-4f);
}

TEST_F(ActorStatesTest, ASkillStateIsACastOrASkillThatIsNoNormalAttack) {
  MirelActor* monster = Monster();
  for (const auto& [key, isSkill] : {std::pair<int, bool>{91, false}, {92, true}}) {
    std::shared_ptr<MirelActorEvent> event = AttackEvent(0);
    event->value = key;
    monster->ActorStateMachine().ChangeState(T::Skill, std::any(event));
    ASSERT_TRUE(monster->ActorStateMachine().IsState(T::Skill)) << key;
    EXPECT_EQ(monster->IsSkillState(), isSkill) << key;
  }
  monster->DoIdle(IdleStatePlayType::None, false);
  EXPECT_FALSE(monster->IsSkillState());
}

// A skill record without its row is judged by the row of its key: 91 is a
// normal attack, a key without a row is no normal attack.
TEST_F(ActorStatesTest, ASkillRecordWithoutItsRowIsJudgedByItsKeysRow) {
  MirelActor* monster = Monster();
  for (const auto& [key, isSkill] : {std::pair<int, bool>{91, false}, {424242, true}}) {
    std::shared_ptr<MirelActorEvent> event = AttackEvent(0);
    event->value = 92;
    monster->ActorStateMachine().ChangeState(T::Skill, std::any(event));
    ASSERT_TRUE(monster->ActorStateMachine().IsState(T::Skill)) << key;
    auto record = std::make_shared<MirelSkill>();
    record->Key = key;
    monster->SetCurrentSkill(record);
    EXPECT_EQ(monster->IsSkillState(), isSkill) << key;
  }
}
