#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "tools/bundlepacker/BundlePacker.h"

// Makes the folder the launcher patches from, as the download server holds
// it (see the devserver): under `out`/patch (the versions record's
// asset_url) the manifests "patch.<p>.json" and "patch.startup.<p>.json",
// every bundle as "<bundle>.zip", the bundle index "filedb.<p>.json" and
// the whole package "all_package_<revision>.zip" (every file the manifest
// lists, at its root; its size and MD5 in the manifest);
// under `out`/db (its db_url) "gamedb_meta.txt" and each static-data file
// as "<file>.zip". The start-up manifest lists the named start-up bundles
// and the index.
class PatchSetBuilder {
 public:
  struct Output {
    std::filesystem::path assetDir;
    std::filesystem::path dbDir;
    BundleVersions manifest;
    BundleVersions startup;
  };

  PatchSetBuilder(BundlePacker packer, std::string platformTag);

  void AddDataFile(std::filesystem::path file) { dataFiles_.push_back(std::move(file)); }
  void AddStartupBundle(std::string name) { startup_.push_back(std::move(name)); }

  // The whole package's archive name for a manifest.
  static std::string PackageName(const BundleVersions& manifest);

  // Rewrites `out`/patch and `out`/db from scratch.
  std::optional<Output> Build(const std::filesystem::path& out, std::string* error = nullptr) const;

 private:
  bool BuildPackage(const std::filesystem::path& assetDir, BundleVersions& manifest, std::string* error) const;
  bool BuildData(const std::filesystem::path& dbDir, std::string* error) const;

  BundlePacker packer_;
  std::string platform_;
  std::vector<std::filesystem::path> dataFiles_;
  std::vector<std::string> startup_;
};
