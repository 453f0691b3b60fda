/*
 * Maps each download state to its spelling; a value outside the enum, which a cast can produce,
 * passes the switch and gives "None".
 */
#include "assets/DownloadStateData.h"

namespace ASSETBUNDLE::DOWNLOAD {

const char* DownloadStateName(DownloadState state) {
  switch (state) {
    case DownloadState::None: return "None";
    case DownloadState::Check: return "Check";
    case DownloadState::Download: return "Download";
    case DownloadState::Download_Completed: return "Download_Completed";
    case DownloadState::Unzip: return "Unzip";
    case DownloadState::All_Completed: return "All_Completed";
  }
  return "None";
}

}  // namespace ASSETBUNDLE::DOWNLOAD
