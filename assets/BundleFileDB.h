#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The records of the bundle index file "{install}/filedb.{platform}.json"
// (UTF-8 JSON, keys spelled as the fields, `dependancies` included).

// One bundle with its direct dependencies (indexes into bundleNames, in the
// order the file gives them).
struct BundleDB {
  std::int32_t bundle = 0;
  std::vector<std::int32_t> dependancies;
};

// One loadable address: the legacy string hash of the lower-cased address
// and the index of the bundle holding it (negative: none).
struct FileDB {
  std::int32_t hash = 0;
  std::int32_t bundle = -1;
};

struct BundleFileDB {
  std::vector<std::string> bundleNames;
  std::vector<BundleDB> bundles;
  std::vector<FileDB> files;

  // Missing keys keep their defaults; nothing (and `error`) for text that is
  // not JSON of this shape or a number outside the 32-bit range.
  static std::optional<BundleFileDB> FromJson(std::string_view text, std::string* error = nullptr);
  // Reads the file as UTF-8; nothing when it is missing or does not parse.
  static std::optional<BundleFileDB> ReadFile(const std::filesystem::path& path, std::string* error = nullptr);
  std::string ToJson() const;
};
