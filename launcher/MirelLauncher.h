#pragma once

#include <array>
#include <cstdint>
#include <deque>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "assets/BundleVersions.h"
#include "assets/DownloadSpeedMeter.h"
#include "core/NetworkSetting.h"
#include "core/versions.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "launcher/PatchFiles.h"

namespace engine {
class HttpClient;
class Image;
class SceneObject;
class Text;
class Transform;
}  // namespace engine
class AsyncUncompressZipRequest;
class LauncherDownloader;
class UIAlramPanel;
class UILauncherDownloadScreen;
class UIMovieFrame;

// The launcher scene's component, the first step of every run: it reads the
// build version, fetches the versions file, shows the maintenance and update
// notices, fetches and compares the patch manifests, confirms the download
// size, downloads the changed bundles with up to four workers, installs only
// what checks out, fetches the static data by its MD5 list, copies the sound
// banks out of their bundles, loads the bundle index and hands over to the
// root scene. Every failure ends in an error box whose only button quits.
//
// The steps are routines of this component, run on the main thread; only
// unpacking runs on threads of its own (AsyncUncompressZipRequest).
class MirelLauncher : public engine::Behaviour {
 public:
  static constexpr const char* kSceneName = "Launcher";
  MirelLauncher();
  ~MirelLauncher() override;
  static constexpr const char* kObjectName = "MirelLauncher";
  static constexpr const char* DBPatchMetaFileName = PatchFiles::DBPatchMetaFileName;
  static inline int MAX_RETRY_COUNT = 10;
  static constexpr int MAX_DOWNLOAD_THREAD = 4;
  static constexpr std::int64_t kDownloadScreenBytes = 524288000;

  // Registers the "Launcher" scene (its objects built by LauncherSceneTemplate);
  // the hand-over loads `rootScene`.
  static void RegisterSceneBuilder(const char* rootScene = "Root");
  static MirelLauncher* Current();

  // The endpoints a versions record gives.
  static ::NetworkSetting EndpointsOf(const versions& record, const ::NetworkSetting& kept);

  static void LoadCurrentLang();
  static std::string GetString(std::string_view key);

  // Scene references.
  engine::Ref<engine::Text> msg;
  engine::Ref<engine::Image> gage;
  engine::Ref<engine::Image> RunGameSprite;
  std::array<engine::Ref<engine::SceneObject>, MAX_DOWNLOAD_THREAD> subBack;
  std::array<engine::Ref<engine::Image>, MAX_DOWNLOAD_THREAD> subGages;
  std::array<engine::Ref<engine::Text>, MAX_DOWNLOAD_THREAD> subTexts;
  engine::Ref<engine::Text> versionString;
  std::string strings;
  engine::Ref<engine::SceneObject> _Panel;
  engine::Ref<engine::SceneObject> _EventSystem;
  engine::Ref<UIAlramPanel> uiAlramPanel;
  engine::Ref<UIMovieFrame> uiMovieFrame;
  engine::Ref<UILauncherDownloadScreen> uiDownloadScreen;
  engine::Ref<engine::SceneObject> _StartButton;
  engine::Ref<engine::Text> _StartButtonText;
  engine::Ref<engine::SceneObject> _StartButtonBg;
  engine::Ref<engine::SceneObject> Title_Kor;
  engine::Ref<engine::SceneObject> Title_Eng;
  // Attribution tokens of the download milestones 10 % .. 90 %, the download
  // click and the hand-over (deployment configuration).
  std::array<std::string, 9> _adjustKeys{"m1a0b0", "m2a0b0", "m3a0b0", "m4a0b0", "m5a0b0",
                                         "m6a0b0", "m7a0b0", "m8a0b0", "m9a0b0"};
  std::string downloadClickKey = "dl0clk";
  std::string runGameKey = "rungm0";
  ::NetworkSetting NetworkSetting;

  // Status line and main gauge.
  std::string Msg() const;
  void SetMsg(std::string text);
  float Gage() const;
  void SetGage(float fill);

  // Scene controls.
  void OnClickedStartButton();
  void OnClickedCloseMovieButton();
  void OnClickedPlayMovieButton();
  void QuitClick() { QuitGame(); }
  void QuitGame();
  // The big-download screen: the movie frame on the desktop and iPhone
  // players when it plays, the download screen's animation otherwise.
  void PlayDownloadScreen();

  // The patch step in one piece (nothing in the chain starts it): the
  // tutorial check, both manifests, the list and its verification, one
  // confirmation of the queued bytes, the downloads.
  engine::Routine DownloadPatchMetaFile();
  // A debugging aid for a scene control: logs every scene object, inactive
  // ones included, with its components' types.
  void OnFindMissingTemplate();
  // The benchmark's completion: the score goes to the log, the preference
  // "BenchScore" and MirelHelper::Benchmark_Score.
  void OnCompletedBenchmark(int benchScore);

