/*
 * Drives a patch as a chain of states, each run by a coroutine that starts the next through
 * SetChangeState. The check routine fetches the manifest and fills _downloadList; the download and
 * unzip routines then walk that same list, so it must not change while they are suspended. Each
 * routine yields between entries and passes its progress to the listeners through Notify. Failures
 * that go through Fail() end the chain in FAILED_DOWNLOAD, and StartDownload does not leave that
 * state; SetChangeState(CHECK_DOWNLOAD_FILES) runs the check again.
 */
#include "assets/AssetBundleManager.h"

#include <algorithm>
#include <cctype>
#include <memory>

#include "assets/BundleArchive.h"
#include "assets/BundleFileNames.h"
#include "assets/DownloadTransfer.h"
#include "engine/assets/AssetNames.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "services/ClientCoreFace.h"
#include "engine/core/SceneObject.h"
#include "engine/io/Files.h"
#include "engine/io/Hash.h"
#include "engine/io/HttpClient.h"

namespace ASSETBUNDLE {
namespace {

namespace fs = std::filesystem;
constexpr const char* kTag = "AssetBundleManager";

// The platform's name lower-cased, as the patch manifest's name carries it.
std::string PlatformTag() { return engine::AssetNames::Lower(ClientCoreFace::Get().GetTargetByRuntimePlatform()); }

}  // namespace

// Both are defined here because the header only forward-declares HttpClient, and the unique_ptr
// member needs the complete type to destroy it.
AssetBundleManager::AssetBundleManager() = default;
AssetBundleManager::~AssetBundleManager() = default;

void AssetBundleManager::InitControl() {
  if (_isInit) return;
  _isInit = true;
  _curState = DOWNLOAD_STATE::NONE;
  _progress = 0.0f;
}

// Acts on the first call or while the state is NONE. In any other state, FAILED_DOWNLOAD and
// COMPLETED included, the call does nothing.
void AssetBundleManager::StartDownload() {
  if (!_isInit) {
    InitControl();
    SetChangeState(DOWNLOAD_STATE::CHECK_DOWNLOAD_FILES);
    return;
  }
  if (_curState == DOWNLOAD_STATE::NONE) SetChangeState(DOWNLOAD_STATE::CHECK_DOWNLOAD_FILES);
}

// State and progress are stored before the listeners run, so a listener that reads state() sees
// the new value. The routine for the state starts after they have returned.
void AssetBundleManager::SetChangeState(DOWNLOAD_STATE state) {
  _curState = state;
  _progress = 0.0f;
  OnDownloadStateMbEvent.Invoke(state, 0.0f, 0, 0);
  auto restart = [this](engine::RoutineHandle& handle, engine::Routine routine) {
    if (handle) StopRoutine(handle);
    handle = StartRoutine(std::move(routine));
  };
  switch (state) {
    case DOWNLOAD_STATE::CHECK_DOWNLOAD_FILES: restart(_checkDownloadRoutine, CheckDownloadFilesRoutine()); break;
    case DOWNLOAD_STATE::DOWNLOADING: restart(_downloadingRoutine, DownloadFilesRoutine()); break;
    case DOWNLOAD_STATE::UNZIPPING: restart(_unzippingRoutine, UnzipFilesRoutine()); break;
    // Listeners have just been told 0 for this state; from here progress() reads 1, and a listener
    // added later is told 1.
    case DOWNLOAD_STATE::COMPLETED: _progress = 1.0f; break;
    case DOWNLOAD_STATE::FAILED_DOWNLOAD:
    case DOWNLOAD_STATE::NONE: break;
  }
}

// The new listener learns the current state at once, before any change. The call goes through the
// shared event, so listeners added earlier hear the same state again and must tolerate repeats. A
// null callback gives an empty token, which RemoveChangeStateEvent answers with false.
engine::EventToken AssetBundleManager::AddChangeStateEvent(Listener callback) {
  if (!callback) return {};
  engine::EventToken token = OnDownloadStateMbEvent.Add(std::move(callback));
  OnDownloadStateMbEvent.Invoke(_curState, _progress, 0, 0);
  return token;
}

bool AssetBundleManager::RemoveChangeStateEvent(engine::EventToken token) {
  return token && OnDownloadStateMbEvent.Remove(token);
}

void AssetBundleManager::ReleaseManager() { engine::Object::Destroy(sceneObject()); }

void AssetBundleManager::Notify(float progress, std::int64_t a, std::int64_t b) {
  _progress = progress;
  OnDownloadStateMbEvent.Invoke(_curState, progress, a, b);
}

void AssetBundleManager::Fail() { SetChangeState(DOWNLOAD_STATE::FAILED_DOWNLOAD); }

fs::path AssetBundleManager::Folder() const { return fs::path(ClientCoreFace::Get().InstallAssetBundlePath()); }

// Replaces the last extension, or adds one where there is none: "gamma.bundle" becomes "gamma.zip"
// and "beta" becomes "beta.zip". The server must name its archives the same way.
std::string AssetBundleManager::ArchiveName(const std::string& bundleName) {
  fs::path p(bundleName);
  p.replace_extension(".zip");
  return p.string();
}

// The flag separates a broken manifest from one with no entries: the check routine fails on the
// first, while the second runs through to COMPLETED with nothing to download.
std::vector<BundleVersion> AssetBundleManager::ParseMetaFile(const fs::path& path, bool* failed) {
  if (failed) *failed = false;
  if (!engine::Files::Exists(path)) return {};
  std::string error;
  auto manifest = BundleVersions::ReadFile(path, &error);
  if (!manifest) {
    engine::Log::Error(kTag, "Meta parse error: {}", error);
    if (failed) *failed = true;
    return {};
  }
  return manifest->versions;
}

std::string AssetBundleManager::CalcMD5(const fs::path& filePath) {
  auto hex = engine::Hash::Md5HexOfFile(filePath);
  if (!hex) return {};
  std::string upper = *hex;
  // The lambda takes unsigned char because std::toupper is undefined for negative char values.
  std::transform(upper.begin(), upper.end(), upper.begin(), [](unsigned char c) { return std::toupper(c); });
  return upper;
}

// Logs at once, then holds the awaiting routine for a second, so a state change that follows the
// call comes that much later.
engine::Routine AssetBundleManager::OnDefferedErrorMessage(std::string msg) {
  engine::Log::Error(kTag, "{}", msg);
  co_await engine::Seconds(1.0);
}

// The caller awaits this routine, so ok and error may point at locals in the caller's suspended
// frame. The URL and path are taken by value and live in this frame across the wait.
engine::Routine AssetBundleManager::DownloadFileRoutine(std::string url, fs::path savePath, bool* ok,
                                                        std::string* error) {
  *ok = false;
  engine::Files::Delete(savePath);
  if (!http_) http_ = std::make_unique<engine::HttpClient>();
  auto transfer = DownloadTransfer::Start(*http_, url, savePath);
  // The raw pointer stays valid because transfer, its owner, lives in this frame until the wait is
  // over.
  const auto* pending = transfer.get();
  const std::function<bool()> waitOver = [pending] { return pending->done; };
  co_await engine::Until(waitOver);
  *ok = transfer->ok;
  if (!transfer->ok) {
    if (error) *error = transfer->error;
    engine::Log::Error(kTag, "Failed to download {}: {}", url, transfer->error);
  }
}

engine::Routine AssetBundleManager::CheckDownloadFilesRoutine() {
  const std::optional<std::string> assetUrl = ClientCoreFace::Get().CurrentVersionAssetUrl();
  if (!assetUrl) {
    std::string message = "FOUND NOT CLIENT_VERSION IN LOC_VER";
    co_await OnDefferedErrorMessage(std::move(message));
    _checkDownloadRoutine = {};
    co_return;
  }
  const std::string name = "patch." + PlatformTag() + ".json";
  const fs::path local = Folder() / name;
  bool ok = false;
  std::string error;
  std::string url = *assetUrl + "/" + name;
  co_await DownloadFileRoutine(std::move(url), local, &ok, &error);
  bool parseFailed = false;
  std::vector<BundleVersion> entries = ok ? ParseMetaFile(local, &parseFailed) : std::vector<BundleVersion>{};
  if (!ok || parseFailed) {
    // The handle is cleared before the state changes because listeners run inside that call. If
    // one asked for a new check, SetChangeState would otherwise stop this routine while it is
    // still running, and clearing afterwards would wipe the new handle.
    _checkDownloadRoutine = {};
    Fail();
    co_return;
  }

  _downloadList.clear();
  const auto total = static_cast<std::int64_t>(entries.size());
  std::int64_t counted = 0;
  for (const BundleVersion& entry : entries) {
    // Up to date: the installed file matches the manifest (the archive is
    // deleted once unpacked, so it is not asked for).
    const auto plain = BundleFileNames::PathIn(Folder(), entry.bundleName);
    // A name that gives no path is listed too, so it ends in a failure in a later step instead of
    // being passed over as up to date.
    if (!plain || !BundleArchive::Matches(*plain, entry.volume, entry.md5, nullptr)) _downloadList.push_back(entry);
    ++counted;
    // One entry is checked per frame. With four entries the listeners see 0.25, 0.5, 0.75 and 1;
    // an empty manifest skips the loop, so total is not zero here.
    Notify(static_cast<float>(counted) / static_cast<float>(total), 0, 0);
    co_await engine::NextFrame();
  }
  Notify(1.0f, 0, 0);
  _checkDownloadRoutine = {};
  SetChangeState(DOWNLOAD_STATE::DOWNLOADING);
}

engine::Routine AssetBundleManager::DownloadFilesRoutine() {
  const std::optional<std::string> assetUrl = ClientCoreFace::Get().CurrentVersionAssetUrl();
  if (!assetUrl) {
    std::string message = "FOUND NOT CLIENT_VERSION IN LOC_VER";
    co_await OnDefferedErrorMessage(std::move(message));
    _downloadingRoutine = {};
    co_return;
  }
  if (!http_) http_ = std::make_unique<engine::HttpClient>();
  _totalDownloadBytes = 0;
  // The total comes from the manifest's archive sizes, so it is known before the first transfer
  // starts.
  for (const auto& e : _downloadList) _totalDownloadBytes += e.comp_volume;
  _downloadedBytes = 0;
  std::int64_t finished = 0;
  int done = 0;
  const int total = static_cast<int>(_downloadList.size());

  // An empty list falls straight through to UNZIPPING, which then completes in the same way.
  for (const BundleVersion& entry : _downloadList) {
    const std::string archiveName = ArchiveName(entry.bundleName);
    const std::string url = *assetUrl + "/" + BundleFileNames::UrlPath(archiveName);
    const auto savePath = BundleFileNames::PathIn(Folder(), archiveName);
    if (!savePath) {
      _downloadingRoutine = {};
      Fail();
      co_return;
    }
    std::string deleteError;
    // A leftover archive that cannot be deleted is logged, but the download still goes ahead.
    if (engine::Files::Exists(*savePath) && !engine::Files::Delete(*savePath, &deleteError)) {
      engine::Log::Error(kTag, "기존 zip 파일 삭제 실패: {} : {}", savePath->string(), deleteError);
    }
    bool ok = false;
    // The limit counts attempts, the first one included: with 10, a file that keeps failing is
    // tried ten times, with a one-second pause after each failure, the last one too.
    for (int attempt = 1; attempt <= MAX_RETRY_COUNT && !ok; ++attempt) {
      auto transfer = DownloadTransfer::Start(*http_, url, *savePath);
      while (!transfer->done) {
        // Adds the running transfer to the archives already finished. With sizes 100 and 300, and
        // 150 bytes of the second received, this is 250 of 400; if that transfer's own progress is
        // 0.5, the overall value is (1 + 0.5) / 2 = 0.75, since progress counts files and not
        // bytes.
        _downloadedBytes = finished + transfer->received;
        const float progress =
            total < 1 ? 1.0f : (static_cast<float>(done) + transfer->progress) / static_cast<float>(total);
        Notify(progress, _downloadedBytes, _totalDownloadBytes);
        co_await engine::NextFrame();
      }
      if (transfer->ok) {
        ok = true;
        // Adds the manifest's size, not the bytes received, so the sum ends exactly at
        // _totalDownloadBytes.
        finished += entry.comp_volume;
        _downloadedBytes = finished;
      } else {
        engine::Log::Warning(kTag, "다운로드 실패: {} ({}), 재시도 {}/{}", archiveName, transfer->error, attempt,
                             MAX_RETRY_COUNT);
        co_await engine::Seconds(1.0);
      }
    }
    if (!ok) {
      engine::Log::Error(kTag, "최대 재시도 후 실패: {}", archiveName);
      _downloadingRoutine = {};
      Fail();
      co_return;
    }
    ++done;
    Notify(static_cast<float>(done) / static_cast<float>(total), _downloadedBytes, _totalDownloadBytes);
    co_await engine::NextFrame();
  }
  Notify(1.0f, _totalDownloadBytes, _totalDownloadBytes);
  _downloadingRoutine = {};
  SetChangeState(DOWNLOAD_STATE::UNZIPPING);
}

engine::Routine AssetBundleManager::UnzipFilesRoutine() {
  const auto total = static_cast<std::int64_t>(_downloadList.size());
  std::int64_t done = 0;
  for (const BundleVersion& entry : _downloadList) {
    const auto plain = BundleFileNames::PathIn(Folder(), entry.bundleName);
    const auto archive = BundleFileNames::PathIn(Folder(), ArchiveName(entry.bundleName));
    // Unpacking goes to a separate .tmp folder, so the installed bundle stays untouched until the
    // new one has passed its size and MD5 check.
    const auto temp = BundleFileNames::PathIn(Folder() / ".tmp", entry.bundleName);
    std::string failure;
    if (!plain || !archive || !temp) {
      failure = "unsafe name";
    } else if (!engine::Files::Exists(*archive)) {
      engine::Log::Warning(kTag, "압축 파일이 없음: {}", archive->string());
      failure = "missing";
    } else if (!BundleArchive::ExtractVerified(*archive, plain->filename().string(), *temp, entry.volume, entry.md5,
                                               &failure)) {
      engine::Log::Error(kTag, "Unzip 실패: {} : {}", archive->string(), failure);
    } else {
      // Only a checked bundle replaces the installed one.
      std::string error;
      if (!engine::Files::Move(*temp, *plain, &error)) {
        engine::Log::Error(kTag, "기존 파일 삭제 실패: {} : {}", plain->string(), error);
        failure = error;
      } else if (!engine::Files::Delete(*archive, &error)) {
        engine::Log::Error(kTag, "압축 파일 삭제 실패: {} : {}", archive->string(), error);
      }
    }
    // The first failure ends the whole run. Bundles moved into place before it stay installed, and
    // the next check finds them up to date.
    if (!failure.empty()) {
      // (Named first: GCC mishandles temporaries inside co_await operands.)
      std::string message = "UNZIP FAILED: " + (archive ? archive->string() : entry.bundleName);
      co_await OnDefferedErrorMessage(std::move(message));
      _unzippingRoutine = {};
      Fail();
      co_return;
    }
    ++done;
    Notify(static_cast<float>(done) / static_cast<float>(total), done, total);
    co_await engine::NextFrame();
  }
  Notify(1.0f, total, total);
  _unzippingRoutine = {};
  SetChangeState(DOWNLOAD_STATE::COMPLETED);
}

}  // namespace ASSETBUNDLE
