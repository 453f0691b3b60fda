/*
 * Exercises the parts of the main scene that touch the display: phone resolution, drag threshold,
 * lighting, stored language, cover images, screen capture and the reconnect panel. The scene does
 * much of this while its component is being added, so a test first sets the platform, resolution
 * or dots per inch and adds the scene afterwards. Calls to the platform, HUD, shop and UI
 * framework land in recorders, whose counts and flags the tests then read. The helper, scene
 * loader and language values are static, so the fixture resets them around each test. A derived
 * fixture adds a scene in Play with a reconnect panel attached.
 */
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <optional>
#include <string>
#include <utility>

#include "core/MirelClock.h"
#include "core/testing/MainSceneTestBed.h"
#include "core/MirelCommon.h"
#include "core/MirelHelper.h"
#include "core/MirelMainScene.h"
#include "services/FaceSlot.h"
#include "services/testing/RecordingPlatform.h"
#include "core/SceneLoader.h"
#include "core/UIReconnect.h"
#include "data/strings/GameStringData.h"
#include "data/strings/MirelLanguageSetting.h"
#include "engine/core/SceneObject.h"
#include "engine/render/LightmapSettings.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/soft/PngFile.h"
#include "engine/render/soft/ScreenCapture.h"
#include "engine/render/Shader.h"
#include "engine/testing/EngineTest.h"
#include "engine/testing/LogCapture.h"
#include "engine/ui/EventSystem.h"
#include "engine/camera/Screen.h"
#include "engine/ui/Text.h"
#include "services/testing/RecordingCashShop.h"
#include "services/testing/RecordingHud.h"
#include "services/testing/RecordingUIFramework.h"
#include "util/DateTime.h"
#include "services/testing/RecordingStrings.h"

namespace {

using GameMode = MirelCommon::GameMode;

// Deliberately creates no scene in SetUp: the scene reads the platform and screen as it is added,
// so anything set after AddMainScene would come too late for those checks.
class MainSceneScreenTest : public engine::testing::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    MirelHelper::ResetForTests();
    SceneLoader::Reset();
  }
  void TearDown() override {
    // The language values are static and one test changes them, so they are put back here;
    // otherwise the next test would start in Japanese.
    MirelLanguageSetting::_languageApp = std::string();
    GameStringData::_currentLanguage = LanguageType::MAX;
    SceneLoader::Reset();
    MirelHelper::ResetForTests();
    EngineTest::TearDown();
  }
  MirelMainScene* AddMainScene() {
    return engine::SceneObject::Create("MirelMainScene")->AddComponent<MirelMainScene>();
  }

  // Each recorder is declared before the ScopedFace that points at it. Members are destroyed in
  // reverse order, so a face is withdrawn while its recorder still exists; keep that order when
  // adding one.
  MainSceneTestBed services_;
  RecordingPlatform platform_;
  ScopedFace<PlatformFace> platformFace_{&platform_};
  RecordingHud hud_;
  RecordingCashShop shop_;
  ScopedFace<HudFace> hudFace_{&hud_};
  ScopedFace<CashShopFace> shopFace_{&shop_};
};

// Candidates are tried in order: half, then two thirds, then a plain scaling to height 720. A
// candidate must be whole and not too small: 1920x1080 halves to 960x540, which is rejected, and
// two thirds give 1280x720. Heights of 720 or less, such as 1600x700, give no reduced size.
TEST_F(MainSceneScreenTest, ReducedRenderSizeOfPhoneScreens) {
  struct Case {
    float w, h;
    std::optional<std::pair<float, float>> expected;
  };
  const Case cases[] = {
      {2560, 1440, std::pair{1280.0f, 720.0f}},  // halves
      {3000, 1500, std::pair{1500.0f, 750.0f}},  // halves, above 720
      {1920, 1080, std::pair{1280.0f, 720.0f}},  // halves too small: two thirds
      {2436, 1125, std::pair{1624.0f, 750.0f}},  // halves not whole: two thirds
      {1280, 720, std::nullopt},
      {1600, 700, std::nullopt},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(MirelMainScene::ReducedRenderSize(c.w, c.h), c.expected) << c.w << "x" << c.h;
  }
  // Neither fits: scaled to a height of 720.
  const auto scaled = MirelMainScene::ReducedRenderSize(2960, 1441);
  // With 2960x1441 half is 1480x720.5 and two thirds are about 1973.3x960.7, neither whole. The
  // width is therefore 2960 * 720 / 1441, about 1478.97, hence the tolerance instead of an exact
  // comparison.
  ASSERT_TRUE(scaled);
  EXPECT_FLOAT_EQ(scaled->second, 720.0f);
  EXPECT_NEAR(scaled->first, 2960.0f * 720.0f / 1441.0f, 0.01f);
}

