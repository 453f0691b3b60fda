/*
 * Tests SceneLoader against a backend that counts its calls and uses the engine's scene builders.
 * The fixture clears the static state of SceneLoader and MirelHelper on both sides of a test,
 * registers empty scenes for the three modes and loads "Main" first, so that mode scenes are added
 * beside an existing one. Synchronous loads show their result at once, while asynchronous ones
 * finish when frames.Step() runs the posted work.
 */
#include "core/SceneLoader.h"

#include <gtest/gtest.h>

#include "core/MirelCommon.h"
#include "core/MirelHelper.h"
#include "engine/assets/Resources.h"
#include "engine/core/MainThread.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/SceneObject.h"
#include "engine/testing/EngineTest.h"

namespace {

using GameMode = MirelCommon::GameMode;

// The engine's registered scene builders in place of the asset facade; an
// asynchronous load completes on the next frame.
class SceneLoaderTestBuilderBackend final : public SceneLoader::Backend {
 public:
  SceneInstance LoadScene(std::string_view name) override {
    ++loads;
    engine::SceneManager::LoadScene(name, engine::LoadSceneMode::Additive);
    return SceneInstance{engine::SceneManager::GetSceneByName(name)};
  }
  void LoadSceneAsync(std::string_view name, std::function<void(SceneInstance)> onResult) override {
    ++loads;
    // The name is copied because the view points into a local string of LoadAsync, which is gone
    // by the time the posted call runs.
    std::string scene(name);
    engine::MainThread::Post([this, scene, onResult] { onResult(LoadNow(scene)); });
  }
  // An empty instance is counted as well, since UnLoad calls the backend even for a mode that was
  // never loaded; only the engine call needs a real scene.
  void UnloadScene(SceneInstance scene) override {
    ++unloads;
    if (!scene.IsEmpty()) engine::SceneManager::UnloadScene(scene.Scene.Get());
  }
  // Does not count, because LoadSceneAsync already counted the load when it was requested.
  SceneInstance LoadNow(const std::string& name) {
    engine::SceneManager::LoadScene(name, engine::LoadSceneMode::Additive);
    return SceneInstance{engine::SceneManager::GetSceneByName(name)};
  }
  int loads = 0;
  int unloads = 0;
};

class PlaySceneProbe : public MirelSceneBehaviour {
 public:
  void UnLoad() override { ++*unloaded; }
  // Must point to a counter before UnLoad runs, which writes through it without a check.
  int* unloaded = nullptr;
};

class SceneLoaderTest : public engine::testing::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    SceneLoader::Reset();
    MirelHelper::ResetForTests();
    for (const char* name : {"MirelLoginScene", "MirelSelectCharacterScene", "MirelPlayScene"}) {
      engine::SceneManager::RegisterBuilder(name, [](engine::Scene&) {});
    }
    engine::SceneManager::RegisterBuilder("Main", [](engine::Scene&) {});
    engine::SceneManager::LoadScene("Main");
    SceneLoader::SetBackend(&backend_);
  }
  void TearDown() override {
    // The backend is already out at this point, while backend_ still exists, because SceneLoader
    // does not own it.
    SceneLoader::SetBackend(nullptr);
    SceneLoader::Reset();
    MirelHelper::ResetForTests();
    EngineTest::TearDown();
  }
  SceneLoaderTestBuilderBackend backend_;
};

TEST_F(SceneLoaderTest, LoadOfTheCurrentModeDoesNothing) {
  EXPECT_EQ(SceneLoader::CurGameMode(), GameMode::None);
  EXPECT_TRUE(SceneLoader::Load(GameMode::Login));
  EXPECT_FALSE(MirelHelper::mirelLoginSceneInstance.IsEmpty());
  EXPECT_FALSE(SceneLoader::Load(GameMode::Login));
  EXPECT_EQ(backend_.loads, 1);
  // Loading has no scene, so the switch succeeds and the load count stays at 1.
  EXPECT_TRUE(SceneLoader::Load(GameMode::Loading));
  EXPECT_EQ(SceneLoader::CurGameMode(), GameMode::Loading);
  EXPECT_EQ(backend_.loads, 1);
}

