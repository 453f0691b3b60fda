/*
 * Runs the whole launcher scene frame by frame against a local HTTP site that serves generated
 * patch sets, then checks the install folder, the message box and the hand-over. A test first
 * prepares the record, the server's faults or the device facts. It then calls Launch, which
 * accepts the download and runs to the hand-over or an error, or StartUntilBox, which stops at the
 * first box so that the test can press buttons. Downloads take real time while frames are stepped
 * by hand, so waits that depend on them sleep a little in each step and give up at a frame cap.
 */
#include "launcher/MirelLauncher.h"

#include <httplib.h>

#include "assets/MirelBundleDB.h"
#include "core/MirelHelper.h"
#include "core/RemoteVersions.h"
#include "engine/camera/Screen.h"
#include "launcher/UILauncherDownloadScreen.h"
#include "launcher/UIMovieFrame.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Transform.h"
#include "engine/device/Device.h"
#include "engine/io/Files.h"
#include "engine/testing/UiTestScene.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/video/VideoPlayer.h"
#include "engine/io/Prefs.h"
#include "engine/input/Input.h"
#include "engine/input/ManualInputSource.h"
#include "launcher/LauncherDevice.h"
#include "launcher/LauncherStringTable.h"
#include "launcher/SoundBankCopier.h"
#include "launcher/UIAlramPanel.h"
#include "launcher/PatchFiles.h"
#include "launcher/testing/JsonStringField.h"
#include "launcher/testing/LauncherTestBed.h"
#include "sdk/devicerating/DeviceRating.h"
#include "services/testing/RecordingPlatform.h"
#include "services/testing/RecordingSettings.h"
#include "tools/devserver/http/DevHttpSite.h"
#include "sdk/audio/AudioStudio.h"

namespace launcher_test {
namespace {

class MirelLauncherTest : public LauncherTestBed {
 protected:
  // Read afresh on each call, since a launch loads the scene anew and a pointer held across that
  // could name the previous launcher.
  MirelLauncher* Launcher() { return MirelLauncher::Current(); }

  // Runs the launcher scene, accepting the download when asked, until it
  // handed over or stopped.
  void Launch() {
    // The two middle lambdas say when to answer the question and how; the last one ends the run.
    // It also ends on an error box or without a launcher, so a return from here does not mean
    // success and tests check handedOver themselves.
    RunScene(
        MirelLauncher::kSceneName,
        [this] { return Launcher() && Launcher()->IsConfirmingDownload() && Box()->sceneObject()->activeSelf(); },
        [this] { Box()->OnClickedRight(); },
        [this] { return !Launcher() || Launcher()->handedOver() || ErrorShown(); });
  }

  // Opens the launcher scene and steps until its box shows.
  bool StartUntilBox() {
    // Comes before the scene load, so that a second start within one test does not run on the
    // record of the first; NoticesOfTheRecord starts four times with four records.
    RemoteVersions::ClearVariablesSingleton();
    frames.Step();
    engine::SceneManager::LoadScene(MirelLauncher::kSceneName);
    return frames.StepUntil([&] {
      // A step takes little real time, while the record arrives over a real connection. The pause
      // of 300 microseconds gives the transfer time before the frame cap is used up.
      std::this_thread::sleep_for(std::chrono::microseconds(300));
      return Launcher() && Box()->sceneObject()->activeSelf();
    }, kFrameCap);
  }

