#pragma once

#include <atomic>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "assets/BundleVersions.h"
#include "assets/DownloadSpeedMeter.h"
#include "assets/DownloadStateData.h"
#include "assets/UnzipRequest.h"
#include "engine/core/Event.h"
#include "engine/core/Routine.h"
#include "engine/io/HttpHandle.h"
#include "util/Singleton.h"

namespace engine {
class HttpClient;
struct HttpResponse;
}  // namespace engine

class DownloadTransfer;

// The in-game bundle download of split-download mode: the launcher
// installed only the start-up bundles and left the full patch manifest
// pending ("tmp.patch.<p>.json"); this manager checks the local files
// against it, downloads what is missing one file at a time, unpacks the
// archives on a worker, and promotes the pending manifest to the installed
// one ("patch.<p>.json"). One step runs at a time as a routine of this
// component; every change of progress goes into one DownloadStateData
// handed to the listeners (the download popup, the HUD gauge).
//
// Everything that is installed is checked first: manifest names must be
// safe file names (BundleVersions), each download is compared with the
// manifest's size and MD5 before it is kept (a mismatch is a failed attempt,
// retried), and an archive is unpacked only for the bundle it must hold,
// into ".tmp", checked against the manifest's size and MD5 and only then
// moved into place; an archive that fails this is deleted, so that the next
// check downloads it again. Failures are reported as Result Failed.
class AssetBundleDownloadManager : public Singleton<AssetBundleDownloadManager> {
 public:
  using DownloadState = ASSETBUNDLE::DOWNLOAD::DownloadState;
  using StateResult = ASSETBUNDLE::DOWNLOAD::StateResult;
  using DownloadStateData = ASSETBUNDLE::DOWNLOAD::DownloadStateData;
  using ChangedEventHandler = std::function<void(const DownloadStateData& data)>;

  static constexpr int MAX_RETRY_COUNT = 10;
  static constexpr double RETRY_DELAY_TIME = 3.0;

  // Waits of the flow in scaled seconds: between download attempts (3 s)
  // and before a step moves on by itself (0.5 s). Tests shorten them.
  struct Timing {
    double retryDelay = RETRY_DELAY_TIME;
    double settleDelay = 0.5;
  };
  static void SetTiming(Timing timing) { timing_ = timing; }
  // Called on the worker before each unpack job starts (tests hold a job
  // there to see what a restart does meanwhile).
  static void SetUnpackObserver(std::function<void(const UnzipRequest&)> observer) {
    unpackObserver_ = std::move(observer);
  }
  // Unpack jobs started by this manager.
  int unzipJobsStarted() const { return unzipJobsStarted_; }

  AssetBundleDownloadManager();
  ~AssetBundleDownloadManager() override;

  void InitControl();
  void SetDownloadState(DownloadState state);
  void RestartDownload();
  void ForceAllStop();
  void GetCheckPatchFileState(ChangedEventHandler handler);

  engine::EventToken AddStateChangeEvent(ChangedEventHandler handler);
  template <class C>
  engine::EventToken AddStateChangeEvent(C* object, void (C::*method)(const DownloadStateData&)) {
    return object ? _onChangeEvent.Add(object, method) : engine::EventToken{};
  }
  bool RemoveStateChangeEvent(engine::EventToken token);
  template <class C>
  bool RemoveStateChangeEvent(C* object, void (C::*method)(const DownloadStateData&)) {
    return object && _onChangeEvent.Remove(object, method);
  }
  void RemoveAllChangeEvent() { _onChangeEvent.Clear(); }

  const DownloadStateData& CurStateData() const { return _curStateData; }
  bool ProloguePortalOpenServerValue = false;
  std::string TotalDownloadBytesStr() const;
  void CleanupObsoleteFiles();
  void ReleaseManager();

  static void SendUIInteractionPushFromDownload(int eventType);
  static void SendDownloadCompleted() { SendUIInteractionPushFromDownload(1); }

  // What the last check listed (diagnostics and tests).
  const std::vector<BundleVersion>& patchFileList() const { return _patchFileList; }
  int currentDownloadIndex() const { return _currentDownloadIndex; }
  bool IsStepRunning() const;

  // The need-patch rule against the installed entry (nonzero: download).
  int CheckNeedPatch(const BundleVersion& downVer, const BundleVersion* prevVer) const;

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  engine::Routine CheckFiles(ChangedEventHandler handler, bool isAutoNextState);
  engine::Routine DownloadFiles();
  engine::Routine UnzipFiles();
  void Promote();

  void Notify();
  // Sets the step's progress (percent from current / total; 1 for no total)
  // and tells the listeners.
  void NotifyProgress(std::int64_t current, std::int64_t total, StateResult result, float speed = 0.0f,
                      float eta = 0.0f);
  void NotifyBoth(const ChangedEventHandler& handler);
  void Start(engine::Routine routine);
  void EndStep() { _stateRoutine = {}; }

  std::filesystem::path Install() const;
  std::string ManifestName() const;
  std::filesystem::path InstalledManifestPath() const;
  std::filesystem::path PendingManifestPath() const;
  std::filesystem::path StartupManifestPath() const;
  std::optional<std::filesystem::path> FileOf(const std::string& bundle, const char* suffix = "") const;
  static bool IsPlainFile(const std::string& bundle);
  bool NeedsDownloadBySize(const BundleVersion& entry) const;
  std::vector<BundleVersion> ArchivesToUnpack(const BundleVersions& pending, bool checkSize) const;
  // Size and MD5 of a finished download against the manifest.
  bool VerifyDownload(const BundleVersion& entry, const std::filesystem::path& file, std::string* error) const;
  std::shared_ptr<UnzipRequest> StartUnzip(const BundleVersion& entry, const std::filesystem::path& archive,
                                           const std::filesystem::path& temp, const std::filesystem::path& final);
  static void UnzipFileAsync(const std::shared_ptr<UnzipRequest>& request);
  void JoinFinishedWorkers();

  bool _isInit = false;
  engine::Event<const DownloadStateData&> _onChangeEvent;
  engine::RoutineHandle _stateRoutine;
  DownloadStateData _curStateData;
  std::unique_ptr<engine::HttpClient> http_;
  engine::HttpHandle _currentRequest;
  std::shared_ptr<DownloadTransfer> requestState_;
  std::shared_ptr<UnzipRequest> _currentUnzipRequest;
  // Unpack jobs not yet finished, by archive path: a restarted step waits
  // for the running job instead of starting a second one on the same file.
  std::map<std::string, std::shared_ptr<UnzipRequest>> runningUnzips_;
  struct Worker {
    std::thread thread;
    std::shared_ptr<std::atomic<bool>> done;
  };
  std::vector<Worker> workers_;
  std::int64_t _totalDownloadBytes = 0;
  std::vector<BundleVersion> _patchFileList;
  int _currentDownloadIndex = 0;
  DownloadSpeedMeter speed_;

  int unzipJobsStarted_ = 0;

  static Timing timing_;
  static inline std::function<void(const UnzipRequest&)> unpackObserver_;
};
