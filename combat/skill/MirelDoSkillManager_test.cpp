#include "combat/skill/MirelDoSkillManager.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "actor/MirelAnimationEventType.h"
#include "actor/MirelActorTransform.h"
#include "actor/MirelControlActor.h"
#include "combat/skill/MirelProjectileItem.h"
#include "actor/MirelSkill.h"
#include "actor/state/MirelActorStates.h"
#include "combat/testing/CombatTestFixture.h"
#include "combat/testing/LoadingActorPresentation.h"
#include "data/rows/GameAnimatorClipData.h"
#include "data/rows/GameAnimatorData.h"
#include "actor/state/MirelModel.h"
#include "data/rows/GameSkillActData.h"
#include "data/rows/GameSkillEmitterActData.h"
#include "data/rows/GameSkillLineActData.h"
#include "data/store/LegacyStringHash.h"
#include "data/tables/GameAnimatorClipEventData.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/render/LineRenderer.h"
#include "services/testing/RecordingAssets.h"
#include "services/testing/RecordingPlatform.h"

namespace {

using namespace combattest;

// Instance id of the target spawned in SetUp. A record with this id aims at a living actor; the
// tests use id 0 for a bare point and 99 for an actor that does not exist.
constexpr std::int64_t kWolf = 2;

// One animation event of a test clip: a MirelAnimationEventType value and its time in seconds from
// the start of the clip.
struct ClipEvent {
  int type;
  float time;
};

// The player's clip `name` with the given events, beside the clips added
// before it.
void AddClip(const std::string& name, const std::vector<ClipEvent>& events) {
  // Clips are found through the hash of the model path, so this has to be the path of the player's
  // own model; under another key the caster would not find them.
  const int key = LegacyStringHash::Get("Characters/Players00/pc_humanM_0000/body");
  std::shared_ptr<GameAnimatorData>& data = GameAnimatorData::Caches[key];
  // A reference into the cache, so filling an empty entry stores it there. The entry is made on
  // the first call only, which lets a test add several clips one after the other.
  if (!data) {
    data = std::make_shared<GameAnimatorData>();
    data->key = key;
    data->clipDatas.emplace();
  }
  auto clip = std::make_shared<GameAnimatorClipData>();
  clip->clipNameHash = LegacyStringHash::Get(name);
  // Every clip lasts 1.5 s whatever its events; the rush and total length tests count on this
  // number.
  clip->length = 1.5f;
  // The list exists even when no events are given, so a clip added with {} is a known clip with an
  // empty event list, not one whose list is missing.
  clip->clipEventDatas.emplace();
  for (const ClipEvent& e : events) {
    auto event = std::make_shared<GameAnimatorClipEventData>();
    event->eventType = e.type;
    event->time = e.time;
    clip->clipEventDatas->push_back(event);
  }
  (*data->clipDatas)[clip->clipNameHash] = clip;
}

// An emitter row with its effects, sound and end rotation set to "null"; a test overwrites the one
// it is about. The speed counts hundredths of a unit per second: 1500 flies 15 units a second, so
// the 30 units to the wolf take 2 s.
std::shared_ptr<GameSkillEmitterActData> Emitter(int speed, int flyType = 1) {
  auto row = std::make_shared<GameSkillEmitterActData>();
  row->emitterFlyType = flyType;
  row->flyTypeValue01 = speed;
  row->flyTypeValue03 = 200;
  row->emitterEffect = std::string("null");
  row->emitterEndEffect = std::string("null");
  row->emitter_Fx = std::string("null");
  row->emitterEndEffRotate = std::string("null");
  return row;
}

// A target record. An arrive time of 0 leaves the flight time to distance over speed, while a
// positive one fixes it in seconds. The default type chains the records into one projectile.
MirelEmitterInfoData Info(std::int64_t id, const engine::Vector3& at, float arrive = 0.0f,
                          MirelEmitterInfoDataType type = MirelEmitterInfoDataType::DEFAULT) {
  MirelEmitterInfoData info;
  info.type = type;
  info.target_id = id;
  info.target_pos = at;
  info.arriveTime = arrive;
  return info;
}

class MirelDoSkillManagerTest : public CombatTest {
 protected:
  // The base set-up comes first because it provides the world and the caster the wolf is spawned
  // into. The recording faces are members, so they are already in place when the actors appear,
  // and the two ticks let the actors run before a test starts.
  void SetUp() override {
    CombatTest::SetUp();
    wolf = SpawnOther(kWolf, actortest::kMonsterKey, actortest::kMonsterType, {1, 0, 31});
    skill.Key = kDirectNone;
    Tick(2);
  }

  void TearDown() override {
    // The cache is static and outlives the fixture; without this, a clip added by one test would
    // still be found by the next, and the tests that expect an unknown clip would depend on their
    // order.
    GameAnimatorData::ClearCache();
    CombatTest::TearDown();
  }

