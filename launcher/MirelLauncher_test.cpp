#include "launcher/MirelLauncher.h"

#include <gtest/gtest.h>
#include <httplib.h>

#include <chrono>
#include <filesystem>
#include <map>
#include <thread>

#include "assets/AssetBundleDownloadManager.h"
#include "assets/AssetLoaderImpl.h"
#include "assets/MirelAddressables.h"
#include "assets/MirelAssetHelperState.h"
#include "assets/MirelBundleDB.h"
#include "core/ClientBuildVersion.h"
#include "core/MirelHelper.h"
#include "core/MirelPlatform.h"
#include "core/RemoteVersions.h"
#include "engine/assets/AssetKind.h"
#include "engine/core/SceneManager.h"
#include "engine/core/SceneObject.h"
#include "engine/io/Files.h"
#include "engine/io/Hash.h"
#include "engine/io/Paths.h"
#include "engine/testing/EngineTest.h"
#include "launcher/LauncherDevice.h"
#include "launcher/LauncherStringTable.h"
#include "launcher/SoundBankCopier.h"
#include "launcher/UIAlramPanel.h"
#include "tools/bundlepacker/PatchSetBuilder.h"
#include "tools/devserver/http/DevHttpSite.h"

namespace {

namespace fs = std::filesystem;
using Kind = devserver::DevHttpFaults::Kind;

// A download server on loopback with a patch set built from small sample
// bundles and one static-data file, and an install folder of its own.
class MirelLauncherTest : public engine::testing::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    ResetState();
    AssetLoaderImpl::SetStopWait(std::chrono::milliseconds(0));
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    base_ = engine::Paths::TempDir() / (std::string("launcher-") + info->name());
    fs::remove_all(base_);
    install_ = base_ / "install";
    fs::create_directories(install_);
    site_ = std::make_unique<devserver::DevHttpSite>(base_ / "server");
    site_->Route("GET", "/versions.json", [this](const httplib::Request&, httplib::Response& r) {
      r.set_content(versionsBody_, "application/json");
    });
    std::string error;
    ASSERT_TRUE(site_->Start(0, &error)) << error;
    MirelHelper::DownloadURL = site_->BaseUrl();
    MirelHelper::SetInstallAssetBundlePath(install_.string());
    ClientBuildVersion::SetAssetSource([] { return std::optional<std::string>(R"({"baseVersion": 3})"); });
    engine::SceneManager::RegisterBuilder("Root", [this](engine::Scene&) {
      ++rootsOpened_;
      engine::SceneObject::Create("RootObject");
    });
    MirelLauncher::RegisterSceneBuilder("Root");
    SetRecord(R"("maintenance": 0)");
    BuildPatchSet("one");
  }

  void TearDown() override {
    site_->Stop();
    ResetState();
    fs::remove_all(base_);
    EngineTest::TearDown();
  }

  static void ResetState() {
    RemoteVersions::ClearVariablesSingleton();
    AssetBundleDownloadManager::ClearVariablesSingleton();
    ClientBuildVersion::SetAssetSource(nullptr);
    ClientBuildVersion::Reset();
    MirelHelper::ResetForTests();
    MirelAssetHelperState::Reset();
    MirelBundleDB::LoadBundleDB({});
    LauncherStringTable::Reset();
    LauncherDevice::Reset();
    MirelLauncher::MAX_RETRY_COUNT = 10;
  }

  // This build's record (base version 3) with the patch folders and `extra`.
  void SetRecord(const std::string& extra) {
    const std::string url = site_->BaseUrl();
    versionsBody_ = R"({"versions": [{"client_version": 3, "gateway_addr": "127.0.0.1", "gateway_port": 7000,
                        "asset_url": ")" + url + R"(/patch", "db_url": ")" + url + R"(/db", )" + extra + "}]}";
  }

  // The server's patch set; `flavour` changes every bundle, `dataFlavour`
  // (by default the same) the static-data file.
  void BuildPatchSet(const std::string& flavour, std::string dataFlavour = {}) {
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
    ASSERT_TRUE(engine::Files::MakeDirs(data.parent_path()));
    ASSERT_TRUE(engine::Files::WriteText(data, "static data " + dataFlavour + std::string(4000, 'x')));
    PatchSetBuilder builder(packer, "unknown");
    builder.AddStartupBundle("scenes");
    builder.AddDataFile(data);
    std::string error;
    ASSERT_TRUE(builder.Build(base_ / "server", &error)) << error;
  }

  MirelLauncher* Launcher() { return MirelLauncher::Current(); }

  // Runs the launcher scene, accepting the download when asked, until it
  // handed over or stopped.
  void Launch(int maxFrames = 3000) {
    rootsOpened_ = 0;
    RemoteVersions::ClearVariablesSingleton();
    frames.Step();
    engine::SceneManager::LoadScene(MirelLauncher::kSceneName);
    for (int i = 0; i < maxFrames; ++i) {
      frames.Step();
      MirelLauncher* l = Launcher();
      if (l == nullptr) break;
      if (l->IsConfirmingDownload() && Box()->sceneObject()->activeSelf()) {
        asked_ = true;
        Box()->OnClickedRight();
      }
      if (l->handedOver() || ErrorShown()) break;
      std::this_thread::sleep_for(std::chrono::microseconds(300));
    }
  }

  // Opens the launcher scene and steps until its box shows.
  bool StartUntilBox() {
    RemoteVersions::ClearVariablesSingleton();
    frames.Step();
    engine::SceneManager::LoadScene(MirelLauncher::kSceneName);
    return frames.StepUntil([&] {
      std::this_thread::sleep_for(std::chrono::microseconds(300));
      return Launcher() && Box()->sceneObject()->activeSelf();
    }, 3000);
  }

  UIAlramPanel* Box() { return Launcher()->uiAlramPanel.Get(); }
  bool ErrorShown() {
    UIAlramPanel* box = Launcher() ? Box() : nullptr;
    return box && box->sceneObject()->activeSelf() && box->title() == "ERROR";
  }

  // Name to MD5 of every installed file, without the files each launch
  // fetches afresh (temp manifests, the static-data list) and the prefs.
  std::map<std::string, std::string> Snapshot() {
    std::map<std::string, std::string> files;
    for (const auto& entry : fs::recursive_directory_iterator(install_)) {
      if (!entry.is_regular_file()) continue;
      const std::string name = fs::relative(entry.path(), install_).string();
      if (name.starts_with("tmp.") || name.starts_with("download/") || name == "gamedb_meta.txt" || name == "versions.json" || name == "prefs.json") {
        continue;
      }
      files[name] = *engine::Hash::Md5HexOfFile(entry.path());
    }
    return files;
  }

  fs::path base_;
  fs::path install_;
  std::unique_ptr<devserver::DevHttpSite> site_;
  std::string versionsBody_;
  int rootsOpened_ = 0;
  bool asked_ = false;
};

