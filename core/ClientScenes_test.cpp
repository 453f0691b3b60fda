/*
 * Runs the scene chain that ClientScenes registers, from the root scene to the login scene, and
 * checks what it leaves behind. The tests register the builders, load the root scene and step
 * frames until the game mode is Login, then inspect the main scene through the static helper and
 * the scene manager. They cover the settings passed on, the parts of the main scene, the covers'
 * drawing order and the shared canvas root. Registration, loader and helper state are static, so
 * the fixture resets them after each test.
 */
#include "core/ClientScenes.h"

#include <gtest/gtest.h>

#include "core/CoreSessionServices.h"
#include "core/MirelCommon.h"
#include "core/MirelHelper.h"
#include "core/MirelMainScene.h"
#include "core/SceneLoader.h"
#include "core/UILoadingScreen.h"
#include "core/UIReconnect.h"
#include "data/rows/GameCheatData.h"
#include "net/session/MirelNetwork.h"
#include "engine/core/SceneManager.h"
#include "engine/core/SceneObject.h"
#include "engine/testing/EngineTest.h"
#include "engine/ui/Canvas.h"
#include "ui/framework/UIFadeInOut.h"
#include "services/testing/RecordingPlatform.h"
#include "services/testing/RecordingHud.h"
#include "services/testing/RecordingCashShop.h"
#include "services/testing/RecordingUIFramework.h"

namespace {

class ClientScenesTest : public engine::testing::EngineTest {
 protected:
  // The scene backend and the helper's statics are reset before the engine's own teardown, so the
  // next test starts without the settings and scene references of this one.
  void TearDown() override {
    ClientScenes::Unregister();
    SceneLoader::Reset();
    MirelHelper::ResetForTests();
    EngineTest::TearDown();
  }

