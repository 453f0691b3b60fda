/*
 * Builds the surroundings of a launcher test and drives launches through them. SetUp clears the
 * static client state, starts the server, points the client at it, registers scenes and templates,
 * and then writes a versions record and a first patch set. A test can change either through
 * SetRecord or BuildPatchSet, run a launch with RunScene and compare install folders with
 * Snapshot. TearDown stops the server before its folder is deleted.
 */
#include "launcher/testing/LauncherTestBed.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <httplib.h>
#include <map>
#include <memory>
#include <string>
#include <thread>

#include "assets/AssetBundleDownloadManager.h"
#include "assets/AssetLoaderImpl.h"
#include "assets/MirelBundleDB.h"
#include "core/ClientBuildVersion.h"
#include "core/CoreSessionServices.h"
#include "core/MirelHelper.h"
#include "core/RemoteVersions.h"
#include "engine/assets/AssetKind.h"
#include "engine/assets/TemplateRegistry.h"
#include "engine/core/SceneManager.h"
#include "engine/core/SceneObject.h"
#include "engine/io/Files.h"
#include "engine/io/Hash.h"
#include "engine/io/Paths.h"
#include "engine/testing/EngineTest.h"
#include "launcher/LauncherDevice.h"
#include "launcher/LauncherStringTable.h"
#include "launcher/MirelLauncher.h"
#include "launcher/MirelLauncher2.h"
#include "launcher/MirelLauncherHelper.h"
#include "launcher/MirelLauncherStrings.h"
#include "launcher/PatchFiles.h"
#include "launcher/SoundBankCopier.h"
#include "sdk/devicerating/DeviceRating.h"
#include "services/FaceSlot.h"
#include "services/testing/RecordingCombat.h"
#include "services/testing/RecordingPlatform.h"
#include "services/testing/RecordingSettings.h"
#include "tools/bundlepacker/PatchSetBuilder.h"
#include "tools/devserver/http/DevHttpSite.h"

namespace launcher_test {

// Each face follows its double, so it is destroyed first and does not outlive it.
struct LauncherTestBed::Doubles {
  RecordingSettings settings_;
  ScopedFace<SettingsFace> settingsFace_{&settings_};
  RecordingCombat combat_;
  ScopedFace<CombatFace> combatFace_{&combat_};
  RecordingPlatform platform_;
  ScopedFace<PlatformFace> platformFace_{&platform_};
  CoreSessionServices core_;
  ScopedFace<ClientCoreFace> coreFace_{&core_};
};

// The class declares doubles_ ahead of the references, so the objects exist when the references
// are bound.
LauncherTestBed::LauncherTestBed()
    : doubles_(std::make_unique<Doubles>()),
      settings_(doubles_->settings_),
      combat_(doubles_->combat_),
      platform_(doubles_->platform_),
      core_(doubles_->core_) {}

// Defined here because the unique_ptr members need Doubles and DevHttpSite as complete types to
// delete them.
LauncherTestBed::~LauncherTestBed() = default;

void LauncherTestBed::SetUp() {
  EngineTest::SetUp();
  ResetState();
  AssetLoaderImpl::SetStopWait(std::chrono::milliseconds(0));
  const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
  base_ = engine::Paths::TempDir() / (std::string("launcher-") + info->name());
  // Clears what a run that ended early may have left under this test's name.
  fs::remove_all(base_);
  install_ = base_ / "install";
  fs::create_directories(install_);
  site_ = std::make_unique<devserver::DevHttpSite>(base_ / "server");
  // The handler reads versionsBody_ at each request, so a later SetRecord takes effect without a
  // restart.
  site_->Route("GET", "/versions.json", [this](const httplib::Request&, httplib::Response& r) {
    r.set_content(versionsBody_, "application/json");
  });
  std::string error;
  ASSERT_TRUE(site_->Start(0, &error)) << error;
  // BaseUrl is read here and in SetRecord, so both come after the server has started.
  MirelHelper::DownloadURL = site_->BaseUrl();
  MirelHelper::SetInstallAssetBundlePath(install_.string());
  // Base version 3 is the client_version that SetRecord writes, which ties this build to that
  // record.
  ClientBuildVersion::SetAssetSource([] { return std::optional<std::string>(R"({"baseVersion": 3})"); });
  engine::SceneManager::RegisterBuilder("Root", [this](engine::Scene&) {
    ++rootsOpened_;
    engine::SceneObject::Create("RootObject");
  });
  MirelLauncher::RegisterSceneBuilder("Root");
  MirelLauncher2::RegisterSceneBuilder();
  // The built-in templates the launchers make at their start.
  engine::TemplateRegistry::Register("Settings", [this](engine::SceneObject& root, const engine::TemplateParams&) {
    settingsObject_ = root.name();
  });
  DeviceRating::RegisterTemplate();
  SetRecord(R"("maintenance": 0)");
  BuildPatchSet("one");
}

void LauncherTestBed::TearDown() {
  engine::TemplateRegistry::Unregister("Settings");
  engine::TemplateRegistry::Unregister(DeviceRating::kTemplateName);
  site_->Stop();
  ResetState();
  fs::remove_all(base_);
  EngineTest::TearDown();
}

void LauncherTestBed::ResetState() {
  RemoteVersions::ClearVariablesSingleton();
  AssetBundleDownloadManager::ClearVariablesSingleton();
  ClientBuildVersion::SetAssetSource(nullptr);
  ClientBuildVersion::Reset();
  MirelHelper::ResetForTests();
  MirelBundleDB::LoadBundleDB({});
  LauncherStringTable::Reset();
  LauncherDevice::Reset();
  MirelLauncher::MAX_RETRY_COUNT = 10;
  MirelLauncher2::MAX_RETRY_COUNT = 10;
  MirelLauncherStrings::Reset();
  MirelLauncherHelper::PatchRevision.clear();
}

void LauncherTestBed::SetRecord(const std::string& extra) {
  const std::string url = site_->BaseUrl();
  // The extra text is pasted in after a comma, so it has to hold at least one member and no comma
  // at either end; "maintenance": 0 gives a record that ends in "maintenance": 0}]}.
  versionsBody_ = R"({"versions": [{"client_version": 3, "gateway_addr": "127.0.0.1", "gateway_port": 7000,
                      "asset_url": ")" + url + R"(/patch", "db_url": ")" + url + R"(/db", )" + extra + "}]}";
}

