// The creation cut scene's actor streams: the animator stream drives the
// model, the moving stream carries the actor from the scene's characters.
#include "input/cutscene/MirelVirtualCameraPlayItem.h"

#include <gtest/gtest.h>

#include <memory>

#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/timeline/PlayableDirector.h"
#include "services/FaceSlot.h"
#include "services/testing/RecordingActors.h"

namespace {

// Resets the engine around each test, so scene objects from one test cannot be found by the next.
class CreateBindingTest : public ::testing::Test {
 protected:
  void SetUp() override { engine::Engine::Reset(); }
  void TearDown() override { engine::Engine::Reset(); }

  // A cut scene with both streams of the class "humanM" and the characters
  // standing at (4, 0, 2) turned half round.
  engine::SceneObject* CutScene() {
    engine::SceneObject* root = engine::SceneObject::Create("CreateCutScene");
    engine::SceneObject* characters = engine::SceneObject::Create("Characters", root->transform());
    characters->transform()->SetPosition(engine::Vector3(4.0f, 0.0f, 2.0f));
    characters->transform()->SetRotation(engine::Quaternion::Euler(0.0f, 180.0f, 0.0f));
    auto asset = std::make_shared<engine::TimelineAsset>();
    // The humanW track is there to show that a stream of another class stays unbound.
    asset->tracks = {{"pc_humanm1_anim", "AnimationTrack", false, {}},
                     {"pc_humanm1_moving", "AnimationTrack", false, {}},
                     {"pc_humanw1_moving", "AnimationTrack", false, {}}};
    // Fills the fixture's director as a side effect, so a test has to call CutScene before it
    // reads director.
    director = engine::SceneObject::Create("Timeline", root->transform())->AddComponent<engine::PlayableDirector>();
    director->SetPlayOnAwake(false);
    director->SetAsset(asset);
    return root;
  }

  RecordingActors actors;
  // Declared after actors, so it is destroyed first and the face never refers to recording actors
  // that are already gone.
  ScopedFace<ActorsFace> actorsFace{&actors};
  engine::PlayableDirector* director = nullptr;
};

TEST_F(CreateBindingTest, TheMovingStreamCarriesTheActorFromTheCharacters) {
  const std::int64_t id = actors.SpawnDummyActor({});
  actors.klassTypes[id] = 8;  // humanM
  engine::SceneObject* animator = engine::SceneObject::Create("humanM", actors.ActorObject(id)->transform());
  // Both stream bindings skip an actor without an animator, so the model is attached by hand
  // before binding.
  actors.dummies[id].animator = engine::Ref<engine::Transform>(animator->transform());
  engine::SceneObject* scene = CutScene();
  // A stack item is enough here because the test never stops it; Stop needs a shared owner. It is
  // destroyed at the end of the test body, before TearDown resets the engine, so it can still
  // unsubscribe from the director.
  MirelVirtualCameraPlayItem item(nullptr);
  ASSERT_TRUE(item.InitPlayableDirector(scene, nullptr));
  item.BindCreateActorTimeLinTrack({id});

  EXPECT_EQ(director->GetGenericBinding("pc_humanm1_anim"), animator);
  EXPECT_EQ(director->GetGenericBinding("pc_humanm1_moving"), actors.MovingAnimatorTransform(id)->sceneObject());
  EXPECT_EQ(director->GetGenericBinding("pc_humanw1_moving"), nullptr);  // another class's stream
  // Recorded only on the path that binds the moving stream, as is the placement checked below.
  EXPECT_TRUE(actors.Has("SetDynamicOccusion(" + std::to_string(id) + ",false)"));
  ASSERT_EQ(actors.cutScenePlaces.count(id), 1u);
  const auto& [position, rotation] = actors.cutScenePlaces[id];
  EXPECT_NEAR(engine::Vector3::Distance(position, engine::Vector3(4.0f, 0.0f, 2.0f)), 0.0f, 1e-4f);
  EXPECT_NEAR(engine::Quaternion::Angle(rotation, engine::Quaternion::Euler(0.0f, 180.0f, 0.0f)), 0.0f, 0.1f);
}

// The class is set but no animator is, so "pc_humanm1_moving" exists and still stays unbound, and
// the actor is not moved.
TEST_F(CreateBindingTest, AnActorWithoutItsModelIsLeftOut) {
  const std::int64_t id = actors.SpawnDummyActor({});
  actors.klassTypes[id] = 8;
  engine::SceneObject* scene = CutScene();
  MirelVirtualCameraPlayItem item(nullptr);
  ASSERT_TRUE(item.InitPlayableDirector(scene, nullptr));
  item.BindCreateActorTimeLinTrack({id});
  EXPECT_EQ(director->GetGenericBinding("pc_humanm1_moving"), nullptr);
  EXPECT_TRUE(actors.cutScenePlaces.empty());
}

}  // namespace
