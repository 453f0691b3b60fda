/*
 * Brings the installed bundles up to a pending patch manifest in four stages: check, download,
 * unzip, promote. The first three are routines spread over frames, and SetDownloadState stops
 * whatever runs before it starts the next. They share _curStateData, which listeners receive and
 * RestartDownload reads to pick the stage to repeat, while _patchFileList and
 * _currentDownloadIndex carry the work from check to download. Unpacking runs on worker threads
 * that touch only their own request object, and the routine polls it. Promotion comes last,
 * because a pending manifest still on disk is what makes a later check look for work.
 */
#include "assets/AssetBundleDownloadManager.h"

#include <chrono>
#include <cmath>
#include <exception>

#include "assets/BundleArchive.h"
#include "assets/BundleFileNames.h"
#include "assets/DownloadTransfer.h"
#include "engine/assets/AssetNames.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "net/connector/AgentTypes.h"
#include "net/connector/records/player_reports.pb.h"
#include "services/ClientCoreFace.h"
#include "services/ConnectorFace.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/io/Files.h"
#include "engine/io/HttpClient.h"
#include "util/CompositeFormat.h"

namespace fs = std::filesystem;
using ASSETBUNDLE::DOWNLOAD::DownloadStateName;

namespace {
constexpr const char* kAssetBundleDownloadManagerTag = "Download";

// The platform's name lower-cased, as the patch manifests' names carry it.
std::string PlatformTag() { return engine::AssetNames::Lower(ClientCoreFace::Get().GetTargetByRuntimePlatform()); }
}  // namespace

// Static, so the waits are shared and can be set before an instance exists.
AssetBundleDownloadManager::Timing AssetBundleDownloadManager::timing_{};

// --- set-up and control ---

AssetBundleDownloadManager::AssetBundleDownloadManager() = default;

// Joins unfinished workers too, so destruction waits for a running unpack or clean-up job. Without
// the join, destroying a joinable std::thread would end the program through std::terminate.
AssetBundleDownloadManager::~AssetBundleDownloadManager() {
  _currentRequest.Cancel();
  http_.reset();
  for (Worker& w : workers_) {
    if (w.thread.joinable()) w.thread.join();
  }
}

void AssetBundleDownloadManager::Awake() { InitControl(); }

// The routine and its request are stopped before the HTTP client they use is dropped. Worker
// threads are not waited for here; the destructor joins them.
void AssetBundleDownloadManager::OnDestroy() {
  ForceAllStop();
  http_.reset();
  Singleton<AssetBundleDownloadManager>::OnDestroy();
}

// Runs its body once until ReleaseManager clears _isInit. The public entry points call it as well
// as Awake, so they also work when used before Awake, and a later Awake does not wipe state
// already set.
void AssetBundleDownloadManager::InitControl() {
  if (_isInit) return;
  _curStateData.Clear();
  _isInit = true;
}

bool AssetBundleDownloadManager::IsStepRunning() const { return _stateRoutine.IsRunning(); }

void AssetBundleDownloadManager::Start(engine::Routine routine) { _stateRoutine = StartRoutine(std::move(routine)); }

// Promote runs to its end inside this call, while the other stages only start a routine and
// return. None and Download_Completed start nothing, but they still stop the running step.
void AssetBundleDownloadManager::SetDownloadState(DownloadState state) {
  InitControl();
  ForceAllStop();
  engine::Log::Info(kAssetBundleDownloadManagerTag, "[Download][Manager] SetDownloadState : {}", DownloadStateName(state));
  switch (state) {
    case DownloadState::Check: Start(CheckFiles(nullptr, true)); break;
    case DownloadState::Download: Start(DownloadFiles()); break;
    case DownloadState::Unzip: Start(UnzipFiles()); break;
    case DownloadState::All_Completed: Promote(); break;
    case DownloadState::None:
    case DownloadState::Download_Completed: break;
  }
}

