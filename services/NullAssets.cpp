#include "services/NullAssets.h"

AssetsFace& AssetsFace::Null() {
  static NullAssets instance;
  return instance;
}

engine::Object* NullAssets::LoadAsset(std::string_view) { return absent_.Note(), nullptr; }
void NullAssets::ReleaseAsset(engine::Object*) { absent_.Note(); }
engine::SceneObject* NullAssets::Instantiate(std::string_view) { return absent_.Note(), nullptr; }
void NullAssets::InstantiateAsync(int, std::string_view, std::function<void(engine::SceneObject*)> onResult) {
  absent_.Note();
  if (onResult) onResult(nullptr);
}
