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

std::string MirelLauncherHelper::PatchDownloadPath() { return Install() + "/download"; }

std::string MirelLauncherHelper::PatchDownloadRevisionPath() { return Install() + "/download/" + PatchRevision; }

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