// Repeats the stage last recorded in _curStateData. A failed step leaves its own state there, so a
// failed download is retried as a download and goes on from _currentDownloadIndex.
void AssetBundleDownloadManager::RestartDownload() {
  InitControl();
  ForceAllStop();
  SetDownloadState(_curStateData.State);
}

// Leaves _patchFileList, _currentDownloadIndex and runningUnzips_ alone, which is what lets a
// restarted step resume. An unpack job already on a worker is not interrupted; StartUnzip finds it
// again by its archive path.
void AssetBundleDownloadManager::ForceAllStop() {
  if (_stateRoutine) StopRoutine(_stateRoutine);
  _stateRoutine = {};
  if (_currentRequest) _currentRequest.Cancel();
  _currentRequest = {};
  requestState_.reset();
}

// Only reports: with isAutoNextState false no following stage starts. The outcome is still
// recorded as the current state, so a later RestartDownload begins at the stage this check found.
void AssetBundleDownloadManager::GetCheckPatchFileState(ChangedEventHandler handler) {
  InitControl();
  ForceAllStop();
  Start(CheckFiles(std::move(handler), false));
}

// An empty handler is not registered and yields an empty token, for which RemoveStateChangeEvent
// returns false.
engine::EventToken AssetBundleDownloadManager::AddStateChangeEvent(ChangedEventHandler handler) {
  if (!handler) return {};
  return _onChangeEvent.Add(std::move(handler));
}

bool AssetBundleDownloadManager::RemoveStateChangeEvent(engine::EventToken token) {
  return token && _onChangeEvent.Remove(token);
}

void AssetBundleDownloadManager::Notify() { _onChangeEvent.Invoke(_curStateData); }

void AssetBundleDownloadManager::NotifyProgress(std::int64_t current, std::int64_t total, StateResult result,
                                                float speed, float eta) {
  // The test on total avoids a division by zero and shows empty work as finished. For example 150
  // of 600 gives 0.25, and 0 of 0 gives 1.
  _curStateData.Percent = total < 1 ? 1.0f : static_cast<float>(current) / static_cast<float>(total);
  _curStateData.Current = current;
  _curStateData.Total = total;
  _curStateData.Speed = speed;
  _curStateData.Eta = eta;
  _curStateData.Result = result;
  Notify();
}

// The handler gets the same data as the listeners, after them. CheckFiles uses this for its
// outcome only, so the caller's handler does not see the progress of single entries.
void AssetBundleDownloadManager::NotifyBoth(const ChangedEventHandler& handler) {
  Notify();
  if (handler) handler(_curStateData);
}

// Rounds up to whole units of 1048576 bytes, so 1 byte reads as 1 MB and 1572864 bytes (1.5) as 2
// MB. It reads the total kept by the last check, not _curStateData, which each step clears when it
// starts.
std::string AssetBundleDownloadManager::TotalDownloadBytesStr() const {
  const float mb = std::ceil(static_cast<float>(_totalDownloadBytes) / 1048576.0f);
  return CompositeFormat::ToString(CompositeFormat::Arg(mb), "N0") + "MB";
}

void AssetBundleDownloadManager::ReleaseManager() {
  ForceAllStop();
  _isInit = false;
  engine::Object::Destroy(sceneObject());
}

// The download screen's open (0) and close (1) as a field record.
void AssetBundleDownloadManager::SendUIInteractionPushFromDownload(int eventType) {
  KVNF::cs_ui_interaction_push push;
  push.set_context(0);
  push.set_ui_tagid("download");
  push.set_event_type(eventType);
  push.set_event_value(1);
  ConnectorFace::Get().Send(AGENTTYPE::FIELD, push);
}

// --- files ---

fs::path AssetBundleDownloadManager::Install() const {
  return fs::path(ClientCoreFace::Get().InstallAssetBundlePath());
}

// A platform called "Android" gives "patch.android.json". The pending manifest has the same name
// behind "tmp.", in the same directory, so promotion is a move within that directory.
std::string AssetBundleDownloadManager::ManifestName() const {
  return "patch." + PlatformTag() + ".json";
}

