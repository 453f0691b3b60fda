/*
 * Runs the main scene through its life: start-up, frame updates, going to the background and back,
 * version re-checks, return to login, and quitting. Scene loading goes through a small backend
 * with empty scenes, and the system clock is a value the tests move by hand, so absences of
 * minutes take no real time. The fixture adds the scene in SetUp, but start-up is a routine that
 * needs frames; a test therefore changes its settings first and calls StartUp afterwards.
 * Recorders count connects, disconnects, popups and quits. The versions tests talk to a local HTTP
 * server, so they also let real time pass between frames.
 */
#include "assets/MirelActorModelCache.h"
#include "core/MirelClock.h"
#include "core/MirelMainScene.h"

#include <gtest/gtest.h>
#include <httplib.h>

#include <atomic>
#include <chrono>
#include <filesystem>
#include <mutex>
#include <string>
#include <vector>
#include <thread>

#include "core/CoreSessionServices.h"
#include "core/MirelCommon.h"
#include "core/MirelHelper.h"
#include "core/RemoteVersions.h"
#include "core/SceneLoader.h"
#include "core/UIReconnect.h"
#include "core/testing/MainSceneTestBed.h"
#include "core/testing/TestLoginScene.h"
#include "data/store/GameDB.h"
#include "engine/core/LogListener.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/SceneObject.h"
#include "engine/camera/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/RectTransform.h"
#include "engine/io/Paths.h"
#include "engine/testing/EngineTest.h"
#include "engine/testing/LogCapture.h"
#include "net/connector/records/login.pb.h"
#include "net/session/MirelNetwork.h"
#include "net/session/MirelNetworkFieldServer.h"
#include "net/session/MirelNetworkTarget.h"
#include "services/SceneLifecycle.h"
#include "ui/framework/MirelCanvasScalerControl.h"
#include "ui/framework/UIRectFrameSafeArea.h"
#include "services/testing/RecordingPlatform.h"
#include "services/testing/RecordingUIFramework.h"
#include "tools/devserver/http/DevHttpSite.h"
#include "util/MirelDebug.h"
#include "util/MirelUtil.h"
#include "services/testing/RecordingStrings.h"

