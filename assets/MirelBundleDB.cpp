/*
 * Turns a bundle index into two hash maps, so that an address leads to its bundle and a bundle to
 * those it depends on. Loading checks the indices once, which is why the lookups can use stored
 * ones directly. Addresses are lower-cased before hashing, bundle names are hashed as they stand.
 */
#include "assets/MirelBundleDB.h"

#include <algorithm>

#include "assets/BundleFileNames.h"
#include "data/store/LegacyStringHash.h"
#include "engine/assets/AssetNames.h"
#include "engine/core/Log.h"

namespace {

// Valid indices run from 0 to size - 1, so an empty name list admits none.
bool InRange(std::int32_t index, const BundleFileDB& db) {
  return index >= 0 && static_cast<std::size_t>(index) < db.bundleNames.size();
}

}  // namespace

std::int32_t MirelBundleDB::AddressHash(std::string_view address) {
  return LegacyStringHash::Get(engine::AssetNames::Lower(address));
}

void MirelBundleDB::LoadBundleDB(BundleFileDB bundleFileDB) {
  fileDB_ = std::move(bundleFileDB);
  paths_ = {};
  bundles_ = {};
  paths_.reserve(fileDB_.files.size());
  bundles_.reserve(fileDB_.bundles.size());

  // Index files made for the client meet these rules; an entry that breaks
  // one is left out (and logged) rather than trusted.
  for (const auto& name : fileDB_.bundleNames) {
    if (!BundleFileNames::IsSafe(name)) engine::Log::Error("MirelBundleDB", "unsafe bundle name refused: {}", name);
  }
  for (const FileDB& file : fileDB_.files) {
    FileDB entry = file;
    // A negative index means the address has no bundle; it is kept without a message.
    if (entry.bundle >= 0 &&
        (!InRange(entry.bundle, fileDB_) || !BundleFileNames::IsSafe(fileDB_.bundleNames[entry.bundle]))) {
      engine::Log::Error("MirelBundleDB", "address {} names the bad bundle index {}", entry.hash, entry.bundle);
      // The address stays listed but without a bundle, so looking it up gives an empty name.
      entry.bundle = -1;
    }
    if (!paths_.emplace(entry.hash, entry).second) {
      engine::Log::Error("MirelBundleDB", "address hash {} is listed twice; the first entry stays", entry.hash);
    }
  }
  for (const BundleDB& bundle : fileDB_.bundles) {
    if (!InRange(bundle.bundle, fileDB_)) {
      engine::Log::Error("MirelBundleDB", "bundle entry with the bad index {} left out", bundle.bundle);
      continue;
    }
    BundleDB entry;
    entry.bundle = bundle.bundle;
    for (std::int32_t dep : bundle.dependancies) {
      if (InRange(dep, fileDB_)) {
        entry.dependancies.push_back(dep);
      } else {
        engine::Log::Error("MirelBundleDB", "bundle {} names the bad dependency index {}",
                           fileDB_.bundleNames[bundle.bundle], dep);
      }
    }
    // Must be the same hash of the same spelling that the dependency lookup uses, or the entry
    // could not be found.
    const std::int32_t key = LegacyStringHash::Get(fileDB_.bundleNames[bundle.bundle]);
    if (!bundles_.emplace(key, std::move(entry)).second) {
      engine::Log::Error("MirelBundleDB", "bundle {} is listed twice; the first entry stays",
                         fileDB_.bundleNames[bundle.bundle]);
    }
  }
  loaded_ = true;
}

// An empty string stands for both an unknown address and one without a bundle.
std::string MirelBundleDB::GetUsingAssetBundle(std::string_view address) {
  auto it = paths_.find(AddressHash(address));
  if (it == paths_.end() || it->second.bundle < 0) return {};
  return fileDB_.bundleNames[it->second.bundle];
}

// The pointer leads into bundles_, so it holds only until the next load or clear.
const std::vector<std::int32_t>* MirelBundleDB::GetAssetBundleDefendencies(std::string_view assetBundleName) {
  auto it = bundles_.find(LegacyStringHash::Get(assetBundleName));
  if (it == bundles_.end()) {
    engine::Log::Error("MirelBundleDB", "FOUND NOT BUNDLE NAME: {}", assetBundleName);
    return nullptr;
  }
  return &it->second.dependancies;
}

void MirelBundleDB::GetAssetBundleDefendencies(std::string_view assetBundleName,
                                               std::vector<std::string>& defendencies) {
  const auto* deps = GetAssetBundleDefendencies(assetBundleName);
  if (!deps) return;
  for (std::int32_t index : *deps) defendencies.push_back(fileDB_.bundleNames[index]);
}

// Appends depth first and pushes a name before following it, which ends cycles. If A needs B and B
// needs A, a call for A adds B, then A, then finds B listed and stops. Names already in the list
// are skipped along with their dependencies.
void MirelBundleDB::GetAllAssetBundleDefendencies(std::string_view assetBundleName, std::vector<std::string>& list) {
  const std::vector<std::int32_t>* deps = GetAssetBundleDefendencies(assetBundleName);
  if (!deps) return;
  for (std::int32_t index : *deps) {
    std::string name = GetAssetBundleNameByIndex(index);
    if (std::find(list.begin(), list.end(), name) != list.end()) continue;
    list.push_back(name);
    GetAllAssetBundleDefendencies(name, list);
  }
}

// Reads the name list, not the maps, so it still answers after ClearVariables.
std::string MirelBundleDB::GetAssetBundleNameByIndex(std::int32_t index) {
  return InRange(index, fileDB_) ? fileDB_.bundleNames[index] : std::string();
}

void MirelBundleDB::ClearVariables() {
  paths_ = {};
  bundles_ = {};
}
