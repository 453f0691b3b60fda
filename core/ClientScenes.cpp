#include "core/ClientScenes.h"

#include "core/CoreHooks.h"
#include "core/EngineSceneBackend.h"
#include "core/MirelHelper.h"
#include "core/MirelMainScene.h"
#include "core/Root.h"
#include "core/SceneLoader.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/SceneObject.h"

namespace {
EngineSceneBackend backend;
}

void ClientScenes::Register(const Settings& settings) {
  if (!settings.downloadUrl.empty()) MirelHelper::DownloadURL = settings.downloadUrl;
  MirelHelper::SetInstallAssetBundlePath(settings.installPath);
  MirelHelper::AllowDeveloperOptions = settings.developerOptions;
  SceneLoader::SetBackend(&backend);
  CoreHooks::Install();
  engine::SceneManager::RegisterBuilder(kRootScene, [](engine::Scene&) {
    engine::SceneObject::Create("Root")->AddComponent<Root>();
  });
  engine::SceneManager::RegisterBuilder("MirelMainScene", [](engine::Scene&) {
    engine::SceneObject::Create("MirelMainScene")->AddComponent<MirelMainScene>();
  });
  for (const char* name : {"MirelLoginScene", "MirelSelectCharacterScene", "MirelPlayScene"}) {
    engine::SceneManager::RegisterBuilder(name, [](engine::Scene&) {});
  }
}

void ClientScenes::Unregister() {
  SceneLoader::SetBackend(nullptr);
  CoreHooks::Uninstall();
}
