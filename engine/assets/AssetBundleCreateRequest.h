#pragma once

#include "engine/assets/AssetAsyncOperation.h"
#include "engine/core/Ref.h"

namespace engine {

class AssetBundle;

// The asynchronous opening of a bundle file (AssetBundle::LoadFromFileAsync).
class AssetBundleCreateRequest final : public AssetAsyncOperation {
 public:
  // The opened bundle once done; null while waiting, when the file could not
  // be opened, or once the bundle was unloaded.
  AssetBundle* assetBundle() const { return bundle_.Get(); }

  // Engine side.
  void Complete(AssetBundle* bundle);

 private:
  Ref<AssetBundle> bundle_;
};

}  // namespace engine