namespace {

using GameMode = MirelCommon::GameMode;

// Loads scenes through the engine's own scene manager and notes the names in order, so a test can
// tell which scenes were asked for and how often one was let go.
class BuilderBackend final : public SceneLoader::Backend {
 public:
  SceneInstance LoadScene(std::string_view name) override {
    loaded.emplace_back(name);
    // Additive loading leaves the scenes already open in place, among them the one holding the
    // main scene object.
    engine::SceneManager::LoadScene(name, engine::LoadSceneMode::Additive);
    return SceneInstance{engine::SceneManager::GetSceneByName(name)};
  }
  void LoadSceneAsync(std::string_view name, std::function<void(SceneInstance)> onResult) override {
    // Answers before returning, so a test sees an asynchronous load finished without stepping a
    // frame for it.
    onResult(LoadScene(name));
  }
  void UnloadScene(SceneInstance scene) override {
    ++unloads;
    // An empty instance still counts as an unload but does not reach the engine, which would have
    // no scene to work on.
    if (!scene.IsEmpty()) engine::SceneManager::UnloadScene(scene.Scene.Get());
  }
  std::vector<std::string> loaded;
  int unloads = 0;
};

// SetUp clears static state first, then installs builders, backend and clock, and adds the scene
// last, so that the scene finds them all in place from its first moment.
class MainSceneTest : public engine::testing::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    MirelHelper::ResetForTests();
    SceneLoader::Reset();
    for (const char* name : {"MirelLoginScene", "MirelSelectCharacterScene", "MirelPlayScene"}) {
      // The names must be registered for the scene manager to build them; the builders do nothing
      // because only the loading itself is under test.
      engine::SceneManager::RegisterBuilder(name, [](engine::Scene&) {});
    }
    SceneLoader::SetBackend(&backend_);
    // The lambda reads utc_ through this fixture, so time stands still unless a test calls
    // AwaySeconds.
    DateTime::SetClock([this] { return utc_; });
    scene_ = engine::SceneObject::Create("MirelMainScene")->AddComponent<MirelMainScene>();
    reconnect_ = UIReconnect::Create(scene_->sceneObject());
    scene_->SetReconnectPanel(reconnect_);
  }
  void TearDown() override {
    // The clock and the backend both refer to members of this fixture, so they are taken out of
    // the static slots before the fixture is destroyed.
    DateTime::SetClock(nullptr);
    SceneLoader::SetBackend(nullptr);
    SceneLoader::Reset();
    MirelHelper::ResetForTests();
    // A static setting that one test shortens to 1.0; without this line later tests would run with
    // the short wait.
    MirelMainScene::PushBridgeTimeoutSeconds = 10.0;
    EngineTest::TearDown();
  }
  // Steps frames until the start-up routine is through, then adds the recording login scene. Until
  // this has run, login_ is null.
  void StartUp() {
    ASSERT_TRUE(frames.StepUntil([this] { return scene_->startupFinished(); }));
    login_ = services_.AddLoginScene();
  }
  bool ReconnectShowing() const { return reconnect_->IsShow(); }
  // A tick is 100 nanoseconds, so a second has 10,000,000 of them. An absence of 300 seconds is
  // 3,000,000,000 ticks, too many for 32 signed bits, hence the 64-bit parameter.
  void AwaySeconds(std::int64_t seconds) { utc_ += seconds * 10'000'000; }
  // A launcher-mode client in play whose versions file comes from `url`.
  void StartInPlayWithVersionsAt(const std::string& url, const char* installFolder) {
    StartUp();
    MirelHelper::SetIsLauncherMode(true);
    // Has to come after StartUp, which ends in Login mode and would overwrite Play.
    SceneLoader::SetCurGameMode(GameMode::Play);
    MirelHelper::DownloadURL = url;
    MirelHelper::SetInstallAssetBundlePath((engine::Paths::TempDir() / installFolder).string());
  }

  BuilderBackend backend_;
  MainSceneTestBed services_;
  TestLoginScene* login_ = nullptr;
  UIReconnect* reconnect_ = nullptr;
  RecordingPlatform device_;
  ScopedFace<PlatformFace> deviceFace_{&device_};
  RecordingPlatform& platform_ = device_;  // the device: platform, links, quits
  // A fixed starting moment, so results do not depend on the day or hour the tests run.
  std::int64_t utc_ = DateTime::FromParts(2026, 5, 1, 9, 0, 0)->Ticks();
  MirelMainScene* scene_ = nullptr;
  RecordingStrings stringsDouble_;
  ScopedFace<StringsFace> stringsDoubleFace{&stringsDouble_};
};

// Besides opening the data and loading the login scene, start-up collects device ids. They must
// reach the helper and the attribution parameters but appear in no log line.
TEST_F(MainSceneTest, StartUpOpensDataAndLoadsTheLoginScene) {
  EXPECT_EQ(MirelHelper::mirelMainScene.Get(), scene_);
  device_.advertisingId = "38400000-8cf0-11bd-b23e-10b96e40000d";
  device_.deviceUniqueId = "device-unique-0042";
  // Emptied beforehand, so that finding the cache initialized afterwards proves start-up filled it
  // and not an earlier test.
  MirelActorModelCache::Reset();
  // Capturing begins before StartUp so that the search for the ids covers the lines written during
  // start-up.
  engine::testing::LogCapture log;
  StartUp();
  EXPECT_TRUE(MirelActorModelCache::IsInitialized());  // the player body templates
  for (const auto& line : log.lines()) {
    EXPECT_EQ(line.text.find(device_.advertisingId), std::string::npos) << line.text;
    EXPECT_EQ(line.text.find(device_.deviceUniqueId), std::string::npos) << line.text;
  }
  EXPECT_TRUE(GameDB::IsInit);
  EXPECT_EQ(SceneLoader::CurGameMode(), GameMode::Login);
  EXPECT_EQ(backend_.loaded, std::vector<std::string>{"MirelLoginScene"});
  EXPECT_FALSE(MirelHelper::mirelLoginSceneInstance.IsEmpty());
  EXPECT_EQ(MirelHelper::gaid, device_.advertisingId);
  EXPECT_EQ(device_.attributionParameters["ta_distinct_id"], device_.deviceUniqueId);
}

