#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The records of a patch manifest ("patch.<p>.json" and its kin): UTF-8
// JSON with the field names as keys.

// One bundle of a manifest.
struct BundleVersion {
  std::string bundleName;
  // Build hash; a bundle whose hash differs between two manifests needs an
  // update.
  std::string hash;
  // MD5 text of the installed bundle file.
  std::string md5;
  // MD5 text of the compressed download.
  std::string comp_md5;
  std::int64_t volume = 0;
  std::int64_t comp_volume = 0;
};

struct BundleVersions {
  std::string version;
  std::string all_package_compressed_md5;
  std::int64_t all_package_file_size = 0;
  std::vector<BundleVersion> versions;

  // The first entry of that name (exact comparison), or null.
  const BundleVersion* FindVersionByBundleName(std::string_view bundleName) const;
  // The second '-'-separated field of `version` ("a-b-c" gives "b"; empty
  // fields count); the empty text when there is no second field.
  std::string GetRevision() const;

  // Missing keys keep their defaults. Nothing (and `error`) for text that is
  // not JSON of this shape, a negative size, or an entry whose bundle name is
  // not a safe file name (BundleFileNames): a manifest names files that are
  // written and deleted, so one bad name refuses the whole manifest.
  static std::optional<BundleVersions> FromJson(std::string_view text, std::string* error = nullptr);
  // Nothing when the file is missing, unreadable or does not parse.
  static std::optional<BundleVersions> ReadFile(const std::filesystem::path& path, std::string* error = nullptr);
  std::string ToJson() const;
};