fs::path AssetBundleDownloadManager::InstalledManifestPath() const { return Install() / ManifestName(); }
fs::path AssetBundleDownloadManager::PendingManifestPath() const { return Install() / ("tmp." + ManifestName()); }
fs::path AssetBundleDownloadManager::StartupManifestPath() const {
  return Install() / ("patch.startup." + PlatformTag() + ".json");
}

std::optional<fs::path> AssetBundleDownloadManager::FileOf(const std::string& bundle, const char* suffix) const {
  return BundleFileNames::PathIn(Install(), bundle, suffix);
}

// Matches "filedb." anywhere in the name. Such files are downloaded without the ".zip" suffix,
// checked directly against volume and md5, and left out of unpacking.
bool AssetBundleDownloadManager::IsPlainFile(const std::string& bundle) {
  return bundle.find("filedb.") != std::string::npos;
}

namespace {

// No path, no regular file and an unreadable size all give an empty result, so callers treat the
// three alike, as absent.
std::optional<std::int64_t> SizeOf(const std::optional<fs::path>& path) {
  if (!path || !engine::Files::IsFile(*path)) return std::nullopt;
  auto size = engine::Files::Size(*path);
  if (!size) return std::nullopt;
  return static_cast<std::int64_t>(*size);
}

}  // namespace

// -2 means the installed manifest has no such entry, 1 a changed hash or a wrong size on disk, 0
// nothing to do. Callers must test for nonzero, not for a positive value. The disk is looked at
// only when the hashes agree.
int AssetBundleDownloadManager::CheckNeedPatch(const BundleVersion& downVer, const BundleVersion* prevVer) const {
  if (!prevVer) return -2;
  if (downVer.hash != prevVer->hash) return 1;
  return NeedsDownloadBySize(downVer) ? 1 : 0;
}

bool AssetBundleDownloadManager::NeedsDownloadBySize(const BundleVersion& entry) const {
  if (IsPlainFile(entry.bundleName)) {
    auto size = SizeOf(FileOf(entry.bundleName));
    return !size || *size != entry.volume;
  }
  // An archive, if there is one, decides alone and is compared with the compressed size. With
  // comp_volume 1000, a 900-byte zip means a download whatever the unpacked file looks like. Only
  // without an archive is the unpacked file compared with volume, and with neither the bundle is
  // needed.
  if (auto zip = SizeOf(FileOf(entry.bundleName, ".zip"))) return *zip != entry.comp_volume;
  if (auto file = SizeOf(FileOf(entry.bundleName))) return *file != entry.volume;
  return true;
}

std::vector<BundleVersion> AssetBundleDownloadManager::ArchivesToUnpack(const BundleVersions& pending,
                                                                        bool checkSize) const {
  std::vector<BundleVersion> list;
  for (const auto& entry : pending.versions) {
    if (IsPlainFile(entry.bundleName)) continue;
    auto zip = SizeOf(FileOf(entry.bundleName, ".zip"));
    if (!zip || SizeOf(FileOf(entry.bundleName))) continue;
    // The check passes false and so lists archives of any size, while the unzip step passes true
    // and leaves out those whose size differs from the manifest.
    if (checkSize && *zip != entry.comp_volume) continue;
    list.push_back(entry);
  }
  return list;
}

// Checks the temporary file before it takes its final name. The size is compared first, so a
// truncated archive is refused without hashing it.
bool AssetBundleDownloadManager::VerifyDownload(const BundleVersion& entry, const fs::path& file,
                                                std::string* error) const {
  if (IsPlainFile(entry.bundleName)) return BundleArchive::Matches(file, entry.volume, entry.md5, error);
  // The unpacked bundle is checked against `md5` later; the archive itself
  // against what the manifest says of it.
  auto size = engine::Files::Size(file, error);
  if (!size) return false;
  if (static_cast<std::int64_t>(*size) != entry.comp_volume) {
    if (error) *error = "archive has " + std::to_string(*size) + " bytes, not " + std::to_string(entry.comp_volume);
    return false;
  }
  // comp_md5 is optional in the manifest: when it is empty, the size already compared is the only
  // test of the archive at this stage.
  return entry.comp_md5.empty() || BundleArchive::Matches(file, entry.comp_volume, entry.comp_md5, error);
}