// Logging settings are static and the files are real, so this fixture undoes both before the base
// fixture takes the scene down.
class MainSceneFileLogTest : public MainSceneTest {
 protected:
  void TearDown() override {
    // ClearAll writes out what is still buffered and can thereby create files, so it must run
    // before the folder is removed.
    MirelDebug::ClearAll();
    MirelDebug::SetWriteText(false, 0);
    MirelDebug::SetRootName({});
    std::filesystem::remove_all(root_);
    MainSceneTest::TearDown();
  }
  std::filesystem::path root_ = engine::Paths::TempDir() / "main-scene-logs";
};

class MainSceneLogFolderTest : public MainSceneFileLogTest, public ::testing::WithParamInterface<bool> {};

TEST_P(MainSceneLogFolderTest, StartUpMakesTheRunsLogFolderOnlyWithFileLoggingOn) {
  const bool fileLogging = GetParam();
  std::filesystem::remove_all(root_);
  // Root and switch are set before StartUp, because the folder is made during start-up from the
  // values found then.
  MirelDebug::SetRootName(root_);
  MirelDebug::SetWriteText(fileLogging, 0);
  StartUp();
  EXPECT_EQ(std::filesystem::exists(root_), fileLogging);
  if (!fileLogging) return;
  // One folder, named after the hour the scene started; the lines go there.
  std::vector<std::filesystem::path> folders;
  for (const auto& entry : std::filesystem::directory_iterator(root_)) folders.push_back(entry.path());
  ASSERT_EQ(folders.size(), 1u);
  EXPECT_EQ(MirelDebug::writeDataPath(), folders[0].string());
  // Compares just the length, 12 characters, and not the hour itself.
  EXPECT_EQ(folders[0].filename().string().size(), std::string("yyyy-MMdd-HH").size());
  MirelDebug::LogWrite(false, 0, "started");
  // Forces the buffered line out to disk; otherwise the file would appear only after the buffer's
  // count-down.
  MirelDebug::ClearAll();
  EXPECT_TRUE(std::filesystem::exists(folders[0] / "AllLog.txt"));
}

// Runs the test twice, with file logging off and on.
INSTANTIATE_TEST_SUITE_P(FileLogging, MainSceneLogFolderTest, ::testing::Bool());

// The subsystems that follow the scene step before the log writers: a line
// one of them writes starts its buffer's count-down in the same frame.
TEST_F(MainSceneFileLogTest, WhatTheFollowingSubsystemsLogCountsDownFromTheFrameItWasWritten) {
  std::filesystem::remove_all(root_);
  MirelDebug::SetRootName(root_);
  MirelDebug::SetWriteText(true, 0);
  StartUp();
  bool written = false;
  // Listens only after start-up, so the line is written in the one frame stepped below. The flag
  // keeps it to a single line.
  auto listening = SceneLifecycle::Listen(LifecycleScene::Main, {.update = [&](float) {
                                            if (written) return;
                                            written = true;
                                            MirelDebug::LogWrite(false, 0, "from a subsystem");
                                          }});
  frames.Step();
  ASSERT_TRUE(written);
  ASSERT_EQ(MirelDebug::BufferCount(), 2);  // the common file and "None_ID"
  // After a single frame the remaining time must already be under 5 seconds. If the writers
  // stepped before the subsystems, the buffer would still hold its full time here.
  EXPECT_LT(MirelDebug::GetStreamWriter(MirelDebug::writeDataPath() + "/AllLog.txt").duration, 5.0f);
}

TEST_F(MainSceneTest, StartUpTurnsPortraitPresentationOff) {
  // Left in portrait by an earlier run of the engine.
  engine::Screen::SetAutorotateToPortrait(true);
  engine::Screen::SetAutorotateToPortraitUpsideDown(true);
  // Switched off on purpose, so that finding it on later shows that start-up sets landscape itself
  // and does not merely leave it alone.
  engine::Screen::SetAutorotateToLandscapeLeft(false);
  frames.Step();
  EXPECT_TRUE(engine::Screen::autorotateToPortrait());  // not before the start-up routine
  StartUp();
  EXPECT_FALSE(engine::Screen::autorotateToPortrait());
  EXPECT_FALSE(engine::Screen::autorotateToPortraitUpsideDown());
  EXPECT_TRUE(engine::Screen::autorotateToLandscapeLeft());
  EXPECT_TRUE(engine::Screen::autorotateToLandscapeRight());
}

