#pragma once

#include <cstdint>

namespace ASSETBUNDLE::DOWNLOAD {

enum class DownloadState {
  None = 0,
  Check = 1,
  // Downloading; also the check's final report that files must be downloaded.
  Download = 2,
  Download_Completed = 3,
  Unzip = 4,
  All_Completed = 5,
};

enum class StateResult { None = 0, Working = 1, Succeed = 2, Failed = 3 };

const char* DownloadStateName(DownloadState state);

// The in-game download's progress record. Units of Current / Total by
// state: Check: manifest entries counted / entries; the check's final
// Download report: files to download / files; Download: bytes done /
// compressed bytes of all listed files; Download_Completed: total / total
// bytes; Unzip: archives unpacked / archives to unpack.
class DownloadStateData {
 public:
  float Percent = 0.0f;
  std::int64_t Current = 0;
  std::int64_t Total = 0;
  // Smoothed bytes per second (0 outside Download).
  float Speed = 0.0f;
  // Smoothed remaining seconds (0 outside Download).
  float Eta = 0.0f;
  std::int64_t TotalDownloadBytes = 0;
  DownloadState State = DownloadState::None;
  StateResult Result = StateResult::None;

  void Clear() { *this = DownloadStateData{}; }
  void Copy(const DownloadStateData* other) {
    if (other) *this = *other;
  }
};

}  // namespace ASSETBUNDLE::DOWNLOAD
