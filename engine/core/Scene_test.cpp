/*
 * Tests scene loading, unloading and searching through the public calls, with frames stepped by
 * hand. The fixture registers two builders whose objects write lifecycle calls to a shared
 * journal, so a test can check both the calls and their order. Tests clear or take the journal
 * before the part they measure. Queued operations need a frame step between the request and the
 * check.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <stdexcept>

#include "engine/core/Ref.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/testing/EngineTest.h"
#include "engine/testing/LogCapture.h"
#include "engine/testing/RecordingBehaviour.h"

namespace engine {
namespace {

using ::testing::ElementsAre;
using engine::testing::Journal;
using engine::testing::RecordingBehaviour;

// The id tells which builder made the marker: 1 for "Main", 2 for "Field".
struct Marker : Behaviour {
  int id = 0;
};

// Registering builds nothing; a test has to load "Main" or "Field" to get its objects. The
// builders differ in that the marker in "Main" is on an active child and the one in "Field" on an
// inactive child.
class SceneTest : public engine::testing::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    SceneManager::RegisterBuilder("Main", [this](Scene&) {
      SceneObject* root = SceneObject::Create("MainRoot");
      root->AddComponent<RecordingBehaviour>(journal, "main");
      SceneObject::Create("Child", root->transform())->AddComponent<Marker>()->id = 1;
    });
    SceneManager::RegisterBuilder("Field", [this](Scene&) {
      SceneObject* root = SceneObject::Create("FieldRoot");
      root->AddComponent<RecordingBehaviour>(journal, "field");
      SceneObject* off = SceneObject::Create("Hidden", root->transform());
      off->AddComponent<Marker>()->id = 2;
      off->SetActive(false);
    });
  }
  Journal journal;
};

TEST_F(SceneTest, AsyncLoadCompletesOnALaterFrame) {
  // Far longer than the frames stepped here, so no fixed update is expected in the lists below.
  Time::SetFixedDeltaTime(1000.0f);
  auto op = SceneManager::LoadSceneAsync("Field", LoadSceneMode::Additive);
  int callbacks = 0;
  op->OnCompleted([&](AsyncOperation& done) {
    ++callbacks;
    EXPECT_TRUE(done.isDone());
    EXPECT_EQ(done.scene()->name(), "Field");
  });
  EXPECT_FALSE(op->isDone());
  EXPECT_EQ(op->progress(), 0.0f);
  EXPECT_FALSE(SceneManager::IsLoaded("Field"));
  // Moves the frame count past the one stamped on the request, which makes the load due.
  frames.Step();
  EXPECT_TRUE(op->isDone());
  EXPECT_FALSE(op->failed());
  EXPECT_EQ(op->progress(), 1.0f);
  EXPECT_EQ(callbacks, 1);
  EXPECT_TRUE(SceneManager::IsLoaded("Field"));
  // The frame that completes the load gives only Awake and OnEnable. Start and the updates follow
  // in the next frame.
  EXPECT_THAT(journal.Take(), ElementsAre("field.Awake", "field.OnEnable"));
  frames.Step();
  EXPECT_THAT(journal.Take(), ElementsAre("field.Start", "field.Update", "field.LateUpdate"));
  int late = 0;
  op->OnCompleted([&](AsyncOperation&) { ++late; });
  EXPECT_EQ(late, 1) << "a callback added after completion runs at once";
}

// Follows the active scene through an additive load, an explicit switch and a Single load.
TEST_F(SceneTest, AdditiveKeepsTheActiveSceneAndSingleReplacesAll) {
  Scene* untitled = SceneManager::GetActiveScene();
  ASSERT_NE(untitled, nullptr);
  EXPECT_EQ(untitled->name(), "Untitled");
  Scene* main = SceneManager::LoadScene("Main", LoadSceneMode::Additive);
  ASSERT_NE(main, nullptr);
  EXPECT_EQ(SceneManager::GetActiveScene(), untitled);
  EXPECT_EQ(SceneManager::sceneCount(), 2);
  EXPECT_TRUE(SceneManager::SetActiveScene(main));
  EXPECT_EQ(SceneObject::Create("new")->scene(), main) << "new objects go to the active scene";

  // Kept as a Ref because the raw pointer must not be used once the Single load has removed the
  // scene.
  Ref<Scene> mainRef(main);
  journal.Clear();
  Scene* field = SceneManager::LoadScene("Field", LoadSceneMode::Single);
  ASSERT_NE(field, nullptr);
  // The old scene's calls come first, since LoadNow unloads before it runs the new builder.
  EXPECT_THAT(journal.Take(), ElementsAre("main.OnDisable", "main.OnDestroy", "field.Awake", "field.OnEnable"));
  EXPECT_FALSE(mainRef);
  EXPECT_EQ(SceneManager::sceneCount(), 1);
  EXPECT_EQ(SceneManager::GetActiveScene(), field);
  EXPECT_EQ(SceneManager::GetSceneAt(0), field);
  EXPECT_FALSE(SceneManager::IsLoaded("Untitled"));
}

// The level clock restarts in a Single load only, so after 1 second, a Single load and 0.5 seconds
// more it reads about 0.5, not 1.5.
TEST_F(SceneTest, TheLevelTimeStartsAgainAtEachSingleLoadOnly) {
  frames.StepSeconds(1.0f);
  const double atStart = Time::timeSinceLevelLoadAsDouble();
  EXPECT_NEAR(atStart, Time::time(), 1e-9);
  SceneManager::LoadScene("Main", LoadSceneMode::Additive);
  EXPECT_NEAR(Time::timeSinceLevelLoadAsDouble(), atStart, 1e-9);  // an additive load keeps it
  SceneManager::LoadScene("Field", LoadSceneMode::Single);
  EXPECT_NEAR(Time::timeSinceLevelLoadAsDouble(), 0.0, 1e-9);
  frames.StepSeconds(0.5f);
  // No frame passes between reading atStart and the Single load, so atStart is also the time at
  // which the new level began.
  EXPECT_NEAR(Time::timeSinceLevelLoadAsDouble(), Time::time() - atStart, 1e-9);
  EXPECT_GT(Time::timeSinceLevelLoadAsDouble(), 0.4);
}

TEST_F(SceneTest, DontDestroyOnLoadSurvivesASingleLoad) {
  SceneObject* keeper = SceneObject::Create("Keeper");
  keeper->AddComponent<RecordingBehaviour>(journal, "keeper");
  SceneObject* child = SceneObject::Create("KeeperChild", keeper->transform());
  Object::DontDestroyOnLoad(keeper);
  EXPECT_EQ(keeper->scene(), SceneManager::DontDestroyOnLoadScene());
  // The child follows its root, as each object's own scene pointer is updated in the move.
  EXPECT_EQ(child->scene(), keeper->scene());
  Ref<SceneObject> ref(keeper);
  journal.Clear();
  SceneManager::LoadScene("Main", LoadSceneMode::Single);
  frames.Step();
  ASSERT_TRUE(ref);
  EXPECT_EQ(ref->transform()->childCount(), 1);
  // Find reaches the keeper because ForEachScene adds the DontDestroyOnLoad scene after the
  // others.
  EXPECT_EQ(SceneObject::Find("Keeper"), keeper);

  engine::testing::LogCapture logs;
  // "Child" sits under "MainRoot", so the call is expected to log a complaint.
  Object::DontDestroyOnLoad(SceneObject::Find("Child"));
  EXPECT_TRUE(logs.Contains("not a root"));
}

TEST_F(SceneTest, UnknownSceneFailsCleanly) {
  engine::testing::LogCapture logs;
  EXPECT_EQ(SceneManager::LoadScene("Nowhere"), nullptr);
  EXPECT_EQ(SceneManager::GetActiveScene()->name(), "Untitled") << "a failed Single load unloads nothing";
  auto op = SceneManager::LoadSceneAsync("Nowhere");
  bool called = false;
  op->OnCompleted([&](AsyncOperation& o) { called = o.failed(); });
  frames.Step();
  EXPECT_TRUE(op->isDone());
  EXPECT_TRUE(op->failed());
  EXPECT_TRUE(called);
  EXPECT_EQ(op->scene(), nullptr);
  // The blocking load logs once, and the queued one logs at the request and again when it runs.
  // That makes three, and the test asks for at least two.
  EXPECT_GE(logs.Count(LogLevel::Error, "Nowhere"), 2);
}

// Checks that a queued unload waits for its frame, and that the last loaded scene is refused.
TEST_F(SceneTest, UnloadDestroysTheObjectsButNotTheLastScene) {
  engine::testing::LogCapture logs;
  SceneManager::LoadScene("Main", LoadSceneMode::Single);
  Scene* field = SceneManager::LoadScene("Field", LoadSceneMode::Additive);
  Ref<SceneObject> fieldRoot(SceneObject::Find("FieldRoot"));
  journal.Clear();
  auto op = SceneManager::UnloadSceneAsync(field);
  // Still alive, since the unload was only queued.
  EXPECT_TRUE(fieldRoot);
  frames.Step();
  EXPECT_TRUE(op->isDone());
  EXPECT_FALSE(op->failed());
  EXPECT_FALSE(fieldRoot);
  EXPECT_FALSE(SceneManager::IsLoaded("Field"));
  // "Main" is now the only loaded scene, so an unforced unload returns false.
  EXPECT_FALSE(SceneManager::UnloadScene("Main"));
  EXPECT_TRUE(SceneManager::IsLoaded("Main"));
  // No scene has this name any more, so the operation is queued without a target and fails on its
  // turn.
  auto again = SceneManager::UnloadSceneAsync("Field");
  frames.Step();
  EXPECT_TRUE(again->failed());
}

// The first object looks for the second in its Awake. It can find it only if Awake waits until the
// builder has made both.
TEST_F(SceneTest, BuilderObjectsWakeAfterTheBuilderReturns) {
  std::string seen;
  SceneManager::RegisterBuilder("Order", [&](Scene& scene) {
    SceneObject* first = SceneObject::Create("First");
    first->AddComponent<RecordingBehaviour>(journal, "first")->onAwake = [&](RecordingBehaviour&) {
      seen = SceneObject::Find("Second") ? "second found" : "second missing";
    };
    EXPECT_THAT(journal.lines(), ElementsAre()) << "no calls while the builder runs";
    SceneObject::Create("Second");
    // Both roots go to the scene being built, although an additive load leaves "Untitled" active.
    EXPECT_EQ(scene.rootCount(), 2);
  });
  Scene* scene = SceneManager::LoadScene("Order", LoadSceneMode::Additive);
  EXPECT_EQ(seen, "second found");
  ASSERT_NE(scene, nullptr);
  EXPECT_EQ(SceneObject::Find("First")->scene(), scene);
}

// A builder that throws gives a failed operation and a loaded scene at the same time: what it made
// before the throw stays.
TEST_F(SceneTest, ThrowingBuilderIsContained) {
  engine::testing::LogCapture logs;
  SceneManager::RegisterBuilder("Broken", [](Scene&) {
    SceneObject::Create("Made");
    throw std::runtime_error("builder broke");
  });
  auto op = SceneManager::LoadSceneAsync("Broken");
  frames.Step();
  EXPECT_TRUE(op->isDone());
  EXPECT_TRUE(op->failed());
  EXPECT_TRUE(SceneManager::IsLoaded("Broken"));
  EXPECT_NE(SceneObject::Find("Made"), nullptr);
  // The exception text is logged once. The operation's own error names only the scene.
  EXPECT_EQ(logs.Count(LogLevel::Error, "builder broke"), 1);
}

TEST_F(SceneTest, FindObjectOfTypeAndFindAcrossScenes) {
  SceneManager::LoadScene("Main", LoadSceneMode::Additive);
  SceneManager::LoadScene("Field", LoadSceneMode::Additive);
  Marker* first = SceneManager::FindObjectOfType<Marker>();
  ASSERT_NE(first, nullptr);
  // "Main" was loaded before "Field", and the search goes in load order, so its marker is found
  // first.
  EXPECT_EQ(first->id, 1);
  // One marker without inactive objects, two with them, as the one on "Hidden" is inactive.
  EXPECT_EQ(SceneManager::FindObjectsOfType<Marker>().size(), 1u);
  EXPECT_EQ(SceneManager::FindObjectsOfType<Marker>(true).size(), 2u);
  EXPECT_EQ(SceneManager::FindObjectOfType<RecordingBehaviour>()->label(), "main");

  EXPECT_NE(SceneObject::Find("Child"), nullptr);
  EXPECT_NE(SceneObject::Find("MainRoot/Child"), nullptr);
  EXPECT_NE(SceneObject::Find("/MainRoot/Child"), nullptr);
  EXPECT_EQ(SceneObject::Find("/Child"), nullptr) << "a leading slash wants a root";
  EXPECT_EQ(SceneObject::Find("Hidden"), nullptr) << "inactive objects are not found";
  // The only "Child" has "MainRoot" as its parent, so the step above it does not match.
  EXPECT_EQ(SceneObject::Find("FieldRoot/Child"), nullptr);
  EXPECT_EQ(SceneObject::Find(""), nullptr);
}

TEST_F(SceneTest, ComponentQueriesInTheHierarchy) {
  SceneManager::LoadScene("Field", LoadSceneMode::Single);
  SceneObject* root = SceneObject::Find("FieldRoot");
  ASSERT_NE(root, nullptr);
  EXPECT_EQ(root->GetComponentInChildren<Marker>(), nullptr);
  ASSERT_NE(root->GetComponentInChildren<Marker>(true), nullptr);
  EXPECT_EQ(root->GetComponentInChildren<Marker>(true)->id, 2);
  // Reached through the parent's transform, because SceneObject::Find skips inactive objects.
  SceneObject* hidden = root->transform()->Find("Hidden")->sceneObject();
  // Inactive objects on the way up are skipped, active ancestors still count.
  EXPECT_EQ(hidden->GetComponentInParent<Marker>(), nullptr);
  EXPECT_NE(hidden->GetComponentInParent<Marker>(true), nullptr);
  EXPECT_EQ(hidden->GetComponentInParent<RecordingBehaviour>()->label(), "field");
  hidden->SetActive(true);
  // Parent searches start at the object itself, so once active it finds its own marker.
  EXPECT_EQ(hidden->GetComponentInParent<Marker>()->id, 2);
  EXPECT_EQ(hidden->GetComponent<Marker>()->GetComponent<Transform>(), hidden->transform());
  // The recording behaviour on the root and the marker on the child, which counts now that it is
  // active.
  EXPECT_EQ(root->GetComponentsInChildren<Behaviour>().size(), 2u);
}

}  // namespace
}  // namespace engine
