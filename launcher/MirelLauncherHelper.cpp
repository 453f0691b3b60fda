#include "launcher/MirelLauncherHelper.h"

#include "core/MirelHelper.h"
#include "engine/assets/AssetNames.h"
#include "engine/core/Log.h"
#include "engine/io/Files.h"
#include "engine/io/ZipArchive.h"
#include "launcher/AsyncUncompressZipRequest.h"
#include "launcher/PatchFiles.h"

namespace {

std::string Install() { return MirelHelper::InstallAssetBundlePath(); }

}  // namespace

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

std::string MirelLauncherHelper::PatchDownloadRevisionSubPath() { return "/download/" + PatchRevision; }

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
    if (!zip.Open(request.zipFilePath, message) || !zip.ExtractAll(request.destFilePath, message)) {
      engine::Log::Error("MirelLauncher2", "[UncompressZipFile EXCEPTIONI] {}", *message);
      return false;
    }
    return true;
  });
}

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
  if (engine::Files::Exists(marker)) return false;
  const std::string bytes{'\x02', '\x00'};
  if (!engine::Files::WriteText(marker, bytes)) {
    engine::Log::Error("MirelLauncher2", "cannot write {}", marker);
    return false;
  }
  return true;
}
