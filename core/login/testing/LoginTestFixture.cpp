/*
 * Gives each login test a fresh set of doubles, its own temporary folder and a local versions
 * server. The constructor makes the doubles; SetUp installs those without a scoped face, starts
 * the server and points the download address at it. Tests then drive frames with StepUntil and
 * press message boxes through Confirm and Retry. TearDown resets statics and slots, since these
 * outlive the fixture object.
 */
#include "core/login/testing/LoginTestFixture.h"

#include <gtest/gtest.h>

#include <optional>
#include <thread>

#include "core/ClientBuildVersion.h"
#include "core/MirelDimensionManager.h"
#include "core/MirelHelper.h"
#include "core/MirelMainSceneContext.h"
#include "core/RemoteVersions.h"
#include "core/SceneLoader.h"
#include "core/login/MirelLoginScene.h"
#include "core/login/testing/HeldSocialService.h"
#include "core/login/testing/LoginTestPlatform.h"
#include "core/login/testing/LoginVersionsSite.h"
#include "core/login/testing/RegionPort.h"
#include "data/rows/GameDimensionData.h"
#include "engine/io/Paths.h"
#include "engine/io/Prefs.h"
#include "net/connector/records/login.pb.h"
#include "net/connector/records/movement.pb.h"
#include "net/session/MirelNetwork.h"
#include "net/session/MirelNetworkFieldServer.h"
#include "net/session/MirelSessionSettings.h"
#include "services/FaceSlot.h"
#include "services/testing/RecordingActors.h"
#include "services/testing/RecordingCashShop.h"
#include "services/testing/RecordingHud.h"
#include "services/testing/RecordingInputCamera.h"
#include "services/testing/RecordingSettings.h"
#include "services/testing/RecordingUIFramework.h"
#include "services/testing/RecordingWidgets.h"
#include "services/testing/RecordingWorld.h"
#include "ui/framework/MirelCanvasScalerControl.h"

