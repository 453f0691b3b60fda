#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "core/BuildVersion.h"
#include "core/TargetStoreType.h"

// Reads the build version asset once and answers questions about it. Until a
// read succeeds every getter gives its default.
class ClientBuildVersion {
 public:
  // Gives the text of the asset "version", or nothing when it is missing.
  using AssetSource = std::function<std::optional<std::string>()>;

  // Loads and parses the asset; true on success. A failure is logged and
  // leaves the previous record (none at start).
  static bool Read();
  // Same from a text (the asset's contents).
  static bool ReadText(std::string_view text);

  static int GetBaseVersion();
  static std::string GetClientMainVersion();
  static int GetPatchNumber();
  static std::string GetRevision();
  static std::string GetVersionFullText();
  static TargetStoreType GetStoreType();
  static int GetMarketLoginType();

  // Where Read finds the asset; by default the file "version" in the data
  // folder.
  static void SetAssetSource(AssetSource source);
  // Forgets the record and the source (tests).
  static void Reset();

 private:
  static inline std::optional<BuildVersion> _BuildVersion;
  static inline AssetSource source_;
};
