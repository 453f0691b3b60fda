#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

namespace engine {
class AssetBundle;
}

// Opens bundle files of the install folder with their dependencies and
// keeps them open for the run.
class IAssetBundleSerivce {
 public:
  virtual ~IAssetBundleSerivce() = default;

  // Unloads every open bundle (keeping what was taken from them).
  virtual void UnloadAll() = 0;
  // Blocking: the dependency closure first, then the bundle; null when the
  // bundle itself cannot be opened.
  virtual engine::AssetBundle* Load(std::string_view assetBundleName) = 0;
  // The same, one file after another across frames; `out` (owned by the
  // awaiting routine) receives the bundle or stays empty.
  virtual engine::Routine LoadAsync(std::string assetBundleName, engine::Ref<engine::AssetBundle>* out) = 0;

  static std::unique_ptr<IAssetBundleSerivce> Create();
};
