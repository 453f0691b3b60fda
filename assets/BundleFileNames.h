#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

// Bundle names come from downloaded files (the bundle index and the patch
// manifests) and become file paths in the install folder and parts of
// download URLs. Only names of this shape are used: letters, digits, '.',
// '_' and '-', in parts separated by '/', no empty, "." or ".." part, no
// leading '/', at most 255 bytes. Anything else is refused before it
// touches the disk or the network.
class BundleFileNames {
 public:
  static bool IsSafe(std::string_view name);
  // `folder`/`name` (plus `suffix`, e.g. ".zip"), only for a safe name; the
  // result always lies inside `folder`.
  static std::optional<std::filesystem::path> PathIn(const std::filesystem::path& folder, std::string_view name,
                                                     std::string_view suffix = {});
  // The name percent-encoded part by part for a URL path (the '/' between
  // parts stays).
  static std::string UrlPath(std::string_view name);
};
