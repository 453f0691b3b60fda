#include "assets/MirelAddressablesServiceImpl.h"

#include "assets/MirelAddressables.h"

engine::Object* MirelAddressablesServiceImpl::LoadAsset(std::string_view assetPath) {
  return MirelAddressables::LoadAsset<engine::Asset>(assetPath);
}

void MirelAddressablesServiceImpl::ReleaseAsset(engine::Object* asset) { MirelAddressables::ReleaseAsset(asset); }

engine::SceneObject* MirelAddressablesServiceImpl::Instantiate(std::string_view assetPath) {
  return MirelAddressables::Instantiate(assetPath);
}

void MirelAddressablesServiceImpl::InstantiateAsync(int instanceId, std::string_view assetPath,
                                                    std::function<void(engine::SceneObject*)> onResult) {
  MirelAddressables::InstantiateAsync(instanceId, assetPath, std::move(onResult));
}
