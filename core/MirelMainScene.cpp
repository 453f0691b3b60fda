#include "core/MirelMainScene.h"

#include "core/ClientBuildVersion.h"
#include "core/MainSceneServices.h"
#include "core/MirelCommon.h"
#include "core/MirelHelper.h"
#include "core/RemoteVersions.h"
#include "core/SceneLoader.h"
#include "net/session/MirelNetwork.h"
#include "engine/core/Layers.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "util/GameStringService.h"
#include "util/MirelTimerEvent.h"
#include "util/MirelUtil.h"

namespace {

constexpr const char* kTag = "MirelMainScene";
using GameMode = MirelCommon::GameMode;

std::string ReplaceEscapedNewlines(std::string text) {
  for (std::size_t at = text.find("\\n"); at != std::string::npos; at = text.find("\\n", at + 1)) {
    text.replace(at, 2, "\n");
  }
  return text;
}

// Device ids are personal data: the log shows whether one is known, never
// any part of it.
std::string Masked(const std::string& id) { return id.empty() ? "(none)" : "(set)"; }

}  // namespace

MirelMainScene::MirelMainScene()
    : disconnectPopupGuid_(MirelUtil::GetGuidHashString()), resumeReconnectGuid_(MirelUtil::GetGuidHashString()) {}

std::int64_t MirelMainScene::SystemNowSeconds() { return MirelHelper::TotalSeconds(DateTime::UtcNow()); }

void MirelMainScene::Awake() {
  MainSceneServices::Get().InitializeGameDB();
  MirelHelper::mirelMainScene = this;
  MirelHelper::CharacterLayer = engine::Layers::NameToLayer("Character");
  MirelHelper::CharacterTLayer = engine::Layers::NameToLayer("CharacterT");
  MirelHelper::EnemyTargetOutLineLayer = engine::Layers::NameToLayer("EnemyTargetOutLine");
  MirelHelper::WalkableGroundLayer = engine::Layers::NameToLayer("WalkableGround");
  MirelHelper::TransparentFX = engine::Layers::NameToLayer("TransparentFX");
}

void MirelMainScene::Start() {
  StartRoutine([this]() { return StartUp(); });
}

engine::Routine MirelMainScene::StartUp() {
  MainSceneServices& services = MainSceneServices::Get();
  co_await engine::NextFrame();
  services.InitPushBridge();
  const double giveUpAt = engine::Time::realtimeSinceStartup() + PushBridgeTimeoutSeconds;
  co_await engine::Until([&services, giveUpAt] {
    return services.IsPushBridgeInitialized() || engine::Time::realtimeSinceStartup() >= giveUpAt;
  });
  if (!services.IsPushBridgeInitialized()) {
    engine::Log::Warning(kTag, "the push bridge did not initialise in {} s; going on without it",
                         PushBridgeTimeoutSeconds);
  }
  services.CreateManagers();
  services.RegisterHandlers();
  MirelNetwork::AssignMethod(this);
  MirelHelper::gaid = services.AdvertisingId();
  MirelHelper::adid = services.DeviceUniqueId();
  engine::Log::Info(kTag, "MirelHelper.gaid - {}", Masked(MirelHelper::gaid));
  engine::Log::Info(kTag, "MirelHelper.adid - {}", Masked(MirelHelper::adid));
  services.InitUI();
  SceneLoader::SetCurGameMode(GameMode::Login);
  MirelHelper::mirelLoginSceneInstance = SceneLoader::backend().LoadScene("MirelLoginScene");
  startupFinished_ = true;
}

void MirelMainScene::Update() {
  if (MirelHelper::isApplicationQuit) return;
  // The wall clock counts unscaled time, so that a time scale of 0 never
  // freezes it (nor the log stamps and pause measurement that read it).
  MirelHelper::UpdateClock(engine::Time::realtimeSinceStartup(), engine::Time::unscaledDeltaTime());
  MirelTimerEvent::Update();
  MainSceneServices::Get().UpdateFrame();
}

