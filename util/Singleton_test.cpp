/*
 * Checks how single-instance scene components are created, handed out, destroyed and forgotten.
 * The instance slot and its destroyed mark are static per type, so they outlive a test object; the
 * fixture therefore resets the engine and clears the types before each test. A recording client
 * core supplies the restarting and closing flags that Singleton consults, and a log sink captures
 * messages, which show whether an instance was made or a second one refused.
 */
#include "util/Singleton.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/ManualClock.h"
#include "engine/core/SceneManager.h"
#include "engine/core/SceneObject.h"
#include "util/DefaultBehaviour.h"
#include "services/testing/RecordingClientCore.h"

namespace {

class AudioLike : public Singleton<AudioLike> {};

namespace sub {
class Nested : public Singleton<Nested> {};
}  // namespace sub

// Its destroy step never sets the destroyed mark, so the next Instance call may create a new one.
class OwnDestroy : public Singleton<OwnDestroy> {
 protected:
  void OnDestroy() override {}  // replaces the base's destroy step
};

class SingletonTest : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::Engine::Reset(std::make_shared<engine::ManualClock>());
    AudioLike::ClearVariablesSingleton();
    OwnDestroy::ClearVariablesSingleton();
    sub::Nested::ClearVariablesSingleton();
    // Installed after the clearing above, so logs holds just what the test itself causes. The sink
    // captures this, which is why TearDown removes it before the fixture goes.
    engine::Log::SetSink([this](engine::LogLevel, std::string_view, std::string_view t) { logs.emplace_back(t); });
  }
  void TearDown() override {
    engine::Log::SetSink(nullptr);
    engine::Engine::Reset();
  }
  std::vector<std::string> logs;
  RecordingClientCore core;
  ScopedFace<ClientCoreFace> coreFace{&core};
};

TEST_F(SingletonTest, CreatesANamedKeptRootOnFirstUse) {
  EXPECT_FALSE(AudioLike::IsCheckInstance());
  AudioLike* a = AudioLike::Instance();
  ASSERT_NE(a, nullptr);
  EXPECT_EQ(a->sceneObject()->name(), "(singleton) AudioLike");
  EXPECT_EQ(a->transform()->parent(), nullptr);
  EXPECT_EQ(a->sceneObject()->scene(), engine::SceneManager::DontDestroyOnLoadScene());
  EXPECT_EQ(AudioLike::Instance(), a);
  EXPECT_TRUE(AudioLike::IsCheckInstance());
  // Two Instance calls but one line: the second call finds the held component and creates nothing.
  // The trailing underscore in the text comes from the empty last format argument.
  ASSERT_EQ(logs.size(), 1u);
  EXPECT_EQ(logs[0], "MakeInstance_(singleton) AudioLike_");
  // The name carries the namespace, joined with a dot.
  EXPECT_EQ(sub::Nested::Instance()->sceneObject()->name(), "(singleton) sub.Nested");
}

TEST_F(SingletonTest, NothingIsHandedOutWhileRestartingOrClosing) {
  AudioLike* a = AudioLike::Instance();
  core.closingApp = true;
  EXPECT_EQ(AudioLike::Instance(), nullptr);
  // The component is still alive here; the closing flag alone hides it, because IsQuitting is
  // tested before the slot.
  EXPECT_FALSE(AudioLike::IsCheckInstance());
  EXPECT_TRUE(AudioLike::IsQuitting());
  // Destroyed while closing: the flag stays clear, so after the restart the
  // manager can be made again.
  engine::Object::DestroyImmediate(a->sceneObject());
  core.closingApp = false;
  EXPECT_NE(AudioLike::Instance(), nullptr);
}

