/*
 * Builds the download folder in a fixed order: pack the bundles, zip them all into the whole
 * package, delete the loose bundles, then write the start-up manifest and the data files. Any
 * failing step returns nothing and leaves what was already written.
 */
#include "tools/bundlepacker/PatchSetBuilder.h"

#include <algorithm>
#include <system_error>

#include "engine/io/Files.h"
#include "engine/io/Hash.h"

namespace fs = std::filesystem;

namespace {

bool PatchSetBuilderFail(std::string* error, std::string why) {
  if (error) *error = std::move(why);
  return false;
}

}  // namespace

PatchSetBuilder::PatchSetBuilder(BundlePacker packer, std::string platformTag)
    : packer_(std::move(packer)), platform_(std::move(platformTag)) {}

std::optional<PatchSetBuilder::Output> PatchSetBuilder::Build(const fs::path& out, std::string* error) const {
  Output result{out / "patch", out / "db", {}, {}};
  std::error_code ec;
  // Errors here are ignored, since on a first run there may be nothing to remove.
  fs::remove_all(result.assetDir, ec);
  fs::remove_all(result.dbDir, ec);
  if (!engine::Files::MakeDirs(result.assetDir, error) || !engine::Files::MakeDirs(result.dbDir, error)) {
    return std::nullopt;
  }
  auto packed = packer_.Pack(result.assetDir, error);
  if (!packed) return std::nullopt;
  // Has to run before the loose bundles are deleted, because it zips them. It also fills in the
  // package's MD5 and size, so the manifest is copied only afterwards.
  if (!BuildPackage(result.assetDir, packed->manifest, error)) return std::nullopt;
  // Only what the server hands out stays: archives, the index, manifests.
  for (const BundleVersion& v : packed->manifest.versions) {
    if (v.bundleName.find("filedb.") == std::string::npos) engine::Files::Delete(result.assetDir / v.bundleName);
  }
  result.manifest = packed->manifest;
  result.startup = packed->manifest;
  result.startup.versions.clear();
  for (const BundleVersion& v : packed->manifest.versions) {
    const bool listed = std::find(startup_.begin(), startup_.end(), v.bundleName) != startup_.end();
    if (listed || v.bundleName.find("filedb.") != std::string::npos) result.startup.versions.push_back(v);
  }
  // The extra one is the index entry: two start-up bundles need three entries. A name that is not
  // in the pack, or one added twice, breaks the count.
  if (result.startup.versions.size() != startup_.size() + 1) {
    PatchSetBuilderFail(error, "a start-up bundle is not in the pack");
    return std::nullopt;
  }
  result.startup.all_package_file_size = 0;
  // Replaces the whole package's size with the sum of the listed downloads.
  for (const auto& v : result.startup.versions) result.startup.all_package_file_size += v.comp_volume;
  if (!engine::Files::WriteAtomic(result.assetDir / ("patch.startup." + platform_ + ".json"), result.startup.ToJson(),
                                  error)) {
    return std::nullopt;
  }
  if (!BuildData(result.dbDir, error)) return std::nullopt;
  return result;
}

bool PatchSetBuilder::BuildPackage(const fs::path& assetDir, BundleVersions& manifest, std::string* error) const {
  std::vector<std::pair<fs::path, std::string>> files;
  for (const BundleVersion& v : manifest.versions) files.emplace_back(assetDir / v.bundleName, v.bundleName);
  const fs::path archive = assetDir / PackageName(manifest);
  if (!BundlePacker::WriteArchive(files, archive, error)) return false;
  auto md5 = engine::Hash::Md5HexOfFile(archive, error);
  auto size = engine::Files::Size(archive, error);
  if (!md5 || !size) return false;
  manifest.all_package_compressed_md5 = *md5;
  manifest.all_package_file_size = static_cast<std::int64_t>(*size);
  // Written after the archive, whose hash and size it holds.
  return engine::Files::WriteAtomic(assetDir / ("patch." + platform_ + ".json"), manifest.ToJson(), error);
}

std::string PatchSetBuilder::PackageName(const BundleVersions& manifest) {
  // Revision "7" gives "all_package_7.zip".
  return "all_package_" + manifest.GetRevision() + ".zip";
}

bool PatchSetBuilder::BuildData(const fs::path& dbDir, std::string* error) const {
  std::string meta;
  for (const fs::path& file : dataFiles_) {
    // The folder is dropped, so data files need different names, or their archives would overwrite
    // each other.
    const std::string name = file.filename().string();
    auto md5 = engine::Hash::Md5HexOfFile(file, error);
    if (!md5) return false;
    if (!BundlePacker::WriteArchive(file, name, dbDir / (name + ".zip"), error)) return false;
    // The MD5 is that of the unpacked file, not of its archive. Without data files the list is
    // still written, but empty.
    meta += name + ":" + *md5 + "\n";
  }
  return engine::Files::WriteAtomic(dbDir / "gamedb_meta.txt", meta, error);
}