void MirelMainScene::OnDestroy() {
  if (MirelHelper::mirelMainScene.Get() == this) MirelHelper::mirelMainScene = nullptr;
  MirelNetwork::RemoveMethod(this);
  MainSceneServices::Get().CleanupGameDB();
}

void MirelMainScene::OnApplicationQuit() {
  engine::Log::Info(kTag, "MirelMainScene.OnApplicationQuit");
  MirelHelper::isApplicationQuit = true;
  MirelTimerEvent::Clear();
  MainSceneServices::Get().StopNetworkUpdate();
  engine::Log::Info(kTag, "Finished MirelMainScene.OnApplicationQuit");
}

void MirelMainScene::OnApplicationPause(bool pause) {
  if (MirelHelper::isClosingApp()) return;
  if (!MirelHelper::isLauncherMode()) {
    DoApplicationPause(pause);
    return;
  }
  engine::Log::Info(kTag, "OnApplicationPause: {}", pause ? "True" : "False");
  if (pause) {
    // The system clock, not the cached wall clock: the cache may not have
    // been refreshed since the app came back.
    _SavePauseTime = SystemNowSeconds();
    engine::Log::Info(kTag, "SavePauseTime: {}", _SavePauseTime);
    DoApplicationPause(pause);
    return;
  }
  if (MirelHelper::isReserveApplicationQuit) {
    MirelHelper::CloseApp();
    return;
  }
  MirelHelper::isRecheckVersion = false;
  const std::int64_t away = SystemNowSeconds() - _SavePauseTime;
  engine::Log::Info(kTag, "DiffPauseTime: {} min", away / 60);
  if (away >= MAX_PAUSE_TIME * 60) {
    MirelHelper::isRecheckVersion = true;
    MainSceneServices::Get().StartIndicator();
    StartRoutine([this, pause]() { return RecheckVersion(pause); });
    return;
  }
  DoApplicationPause(pause);
}

void MirelMainScene::DoApplicationPause(bool pause) {
  MainSceneServices& services = MainSceneServices::Get();
  if (!pause && SceneLoader::CurGameMode() != GameMode::Login && services.HasSocialService()) {
    services.ReInitSocialService();
  }
  if (SceneLoader::CurGameMode() != GameMode::Play) return;
  if (pause) {
    if (!MirelHelper::IsNotShowReconnect) services.Disconnect();
    return;
  }
  if (!MirelHelper::IsPlayingAds && !MirelHelper::IsNotShowReconnect) {
    services.ResetDisconnectTimer();
    ShowReconnectScreen();
  }
  services.Connect();
}

engine::Routine MirelMainScene::RecheckVersion(bool pause) {
  MainSceneServices& services = MainSceneServices::Get();
  ShowReconnectScreen();
  co_await engine::NextFrame();
  std::optional<bool> result;
  RemoteVersions::MakeInstance()->RefreshVersions(false, 5, [&result](bool ok) { result = ok; });
  co_await engine::Until([&result] { return result.has_value(); });
  std::string text;
  std::function<void()> before;
  if (*result) {
    engine::Log::Info(kTag, "OnApplicationPause_Successed_Download_Version");
    const versions* record = RemoteVersions::MakeInstance()->GetVerisonData(ClientBuildVersion::GetBaseVersion());
    if (record && record->maintenance < 1 && record->update_status != 2) {
      engine::Log::Info(kTag, ">> OK. SAME CLIENT VERSION");
      MirelHelper::isRecheckVersion = false;
      services.StopIndicator();
      HideReconnectScreen();
      DoApplicationPause(pause);
      co_return;
    }
    if (!record || record->update_status == 2) {
      // No record for this build means it is no longer served.
      engine::Log::Info(kTag, "Client Must Download...!!");
      text = ReplaceEscapedNewlines(GameStringService::Text("system_must_update"));
      const std::string marketUrl = record ? record->market_url : std::string();
      before = [marketUrl] { MirelHelper::OpenURL(MirelHelper::GetAppStoreURL(marketUrl)); };
    } else {
      engine::Log::Info(kTag, "Maintenance is TRUE");
      text = GameStringService::Text("systemMsg_Notice_check");
    }
  } else {
    engine::Log::Error(kTag, "OnApplicationPause_Failed_Download_Version");
    text = GameStringService::Text("systemMsg_Login_Fail");
  }
  services.StopIndicator();
  HideReconnectScreen();
  co_await engine::NextFrame();
  MainSceneServices::Popup popup;
  popup.text = text;
  popup.onConfirm = [this, before] {
    if (before) before();
    // DefferedCloseApp: the app quits one second after the button.
    StartRoutine([]() -> engine::Routine {
      co_await engine::RealSeconds(1.0);
      MirelHelper::CloseApp();
    });
  };
  services.ShowPopup(std::move(popup));
}

