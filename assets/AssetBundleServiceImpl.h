#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "assets/IAssetBundleSerivce.h"
#include "assets/ReaderWriterLock.h"

// The cached dependency closure of one bundle, in load order.
struct AssetBundleDefendencies {
  std::vector<std::string> defendencies;
};

// The bundle service of the asset loader. Bundles are cached by the legacy
// string hash of their name and never closed before UnloadAll; dependency
// closures are computed once per name. Paths are the install folder and
// the bundle name (BundleFileNames: an unsafe name is treated as a missing
// file). Main thread only, like the engine's bundles.
class AssetBundleServiceImpl final : public IAssetBundleSerivce {
 public:
  AssetBundleServiceImpl();

  void UnloadAll() override;
  engine::AssetBundle* Load(std::string_view assetBundleName) override;
  engine::Routine LoadAsync(std::string assetBundleName, engine::Ref<engine::AssetBundle>* out) override;

  // Appends the dependency closure (pre-order, each name once) of a bundle.
  void GetAllDefendenciesAssetBundleNames(std::string_view assetBundleName, std::vector<std::string>& list);
  void RecurciveGetAssetBundleDefendencies(std::string_view assetBundleName, std::vector<std::string>& list);

  // The open bundle of that name, if any (no loading).
  engine::AssetBundle* Loaded(std::string_view assetBundleName) const;

 private:
  engine::AssetBundle* LoadFile(std::string_view assetBundleName);
  engine::Routine LoadFileAsync(std::string assetBundleName, engine::Ref<engine::AssetBundle>* out);
  // Keeps `opened` unless the name is already cached (then the copy is
  // unloaded and the cached one returned).
  engine::AssetBundle* Adopt(std::string_view assetBundleName, engine::AssetBundle* opened);
  std::optional<std::filesystem::path> PathOf(std::string_view assetBundleName) const;

  std::unordered_map<std::int32_t, engine::Ref<engine::AssetBundle>> LOADED_AB;
  std::unordered_map<std::string, AssetBundleDefendencies> AssetBundleDefendenciesHash;
  ReaderWriterLock _RWGetDefendencyLock;
};