TEST_F(MainSceneScreenTest, APhoneLowersItsResolutionOncePerRun) {
  platform_.platform = RuntimePlatform::Android;
  engine::Screen::SetResolution(2560, 1440);
  engine::testing::LogCapture log;
  AddMainScene();
  // No frame has been stepped, so the change belongs to adding the scene and not to its start-up
  // routine. The original size survives in deviceScreenX and deviceScreenY.
  EXPECT_EQ(engine::Screen::width(), 1280);
  EXPECT_EQ(engine::Screen::height(), 720);
  EXPECT_EQ(MirelHelper::deviceScreenX, 2560.0f);
  EXPECT_EQ(MirelHelper::deviceScreenY, 1440.0f);
  EXPECT_TRUE(log.Contains("##### Change Screen 1280x720"));
  EXPECT_EQ(services_.ui.Count("SetChangedScrrenSize(1280,720)"), 1);

  // The screen is put back to full size by hand and a second scene is added in the same run. It
  // must leave the width at 2560 and announce no further change, so the count stays at one.
  engine::Screen::SetResolution(2560, 1440);
  AddMainScene();
  EXPECT_EQ(engine::Screen::width(), 2560);
  EXPECT_EQ(services_.ui.Count("SetChangedScrrenSize(1280,720)"), 1);
}

TEST_F(MainSceneScreenTest, TheDesktopKeepsItsResolution) {
  engine::Screen::SetResolution(2560, 1440);
  AddMainScene();
  EXPECT_EQ(engine::Screen::width(), 2560);
  EXPECT_FALSE(MirelHelper::IsScreenChange);
}

// Separates what is set as the scene is added from what waits for the start-up routine:
// LIGHT_COLOR_FACTOR is still absent at first and has its value once start-up has finished.
TEST_F(MainSceneScreenTest, WakeSetsTheDragThresholdAndTheLighting) {
  engine::Screen::SetDpi(254.0f);
  // The event system has to exist before the scene, since the threshold is checked right after the
  // scene is added, without a frame in between.
  auto* events = engine::SceneObject::Create("EventSystem")->AddComponent<engine::EventSystem>();
  MirelMainScene* scene = AddMainScene();
  EXPECT_EQ(events->pixelDragThreshold(), 20);  // 0.2 cm at 100 dots per cm
  EXPECT_EQ(engine::LightmapSettings::lightmapsMode(), engine::LightmapsMode::NonDirectional);
  EXPECT_TRUE(engine::LightmapSettings::lightmaps().empty());
  EXPECT_EQ(engine::RenderSettings::ambientMode(), engine::AmbientMode::Trilight);
  EXPECT_FLOAT_EQ(engine::RenderSettings::ambientSkyColor().r, 0.9f);
  EXPECT_FLOAT_EQ(engine::RenderSettings::ambientEquatorColor().g, 0.5f);
  EXPECT_FLOAT_EQ(engine::RenderSettings::ambientGroundColor().b, 0.1f);
  EXPECT_FLOAT_EQ(engine::Shader::GetGlobalFloat("GLOBAL_LIGHT_FACTOR"), 1.0f);
  EXPECT_FALSE(engine::Shader::globals().HasFloat("LIGHT_COLOR_FACTOR"));
  ASSERT_TRUE(frames.StepUntil([scene] { return scene->startupFinished(); }));
  EXPECT_FLOAT_EQ(engine::Shader::GetGlobalFloat("LIGHT_COLOR_FACTOR"), 1.0f);
}

TEST_F(MainSceneScreenTest, TheStoredLanguageIsAppliedWhenItParses) {
  MirelLanguageSetting::_languageApp = std::string("kor");
  MirelMainScene::SettingLanguage();
  EXPECT_EQ(GameStringData::_currentLanguage, LanguageType::KOR);
  // A name that does not parse leaves the language already in force, so KOR from the first call
  // stays.
  MirelLanguageSetting::_languageApp = std::string("klingon");
  MirelMainScene::SettingLanguage();
  EXPECT_EQ(GameStringData::_currentLanguage, LanguageType::KOR);
  // A later change of the stored language applies as well.
  MirelLanguageSetting::_languageApp = std::string("jpn");
  MirelMainScene::SettingLanguage();
  EXPECT_EQ(GameStringData::_currentLanguage, LanguageType::JPN);
}

TEST_F(MainSceneScreenTest, TheBlackScreenStartsOffAndTheBlockImageFollowsTheCaller) {
  MirelMainScene* scene = AddMainScene();
  engine::SceneObject* black = engine::SceneObject::Create("Black");
  engine::SceneObject* block = engine::SceneObject::Create("Block");
  scene->SetBlackScreen(black);
  scene->SetBlockImage(block);
  // Nothing has switched the black object off explicitly; handing it to the scene is enough,
  // without a frame.
  EXPECT_FALSE(black->activeSelf());
  scene->ActiveBlockImage(false);
  EXPECT_FALSE(block->activeSelf());
  scene->ActiveBlockImage(true);
  EXPECT_TRUE(block->activeSelf());
}

