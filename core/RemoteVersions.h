#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>

#include "core/RemoveVersionConfig.h"
#include "core/versions.h"
#include "engine/core/Routine.h"
#include "util/Singleton.h"

namespace engine {
class HttpClient;
}

// Downloads the versions file from the download server, keeps every record
// by client_version and sets the region flags of the build's record. One
// refresh at a time; a persistent single instance.
class RemoteVersions : public Singleton<RemoteVersions> {
 public:
  using Completed = std::function<void(bool)>;
  using Progress = std::function<void(float)>;

  RemoteVersions();
  ~RemoteVersions() override;

  void Init() {}
  // Starts a refresh; while one runs, the new caller gets false at once and
  // nothing changes. At most `MaxRetryCount` attempts (at least one).
  void RefreshVersions(bool UpdateCodes, int MaxRetryCount, Progress OnProgress, Completed onCompleted);
  void RefreshVersions(bool UpdateCodes, int MaxRetryCount, Completed onCompleted);
  // The record of that client version, or none.
  const versions* GetVerisonData(int ClientBaseVersion) const;

  bool isDownloading() const { return _DownloadingVersionsFile; }
  const std::string& downloadUrl() const { return VERSIONS_DOWNLOAD_URL; }
  const std::string& filePath() const { return VERSIONS_FILE_PATH; }

 protected:
  void Awake() override;

 private:
  engine::Routine DownloadVersionsFile();
  void Finish(bool ok);
  bool ApplyFile();
  void ReadCodes(const struct VersionsResponse& response);

  std::string VERSIONS_DOWNLOAD_URL;
  std::string VERSIONS_FILE_PATH;
  RemoveVersionConfig _RemoteConfig;
  std::map<int, versions> _Versions;
  bool _UpdateCodes = true;
  int _MaxRetryCount = 1;
  Completed _OnCompletedRefreshVersions;
  Progress _OnProgressDownloading;
  bool _DownloadingVersionsFile = false;
  std::unique_ptr<engine::HttpClient> http_;
};