TEST_F(MirelLauncherTest, AnEmptyFolderIsPatchedVerifiedAndHandedOverThenFoundCurrent) {
  Launch();
  ASSERT_NE(Launcher(), nullptr);
  ASSERT_TRUE(Launcher()->handedOver()) << Launcher()->Msg();
  EXPECT_TRUE(asked_);
  EXPECT_EQ(rootsOpened_, 1);
  EXPECT_TRUE(MirelHelper::isLauncherMode());
  EXPECT_EQ(MirelHelper::NetworkSetting.GatewayServerPort, 7000);
  // Every bundle of the manifest, the index, the static data and the banks.
  const auto manifest = BundleVersions::ReadFile(install_ / "patch.unknown.json");
  ASSERT_TRUE(manifest.has_value());
  EXPECT_EQ(Launcher()->maxDownload(), 4);
  for (const BundleVersion& v : manifest->versions) {
    EXPECT_EQ(*engine::Hash::Md5HexOfFile(install_ / v.bundleName), v.md5) << v.bundleName;
    EXPECT_FALSE(fs::exists(install_ / (v.bundleName + ".zip"))) << v.bundleName;
  }
  EXPECT_EQ(*engine::Files::ReadText(install_ / "gamedata.db"),
            *engine::Files::ReadText(base_ / "staging" / "gamedata.db"));
  for (const char* bank : SoundBankCopier::Banks()) {
    EXPECT_EQ(engine::Files::ReadText(install_ / (std::string(bank) + ".bank")).value_or(""),
              std::string("bank ") + bank + " one");
  }
  EXPECT_TRUE(MirelBundleDB::IsLoaded());
  EXPECT_EQ(MirelBundleDB::GetUsingAssetBundle("Assets/Bundles/MainResources/Data/a.txt"), "ui_common");
  EXPECT_FALSE(MirelHelper::mirelRootSceneInstance.IsEmpty());
  const auto before = Snapshot();

  // A second launch finds everything current: the two manifests and the
  // static-data list are all it downloads, and it asks nothing.
  asked_ = false;
  Launch();
  ASSERT_TRUE(Launcher()->handedOver()) << Launcher()->Msg();
  EXPECT_FALSE(asked_);
  EXPECT_EQ(Launcher()->downloadsStarted(), 3);
  EXPECT_TRUE(Launcher()->lstDownloadBundles().empty());
  EXPECT_EQ(Snapshot(), before);
}