  UIAlramPanel* Box() { return Launcher()->uiAlramPanel.Get(); }
  bool ErrorShown() {
    // Box() dereferences the launcher, so it is called only when there is one. The title is
    // compared as well, because the same panel also shows questions and notices.
    UIAlramPanel* box = Launcher() ? Box() : nullptr;
    return box && box->sceneObject()->activeSelf() && box->title() == "ERROR";
  }

};

TEST_F(MirelLauncherTest, AnEmptyFolderIsPatchedVerifiedAndHandedOverThenFoundCurrent) {
  Launch();
  ASSERT_NE(Launcher(), nullptr);
  ASSERT_TRUE(Launcher()->handedOver()) << Launcher()->Msg();
  EXPECT_TRUE(asked_);
  EXPECT_EQ(rootsOpened_, 1);
  EXPECT_TRUE(MirelHelper::isLauncherMode());
  EXPECT_EQ(MirelHelper::NetworkSetting.GatewayServerPort, 7000);
  EXPECT_EQ(sdk::audio::AudioStudio::BankFolder(), install_) << "the banks load from the install folder";
  // Every bundle of the manifest, the index, the static data and the banks.
  const auto manifest = BundleVersions::ReadFile(install_ / "patch.unknown.json");
  ASSERT_TRUE(manifest.has_value());
  // Lower than the number of downloads started: the manifests and the static-data list are fetched
  // without being queued, as the second launch below shows with three downloads and an empty
  // queue.
  EXPECT_EQ(Launcher()->maxDownload(), 4);
  EXPECT_TRUE(Launcher()->isStartPostDownload()) << "the last finished file started the step after the downloads";
  EXPECT_FALSE(Launcher()->isStartMainDownload());
  for (const BundleVersion& v : manifest->versions) {
    EXPECT_EQ(PatchFiles::ComputeMD5FromFile(install_ / v.bundleName), v.md5) << v.bundleName;
    EXPECT_FALSE(fs::exists(install_ / (v.bundleName + ".zip"))) << v.bundleName;
  }
  EXPECT_EQ(*engine::Files::ReadText(install_ / "gamedata.db"),
            *engine::Files::ReadText(base_ / "staging" / "gamedata.db"));
  for (const char* bank : SoundBankCopier::Banks()) {
    // The last word is the tag the patch set was built with: the bank "ui" reads "bank ui one"
    // here and "bank ui two" after an update to the set "two".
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

// The launcher scene answers taps: the box's shown buttons and the start
// button each take a press at their centre through the scene's own events.
TEST_F(MirelLauncherTest, TheBoxsButtonsAndTheStartButtonTakeTaps) {
  using engine::testing::UiTestScene;
  ASSERT_TRUE(StartUntilBox());
  ASSERT_NE(engine::EventSystem::current(), nullptr) << "the scene has no pointer events";
  int shown = 0;
  for (engine::Button* button : {Box()->LeftButton.Get(), Box()->RightButton.Get(), Box()->CenterButton.Get()}) {
    ASSERT_NE(button, nullptr);
    // The panel has one-button and two-button forms, so hidden buttons are skipped; the count of
    // shown ones keeps the loop from passing without having checked any.
    if (!button->sceneObject()->activeInHierarchy()) continue;
    ++shown;
    // Compares the object that would take a press at the button's centre with the button itself,
    // so another element lying over it makes this fail.
    EXPECT_EQ(UiTestScene::TakerAtCentreOf(button->sceneObject()), button->sceneObject())
        << button->sceneObject()->name();
  }
  EXPECT_GT(shown, 0);
  engine::SceneObject* start = Launcher()->_StartButton.Get();
  ASSERT_NE(start, nullptr);
  ASSERT_TRUE(start->activeInHierarchy());
  EXPECT_EQ(UiTestScene::TakerAtCentreOf(start), start);
}

TEST_F(MirelLauncherTest, AnUpdateFetchesOnlyWhatChanged) {
  Launch();
  ASSERT_TRUE(Launcher()->handedOver());
  BuildPatchSet("two");
  Launch();
  ASSERT_TRUE(Launcher()->handedOver()) << Launcher()->Msg();
  // The scene bundle is the same in both sets.
  EXPECT_EQ(Launcher()->lstDownloadBundles().size(), 3u);
  // One fewer than the four files queued for an empty folder, as the unchanged scene bundle is
  // left out.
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
  // `file` and `kind` select the fault to inject. With `dataOnly` the bundles stay at "one" and
  // only the static data moves to "two", so the launch gets as far as the data download with no
  // bundle to fetch.
  struct Case {
    const char* file;
    Kind kind;
    bool dataOnly;
  };
  // The Md5 rows name the unpacked file whose hash is wrong, while the transfer faults name what
  // is actually requested: an archive, a manifest or a list.
  const Case cases[] = {
      {"ui_common.zip", Kind::Drop, false},        {"ui_common", Kind::Md5, false},
      {"ui_common.zip", Kind::Truncate, false},    {"ui_common.zip", Kind::Error, false},
      {"filedb.unknown.json", Kind::Error, false}, {"filedb.unknown.json", Kind::Truncate, false},
      {"patch.unknown.json", Kind::Error, false},  {"gamedata.db", Kind::Md5, true},
      {"gamedata.db.zip", Kind::Truncate, true},   {"gamedata.db.zip", Kind::Drop, true},
      {"gamedata.db.zip", Kind::Error, true},      {"gamedb_meta.txt", Kind::Error, true},
  };
  // A dropped connection is tried again, so this limit decides how soon the Drop rows arrive at
  // their error box.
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
    // The other workers end, their downloads cancelled and their archives
    // deleted; then compare.
    frames.StepUntil([&] {
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
      // Both counts must reach zero: a worker that is still running could hold a partial archive
      // in the folder and make the snapshot differ by chance.
      return Launcher()->activeDownloads() == 0 && Launcher()->activeWorkers() == 0;
    }, kFrameCap);
    EXPECT_EQ(Snapshot(), installed);
    // The old manifest has to survive, because it records what is installed; a new one beside old
    // bundles would make the next launch take them for current.
    EXPECT_EQ(*engine::Files::ReadText(install_ / "patch.unknown.json"), manifest);
  }
  // The last row built bundles "one" with data "two", so this launch still has the static data to
  // fetch. It succeeds only if the failed launches left nothing behind that blocks a later one.
  site_->Faults().Clear();
  Launch();
  EXPECT_TRUE(Launcher()->handedOver()) << Launcher()->Msg();
}

TEST_F(MirelLauncherTest, ADroppedConnectionIsRetriedAndAnErrorAnswerIsNot) {
  site_->Faults().Set("ui_common.zip", Kind::Drop, 2);
  Launch();
  ASSERT_TRUE(Launcher()->handedOver()) << Launcher()->Msg();
  // 2 manifests, 3 bundles, the index, the list, the data file, 2 retries
  // (a busy loopback may add a retry of its own).
  EXPECT_GE(Launcher()->downloadsStarted(), 10);

  fs::remove_all(install_);
  fs::create_directories(install_);
  // Only the first request gets the error answer, so a single retry would have succeeded. The
  // error box therefore proves that no retry was made. The folder was emptied above so that this
  // bundle has to be fetched again.
  site_->Faults().Set("ui_common.zip", Kind::Error, 1);
  Launch();
  EXPECT_TRUE(ErrorShown());
  EXPECT_EQ(Launcher()->Msg(), "FAILED DOWNLOAD FILE : ui_common");
  EXPECT_FALSE(fs::exists(install_ / "ui_common"));
  // No manifest is left after a failed first install, so the next launch cannot mistake the
  // incomplete folder for a current one.
  EXPECT_FALSE(fs::exists(install_ / "patch.unknown.json"));
}

// A frame's corners on the screen: left, bottom, right, top.
struct ScreenRect {
  float left, bottom, right, top;
  // The comparisons are strict, so rectangles that only share an edge do not overlap: spans 0 to
  // 10 and 10 to 20 give 10 < 10, which is false.
  bool Overlaps(const ScreenRect& o) const {
    return left < o.right && o.left < right && bottom < o.top && o.bottom < top;
  }
  // Inclusive, unlike Overlaps: a rectangle that reaches exactly to the outer edge still counts as
  // held.
  bool Holds(const ScreenRect& o) const {
    return left <= o.left && o.right <= right && bottom <= o.bottom && o.top <= top;
  }
};

// Corner 0 supplies left and bottom, corner 2 right and top. Two opposite corners describe the
// frame fully only as long as it is not rotated.
ScreenRect RectOf(const engine::Transform* t) {
  const auto c = engine::RectTransform::Of(t->sceneObject())->GetWorldCorners();
  return {c[0].x, c[0].y, c[2].x, c[2].y};
}

TEST_F(MirelLauncherTest, TheDownloadQuestionStandsApartFromTheStatusLineOnTheScreen) {
  ASSERT_TRUE(StartUntilBox());
  ASSERT_TRUE(frames.StepUntil([&] { return Launcher()->IsConfirmingDownload(); }, kFrameCap));
  frames.Step();
  const ScreenRect screen{0.0f, 0.0f, static_cast<float>(engine::Screen::width()),
                          static_cast<float>(engine::Screen::height())};
  const engine::Transform* frame = Box()->WindowFrame->transform();
  const ScreenRect window = RectOf(frame);
  const ScreenRect message = RectOf(frame->Find("Message"));
  const ScreenRect left = RectOf(Box()->LeftButton->transform());
  const ScreenRect right = RectOf(Box()->RightButton->transform());
  const ScreenRect status = RectOf(Launcher()->msg->transform());
  const ScreenRect version = RectOf(Launcher()->versionString->transform());
  for (const ScreenRect& r : {window, status, version}) EXPECT_TRUE(screen.Holds(r));
  for (const ScreenRect& r : {message, left, right}) EXPECT_TRUE(window.Holds(r));
  EXPECT_FALSE(left.Overlaps(right));
  EXPECT_FALSE(message.Overlaps(left));
  EXPECT_FALSE(message.Overlaps(right));
  EXPECT_FALSE(window.Overlaps(status));
  EXPECT_FALSE(status.Overlaps(version));
  EXPECT_TRUE(left.Holds(RectOf(Box()->LeftButton->transform()->Find("LeftButtonText"))));
}

TEST_F(MirelLauncherTest, NotEnoughSpaceAsksAgainAndQuitsOnRequest) {
  LauncherDevice::FreeBytesOverride = 0;
  const int quits = platform_.quitCount;
  rootsOpened_ = 0;
  ASSERT_TRUE(StartUntilBox());
  EXPECT_EQ(Box()->message(), LauncherStringTable::GetString("msg_disk_full"));
  Box()->OnClickedLeft();  // retry: measured again, still full
  ASSERT_TRUE(frames.StepUntil([&] { return Box()->sceneObject()->activeSelf(); }, 30));
  // 2 to the power of 40 bytes, which is 1 TiB and far more than the patch needs. The ll suffix is
  // required, since shifting a 32-bit int by 40 is undefined.
  LauncherDevice::FreeBytesOverride = 1ll << 40;
  Box()->OnClickedLeft();
  ASSERT_TRUE(frames.StepUntil([&] { return Launcher()->IsConfirmingDownload(); }, 30));
  // The left button has changed its meaning: in the disk-full box it tried again, in the download
  // question it quits.
  EXPECT_EQ(Box()->leftText(), LauncherStringTable::GetString("ui_quit"));
  Box()->OnClickedLeft();  // quit
  frames.StepSeconds(2.0);
  EXPECT_EQ(platform_.quitCount, quits + 1);
  EXPECT_FALSE(fs::exists(install_ / "scenes"));
}

TEST_F(MirelLauncherTest, NoticesOfTheRecord) {
  struct Case {
    const char* record;
    const char* message;
    bool twoButtons;
    bool timeShown;
  };
  // The "need_update" row must stay last, because after the loop the test presses the right button
  // of the box that this row left open.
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
  }, kFrameCap));
}

