#pragma once

namespace engine {

// The engine's asset housekeeping. Loaded assets stay owned by their
// bundles, so releasing the unused ones frees nothing here; the engine
// keeps how many releases were asked for since the last Engine::Reset.
class Resources {
 public:
  static void UnloadUnusedAssets();
  static int UnloadUnusedAssetsCount();
};

}  // namespace engine
