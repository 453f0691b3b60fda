#pragma once

#include "engine/assets/AssetAsyncOperation.h"
#include "engine/core/Ref.h"

namespace engine {

class Asset;

// The asynchronous load of one asset from an open bundle
// (AssetBundle::LoadAssetAsync).
class AssetBundleRequest final : public AssetAsyncOperation {
 public:
  // The asset once done; null while waiting, when the bundle has no such
  // asset of the requested type, or once it was unloaded.
  Asset* asset() const { return asset_.Get(); }

  // Engine side.
  void Complete(Asset* asset);

 private:
  Ref<Asset> asset_;
};

}  // namespace engine
