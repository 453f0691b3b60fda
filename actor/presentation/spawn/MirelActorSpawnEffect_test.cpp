/*
 * Tests the start fraction alone on a table of cases, then whole spawns on a loaded self actor.
 * The fixture loads the actor and builds the spawn object, so a test chooses only the clip name,
 * the time left and the delay. Each spawn test then steps frames and watches the actor's flags,
 * the model's animation state or the life of the spawn object. That object is held by a Ref, which
 * reads as null once the object is destroyed.
 */
#include "actor/presentation/spawn/MirelActorSpawnEffect.h"

#include <limits>

#include "actor/ActorCodes.h"
#include "actor/AnimationState.h"
#include "actor/presentation/testing/PresentationTestBed.h"
#include "actor/state/MirelActorStates.h"
#include "actor/state/MirelModel.h"
#include "actor/MirelAnimationEventType.h"
#include "data/rows/GameAnimatorClipData.h"
#include "data/rows/GameAnimatorData.h"
#include "data/store/LegacyStringHash.h"
#include "data/tables/GameAnimatorClipEventData.h"
#include "engine/anim/Animator.h"
#include "engine/assets/Asset.h"
#include "engine/core/SceneObject.h"
#include "services/testing/RecordingContentRows.h"
#include "actor/MirelControlActor.h"

namespace presentation_test {
namespace {

TEST(MirelActorSpawnEffectRateTest, TheStartFractionIsTheShareOfTheAnimationAlreadyGone) {
  struct Case {
    const char* what;
    float total, delay, played, rate;
  };
  const float nan = std::numeric_limits<float>::quiet_NaN();
  // In the "all gone" row, 1 - (3.5 - 9) / 3 is about 2.83 and is clamped to 1. In the "no clip"
  // row the total equals the delay, so nothing is divided. The last row fails the comparison with
  // 0 and keeps the rate at 0.
  const Case cases[] = {
      // 0.5 s delay and a 3 s clip, added with 2 s left: 1.5 s gone.
      {"part-way", 3.5f, 0.5f, 1.5f, 1.0f / 3.0f},
      // Added with 4 s left: nothing gone.
      {"from the start", 3.5f, 0.5f, 0.0f, 0.0f},
      {"all gone", 3.5f, 0.5f, 9.0f, 1.0f},
      {"no clip", 0.5f, 0.5f, 0.2f, 0.0f},
      {"not a number", nan, 0.5f, 0.2f, 0.0f},
  };
  for (const Case& c : cases) {
    EXPECT_NEAR(MirelActorSpawnEffect::StartRate(c.total, c.delay, c.played), c.rate, 1e-6) << c.what;
  }
}

class MirelActorSpawnEffectTest : public PresentationTestBed {
 protected:
  MirelActorStates states;

  MirelControlActor* LoadedSelf() {
    MirelControlActor* self = SpawnSelf(engine::Vector3(1, 0, 1));
    // EXPECT rather than ASSERT, because a fatal assertion returns without a value and this method
    // returns the actor.
    EXPECT_TRUE(FramesUntil([&] { return self->Model().IsLoadedBaseModel(); }));
    return self;
  }

