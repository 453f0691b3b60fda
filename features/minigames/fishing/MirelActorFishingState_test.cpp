/*
 * Checks the fishing state's step timing, what becomes of fish that load late, and the fish's own
 * change between struggling and swimming. The fixture gives an actor five fishing clips of known
 * length and routes fish loads to a RecordingAssets of its own, which either makes the object at
 * once or holds it until told to complete. Time is driven by hand, through UpdateState for the
 * actor's steps and through the driver for the fish.
 */
#include "features/minigames/fishing/MirelActorFishingState.h"

#include <gtest/gtest.h>

#include <optional>

#include "actor/ActorCodes.h"
#include "actor/MirelActor.h"
#include "actor/state/MirelModel.h"
#include "actor/testing/ActorTestFixture.h"
#include "actor/testing/AnimatorClips.h"
#include "engine/math/Random.h"
#include "features/minigames/fishing/MirelFishActor.h"
#include "services/testing/RecordingAssets.h"

namespace {

using namespace actortest;

class FishingStateTest : public ActorTest {
 protected:
  void SetUp() override {
    ActorTest::SetUp();
    AddClips("Monster/wolf", {{"idle01", 2.0f},
                                       {"fishing_start", 0.5f},
                                       {"fishing_idle", 1.0f},
                                       {"fishing_skill01_ready", 0.4f},
                                       {"fishing_skill01_cast", 0.6f},
                                       {"fishing_skill01_fire", 0.8f}});
    self = LoadedMonster();
    // The model the actor's state table gives it.
    if (!self->sceneObject()->GetComponent<MirelModel>()) self->sceneObject()->AddComponent<MirelModel>();
    // The fish come through assets of the test's own; the actor's model
    // loaded through the field's.
    assetsFace.emplace(&assets);
    state = std::make_unique<MirelActorFishingState>(MirelActorStateType::Fishing, *self);
    for (const DataFish& f : state->m_listFishData) assets.instantiable.insert(f.ModelPath);
    // A fixed seed makes the choice of fish and its random durations repeat from run to run.
    engine::Random::InitState(3);
  }
  void TearDown() override {
    // The state goes first, while the assets face and the actor it refers to are still there.
    state.reset();
    assetsFace.reset();
    ActorTest::TearDown();
  }

  MirelModel* Model() { return state->Model(); }

  RecordingAssets assets;
  std::optional<ScopedFace<AssetsFace>> assetsFace;
  MirelActor* self = nullptr;
  std::unique_ptr<MirelActorFishingState> state;
};

TEST_F(FishingStateTest, ACastRunsTheFiveStepsByTheirClipsAndCatchesAFish) {
  ASSERT_NE(Model(), nullptr);
  state->EnterState();
  EXPECT_EQ(state->GetCurState(), FISHING_STATE::START);
  EXPECT_EQ(Model()->CurAnimName(), "fishing_start");
  EXPECT_FLOAT_EQ(state->m_DurationAni, 0.5f);
  ASSERT_TRUE(state->m_Fish) << "the fish's template is made at once";
  EXPECT_EQ(state->m_Fish->name(), state->m_FishData.ModelPath);
  ASSERT_NE(state->m_Fish->GetComponent<MirelFishActor>(), nullptr);
  EXPECT_EQ(state->m_Fish->GetComponent<MirelFishActor>()->GetCurState(), FISH_STATE::STRUGGLING);

  // The first two deltas add up to the 0.5 of fishing_start; after that each delta equals the
  // current clip's length, because the time restarts at 0 on each step. The final 5.0 is far
  // beyond the 0.8 of the last clip and must still change nothing.
  const struct {
    float delta;
    FISHING_STATE after;
    const char* clip;
  } steps[] = {{0.4f, FISHING_STATE::START, "fishing_start"},
               {0.1f, FISHING_STATE::IDLE, "fishing_idle"},
               {1.0f, FISHING_STATE::SKILL_READY, "fishing_skill01_ready"},
               {0.4f, FISHING_STATE::SKILL_CAST, "fishing_skill01_cast"},
               {0.6f, FISHING_STATE::SKILL_FIRE, "fishing_skill01_fire"},
               {5.0f, FISHING_STATE::SKILL_FIRE, "fishing_skill01_fire"}};
  for (const auto& s : steps) {
    state->UpdateState(s.delta);
    EXPECT_EQ(state->GetCurState(), s.after) << s.clip;
    EXPECT_EQ(Model()->CurAnimName(), s.clip);
  }
  // Shows that the time restarted on entering SKILL_FIRE and keeps counting there.
  EXPECT_FLOAT_EQ(state->m_Time, 5.0f);

  // LeaveState nulls the state's own Ref, so a second one is needed to see that the object itself
  // is destroyed.
  engine::Ref<engine::SceneObject> fish = state->m_Fish;
  state->LeaveState();
  EXPECT_EQ(state->GetCurState(), FISHING_STATE::INVALID);
  Frame();
  EXPECT_FALSE(fish);
}

TEST_F(FishingStateTest, AFishLoadedAfterTheStateWasLeftOrGoneIsDropped) {
  // Held loads let the state be left, and later deleted, between the request and its completion.
  assets.holdInstances = true;
  state->EnterState();
  state->LeaveState();
  assets.CompleteInstances();
  EXPECT_FALSE(state->m_Fish);
  state->EnterState();
  state.reset();
  assets.CompleteInstances();
  Frame();
  int fish = 0;
  // The tested state is gone, so a temporary one supplies the addresses; a loaded fish carries its
  // address as its name.
  for (const auto& f : MirelActorFishingState(MirelActorStateType::Fishing, *self).m_listFishData)
    if (engine::SceneObject::Find(f.ModelPath)) ++fish;
  EXPECT_EQ(fish, 0);
}

TEST_F(FishingStateTest, TheFishStrugglesAndSwimsByTurns) {
  engine::SceneObject* o = engine::SceneObject::Create("fish");
  // The animation must be in place before MirelFishActor is added, since Awake looks for it among
  // the children and starts the first clip.
  auto* clips = engine::SceneObject::Create("body", o->transform())->AddComponent<FishClipAnimation>();
  clips->clips["ani_swim"] = {4.0f};
  clips->clips["ani_scamper"] = {1.5f};
  auto* fish = o->AddComponent<MirelFishActor>();
  EXPECT_EQ(fish->GetCurState(), FISH_STATE::STRUGGLING);
  EXPECT_EQ(clips->playing(), "ani_scamper");
  EXPECT_TRUE(clips->clips["ani_scamper"].loop);
  EXPECT_GE(fish->m_DurationAni, 1.0f);
  EXPECT_LE(fish->m_DurationAni, 2.0f);
  EXPECT_FLOAT_EQ(fish->GetAnimationDuration(FISH_ANI_TYPE::Swim), 4.0f);
  // No ani_jump clip was registered, and a missing clip counts as length 0.
  EXPECT_FLOAT_EQ(fish->GetAnimationDuration(FISH_ANI_TYPE::Jump), 0.0f);
  // 2.1 s is past the longest struggle (2 s) but short of the earliest end of the swim after it (1
  // + 3 = 4 s).
  driver.StepSeconds(2.1);
  EXPECT_EQ(fish->GetCurState(), FISH_STATE::SWIM);
  EXPECT_EQ(clips->playing(), "ani_swim");
  EXPECT_GE(fish->m_DurationAni, 3.0f);
  EXPECT_LE(fish->m_DurationAni, 5.0f);
  driver.StepSeconds(5.1);
  EXPECT_EQ(fish->GetCurState(), FISH_STATE::STRUGGLING);
}

}  // namespace