  // What the launch reached, for the shell and tests.
  bool failed() const { return failed_; }
  bool handedOver() const { return handedOver_; }
  bool IsConfirmingDownload() const { return confirming_; }
  bool isStartMainDownload() const { return isStartMainDownload_; }
  bool isStartPostDownload() const { return isStartPostDownload_; }
  bool isEnabledGoToTitleScene() const { return isEnabledGoToTitleScene_; }
  bool IsReservedQuitApp() const { return IsReservedQuitApp_; }
  int maxDownload() const { return maxDownload_; }
  int curDownload() const { return curDownload_; }
  const std::vector<BundleVersion>& lstDownloadBundles() const { return lstDownloadBundles_; }
  bool isUpdatedAuralSoundAssetBundle() const { return isUpdatedAuralSoundAssetBundle_; }
  std::int32_t CurrentDiskFreeSpace_MB() const { return CurrentDiskFreeSpace_MB_; }
  // The byte counts the confirmation showed: total, start-up set, rest.
  std::int64_t totalBytes() const { return totalBytes_; }
  std::int64_t startupBytes() const { return startupBytes_; }
  std::int64_t restBytes() const { return restBytes_; }
  // The number of downloads started (each attempt), for the logs and tests.
  int downloadsStarted() const;
  int activeDownloads() const;
  // Download workers still running: each ends only after it has cleaned up
  // what it fetched (its download, its archive once unpacked).
  int activeWorkers() const { return *workers_; }
  const std::optional<PatchFiles>& files() const { return files_; }

 protected:
  void Awake() override;
  void Start() override;
  void Update() override;
  void OnApplicationFocus(bool focus) override;
  void OnApplicationPause(bool pause) override;
  void OnDestroy() override;

 private:
  struct Transfer;
  enum class Fetched { Ok, HttpError, Failed };

  // Creation and controls.
  void SetUpDevice();
  void InitCrashReporter();
  void CreateDeviceRating();
  void OnCheckTutorialMoviePlay();
  void OnCheckSettingLowestBugFix();
  void InitControl();
  // Step routines, in the order of the chain.
  engine::Routine LauncherStart();
  // The built-in "Settings" template, made and kept across scene loads.
  engine::Routine LoadSettings();
  engine::Routine DownloadVersionFile();
  engine::Routine CheckNotice();
  engine::Routine DownloadPatchMetaFile2();
  // The record check, the tutorial check, both manifests and the list;
  // `ready` when a list was made.
  engine::Routine PreparePatch(bool* ready);
  engine::Routine CheckTutorialDone();
  engine::Routine DownloadPatchMetaFiles();
  engine::Routine CreateDownloadList();
  // `oneSize`: the one-size message whatever the download mode.
  engine::Routine ShowDownloadConfirmation(std::int64_t totalBytes, std::int64_t startupBytes,
                                           std::int64_t patchBytes, bool oneSize = false);
  engine::Routine StartDownloadProcess();
  engine::Routine PostDownload();
  engine::Routine DownloadPatchFiles(int tindex);
  engine::Routine DownloadDBFile();
  engine::Routine RunGame(bool CloseMovieFrame);
  engine::Routine CopyAuralBankFiles();
  engine::Routine OnDefferedErrorMessage(std::string message);
  engine::Routine RotateRunGameSprite();
  // Waits until the alarm box closes.
  engine::Routine WaitForBox();

  // One GET into `target` with the cache-busting query; connection failures
  // are retried (1 s apart, at most MAX_RETRY_COUNT times), HTTP error
  // answers too when `retryHttpErrors`. `out` gets the outcome, `error` the
  // last error text.
  engine::Routine Download(std::string url, std::filesystem::path target, bool retryHttpErrors, Fetched* out,
                           std::string* error, int worker = -1);
  void ShowError(std::string message);
  void QuitAfter(float seconds);
  void SendAttribution(const std::string& token, bool once);
  void SendAdjustLog(int index);
  void LogProgress(int worker, float progress);
  std::string WorkerStatus() const;
  std::string GetPatchTargetName() const;
  std::int64_t NeededInstallBytes() const;
  bool IsListedVerified(const BundleVersion& entry) const;

  const char* rootScene_ = "Root";
  std::unique_ptr<LauncherDownloader> downloader_;
  std::optional<PatchFiles> files_;
  versions _ClientRemoteVersion;
  std::optional<BundleVersions> targetManifest_;
  std::vector<BundleVersion> lstDownloadBundles_;
  std::deque<BundleVersion> DownloadQueue_;
  std::set<std::string> installed_;
  // Verified files waiting in the staging folder for the commit.
  std::vector<std::string> staged_;
  std::vector<std::shared_ptr<AsyncUncompressZipRequest>> unpacks_;
  int maxDownload_ = 0;
  int curDownload_ = 0;
  // Shared with the workers, which may end after the launcher when the
  // engine frees everything at once.
  std::shared_ptr<int> workers_ = std::make_shared<int>(0);
  bool isStartMainDownload_ = false;
  // The back key has started the quit.
  bool isQuittingByBackKey_ = false;
  bool isStartPostDownload_ = false;
  bool isUpdatedAuralSoundAssetBundle_ = false;
  bool isEnabledGoToTitleScene_ = true;
  bool CompletedAllPatch = false;
  bool IsReservedQuitApp_ = false;
  bool RotateLoading = false;
  bool confirming_ = false;
  bool confirmed_ = false;
  bool failed_ = false;
  bool handedOver_ = false;
  std::int64_t totalBytes_ = 0;
  std::int64_t startupBytes_ = 0;
  std::int64_t restBytes_ = 0;
  std::int32_t CurrentDiskFreeSpace_MB_ = 0;
  std::set<int> loggedGages;
  engine::Ref<engine::Transform> gageTransform_;
  // Download progress for the log: bytes of finished files, bytes of each
  // worker's file so far, the speed meter, the last log time.
  std::int64_t finishedBytes_ = 0;
  std::array<std::int64_t, MAX_DOWNLOAD_THREAD> workerBytes_{};
  std::array<std::int64_t, MAX_DOWNLOAD_THREAD> workerDone_{};
  DownloadSpeedMeter speed_;
  double lastProgressLog_ = -1.0;
};
