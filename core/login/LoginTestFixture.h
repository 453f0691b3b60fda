#pragma once
// The shared fixture of the login scene's tests (test-only header): a clean
// engine on the manual clock, the recording stand-ins of the services and
// of the sound manager (present), a scripted connector, and a loopback
// server for the versions file.

#include <gtest/gtest.h>
#include <httplib.h>

#include <atomic>
#include <chrono>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <thread>

#include "core/ClientBuildVersion.h"
#include "core/MirelDimensionManager.h"
#include "core/MirelHelper.h"
#include "core/MirelMainSceneContext.h"
#include "core/RemoteVersions.h"
#include "core/SceneLoader.h"
#include "services/ISocialService.h"
#include "services/FaceSlot.h"
#include "services/testing/RecordingActors.h"
#include "services/testing/RecordingInputCamera.h"
#include "services/testing/RecordingWorld.h"
#include "platform/LoginManager.h"
#include "platform/PlatformServices.h"
#include "core/login/MirelLoginScene.h"
#include "data/rows/GameDimensionData.h"
#include "engine/io/Paths.h"
#include "engine/io/Prefs.h"
#include "engine/testing/EngineTest.h"
#include "net/connector/records/login.pb.h"
#include "services/ConnectorFace.h"
#include "net/connector/AgentTypes.h"
#include "net/session/MirelNetwork.h"
#include "net/session/MirelNetworkFieldServer.h"
#include "net/session/MirelSessionSettings.h"
#include "net/connector/records/movement.pb.h"
#include "services/testing/RecordingConnector.h"
#include "tools/devserver/http/DevHttpSite.h"
#include "services/testing/RecordingPlatform.h"
#include "services/testing/RecordingCashShop.h"
#include "services/testing/RecordingHud.h"
#include "services/testing/RecordingUIFramework.h"
#include "services/testing/RecordingWidgets.h"
#include "ui/framework/MirelCanvasScalerControl.h"
#include "services/testing/RecordingSettings.h"

namespace logintest {

using namespace std::chrono_literals;

// A connector whose region list a test sets.
class RegionPort : public RecordingConnector {
 public:
  std::vector<std::string> RegionName() override { return regions; }
  std::vector<std::string> regions{"GB"};
};

// A social sign-in service that answers as the test says; with `hold` it
// keeps the answer back until Answer().
class HeldSocialService : public ISocialService {
 public:
  explicit HeldSocialService(SOCIAL_LOGIN_TYPE type) : type_(type) {}
  SOCIAL_LOGIN_TYPE SocialLoginType() const override { return type_; }
  bool IsLogging() const override { return logging; }
  bool IsLogined() const override { return logined; }
  void SocialLogin(LoginCallback onResult) override {
    ++logins;
    pending = std::move(onResult);
    if (!hold) Answer();
  }
  void Answer() {
    if (!pending) return;
    SocialLoginResult r;
    r.Result = result;
    r.Success = result == LOGIN_RESULT::LOGIN_OK || result == LOGIN_RESULT::LOGIN_ALREADY_OK;
    r.AccessToken = "token";
    r.UserID = "user-1";
    logined = r.Success;
    auto cb = std::move(pending);
    pending = nullptr;
    cb(r);
  }
  void Logout() override {
    ++logouts;
    logined = false;
  }
  void ReInit() override { ++reinits; }
  std::string AccessToken() const override { return "token"; }
  std::string UserId() const override { return "user-1"; }

  bool logging = false;
  bool logined = false;
  bool hold = false;
  LOGIN_RESULT result = LOGIN_RESULT::LOGIN_OK;
  LoginCallback pending;
  int logins = 0, logouts = 0, reinits = 0;

 private:
  SOCIAL_LOGIN_TYPE type_;
};

// The platform of the login tests: the real sign-in registry and login
// manager (PlatformServices) behind the recording double, which notes the
// sign-in calls and keeps the sound, terms and attribution calls.
class LoginTestPlatform : public RecordingPlatform {
 public:
  LoginTestPlatform() { Reset(); }
  PlatformServices& Real() { return *real_; }
  LoginManager& Login() { return real_->Login(); }
  // Back to a fresh registry and login manager, whose stand-ins keep their
  // secrets in a folder of the test's own.
  void Reset() {
    real_.reset();
    const std::filesystem::path dir = engine::Paths::TempDir() / "login-test-platform";
    std::filesystem::remove_all(dir);
    real_ = std::make_unique<PlatformServices>(dir);
    signIn = real_.get();
    fakes_.clear();
  }
  // A test's own service of a type: the screen finds it in place of the
  // stand-in of that type.
  void Add(std::shared_ptr<ISocialService> service) {
    fakes_[service->SocialLoginType()] = service;
    real_->Social().Register(std::move(service));
  }
  std::shared_ptr<ISocialService> GetSoicalService(SOCIAL_LOGIN_TYPE type) override {
    if (auto it = fakes_.find(type); it != fakes_.end()) return it->second;
    return RecordingPlatform::GetSoicalService(type);
  }
  // The terms popup is not the sign-in's: the double keeps its actions.
  void ShowTermPopup(std::function<void()> onClose, std::function<void()> onStart) override {
    Note("ShowTermPopup");
    termClose = std::move(onClose);
    termStart = std::move(onStart);
  }
  // A test attaches a service without a game login through `attached`.
  std::shared_ptr<ISocialService> AttachedSocialService() override {
    return attached ? attached : real_->AttachedSocialService();
  }

