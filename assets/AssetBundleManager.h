#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "assets/BundleVersions.h"
#include "engine/core/Event.h"
#include "engine/core/Routine.h"
#include "util/Singleton.h"

namespace engine {
class HttpClient;
}

namespace ASSETBUNDLE {

enum class DOWNLOAD_STATE {
  FAILED_DOWNLOAD = -1,
  NONE = 0,
  CHECK_DOWNLOAD_FILES = 1,
  DOWNLOADING = 2,
  UNZIPPING = 3,
  COMPLETED = 4,
};

// A self-contained patch downloader: fetches the platform's patch manifest
// ("patch.<p>.json") from the build's asset_url, lists the bundles whose
// installed file is missing or does not match the manifest's size and MD5,
// downloads their archives one at a time with retries, unpacks them (on the
// main thread) and reports each step to its listeners. Nothing in the client
// starts it; the in-game download (AssetBundleDownloadManager) is the one in
// use.
//
// A failure (manifest not downloaded or unreadable, a file that failed every
// attempt, an archive that does not unpack to the bundle the manifest
// describes) is reported as the state FAILED_DOWNLOAD; an archive is
// unpacked only for its bundle, checked, and only then put in place.
class AssetBundleManager : public Singleton<AssetBundleManager> {
 public:
  using BundleVersion = ::BundleVersion;
  // (state, progress, a, b): CHECK_DOWNLOAD_FILES (progress, 0, 0),
  // DOWNLOADING (progress, bytes downloaded, total bytes), UNZIPPING
  // (progress, archives unpacked, archives to unpack); every state change
  // (state, 0, 0, 0).
  using Listener = std::function<void(DOWNLOAD_STATE, float, std::int64_t, std::int64_t)>;

  static inline int MAX_RETRY_COUNT = 10;

  AssetBundleManager();
  ~AssetBundleManager() override;

  void StartDownload();
  void InitControl();
  void SetChangeState(DOWNLOAD_STATE state);
  engine::EventToken AddChangeStateEvent(Listener callback);
  bool RemoveChangeStateEvent(engine::EventToken token);
  void ReleaseManager();
  static std::string GetPatchTargetName() { return "patch"; }
  void StateFuncCompleted() { _progress = 1.0f; }

  // The manifest's entries; empty when the file is missing, and empty with
  // `failed` set (and "Meta parse error: " logged) when it does not parse.
  static std::vector<BundleVersion> ParseMetaFile(const std::filesystem::path& path, bool* failed = nullptr);
  // 32 upper-case hex digits; empty when the file cannot be read.
  static std::string CalcMD5(const std::filesystem::path& filePath);

  DOWNLOAD_STATE state() const { return _curState; }
  float progress() const { return _progress; }
  const std::vector<BundleVersion>& downloadList() const { return _downloadList; }

 private:
  engine::Routine CheckDownloadFilesRoutine();
  engine::Routine DownloadFilesRoutine();
  engine::Routine UnzipFilesRoutine();
  engine::Routine DownloadFileRoutine(std::string url, std::filesystem::path savePath, bool* ok, std::string* error);
  engine::Routine OnDefferedErrorMessage(std::string msg);
  void Fail();
  void Notify(float progress, std::int64_t a, std::int64_t b);

  std::filesystem::path Folder() const;
  static std::string ArchiveName(const std::string& bundleName);

  bool _isInit = false;
  DOWNLOAD_STATE _curState = DOWNLOAD_STATE::NONE;
  float _progress = 0.0f;
  std::int64_t _downloadedBytes = 0;
  std::int64_t _totalDownloadBytes = 0;
  engine::Event<DOWNLOAD_STATE, float, std::int64_t, std::int64_t> OnDownloadStateMbEvent;
  std::vector<BundleVersion> _downloadList;
  engine::RoutineHandle _checkDownloadRoutine;
  engine::RoutineHandle _downloadingRoutine;
  engine::RoutineHandle _unzippingRoutine;
  std::unique_ptr<engine::HttpClient> http_;
};

}  // namespace ASSETBUNDLE