TEST_F(SceneLoaderTest, AsyncLoadOfALoadedSceneCallsBackAtOnce) {
  SceneLoader::Load(GameMode::Login);
  bool called = false;
  // Login is already current, which would make Load return false; LoadAsync looks at the loaded
  // scene instead and runs the callback before it returns.
  EXPECT_TRUE(SceneLoader::LoadAsync(GameMode::Login, [&] { called = true; }));
  EXPECT_TRUE(called);
  EXPECT_FALSE(SceneLoader::LoadAsync(GameMode::Loading, [] {}));
  EXPECT_EQ(SceneLoader::CurGameMode(), GameMode::Loading);
}

TEST_F(SceneLoaderTest, OverlappingLoadsKeepEveryCallback) {
  std::vector<std::string> order;
  SceneLoader::LoadAsync(GameMode::SelectCharacter, [&] { order.push_back("select-1"); });
  SceneLoader::LoadAsync(GameMode::SelectCharacter, [&] { order.push_back("select-2"); });
  SceneLoader::LoadAsync(GameMode::Play, [&] { order.push_back("play"); });
  // Three requests but two loads: the second SelectCharacter request joins the one in flight.
  EXPECT_EQ(backend_.loads, 2);
  EXPECT_EQ(SceneLoader::LoadTargetModes().size(), 2u);
  frames.Step();
  // Callbacks keep their order within a mode, and the SelectCharacter load was posted before the
  // Play load.
  EXPECT_EQ(order, (std::vector<std::string>{"select-1", "select-2", "play"}));
  EXPECT_TRUE(SceneLoader::LoadTargetModes().empty());
  EXPECT_FALSE(MirelHelper::mirelSelectCharacterSceneInstance.IsEmpty());
  EXPECT_FALSE(MirelHelper::mirelPlaySceneInstance.IsEmpty());
}

TEST_F(SceneLoaderTest, UnloadOfPlayRunsTheSceneCleanUp) {
  SceneLoader::Load(GameMode::Play);
  int unloaded = 0;
  auto* probe = engine::SceneObject::Create("play")->AddComponent<PlaySceneProbe>();
  probe->unloaded = &unloaded;
  MirelHelper::mirelPlayScene = probe;
  SceneLoader::UnLoad(GameMode::Play);
  EXPECT_EQ(unloaded, 1);
  EXPECT_FALSE(MirelHelper::mirelPlayScene);
  EXPECT_TRUE(MirelHelper::mirelPlaySceneInstance.IsEmpty());
  EXPECT_EQ(SceneLoader::CurGameMode(), GameMode::Play);
}

// The empty builder creates no object named "mirelselectcharacterscene", so UnLoad finds nothing
// to deactivate and must still unload the scene and clear the handle.
TEST_F(SceneLoaderTest, UnloadOfSelectWithoutItsObject) {
  SceneLoader::Load(GameMode::SelectCharacter);
  SceneLoader::UnLoad(GameMode::SelectCharacter);
  EXPECT_TRUE(MirelHelper::mirelSelectCharacterSceneInstance.IsEmpty());
  EXPECT_EQ(backend_.unloads, 1);
  // The Main mode has no scene name in SceneLoader, so the answer is false although a scene called
  // "Main" is loaded.
  EXPECT_FALSE(SceneLoader::IsSceneLoaded(GameMode::Main));
}

// Every unload, of a mode with a scene or without one, ends by releasing the
// assets nothing refers to any more.
TEST_F(SceneLoaderTest, EveryUnloadReleasesUnusedAssets) {
  for (int mode : {GameMode::Play, GameMode::Login, GameMode::SelectCharacter, GameMode::Loading}) {
    SCOPED_TRACE(mode);
    const int before = engine::Resources::UnloadUnusedAssetsCount();
    SceneLoader::UnLoad(mode);
    EXPECT_EQ(engine::Resources::UnloadUnusedAssetsCount(), before + 1);
  }
}

TEST(SceneLoaderNames, MapBothWays) {
  std::string name;
  int mode = -1;
  EXPECT_TRUE(SceneLoader::TryGetSceneName(GameMode::Play, name));
  EXPECT_EQ(name, "MirelPlayScene");
  EXPECT_FALSE(SceneLoader::TryGetSceneName(GameMode::Main, name));
  EXPECT_TRUE(name.empty());
  EXPECT_TRUE(SceneLoader::TryGetGameMode("MirelLoginScene", mode));
  EXPECT_EQ(mode, GameMode::Login);
  // The match is case-sensitive, and a failed lookup overwrites the mode with Main.
  EXPECT_FALSE(SceneLoader::TryGetGameMode("mirelloginscene", mode));
  EXPECT_EQ(mode, GameMode::Main);
}

}  // namespace
