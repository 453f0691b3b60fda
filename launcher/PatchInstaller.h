#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "assets/BundleVersions.h"
#include "launcher/PatchFiles.h"

// Checks downloaded patch files and stages them for installing: an archive
// must have the manifest's compressed length and MD5 (when the manifest
// gives them) and hold exactly the one expected file, which is inflated no
// further than its expected size into the staging folder and checked
// against the expected length and MD5 there. Commit then moves a staged
// file over the installed one; the launcher commits a set of bundles only
// when every one of them staged, so anything short, corrupt or mismatched
// leaves the install as it was. Safe on any thread (one file each).
class PatchInstaller {
 public:
  // Static-data files carry no size in their list: this caps them.
  static constexpr std::uint64_t kMaxDataFileBytes = 1ull << 30;

  // A "<bundle>.zip" archive of a manifest entry.
  static bool StageBundleArchive(const PatchFiles& files, const BundleVersion& entry,
                                   const std::filesystem::path& archive, std::string* error);
  // A bundle index downloaded as it is: checked against its manifest entry
  // when the manifest lists it, and always parsed as an index.
  static bool StageIndex(const PatchFiles& files, const BundleVersion* entry,
                           const std::filesystem::path& downloaded, std::string* error);
  // A "<file>.zip" archive of the static-data list, with the list's MD5.
  static bool StageDataArchive(const PatchFiles& files, std::string_view name, std::string_view md5,
                                 const std::filesystem::path& archive, std::string* error);

  // The whole package (every file of `manifest` at the archive's root): the
  // archive must have the manifest's package size and MD5, hold each listed
  // file once and nothing else; each is inflated no further than its
  // listed size into the staging folder and checked there (the index is
  // parsed as one too). On success `staged` names the staged files in
  // manifest order; on a failure nothing stays staged.
  static bool StagePackageArchive(const PatchFiles& files, const BundleVersions& manifest,
                                  const std::filesystem::path& archive, std::vector<std::string>* staged,
                                  std::string* error);
  // The package archive against the manifest's package size and MD5.
  static bool PackageMatches(const BundleVersions& manifest, const std::filesystem::path& archive, std::string* error);

  // Moves the staged file of that name into the install folder.
  static bool Commit(const PatchFiles& files, std::string_view name, std::string* error);
};
