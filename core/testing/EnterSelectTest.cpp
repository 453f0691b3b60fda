/*
 * Lets the select answers move through real scene loads on top of the select fixture. Set-up
 * registers the scene builders and then plugs in the loading back end; tear-down unplugs it before
 * the base fixture resets the scene loader.
 */
#include "core/testing/EnterSelectTest.h"

#include "core/MirelMainScene.h"
#include "core/SceneLoader.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"

namespace core_test {

EnterSelectTest::EnterSelectTest() = default;
EnterSelectTest::~EnterSelectTest() = default;

void EnterSelectTest::SetUp() {
  SelectResultTest::SetUp();
  for (const char* name : {"MirelLoginScene", "MirelSelectCharacterScene", "MirelPlayScene"}) {
    engine::SceneManager::RegisterBuilder(name, [](engine::Scene&) {});
  }
  SceneLoader::SetBackend(&backend_);
  // The start hook is static, so it is cleared on both sides of a test to keep one test's handler
  // out of the next.
  MirelMainScene::OnUILobbyMainStartEvent = nullptr;
}

void EnterSelectTest::TearDown() {
  MirelMainScene::OnUILobbyMainStartEvent = nullptr;
  SceneLoader::SetBackend(nullptr);
  SelectResultTest::TearDown();
}

}  // namespace core_test