// --- check ---

engine::Routine AssetBundleDownloadManager::CheckFiles(ChangedEventHandler handler, bool isAutoNextState) {
  co_await engine::NextFrame();
  _curStateData.Clear();
  _curStateData.State = DownloadState::Check;

  const fs::path pendingPath = PendingManifestPath();
  // Without a pending manifest there is nothing to do or to promote, so completion is reported
  // right here and no further stage starts, even with isAutoNextState.
  if (!engine::Files::Exists(pendingPath)) {
    _curStateData.Percent = 1.0f;
    _curStateData.State = DownloadState::All_Completed;
    _curStateData.Result = StateResult::Succeed;
    NotifyBoth(handler);
    EndStep();
    co_return;
  }

  _currentDownloadIndex = 0;
  engine::Log::Info(kAssetBundleDownloadManagerTag, "[Download] Using temp patch meta file: {}", pendingPath.string());
  std::string error;
  std::optional<BundleVersions> pending = BundleVersions::ReadFile(pendingPath, &error);
  if (!pending) {
    engine::Log::Error(kAssetBundleDownloadManagerTag, "[Download] Failed to read temp patch meta file: {}", pendingPath.string());
    engine::Log::Error(kAssetBundleDownloadManagerTag, "[Download] {}", error);
    // The state stays Check, so RestartDownload reads the manifest again.
    _curStateData.Result = StateResult::Failed;
    NotifyBoth(handler);
    EndStep();
    co_return;
  }

  engine::Log::Info(kAssetBundleDownloadManagerTag, "[Download] CurrPatchMetaFilePath - {}", InstalledManifestPath().string());
  // An unreadable installed manifest is not an error: the loop below then judges each entry by its
  // size on disk alone.
  std::optional<BundleVersions> installed = BundleVersions::ReadFile(InstalledManifestPath());
  std::set<std::string> startup;
  if (engine::Files::Exists(StartupManifestPath())) {
    if (auto s = BundleVersions::ReadFile(StartupManifestPath())) {
      for (const auto& v : s->versions) startup.insert(v.bundleName);
    }
  }

  // The list, the byte total and the index reset above belong together: the index counts into this
  // list, so a rebuilt list must start again at 0.
  _patchFileList.clear();
  _totalDownloadBytes = 0;
  std::int64_t counted = 0;
  const auto total = static_cast<std::int64_t>(pending->versions.size());
  for (const BundleVersion& entry : pending->versions) {
    // Counted and reported before the start-up test, so skipped entries move the progress too: the
    // third of 12 gives 0.25 whether or not it is examined.
    ++counted;
    _curStateData.Percent = static_cast<float>(counted) / static_cast<float>(total);
    _curStateData.Current = counted;
    _curStateData.Total = total;
    Notify();
    if (startup.count(entry.bundleName)) continue;
    const bool need = installed ? CheckNeedPatch(entry, installed->FindVersionByBundleName(entry.bundleName)) != 0
                                : NeedsDownloadBySize(entry);
    if (need) {
      _patchFileList.push_back(entry);
      _totalDownloadBytes += entry.comp_volume;
    }
    // Yields after each examined entry, so a long manifest is spread over frames instead of
    // blocking one.
    co_await engine::NextFrame();
  }

  if (isAutoNextState) {
    _curStateData.Percent = 1.0f;
    _curStateData.Current = counted;
    _curStateData.Total = total;
    Notify();
    co_await engine::Seconds(timing_.settleDelay);
  }

  DownloadState next;
  // Downloads take precedence over unpacking. Archives already on disk are not lost by this,
  // because the unzip step that follows the download builds its own list from the manifest.
  if (!_patchFileList.empty()) {
    const auto n = static_cast<std::int64_t>(_patchFileList.size());
    _curStateData.Percent = 0.0f;
    _curStateData.State = DownloadState::Download;
    _curStateData.Result = StateResult::Succeed;
    // Current and Total hold a number of files here; the size in bytes goes into
    // TotalDownloadBytes. During the download itself both turn into byte counts.
    _curStateData.Current = n;
    _curStateData.Total = n;
    _curStateData.TotalDownloadBytes = _totalDownloadBytes;
    next = DownloadState::Download;
  } else if (std::vector<BundleVersion> archives = ArchivesToUnpack(*pending, false); !archives.empty()) {
    // Kept for patchFileList() only; UnzipFiles does not read it.
    _patchFileList = std::move(archives);
    _curStateData.Percent = 0.0f;
    _curStateData.TotalDownloadBytes = 0;
    _curStateData.Current = 0;
    _curStateData.Total = 0;
    _curStateData.State = DownloadState::Unzip;
    _curStateData.Result = StateResult::Succeed;
    next = DownloadState::Unzip;
  } else {
    _curStateData.TotalDownloadBytes = 0;
    _curStateData.Percent = 1.0f;
    _curStateData.State = DownloadState::All_Completed;
    _curStateData.Result = StateResult::Succeed;
    _curStateData.Current = 0;
    _curStateData.Total = 0;
    next = DownloadState::All_Completed;
  }
  NotifyBoth(handler);
  // The handle is cleared before SetDownloadState, so that ForceAllStop inside it finds no routine
  // to stop. Otherwise this routine would be stopped from within its own call. The other steps end
  // in the same order.
  EndStep();
  if (isAutoNextState) SetDownloadState(next);
}

