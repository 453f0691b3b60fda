#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "services/FaceSlot.h"

namespace engine {
class Object;
class SceneObject;
class Sprite;
}  // namespace engine

// The asset loader (MirelAddressables): loads by address, synchronous or
// for a requester id (a request whose requester went away completes
// silently; id 0 is never removed), the release of a loaded asset and the
// instances of templates. Main thread only.
class AssetsFace {
 public:
  static constexpr std::string_view kFaceName = "assets";
  static constexpr int kSubsystem = 9;

  // The one extension that every template address carries.
  static inline const std::string TemplateExtension = ".template";

  virtual ~AssetsFace() = default;

  static AssetsFace& Get() { return FaceSlot<AssetsFace>::Get(); }
  static AssetsFace& Null();

  // MirelAddressables.LoadAsset: the asset at the address, or null when it cannot be loaded.
  virtual engine::Object* LoadAsset(std::string_view assetPath) = 0;
  // MirelAddressables.LoadAssetAsync: the asset, or null when it cannot be loaded.
  virtual void LoadAssetAsync(int instanceId, std::string_view assetPath,
                              std::function<void(engine::Object*)> onResult) = 0;
  // LoadAsset<Sprite> and LoadAssetAsync<Sprite>: the address read as a sprite.
  virtual engine::Sprite* LoadSprite(std::string_view assetPath) = 0;
  virtual void LoadSpriteAsync(int instanceId, std::string_view assetPath,
                               std::function<void(engine::Sprite*)> onResult) = 0;
  virtual void ReleaseAsset(engine::Object* asset) = 0;
  // A new instance of the template at the address, at once or through the
  // callback (requester id 0 is never cancelled); null on failure.
  virtual engine::SceneObject* Instantiate(std::string_view assetPath) = 0;
  virtual void InstantiateAsync(int instanceId, std::string_view assetPath,
                                std::function<void(engine::SceneObject*)> onResult) = 0;
};
