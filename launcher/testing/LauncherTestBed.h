#pragma once

// Shared set-up of the launcher tests: a download server on loopback with a
// patch set made from small sample bundles and one static-data file, an
// install folder of its own, and the client state both launchers touch.
// The doubles are declared here and built in LauncherTestBed.cpp: a test
// includes the double it reads or sets.

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>

#include "engine/testing/EngineTest.h"
#include "tools/devserver/http/DevHttpFaults.h"

class CoreSessionServices;
class RecordingCombat;
class RecordingPlatform;
class RecordingSettings;
namespace devserver {
class DevHttpSite;
}

namespace launcher_test {

namespace fs = std::filesystem;
using Kind = devserver::DevHttpFaults::Kind;

// A download server on loopback with a patch set built from small sample
// bundles and one static-data file, and an install folder of its own.
class LauncherTestBed : public engine::testing::EngineTest {
 protected:
  LauncherTestBed();
  ~LauncherTestBed() override;

  void SetUp() override;
  void TearDown() override;

  static void ResetState();

  // This build's record (base version 3) with the patch folders and `extra`.
  void SetRecord(const std::string& extra);

  // The server's patch set; `flavour` changes every bundle, `dataFlavour`
  // (by default the same) the static-data file.
  void BuildPatchSet(const std::string& flavour, std::string dataFlavour = {});

  // Name to MD5 of every installed file, without the files each launch
  // fetches afresh (temp manifests, the static-data list), the prefs and
  // what is still in transit: the staging folder and the HTTP client's
  // partial files, which a cancelled transfer's worker may still be
  // removing while the folder is read.
  std::map<std::string, std::string> Snapshot();

  // Opens `scene` and steps until `settled` holds, pressing the download
  // button whenever `asking` holds (a frame cap bounds it).
  void RunScene(const char* scene, const std::function<bool()>& asking, const std::function<void()>& accept,
                const std::function<bool()>& settled);

  // Frames a launch may take: the downloads and unpacks run on threads,
  // which a busy machine slows down.
  static constexpr int kFrameCap = 30000;

  fs::path base_;
  fs::path install_;
  std::unique_ptr<devserver::DevHttpSite> site_;
  std::string versionsBody_;
  int rootsOpened_ = 0;
  bool asked_ = false;
  // The settings object the launcher made, by name; empty until then.
  std::string settingsObject_;

 private:
  struct Doubles;
  std::unique_ptr<Doubles> doubles_;

 protected:
  RecordingSettings& settings_;
  // The movie format the device set-up chooses.
  RecordingCombat& combat_;
  RecordingPlatform& platform_;
  // The client core itself: the launcher writes the install folder, the
  // launcher mode and the versions record into it, the asset layer reads
  // them back through its face.
  CoreSessionServices& core_;
};

}  // namespace launcher_test