// --- download ---

engine::Routine AssetBundleDownloadManager::DownloadFiles() {
  _curStateData.Clear();
  _curStateData.State = DownloadState::Download;
  std::int64_t totalBytes = 0;
  for (const auto& entry : _patchFileList) totalBytes += entry.comp_volume;
  const int n = static_cast<int>(_patchFileList.size());
  if (_currentDownloadIndex > n) _currentDownloadIndex = n;
  // A resumed step counts the files it already has.
  std::int64_t done = 0;
  // With compressed sizes 100, 200 and 300 and index 2, done starts at 300 of 600, so a resumed
  // download begins at half instead of at zero.
  for (int i = 0; i < _currentDownloadIndex; ++i) done += _patchFileList[i].comp_volume;
  if (n > 0) SendUIInteractionPushFromDownload(0);
  speed_.Reset();
  const std::optional<std::string> assetUrl = ClientCoreFace::Get().CurrentVersionAssetUrl();
  if (!assetUrl) {
    engine::Log::Error(kAssetBundleDownloadManagerTag, "[Download] no versions record with an asset_url for this build");
    _curStateData.Result = StateResult::Failed;
    Notify();
    EndStep();
    co_return;
  }
  if (!http_) http_ = std::make_unique<engine::HttpClient>();

  for (int i = _currentDownloadIndex; i < n; ++i) {
    const BundleVersion entry = _patchFileList[i];
    const bool plain = IsPlainFile(entry.bundleName);
    const std::string url = *assetUrl + "/" + BundleFileNames::UrlPath(entry.bundleName) + (plain ? "" : ".zip");
    // Data arrives under a ".download" name, which neither the size check nor ArchivesToUnpack
    // looks for, so a partial file cannot pass for a bundle. Leftovers are deleted next: a file
    // restarts from its first byte.
    const fs::path temp = *FileOf(entry.bundleName, plain ? ".download" : ".zip.download");
    const fs::path final = *FileOf(entry.bundleName, plain ? "" : ".zip");
    engine::Files::Delete(temp);
    int attempts = 0;
    co_await engine::NextFrame();

    while (true) {
      // The request handle is stored in _currentRequest so that ForceAllStop can cancel the
      // transfer while this routine is suspended.
      auto state =
          DownloadTransfer::Start(*http_, ClientCoreFace::Get().GetCurrentTimeURL(url), temp, &_currentRequest);
      requestState_ = state;
      co_await engine::NextFrame();

      // Polls the transfer once per frame and notifies from the routine. Bytes of finished files
      // are added to those received, so 300 done plus 150 received of 600 gives 0.75.
      while (!state->done) {
        const std::int64_t bytes = done + state->received;
        speed_.Update(engine::Time::realtimeSinceStartup(), bytes, totalBytes);
        NotifyProgress(bytes, totalBytes, StateResult::Working, speed_.speed(), speed_.eta());
        co_await engine::NextFrame();
      }

      std::string why = state->error;
      // Verification runs only after a successful transfer, and then replaces the text in why with
      // its own reason. A mismatch is handled exactly like a network failure.
      bool ok = state->ok && VerifyDownload(entry, temp, &why);
      if (ok) break;
      engine::Files::Delete(temp);
      ++attempts;
      engine::Log::Error(kAssetBundleDownloadManagerTag, "[Download][{}] Failed - bundle [{}] : {} / {}", attempts, i, entry.bundleName, why);
      co_await engine::Seconds(timing_.retryDelay);
      _currentRequest = {};
      requestState_.reset();
      // The limit counts attempts, not repeats: 10 means one first try and nine more, for each
      // file separately. The delay above also precedes the final failure report, so ten failures
      // at 3 s wait 30 s in all.
      if (attempts >= MAX_RETRY_COUNT) {
        _curStateData.Result = StateResult::Failed;
        Notify();
        EndStep();
        co_return;
      }
    }

    // An older file of this name is removed only now, when its replacement has been verified;
    // failed attempts leave it in place.
    engine::Files::Delete(final);
    std::string moveError;
    if (!engine::Files::Move(temp, final, &moveError)) {
      engine::Log::Error(kAssetBundleDownloadManagerTag, "[Download][{}] cannot keep {}: {}", i, entry.bundleName, moveError);
      _curStateData.Result = StateResult::Failed;
      Notify();
      EndStep();
      co_return;
    }
    done += entry.comp_volume;
    // Advanced only once the file has its final name. A stop before this point fetches the same
    // file again, a stop after it goes on with the next.
    _currentDownloadIndex = i + 1;
    co_await engine::NextFrame();
  }

  _currentRequest = {};
  requestState_.reset();
  _curStateData.State = DownloadState::Download_Completed;
  NotifyProgress(totalBytes, totalBytes, StateResult::Succeed);
  co_await engine::Seconds(timing_.settleDelay);
  EndStep();
  SetDownloadState(DownloadState::Unzip);
}