// While closed for maintenance, viewing the notice opens its page in the
// launcher's language, made fresh by the cache-busting suffix; then the
// launch quits a second later as it does after "quit".
TEST_F(MirelLauncherTest, TheClosedMaintenanceNoticeOpensItsPageThenQuits) {
  // The "{0}" in the address is replaced by the language code, so "/{0}/page" becomes "/eng/page".
  // A changing suffix follows the "?", which is why only the start of the opened address is
  // compared below.
  SetRecord(R"("maintenance": 2, "open_time": "99-01-01 00:00", "maintenance_url": "https://notice.test/{0}/page")");
  ASSERT_TRUE(StartUntilBox());
  EXPECT_EQ(Box()->leftText(), LauncherStringTable::GetString("ui_quit"));
  EXPECT_EQ(Box()->rightText(), LauncherStringTable::GetString("ui_viewnotice"));
  const int quits = platform_.quitCount;
  Box()->OnClickedRight();
  frames.Step(2);
  ASSERT_FALSE(platform_.openedUrls.empty());
  EXPECT_TRUE(platform_.openedUrls.back().starts_with("https://notice.test/eng/page?")) << platform_.openedUrls.back();
  EXPECT_EQ(platform_.quitCount, quits);
  // The quit comes one second after the click: not yet after the two frames above, but due once
  // 1.5 seconds more have passed.
  frames.StepSeconds(1.5);
  EXPECT_EQ(platform_.quitCount, quits + 1);
  EXPECT_EQ(rootsOpened_, 0);
  EXPECT_FALSE(Launcher()->IsConfirmingDownload());
}

// A versions file without a record for this build asks for the update and
// quits once the box is closed; nothing of the patch runs.
TEST_F(MirelLauncherTest, AVersionsFileWithoutThisBuildAsksForTheUpdateAndQuits) {
  versionsBody_ = R"({"versions": [{"client_version": 999, "gateway_addr": "127.0.0.1", "gateway_port": 7000}]})";
  ASSERT_TRUE(StartUntilBox());
  EXPECT_EQ(Box()->message(), LauncherStringTable::GetString("must_update"));
  EXPECT_FALSE(Box()->isTwoButton());
  EXPECT_EQ(Box()->centerText(), LauncherStringTable::GetString("ui_download"));
  const int quits = platform_.quitCount;
  Box()->OnClickedCenter();
  frames.Step(2);
  EXPECT_EQ(platform_.quitCount, quits);
  frames.StepSeconds(1.5);
  EXPECT_EQ(platform_.quitCount, quits + 1);
  EXPECT_FALSE(Launcher()->IsConfirmingDownload());
  // Fetching the manifest would have left this temporary copy, so its absence shows that the patch
  // did not begin.
  EXPECT_FALSE(fs::exists(install_ / "tmp.patch.unknown.json"));
  EXPECT_EQ(rootsOpened_, 0);
}

TEST_F(MirelLauncherTest, WithoutTheNetworkTheLaunchEndsInItsErrorBox) {
  engine::Device::SetInternetReachability(engine::NetworkReachability::NotReachable);
  // The result is kept and not asserted at once, because a failed ASSERT returns from the test and
  // would leave the process-wide reachability switched off for the tests that follow.
  const bool shown = StartUntilBox();
  engine::Device::SetInternetReachability(engine::NetworkReachability::ReachableViaLocalAreaNetwork);
  ASSERT_TRUE(shown);
  EXPECT_TRUE(ErrorShown());
  EXPECT_EQ(Box()->message(), "Unable to connect to the network.");
  EXPECT_FALSE(fs::exists(install_ / "tmp.patch.unknown.json")) << "nothing was fetched";
}

// The launcher movie comes from the record's movie address, or from the
// download address's contents folder when it has none, in the launcher's
// language.
TEST_F(MirelLauncherTest, TheLauncherMovieIsNamedByTheRecordAndTheLanguage) {
  struct Case {
    std::string record;
    std::string url;
  };
  // Both records carry update_status 1 so that a box opens and StartUntilBox has something to stop
  // at. The second address is built from DownloadURL at run time, hence the std::string members.
  const Case cases[] = {
      {R"("movie_url": "https://movies.test/base", "update_status": 1)",
       "https://movies.test/base/launcher/tower_movie_launcher_eng.mp4"},
      {R"("movie_url": "", "update_status": 1)",
       MirelHelper::DownloadURL + "/contents/launcher/tower_movie_launcher_eng.mp4"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.record);
    SetRecord(c.record);
    ASSERT_TRUE(StartUntilBox());
    ASSERT_EQ(LauncherStringTable::currentLangString(), "eng");
    UIMovieFrame* movie = Launcher()->uiMovieFrame.Get();
    ASSERT_NE(movie, nullptr);
    ASSERT_NE(movie->_VideoPlayer.Get(), nullptr);
    EXPECT_EQ(movie->_VideoPlayer->url(), c.url);
  }
}

// A maintenance message of the record shows in the launcher's language with
// its line breaks; one that names no text for every language shows the
// field's name instead.
TEST_F(MirelLauncherTest, TheRecordsMaintenanceMessageIsShownInTheLaunchersLanguage) {
  struct Case {
    const char* message;
    const char* shown;
  };
  // The message is JSON inside a JSON string, so it is unescaped in layers. The raw string holds
  // four backslashes before the n; parsing the record leaves two, parsing the message leaves one,
  // and the launcher's own unescaping turns that backslash and n into a line break.
  const Case cases[] = {
      {R"({\"kor\": \"k\", \"eng\": \"closed\\\\nsoon\", \"jpn\": \"\", \"chn\": \"\", \"twn\": \"\", \"brpt\": \"\"})",
       "closed\nsoon"},
      {R"({\"eng\": \"closed\"})", "maintenance_msg"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.message);
    SetRecord(std::string(R"("maintenance": 2, "open_time": "99-01-01 00:00", "maintenance_msg": ")") + c.message + "\"");
    ASSERT_TRUE(StartUntilBox());
    EXPECT_EQ(Box()->message(), c.shown);
  }
}

TEST_F(MirelLauncherTest, MaintenanceWithPatchingEndsWithTheCompletedBox) {
  SetRecord(R"("maintenance": 1)");
  ASSERT_TRUE(StartUntilBox());
  Box()->OnClickedLeft();  // download
  // One predicate does two jobs: it accepts the download question when that appears and reports
  // the end. Both use the same panel, so being visible proves nothing and the message has to be
  // compared as well.
  bool done = frames.StepUntil([&] {
    std::this_thread::sleep_for(std::chrono::microseconds(300));
    if (Launcher()->IsConfirmingDownload() && Box()->sceneObject()->activeSelf()) Box()->OnClickedRight();
    return !Launcher()->IsConfirmingDownload() && Box()->sceneObject()->activeSelf() &&
           Box()->message() == LauncherStringTable::GetString("msg_download_completed");
  }, kFrameCap);
  ASSERT_TRUE(done) << Launcher()->Msg();
  EXPECT_FALSE(Launcher()->isEnabledGoToTitleScene());
  EXPECT_EQ(rootsOpened_, 0);
  EXPECT_TRUE(fs::exists(install_ / "patch.unknown.json"));
}

TEST_F(MirelLauncherTest, AManifestNamingAFileOutsideTheFolderIsRefused) {
  const fs::path manifest = base_ / "server" / "patch" / "patch.unknown.json";
  std::string text = *engine::Files::ReadText(manifest);
  // The 11 characters are the nine of ui_common and its two quotes. Searching with the quotes
  // avoids a hit inside a longer name, and if the name is absent, replace throws on npos and the
  // test cannot pass unnoticed.
  text.replace(text.find("\"ui_common\""), 11, "\"../escape\"");
  ASSERT_TRUE(engine::Files::WriteText(manifest, text));
  Launch();
  EXPECT_TRUE(ErrorShown());
  EXPECT_EQ(Launcher()->Msg(), "FAILED TO READ DOWNLOAD VERSIONS");
  EXPECT_FALSE(fs::exists(base_ / "escape"));
  // "scenes" has a valid name in the same manifest, so its absence shows that one bad name stops
  // the whole patch, not just its own bundle.
  EXPECT_FALSE(fs::exists(install_ / "scenes"));
}

}  // namespace
}  // namespace launcher_test

