/*
 * Maps game modes to scenes and loads or unloads them through a replaceable backend. Play, Login
 * and SelectCharacter have a scene; for other modes a load only changes the current mode. Load
 * fills the mode's handle in MirelHelper before it returns. LoadAsync queues the callback, keeps
 * at most one load per mode in flight and leaves the rest to OnFinishAsyncLoad, which stores the
 * handle and runs the queue.
 */
#include "core/SceneLoader.h"

#include <algorithm>

#include "assets/MirelAddressables.h"
#include "core/MirelCommon.h"
#include "core/MirelHelper.h"
#include "engine/assets/Resources.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/core/SceneObject.h"
#include "util/SingleInstance.h"

namespace {
constexpr const char* kSceneLoaderTag = "SceneLoader";
using GameMode = MirelCommon::GameMode;

class AddressablesBackend final : public SceneLoader::Backend {
 public:
  SceneInstance LoadScene(std::string_view name) override {
    return MirelAddressables::LoadScene(name, engine::LoadSceneMode::Additive);
  }
  void LoadSceneAsync(std::string_view name, std::function<void(SceneInstance)> onResult) override {
    MirelAddressables::LoadSceneAsync(name, engine::LoadSceneMode::Additive, std::move(onResult));
  }
  void UnloadScene(SceneInstance scene) override { MirelAddressables::UnloadScene(scene); }
};
}  // namespace

void SceneLoader::SetBackend(Backend* backend) {
  if (backend) {
    SingleInstance<Backend>::Set(backend);
  } else {
    SingleInstance<Backend>::Forget();
  }
}

SceneLoader::Backend& SceneLoader::backend() {
  // Built on first use and kept for the rest of the process, so there is a backend to fall back on
  // whenever none is set.
  static AddressablesBackend addressables;
  Backend* set = SingleInstance<Backend>::Get();
  return set ? *set : addressables;
}

bool SceneLoader::TryGetSceneName(int gameMode, std::string& sceneName) {
  switch (gameMode) {
    case GameMode::Play: sceneName = "MirelPlayScene"; return true;
    case GameMode::Login: sceneName = "MirelLoginScene"; return true;
    case GameMode::SelectCharacter: sceneName = "MirelSelectCharacterScene"; return true;
    default: sceneName.clear(); return false;
  }
}

bool SceneLoader::TryGetGameMode(std::string_view sceneName, int& gameMode) {
  if (sceneName == "MirelPlayScene") gameMode = GameMode::Play;
  else if (sceneName == "MirelLoginScene") gameMode = GameMode::Login;
  else if (sceneName == "MirelSelectCharacterScene") gameMode = GameMode::SelectCharacter;
  else {
    gameMode = GameMode::Main;
    return false;
  }
  return true;
}

// Covers the same modes as TryGetSceneName. Load dereferences the result unchecked once a name was
// found, so a mode added there needs its handle here too.
SceneInstance* SceneLoader::HandleOf(int gameMode) {
  switch (gameMode) {
    case GameMode::Play: return &MirelHelper::mirelPlaySceneInstance;
    case GameMode::Login: return &MirelHelper::mirelLoginSceneInstance;
    case GameMode::SelectCharacter: return &MirelHelper::mirelSelectCharacterSceneInstance;
    default: return nullptr;
  }
}

bool SceneLoader::Load(int gameMode) {
  if (gameMode == curGameMode_) return false;
  curGameMode_ = gameMode;
  std::string name;
  if (TryGetSceneName(gameMode, name)) {
    *HandleOf(gameMode) = backend().LoadScene(name);
  }
  return true;
}