// --- unzip ---

std::shared_ptr<UnzipRequest> AssetBundleDownloadManager::StartUnzip(const BundleVersion& entry,
                                                                     const fs::path& archive, const fs::path& temp,
                                                                     const fs::path& final) {
  JoinFinishedWorkers();
  // Two jobs on one archive would write the same temporary file, so a job left running by a
  // stopped step is taken over. A finished but uncollected one is dropped and the archive unpacked
  // afresh.
  if (auto it = runningUnzips_.find(archive.string()); it != runningUnzips_.end()) {
    if (!it->second->Finished()) return it->second;  // a stopped step's job still runs: wait for it
    runningUnzips_.erase(it);
  }
  engine::Files::Delete(temp);
  auto request = std::make_shared<UnzipRequest>();
  request->zipPath = archive.string();
  request->tmpUnzipPath = temp.string();
  request->finalAssetPath = final.string();
  request->entryName = final.filename().string();
  request->volume = entry.volume;
  request->md5 = entry.md5;
  runningUnzips_[archive.string()] = request;
  ++unzipJobsStarted_;
  auto done = std::make_shared<std::atomic<bool>>(false);
  // The request is captured as a shared pointer, so it outlives the step that began it, and the
  // observer is copied here so that the worker does not read the static member. The done flag is
  // set last, when the thread has nothing left to do and joining it is quick.
  workers_.push_back(Worker{std::thread([request, done, observer = unpackObserver_] {
                              if (observer) observer(*request);
                              UnzipFileAsync(request);
                              done->store(true);
                            }),
                            done});
  return request;
}