namespace launcher_test {
namespace {

class MirelLauncherSetUpTest : public MirelLauncherTest {};

TEST_F(MirelLauncherSetUpTest, TheDeviceSetUpFillsTheSettings) {
  LauncherDevice::facts().model = "SM-G973N";  // on the lowest-option list
  engine::Device::SetProcessorCount(4);
  engine::Device::SetProcessorFrequency(1000);
  Launch();
  ASSERT_TRUE(Launcher()->handedOver()) << Launcher()->Msg();
  // The settings object from its built-in template, kept across loads, and
  // the single instance made.
  EXPECT_EQ(settingsObject_, "Settings(Clone)");
  engine::SceneObject* settingsObject = engine::SceneObject::Find("Settings(Clone)");
  ASSERT_NE(settingsObject, nullptr);
  EXPECT_EQ(settingsObject->scene(), engine::SceneManager::DontDestroyOnLoadScene());
  EXPECT_TRUE(settings_.hasSetting);
  // The device rating, scored, in the settings.
  ASSERT_NE(settings_.rating, nullptr);
  EXPECT_TRUE(settings_.rating->detected());
  EXPECT_EQ(settings_.rating->TotalScore(), 40);
  EXPECT_EQ(settings_.rating->sceneObject()->scene(), engine::SceneManager::DontDestroyOnLoadScene());
  EXPECT_TRUE(settings_.isDisableLowestOption);
  ASSERT_NE(settings_.rotationObject, nullptr);
  EXPECT_EQ(settings_.rotationObject->name(), "DeviceRotation");
  // A second launch keeps the rating it has.
  DeviceRating* first = settings_.rating;
  Launch();
  // The same pointer, not an equal rating: the object lives in the scene that survives loads, so
  // the second launch has to find it and make no other.
  EXPECT_EQ(settings_.rating, first);
}

TEST_F(MirelLauncherSetUpTest, OnThisPlayerTheBigDownloadScreenIsTheDownloadAnimation) {
  Launch();
  ASSERT_TRUE(Launcher()->handedOver()) << Launcher()->Msg();
  UILauncherDownloadScreen* screen = Launcher()->uiDownloadScreen.Get();
  ASSERT_NE(screen, nullptr);
  Launcher()->PlayDownloadScreen();
  EXPECT_TRUE(screen->IsPlayAnimation());
  if (UIMovieFrame* movie = Launcher()->uiMovieFrame.Get()) {
    EXPECT_FALSE(movie->IsPlaying());
  }
}

TEST_F(MirelLauncherSetUpTest, TheAttributionEventsOfTheLaunch) {
  Launch();
  ASSERT_TRUE(Launcher()->handedOver()) << Launcher()->Msg();
  // The click and the hand-over once; a milestone at 20, 50 and 70 % of
  // the four queued files, every time.
  const std::vector<std::pair<std::string, bool>> expected{
      {"dl0clk", true}, {"m2a0b0", false}, {"m5a0b0", false}, {"m7a0b0", false}, {"rungm0", true}};
  // One finished file of four is 25 %, two are 50 % and three are 75 %, so the milestones 20, 50
  // and 70 are each reached by a different file. The whole list is compared, which also fixes the
  // order and rules out extra events.
  EXPECT_EQ(platform_.attributionWrites, expected);
}

TEST_F(MirelLauncherSetUpTest, TheBenchmarkScoreAndTheComponentScan) {
  std::vector<std::string> lines;
  // The sink writes into a local vector by reference, so it has to be removed before the vector
  // goes out of scope.
  engine::Log::SetSink([&lines](engine::LogLevel, std::string_view, std::string_view text) {
    lines.emplace_back(text);
  });
  RemoteVersions::ClearVariablesSingleton();
  frames.Step();
  engine::SceneManager::LoadScene(MirelLauncher::kSceneName);
  frames.Step();
  ASSERT_NE(Launcher(), nullptr);
  Launcher()->OnCompletedBenchmark(1234);
  EXPECT_EQ(engine::Prefs::Instance().GetInt("BenchScore"), 1234);
  EXPECT_EQ(MirelHelper::Benchmark_Score, 1234);
  lines.clear();
  Launcher()->OnFindMissingTemplate();
  engine::Log::SetSink(nullptr);
  ASSERT_FALSE(lines.empty());
  EXPECT_EQ(lines[1], "OnFindMissingTemplate");
  EXPECT_NE(std::find_if(lines.begin(), lines.end(), [](const std::string& l) { return l.ends_with("] MirelLauncher"); }),
            lines.end());
  EXPECT_NE(std::find(lines.begin(), lines.end(), "DeviceRotation"), lines.end());
  EXPECT_EQ(lines.back(), std::string(50, '='));
}

// Split download regions ask the tutorial service about this device; a new
// player gets the start-up set only, with the totals of both sets shown.
TEST_F(MirelLauncherSetUpTest, ANewPlayerInASplitRegionDownloadsTheStartUpSet) {
  // Only a result code of 0 together with an unfinished tutorial splits the download. A finished
  // tutorial, an error code and an unreadable answer all lead to the full set, so a failing
  // service does not stop the launch.
  const struct {
    const char* answer;
    bool split;
  } cases[] = {{R"({"result_code": 0, "tuto_done": false})", true},
               {R"({"result_code": 0, "tuto_done": true})", false},
               {R"({"result_code": 1, "tuto_done": false})", false},
               {"not json", false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.answer);
    // Each row needs an empty folder: with the files of the row before still installed, there
    // could be nothing left to download and the question would not appear.
    fs::remove_all(install_);
    fs::create_directories(install_);
    std::string posted;
    std::string contentType;
    // The handler fills the two strings while the launch runs; they are read only after RunScene
    // has returned, when the answer has long been used.
    site_->Route("POST", "/tuto", [&](const httplib::Request& request, httplib::Response& r) {
      posted = request.body;
      contentType = request.get_header_value("Content-Type");
      r.set_content(c.answer, "application/json");
    });
    // This device's country is one of the record's split regions.
    MirelHelper::Versions_CountryCode = "KR";
    // The list says "kr" while the device's country is "KR", so the match has to ignore letter
    // case. It must also split the list at the comma, as the country is its second entry.
    SetRecord(R"("maintenance": 0, "split_download_region": "US,kr", "tuto_check_url": ")" + site_->BaseUrl() +
              R"(/tuto")");
    std::string message;
    RunScene(
        MirelLauncher::kSceneName,
        [this] { return Launcher() && Launcher()->IsConfirmingDownload() && Box()->sceneObject()->activeSelf(); },
        [this, &message] {
          message = Box()->message();
          Box()->OnClickedRight();
        },
        [this] { return !Launcher() || Launcher()->handedOver() || ErrorShown(); });
    ASSERT_NE(Launcher(), nullptr);
    ASSERT_TRUE(Launcher()->handedOver()) << Launcher()->Msg();
    EXPECT_EQ(JsonStringField(posted, "device_id"), "desktop-device");
    EXPECT_EQ(contentType, "application/json");
    EXPECT_TRUE(MirelHelper::isSplitDownloadRegion);
    EXPECT_EQ(MirelHelper::IsSplitDownloadMode(), c.split);
    EXPECT_TRUE(fs::exists(install_ / "scenes"));
    // "scenes" belongs to both sets, "ui_common" only to the full one, so its presence tells which
    // set was installed. The manifest's file name must agree with that.
    EXPECT_EQ(fs::exists(install_ / "ui_common"), !c.split);
    EXPECT_EQ(fs::exists(install_ / "patch.unknown.json"), !c.split);
    EXPECT_EQ(fs::exists(install_ / "patch.startup.unknown.json"), c.split);
    // The full set's manifest stays for the in-game downloader.
    EXPECT_EQ(fs::exists(install_ / "tmp.patch.unknown.json"), c.split);
    const auto startup = BundleVersions::ReadFile(base_ / "server" / "patch" / "patch.startup.unknown.json");
    const auto full = BundleVersions::ReadFile(base_ / "server" / "patch" / "patch.unknown.json");
    ASSERT_TRUE(startup && full);
    std::int64_t startupBytes = 0;
    std::int64_t fullBytes = 0;
    for (const auto& v : startup->versions) startupBytes += v.comp_volume;
    for (const auto& v : full->versions) fullBytes += v.comp_volume;
    if (c.split) {
      EXPECT_EQ(Launcher()->startupBytes(), startupBytes);
      // The rest is the full set minus the start-up set, which is right only while each start-up
      // bundle is also in the full set with the same size.
      EXPECT_EQ(Launcher()->restBytes(), fullBytes - startupBytes);
      EXPECT_EQ(Launcher()->totalBytes(), fullBytes);
      EXPECT_NE(message.find(std::to_string(fullBytes / 1024) + " KB"), std::string::npos) << message;
    } else {
      EXPECT_EQ(Launcher()->totalBytes(), fullBytes);
      EXPECT_EQ(Launcher()->startupBytes(), 0);
    }
  }
}

// The one-piece patch step confirms the queued bytes with one size, then
// patches as the chain does.
TEST_F(MirelLauncherSetUpTest, TheOnePiecePatchStepConfirmsTheQueuedBytes) {
  Launch();
  ASSERT_TRUE(Launcher()->handedOver());
  BuildPatchSet("two");
  const auto next = BundleVersions::ReadFile(base_ / "server" / "patch" / "patch.unknown.json");
  ASSERT_TRUE(next.has_value());
  std::int64_t changed = 0;
  // The expected size is worked out independently of the launcher: the compressed sizes of those
  // bundles whose installed file does not have the MD5 of the new manifest.
  for (const auto& v : next->versions) {
    if (PatchFiles::ComputeMD5FromFile(install_ / v.bundleName) != v.md5) changed += v.comp_volume;
  }
  Launcher()->StartRoutine(Launcher()->DownloadPatchMetaFile());
  ASSERT_TRUE(frames.StepUntil([&] {
    std::this_thread::sleep_for(std::chrono::microseconds(300));
    return Launcher()->IsConfirmingDownload() && Box()->sceneObject()->activeSelf();
  }, kFrameCap));
  const std::int64_t queued = changed;  // what the new set changed
  EXPECT_EQ(Launcher()->totalBytes(), queued);
  EXPECT_EQ(Box()->message().find("MB"), std::string::npos);
  // Shifting right by 10 divides by 1024 and drops the remainder, so 5000 bytes would read "4 KB".
  EXPECT_NE(Box()->message().find(std::to_string(queued >> 10) + " KB"), std::string::npos) << Box()->message();
  Box()->OnClickedRight();
  // Waits for the new file itself, because handedOver() is already true from the first launch and
  // could not show when this patch ends.
  ASSERT_TRUE(frames.StepUntil([&] {
    std::this_thread::sleep_for(std::chrono::microseconds(300));
    return engine::Files::ReadText(install_ / "ui.bank").value_or("") == "bank ui two";
  }, kFrameCap));
}

}  // namespace
}  // namespace launcher_test

