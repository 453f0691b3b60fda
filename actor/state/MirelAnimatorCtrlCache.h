#pragma once

#include <array>
#include <functional>
#include <string>
#include <string_view>

namespace engine {
class Object;
}

// The animator override controllers of the models, by asset path, shared
// by every model and loaded at most once at a time: a model switches its
// animator controller through it when a weapon part loads. The eight start
// controllers load when the play scene starts. A failed load is not kept,
// so a later request tries again; the shared load belongs to the cache,
// not to the first model that asked, so its answer always comes. Main
// thread only.
class MirelAnimatorCtrlCache {
 public:
  using OnLoaded = std::function<void(engine::Object* controller)>;
  static const std::array<std::string_view, 8> kStartPaths;

  // Loads the start controllers not held yet.
  static void Initialize();
  // The controller of the path to `onLoaded`, now or once loaded: none for
  // an empty path; without `isCacheLoad` a load of its own for the owner
  // `instanceId` (dropped when the owner goes first).
  static void Get(const std::string& path, int instanceId, bool isCacheLoad, OnLoaded onLoaded);
  // Releases and forgets every controller and waiting request.
  static void ClearCache();
  static bool IsCached(const std::string& path);
  static bool IsLoading(const std::string& path);

 private:
  static void OnLoadedShared(const std::string& path, engine::Object* controller);
};