TEST_F(MainSceneScreenTest, ScreenCaptureGoesBesideTheRootFolderAtTheEndOfTheFrame) {
  // The process id in the folder name keeps test runs going on at the same time out of each
  // other's pictures.
  const std::filesystem::path photos = std::filesystem::temp_directory_path() / ("mirel_main_scene_photos_" + std::to_string(getpid()));
  std::filesystem::remove_all(photos);
  std::filesystem::create_directories(photos);
  engine::Screen::SetResolution(64, 36);
  MirelMainScene* scene = AddMainScene();
  MirelClock::SetNow(*DateTime::FromParts(2026, 5, 1, 9, 7, 3));
  scene->screenShotLock = true;
  // The "current" folder is passed but not created; the picture goes into its parent, which does
  // exist.
  scene->StartRoutine([scene, photos] { return scene->TakeScreenShotCo((photos / "current").string()); });
  frames.Step();
  // The date is padded to eight digits, but the hour is not: 09:07:03 becomes 90703, with minutes
  // and seconds at two digits.
  const std::filesystem::path shot = photos / "Screenshot_20260501_90703.png";
  EXPECT_EQ(engine::ScreenCapture::lastPath(), shot.string());
  EXPECT_EQ(engine::ScreenCapture::requestCount(), 1);
  std::string error;
  const std::optional<engine::RgbaImage> picture = engine::PngFile::Read(shot.string(), error);
  ASSERT_TRUE(picture) << error;
  EXPECT_EQ(picture->width(), 64);
  // The lock set before the routine started is released by the routine itself once the capture is
  // done.
  EXPECT_FALSE(scene->screenShotLock);
  std::filesystem::remove_all(photos);
}

// Starts in Play, because the panel hides itself in other modes, and clears the recorded HUD calls
// so that counts cover the test body alone.
class ReconnectPanelTest : public MainSceneScreenTest {
 protected:
  void SetUp() override {
    MainSceneScreenTest::SetUp();
    scene_ = AddMainScene();
    reconnect_ = UIReconnect::Create(nullptr);
    scene_->SetReconnectPanel(reconnect_);
    SceneLoader::SetCurGameMode(GameMode::Play);
    hud_.calls.clear();
  }
  bool ReconnectAllowed() const { return hud_.withheld.count(HudFace::ActiveSetType::RECONNECT) == 0; }
  MirelMainScene* scene_ = nullptr;
  UIReconnect* reconnect_ = nullptr;
  RecordingStrings stringsDouble_;
  ScopedFace<StringsFace> stringsDoubleFace{&stringsDouble_};
};

// Showing withholds the RECONNECT set type at the HUD and hiding gives it back. The second show
// must not withhold again, so the recorded call is counted and not merely looked for.
TEST_F(ReconnectPanelTest, ShowAndHideHoldBackTheSleepModeAndUseTheCanvas) {
  scene_->ShowReconnectScreen();
  EXPECT_TRUE(reconnect_->IsShow());
  EXPECT_TRUE(scene_->IsLoadingTimer());
  EXPECT_TRUE(reconnect_->blackImage()->activeSelf());
  EXPECT_EQ(reconnect_->label()->text(), "W!System_Reconnect");
  EXPECT_FALSE(ReconnectAllowed());
  scene_->ShowReconnectScreen();  // already shown
  EXPECT_EQ(hud_.Count("SetActiveSetType(false,32)"), 1);
  EXPECT_TRUE(reconnect_->IsUseCanvas());

  // Set after the panel was shown, so the label keeps its plain text; what matters here is that
  // hiding clears the flag.
  shop_.isPurchasing = true;
  scene_->HideReconnectScreen();
  EXPECT_FALSE(reconnect_->IsShow());
  EXPECT_FALSE(reconnect_->blackImage()->activeSelf());
  EXPECT_FALSE(shop_.isPurchasing);  // an interrupted purchase ends with it
  EXPECT_TRUE(ReconnectAllowed());
  EXPECT_FALSE(reconnect_->IsUseCanvas());
}

// The label is chosen when the panel is shown, so the purchase flag has to be set before Show.
TEST_F(ReconnectPanelTest, APurchaseInProgressSaysSo) {
  shop_.isPurchasing = true;
  reconnect_->Show();
  EXPECT_EQ(reconnect_->label()->text(), "W!cash_ui_purchase_disconnect");
}

TEST_F(ReconnectPanelTest, TheDisconnectPopupKeepsThePanelHidden) {
  scene_->DisconnectedGame();  // in Play: the disconnect popup
  ASSERT_EQ(services_.popups().size(), 1u);
  scene_->ShowReconnectScreen();
  EXPECT_FALSE(reconnect_->IsShow());
}

// The panel watches the game mode in its frame update. While waiting in Play its state is -1;
// after the mode changes, one frame takes it to 0 and lifts the hold on RECONNECT.
TEST_F(ReconnectPanelTest, ThePanelHidesItselfOutsidePlay) {
  frames.Step();
  EXPECT_EQ(reconnect_->state(), -1);  // in Play it waits to be shown
  reconnect_->Show();
  SceneLoader::SetCurGameMode(GameMode::SelectCharacter);
  frames.Step();
  EXPECT_EQ(reconnect_->state(), 0);
  EXPECT_TRUE(ReconnectAllowed());
}

}  // namespace