TEST_F(MainSceneTest, TheSubsystemsFollowingTheSceneStartAfterStartUpUpdateEachFrameAndEndWithIt) {
  int starts = 0, updates = 0, ends = 0;
  auto listening = SceneLifecycle::Listen(
      LifecycleScene::Main, {.start = [&] { ++starts; }, .update = [&](float) { ++updates; }, .end = [&] { ++ends; }});
  // A frame before start-up has finished must call neither start nor update; subsystems may rely
  // on start coming first.
  frames.Step();
  EXPECT_EQ(starts, 0);
  EXPECT_EQ(updates, 0);
  StartUp();
  EXPECT_EQ(starts, 1);
  // Start-up may already have caused updates, so the test counts from here: three frames must add
  // exactly three.
  const int before = updates;
  frames.Step(3);
  EXPECT_EQ(updates, before + 3);
  // Destroying the object ends the subsystems at once, without waiting for another frame.
  engine::Object::DestroyImmediate(scene_->sceneObject());
  EXPECT_EQ(ends, 1);
  EXPECT_FALSE(SceneLifecycle::IsRunning(LifecycleScene::Main));
}

// A handler is looked up by target identity, message id, agent type and name. It must be gone
// together with the scene, or a message could be sent to a destroyed object.
TEST_F(MainSceneTest, StartUpRegistersTheAccountHandlersUntilTheSceneGoes) {
  // Taken while the scene is alive, because the last check needs it after the scene has been
  // destroyed.
  const void* identity = MirelNetworkTarget::Identity(scene_);
  const auto exitPush = static_cast<std::uint16_t>(KVNF::sc_exit_push::msgid);
  EXPECT_FALSE(MirelNetwork::IsContain(identity, exitPush, AGENTTYPE::FIELD, "On_sc_exit_push"));
  StartUp();
  EXPECT_TRUE(MirelNetwork::IsContain(identity, exitPush, AGENTTYPE::FIELD, "On_sc_exit_push"));
  engine::Object::DestroyImmediate(scene_->sceneObject());
  EXPECT_FALSE(MirelNetwork::IsContain(identity, exitPush, AGENTTYPE::FIELD, "On_sc_exit_push"));
  scene_ = nullptr;
}

// The start-up keeps the screen from dimming, lifts the touch-blocking
// cover, and hands every engine log line to the debug facade's listener
// (the sink still takes them) until the scene goes.
TEST_F(MainSceneTest, StartUpKeepsTheScreenLitLiftsTheBlockCoverAndListensToTheLog) {
  engine::SceneObject* cover = engine::SceneObject::Create("UIBlockImage", scene_->transform());
  scene_->SetBlockImage(cover);
  // These two checks fix the state before start-up, so the changes seen afterwards can be credited
  // to it.
  EXPECT_EQ(engine::Screen::sleepTimeout(), engine::Screen::kSystemSetting);
  EXPECT_FALSE(engine::LogListener::IsSet());
  engine::testing::LogCapture log;
  StartUp();
  EXPECT_EQ(engine::Screen::sleepTimeout(), engine::Screen::kNeverSleep);
  EXPECT_FALSE(cover->activeSelf());
  // Lifting the cover at start-up does not retire it; later code can raise it again.
  scene_->ActiveBlockImage(true);
  EXPECT_TRUE(cover->activeSelf());
  EXPECT_TRUE(engine::LogListener::IsSet());
  engine::Log::Error("test", "heard by the listener");
  EXPECT_TRUE(log.Contains("heard by the listener"));
  engine::Object::DestroyImmediate(scene_->sceneObject());
  scene_ = nullptr;
  EXPECT_FALSE(engine::LogListener::IsSet());
}

TEST_F(MainSceneTest, StartUpGoesOnWhenThePushBridgeNeverAnswers) {
  device_.pushBridgeInitialized = false;
  // The scene already exists, but its routine has not had a frame yet, so the shorter limit still
  // takes effect. At 0.5 seconds start-up is waiting; at 1.5 it has given up on the bridge and
  // finished.
  MirelMainScene::PushBridgeTimeoutSeconds = 1.0;
  frames.StepSeconds(0.5);
  EXPECT_FALSE(scene_->startupFinished());
  frames.StepSeconds(1.0);
  EXPECT_TRUE(scene_->startupFinished());
}