  // As members of the fixture, the doubles exist before SetUp and outlast TearDown, so scene
  // objects can still reach the faces while the engine shuts down. Each face follows its double
  // and is therefore destroyed first.
  RecordingPlatform platform_;
  ScopedFace<PlatformFace> platformFace_{&platform_};
  RecordingHud hud_;
  ScopedFace<HudFace> hudFace_{&hud_};
  RecordingCashShop cashShop_;
  ScopedFace<CashShopFace> cashShopFace_{&cashShop_};
  RecordingUIFramework ui_;
  ScopedFace<UIFrameworkFace> uiFace_{&ui_};
};

// Follows the whole chain from one LoadScene call and checks that the settings given to Register
// have reached the helper and the root.
TEST_F(ClientScenesTest, RootLeadsToTheMainSceneAndTheLoginScene) {
  ClientScenes::Settings settings;
  settings.downloadUrl = "http://127.0.0.1:9";
  settings.installPath = "/tmp/mirel-core-scenes";
  settings.network.GatewayServerIP = "127.0.0.1";
  settings.network.GatewayServerPort = 7000;
  ClientScenes::Register(settings);
  ASSERT_NE(engine::SceneManager::LoadScene(ClientScenes::kRootScene), nullptr);
  // Loading the root scene only starts the chain, and the later scenes come over the following
  // frames. The mode is therefore waited for, and the checks below rely on it having been reached.
  ASSERT_TRUE(frames.StepUntil([] { return SceneLoader::CurGameMode() == MirelCommon::GameMode::Login; }));
  EXPECT_TRUE(engine::SceneManager::IsLoaded("MirelMainScene"));
  EXPECT_TRUE(engine::SceneManager::IsLoaded("MirelLoginScene"));
  EXPECT_FALSE(MirelHelper::mirelMainSceneInstance.IsEmpty());
  EXPECT_TRUE(MirelHelper::mirelMainScene);
  EXPECT_EQ(MirelHelper::DownloadURL, "http://127.0.0.1:9");
  // developerOptions was left at its default of false in these settings.
  EXPECT_FALSE(GameCheatData::DeveloperToolsEnabled()) << "no cheat list without the developer options";
  // Without a launcher the root's endpoints are the client's.
  EXPECT_EQ(MirelHelper::NetworkSetting.GatewayServerPort, 7000);
  // The main scene carries the network hub, the reconnect panel and the
  // loading screen.
  engine::SceneObject* main = MirelHelper::mirelMainScene->sceneObject();
  EXPECT_NE(main->GetComponent<MirelNetwork>(), nullptr);
  EXPECT_NE(main->GetComponentInChildren<UIReconnect>(true), nullptr);
  EXPECT_NE(engine::SceneManager::FindObjectOfType<UILoadingScreen>(true), nullptr);
  // Its one screen fade, reached through the helper, idle and not drawn.
  UIFadeInOut* fade = MirelHelper::GetUIFadeInOut();
  ASSERT_NE(fade, nullptr);
  // The fade must sit below the main scene's object, since that scene stays for the whole run
  // while the mode scenes change.
  EXPECT_TRUE(fade->transform()->IsChildOf(main->transform()));
  EXPECT_FALSE(fade->IsFade());
  EXPECT_FALSE(fade->sceneObject()->GetComponent<engine::Canvas>()->isActiveAndEnabled());
  // The black cover and the touch-blocking cover, both off; the game
  // block control lays the second over everything, the fade included.
  auto* scene = dynamic_cast<MirelMainScene*>(MirelHelper::mirelMainScene.Get());
  ASSERT_NE(scene->UIBlackScreen(), nullptr);
  EXPECT_FALSE(scene->UIBlackScreen()->activeSelf());
  // Looked up by the object name that Register gives the cover.
  engine::Transform* blockAt = main->transform()->FindDeep("UIBlockImage");
  ASSERT_NE(blockAt, nullptr);
  engine::SceneObject* block = blockAt->sceneObject();
  EXPECT_FALSE(block->activeSelf());
  scene->ActiveBlockImage(true);
  EXPECT_TRUE(block->activeSelf());
  // Register places the block cover one above the fade's sorting order and the black cover one
  // below it, so touches are caught even during a fade.
  EXPECT_GT(block->GetComponent<engine::Canvas>()->sortingOrder(),
            fade->sceneObject()->GetComponent<engine::Canvas>()->sortingOrder());
}

// Register writes the flag both ways: a second call with default settings turns it off again. No
// scene has to be loaded, because the flag is set during registration itself.
TEST_F(ClientScenesTest, TheDeveloperOptionsSwitchTheCheatListsLoadingOn) {
  ClientScenes::Settings settings;
  settings.developerOptions = true;
  ClientScenes::Register(settings);
  EXPECT_TRUE(GameCheatData::DeveloperToolsEnabled());
  ClientScenes::Register(ClientScenes::Settings{});
  EXPECT_FALSE(GameCheatData::DeveloperToolsEnabled());
}

// Checks which objects hang below the canvas root and that switching it through the session
// services leaves the main scene itself active.
TEST_F(ClientScenesTest, TheMainScenesCanvasesShareOneRootThatTheFaceSwitches) {
  CoreSessionServices core;
  // No main scene: no root, and the switch does nothing.
  EXPECT_EQ(MirelMainScene::UIMainSceneCanvasRoot(), nullptr);
  // Called before anything is registered, to show that the switch tolerates a null root.
  core.SetMainSceneCanvasRootActive(false);

  ClientScenes::Register(ClientScenes::Settings{});
  ASSERT_NE(engine::SceneManager::LoadScene(ClientScenes::kRootScene), nullptr);
  ASSERT_TRUE(frames.StepUntil([] { return SceneLoader::CurGameMode() == MirelCommon::GameMode::Login; }));
  engine::SceneObject* main = MirelHelper::mirelMainScene->sceneObject();
  engine::SceneObject* canvases = MirelMainScene::UIMainSceneCanvasRoot();
  ASSERT_NE(canvases, nullptr);
  EXPECT_EQ(canvases->name(), ClientScenes::kMainSceneCanvasRootName);
  EXPECT_EQ(canvases->transform()->parent(), main->transform());
  EXPECT_TRUE(
      engine::SceneManager::FindObjectOfType<UILoadingScreen>(true)->transform()->IsChildOf(canvases->transform()));
  // The fade and the reconnect panel stay outside: switching the root off
  // would stop a running fade, and the panel withdraws the sleep mode's
  // permission each time it is enabled.
  EXPECT_FALSE(MirelHelper::GetUIFadeInOut()->transform()->IsChildOf(canvases->transform()));
  EXPECT_FALSE(main->GetComponentInChildren<UIReconnect>(true)->transform()->IsChildOf(canvases->transform()));

  // Only the canvas root is switched. The main object above it must stay active, because it also
  // carries the network hub, the fade and the reconnect panel.
  core.SetMainSceneCanvasRootActive(false);
  EXPECT_FALSE(canvases->activeSelf());
  EXPECT_TRUE(main->activeSelf());
  core.SetMainSceneCanvasRootActive(true);
  EXPECT_TRUE(canvases->activeSelf());
}

}  // namespace
