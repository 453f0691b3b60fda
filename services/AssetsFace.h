#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "services/FaceSlot.h"

namespace engine {
class Object;
class SceneObject;
}  // namespace engine

// The asset loader (MirelAddressables) for the layers below it: a
// synchronous load by address, the release of a loaded asset and the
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
  virtual void ReleaseAsset(engine::Object* asset) = 0;
  // A new instance of the template at the address, at once or through the
  // callback (requester id 0 is never cancelled); null on failure.
  virtual engine::SceneObject* Instantiate(std::string_view assetPath) = 0;
  virtual void InstantiateAsync(int instanceId, std::string_view assetPath,
                                std::function<void(engine::SceneObject*)> onResult) = 0;
};