TEST_F(MirelLauncherTest, AnUpdateFetchesOnlyWhatChanged) {
  Launch();
  ASSERT_TRUE(Launcher()->handedOver());
  BuildPatchSet("two");
  Launch();
  ASSERT_TRUE(Launcher()->handedOver()) << Launcher()->Msg();
  // The scene bundle is the same in both sets.
  EXPECT_EQ(Launcher()->lstDownloadBundles().size(), 3u);
  EXPECT_EQ(Launcher()->maxDownload(), 3);
  EXPECT_TRUE(Launcher()->isUpdatedAuralSoundAssetBundle());
  EXPECT_EQ(engine::Files::ReadText(install_ / "ui.bank").value_or(""), "bank ui two");
  EXPECT_EQ(*engine::Files::ReadText(install_ / "gamedata.db"),
            *engine::Files::ReadText(base_ / "staging" / "gamedata.db"));
}

// Each fault of the server, on an update from an installed set (of the
// bundles, or of the static data alone): the launch stops at an error box
// and the install folder is exactly as it was.
TEST_F(MirelLauncherTest, FaultsLeaveTheInstallAsItWas) {
  struct Case {
    const char* file;
    Kind kind;
    bool dataOnly;
  };
  const Case cases[] = {
      {"ui_common.zip", Kind::Drop, false},        {"ui_common", Kind::Md5, false},
      {"ui_common.zip", Kind::Truncate, false},    {"ui_common.zip", Kind::Error, false},
      {"filedb.unknown.json", Kind::Error, false}, {"filedb.unknown.json", Kind::Truncate, false},
      {"patch.unknown.json", Kind::Error, false},  {"gamedata.db", Kind::Md5, true},
      {"gamedata.db.zip", Kind::Truncate, true},   {"gamedata.db.zip", Kind::Drop, true},
      {"gamedata.db.zip", Kind::Error, true},      {"gamedb_meta.txt", Kind::Error, true},
  };
  MirelLauncher::MAX_RETRY_COUNT = 2;
  Launch();
  ASSERT_TRUE(Launcher()->handedOver());
  const auto installed = Snapshot();
  const std::string manifest = *engine::Files::ReadText(install_ / "patch.unknown.json");
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.file) + " fault " + std::to_string(static_cast<int>(c.kind)));
    BuildPatchSet(c.dataOnly ? "one" : "two", "two");
    site_->Faults().Clear();
    site_->Faults().Set(c.file, c.kind);
    Launch();
    ASSERT_NE(Launcher(), nullptr);
    EXPECT_TRUE(ErrorShown()) << Launcher()->Msg();
    EXPECT_FALSE(Launcher()->handedOver());
    EXPECT_EQ(rootsOpened_, 0);
    // The other workers' downloads are cancelled; then compare.
    frames.StepUntil([&] {
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
      return Launcher()->activeDownloads() == 0;
    }, 300);
    EXPECT_EQ(Snapshot(), installed);
    EXPECT_EQ(*engine::Files::ReadText(install_ / "patch.unknown.json"), manifest);
  }
  site_->Faults().Clear();
  Launch();
  EXPECT_TRUE(Launcher()->handedOver()) << Launcher()->Msg();
}

TEST_F(MirelLauncherTest, ADroppedConnectionIsRetriedAndAnErrorAnswerIsNot) {
  site_->Faults().Set("ui_common.zip", Kind::Drop, 2);
  Launch();
  ASSERT_TRUE(Launcher()->handedOver()) << Launcher()->Msg();
  // 2 manifests, 3 bundles, the index, the list, the data file, 2 retries.
  EXPECT_EQ(Launcher()->downloadsStarted(), 10);

  fs::remove_all(install_);
  fs::create_directories(install_);
  site_->Faults().Set("ui_common.zip", Kind::Error, 1);
  Launch();
  EXPECT_TRUE(ErrorShown());
  EXPECT_EQ(Launcher()->Msg(), LauncherStringTable::GetString("msg_network_error"));
  EXPECT_FALSE(fs::exists(install_ / "ui_common"));
  EXPECT_FALSE(fs::exists(install_ / "patch.unknown.json"));
}

