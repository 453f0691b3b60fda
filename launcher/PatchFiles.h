#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "assets/BundleVersions.h"

// The files the launcher keeps in the install folder and how it names,
// checks and promotes them: manifests "{base}.{p}.json" with their temp
// copies "tmp.{base}.{p}.json", bundles and their transient names, the
// bundle index "filedb.{p}.json", the static-data list "gamedb_meta.txt".
//
// Every name that comes from a download (a manifest's bundle names, the
// static-data list's file names) must be one plain file name of letters,
// digits, '.', '_' and '-' (not "." or ".."); PathOf refuses anything else,
// so no downloaded name reaches a path outside the install folder.
class PatchFiles {
 public:
  static constexpr const char* kFullSet = "patch";
  static constexpr const char* kStartupSet = "patch.startup";
  static constexpr const char* DBPatchMetaFileName = "gamedb_meta.txt";
  // Transient files of downloads being installed.
  static constexpr const char* kStagingFolder = "download";

  explicit PatchFiles(std::filesystem::path installFolder, std::string platformTag);

  const std::filesystem::path& folder() const { return folder_; }
  const std::string& platform() const { return platform_; }

  // base + "." + p + ".json", lower case.
  std::string ManifestName(std::string_view base) const;
  std::filesystem::path CurrentManifest(std::string_view base) const;
  std::filesystem::path TempManifest(std::string_view base) const;
  std::string IndexName() const;
  std::filesystem::path Staging() const { return folder_ / kStagingFolder; }

  // The install folder's file of that name; none for an unsafe name.
  std::optional<std::filesystem::path> PathOf(std::string_view name, std::string_view suffix = {}) const;
  static bool IsPlainFileName(std::string_view name);
  // A name holding "filedb." is served and stored as it is; every other
  // bundle is served zipped.
  static bool IsIndexKind(std::string_view name) { return name.find("filedb.") != std::string_view::npos; }

  // Delete the current manifest, then move the temp one onto its name.
  bool Promote(std::string_view base, std::string* error = nullptr) const;

  // The entry is listed for download against the installed manifest: no
  // installed manifest, no installed entry, another hash, no file, or a
  // file of another length.
  bool IsListed(const BundleVersion& entry, const BundleVersions* current) const;
  // The installed file has the manifest's length and MD5. The manifest's
  // MD5 text must equal the computed upper-case one exactly: one written in
  // lower case never matches, and the bundle is fetched again.
  bool IsInstalled(const BundleVersion& entry) const;

  // Upper-case MD5 of the file; the empty text (logged) when unreadable.
  static std::string ComputeMD5FromFile(const std::filesystem::path& path);
  // Two MD5 texts of the same digits, in any letter case (the static-data
  // list and the check of a downloaded archive take either case).
  static bool SameMd5(std::string_view a, std::string_view b);

  // "name:md5" lines; other lines are skipped. Lines whose name is not a
  // plain file name are skipped with a warning.
  static std::vector<std::pair<std::string, std::string>> ParseMetaList(std::string_view text);

 private:
  std::filesystem::path folder_;
  std::string platform_;
};
