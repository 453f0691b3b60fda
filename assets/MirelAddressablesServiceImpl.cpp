#include "assets/MirelAddressablesServiceImpl.h"

#include "assets/MirelAddressables.h"
#include "engine/assets/Sprite.h"

engine::Object* MirelAddressablesServiceImpl::LoadAsset(std::string_view assetPath) {
  return MirelAddressables::LoadAsset<engine::Asset>(assetPath);
}

void MirelAddressablesServiceImpl::LoadAssetAsync(int instanceId, std::string_view assetPath,
                                                  std::function<void(engine::Object*)> onResult) {
  MirelAddressables::LoadAssetAsync<engine::Asset>(instanceId, assetPath,
                                                   [onResult = std::move(onResult)](engine::Asset* asset) {
                                                     if (onResult) onResult(asset);
                                                   });
}

engine::Sprite* MirelAddressablesServiceImpl::LoadSprite(std::string_view assetPath) {
  return MirelAddressables::LoadAsset<engine::Sprite>(assetPath);
}

void MirelAddressablesServiceImpl::LoadSpriteAsync(int instanceId, std::string_view assetPath,
                                                   std::function<void(engine::Sprite*)> onResult) {
  MirelAddressables::LoadAssetAsync<engine::Sprite>(instanceId, assetPath, std::move(onResult));
}

void MirelAddressablesServiceImpl::ReleaseAsset(engine::Object* asset) { MirelAddressables::ReleaseAsset(asset); }

engine::SceneObject* MirelAddressablesServiceImpl::Instantiate(std::string_view assetPath) {
  return MirelAddressables::Instantiate(assetPath);
}

void MirelAddressablesServiceImpl::InstantiateAsync(int instanceId, std::string_view assetPath,
                                                    std::function<void(engine::SceneObject*)> onResult) {
  MirelAddressables::InstantiateAsync(instanceId, assetPath, std::move(onResult));
}