// Runs on a worker and uses nothing but the request. Each return must be preceded by Fail or
// Succeed, since UnzipFiles waits until the request is finished. Exceptions become failures
// because one that leaves a thread function ends the program.
void AssetBundleDownloadManager::UnzipFileAsync(const std::shared_ptr<UnzipRequest>& request) {
  try {
    const fs::path temp(request->tmpUnzipPath);
    std::string error;
    if (!engine::Files::MakeDirs(temp.parent_path(), &error)) {
      request->Fail(error);
      return;
    }
    if (!BundleArchive::ExtractVerified(request->zipPath, request->entryName, temp, request->volume, request->md5,
                                        &error)) {
      request->Fail(error.empty() ? "Decompressed file not found in temporary location" : error);
      return;
    }
    if (!engine::Files::Exists(temp)) {
      request->Fail("Decompressed file not found in temporary location");
      return;
    }
    request->Succeed();
  } catch (const std::exception& e) {
    request->Fail(e.what());
  }
}

// Joins only threads whose flag is set, so the frame is not held up by a running job. The join
// must precede the erase, because a std::thread may not be destroyed while joinable.
void AssetBundleDownloadManager::JoinFinishedWorkers() {
  for (auto it = workers_.begin(); it != workers_.end();) {
    if (it->done->load()) {
      if (it->thread.joinable()) it->thread.join();
      it = workers_.erase(it);
    } else {
      ++it;
    }
  }
}

// Unpacks one archive at a time, waiting by frames for its worker. It depends only on the pending
// manifest and the files on disk, so it can start without a check or download before it.
engine::Routine AssetBundleDownloadManager::UnzipFiles() {
  _curStateData.Clear();
  _curStateData.State = DownloadState::Unzip;
  const fs::path pendingPath = PendingManifestPath();
  std::string error;
  std::optional<BundleVersions> pending = BundleVersions::ReadFile(pendingPath, &error);
  if (!pending) {
    // Nothing can be unpacked, and the pending manifest must not be
    // promoted as if it had been: this is a failure.
    engine::Log::Error(kAssetBundleDownloadManagerTag, "[Unzip] Failed to read temp patch meta file: {}", pendingPath.string());
    _curStateData.Result = StateResult::Failed;
    Notify();
    EndStep();
    co_return;
  }
  const std::vector<BundleVersion> list = ArchivesToUnpack(*pending, true);
  const auto total = static_cast<std::int64_t>(list.size());
  std::int64_t done = 0;
  engine::Files::MakeDirs(Install() / ".tmp");

  for (std::size_t index = 0; index < list.size(); ++index) {
    const BundleVersion& entry = list[index];
    const fs::path final = *FileOf(entry.bundleName);
    const fs::path temp = *BundleFileNames::PathIn(Install() / ".tmp", entry.bundleName);
    const fs::path archive = *FileOf(entry.bundleName, ".zip");
    co_await engine::NextFrame();

    // Frames pass between building the list and reaching this entry, so the archive is looked for
    // again.
    if (!engine::Files::Exists(archive)) {
      engine::Log::Error(kAssetBundleDownloadManagerTag, "[Unzip][{}] 압축 파일이 없음: {}", index, archive.string());
      _curStateData.Result = StateResult::Failed;
      Notify();
      EndStep();
      co_return;
    }
    std::shared_ptr<UnzipRequest> request = StartUnzip(entry, archive, temp, final);
    _currentUnzipRequest = request;
    while (!request->Finished()) co_await engine::NextFrame();
    runningUnzips_.erase(archive.string());

    std::string failure;
    if (request->result.load(std::memory_order_acquire)) {
      engine::Files::Delete(final);
      // The archive is deleted only after the bundle has been moved. If the move fails it stays on
      // disk and a later run can unpack it without a download.
      if (!engine::Files::Move(temp, final, &failure) || !engine::Files::Delete(archive, &failure)) {
        // An empty failure text means success below, so a failure that came without a message must
        // be given one.
        if (failure.empty()) failure = "cannot move the unpacked bundle";
      }
    } else {
      failure = request->errorMessage;
      // The archive is bad: drop it so that the next check downloads it again.
      engine::Files::Delete(archive);
    }
    if (!failure.empty()) {
      engine::Log::Error(kAssetBundleDownloadManagerTag, "[Unzip][{}] {} : {}", index, entry.bundleName, failure);
      engine::Files::Delete(temp);
      _currentUnzipRequest.reset();
      _curStateData.Result = StateResult::Failed;
      Notify();
      EndStep();
      co_return;
    }
    co_await engine::NextFrame();
    ++done;
    // Progress counts archives here, not bytes: 3 of 4 gives 0.75.
    NotifyProgress(done, total, StateResult::Working);
    _currentUnzipRequest.reset();
    co_await engine::NextFrame();
  }

  NotifyProgress(total, total, StateResult::Succeed);
  EndStep();
  SetDownloadState(DownloadState::All_Completed);
}