namespace launcher_test {

// Holding the back key quits one second after it went down, not one second
// after it is let go.
TEST_F(MirelLauncherTest, TheHeldBackKeyQuitsOneSecondAfterItWentDown) {
  ASSERT_TRUE(StartUntilBox());
  ASSERT_FALSE(Launcher()->isStartMainDownload());
  const int before = platform_.quitCount;
  engine::Input::manualSource().PressKey(engine::KeyCode::Escape);
  // Fifteen steps of 0.1 seconds make 1.5 seconds, past the one-second wait. The key is not
  // released meanwhile, so a wait that began at the release would not have quit by now.
  for (int i = 0; i < 15; ++i) frames.StepSeconds(0.1);
  EXPECT_GT(platform_.quitCount, before) << "the key is still held";
  engine::Input::manualSource().ReleaseKey(engine::KeyCode::Escape);
  frames.Step();
}

// The launcher wires the start button itself, with its one handler.
TEST_F(MirelLauncherTest, TheStartButtonIsTheLaunchersOwn) {
  ASSERT_TRUE(StartUntilBox());
  engine::SceneObject* start = Launcher()->_StartButton.Get();
  ASSERT_NE(start, nullptr);
  EXPECT_TRUE(start->activeSelf());
  ASSERT_NE(Launcher()->_StartButtonText.Get(), nullptr);
  EXPECT_EQ(Launcher()->_StartButtonText->text(), Launcher()->GetString("msg_touch_to_start"));
  auto* button = start->GetComponent<engine::Button>();
  ASSERT_NE(button, nullptr);
  EXPECT_EQ(button->onClick.Count(), 1u);
  // Remove succeeds only if this handler was registered; together with the count of one above, it
  // proves that the button has no other listener.
  EXPECT_TRUE(button->onClick.Remove(Launcher(), &MirelLauncher::OnClickedStartButton));
}

}  // namespace launcher_test

