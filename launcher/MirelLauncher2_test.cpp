#include "launcher/MirelLauncher2.h"

#include <regex>
#include <utility>

#include "assets/MirelBundleDB.h"
#include "engine/camera/Screen.h"
#include "engine/core/SceneManager.h"
#include "engine/io/Files.h"
#include "engine/testing/UiTestScene.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "launcher/MirelLauncherStrings.h"
#include "launcher/UIAlramPanel.h"
#include "launcher/PatchFiles.h"
#include "launcher/testing/LauncherTestBed.h"
#include "services/testing/RecordingPlatform.h"
#include "services/testing/RecordingSettings.h"
#include "tools/devserver/http/DevHttpSite.h"
#include "sdk/audio/AudioStudio.h"

namespace launcher_test {
namespace {

class MirelLauncher2Test : public LauncherTestBed {
 protected:
  MirelLauncher2* Launcher() { return MirelLauncher2::Current(); }
  UIAlramPanel* Box() { return Launcher()->_AlramPanel.Get(); }
  bool ErrorShown() {
    UIAlramPanel* box = Launcher() ? Box() : nullptr;
    return box && box->sceneObject()->activeSelf() && box->title() == "ERROR";
  }

  // With `file` failing as `kind`, the launch stops in the error box and
  // leaves the install as `installed`.
  void ExpectFaultLeaves(const std::string& file, Kind kind, const std::map<std::string, std::string>& installed) {
    site_->Faults().Clear();
    site_->Faults().Set(file, kind);
    Launch();
    ASSERT_NE(Launcher(), nullptr);
    EXPECT_TRUE(ErrorShown()) << Launcher()->Msg();
    EXPECT_EQ(rootsOpened_, 0);
    frames.StepUntil([&] {
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
      return Launcher()->activeDownloads() == 0;
    }, kFrameCap);
    EXPECT_EQ(Snapshot(), installed);
  }

