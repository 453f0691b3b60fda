#pragma once

#include <algorithm>
#include <array>
#include <cstdint>
#include <deque>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "assets/BundleVersions.h"
#include "core/NetworkSetting.h"
#include "core/versions.h"
#include "engine/core/Behaviour.h"
#include "engine/math/Color.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "launcher/PatchFiles.h"

namespace engine {
class Image;
class SceneObject;
class Text;
class Transform;
}  // namespace engine
class LauncherDownloader;
class UIAlramPanel;

// The second launcher component: the same job as MirelLauncher in a fixed
// chain of passes (versions file, notices, patch manifest, pre-patch
// decision, download lanes, static data, post-patch and the hand-over to
// "Root"), with a status line, a main bar, four lane bars and the alarm
// box. It installs what it downloads the way the first launcher does:
// checked, staged, committed together, the manifest promoted after.
class MirelLauncher2 : public engine::Behaviour {
 public:
  static constexpr const char* kSceneName = "Launcher2";
  static inline int MAX_RETRY_COUNT = 10;
  static constexpr int kLanes = 4;
  // Lanes the download pass starts for `queued` entries (the bundle index
  // included): one per entry, at most kLanes, and lane 0 in any case.
  static int LaneCount(int queued) { return std::clamp(queued, 1, kLanes); }

  enum class PATCH_PASS {
    NONE = 0,
    DOWNLOAD_VERSION_FILE = 1,
    CHECK_NOTICE = 2,
    DOWNLOAD_PATCH_META = 3,
    PRE_PATCH = 4,
    DOWNLOAD_PATCH = 5,
    DOWNLOAD_ALL_PACKAGE = 6,
    UNCOMPRESS_ALL_PACKAGE = 7,
    DOWNLOAD_DB = 8,
    POST_PATCH = 9,
  };
  enum class DOWNLOAD_MODE { PATCH = 0, ALL_PACKAGE = 1 };
  // The whole package's bytes already in its part file, and its size.
  struct FileSizeArg {
    std::uint64_t ReceivedFileSize = 0;
    std::uint64_t TotalFileSize = 0;
  };

  MirelLauncher2();
  ~MirelLauncher2() override;

  // Registers the "Launcher2" scene (LauncherSceneTemplate::BuildSecond),
  // whose launcher fetches in `mode`.
  static void RegisterSceneBuilder(DOWNLOAD_MODE mode = DOWNLOAD_MODE::PATCH);
  static MirelLauncher2* Current();

  engine::Ref<engine::Text> _Msg;
  engine::Ref<engine::Text> _Comment;
  engine::Ref<engine::Transform> _ProgressBar;
  engine::Ref<engine::Image> _ProgressBarImage;
  engine::Ref<engine::Text> _VersionString;
  engine::Ref<UIAlramPanel> _AlramPanel;
  // The crash reporter's object (optional), kept across scene changes.
  engine::Ref<engine::SceneObject> _CrashReporter;
  // The object of the device rotation (MirelDeviceRotation), kept across
  // scene changes.
  engine::Ref<engine::SceneObject> _DeviceRotation;
  std::array<engine::Ref<engine::Transform>, kLanes> _SubProgressBars;
  std::array<engine::Ref<engine::Image>, kLanes> _SubProgressImages;
  ::NetworkSetting NetworkSetting;
  // PATCH fetches the bundles that changed, ALL_PACKAGE the whole package
  // in one archive (scene data).
  DOWNLOAD_MODE _DownloadMode = DOWNLOAD_MODE::PATCH;

  std::string Msg() const;
  void SetMsg(std::string text);
  void SetProgressBar(float value);
  void EnableSubProgressBar(int SubIndex, bool enable);
  void SubProgressBar(int SubIndex, float value);
  void SubProgressBarColor(int SubIndex, const engine::Color& color);
  void ProgressBarColor(const engine::Color& color);

  // Main bar while loading, and while unpacking the whole package.
  static constexpr engine::Color MainProgressBarDownloadColor{0.0f, 1.0f, 211.0f / 255.0f, 1.0f};
  static constexpr engine::Color MainProgressBarUncompressColor{1.0f, 235.0f / 255.0f, 4.0f / 255.0f, 1.0f};
  // A lane while it loads its file, and once the file is in.
  static constexpr engine::Color kLaneLoadingColor{0.0f, 1.0f, 0.0f, 1.0f};
  static constexpr engine::Color kLaneDoneColor{1.0f, 235.0f / 255.0f, 4.0f / 255.0f, 1.0f};

  void QuitGame();
  void OpenMarket();
  // The length of a part file, 0 when there is none.
  static std::uint64_t GetReceivedDownloadFileSize(const std::string& FilePath);

  PATCH_PASS patchPass() const { return _PatchPass; }
  bool failed() const { return failed_; }
  bool handedOver() const { return handedOver_; }
  bool IsConfirmingDownload() const { return confirming_; }
  std::size_t queued() const { return DownloadQueue.size(); }
  int downloadsStarted() const;
  int activeDownloads() const;
  bool soundBanksToCopy() const { return isUpdatedAuralSoundAssetBundle; }

 protected:
  void Awake() override;
  void Start() override;
  void OnApplicationPause(bool pause) override;
  void OnDestroy() override;

 private:
  engine::Routine OnDownloadVersionFilePass();
  engine::Routine OnCheckNoticePass();
  engine::Routine OnDownloadPatchMetaPass();
  engine::Routine OnProcessPrePatchPass();
  engine::Routine OnDownloadPatchPass_PatchMode();
  engine::Routine OnDownloadPatchPass_PerThread(int ThreadIndex);
  engine::Routine OnDownloadPatchPass_AllPackage_ForPC(FileSizeArg fileSizeArg);
  engine::Routine OnUncompressAllPackageFilePass();
  void OnCompletedDownloadAllPackageFile();
  engine::Routine OnDownloadGameDBPass();
  engine::Routine OnProcessPostPatchPass();
  engine::Routine WaitForBox();
  void OnErrorMessageAndQuitGame(std::string msg);
  void QuitAfter(float seconds);
  void RemoveDownloadTempFile();
  // Moves the staged files into install and promotes the manifest; false
  // after the error routine.
  bool CommitStaged(const std::vector<std::string>& names);

  PATCH_PASS _PatchPass = PATCH_PASS::NONE;
  versions _LocationVersion;
  bool isUpdatedAuralSoundAssetBundle = false;
  std::deque<BundleVersion> DownloadQueue;
  int CurrentCompltedDownloadCount = 0;
  std::optional<PatchFiles> files_;
  std::optional<BundleVersions> manifest_;
  std::vector<std::string> staged_;
  std::unique_ptr<LauncherDownloader> downloader_;
  bool failed_ = false;
  bool confirming_ = false;
  bool handedOver_ = false;
};
