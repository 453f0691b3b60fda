#pragma once

#include <string>
#include <string_view>

#include <functional>

#include "engine/core/Object.h"

namespace engine {
class SceneObject;
}

// What the shared utilities use of the asset loader (MirelAddressables):
// a synchronous load by address and the release of a loaded asset. The
// asset subsystem installs its implementation; while none is installed
// nothing loads.
class MirelAddressablesService {
 public:
  virtual ~MirelAddressablesService() = default;
  // The asset at the address, or null when it cannot be loaded.
  virtual engine::Object* LoadAsset(std::string_view assetPath) = 0;
  virtual void ReleaseAsset(engine::Object* asset) = 0;
  // A new instance of the template at the address, at once or through the
  // callback (requester id 0 is never cancelled); null on failure.
  virtual engine::SceneObject* Instantiate(std::string_view assetPath) {
    (void)assetPath;
    return nullptr;
  }
  virtual void InstantiateAsync(int instanceId, std::string_view assetPath,
                                std::function<void(engine::SceneObject*)> onResult) {
    (void)instanceId;
    (void)assetPath;
    if (onResult) onResult(nullptr);
  }

  // The one extension that every template address carries.
  static inline std::string TemplateExtension = ".template";

  static void Install(MirelAddressablesService* service) { installed_ = service; }
  static MirelAddressablesService* Get() { return installed_; }

 private:
  static inline MirelAddressablesService* installed_ = nullptr;
};