void LauncherTestBed::BuildPatchSet(const std::string& flavour, std::string dataFlavour) {
  if (dataFlavour.empty()) dataFlavour = flavour;
  BundlePacker packer("unknown", "1-" + flavour + "-0");
  packer.AddBundle("scenes").Scene("Root").DependsOn("ui_common");
  packer.AddBundle("ui_common").Asset("Data/a.txt", engine::AssetKind::Text, "common " + flavour);
  auto& banks = packer.AddBundle("auralsound.unknown.assets");
  for (const char* bank : SoundBankCopier::Banks()) {
    banks.Asset(std::string("AuralSound/") + bank + ".bytes", engine::AssetKind::Text,
                std::string("bank ") + bank + " " + flavour);
  }
  const fs::path data = base_ / "staging" / "gamedata.db";
  // A failed ASSERT returns from this function only, so a test that calls it runs on unless it
  // checks for the failure.
  ASSERT_TRUE(engine::Files::MakeDirs(data.parent_path()));
  ASSERT_TRUE(engine::Files::WriteText(data, "static data " + dataFlavour + std::string(4000, 'x')));
  PatchSetBuilder builder(packer, "unknown");
  builder.AddStartupBundle("scenes");
  builder.AddDataFile(data);
  std::string error;
  ASSERT_TRUE(builder.Build(base_ / "server", &error)) << error;
}

std::map<std::string, std::string> LauncherTestBed::Snapshot() {
  std::map<std::string, std::string> files;
  std::error_code ec;
  for (auto it = fs::recursive_directory_iterator(install_, ec); !ec && it != fs::recursive_directory_iterator();
       it.increment(ec)) {
    const std::string name = it->path().lexically_relative(install_).string();
    if (name == PatchFiles::kStagingFolder) {
      it.disable_recursion_pending();
      continue;
    }
    std::error_code gone;
    // A file deleted since it was listed fails this check and is passed over; its error goes to a
    // separate code, so it neither ends the walk nor fails the test.
    if (it->path().filename().string().starts_with('.') || !it->is_regular_file(gone)) continue;
    // These names are compared with the path below install_, so a versions.json inside a subfolder
    // is still recorded.
    if (name.starts_with("tmp.") || name == "gamedb_meta.txt" || name == "versions.json" || name == "prefs.json") {
      continue;
    }
    // An unreadable file keeps an entry, so that it shows up in a comparison.
    files[name] = engine::Hash::Md5HexOfFile(it->path()).value_or("(unreadable)");
  }
  EXPECT_FALSE(ec) << "reading " << install_ << ": " << ec.message();
  return files;
}

void LauncherTestBed::RunScene(const char* scene, const std::function<bool()>& asking,
                               const std::function<void()>& accept, const std::function<bool()>& settled) {
  rootsOpened_ = 0;
  asked_ = false;
  RemoteVersions::ClearVariablesSingleton();
  frames.Step();
  engine::SceneManager::LoadScene(scene);
  // Two limits apply: 60 seconds, or 30000 frames, whose sleeps of 300 microseconds alone add up
  // to 9 seconds.
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
  for (int i = 0; i < kFrameCap && std::chrono::steady_clock::now() < deadline; ++i) {
    frames.Step();
    if (asking()) {
      asked_ = true;
      // Called in every frame in which the question stands, so it has to bear repeats.
      accept();
    }
    // Running into a limit ends the loop without a failure, so the caller checks the outcome
    // itself.
    if (settled()) break;
    std::this_thread::sleep_for(std::chrono::microseconds(300));
  }
}

}  // namespace launcher_test