  // Runs the second launcher's scene, accepting the download when asked,
  // until it handed over or stopped.
  void Launch() {
    RunScene(
        MirelLauncher2::kSceneName,
        [this] { return Launcher() && Launcher()->IsConfirmingDownload() && Box()->sceneObject()->activeSelf(); },
        [this] { Box()->OnClickedRight(); },
        [this] { return !Launcher() || Launcher()->handedOver() || ErrorShown(); });
  }
};

TEST_F(MirelLauncher2Test, AnEmptyFolderIsPatchedAndPromotedThenFoundCurrent) {
  Launch();
  ASSERT_NE(Launcher(), nullptr);
  ASSERT_TRUE(Launcher()->handedOver()) << Launcher()->Msg();
  EXPECT_TRUE(asked_);
  EXPECT_EQ(rootsOpened_, 1);
  const auto manifest = BundleVersions::ReadFile(install_ / "patch.unknown.json");
  ASSERT_TRUE(manifest.has_value());  // promoted once everything checked out
  for (const BundleVersion& v : manifest->versions) {
    EXPECT_EQ(PatchFiles::ComputeMD5FromFile(install_ / v.bundleName), v.md5) << v.bundleName;
  }
  EXPECT_FALSE(fs::exists(install_ / "download"));
  EXPECT_EQ(engine::Files::ReadText(install_ / "ui.bank").value_or(""), "bank ui one");
  EXPECT_EQ(sdk::audio::AudioStudio::BankFolder(), install_) << "the banks load from the install folder";
  EXPECT_TRUE(MirelBundleDB::IsLoaded());
  const auto before = Snapshot();

  Launch();
  ASSERT_TRUE(Launcher()->handedOver()) << Launcher()->Msg();
  EXPECT_FALSE(asked_);
  EXPECT_EQ(Launcher()->downloadsStarted(), 2);  // the manifest and the static-data list
  EXPECT_EQ(Snapshot(), before);
  // The device rotation's object stays across the scene changes.
  ASSERT_NE(settings_.rotationObject, nullptr);
  EXPECT_EQ(settings_.rotationObject->scene(), engine::SceneManager::DontDestroyOnLoadScene());
  // So does the crash reporter's, taken out of the canvas to the root.
  engine::SceneObject* reporter = Launcher()->_CrashReporter.Get();
  ASSERT_NE(reporter, nullptr);
  EXPECT_EQ(reporter->transform()->parent(), nullptr);
  EXPECT_EQ(reporter->scene(), engine::SceneManager::DontDestroyOnLoadScene());
}

TEST(MirelLauncher2Lanes, OneLanePerQueuedEntryUpToFour) {
  const std::pair<int, int> cases[] = {{0, 1}, {1, 1}, {3, 3}, {4, 4}, {5, 4}, {11, 4}};
  for (const auto& [queued, lanes] : cases) EXPECT_EQ(MirelLauncher2::LaneCount(queued), lanes) << queued;
}

TEST_F(MirelLauncher2Test, TheBarsAreTintedByPhase) {
  Launch();
  ASSERT_TRUE(Launcher()->handedOver()) << Launcher()->Msg();
  const engine::Image* main = Launcher()->_ProgressBarImage.Get();
  ASSERT_NE(main, nullptr);
  EXPECT_EQ(main->color(), MirelLauncher2::MainProgressBarDownloadColor);
  // Every lane that took a file ended it in the finished tint.
  int tinted = 0;
  for (const auto& lane : Launcher()->_SubProgressImages) {
    if (lane.Get() && lane.Get()->color() == MirelLauncher2::kLaneDoneColor) ++tinted;
  }
  EXPECT_GE(tinted, 1);
}

// The manifest's revision names the download folder; one that is no plain
// folder name is refused before anything is written.
TEST_F(MirelLauncher2Test, ARevisionThatLeavesTheFolderIsRefused) {
  BuildPatchSet("..");
  Launch();
  ASSERT_NE(Launcher(), nullptr);
  EXPECT_TRUE(ErrorShown()) << Launcher()->Msg();
  EXPECT_EQ(Launcher()->Msg(), "FOUND NOT DOWNLOAD VERSION JSON FILE");
  EXPECT_FALSE(fs::exists(install_ / "download"));
  EXPECT_EQ(rootsOpened_, 0);
}

// The error box leads with a red network-error line, then the message; its
// one button hides the box and quits.
TEST_F(MirelLauncher2Test, TheErrorBoxNamesTheFailureAndItsButtonQuits) {
  BuildPatchSet("..");
  engine::Screen::SetSleepTimeout(engine::Screen::kSystemSetting);
  Launch();
  ASSERT_TRUE(ErrorShown());
  EXPECT_EQ(engine::Screen::sleepTimeout(), engine::Screen::kNeverSleep) << "the screen stays on in the launcher";
  EXPECT_EQ(Box()->message(), "<color=#ff0000>NETWORK ERROR</color>\nFOUND NOT DOWNLOAD VERSION JSON FILE");
  EXPECT_EQ(Box()->centerText(), "OK");
  const int quits = platform_.quitCount;
  Box()->OnClickedCenter();
  EXPECT_FALSE(Box()->sceneObject()->activeSelf());
  EXPECT_EQ(platform_.quitCount, quits + 1);
}

// The error box's button takes a press at its centre through the scene's
// own pointer events.
TEST_F(MirelLauncher2Test, TheErrorBoxsButtonTakesATap) {
  using engine::testing::UiTestScene;
  BuildPatchSet("..");
  Launch();
  ASSERT_TRUE(ErrorShown());
  ASSERT_NE(engine::EventSystem::current(), nullptr) << "the scene has no pointer events";
  engine::SceneObject* ok = Box()->CenterButton->sceneObject();
  ASSERT_TRUE(ok->activeInHierarchy());
  EXPECT_EQ(UiTestScene::TakerAtCentreOf(ok), ok);
}

// The download question names the size in whole kilobytes below a mebibyte;
// quitting there ends the launch a second later with nothing fetched.
TEST_F(MirelLauncher2Test, QuittingAtTheDownloadQuestionFetchesNothing) {
  std::string message;
  RunScene(
      MirelLauncher2::kSceneName,
      [this] { return Launcher() && Launcher()->IsConfirmingDownload() && Box()->sceneObject()->activeSelf(); },
      [this, &message] {
        message = Box()->message();
        EXPECT_EQ(Box()->leftText(), MirelLauncherStrings::GetString("ui_quit"));
        EXPECT_EQ(Box()->rightText(), MirelLauncherStrings::GetString("ui_download"));
        Box()->OnClickedLeft();
      },
      [this, &message] { return !message.empty(); });
  ASSERT_NE(Launcher(), nullptr);
  EXPECT_TRUE(std::regex_match(message, std::regex("Download [0-9]+ KB of data\\?"))) << message;
  const int quits = platform_.quitCount;
  frames.StepSeconds(0.5);
  EXPECT_EQ(platform_.quitCount, quits);
  frames.StepSeconds(1.0);
  EXPECT_EQ(platform_.quitCount, quits + 1);
  EXPECT_FALSE(Launcher()->handedOver());
  EXPECT_EQ(rootsOpened_, 0);
  EXPECT_FALSE(fs::exists(install_ / "patch.unknown.json"));
}

// A same-length stale file is fetched again (its MD5 differs), and every
// changed sound bundle has the banks copied again.
TEST_F(MirelLauncher2Test, AnUpdateOfSameLengthFilesIsFetched) {
  Launch();
  ASSERT_TRUE(Launcher()->handedOver());
  BuildPatchSet("owt");  // same lengths, other bytes
  Launch();
  ASSERT_TRUE(Launcher()->handedOver()) << Launcher()->Msg();
  EXPECT_TRUE(Launcher()->soundBanksToCopy());
  EXPECT_EQ(engine::Files::ReadText(install_ / "ui.bank").value_or(""), "bank ui owt");
}

// With every bank file present and no sound bundle fetched, no bank is
// copied (an edited bank stays); one missing bank file has every bank the
// sound bundles hold copied again.
TEST_F(MirelLauncher2Test, TheBanksAreCopiedAgainOnlyWhenOneIsMissing) {
  Launch();
  ASSERT_TRUE(Launcher()->handedOver()) << Launcher()->Msg();
  ASSERT_TRUE(engine::Files::WriteText(install_ / "ui.bank", "edited"));
  Launch();
  ASSERT_TRUE(Launcher()->handedOver()) << Launcher()->Msg();
  EXPECT_FALSE(Launcher()->soundBanksToCopy());
  EXPECT_EQ(engine::Files::ReadText(install_ / "ui.bank").value_or(""), "edited");

  fs::remove(install_ / "bgm.bank");
  Launch();
  ASSERT_TRUE(Launcher()->handedOver()) << Launcher()->Msg();
  EXPECT_TRUE(Launcher()->soundBanksToCopy());
  EXPECT_EQ(engine::Files::ReadText(install_ / "bgm.bank").value_or(""), "bank bgm one");
  EXPECT_EQ(engine::Files::ReadText(install_ / "ui.bank").value_or(""), "bank ui one");
}

TEST_F(MirelLauncher2Test, FaultsLeaveTheInstallAsItWas) {
  struct Case {
    const char* file;
    Kind kind;
  };
  const Case cases[] = {{"ui_common.zip", Kind::Truncate}, {"ui_common", Kind::Md5}, {"ui_common.zip", Kind::Error},
                        {"ui_common.zip", Kind::Drop},     {"patch.unknown.json", Kind::Error}};
  MirelLauncher2::MAX_RETRY_COUNT = 2;
  Launch();
  ASSERT_TRUE(Launcher()->handedOver());
  const auto installed = Snapshot();
  BuildPatchSet("two", "one");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.file);
    ExpectFaultLeaves(c.file, c.kind, installed);
  }
}

