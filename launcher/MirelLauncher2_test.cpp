#include "launcher/MirelLauncher2.h"

#include "engine/ui/Image.h"
#include "launcher/UIAlramPanel.h"
#include "launcher/testing/LauncherTestBed.h"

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
    EXPECT_EQ(*engine::Hash::Md5HexOfFile(install_ / v.bundleName), v.md5) << v.bundleName;
  }
  EXPECT_FALSE(fs::exists(install_ / "download"));
  EXPECT_EQ(engine::Files::ReadText(install_ / "ui.bank").value_or(""), "bank ui one");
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
    site_->Faults().Clear();
    site_->Faults().Set(c.file, c.kind);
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
}

}  // namespace
}  // namespace launcher_test
