#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "assets/SceneInstance.h"

// Switches the client's screen between the game modes (MirelCommon::GameMode)
// by loading the mode's scene next to the main scene and unloading the scene
// of the mode that is left. Callers load the new mode first, then unload the
// one they left. Main thread only.
class SceneLoader {
 public:
  // How scenes are loaded: through the asset facade (MirelAddressables) by
  // default; tests put the engine's registered scene builders behind it.
  class Backend {
   public:
    virtual ~Backend() = default;
    virtual SceneInstance LoadScene(std::string_view name) = 0;
    virtual void LoadSceneAsync(std::string_view name, std::function<void(SceneInstance)> onResult) = 0;
    virtual void UnloadScene(SceneInstance scene) = 0;
  };
  // Null restores the asset facade. The caller keeps the backend while it
  // is set (it is held in the process-wide single-instance slot).
  static void SetBackend(Backend* backend);
  static Backend& backend();

  static int CurGameMode() { return curGameMode_; }
  static void SetCurGameMode(int mode) { curGameMode_ = mode; }

  // Synchronous switch; false (and nothing done) when the mode is current.
  static bool Load(int gameMode);
  // Asynchronous switch; false when the mode has no scene. Every caller's
  // callback runs once the mode's scene is loaded: at once when it already
  // is, else when its load completes (loads of different modes in flight at
  // the same time each keep their own callbacks).
  static bool LoadAsync(int gameMode, std::function<void()> onFinishLoad);
  static bool IsSceneLoaded(int gameMode);
  // Unloads the mode's scene and forgets its handle and behaviour; the
  // current mode is left as it is.
  static void UnLoad(int gameMode);

  static bool TryGetSceneName(int gameMode, std::string& sceneName);
  static bool TryGetGameMode(std::string_view sceneName, int& gameMode);

  // Completion of an asynchronous load started for `gameMode`.
  static void OnFinishAsyncLoad(int gameMode, SceneInstance sceneInstance);

  // Modes whose loads are in flight (tests).
  static std::vector<int> LoadTargetModes();
  static void Reset();

 private:
  static SceneInstance* HandleOf(int gameMode);

  static inline int curGameMode_ = 5;  // GameMode::None
  static inline std::vector<int> _loadTargetMode;
  static inline std::map<int, std::vector<std::function<void()>>> _onFinishLoad;
};