// A static-data fault ends the launch in the error box naming the step, and
// the root scene never loads.
TEST_F(MirelLauncher2Test, AStaticDataFaultStopsBeforeTheRootScene) {
  struct Case {
    const char* file;
    Kind kind;
    const char* ending;
  };
  const Case cases[] = {{"gamedb_meta.txt", Kind::Error, "\nFAILED DOWNLOAD DB_CRC FILE"},
                        {"gamedata.db.zip", Kind::Error, "\nFAILED DOWNLOAD DB FILE"},
                        {"gamedata.db.zip", Kind::Truncate, "\nFAILED UNCOMPLRESSED ZIP FILE"},
                        {"gamedata.db", Kind::Md5, "\nFAILED UNCOMPLRESSED ZIP FILE"}};
  MirelLauncher2::MAX_RETRY_COUNT = 2;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.file);
    site_->Faults().Clear();
    site_->Faults().Set(c.file, c.kind);
    Launch();
    ASSERT_NE(Launcher(), nullptr);
    ASSERT_TRUE(ErrorShown()) << Launcher()->Msg();
    EXPECT_TRUE(Box()->message().ends_with(c.ending)) << Box()->message();
    EXPECT_FALSE(Launcher()->handedOver());
    EXPECT_EQ(rootsOpened_, 0);
  }
}

// The whole package: one archive in place of the changed bundles.
class MirelLauncher2WholePackageTest : public MirelLauncher2Test {
 protected:
  void SetUp() override {
    MirelLauncher2Test::SetUp();
    MirelLauncher2::RegisterSceneBuilder(MirelLauncher2::DOWNLOAD_MODE::ALL_PACKAGE);
  }
  static std::string Package(const std::string& revision) { return "all_package_" + revision + ".zip"; }
  fs::path Part(const std::string& revision) { return install_ / "download" / (Package(revision) + ".part"); }
  fs::path Served(const std::string& revision) { return base_ / "server" / "patch" / Package(revision); }
  void ExpectInstalled() {
    const auto manifest = BundleVersions::ReadFile(install_ / "patch.unknown.json");
    ASSERT_TRUE(manifest.has_value());
    for (const BundleVersion& v : manifest->versions) {
      EXPECT_EQ(PatchFiles::ComputeMD5FromFile(install_ / v.bundleName), v.md5) << v.bundleName;
    }
  }
};