bool SceneLoader::LoadAsync(int gameMode, std::function<void()> onFinishLoad) {
  // Unlike Load, this goes on when the mode is already current. The mode is set before the scene
  // is looked up, so Loading becomes current even though the call returns false.
  curGameMode_ = gameMode;
  std::string name;
  if (!TryGetSceneName(gameMode, name)) {
    engine::Log::Error(kSceneLoaderTag, "Fail SceneLoader.LoadAsync - GAME_MODE : {}", gameMode);
    return false;
  }
  if (engine::SceneManager::IsLoaded(name)) {
    if (onFinishLoad) onFinishLoad();
    return true;
  }
  auto& pending = _onFinishLoad[gameMode];
  if (onFinishLoad) pending.push_back(std::move(onFinishLoad));
  // A request made while the mode's load is in flight only adds its callback: two calls for
  // SelectCharacter give one backend load and two callbacks.
  if (std::find(_loadTargetMode.begin(), _loadTargetMode.end(), gameMode) != _loadTargetMode.end()) return true;
  // Recorded before the backend is called, because a backend may complete inside the call and
  // OnFinishAsyncLoad then removes the entry. Recorded afterwards, the mode would stay marked as
  // in flight.
  _loadTargetMode.push_back(gameMode);
  backend().LoadSceneAsync(name, [gameMode](SceneInstance scene) { OnFinishAsyncLoad(gameMode, scene); });
  return true;
}

void SceneLoader::OnFinishAsyncLoad(int gameMode, SceneInstance sceneInstance) {
  std::string expected;
  TryGetSceneName(gameMode, expected);
  // An empty result is logged and leaves the handle as it was; a scene with another name is logged
  // but still stored. Either way the mode leaves the in-flight list and its callbacks run.
  if (sceneInstance.IsEmpty()) {
    engine::Log::Error(kSceneLoaderTag, "Fail SceneLoader.OnFinishAsyncLoad - SceneName : {}", expected);
  } else {
    int loadedMode = GameMode::Main;
    if (!TryGetGameMode(sceneInstance.Scene->name(), loadedMode) || loadedMode != gameMode) {
      engine::Log::Error(kSceneLoaderTag, "Fail SceneLoader.OnFinishAsyncLoad - SceneName : {}", sceneInstance.Scene->name());
    }
    if (SceneInstance* handle = HandleOf(gameMode)) *handle = sceneInstance;
  }
  _loadTargetMode.erase(std::remove(_loadTargetMode.begin(), _loadTargetMode.end(), gameMode), _loadTargetMode.end());
  // Taking the list out of the map first lets a callback call LoadAsync for the same mode: a new
  // request goes into a new entry and does not disturb the loop.
  auto node = _onFinishLoad.extract(gameMode);
  if (node.empty()) return;
  for (auto& callback : node.mapped()) {
    if (callback) callback();
  }
}

bool SceneLoader::IsSceneLoaded(int gameMode) {
  std::string name;
  if (!TryGetSceneName(gameMode, name)) {
    engine::Log::Error(kSceneLoaderTag, "Fail SceneLoader.IsSceneLoaded - GAME_MODE : {}", gameMode);
    return false;
  }
  return engine::SceneManager::IsLoaded(name);
}

void SceneLoader::UnLoad(int gameMode) {
  switch (gameMode) {
    case GameMode::Play:
      if (MirelSceneBehaviour* play = MirelHelper::mirelPlayScene) {
        // The behaviour's own clean-up has to run before the scene that goes with it is unloaded.
        play->UnLoad();
        MirelHelper::mirelPlayScene = nullptr;
      }
      backend().UnloadScene(MirelHelper::mirelPlaySceneInstance);
      // Cleared only after the backend has been given the handle, which is what tells it the scene
      // to unload.
      MirelHelper::mirelPlaySceneInstance = {};
      break;
    case GameMode::Login:
      backend().UnloadScene(MirelHelper::mirelLoginSceneInstance);
      MirelHelper::LoginScene = nullptr;
      MirelHelper::mirelLoginSceneInstance = {};
      break;
    case GameMode::SelectCharacter:
      if (engine::SceneObject* object = engine::SceneObject::Find("mirelselectcharacterscene")) object->SetActive(false);
      backend().UnloadScene(MirelHelper::mirelSelectCharacterSceneInstance);
      MirelHelper::mirelSelectCharacterSceneInstance = {};
      MirelHelper::mirelSelectCharacterScene = nullptr;
      break;
    default: break;
  }
  engine::Resources::UnloadUnusedAssets();
}

std::vector<int> SceneLoader::LoadTargetModes() { return _loadTargetMode; }

void SceneLoader::Reset() {
  curGameMode_ = GameMode::None;
  _loadTargetMode.clear();
  _onFinishLoad.clear();
}