TEST_F(MainSceneTest, EachFrameTheCanvasesFollowTheScreenSizeAndTheSafeAreasItsOrientation) {
  StartUp();
  engine::SceneObject* canvas = engine::SceneObject::CreateWith<engine::RectTransform>("Canvas");
  canvas->AddComponent<engine::Canvas>();
  auto* scaler = canvas->AddComponent<engine::CanvasScaler>();
  // A scaler has to be registered with the control; that is how the scene's frame update reaches
  // it.
  MirelCanvasScalerControl::getDefault()->Push(scaler);
  engine::Screen::SetOrientation(engine::ScreenOrientation::LandscapeLeft);
  engine::Screen::SetSafeArea(engine::Rect(0, 0, 2048, 1536));
  engine::SceneObject* fitted = engine::SceneObject::CreateWith<engine::RectTransform>("Fitted", canvas->transform());
  fitted->AddComponent<UIRectFrameSafeArea>();
  struct Case {
    int width, height;
    float match;
  };
  // The match value depends on the aspect ratio: 1920/1080 is about 1.78 and gives 0.5, 2048/1536
  // is about 1.33 and gives 0.25, and 2340/1080 is about 2.17 and gives 1.0.
  for (const Case& c : {Case{1920, 1080, 0.5f}, Case{2048, 1536, 0.25f}, Case{2340, 1080, 1.0f}}) {
    engine::Screen::SetResolution(c.width, c.height);
    frames.Step();
    EXPECT_FLOAT_EQ(scaler->matchWidthOrHeight(), c.match) << c.width << "x" << c.height;
  }

  // The fitted rectangle follows a safe area that comes with a new
  // orientation.
  engine::Screen::SetResolution(2048, 1536);
  // Set before the orientation, and both before the frame, so the update that notices the new
  // orientation already finds the new area. It starts 128 pixels in, so the left anchor becomes
  // 128 / 2048 = 0.0625.
  engine::Screen::SetSafeArea(engine::Rect(128, 0, 1920, 1536));
  engine::Screen::SetOrientation(engine::ScreenOrientation::LandscapeRight);
  frames.Step();
  EXPECT_NEAR(engine::RectTransform::Of(fitted)->anchorMin().x, 128.0f / 2048.0f, 1e-6f);
}

TEST_F(MainSceneTest, ClockRunsAtTimeScaleZero) {
  StartUp();
  // With scaled time frozen, a clock driven by scaled time would stop; the scene has to run it on
  // real time.
  engine::Time::SetTimeScale(0.0f);
  const int before = MirelHelper::GetNowSecondTime();
  AwaySeconds(30);
  frames.StepSeconds(0.6);
  // Exactly 30 more, although frames were stepped as well: the seconds come from the system clock,
  // which only AwaySeconds moves here.
  EXPECT_EQ(MirelHelper::GetNowSecondTime(), before + 30);
  EXPECT_NEAR(MirelClock::RealtimeSinceStartup(), engine::Time::realtimeSinceStartup(), 1e-3);
  // The time scale is engine-wide, so it is set back at the end of the test.
  engine::Time::SetTimeScale(1.0f);
}