  // The spawn object as the actor manager makes it.
  engine::Ref<engine::SceneObject> StartSpawn(MirelActor& actor, const std::string& anim, float remain, float delay) {
    engine::SceneObject* object = engine::SceneObject::Create("SpawnPlay" + std::to_string(actor.InstanceID()));
    // Kept inactive until the effect has its values and the actor its link, so that Start cannot
    // run on a half-made spawn. Activation must stay the last step.
    object->SetActive(false);
    // The braces begin with the time left, then the clip name, then the start delay.
    ActorPresentationFace::Get().AddSpawnEffect(*object, actor, {remain, anim, delay, 0.0f});
    actor.linkSpawn = object;
    object->SetActive(true);
    return engine::Ref<engine::SceneObject>(object);
  }
  RecordingContentRows contentRowsDouble_;
  // Declared after the double it points to, so it is destroyed first and does not outlive it.
  ScopedFace<ContentRowsFace> contentRowsDoubleFace{&contentRowsDouble_};
};

TEST_F(MirelActorSpawnEffectTest, ATimedSpawnHoldsTheActorAsSpawningUntilItsTimeIsOverThenEnds) {
  MirelControlActor* self = LoadedSelf();
  // Hidden first, so that the moment the effect shows the actor can be seen.
  self->SetRender(false, ModelRenderType::SKILL);
  auto spawn = StartSpawn(*self, "spawn_rise", 1.0f, 0.3f);
  ASSERT_TRUE(spawn.Get()->GetComponent<MirelActorSpawnEffect>());
  // The spawning flag goes up before the start delay is waited out, which is why the actor is
  // still hidden at this point.
  ASSERT_TRUE(FramesUntil([&] { return self->IsSpawning(); }, 10));
  // The clip has no visible event: the actor shows when the animation starts,
  // after the start delay.
  EXPECT_FALSE(self->IsRender(ModelRenderType::SKILL));
  ASSERT_TRUE(FramesUntil([&] { return self->IsRender(ModelRenderType::SKILL); }, 30));
  auto* model = dynamic_cast<MirelModel*>(self->Model().Animated());
  ASSERT_TRUE(model);
  // Showing the actor, setting the spawn state and dropping the link happen in one stretch of the
  // routine with no wait between them, so all three hold in the same frame. The spawning flag
  // stays up until the time is over.
  EXPECT_EQ(model->GetCurAnimState(), AnimationState::SPAWN);
  EXPECT_FALSE(self->linkSpawn.Get());
  EXPECT_TRUE(self->IsSpawning());
  // 1 - 0.3 s later the spawn is over and its object is gone.
  ASSERT_TRUE(FramesUntil([&] { return !spawn.Get(); }, 40));
  EXPECT_FALSE(self->IsSpawning());
}

// A spawn clip that shows the actor by its own visible event keeps it hidden
// when the animation starts, until the event comes.
TEST_F(MirelActorSpawnEffectTest, AClipWithAVisibleEventShowsTheActorOnlyWhenTheEventComes) {
  MirelControlActor* self = LoadedSelf();
  auto* model = dynamic_cast<MirelModel*>(self->Model().Animated());
  ASSERT_TRUE(model);
  ASSERT_TRUE(FramesUntil([&] { return model->Animator() != nullptr; }, 10));
  // The controller may be a scene object or an asset; the cast that succeeds gives the name under
  // which the animator's data is cached.
  const auto* controller = dynamic_cast<const engine::Object*>(model->Animator()->runtimeAnimatorController());
  ASSERT_TRUE(controller);
  std::string name;
  if (const auto* object = dynamic_cast<const engine::SceneObject*>(controller)) name = object->name();
  if (const auto* asset = dynamic_cast<const engine::Asset*>(controller)) name = asset->name();
  ASSERT_FALSE(name.empty());
  // A reference into the static cache: the lookup makes an empty entry when there is none. The
  // flag below records that, so the cleanup knows whether to remove the whole entry or just the
  // added clip.
  GameAnimatorData::Ptr& data = GameAnimatorData::Caches[LegacyStringHash::Get(name)];
  const bool added = !data;
  if (added) data = std::make_shared<GameAnimatorData>();
  if (!data->clipDatas) data->clipDatas.emplace();
  auto clip = std::make_shared<GameAnimatorClipData>();
  clip->clipNameHash = LegacyStringHash::Get("spawn_show");
  clip->length = 1.0f;
  clip->clipEventDatas.emplace();
  const std::pair<int, const char*> events[] = {{MirelAnimationEventType::VISIBLE, "OnVisible"},
                                                {MirelAnimationEventType::END, "OnEndAnim"}};
  for (const auto& [type, eventName] : events) {
    auto event = std::make_shared<GameAnimatorClipEventData>();
    event->eventType = type;
    event->eventName = std::string(eventName);
    // The visible event sits at 0.5 s and the end event at 1 s, the end of the clip.
    event->time = type == MirelAnimationEventType::VISIBLE ? 0.5f : 1.0f;
    clip->clipEventDatas->push_back(event);
  }
  (*data->clipDatas)[clip->clipNameHash] = clip;

  self->SetRender(false, ModelRenderType::SKILL);
  // The total is 1 s and 1.5 s are left, so nothing counts as gone: the clip starts at fraction 0
  // and its visible event is still 0.5 s away.
  auto spawn = StartSpawn(*self, "spawn_show", 1.5f, 0.0f);
  ASSERT_TRUE(FramesUntil([&] { return model->GetCurAnimState() == AnimationState::SPAWN; }, 10));
  EXPECT_FALSE(self->IsRender(ModelRenderType::SKILL)) << "the clip shows the actor itself";
  Frame(5);
  EXPECT_FALSE(self->IsRender(ModelRenderType::SKILL));
  EXPECT_TRUE(FramesUntil([&] { return self->IsRender(ModelRenderType::SKILL); }, 20)) << "at the event, 0.5 s in";

  // The cache outlives this test, so the clip must go. It is erased before the entry, since the
  // reference is dead once the entry is erased.
  data->clipDatas->erase(clip->clipNameHash);
  if (added) GameAnimatorData::Caches.erase(LegacyStringHash::Get(name));
}

TEST_F(MirelActorSpawnEffectTest, AnEmptyAnimationPlaysTheDefaultSpawnAndEndsAtOnce) {
  MirelControlActor* self = LoadedSelf();
  auto spawn = StartSpawn(*self, "", 1.0f, 0.0f);
  // The branch for an empty name ends without waiting, so the 1 s of time left plays no part.
  ASSERT_TRUE(FramesUntil([&] { return !spawn.Get(); }, 10));
  EXPECT_FALSE(self->linkSpawn.Get());
  // The default entrance holds the actor for its own short time.
  EXPECT_TRUE(self->IsSpawning());
}

TEST_F(MirelActorSpawnEffectTest, AModelWithoutAnAnimatorForSixtySecondsEndsTheSpawnAndShowsTheActor) {
  MirelControlActor* self = LoadedSelf();
  auto* model = dynamic_cast<MirelModel*>(self->Model().Animated());
  ASSERT_TRUE(model);
  ASSERT_TRUE(FramesUntil([&] { return model->Animator() != nullptr; }, 10));
  // The base model stays loaded, so the poll in Start passes and PlayRoutine begins; its own wait
  // also asks for an animator and can end only by the time limit.
  engine::Object::DestroyImmediate(model->Animator());
  self->SetRender(false, ModelRenderType::SKILL);
  auto spawn = StartSpawn(*self, "spawn_rise", 5.0f, 0.0f);
  ASSERT_TRUE(FramesUntil([&] { return self->IsSpawning(); }, 10));
  // One second past the 60 s limit. The 5 s of spawn time do not matter, because they are not
  // counted until the model is ready.
  driver.StepSeconds(61.0);
  Frame();
  EXPECT_FALSE(spawn.Get());
  EXPECT_FALSE(self->IsSpawning());
  EXPECT_TRUE(self->IsRender(ModelRenderType::SKILL));
}

TEST_F(MirelActorSpawnEffectTest, AnAnimatorThatCullsWhenUnseenAnimatesThroughTheSpawnAndCullsAgainAfter) {
  MirelControlActor* self = LoadedSelf();
  auto* model = dynamic_cast<MirelModel*>(self->Model().Animated());
  ASSERT_TRUE(model);
  ASSERT_TRUE(FramesUntil([&] { return model->Animator() != nullptr; }, 10));
  engine::Animator* animator = model->Animator();
  // Set before the spawn, because the routine looks at the mode only once, when the animation
  // starts.
  animator->SetCullingMode(engine::Animator::CullingMode::CullCompletely);
  auto spawn = StartSpawn(*self, "spawn_rise", 1.0f, 0.0f);
  ASSERT_TRUE(FramesUntil([&] { return model->GetCurAnimState() == AnimationState::SPAWN; }, 10));
  EXPECT_EQ(animator->cullingMode(), engine::Animator::CullingMode::AlwaysAnimate);
  ASSERT_TRUE(FramesUntil([&] { return !spawn.Get(); }, 60));
  // The old mode comes back before the spawn object is destroyed, so it can be checked as soon as
  // the object is gone.
  EXPECT_EQ(animator->cullingMode(), engine::Animator::CullingMode::CullCompletely);
  EXPECT_FALSE(self->IsSpawning());
}

TEST_F(MirelActorSpawnEffectTest, AnActorBackInThePoolWhenTheDelayIsOverIsLeftAlone) {
  MirelControlActor* self = LoadedSelf();
  auto* model = dynamic_cast<MirelModel*>(self->Model().Animated());
  ASSERT_TRUE(model);
  ASSERT_TRUE(FramesUntil([&] { return model->Animator() != nullptr; }, 10));
  self->SetRender(false, ModelRenderType::SKILL);
  // The 2 s delay leaves time to mark the actor as pooled while the routine is waiting.
  auto spawn = StartSpawn(*self, "spawn_rise", 5.0f, 2.0f);
  ASSERT_TRUE(FramesUntil([&] { return self->IsSpawning(); }, 10));
  self->Context().IsContainPool = true;
  ASSERT_TRUE(FramesUntil([&] { return !spawn.Get(); }, 200));
  // The check after the delay comes before the calls that show and animate the actor, so neither
  // has happened.
  EXPECT_FALSE(self->IsRender(ModelRenderType::SKILL));
  EXPECT_NE(model->GetCurAnimState(), AnimationState::SPAWN);
  self->Context().IsContainPool = false;
}

TEST_F(MirelActorSpawnEffectTest, UnloadAllDestroysEverySpawnObject) {
  MirelControlActor* self = LoadedSelf();
  auto first = StartSpawn(*self, "spawn_rise", 10.0f, 0.0f);
  // One not yet started (its object still inactive) goes too.
  engine::SceneObject* waiting = engine::SceneObject::Create("SpawnPlay2");
  waiting->SetActive(false);
  // Set up by hand, because StartSpawn would activate the object. The search for effects has to
  // take in inactive objects to find this one.
  ActorPresentationFace::Get().AddSpawnEffect(*waiting, *self, {10.0f, "spawn_rise", 0.0f, 0.0f});
  engine::Ref<engine::SceneObject> second(waiting);
  ActorPresentationFace::Get().UnloadAllSpawnEffects();
  Frame();
  EXPECT_FALSE(first.Get());
  EXPECT_FALSE(second.Get());
}

}  // namespace
}  // namespace presentation_test
