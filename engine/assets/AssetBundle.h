#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/AssetType.h"
#include "engine/assets/BundleManifest.h"
#include "engine/core/Object.h"
#include "engine/io/ZipArchive.h"

namespace engine {

class Asset;
class AssetBundleCreateRequest;
class AssetBundleRequest;

// An open bundle file (format: BundleManifest). The engine owns open bundles
// until they are unloaded; code keeps Ref<AssetBundle>. The same file may be
// opened more than once; each opening is a bundle of its own. Main thread
// only.
//
// Assets are made on first load and kept: loading the same name as the same
// type again returns the same object. Names compare without ASCII case.
class AssetBundle final : public Object {
 public:
  ~AssetBundle() override;

  // Blocking. Null (and an error line) when the file is missing or is not a
  // bundle of this format.
  static AssetBundle* LoadFromFile(const std::filesystem::path& path);
  // Opens the file in the EarlyUpdate stage of the next frame.
  static std::shared_ptr<AssetBundleCreateRequest> LoadFromFileAsync(const std::filesystem::path& path);
  static std::vector<AssetBundle*> GetAllLoadedAssetBundles();
  static void UnloadAllAssetBundles(bool unloadAllObjects);

  // The file name the bundle was opened from.
  const std::string& name() const { return name_; }
  const std::filesystem::path& path() const { return path_; }

  bool Contains(std::string_view assetName) const;
  std::vector<std::string> GetAllAssetNames() const;
  std::vector<std::string> GetAllScenePaths() const;
  // By scene name ("Root") or path ("Assets/Scenes/Root.scene").
  bool HasScene(std::string_view sceneNameOrPath) const;

  // Null (and a warning) when the bundle has no asset of that name or the
  // asset cannot be read as `type`, or (an error) when its data is broken.
  Asset* LoadAsset(std::string_view assetName, AssetType type);
  template <class M>
  M* LoadAsset(std::string_view assetName) {
    return dynamic_cast<M*>(LoadAsset(assetName, AssetTypeOf<M>()));
  }
  // Loads in the EarlyUpdate stage of the next frame.
  std::shared_ptr<AssetBundleRequest> LoadAssetAsync(std::string_view assetName, AssetType type);

  // Closes the bundle: Refs to it read empty at once. With
  // `unloadAllLoadedObjects` its assets are destroyed too (their Refs read
  // empty); without, they stay usable for the rest of the run.
  void Unload(bool unloadAllLoadedObjects);

 private:
  AssetBundle(std::filesystem::path path, ZipArchive zip, BundleManifest manifest);

  const BundleManifest::AssetEntry* FindEntry(std::string_view assetName) const;
  std::unique_ptr<Asset> Read(const BundleManifest::AssetEntry& entry, AssetType type);

  std::filesystem::path path_;
  std::string name_;
  ZipArchive zip_;
  BundleManifest manifest_;
  // Key: lower-cased name, '\n', request type.
  std::map<std::string, std::unique_ptr<Asset>> loaded_;
};

}  // namespace engine
