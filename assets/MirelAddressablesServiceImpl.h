#pragma once

#include "util/MirelAddressablesService.h"

// The shared utilities' view of the asset facade: forwards to
// MirelAddressables. InitAssetLoader installs it.
class MirelAddressablesServiceImpl final : public MirelAddressablesService {
 public:
  engine::Object* LoadAsset(std::string_view assetPath) override;
  void ReleaseAsset(engine::Object* asset) override;
  engine::SceneObject* Instantiate(std::string_view assetPath) override;
  void InstantiateAsync(int instanceId, std::string_view assetPath,
                        std::function<void(engine::SceneObject*)> onResult) override;

  // The one instance, installed into MirelAddressablesService.
  static void InstallDefault();
};