 private:
  std::unique_ptr<PlatformServices> real_;
  std::map<SOCIAL_LOGIN_TYPE, std::shared_ptr<ISocialService>> fakes_;
};

class LoginTest : public engine::testing::EngineTest {
 protected:
  static constexpr int kBaseVersion = 12;

  void SetUp() override {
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
    site_.Route("GET", "/versions.json", [this](const httplib::Request&, httplib::Response& r) {
      ++requests_;
      if (failing_) {
        r.status = 500;
        return;
      }
      r.set_content(versionsBody, "application/json");
    });
    std::string error;
    ASSERT_TRUE(site_.Start(0, &error)) << error;
    MirelHelper::DownloadURL = site_.BaseUrl();
    MirelHelper::SetInstallAssetBundlePath(dir_.string());
    ClientBuildVersion::ReadText(R"({"baseVersion":12})");
  }

  void TearDown() override {
    RemoteVersions::ClearVariablesSingleton();
    MirelDimensionManager::ClearVariablesSingleton();
    frames.Step();
    site_.Stop();
    GameDimensionData::CachesDic.clear();
    MirelMainSceneContext::Default().Reset();
    MirelNetworkFieldServer::_ON_SC_LOGIN_RESULT_CALLBACK = nullptr;
    MirelNetwork::ClearVariables();
    MirelSessionSettings::Reset();
    ClientBuildVersion::Reset();
    SceneLoader::Reset();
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

  // Frames on the manual clock while the loopback server answers.
  bool StepUntil(const std::function<bool()>& done, int maxFrames = 3000) {
    for (int i = 0; i < maxFrames && !done(); ++i) {
      frames.Step();
      std::this_thread::sleep_for(std::chrono::microseconds(300));
    }
    return done();
  }

  // The versions file downloaded once, as the launcher leaves it.
  void LoadVersions() {
    std::optional<bool> result;
    RemoteVersions::MakeInstance()->RefreshVersions(false, 1, [&](bool ok) { result = ok; });
    ASSERT_TRUE(StepUntil([&] { return result.has_value(); }));
  }

  // Message boxes: the last one shown, and pressing its buttons.
  UIFrameworkFace::MessageBox& LastBox() {
    EXPECT_FALSE(popups.boxes.empty());
    return popups.boxes.back();
  }
  void Confirm() {
    auto box = LastBox();
    popups.boxes.pop_back();
    if (box.onConfirm) box.onConfirm();
  }
  void Retry() {
    auto box = LastBox();
    popups.boxes.pop_back();
    ASSERT_TRUE(static_cast<bool>(box.onCancel));
    if (box.onCancel) box.onCancel();
  }

  std::shared_ptr<HeldSocialService> AddService(SOCIAL_LOGIN_TYPE type) {
    auto service = std::make_shared<HeldSocialService>(type);
    platform.Add(service);
    return service;
  }

  LoginTestPlatform platform;
  RecordingPlatform& audio = platform;
  ScopedFace<PlatformFace> platformFace{&platform};
  RecordingPlatform& device = platform;  // the device: platform, links, quits
  // Top messages (HUD) and the model view (widgets).
  RecordingHud hud;
  ScopedFace<HudFace> hudFace{&hud};
  RecordingWidgets widgets;
  ScopedFace<WidgetsFace> widgetsFace{&widgets};
  // The device set-up the login asks of the settings.
  RecordingSettings settings;
  ScopedFace<SettingsFace> settingsFace{&settings};
  static int CanvasScalers() { return MirelCanvasScalerControl::getDefault()->Count(); }
  // The message boxes shown through the UI framework.
  RecordingUIFramework popups;
  ScopedFace<UIFrameworkFace> popupsFace{&popups};
  RecordingWorld world;
  RecordingInputCamera cutScene;
  // No player in the login scene (the sound listener asks).
  RecordingActors actors;
  ScopedFace<ActorsFace> actorsFace{&actors};
  RecordingCashShop shop;
  ScopedFace<CashShopFace> shopFace{&shop};
  RegionPort port;
  std::string versionsBody = R"({"versions":[{"client_version":12,"maintenance":0,"dev_login":1}]})";
  std::atomic<int> requests_{0};
  std::atomic<bool> failing_{false};
  // The dimension list requests sent so far.
  int DimensionRequests() const { return static_cast<int>(port.SentOf<KVNF::cs_dimension_info_req>().size()); }
  std::filesystem::path dir_;
  devserver::DevHttpSite site_;
};

}  // namespace logintest
