/*
 * Downloads the versions file, parses it and publishes the outcome to MirelHelper. RefreshVersions
 * stores the caller's callbacks and starts the DownloadVersionsFile routine, which repeats failed
 * requests, reads the region codes from the response headers if asked, and has ApplyFile replace
 * the records. Success and failure both end in Finish, which answers the caller and frees the
 * object for the next refresh. Awake has to run first, since it builds the URL and the file path.
 */
#include "core/RemoteVersions.h"

#include <fmt/format.h>

#include "assets/AssetBundleDownloadManager.h"
#include "core/ClientBuildVersion.h"
#include "core/MirelHelper.h"
#include "engine/core/Log.h"
#include "engine/io/Files.h"
#include "engine/io/HttpClient.h"

namespace {
constexpr const char* kRemoteVersionsTag = "RemoteVersions";
}

// The outcome of one attempt, shared between the routine and the request's
// callback so that neither outlives the other's data.
struct VersionsResponse {
  // Set for a failed request as well as a good one; it says only that the response has been filled
  // in.
  bool done = false;
  engine::HttpResponse response;
};

// Constructor and destructor are defined here because the header only forward-declares HttpClient,
// and unique_ptr needs the complete type to destroy it.
RemoteVersions::RemoteVersions() = default;
RemoteVersions::~RemoteVersions() = default;

void RemoteVersions::Awake() {
  VERSIONS_DOWNLOAD_URL = fmt::format("{}/{}", MirelHelper::DownloadURL, MirelHelper::VersionFileName);
  VERSIONS_FILE_PATH = fmt::format("{}/{}", MirelHelper::InstallAssetBundlePath(), MirelHelper::VersionFileName);
  http_ = std::make_unique<engine::HttpClient>();
}

void RemoteVersions::RefreshVersions(bool UpdateCodes, int MaxRetryCount, Completed onCompleted) {
  RefreshVersions(UpdateCodes, MaxRetryCount, nullptr, std::move(onCompleted));
}

void RemoteVersions::RefreshVersions(bool UpdateCodes, int MaxRetryCount, Progress OnProgress, Completed onCompleted) {
  if (_DownloadingVersionsFile) {
    if (onCompleted) onCompleted(false);
    return;
  }
  _MaxRetryCount = MaxRetryCount;
  _UpdateCodes = UpdateCodes;
  _OnProgressDownloading = std::move(OnProgress);
  _OnCompletedRefreshVersions = std::move(onCompleted);
  _DownloadingVersionsFile = true;
  StartRoutine([this]() { return DownloadVersionsFile(); });
}

// The pointer leads into _Versions, so it is valid only until the next successful refresh replaces
// that map.
const versions* RemoteVersions::GetVerisonData(int ClientBaseVersion) const {
  auto it = _Versions.find(ClientBaseVersion);
  return it == _Versions.end() ? nullptr : &it->second;
}