namespace launcher_test {

// The back key while the root scene loads stops the launcher's routines;
// the load's late answer must find nothing of them to write into.
TEST_F(MirelLauncherTest, TheBackKeyDuringTheHandOverLeavesTheSceneLoadNothingToWriteInto) {
  // Unlike Launch, this run ends as soon as the message announces the login scene, which is after
  // the patch but before the hand-over is complete.
  RunScene(
      MirelLauncher::kSceneName,
      [this] { return Launcher() && Launcher()->IsConfirmingDownload() && Box()->sceneObject()->activeSelf(); },
      [this] { Box()->OnClickedRight(); },
      [this] { return !Launcher() || Launcher()->Msg() == "LOADING LOGIN SCENE" || ErrorShown(); });
  ASSERT_NE(Launcher(), nullptr);
  ASSERT_EQ(Launcher()->Msg(), "LOADING LOGIN SCENE");
  frames.Step();  // the load is asked for
  const int before = platform_.quitCount;
  engine::Input::manualSource().PressKey(engine::KeyCode::Escape);
  // Carries on past the one-second quit, which also gives the pending scene load time to answer
  // after the routines were stopped.
  for (int i = 0; i < 15; ++i) frames.StepSeconds(0.1);
  engine::Input::manualSource().ReleaseKey(engine::KeyCode::Escape);
  frames.Step();
  EXPECT_GT(platform_.quitCount, before);
  // Either outcome is accepted: the launcher may be gone or still be there, as long as a remaining
  // one has not handed over.
  EXPECT_FALSE(Launcher() && Launcher()->handedOver()) << "the stopped hand-over goes no further";
}

}  // namespace launcher_test