void MirelMainScene::ShowReconnectScreen() {
  engine::Log::Info(kTag, "ShowReconnectScreen");
  MainSceneServices& services = MainSceneServices::Get();
  services.StopIndicator();
  if (services.IsPopup(disconnectPopupGuid_)) return;
  services.LeaveSleepMode();
  if (!services.IsReconnectShowing()) services.ShowReconnectPanel();
}

void MirelMainScene::HideReconnectScreen() {
  engine::Log::Info(kTag, "HideReconnectScreen");
  MainSceneServices& services = MainSceneServices::Get();
  if (services.IsReconnectShowing()) services.HideReconnectPanel();
}

bool MirelMainScene::IsLoadingTimer() { return MainSceneServices::Get().IsReconnectShowing(); }

void MirelMainScene::GoToLoginAndSocialLogOut() {
  if (MirelHelper::isApplicationQuit || MirelHelper::isClosingApp()) return;
  if (returningToLogin_) {
    engine::Log::Info(kTag, "a return to login is already under way");
    return;
  }
  MainSceneServices& services = MainSceneServices::Get();
  if (services.IsDownloading()) services.ForceStopDownloads();
  returningToLogin_ = true;
  StartRoutine([this]() { return ReturnToLogin(); });
}

engine::Routine MirelMainScene::ReturnToLogin() {
  MainSceneServices& services = MainSceneServices::Get();
  // Real-time waits: the return must also finish while the game's time
  // scale is 0.
  const int mode = SceneLoader::CurGameMode();
  if (mode == GameMode::SelectCharacter || mode == GameMode::Play) {
    SceneLoader::UnLoad(mode);
    co_await engine::RealSeconds(0.3);
  }
  services.ClearPopupNotifications();
  if (services.HasLoginManager()) services.Logout();
  services.Disconnect();
  MirelHelper::CurrentLoginType = LoginType::NONE;
  services.ResetDimensions();
  co_await engine::RealSeconds(0.3);
  returningToLogin_ = false;
  if (SceneLoader::CurGameMode() == GameMode::Login) {
    services.Connect();
    services.ShowSocialLoginButtons(false, false);
  } else {
    SceneLoader::Load(GameMode::Login);
  }
}

void MirelMainScene::DisconnectedGame() {
  MainSceneServices& services = MainSceneServices::Get();
  if (services.IsPopup(disconnectPopupGuid_)) return;
  const int mode = SceneLoader::CurGameMode();
  if (mode == GameMode::Login) {
    services.ShowSocialLoginButtons(true, true);
    return;
  }
  if (mode != GameMode::SelectCharacter && mode != GameMode::Play) return;
  HideReconnectScreen();
  services.StopIndicator();
  MainSceneServices::Popup popup;
  popup.text = GameStringService::Text("UI_loginDisconnect");
  popup.guid = disconnectPopupGuid_;
  popup.onConfirm = [this] { GoToLoginAndSocialLogOut(); };
  popup.onClose = [this] { GoToLoginAndSocialLogOut(); };
  services.ShowPopup(std::move(popup));
}