engine::Routine RemoteVersions::DownloadVersionsFile() {
  engine::Log::Info(kRemoteVersionsTag, "DownloadVersionsFile()");
  engine::Log::Info(kRemoteVersionsTag, "{}", VERSIONS_DOWNLOAD_URL);
  // Each client starts without cookies, so one new client per refresh
  // clears the cookie cache for it.
  http_ = std::make_unique<engine::HttpClient>();
  int failed = 0;
  for (;;) {
    const std::string url = MirelHelper::GetCurrentTimeURL(VERSIONS_DOWNLOAD_URL);
    co_await engine::NextFrame();
    // With the old file gone, the existence check after the request cannot be satisfied by an
    // earlier download.
    if (engine::Files::Exists(VERSIONS_FILE_PATH)) engine::Files::Delete(VERSIONS_FILE_PATH);
    auto attempt = std::make_shared<VersionsResponse>();
    engine::HttpRequest request;
    request.url = url;
    request.downloadTo = VERSIONS_FILE_PATH;
    request.timeout = std::chrono::milliseconds(0);
    request.headers.emplace_back("Expect", "");  // no 100-continue handshake
    if (_OnProgressDownloading) {
      request.onProgress = [this](float p) {
        // Tested again at each report because Finish clears the stored callback.
        if (_OnProgressDownloading) _OnProgressDownloading(p);
      };
    }
    http_->Send(std::move(request), [attempt](const engine::HttpResponse& response) {
      attempt->response = response;
      attempt->done = true;
    });
    // The raw pointer holds across the wait because attempt lives in the coroutine's frame.
    const auto* pending = attempt.get();
    const std::function<bool()> waitOver = [pending]() { return pending->done; };
    co_await engine::Until(waitOver);
    if (!attempt->response.Ok()) {
      ++failed;
      engine::Log::Warning(kRemoteVersionsTag, "versions download failed ({}): {}",
                           engine::HttpResponse::ResultName(attempt->response.result), attempt->response.error);
      // The test comes after the attempt. With a maximum of 3, failures 1 and 2 loop and the third
      // gives up; with 0 or 1 the first failure is final.
      if (failed < _MaxRetryCount) continue;
      Finish(false);
      co_return;
    }
    // Has to come before ApplyFile, which works out the region flags from the country code.
    if (_UpdateCodes) ReadCodes(*attempt);
    if (!engine::Files::Exists(VERSIONS_FILE_PATH)) {
      engine::Log::Error(kRemoteVersionsTag, "FOUND NOT VERSION_FILES");
      Finish(false);
      co_return;
    }
    Finish(ApplyFile());
    co_return;
  }
}

void RemoteVersions::ReadCodes(const VersionsResponse& attempt) {
  const engine::HttpResponse& r = attempt.response;
  // A code that is already known wins over the header.
  if (MirelHelper::Versions_CountryCode.empty()) {
    // Header names are matched without case, so both spellings are one.
    if (auto code = r.Header("countryCode")) {
      MirelHelper::Versions_CountryCode = *code;
      engine::Log::Info(kRemoteVersionsTag, "countryCode : {}", *code);
    }
  }
  if (MirelHelper::Versions_PostalCode.empty()) {
    if (auto code = r.Header("postalCode")) {
      MirelHelper::Versions_PostalCode = *code;
      engine::Log::Info(kRemoteVersionsTag, "PostalCode : {}", *code);
    }
  }
}

bool RemoteVersions::ApplyFile() {
  try {
    std::optional<std::string> text = engine::Files::ReadText(VERSIONS_FILE_PATH);
    if (!text) throw std::runtime_error("the versions file cannot be read");
    RemoveVersionConfig config = RemoveVersionConfig::Parse(*text);
    // Everything is parsed and indexed in locals first, so an exception leaves the previous
    // records untouched.
    std::map<int, versions> byVersion;
    for (const versions& record : config.records) {
      // A repeated client_version rejects the whole file, as there is no rule for which record
      // would count.
      if (!byVersion.emplace(record.client_version, record).second) {
        throw std::runtime_error(fmt::format("two versions records for client_version {}", record.client_version));
      }
    }
    _RemoteConfig = std::move(config);
    _Versions = std::move(byVersion);
    // A file without a record for this build still counts as success, but the region flags keep
    // their values and the download manager is not created here.
    if (const versions* mine = GetVerisonData(ClientBuildVersion::GetBaseVersion())) {
      MirelHelper::isSplitDownloadRegion = mine->IsSplitDownloadRegion(MirelHelper::Versions_CountryCode);
      MirelHelper::isCreatorSupportRegion = mine->IsSplitCreatorSupportRegion(MirelHelper::Versions_CountryCode);
      AssetBundleDownloadManager::MakeInstance();
    }
    return true;
  } catch (const std::exception& e) {
    // Turning the exception into false lets the routine go on to Finish; otherwise the caller
    // would get no answer and the busy flag would stay set.
    engine::Log::Error(kRemoteVersionsTag, "{}", e.what());
    return false;
  }
}

void RemoteVersions::Finish(bool ok) {
  // The busy flag is still set while the callback runs, so a refresh requested from inside it is
  // refused with false. This also keeps the clearing below from wiping the callbacks of a new
  // refresh.
  Completed done = std::move(_OnCompletedRefreshVersions);
  if (done) done(ok);
  _OnCompletedRefreshVersions = nullptr;
  _OnProgressDownloading = nullptr;
  _DownloadingVersionsFile = false;
}
