#pragma once

#include "services/AssetsFace.h"

// The asset loader behind its face: forwards to MirelAddressables. The
// client's context provides it.
class MirelAddressablesServiceImpl final : public AssetsFace {
 public:
  engine::Object* LoadAsset(std::string_view assetPath) override;
  void LoadAssetAsync(int instanceId, std::string_view assetPath,
                      std::function<void(engine::Object*)> onResult) override;
  engine::Sprite* LoadSprite(std::string_view assetPath) override;
  void LoadSpriteAsync(int instanceId, std::string_view assetPath,
                       std::function<void(engine::Sprite*)> onResult) override;
  void ReleaseAsset(engine::Object* asset) override;
  engine::SceneObject* Instantiate(std::string_view assetPath) override;
  void InstantiateAsync(int instanceId, std::string_view assetPath,
                        std::function<void(engine::SceneObject*)> onResult) override;
};
