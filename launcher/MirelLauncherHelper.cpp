/*
 * Builds the names, paths and URLs used in patching, and works on the files in the install folder:
 * deciding whether a bundle must be fetched, unpacking archives, clearing old asset files and
 * keeping per-revision marker files. Every local path starts from Install(), which asks
 * MirelHelper anew on each call. PatchRevision is shared state that the download folder, the
 * package name and newly written markers read when called, so it has to be set before them. Names
 * are checked before they are joined to the install folder for bundle lookups, deletions and
 * markers.
 */
#include "launcher/MirelLauncherHelper.h"

#include <algorithm>
#include <system_error>

#include "core/MirelHelper.h"
#include "engine/assets/AssetNames.h"
#include "engine/core/Log.h"
#include "engine/io/Files.h"
#include "engine/io/ZipArchive.h"
#include "launcher/AsyncUncompressZipRequest.h"
#include "launcher/PatchFiles.h"

namespace fs = std::filesystem;

namespace {

std::string Install() { return MirelHelper::InstallAssetBundlePath(); }

}  // namespace

// Lower case keeps the manifest name the same on disk and in the URL: a target of "Android" gives
// "patch.android.json".
std::string MirelLauncherHelper::Target() { return engine::AssetNames::Lower(MirelHelper::GetTargetByRuntimePlatform()); }

std::string MirelLauncherHelper::PatchMetaFileName() { return "patch." + Target() + ".json"; }

std::string MirelLauncherHelper::TempPatchMetaFilePath() { return Install() + "/tmp." + PatchMetaFileName(); }

std::string MirelLauncherHelper::CurrPatchMetaFilePath() { return Install() + "/" + PatchMetaFileName(); }

std::string MirelLauncherHelper::PatchMetaFileURL(std::string_view AssetURL) {
  return std::string(AssetURL) + "/" + PatchMetaFileName();
}

std::string MirelLauncherHelper::PatchAssetFileURL(std::string_view AssetURL, std::string_view AssetFileName) {
  return std::string(AssetURL) + "/" + std::string(AssetFileName);
}

std::string MirelLauncherHelper::PatchDownloadPath() { return Install() + "/download"; }

std::string MirelLauncherHelper::PatchDownloadRevisionPath() { return Install() + "/download/" + PatchRevision; }

// The same folder as PatchDownloadRevisionPath() without the install prefix; revision "two" gives
// "/download/two".
std::string MirelLauncherHelper::PatchDownloadRevisionSubPath() { return "/download/" + PatchRevision; }

// Returns -2 with no current entry, -1 when the bundle's file is missing or its name is not plain,
// 1 when the hashes differ and 0 when they match. The hashes come from the two manifest entries;
// the file's bytes are not read here.
int MirelLauncherHelper::CheckNeedPatch(const BundleVersion& DownloadVersion, const BundleVersion* CurrentVersion) {
  if (CurrentVersion == nullptr) return -2;
  if (!PatchFiles::IsPlainFileName(DownloadVersion.bundleName) ||
      !engine::Files::Exists(std::filesystem::path(Install()) / DownloadVersion.bundleName)) {
    return -1;
  }
  return DownloadVersion.hash != CurrentVersion->hash ? 1 : 0;
}

std::optional<BundleVersions> MirelLauncherHelper::ReadBundleVersions(const std::filesystem::path& filePath) {
  return BundleVersions::ReadFile(filePath);
}

std::string MirelLauncherHelper::ComputeMD5FromFile(const std::filesystem::path& filePath) {
  return PatchFiles::ComputeMD5FromFile(filePath);
}

void MirelLauncherHelper::UncompressZipFile(AsyncUncompressZipRequest& request) {
  request.RunHere([&request](std::string* message) {
    engine::ZipArchive zip;
    // Extraction is tried only once the archive has opened, so the message belongs to whichever
    // step failed.
    if (!zip.Open(request.zipFilePath, message) || !zip.ExtractAll(request.destFilePath, message)) {
      engine::Log::Error("MirelLauncher2", "[UncompressZipFile EXCEPTIONI] {}", *message);
      return false;
    }
    return true;
  });
}

