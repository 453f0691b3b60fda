#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "assets/BundleFileDB.h"

// The bundle index: which bundle file holds an address, and which bundles a
// bundle depends on. Built once at start-up from the bundle index file
// (BundleFileDB) and queried by the bundle service, the asset loader and the
// reference-counted bundle manager. Main thread only.
//
// Addresses: "Assets/Bundles/MainResources/" + asset path, or
// "Assets/Scenes/" + scene name + ".scene"; they are looked up by the legacy
// string hash of their lower-cased text, bundles by the hash of their name
// exactly as stored.
class MirelBundleDB {
 public:
  static void LoadBundleDB(BundleFileDB bundleFileDB);

  // The bundle file name holding the address, or the empty text.
  static std::string GetUsingAssetBundle(std::string_view address);
  // The bundle's direct dependency indexes (possibly empty), or null after
  // the error "FOUND NOT BUNDLE NAME: " + name for a name the index does not
  // know. The array stays owned by the index.
  static const std::vector<std::int32_t>* GetAssetBundleDefendencies(std::string_view assetBundleName);
  // Appends the names of the direct dependencies, in stored order.
  static void GetAssetBundleDefendencies(std::string_view assetBundleName, std::vector<std::string>& defendencies);
  // Appends every bundle the bundle needs, directly or through others, depth
  // first in stored order; a name already in the list is skipped with its
  // own dependencies.
  static void GetAllAssetBundleDefendencies(std::string_view assetBundleName, std::vector<std::string>& list);
  // bundleNames[index]; the empty text outside the array.
  static std::string GetAssetBundleNameByIndex(std::int32_t index);
  static void ClearVariables();

  static const BundleFileDB& fileDB() { return fileDB_; }
  static bool IsLoaded() { return loaded_; }

  // The legacy string hash of the lower-cased text (ASCII A-Z only).
  static std::int32_t AddressHash(std::string_view address);

 private:
  static inline BundleFileDB fileDB_;
  static inline std::unordered_map<std::int32_t, FileDB> paths_;
  static inline std::unordered_map<std::int32_t, BundleDB> bundles_;
  static inline bool loaded_ = false;
};