// --- promotion and clean-up ---

void AssetBundleDownloadManager::Promote() {
  const fs::path pending = PendingManifestPath();
  bool ok = true;
  if (engine::Files::Exists(pending)) {
    std::string error;
    engine::Files::Delete(InstalledManifestPath());
    if (!engine::Files::Move(pending, InstalledManifestPath(), &error)) {
      engine::Log::Error(kAssetBundleDownloadManagerTag, "[Download] cannot install the patch manifest: {}", error);
      ok = false;
    }
  }
  _curStateData.Total = 0;
  _curStateData.Speed = 0.0f;
  _curStateData.Eta = 0.0f;
  _curStateData.State = DownloadState::All_Completed;
  _curStateData.Result = ok ? StateResult::Succeed : StateResult::Failed;
  _curStateData.Percent = 1.0f;
  _curStateData.Current = 0;
  Notify();
}

// Deletes archives that the pending manifest does not name. It must run before Promote, which
// moves that manifest away; afterwards it only logs an error and returns.
void AssetBundleDownloadManager::CleanupObsoleteFiles() {
  const fs::path pendingPath = PendingManifestPath();
  std::optional<BundleVersions> pending = BundleVersions::ReadFile(pendingPath);
  if (!pending) {
    engine::Log::Error(kAssetBundleDownloadManagerTag, "[Download][Cleanup] Failed to read temp patch meta file: {}", pendingPath.string());
    return;
  }
  std::set<std::string> names;
  for (const auto& v : pending->versions) names.insert(v.bundleName);
  std::string error;
  auto zips = engine::Files::List(Install(), ".zip", &error);
  if (!zips) {
    engine::Log::Error(kAssetBundleDownloadManagerTag, "[Download][Cleanup] Error during cleanup preparation: {}", error);
    return;
  }
  std::vector<fs::path> obsolete;
  for (const auto& file : *zips) {
    // Cuts off the four characters of ".zip" to get the bundle name, so "abc.zip" is looked up as
    // "abc".
    if (!names.count(file.substr(0, file.size() - 4))) obsolete.push_back(Install() / file);
  }
  if (obsolete.empty()) return;
  JoinFinishedWorkers();
  auto finished = std::make_shared<std::atomic<bool>>(false);
  // Captures copies and not the manager, so the job does not depend on its members. The pause
  // after each file adds up for whoever joins the thread: 50 files take at least half a second.
  workers_.push_back(Worker{std::thread([obsolete, finished] {
                              for (const fs::path& file : obsolete) {
                                std::string why;
                                if (engine::Files::Exists(file) && !engine::Files::Delete(file, &why)) {
                                  engine::Log::Error(kAssetBundleDownloadManagerTag, "[Download][Cleanup] Failed to delete zip file {}: {}",
                                                     file.filename().string(), why);
                                }
                                std::this_thread::sleep_for(std::chrono::milliseconds(10));
                              }
                              finished->store(true);
                            }),
                            finished});
}
