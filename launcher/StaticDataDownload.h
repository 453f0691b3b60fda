#pragma once

#include <functional>
#include <string>

#include "engine/core/Routine.h"

class LauncherDownloader;
class PatchFiles;

// The static-data step both launchers run: the list "gamedb_meta.txt" from
// db_url, then every listed file that is missing or has another MD5 (any
// letter case), fetched as "{name}.zip" and unpacked here, in this frame;
// a file replaces the installed one only once it is verified against the
// list's MD5.
class StaticDataDownload {
 public:
  struct View {
    // A status key ("msg_download_db_crc", "msg_download_db_file",
    // "msg_uncompress_game_db"; empty clears the line).
    std::function<void(const char* key)> status;
    std::function<void(float)> gauge;
  };

  // `failure` is empty on success, else the error box's text.
  static engine::Routine Run(LauncherDownloader& downloader, const PatchFiles& files, std::string dbUrl,
                             int maxRetries, const bool* stop, View view, std::string* failure);
};