// The limit is 300 seconds, inclusive: 299 reconnects within the resume call and shows the
// reconnect panel, while 300 raises the re-check flag and holds the connection back.
TEST_F(MainSceneTest, ShortAbsenceResumesAtOnceLongOneRechecksVersions) {
  StartUp();
  MirelHelper::SetIsLauncherMode(true);
  SceneLoader::SetCurGameMode(GameMode::Play);
  scene_->OnApplicationPause(true);
  EXPECT_EQ(services_.Disconnects(), 1);
  AwaySeconds(299);
  scene_->OnApplicationPause(false);  // measured on the system clock, no frame in between
  EXPECT_FALSE(MirelHelper::isRecheckVersion);
  EXPECT_EQ(services_.Connects(), 1);
  EXPECT_TRUE(ReconnectShowing());

  scene_->OnApplicationPause(true);
  AwaySeconds(300);
  MirelHelper::DownloadURL = "http://127.0.0.1:1";  // nothing listens: the re-check fails
  MirelHelper::SetInstallAssetBundlePath((engine::Paths::TempDir() / "core-main-scene").string());
  scene_->OnApplicationPause(false);
  EXPECT_TRUE(MirelHelper::isRecheckVersion);
  EXPECT_EQ(services_.Connects(), 1);  // not resumed yet
  // The request needs real time to fail, which stepping simulated frames alone does not provide.
  // Hence the sleep in each round, with 3000 rounds as the bound so that a missing popup fails the
  // test instead of hanging it.
  for (int i = 0; i < 3000 && services_.popups().empty(); ++i) {
    frames.Step();
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  ASSERT_EQ(services_.popups().size(), 1u);
  EXPECT_EQ(services_.popups()[0].text, "W!systemMsg_Login_Fail");
  EXPECT_FALSE(services_.popups()[0].closeButton);
  EXPECT_FALSE(services_.popups()[0].backgroundClickClose) << "only the button ends the run";
  services_.popups()[0].onConfirm();
  // The quit follows about a second after the button, so slightly more than a second is stepped.
  frames.StepSeconds(1.1);
  EXPECT_TRUE(MirelHelper::isClosingApp());
  EXPECT_EQ(platform_.quitCount, 1);
  // The versions are held in a singleton that outlives the scene and would otherwise carry over
  // into the next test.
  RemoteVersions::ClearVariablesSingleton();
}

// After a long absence the re-checked versions file decides: the same
// build without maintenance resumes; maintenance or a required update tells
// the player and, at the button, the update first opens the store page and
// the app quits a second later.
TEST_F(MainSceneTest, TheRecheckedVersionsResumeOrTellMaintenanceAndUpdates) {
  devserver::DevHttpSite site;
  std::string record;
  std::mutex recordLock;
  site.Route("GET", "/versions.json", [&](const httplib::Request&, httplib::Response& response) {
    // The route is answered outside the test's thread while the test swaps the record between
    // cases, so both sides take the lock.
    std::lock_guard lock(recordLock);
    response.set_content(R"({"versions": [{"client_version": 0, )" + record + "}]}", "application/json");
  });
  std::string error;
  ASSERT_TRUE(site.Start(0, &error)) << error;
  StartInPlayWithVersionsAt(site.BaseUrl(), "core-main-scene-recheck");
  struct Case {
    const char* record;
    const char* popup;  // none: resumed
  };
  // The order matters: the code after the loop presses the button of the last case's popup, so the
  // update case has to stay at the end.
  const Case cases[] = {
      {R"("maintenance": 0, "update_status": 1)", nullptr},
      {R"("maintenance": 1, "update_status": 0)", "W!systemMsg_Notice_check"},
      {R"("maintenance": 0, "update_status": 2, "market_url": "https://store.test/app")", "W!system_must_update"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.record);
    {
      std::lock_guard lock(recordLock);
      record = c.record;
    }
    // The wait below ends as soon as a popup exists, so one left from the previous case would end
    // it too early.
    services_.popups().clear();
    const int connects = services_.Connects();
    scene_->OnApplicationPause(true);
    AwaySeconds(300);
    scene_->OnApplicationPause(false);
    ASSERT_TRUE(MirelHelper::isRecheckVersion);
    // Two outcomes end the wait: a popup, or the flag falling back to false, which means the
    // versions allowed the resume.
    for (int i = 0; i < 3000 && services_.popups().empty() && MirelHelper::isRecheckVersion; ++i) {
      frames.Step();
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    if (c.popup == nullptr) {
      EXPECT_FALSE(MirelHelper::isRecheckVersion);
      EXPECT_TRUE(services_.popups().empty());
      EXPECT_EQ(services_.Connects(), connects + 1);
      continue;
    }
    ASSERT_EQ(services_.popups().size(), 1u);
    EXPECT_EQ(services_.popups()[0].text, c.popup);
    EXPECT_EQ(services_.Connects(), connects) << "not resumed";
    EXPECT_FALSE(ReconnectShowing());
  }
  // Compared by count, so the check shows that pressing the button opened one more page at once,
  // before the delayed quit.
  const std::size_t opened = platform_.openedUrls.size();
  services_.popups()[0].onConfirm();
  ASSERT_EQ(platform_.openedUrls.size(), opened + 1);
  EXPECT_NE(platform_.openedUrls.back().find("store.test"), std::string::npos) << platform_.openedUrls.back();
  frames.StepSeconds(1.1);
  EXPECT_TRUE(MirelHelper::isClosingApp());
  RemoteVersions::ClearVariablesSingleton();
}

// The versions download outlives a re-check that is stopped (the exit push
// stops every routine of the scene): its late answer must not land in the
// stopped routine.
TEST_F(MainSceneTest, AVersionsAnswerAfterTheRecheckWasStoppedGoesNowhere) {
  devserver::DevHttpSite site;
  std::mutex gate;
  std::atomic<int> asked{0};
  // Locked before the server starts, so the handler cannot answer until the test releases it.
  gate.lock();
  site.Route("GET", "/versions.json", [&](const httplib::Request&, httplib::Response& response) {
    // Counted before the handler waits at the gate. That tells the test the request is under way
    // while its answer is still held; the counter is atomic because two threads use it.
    ++asked;
    std::lock_guard hold(gate);
    response.set_content(R"({"versions": [{"client_version": 0, "maintenance": 0, "update_status": 1}]})",
                         "application/json");
  });
  std::string error;
  ASSERT_TRUE(site.Start(0, &error)) << error;
  StartInPlayWithVersionsAt(site.BaseUrl(), "core-main-scene-stopped");
  scene_->OnApplicationPause(true);
  AwaySeconds(300);
  scene_->OnApplicationPause(false);
  ASSERT_TRUE(MirelHelper::isRecheckVersion);
  for (int i = 0; i < 3000 && asked.load() == 0; ++i) {
    frames.Step();
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  ASSERT_EQ(asked.load(), 1);
  // The routine is stopped between request and answer, which is the moment under test. Only then
  // is the answer let through.
  scene_->StopAllRoutines();
  gate.unlock();
  // There is no event to wait for when nothing should happen, so 200 rounds of a frame and a
  // millisecond give the late answer time to arrive.
  for (int i = 0; i < 200; ++i) {
    frames.Step();
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  EXPECT_TRUE(MirelHelper::isRecheckVersion) << "the stopped re-check decides nothing";
  EXPECT_TRUE(services_.popups().empty());
  RemoteVersions::ClearVariablesSingleton();
}

// The quit is reserved during the absence and carried out within the resume call itself, without a
// frame.
TEST_F(MainSceneTest, ResumeWithReservedQuitQuits) {
  StartUp();
  MirelHelper::SetIsLauncherMode(true);
  scene_->OnApplicationPause(true);
  MirelHelper::isReserveApplicationQuit = true;
  scene_->OnApplicationPause(false);
  EXPECT_EQ(platform_.quitCount, 1);
}

// With IsNotShowReconnect set, going to the background keeps the connection. Returning still
// connects, but without the panel.
TEST_F(MainSceneTest, BackgroundInPlayHonoursReconnectAndAdvertFlags) {
  StartUp();
  SceneLoader::SetCurGameMode(GameMode::Play);
  MirelHelper::IsNotShowReconnect = true;
  scene_->OnApplicationPause(true);
  EXPECT_EQ(services_.Disconnects(), 0);
  scene_->OnApplicationPause(false);
  EXPECT_EQ(services_.Connects(), 1);
  EXPECT_FALSE(ReconnectShowing());
  MirelHelper::IsNotShowReconnect = false;
  MirelHelper::IsPlayingAds = true;
  MirelNetworkFieldServer::IsDisconnectTimer = true;
  // Resumed without a pause before it: the advert flag alone must keep the panel away and leave
  // the running disconnect timer untouched.
  scene_->OnApplicationPause(false);
  EXPECT_EQ(services_.Connects(), 2);
  EXPECT_TRUE(MirelNetworkFieldServer::IsDisconnectTimer);  // the disconnect timer is not reset
  // Static, and set by this test, so it is cleared by hand.
  MirelNetworkFieldServer::IsDisconnectTimer = false;
  EXPECT_FALSE(ReconnectShowing());
}

// The second call must not stack another popup. While one is open, the reconnect screen stays away
// even when asked for.
TEST_F(MainSceneTest, DisconnectPopupShowsOnceAndKeepsTheReconnectScreenAway) {
  StartUp();
  SceneLoader::SetCurGameMode(GameMode::Play);
  scene_->DisconnectedGame();
  scene_->DisconnectedGame();
  ASSERT_EQ(services_.popups().size(), 1u);
  EXPECT_EQ(services_.popups()[0].guid, scene_->DisconnectPopup_guid());
  EXPECT_TRUE(services_.popups()[0].modal);
  EXPECT_TRUE(services_.popups()[0].replaceSameGroup);
  EXPECT_FALSE(services_.popups()[0].withBackground);
  EXPECT_FALSE(services_.popups()[0].closeButton);
  scene_->ShowReconnectScreen();
  EXPECT_FALSE(ReconnectShowing());
  // In Login mode the same call opens no popup and goes to the login scene's buttons instead.
  SceneLoader::SetCurGameMode(GameMode::Login);
  services_.popups().clear();
  scene_->DisconnectedGame();
  EXPECT_EQ(login_->Count("ShowSocialLoginButtons:11"), 1);
}

// The return has two waits. The select scene is unloaded at once, logout and disconnect have
// happened by 0.35 seconds, and the login scene is loaded by 0.7.
TEST_F(MainSceneTest, ReturnFromSelectUnloadsWaitsAndLoadsLogin) {
  StartUp();
  SceneLoader::Load(GameMode::SelectCharacter);
  // Frozen so that a wait on scaled time would never end and the test would fail.
  engine::Time::SetTimeScale(0.0f);  // real-time waits still end
  scene_->GoToLoginAndSocialLogOut();
  scene_->GoToLoginAndSocialLogOut();  // ignored while one runs
  EXPECT_EQ(backend_.unloads, 1);
  EXPECT_EQ(device_.Count("Logout"), 0);
  frames.StepSeconds(0.35);
  EXPECT_EQ(device_.Count("Logout(true)"), 1);
  EXPECT_EQ(services_.Disconnects(), 1);
  EXPECT_EQ(SceneLoader::CurGameMode(), GameMode::SelectCharacter);
  frames.StepSeconds(0.35);
  EXPECT_EQ(SceneLoader::CurGameMode(), GameMode::Login);
  EXPECT_EQ(backend_.loaded.back(), "MirelLoginScene");
  EXPECT_FALSE(scene_->isReturningToLogin());
  engine::Time::SetTimeScale(1.0f);
}

// Already in Login, so there is no scene to swap: the scene connects again and shows the buttons,
// and the number of loads stays the same.
TEST_F(MainSceneTest, ReturnInLoginReconnectsWithoutReloading) {
  StartUp();
  const std::size_t loads = backend_.loaded.size();
  scene_->GoToLoginAndSocialLogOut();
  frames.StepSeconds(0.4);
  EXPECT_EQ(services_.Connects(), 1);
  EXPECT_EQ(login_->Count("ShowSocialLoginButtons:00"), 1);
  EXPECT_EQ(backend_.loaded.size(), loads);
}

TEST_F(MainSceneTest, ReturnDuringQuitDoesNothing) {
  StartUp();
  MirelHelper::isApplicationQuit = true;
  scene_->GoToLoginAndSocialLogOut();
  // Longer than the 0.7 seconds within which a normal return is complete, so a return that was
  // merely slow would be noticed.
  frames.StepSeconds(1.0);
  EXPECT_EQ(device_.Count("Logout"), 0);
}

// No exit push arrives in this test, so the quit has to come from the client's own time limit
// after the confirmation.
TEST_F(MainSceneTest, ConfirmedExitPopupQuitsLocallyWithoutAnExitPush) {
  StartUp();
  CoreSessionServices core;
  ScopedFace<ClientCoreFace> coreFace(&core);
  RecordingUIFramework ui;
  ScopedFace<UIFrameworkFace> uiFace(&ui);
  SceneLoader::SetCurGameMode(GameMode::Play);
  MirelUtil::ShowExitPopup();
  ASSERT_EQ(ui.boxes.size(), 1u);
  ui.boxes[0].onConfirm();
  // Stops one second short of the limit, where the app must still be running. The next step goes
  // half a second past it, and exactly one quit is recorded.
  frames.StepSeconds(MirelUtil::ExitQuitTimeout - 1.0);
  EXPECT_FALSE(MirelHelper::isClosingApp());
  frames.StepSeconds(1.5);
  EXPECT_TRUE(MirelHelper::isClosingApp());
  EXPECT_EQ(platform_.quitCount, 1);
}

}  // namespace