TEST_F(MirelLauncher2WholePackageTest, ThePackageReplacesTheInstalledAssetFilesAndNothingElse) {
  // The split set is never asked for.
  for (const char* file : {"scenes.zip", "ui_common.zip", "auralsound.unknown.assets.zip", "filedb.unknown.json"}) {
    site_->Faults().Set(file, Kind::Error);
  }
  const fs::path outside = base_ / "outside";
  fs::create_directories(outside);
  fs::create_directories(install_ / "sub");
  ASSERT_TRUE(engine::Files::WriteText(outside / "target.assets", "outside"));
  ASSERT_TRUE(engine::Files::WriteText(install_ / "stale.unknown.assets", "old"));
  ASSERT_TRUE(engine::Files::WriteText(install_ / "sub" / "deep.assets", "kept"));
  fs::create_symlink(outside / "target.assets", install_ / "linked.assets");
  Launch();
  ASSERT_NE(Launcher(), nullptr);
  ASSERT_TRUE(Launcher()->handedOver()) << Launcher()->Msg();
  EXPECT_TRUE(asked_);
  ExpectInstalled();
  EXPECT_FALSE(fs::exists(install_ / "stale.unknown.assets"));
  EXPECT_TRUE(fs::is_symlink(install_ / "linked.assets"));
  EXPECT_EQ(engine::Files::ReadText(outside / "target.assets").value_or(""), "outside");
  EXPECT_TRUE(engine::Files::IsFile(install_ / "sub" / "deep.assets"));
  EXPECT_EQ(engine::Files::ReadText(install_ / "ui.bank").value_or(""), "bank ui one");
  EXPECT_TRUE(MirelBundleDB::IsLoaded());
  EXPECT_FALSE(fs::exists(install_ / "download"));

  Launch();
  ASSERT_TRUE(Launcher()->handedOver()) << Launcher()->Msg();
  EXPECT_FALSE(asked_);
  EXPECT_EQ(Launcher()->downloadsStarted(), 2);  // the manifest and the static-data list
}

// A part file left by an earlier launch is completed with a range request;
// the package is checked whole before anything installed goes.
TEST_F(MirelLauncher2WholePackageTest, APartFileIsCompletedAndCheckedWhole) {
  Launch();
  ASSERT_TRUE(Launcher()->handedOver()) << Launcher()->Msg();
  const auto installed = Snapshot();
  BuildPatchSet("two");
  const std::string package = engine::Files::ReadText(Served("two")).value_or("");
  ASSERT_FALSE(package.empty());
  const std::string half = package.substr(0, package.size() / 2);

  // Other bytes in the part: the whole is refused, the part goes.
  fs::create_directories(Part("two").parent_path());
  ASSERT_TRUE(engine::Files::WriteText(Part("two"), std::string(half.size(), 'x')));
  Launch();
  ASSERT_NE(Launcher(), nullptr);
  EXPECT_TRUE(ErrorShown()) << Launcher()->Msg();
  EXPECT_NE(Launcher()->Msg().find("FAILED DOWNLOAD ALL PACKAGE FILE"), std::string::npos) << Launcher()->Msg();
  EXPECT_FALSE(fs::exists(Part("two")));
  EXPECT_EQ(Snapshot(), installed);

  fs::create_directories(Part("two").parent_path());
  ASSERT_TRUE(engine::Files::WriteText(Part("two"), half));
  Launch();
  ASSERT_TRUE(Launcher()->handedOver()) << Launcher()->Msg();
  ExpectInstalled();
  EXPECT_EQ(engine::Files::ReadText(install_ / "ui.bank").value_or(""), "bank ui two");
}

TEST_F(MirelLauncher2WholePackageTest, FaultsLeaveTheInstallAsItWas) {
  MirelLauncher2::MAX_RETRY_COUNT = 2;
  Launch();
  ASSERT_TRUE(Launcher()->handedOver());
  const auto installed = Snapshot();
  BuildPatchSet("two", "one");
  for (const Kind kind : {Kind::Truncate, Kind::Error, Kind::Drop}) {
    SCOPED_TRACE(static_cast<int>(kind));
    ExpectFaultLeaves(Package("two"), kind, installed);
  }
}

}  // namespace
}  // namespace launcher_test