namespace logintest {

// Each face is declared after the double it points to: members are destroyed in reverse order, so
// the face goes before its double. world, cutScene and port have no scoped face and are installed
// in SetUp instead.
struct LoginTest::Doubles {
  LoginTestPlatform platform;
  ScopedFace<PlatformFace> platformFace{&platform};
  RecordingHud hud;
  ScopedFace<HudFace> hudFace{&hud};
  RecordingWidgets widgets;
  ScopedFace<WidgetsFace> widgetsFace{&widgets};
  RecordingSettings settings;
  ScopedFace<SettingsFace> settingsFace{&settings};
  RecordingUIFramework popups;
  ScopedFace<UIFrameworkFace> popupsFace{&popups};
  RecordingWorld world;
  RecordingInputCamera cutScene;
  RecordingActors actors;
  ScopedFace<ActorsFace> actorsFace{&actors};
  RecordingCashShop shop;
  ScopedFace<CashShopFace> shopFace{&shop};
  RegionPort port;
  LoginVersionsSite site;
};

// doubles_ is declared before the references in the class, so it is built by the time they bind to
// its members. platform, audio and device all refer to the same LoginTestPlatform.
LoginTest::LoginTest()
    : doubles_(std::make_unique<Doubles>()),
      platform(doubles_->platform),
      audio(doubles_->platform),
      device(doubles_->platform),
      hud(doubles_->hud),
      widgets(doubles_->widgets),
      settings(doubles_->settings),
      popups(doubles_->popups),
      world(doubles_->world),
      cutScene(doubles_->cutScene),
      actors(doubles_->actors),
      shop(doubles_->shop),
      port(doubles_->port) {}

LoginTest::~LoginTest() = default;

void LoginTest::SetUp() {
  EngineTest::SetUp();
  MirelHelper::ResetForTests();
  dir_ = engine::Paths::TempDir() /
         ("login-" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
  std::filesystem::remove_all(dir_);
  std::filesystem::create_directories(dir_);
  engine::Prefs::Instance().Load(dir_ / "prefs.json");
  FaceSlot<WorldFace>::Provide(&world);
  FaceSlot<InputCameraFace>::Provide(&cutScene);
  FaceSlot<ConnectorFace>::Provide(&port);
  MirelNetwork::IsConnect = true;
  std::string error;
  ASSERT_TRUE(doubles_->site.Start(
      [this]() -> std::optional<std::string> {
        // The request is counted whether or not it fails. The empty optional below becomes a 500
        // reply, which is how a test simulates a broken download.
        ++requests_;
        if (failing_) return std::nullopt;
        return versionsBody;
      },
      &error))
      << error;
  // Read after Start, because the port is chosen there.
  MirelHelper::DownloadURL = doubles_->site.BaseUrl();
  MirelHelper::SetInstallAssetBundlePath(dir_.string());
  // The same 12 as client_version in the default versionsBody and as kBaseVersion; the three have
  // to change together.
  ClientBuildVersion::ReadText(R"({"baseVersion":12})");
}

void LoginTest::TearDown() {
  RemoteVersions::ClearVariablesSingleton();
  MirelDimensionManager::ClearVariablesSingleton();
  frames.Step();
  doubles_->site.Stop();
  GameDimensionData::CachesDic.clear();
  MirelMainSceneContext::Default().Reset();
  MirelNetworkFieldServer::_ON_SC_LOGIN_RESULT_CALLBACK.Clear();
  MirelNetwork::ClearVariables();
  MirelSessionSettings::Reset();
  ClientBuildVersion::Reset();
  SceneLoader::Reset();
  // The slots hold plain pointers into doubles_, so they are emptied while the doubles still
  // exist.
  FaceSlot<ConnectorFace>::Provide(nullptr);
  FaceSlot<WorldFace>::Provide(nullptr);
  FaceSlot<InputCameraFace>::Provide(nullptr);
  MirelCanvasScalerControl::ReleaseDefault();
  MirelHelper::ResetForTests();
  MirelHelper::DownloadURL = "http://127.0.0.1:8080";
  MirelHelper::isSupportPostEffect = true;
  MirelHelper::isFacebookButton = false;
  MirelLoginScene::TunnelOpenWaitSeconds = 10.0f;
  MirelLoginScene::LoginTimeOutSeconds = 60.0f;
  engine::Prefs::Instance().Load(dir_ / "none.json");
  EngineTest::TearDown();
  std::filesystem::remove_all(dir_);
}

// done is checked before each frame and once more at the end, so it must be free of side effects.
// A condition that comes true in the last frame still counts.
bool LoginTest::StepUntil(const std::function<bool()>& done, int maxFrames) {
  for (int i = 0; i < maxFrames && !done(); ++i) {
    frames.Step();
    // The engine clock is manual but the server answers in real time, so each frame gives it 300
    // microseconds; the default 3000 frames wait at least 0.9 seconds.
    std::this_thread::sleep_for(std::chrono::microseconds(300));
  }
  return done();
}

void LoginTest::LoadVersions() {
  std::optional<bool> result;
  RemoteVersions::MakeInstance()->RefreshVersions(false, 1, [&](bool ok) { result = ok; });
  ASSERT_TRUE(StepUntil([&] { return result.has_value(); }));
}

UIFrameworkFace::MessageBox& LoginTest::LastBox() {
  EXPECT_FALSE(popups.boxes.empty());
  return popups.boxes.back();
}

void LoginTest::Confirm() {
  // A copy, since pop_back destroys the element LastBox refers to. The box is removed before its
  // action runs, so that a box opened by that action stays as the last one.
  auto box = LastBox();
  popups.boxes.pop_back();
  if (box.onConfirm) box.onConfirm();
}

void LoginTest::Retry() {
  auto box = LastBox();
  popups.boxes.pop_back();
  ASSERT_TRUE(static_cast<bool>(box.onCancel));
  if (box.onCancel) box.onCancel();
}

std::shared_ptr<HeldSocialService> LoginTest::AddService(SOCIAL_LOGIN_TYPE type) {
  auto service = std::make_shared<HeldSocialService>(type);
  platform.Add(service);
  return service;
}

int LoginTest::CanvasScalers() { return MirelCanvasScalerControl::getDefault()->Count(); }

int LoginTest::DimensionRequests() const {
  return static_cast<int>(port.SentOf<KVNF::cs_dimension_info_req>().size());
}

}  // namespace logintest
