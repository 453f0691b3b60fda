#pragma once

#include <functional>
#include <string>

#include "core/playfx/PlayFxService.h"

namespace engine {
class Asset;
class Sprite;
}  // namespace engine

// What the icon caches use of the asset facade (MirelAddressables, subsystem
// 9): sprite loads by address, asynchronous for a requester id (0 is never
// cancelled; a request whose requester went away completes silently) or
// synchronous, a load of any asset, and the release of a loaded one. The
// base forwards to MirelAddressables; tests install a loader that holds the
// requests and completes them when and in what order the test says.
class IconAssetLoader {
 public:
  virtual ~IconAssetLoader() = default;

  static IconAssetLoader& Get();
  // Null puts the MirelAddressables loader back.
  static void Install(IconAssetLoader* loader);

  virtual void LoadSpriteAsync(int requesterId, const std::string& path, std::function<void(engine::Sprite*)> onResult);
  virtual engine::Sprite* LoadSprite(const std::string& path);
  virtual void LoadAssetAsync(int requesterId, const std::string& path, std::function<void(engine::Asset*)> onResult);
  virtual void ReleaseAsset(engine::Asset* asset);
};
