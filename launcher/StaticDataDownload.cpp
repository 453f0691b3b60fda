/*
 * Downloads the list of static-data files, compares it with the install folder, then fetches,
 * stages and commits the differing files one at a time. The first failure fills `*failure` and
 * ends the routine. Files committed before that stay installed, and a later run with the same list
 * finds them matching and skips them. The frame waits between steps give the status line and gauge
 * a chance to show before work that blocks the frame.
 */
#include "launcher/StaticDataDownload.h"

#include <utility>
#include <vector>

#include "engine/core/Log.h"
#include "engine/io/Files.h"
#include "launcher/AsyncUncompressZipRequest.h"
#include "launcher/LauncherDownloader.h"
#include "launcher/PatchFiles.h"
#include "launcher/PatchInstaller.h"

namespace {
constexpr const char* kStaticDataDownloadTag = "MirelLauncher";
}

// The references and pointers are used again after each suspension, so the caller must keep their
// targets alive until the routine ends. `dbUrl` and `view` are held by value in the routine
// itself.
engine::Routine StaticDataDownload::Run(LauncherDownloader& downloader, const PatchFiles& files, std::string dbUrl,
                                        int maxRetries, const bool* stop, View view, std::string* failure) {
  failure->clear();
  const std::string url = dbUrl + "/" + PatchFiles::DBPatchMetaFileName;
  const auto list = files.folder() / PatchFiles::DBPatchMetaFileName;
  // Removes the list of an earlier run, so the one read below can only come from this download.
  engine::Files::Delete(list);
  view.status("msg_download_db_crc");
  engine::Log::Info(kStaticDataDownloadTag, "db_meta_url : {}", url);
  view.gauge(0.0f);
  co_await engine::NextFrame();
  LauncherDownloader::Result result;
  std::function<void(float)> progress = view.gauge;
  co_await downloader.Get(url, list, maxRetries, 1.0, false, &result, stop, progress);
  if (!result.ok) {
    engine::Log::Error(kStaticDataDownloadTag, "[DownloadDBFile] {}", result.error);
    *failure = result.error + "\nFAILED DOWNLOAD DB_CRC FILE";
    co_return;
  }
  view.gauge(1.0f);
  co_await engine::NextFrame();
  engine::Log::Info(kStaticDataDownloadTag, "DOWNLOADED DB CRC");
  std::string error;
  const auto text = engine::Files::ReadText(list, &error);
  if (!text) {
    *failure = error + "\nFAILED DOWNLOAD DB_CRC FILE";
    co_return;
  }
  // All comparisons are made before the first file is fetched, and an empty result ends the
  // routine with `*failure` still empty.
  std::vector<std::pair<std::string, std::string>> wanted;
  for (auto& [name, md5] : PatchFiles::ParseMetaList(*text)) {
    const auto file = *files.PathOf(name);
    // The existence test comes first, so a missing file is wanted without an attempt to hash it.
    if (!engine::Files::IsFile(file) || !PatchFiles::SameMd5(PatchFiles::ComputeMD5FromFile(file), md5)) {
      wanted.emplace_back(name, md5);
    }
  }
  for (const auto& [name, md5] : wanted) {
    const auto archive = *files.PathOf(name, ".zip");
    view.status("msg_download_db_file");
    view.gauge(0.0f);
    co_await engine::NextFrame();
    co_await downloader.Get(dbUrl + "/" + name + ".zip", archive, maxRetries, 1.0, false, &result, stop, progress);
    if (!result.ok) {
      engine::Log::Error(kStaticDataDownloadTag, "[DownloadDBFile] {}", result.error);
      *failure = result.error + "\nFAILED DOWNLOAD DB FILE";
      co_return;
    }
    view.status("msg_uncompress_game_db");
    co_await engine::NextFrame();
    AsyncUncompressZipRequest request;
    request.zipFilePath = archive.string();
    request.destFilePath = files.folder().string();
    // Named references for the lambda to capture, as some compilers do not accept structured
    // bindings in a capture list.
    const std::string& fileName = name;
    const std::string& fileMd5 = md5;
    // The `&&` keeps the order: Commit touches the installed file only after staging has verified
    // the new one.
    request.RunHere([&files, &fileName, &fileMd5, &archive](std::string* message) {
      return PatchInstaller::StageDataArchive(files, fileName, fileMd5, archive, message) &&
             PatchInstaller::Commit(files, fileName, message);
    });
    view.status("");
    co_await engine::NextFrame();
    // Deleted before the error check, so the archive goes whether or not unpacking worked.
    engine::Files::Delete(archive);
    if (request.IsError()) {
      engine::Log::Error(kStaticDataDownloadTag, "[DownloadDBFile] {}", request.message);
      *failure = request.message + "\nFAILED UNCOMPLRESSED ZIP FILE";
      co_return;
    }
  }
}
