#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "assets/BundleVersions.h"

class AsyncUncompressZipRequest;

// The second launcher's toolbox: the manifest's names and paths, the
// download folders of the manifest's revision, the hash check of a bundle,
// manifest reading, file MD5s and the unpack job. Install is
// MirelHelper::InstallAssetBundlePath, target the lower-case platform tag.
class MirelLauncherHelper {
 public:
  // Revision of the downloaded manifest (set by the pre-patch pass).
  static inline std::string PatchRevision;

  static std::string Target();
  static std::string PatchMetaFileName();
  static std::string TempPatchMetaFilePath();
  static std::string CurrPatchMetaFilePath();
  static std::string PatchMetaFileURL(std::string_view AssetURL);
  static std::string PatchAssetFileURL(std::string_view AssetURL, std::string_view AssetFileName);
  static std::string PatchDownloadPath();
  static std::string PatchDownloadRevisionPath();
  static std::string PatchDownloadRevisionSubPath();

  // -2 without an installed entry, -1 when the bundle file is missing (or
  // its name is not a plain file name), 1 when the hashes differ, else 0.
  static int CheckNeedPatch(const BundleVersion& DownloadVersion, const BundleVersion* CurrentVersion);
  static std::optional<BundleVersions> ReadBundleVersions(const std::filesystem::path& filePath);
  // Upper-case hex; "" (logged) for a file that cannot be read.
  static std::string ComputeMD5FromFile(const std::filesystem::path& filePath);
  // Unpacks `zipFilePath` into `destFilePath`; an archive with any entry
  // that would land outside the folder (absolute, "..", a link) is refused
  // whole. Fills the request's outcome, `complete` last.
  static void UncompressZipFile(AsyncUncompressZipRequest& request);

  // The whole package of PatchRevision, "all_package_{revision}.zip".
  static std::string AllPackageFileName();
  // The installed bundle files that the whole package replaces: the
  // regular files directly in install whose names end in ".assets", by
  // name. Links and folders are never listed, whatever their names.
  static std::vector<std::string> ListOldAssetFiles();
  // Deletes one of them: a name of that form, a regular file (a link is
  // refused, not followed), directly in install. False, with why, for
  // anything else or a file that cannot be deleted.
  static bool DeleteOldAssetFile(std::string_view name, std::string* error);

  // Bundle marker files: "{install}/{bundle}.{revision}". Bundle name and
  // revision must be plain file names; any other gives no marker (an empty
  // path, nothing exists, nothing is written or deleted).
  static std::string MakeHashFile(std::string_view BundleName, std::string_view Revision);
  static bool ExistHashFile(std::string_view BundleName, std::string_view Revision);
  // True when the marker existed and was deleted.
  static bool DeleteHashFile(std::string_view BundleName, std::string_view Revision);
  // The marker of PatchRevision, two bytes (2, 0); false when it exists
  // already or cannot be written (logged).
  static bool WriteHashFile(std::string_view BundleName);
};
