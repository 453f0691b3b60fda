/*
 * Routes icon loads to the installed loader or, when there is none, to a default one that forwards
 * to MirelAddressables. Callers go through Get, so installing a loader redirects later lookups,
 * while a reference obtained earlier still points to the previous loader.
 */
#include "core/playfx/IconAssetLoader.h"

#include <utility>

#include "assets/MirelAddressables.h"
#include "engine/assets/Asset.h"
#include "engine/assets/Sprite.h"

namespace {
// Not owned: the installed loader must outlive its installation, and whoever installed it passes
// null to Install before destroying it.
IconAssetLoader* installed = nullptr;
}

IconAssetLoader& IconAssetLoader::Get() {
  static IconAssetLoader addressables;
  return installed ? *installed : addressables;
}

void IconAssetLoader::Install(IconAssetLoader* loader) { installed = loader; }

void IconAssetLoader::LoadSpriteAsync(int requesterId, const std::string& path,
                                      std::function<void(engine::Sprite*)> onResult) {
  MirelAddressables::LoadAssetAsync<engine::Sprite>(requesterId, path, std::move(onResult));
}

engine::Sprite* IconAssetLoader::LoadSprite(const std::string& path) {
  return MirelAddressables::LoadAsset<engine::Sprite>(path);
}

void IconAssetLoader::LoadAssetAsync(int requesterId, const std::string& path,
                                     std::function<void(engine::Asset*)> onResult) {
  MirelAddressables::LoadAssetAsync<engine::Asset>(requesterId, path, std::move(onResult));
}

void IconAssetLoader::ReleaseAsset(engine::Asset* asset) { MirelAddressables::ReleaseAsset(asset); }