TEST_F(MirelLauncherTest, NotEnoughSpaceAsksAgainAndQuitsOnRequest) {
  LauncherDevice::FreeBytesOverride = 0;
  const int quits = MirelPlatform::Get().quitCount();
  rootsOpened_ = 0;
  ASSERT_TRUE(StartUntilBox());
  EXPECT_EQ(Box()->message(), LauncherStringTable::GetString("msg_disk_full"));
  Box()->OnClickedLeft();  // retry: measured again, still full
  ASSERT_TRUE(frames.StepUntil([&] { return Box()->sceneObject()->activeSelf(); }, 30));
  LauncherDevice::FreeBytesOverride = 1ll << 40;
  Box()->OnClickedLeft();
  ASSERT_TRUE(frames.StepUntil([&] { return Launcher()->IsConfirmingDownload(); }, 30));
  EXPECT_EQ(Box()->leftText(), LauncherStringTable::GetString("ui_quit"));
  Box()->OnClickedLeft();  // quit
  frames.StepSeconds(2.0);
  EXPECT_EQ(MirelPlatform::Get().quitCount(), quits + 1);
  EXPECT_FALSE(fs::exists(install_ / "scenes"));
}

TEST_F(MirelLauncherTest, NoticesOfTheRecord) {
  struct Case {
    const char* record;
    const char* message;
    bool twoButtons;
    bool timeShown;
  };
  const Case cases[] = {
      {R"("maintenance": 2, "maintenance_msg": "0", "open_time": "99-01-01 00:00")", "msg_maintenance", true, true},
      {R"("maintenance": 1, "open_time": "0")", "msg_downloadable", true, false},
      {R"("maintenance": 0, "update_status": 2)", "must_update", false, false},
      {R"("maintenance": 0, "update_status": 1)", "need_update", true, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.record);
    SetRecord(c.record);
    ASSERT_TRUE(StartUntilBox());
    EXPECT_EQ(Box()->message(), LauncherStringTable::GetString(c.message));
    EXPECT_EQ(Box()->isTwoButton(), c.twoButtons);
    EXPECT_EQ(Box()->timeShown(), c.timeShown);
  }
  // An offered update may be skipped: the launch goes on to the patch.
  Box()->OnClickedRight();
  ASSERT_TRUE(frames.StepUntil([&] {
    std::this_thread::sleep_for(std::chrono::microseconds(300));
    return Launcher()->IsConfirmingDownload();
  }, 3000));
}

TEST_F(MirelLauncherTest, MaintenanceWithPatchingEndsWithTheCompletedBox) {
  SetRecord(R"("maintenance": 1)");
  ASSERT_TRUE(StartUntilBox());
  Box()->OnClickedLeft();  // download
  bool done = frames.StepUntil([&] {
    std::this_thread::sleep_for(std::chrono::microseconds(300));
    if (Launcher()->IsConfirmingDownload() && Box()->sceneObject()->activeSelf()) Box()->OnClickedRight();
    return !Launcher()->IsConfirmingDownload() && Box()->sceneObject()->activeSelf() &&
           Box()->message() == LauncherStringTable::GetString("msg_download_completed");
  }, 5000);
  ASSERT_TRUE(done) << Launcher()->Msg();
  EXPECT_FALSE(Launcher()->isEnabledGoToTitleScene());
  EXPECT_EQ(rootsOpened_, 0);
  EXPECT_TRUE(fs::exists(install_ / "patch.unknown.json"));
}

TEST_F(MirelLauncherTest, AManifestNamingAFileOutsideTheFolderIsRefused) {
  const fs::path manifest = base_ / "server" / "patch" / "patch.unknown.json";
  std::string text = *engine::Files::ReadText(manifest);
  text.replace(text.find("\"ui_common\""), 11, "\"../escape\"");
  ASSERT_TRUE(engine::Files::WriteText(manifest, text));
  Launch();
  EXPECT_TRUE(ErrorShown());
  EXPECT_EQ(Launcher()->Msg(), "FAILED TO READ DOWNLOAD VERSIONS");
  EXPECT_FALSE(fs::exists(base_ / "escape"));
  EXPECT_FALSE(fs::exists(install_ / "scenes"));
}

}  // namespace