  // Null both for no projectile and for several, so one ASSERT_NE on the result also proves that
  // exactly one was launched.
  MirelProjectileItem* Only() const {
    return manager.Projectiles().size() == 1 ? manager.Projectiles().front().Get() : nullptr;
  }

  // Frames of the manager until the projectiles have gone, at most `limit`.
  int FlyOut(int limit) {
    // Returns the 1-based number of the frame after which the list is empty, or -1 when something
    // still flies after `limit` frames. The manager is stepped after the tick, the order
    // UpdateDoSkill asks for. At least one frame runs, even if nothing was in flight.
    for (int i = 1; i <= limit; ++i) {
      Tick();
      manager.UpdateDoSkill();
      if (manager.Projectiles().empty()) return i;
    }
    return -1;
  }

  // The actors get their states and models.
  MirelActorStates states;
  // Each recorder is declared before the scope that points to it. Members are destroyed in reverse
  // order, so the scope ends while its recorder still exists; keep the pairs in this order.
  LoadingActorPresentation presentation;
  ScopedFace<ActorPresentationFace> presentationFace{&presentation};
  RecordingPlatform platform;
  ScopedFace<PlatformFace> platformFace{&platform};
  RecordingAssets assets;
  ScopedFace<AssetsFace> assetsFace{&assets};
  MirelActor* wolf = nullptr;
  MirelSkill skill;
  // Declared last and so destroyed first, while the faces above are still installed.
  MirelDoSkillManager manager;
};

TEST_F(MirelDoSkillManagerTest, AStraightLegWithoutArriveTimeTakesDistanceOverSpeedAndThenPoolsItself) {
  manager.Launch(self->transform(), 0.0f, skill, Emitter(1500), *self, {Info(kWolf, wolf->Position())});
  MirelProjectileItem* item = Only();
  ASSERT_NE(item, nullptr);
  // The first launch fills the pool with 20 and takes one out, leaving 19.
  EXPECT_EQ(manager.PoolCount(), MirelDoSkillManager::kPoolBatch - 1);
  // Two frames take the projectile through its launch wait and target setting, so that it is
  // moving when its state is read.
  for (int i = 0; i < 2; ++i) {
    Tick();
    manager.UpdateDoSkill();
  }
  EXPECT_EQ(item->State(), ProjectileMoveState::UpdateMove);
  // No arrive time was given, so it is derived: 30 units at 15 units a second make 2 s.
  EXPECT_NEAR(item->OriginRemainTime(), 2.0f, 1e-3f);
  const int frames = FlyOut(120);
  // 2 s at 30 ticks a second are 60 frames; the upper bound leaves a few more for the changes of
  // state.
  EXPECT_GE(frames, 60);
  EXPECT_LE(frames, 66);
  EXPECT_EQ(manager.PoolCount(), MirelDoSkillManager::kPoolBatch);
  // A landed projectile is switched off and kept for reuse, not destroyed, which is why `item` may
  // still be read here.
  EXPECT_FALSE(item->sceneObject()->activeSelf());
}

TEST_F(MirelDoSkillManagerTest, MultiTargetRecordsGetOneProjectileEachAndOnlyTheFirstWaits) {
  const auto multi = MirelEmitterInfoDataType::MULTI_TARGET_SAME_TIME;
  // The launch delay of 0.4 s goes to the first record's projectile; the other two start with a
  // wait of 0 although they come from the same call.
  manager.Launch(self->transform(), 0.4f, skill, Emitter(1500), *self,
                 {Info(kWolf, {1, 0, 31}, 0, multi), Info(0, {5, 0, 1}, 1, multi), Info(0, {9, 0, 1}, 1, multi)});
  ASSERT_EQ(manager.Projectiles().size(), 3u);
  const std::vector<float> waits = {0.4f, 0.0f, 0.0f};
  for (std::size_t i = 0; i < 3; ++i) {
    const MirelProjectileItem* item = manager.Projectiles()[i].Get();
    ASSERT_EQ(item->Targets().size(), 1u);
    EXPECT_FLOAT_EQ(item->Targets()[0].waitTime, waits[i]);
    EXPECT_FLOAT_EQ(item->CurRemainTime(), waits[i]);
  }
}

TEST_F(MirelDoSkillManagerTest, DefaultRecordsMakeOneProjectileVisitingEveryTargetInOrder) {
  // The same three targets as default records become three legs of one projectile. The 0.4 s delay
  // is the wait of the first leg, and the later legs follow on without a pause.
  manager.Launch(self->transform(), 0.4f, skill, Emitter(1500), *self,
                 {Info(kWolf, {1, 0, 31}), Info(0, {5, 0, 1}, 0.2f), Info(0, {9, 0, 1}, 0.2f)});
  MirelProjectileItem* item = Only();
  ASSERT_NE(item, nullptr);
  ASSERT_EQ(item->Targets().size(), 3u);
  EXPECT_FLOAT_EQ(item->Targets()[0].waitTime, 0.4f);
  EXPECT_FLOAT_EQ(item->Targets()[1].waitTime, 0.0f);
  EXPECT_FLOAT_EQ(item->Targets()[2].waitTime, 0.0f);
  EXPECT_GT(FlyOut(200), 0);
}

TEST_F(MirelDoSkillManagerTest, NothingLaunchesWithoutRecordsOrStartTransform) {
  // An empty record list and a null start transform are both accepted as input and end the launch
  // without a projectile.
  manager.Launch(self->transform(), 0.0f, skill, Emitter(1500), *self, {});
  manager.Launch(nullptr, 0.0f, skill, Emitter(1500), *self, {Info(kWolf, {1, 0, 31})});
  EXPECT_TRUE(manager.Projectiles().empty());
}

TEST_F(MirelDoSkillManagerTest, ALegToAGoneTargetWithAZeroPointIsSkippedAtOnce) {
  // No actor has id 99 and the record's point is zero, so the first leg has nowhere to go. The
  // second has no actor either, but its non-zero point is enough to fly to.
  manager.Launch(self->transform(), 0.0f, skill, Emitter(1500), *self, {Info(99, {}), Info(0, {5, 0, 1}, 0.5f)});
  MirelProjectileItem* item = Only();
  ASSERT_NE(item, nullptr);
  for (int i = 0; i < 3; ++i) {
    Tick();
    manager.UpdateDoSkill();
  }
  // The index has moved to the second leg after three frames, far fewer than a flight would need,
  // so the first leg was passed over and not flown.
  EXPECT_EQ(item->TargetArrayIndex(), 1);
  EXPECT_EQ(item->State(), ProjectileMoveState::TargetSetting);
}

TEST_F(MirelDoSkillManagerTest, AFlightLongerThanTwentySecondsHidesWithoutItsEndEffect) {
  auto row = Emitter(1500);
  row->emitterEndEffect = std::string("hit01");
  // The arrive time of 30 s is beyond the 20 s a flight may last. Arriving would take 900 frames,
  // more than the 700 allowed below, so the projectile can leave the list in time only by being
  // cut off.
  manager.Launch(self->transform(), 0.0f, skill, row, *self, {Info(0, {1, 0, 60}, 30.0f)});
  MirelProjectileItem* item = Only();
  ASSERT_NE(item, nullptr);
  const int frames = FlyOut(700);
  // 20 s at 30 ticks a second are 600 frames.
  EXPECT_GE(frames, 600);
  EXPECT_LE(frames, 610);
  // The path is built from the row's effect name with a prefix and an extension: "hit01" is asked
  // for as "FXhit01.template". The row names an end effect, so its absence shows that the cut-off
  // skips it.
  EXPECT_FALSE(presentation.Has("PlayAsync FXhit01.template"));
}

TEST_F(MirelDoSkillManagerTest, AnArrivalPlaysTheEndEffectAtTheProjectileForFiveSeconds) {
  auto row = Emitter(1500);
  row->emitterEndEffect = std::string("hit01");
  manager.Launch(self->transform(), 0.0f, skill, row, *self, {Info(0, {1, 0, 4}, 0.2f)});
  // The leg of 0.2 s is about 6 frames, so 30 leave ample room.
  ASSERT_GT(FlyOut(30), 0);
  ASSERT_EQ(presentation.effects.size(), 1u);
  EXPECT_EQ(presentation.effects[0].effectPath, "FXhit01.template");
  EXPECT_FLOAT_EQ(presentation.effects[0].destroyTime, 5.0f);
  EXPECT_TRUE(presentation.effects[0].isCheckIgnoreMaxCnt);
  // The target point has z 4, and the effect is placed where the projectile ended, not at the
  // caster.
  EXPECT_NEAR(presentation.effects[0].pos.z, 4.0f, 1e-3f);
}

TEST_F(MirelDoSkillManagerTest, AProjectileLandsOnTheTargetsHitSocketNearestIt) {
  auto row = Emitter(1500);
  row->emitterEndEffect = std::string("hit01");
  engine::SceneObject* hitSocket = engine::SceneObject::Create("HITMI02", wolf->transform());
  // The socket stands 2 across and 1 up from the wolf's origin, so a projectile that flew to the
  // actor's own position would miss the 0.05 tolerance below by far.
  hitSocket->transform()->SetLocalPosition(engine::Vector3(2, 1, 0));
  presentation.hitSocket = hitSocket->transform();
  manager.Launch(self->transform(), 0.0f, skill, row, *self, {Info(kWolf, wolf->Position(), 0.2f)});
  ASSERT_GT(FlyOut(30), 0);
  ASSERT_EQ(presentation.effects.size(), 1u);
  const engine::Vector3 landed = presentation.effects[0].pos;
  EXPECT_NEAR(engine::Vector3::Distance(landed, hitSocket->transform()->position()), 0.0f, 0.05f)
      << landed.x << "," << landed.y << "," << landed.z;
}

TEST_F(MirelDoSkillManagerTest, TheFlightSoundTravelsWithTheProjectileAndEndsWithIt) {
  auto row = Emitter(1500);
  row->emitter_Fx = std::string("event:/se3d/skill/arrow_fly");
  // This first flight runs before the event is registered with the platform recorder. It must
  // complete as usual, just without a sound.
  manager.Launch(self->transform(), 0.0f, skill, row, *self, {Info(kWolf, wolf->Position())});
  ASSERT_GT(FlyOut(120), 0);
  EXPECT_EQ(platform.Count("CreateAmbienceSound"), 0) << "an unknown event plays nothing";
  platform.knownEvents["event:/se3d/skill/arrow_fly"] = true;
  manager.Launch(self->transform(), 0.0f, skill, row, *self, {Info(kWolf, wolf->Position())});
  MirelProjectileItem* item = Only();
  ASSERT_NE(item, nullptr);
  for (int i = 0; i < 2; ++i) {  // past the launch wait
    Tick();
    manager.UpdateDoSkill();
  }
  ASSERT_EQ(item->PlayingSound(), "event:/se3d/skill/arrow_fly");
  engine::Transform* emitter = item->transform()->Find("sound");
  ASSERT_NE(emitter, nullptr) << "the emitter rides on the projectile";
  // A Ref reads null once its object is destroyed, so it can tell whether the sound object is
  // alive without touching a dead pointer.
  const engine::Ref<engine::SceneObject> held(emitter->sceneObject());
  // Ten frames are well within the 2 s flight, so the sound must still exist.
  Tick(10);
  manager.UpdateDoSkill();
  EXPECT_NE(held.Get(), nullptr);
  ASSERT_GT(FlyOut(120), 0);
  // The sound object is still there when the flight ends in FlyOut; the destruction takes effect
  // with one more tick, and only then does the Ref read null.
  Tick();
  EXPECT_EQ(held.Get(), nullptr) << "the sound ends with the flight";
  EXPECT_TRUE(item->PlayingSound().empty());
}

TEST_F(MirelDoSkillManagerTest, AnEndEffectTurnedToTheTargetSticksInItFacingTheFlight) {
  auto row = Emitter(1500);
  row->emitterEndEffect = std::string("hit01");
  // With "target" the end effect goes through AddArrowEffect, attached to the target, in place of
  // the ordinary effect request at the projectile's position.
  row->emitterEndEffRotate = std::string("target");
  engine::SceneObject* hitSocket = engine::SceneObject::Create("HITMI01", wolf->transform());
  presentation.hitSocket = hitSocket->transform();
  manager.Launch(self->transform(), 0.0f, skill, row, *self, {Info(kWolf, wolf->Position(), 0.2f)});
  ASSERT_GT(FlyOut(30), 0);
  EXPECT_TRUE(presentation.effects.empty()) << "not played at the projectile";
  ASSERT_EQ(presentation.Count("AddArrowEffect"), 1);
  // The index is usable because the assertion above has established that the call was recorded
  // once.
  const std::string& arrow = presentation.calls[static_cast<std::size_t>(presentation.Index("AddArrowEffect"))];
  EXPECT_TRUE(arrow.starts_with("AddArrowEffect(5,FXhit01.template,")) << arrow;
}

TEST_F(MirelDoSkillManagerTest, TheTargetNodeScopeSpreadsHitPointsAcrossXAndHeightOnly) {
  auto row = Emitter(1500);
  // The scope is in hundredths of a unit: 50 allows offsets up to 0.5 to either side.
  row->targetNodeScope = 50;
  // Forty equal records make forty legs of one projectile, each with an offset of its own. With so
  // many, at least one can be expected to lie more than 0.01 off centre.
  std::vector<MirelEmitterInfoData> infos(40, Info(0, {5, 0, 5}, 0.1f));
  manager.Launch(self->transform(), 0.0f, skill, row, *self, infos);
  const MirelProjectileItem* item = Only();
  ASSERT_NE(item, nullptr);
  bool spread = false;
  for (const TargetInfo& leg : item->Targets()) {
    EXPECT_LE(std::fabs(leg.targetAddPos.x), 0.5f);
    EXPECT_LE(std::fabs(leg.targetAddPos.y), 0.5f);
    // Depth stays untouched, so the comparison is exact.
    EXPECT_EQ(leg.targetAddPos.z, 0.0f);
    spread = spread || std::fabs(leg.targetAddPos.x) > 0.01f;
  }
  EXPECT_TRUE(spread);
}

TEST_F(MirelDoSkillManagerTest, ALinePullWaitsFliesToTheTargetWaitsAndFliesBack) {
  AddClip("pull01", {{MirelAnimationEventType::BEGIN_PULLING_LINE, 0.2f},
                     {MirelAnimationEventType::BEGIN_PULLING_LINE_HIT, 0.5f},
                     {MirelAnimationEventType::BEGIN_PULLING_LINE_RETURN, 0.9f},
                     {MirelAnimationEventType::END_PULLING_LINE, 1.2f}});
  auto line = std::make_shared<GameSkillLineActData>();
  line->lineTargetNode = std::string("center");
  line->lineReturnNode = std::string("center");
  // Kept in a variable so the test can see that the added return leg does not reach the caller's
  // list.
  std::vector<MirelEmitterInfoData> infos = {Info(kWolf, {1, 0, 31})};
  manager.LaunchLinePulling(skill, "pull01", line, *self, infos);
  EXPECT_EQ(infos.size(), 1u);
  MirelProjectileItem* item = Only();
  ASSERT_NE(item, nullptr);
  ASSERT_EQ(item->Targets().size(), 2u);
  const TargetInfo& out = item->Targets()[0];
  const TargetInfo& back = item->Targets()[1];
  // The legs come from differences of the four event times: wait until 0.2, fly 0.5 - 0.2 = 0.3,
  // hold 0.9 - 0.5 = 0.4, fly back 1.2 - 0.9 = 0.3.
  EXPECT_NEAR(out.waitTime, 0.2f, 1e-5f);
  EXPECT_NEAR(out.arriveTime, 0.3f, 1e-5f);
  EXPECT_NEAR(back.waitTime, 0.4f, 1e-5f);
  EXPECT_NEAR(back.arriveTime, 0.3f, 1e-5f);
  // The second leg is the one the manager appended; it leads back to the caster itself.
  EXPECT_EQ(back.targetId, self->InstanceID());
  EXPECT_EQ(item->Type(), ProjectileType::PullEmitter);
  const int frames = FlyOut(60);
  // 1.2 s of legs and waits, and a frame for each change of state.
  EXPECT_GE(frames, 36);
  // The 1.2 s alone are 36 frames; the rest is room for the state changes.
  EXPECT_LE(frames, 45);
}

// The line's head waits on the caster's socket, leaves it with the first
// leg and is drawn to from there by the body; both go with the projectile,
// and the loads of a projectile that is put away are dropped.
TEST_F(MirelDoSkillManagerTest, APullLinesHeadAndBodyFollowTheFlightAndGoWithIt) {
  AddClip("pull01", {{MirelAnimationEventType::BEGIN_PULLING_LINE, 0.2f},
                     {MirelAnimationEventType::BEGIN_PULLING_LINE_HIT, 0.5f},
                     {MirelAnimationEventType::BEGIN_PULLING_LINE_RETURN, 0.9f},
                     {MirelAnimationEventType::END_PULLING_LINE, 1.2f}});
  auto line = std::make_shared<GameSkillLineActData>();
  line->lineTargetNode = std::string("center");
  line->lineReturnNode = std::string("center");
  line->lineRecourceHead = std::string("FX/line_head");
  line->lineRecourceBody = std::string("FX/line_body");
  // The recorder keeps the load callbacks instead of answering them, so the test can hand over its
  // own objects at a chosen moment, here while the projectile is still waiting.
  assets.holdInstances = true;
  manager.LaunchLinePulling(skill, "pull01", line, *self, {Info(kWolf, {1, 0, 31})});
  MirelProjectileItem* item = Only();
  ASSERT_NE(item, nullptr);
  ASSERT_EQ(assets.pendingInstances.size(), 2u);
  EXPECT_EQ(assets.pendingInstances[0].first, "FX/line_head.template");
  EXPECT_EQ(assets.pendingInstances[1].first, "FX/line_body.template");
  engine::SceneObject* head = engine::SceneObject::Create("head");
  engine::SceneObject* body = engine::SceneObject::Create("body");
  engine::LineRenderer* drawn = body->AddComponent<engine::LineRenderer>();
  // The requests were asserted in the order head, body; each callback must get the object that
  // belongs to it.
  assets.pendingInstances[0].second(head);
  assets.pendingInstances[1].second(body);
  // The target of the return leg is the caster's socket, which is also where the head waits and
  // where the line begins.
  const engine::Transform* casterSocket = item->Targets()[1].targetTransform.Get();
  ASSERT_NE(casterSocket, nullptr);
  EXPECT_EQ(head->transform()->parent(), casterSocket);
  // Both parts stay hidden during the wait, although they are already loaded and attached.
  EXPECT_FALSE(head->activeSelf());
  EXPECT_FALSE(body->activeSelf());
  EXPECT_EQ(body->transform()->parent(), item->transform());
  EXPECT_EQ(item->LineHead(), head);
  EXPECT_EQ(item->LineBody(), drawn);

  // Past the 0.2 s wait the head flies on its own and the body draws the line.
  for (int i = 0; i < 12; ++i) {
    Tick();
    manager.UpdateDoSkill();
  }
  // Twelve ticks are 0.4 s: after the wait of 0.2 s and before the hit at 0.5 s, so the first leg
  // is under way.
  ASSERT_EQ(item->State(), ProjectileMoveState::UpdateMove);
  EXPECT_TRUE(head->activeSelf());
  EXPECT_EQ(head->transform()->parent(), nullptr);
  EXPECT_TRUE(body->activeSelf());
  ASSERT_EQ(drawn->positionCount(), 2);
  // The line has two points: the caster's socket at one end and the head at the other, taken from
  // their positions in the same frame.
  EXPECT_EQ(drawn->GetPosition(0), casterSocket->position());
  EXPECT_EQ(drawn->GetPosition(1), head->transform()->position());

  // The id is read while the projectile flies, since it names the owner under which its pending
  // loads are dropped later.
  const int id = item->sceneObject()->GetInstanceID();
  const engine::Ref<engine::SceneObject> heldHead(head);
  const engine::Ref<engine::SceneObject> heldBody(body);
  EXPECT_GT(FlyOut(60), 0);
  // Either state is accepted, because an object marked for destruction may still exist until its
  // frame is over.
  EXPECT_TRUE(!heldHead.Get() || heldHead.Get()->IsDestroying());
  EXPECT_TRUE(!heldBody.Get() || heldBody.Get()->IsDestroying());
  EXPECT_TRUE(assets.Has("DropPendingLoads(" + std::to_string(id) + ")"));
}

TEST_F(MirelDoSkillManagerTest, ALinePullWithoutPullTimesOrTargetLaunchesNothing) {
  auto line = std::make_shared<GameSkillLineActData>();
  line->lineTargetNode = std::string("center");
  line->lineReturnNode = std::string("center");
  // A clip that is known but has no events gives no pull times, just like the unknown name in the
  // second call.
  AddClip("swing01", {});
  manager.LaunchLinePulling(skill, "swing01", line, *self, {Info(kWolf, {1, 0, 31})});
  manager.LaunchLinePulling(skill, "unknown", line, *self, {Info(kWolf, {1, 0, 31})});
  // An empty clip name does give times, all zero, so this call passes the check on the times and
  // has to stop at the target, since no actor has id 99.
  manager.LaunchLinePulling(skill, "", line, *self, {Info(99, {1, 0, 31})});
  EXPECT_TRUE(manager.Projectiles().empty());
  // All three calls gave up before asking for a projectile, so the pool was never filled.
  EXPECT_EQ(manager.PoolCount(), 0) << "the pool is made on the first launch only";
}

TEST_F(MirelDoSkillManagerTest, PullTimesOfAClipAreTheLastEventOfEachKind) {
  AddClip("pull02", {{MirelAnimationEventType::BEGIN_PULLING_LINE, 0.1f},
                     {MirelAnimationEventType::BEGIN_PULLING_LINE, 0.3f},
                     {MirelAnimationEventType::END_PULLING_LINE, 1.0f}});
  Tick();
  const auto times = MirelDoSkillManager::GetPullingEventData(*self, "pull02");
  ASSERT_TRUE(times.has_value());
  // Two begin events are in the clip, and the later entry replaces the earlier one: 0.3, not 0.1.
  EXPECT_FLOAT_EQ((*times)[0], 0.3f);
  // The clip has no hit event. Such a time stays 0 and does not make the whole result empty.
  EXPECT_FLOAT_EQ((*times)[1], 0.0f);
  EXPECT_FLOAT_EQ((*times)[3], 1.0f);
  const auto none = MirelDoSkillManager::GetPullingEventData(*self, "null");
  // "null" yields a value full of zeros, unlike an unknown clip, which yields no value; callers
  // must keep the two apart.
  ASSERT_TRUE(none.has_value());
  EXPECT_FLOAT_EQ((*none)[3], 0.0f);
}

TEST_F(MirelDoSkillManagerTest, SkillEffectsArePlacedByTargetType) {
  // The skill's aim point differs from both actors' positions, so each row of the table can be met
  // by its own placement alone.
  skill.TargetPosition = engine::Vector3(3, 0, 3);
  skill.TargetAID = kWolf;
  skill.skillDistanceType = SkillDistanceType::TargetCircle;
  struct Case {
    int type;
    std::string socket;
    engine::Vector3 pos;
    bool plays;
  };
  // The selected position is expected 0.1 above the aim point, while the target position lies
  // exactly on it. NONE is a valid argument that plays nothing.
  const std::vector<Case> cases = {
      {SkillEffectTargetType::MYSELF_POSITION, "", self->Position(), true},
      {SkillEffectTargetType::TARGET_POSITION, "", {3, 0, 3}, true},
      {SkillEffectTargetType::SELECT_POSITION, "", {3, 0.1f, 3}, true},
      {SkillEffectTargetType::TARGET_SOCKET, "position", wolf->Position(), true},
      {SkillEffectTargetType::NONE, "", {}, false},
  };
  // The placements local to the actor's root object land where they are
  // meant in the world, wherever the actor stands.
  engine::Transform* holder = self->transform()->parent();
  ASSERT_NE(holder, nullptr);
  for (const Case& c : cases) {
    // Emptied for each case, so index 0 is the request of the current one.
    presentation.effects.clear();
    manager.PlaySkillEffect(c.type, SkillEffectRotateType::NONE, self, &skill, c.socket, "FX/a.template", 2.0f,
                            nullptr, "skill01");
    ASSERT_EQ(presentation.effects.size(), c.plays ? 1u : 0u) << c.type;
    if (!c.plays) continue;
    const ActorPresentationFace::EffectRequest& effect = presentation.effects[0];
    EXPECT_EQ(effect.parent, holder) << c.type;
    ASSERT_TRUE(effect.isLocalPos) << c.type;
    // The request holds a position local to the root object; it is turned back into world space
    // before it is compared with the expected point.
    const engine::Vector3 world = effect.parent->TransformPoint(effect.pos);
    EXPECT_NEAR((world - c.pos).Magnitude(), 0.0f, 1e-4f) << c.type;
    EXPECT_FLOAT_EQ(effect.destroyTime, 2.0f) << c.type;
  }
}

// An effect at the caster's position faces the way the caster faces.
TEST_F(MirelDoSkillManagerTest, AnEffectAtTheCastersPositionTurnsWithTheCaster) {
  self->ActorTransform()->SetRotationDegree(90.0f, true);
  manager.PlaySkillEffect(SkillEffectTargetType::MYSELF_POSITION, SkillEffectRotateType::NONE, self, &skill, "",
                          "FX/a.template", 2.0f, nullptr, "skill01");
  ASSERT_EQ(presentation.effects.size(), 1u);
  const ActorPresentationFace::EffectRequest& effect = presentation.effects[0];
  ASSERT_NE(effect.parent, nullptr);
  // The requested rotation is local as well, so the parent's rotation is applied first to get the
  // direction seen in the world.
  const engine::Quaternion world = effect.parent->rotation() * effect.rot;
  EXPECT_NEAR(world.EulerAngles().y, 90.0f, 0.5f);
}

TEST_F(MirelDoSkillManagerTest, ATowerEffectStaysFifteenSecondsAndEmptyPathsOrLoadingPlayNothing) {
  self->SetActorTypeValue(ActorType::TOWER);
  manager.PlaySkillEffect(SkillEffectTargetType::MYSELF_POSITION, 0, self, nullptr, "", "FX/a.template", 2.0f,
                          nullptr, "skill01");
  ASSERT_EQ(presentation.effects.size(), 1u);
  // The 2 s asked for are overridden by kTowerEffectSeconds because the actor is a tower.
  EXPECT_FLOAT_EQ(presentation.effects[0].destroyTime, 15.0f);
  manager.PlaySkillEffect(SkillEffectTargetType::MYSELF_POSITION, 0, self, nullptr, "", "", 2.0f, nullptr, "x");
  core.loadingScreenShowing = true;
  manager.PlaySkillEffect(SkillEffectTargetType::MYSELF_POSITION, 0, self, nullptr, "", "FX/a.template", 2.0f,
                          nullptr, "x");
  // Still the one effect from the first call: neither the empty path nor the call during the
  // loading screen added another.
  EXPECT_EQ(presentation.effects.size(), 1u);
}

TEST_F(MirelDoSkillManagerTest, StopSkillEffectWithAPositionSocketStopsMatchingEffectsUnderTheRoot) {
  // Effects placed at positions sit under the actor's root object.
  engine::Transform* holder = self->transform()->parent();
  ASSERT_NE(holder, nullptr);
  // The object's name carries a "(Clone)" suffix, while the stop call names just "eff_hit01"; the
  // match has to allow for that.
  engine::SceneObject* hit = engine::SceneObject::Create("eff_hit01(Clone)", holder);
  engine::SceneObject* other = engine::SceneObject::Create("eff_other", holder);
  // The socket name "position" sends the search to the root object, even though the target type
  // given is a socket of the actor.
  manager.StopSkillEffect(SkillEffectTargetType::MYSELF_SOCKET, *self, "position", "eff_hit01", 0.0f);
  EXPECT_TRUE(hit->IsDestroying());
  EXPECT_FALSE(other->IsDestroying());
}

// A laser command's emitters as its last clip starts: emitter i leaves at
// hit i from its own socket; a row without a socket and a row past the hit
// times launch nothing.
TEST_F(MirelDoSkillManagerTest, ALasersEmittersLeaveAtTheirHitTimesFromTheirOwnSockets) {
  engine::SceneObject* hand = engine::SceneObject::Create("R_Hand");
  engine::SceneObject* left = engine::SceneObject::Create("L_Hand");
  // Two sockets are known to the model. The rows of this skill name three, so the middle row finds
  // none and stays on the ground.
  presentation.namedSockets["R_Hand"] = hand->transform();
  presentation.namedSockets["L_Hand"] = left->transform();
  MirelActorEvent command;
  command.value = 160;
  command.targetInstanceId = kWolf;
  command.targetLocation.clientCoord = wolf->Position();
  // The targets the plan carries: the command's one target.
  const std::vector<MirelEmitterInfoData> targets{Info(kWolf, wolf->Position())};
  manager.LaunchEmitters(*self, command, {0.25f, 0.5f}, targets);
  const MirelProjectileItem* item = Only();
  ASSERT_NE(item, nullptr);
  ASSERT_FALSE(item->Targets().empty());
  EXPECT_FLOAT_EQ(item->Targets().front().waitTime, 0.25f);
  EXPECT_EQ(item->Targets().front().targetId, kWolf);
  // Empties the list, so that the count of 2 below comes from the second launch alone.
  FlyOut(200);
  // With a time for the third row, it leaves at its own.
  manager.LaunchEmitters(*self, command, {0.25f, 0.5f, 0.75f}, targets);
  // The first and the third row fly. The third takes 0.75, the time at its own index, so the
  // skipped row does not shift the times.
  ASSERT_EQ(manager.Projectiles().size(), 2u);
  EXPECT_FLOAT_EQ(manager.Projectiles().back().Get()->Targets().front().waitTime, 0.75f);
  // Without targets nothing flies.
  manager.LaunchEmitters(*self, command, {0.25f, 0.5f, 0.75f}, {});
  // The count is unchanged from the launch before, as an empty target list adds nothing.
  EXPECT_EQ(manager.Projectiles().size(), 2u);
}

// The rush clips are the active act row's of the actor's current skill: a
// clip "null", a skill without an act row or an actor without a current
// skill play nothing and measure 0.
TEST_F(MirelDoSkillManagerTest, TheRushClipsAreThoseOfTheActorsCurrentSkill) {
  AddClip("rush_go", {});
  AddClip("rush_run", {});
  const auto rushing = std::make_shared<MirelSkill>();
  rushing->Key = 161;
  rushing->ActiveSkillActData = std::make_shared<GameSkillActData>();
  rushing->ActiveSkillActData->skillRushStartRes = std::string("rush_go");
  rushing->ActiveSkillActData->skillRushRes = std::string("rush_run");
  rushing->ActiveSkillActData->skillRushEndRes = std::string("null");
  MirelModel* model = self->sceneObject()->GetComponent<MirelModel>();
  ASSERT_NE(model, nullptr);

  // Without a current skill the rush calls must neither change the animation nor fail, and the
  // length is 0.
  self->SetCurrentSkill(nullptr);
  MirelDoSkillManager::DoPlayAniStartRush(*self);
  EXPECT_NE(model->CurAnimName(), "rush_go");
  EXPECT_FLOAT_EQ(MirelDoSkillManager::GetRushStartAnimLength(*self), 0.0f);

  self->SetCurrentSkill(rushing);
  // 1.5 s is the length AddClip gives each clip.
  EXPECT_FLOAT_EQ(MirelDoSkillManager::GetRushStartAnimLength(*self), 1.5f);
  EXPECT_FLOAT_EQ(MirelDoSkillManager::GetRushLoopAnimLength(*self), 1.5f);
  EXPECT_FLOAT_EQ(MirelDoSkillManager::GetRushEndAnimLength(*self), 0.0f);
  MirelDoSkillManager::DoPlayAniStartRush(*self);
  EXPECT_EQ(model->CurAnimName(), "rush_go");
  MirelDoSkillManager::DoPlayAniLoopRush(*self);
  EXPECT_EQ(model->CurAnimName(), "rush_run");
  MirelDoSkillManager::DoPlayAniEndRush(*self);
  EXPECT_EQ(model->CurAnimName(), "rush_run") << "an end clip \"null\" plays nothing";

  // The skill remains current but loses its act row, which gives 0 just as having no skill does.
  rushing->ActiveSkillActData = nullptr;
  EXPECT_FLOAT_EQ(MirelDoSkillManager::GetRushLoopAnimLength(*self), 0.0f);
  self->SetCurrentSkill(nullptr);
}

// A skill's whole length is its ready, cast and fire clips by its act row,
// a clip "null" counting nothing; a skill without an act row lasts 0.
TEST_F(MirelDoSkillManagerTest, ASkillsTotalLengthAddsItsReadyCastAndFireClips) {
  AddClip("rush_go", {});
  AddClip("rush_run", {});
  // 3.0 s is two clips of 1.5 s; the "null" one adds nothing.
  EXPECT_FLOAT_EQ(MirelDoSkillManager::GetSkillTotalLengthFromSkillKey(*self, 170), 3.0f);
  EXPECT_FLOAT_EQ(MirelDoSkillManager::GetSkillTotalLengthFromSkillKey(*self, 424242), 0.0f);
}

}  // namespace
