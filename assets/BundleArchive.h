#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

// Unpacks a downloaded bundle archive ("<bundle>.zip"). The archive must
// hold exactly one file, the bundle under its own file name (folders are
// ignored); that entry alone is written, only when its stored size is the
// manifest's size, to `target`, which is then checked against the
// manifest's size and MD5. Anything else leaves nothing at `target` and
// says why. Safe on any thread (one archive per call).
class BundleArchive {
 public:
  static bool ExtractVerified(const std::filesystem::path& archive, std::string_view entryName,
                              const std::filesystem::path& target, std::int64_t volume, std::string_view md5,
                              std::string* error);
  // Size and MD5 (compared without letter case) of a file on disk; an empty
  // expected MD5 never matches.
  static bool Matches(const std::filesystem::path& file, std::int64_t volume, std::string_view md5, std::string* error);
};