std::string MirelLauncherHelper::AllPackageFileName() { return "all_package_" + PatchRevision + ".zip"; }

namespace {

constexpr std::string_view kAssetSuffix = ".assets";

bool IsAssetFileName(std::string_view name) {
  // The strict size test refuses a bare ".assets". A zero byte is refused because system calls end
  // a path there and would act on a different file.
  return name.size() > kAssetSuffix.size() && name.ends_with(kAssetSuffix) &&
         name.find_first_of("/\\") == std::string_view::npos && name.find('\0') == std::string_view::npos;
}

}  // namespace

std::vector<std::string> MirelLauncherHelper::ListOldAssetFiles() {
  std::vector<std::string> names;
  std::error_code ec;
  // A folder that cannot be read, or an error midway, ends the loop without throwing; the names
  // gathered so far are returned.
  for (fs::directory_iterator it(Install(), ec), end; !ec && it != end; it.increment(ec)) {
    const std::string name = it->path().filename().string();
    std::error_code kind;
    // symlink_status looks at the entry itself, so a link or folder named like an asset file is
    // left out.
    if (IsAssetFileName(name) && it->symlink_status(kind).type() == fs::file_type::regular) names.push_back(name);
  }
  std::sort(names.begin(), names.end());
  return names;
}

// Repeats the listing's name and type checks, so a name from elsewhere, or an entry replaced
// since, is refused. The reason goes to `error`, which may be null.
bool MirelLauncherHelper::DeleteOldAssetFile(std::string_view name, std::string* error) {
  const auto fail = [error](std::string why) {
    if (error) *error = std::move(why);
    return false;
  };
  if (!IsAssetFileName(name)) return fail("not an asset file name: " + std::string(name));
  const fs::path file = fs::path(Install()) / std::string(name);
  std::error_code ec;
  const fs::file_status status = fs::symlink_status(file, ec);
  if (ec) return fail(file.string() + ": " + ec.message());
  if (status.type() != fs::file_type::regular) return fail(file.string() + " is no regular file");
  // remove() deletes the entry itself and never follows it.
  if (!fs::remove(file, ec) || ec) return fail(file.string() + ": " + (ec ? ec.message() : "not deleted"));
  return true;
}

// For bundle "ui_common" and revision "two" the marker is "ui_common.two" in the install folder.
// An empty result means one of the names was not plain, and callers test for it.
std::string MirelLauncherHelper::MakeHashFile(std::string_view BundleName, std::string_view Revision) {
  if (!PatchFiles::IsPlainFileName(BundleName) || !PatchFiles::IsPlainFileName(Revision)) return {};
  return Install() + "/" + std::string(BundleName) + "." + std::string(Revision);
}

bool MirelLauncherHelper::ExistHashFile(std::string_view BundleName, std::string_view Revision) {
  const std::string marker = MakeHashFile(BundleName, Revision);
  return !marker.empty() && engine::Files::IsFile(marker);
}

bool MirelLauncherHelper::DeleteHashFile(std::string_view BundleName, std::string_view Revision) {
  if (!ExistHashFile(BundleName, Revision)) return false;
  return engine::Files::Delete(MakeHashFile(BundleName, Revision));
}

bool MirelLauncherHelper::WriteHashFile(std::string_view BundleName) {
  const std::string marker = MakeHashFile(BundleName, PatchRevision);
  if (marker.empty()) {
    engine::Log::Error("MirelLauncher2", "no marker for {} of revision {}", BundleName, PatchRevision);
    return false;
  }
  // An existing marker is left untouched and also gives false, so false does not by itself mean a
  // failure; only the failures are logged.
  if (engine::Files::Exists(marker)) return false;
  // The brace list keeps the zero as a second byte; built from a string literal, the text would
  // end before it.
  const std::string bytes{'\x02', '\x00'};
  if (!engine::Files::WriteText(marker, bytes)) {
    engine::Log::Error("MirelLauncher2", "cannot write {}", marker);
    return false;
  }
  return true;
}