TEST_F(SingletonTest, ADestroyedManagerStaysGoneUntilCleared) {
  engine::Object::DestroyImmediate(AudioLike::Instance()->sceneObject());
  EXPECT_EQ(AudioLike::Instance(), nullptr);
  EXPECT_FALSE(AudioLike::IsCheckInstance());
  AudioLike::ClearVariablesSingleton();  // no live instance: clears the flag only
  EXPECT_NE(AudioLike::Instance(), nullptr);

  // A manager with its own destroy step is just made anew.
  engine::Object::DestroyImmediate(OwnDestroy::Instance()->sceneObject());
  // The weak holder went empty with the object and no mark was set, so FindOrCreate searches the
  // scenes, finds none and makes one.
  EXPECT_NE(OwnDestroy::Instance(), nullptr);
}

// An engine reset starts a new run: the manager that the last run's
// shutdown destroyed, and the placed one it freed, are made anew.
TEST_F(SingletonTest, AnEngineResetForgetsTheEndedRunsManager) {
  ASSERT_NE(AudioLike::Instance(), nullptr);
  // Neither client flag is set, so the destroy during shutdown marks the type as destroyed. The
  // reset then runs the handler that the slot registered on first use, which drops both holder and
  // mark.
  engine::Engine::Shutdown();
  EXPECT_EQ(AudioLike::Instance(), nullptr);
  engine::Engine::Reset(std::make_shared<engine::ManualClock>());
  AudioLike* second = AudioLike::Instance();
  ASSERT_NE(second, nullptr);
  EXPECT_EQ(second->sceneObject()->scene(), engine::SceneManager::DontDestroyOnLoadScene());
}

TEST_F(SingletonTest, ClearVariablesDestroysTheLiveObject) {
  // A weak reference, so the test can see the object go without keeping it alive.
  engine::Ref<AudioLike> a = AudioLike::Instance();
  // The slot is emptied and the mark cleared at once, but the destroy is only queued. OnDestroy
  // thus runs in the Tick below, after the clearing, and sets the mark again; a second clear is
  // needed before Instance gives anything.
  AudioLike::ClearVariablesSingleton();
  engine::Engine::Tick();  // the deferred destroy runs at the end of the frame
  EXPECT_FALSE(a);
  AudioLike::ClearVariablesSingleton();  // its OnDestroy set the flag
  EXPECT_NE(AudioLike::Instance(), nullptr);
}

TEST_F(SingletonTest, TwoPlacedComponentsAreUsedAsTheyAre) {
  auto* one = engine::SceneObject::Create("one")->AddComponent<AudioLike>();
  engine::SceneObject::Create("two")->AddComponent<AudioLike>();
  // With two in the scenes the first found is taken and no third is made, so the creation message
  // is missing from logs too.
  EXPECT_EQ(AudioLike::Instance(), one);
  EXPECT_EQ(engine::SceneManager::FindObjectsOfType<AudioLike>().size(), 2u);
  EXPECT_TRUE(logs.empty());
}

// Counts OnAwake calls to tell an accepted component from a refused one, whose count stays 0.
class MainSceneLike : public DefaultBehaviour<MainSceneLike> {
 public:
  int awakes = 0;

 protected:
  void OnAwake() override { ++awakes; }
};

TEST_F(SingletonTest, DefaultBehaviourRegistersTheFirstAndRefusesASecond) {
  auto* first = engine::SceneObject::Create("main")->AddComponent<MainSceneLike>();
  EXPECT_EQ(MainSceneLike::getDefault(), first);
  EXPECT_EQ(first->awakes, 1);
  auto* second = engine::SceneObject::Create("dup")->AddComponent<MainSceneLike>();
  EXPECT_EQ(second->awakes, 0);
  EXPECT_EQ(MainSceneLike::getDefault(), first);
  bool refusedLogged = false;
  for (const auto& l : logs)
    refusedLogged |= l.find("DefaultBehaviour : Cannot create more than one instance of MainSceneLike") != std::string::npos;
  EXPECT_TRUE(refusedLogged);
  // Destroying the refused duplicate must leave the first registered; destroying the first empties
  // the slot.
  engine::Object::DestroyImmediate(second->sceneObject());
  EXPECT_EQ(MainSceneLike::getDefault(), first);
  engine::Object::DestroyImmediate(first->sceneObject());
  EXPECT_EQ(MainSceneLike::getDefault(), nullptr);
}

}  // namespace
