#include "app/DeveloperAutoPilot.h"

#include "core/MirelHelper.h"
#include "core/lobby/UILobbyMain.h"
#include "core/login/MirelLoginScene.h"
#include "launcher/MirelLauncher.h"
#include "launcher/MirelLauncher2.h"
#include "launcher/UIAlramPanel.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/SceneObject.h"
#include "engine/input/Input.h"
#include "engine/input/ManualInputSource.h"
#include "input/MirelTouchDpadControl.h"
#include "input/UITouchDPad.h"
#include "core/play/MirelPlayScene.h"

namespace {
constexpr const char* kTag = "AutoPilot";
}

DeveloperAutoPilot* DeveloperAutoPilot::Create(std::string accountId) {
  engine::SceneObject* object = engine::SceneObject::Create("DeveloperAutoPilot");
  engine::Object::DontDestroyOnLoad(object);
  DeveloperAutoPilot* pilot = object->AddComponent<DeveloperAutoPilot>();
  pilot->accountId_ = std::move(accountId);
  return pilot;
}

void DeveloperAutoPilot::Update() {
  DriveLauncher();
  DriveLogin();
  DriveLobby();
  DriveField();
}

void DeveloperAutoPilot::DriveField() {
  MirelPlayScene* scene = MirelPlayScene::Current();
  if (scene == nullptr || walkedScene_.Get() == scene || !UITouchDPad::Current()) return;
  MirelTouchDpadControl& dpad = *MirelTouchDpadControl::getDefault();
  if (!dpad.IsCanDpad() || !dpad.IsCanAheadMove()) return;
  walkedScene_ = engine::Ref<engine::Behaviour>(scene);
  StartRoutine([this]() { return WalkWithThePad(); });
}

engine::Routine DeveloperAutoPilot::WalkWithThePad() {
  constexpr int kFinger = 9;
  constexpr double kWalkSeconds = 1.5;
  UITouchDPad* pad = UITouchDPad::Current();
  if (!pad) co_return;
  const engine::Vector3 home = pad->homePosition;
  engine::ManualInputSource& touches = engine::Input::manualSource();
  engine::Log::Info(kTag, "walking with the move pad");
  touches.BeginTouch(kFinger, {home.x, home.y});
  co_await engine::Frames(2);
  touches.MoveTouch(kFinger, {home.x, home.y + 96.0f});
  co_await engine::Seconds(kWalkSeconds);
  touches.EndTouch(kFinger);
  engine::Log::Info(kTag, "walked with the move pad");
}

void DeveloperAutoPilot::DriveLauncher() {
  UIAlramPanel* box = nullptr;
  if (MirelLauncher* first = MirelLauncher::Current(); first && first->IsConfirmingDownload()) {
    box = first->uiAlramPanel.Get();
  } else if (MirelLauncher2* second = MirelLauncher2::Current(); second && second->IsConfirmingDownload()) {
    box = second->_AlramPanel.Get();
  }
  if (box == nullptr || !box->sceneObject()->activeSelf()) return;
  engine::Log::Info(kTag, "download accepted");
  box->OnClickedRight();
}

void DeveloperAutoPilot::DriveLogin() {
  MirelLoginScene* login = MirelLoginScene::Current();
  if (login == nullptr || !login->isActiveAndEnabled()) return;
  // The sign-in buttons show and work once the field tunnel is open.
  constexpr int kTunnelOpened = 2;
  const bool buttonsShown = login->loginSceneState() == MirelLoginScene::LoginSceneState::WAIT_TOUCH_LOGINBUTTON;
  if (signedInScene_.Get() != login && buttonsShown && login->IsOpenedTunnel() == kTunnelOpened &&
      !login->IsPlayLoginProcess()) {
    signedInScene_ = engine::Ref<MirelLoginScene>(login);
    engine::Log::Info(kTag, "developer sign-in");
    login->OnClickedLoginDevelopButton(accountId_);
    return;
  }
  if (startedScene_.Get() != login && login->IsStartReady()) {
    startedScene_ = engine::Ref<MirelLoginScene>(login);
    engine::Log::Info(kTag, "start");
    login->OnClickStartButton();
  }
}

void DeveloperAutoPilot::DriveLobby() {
  auto* lobby = dynamic_cast<UILobbyMain*>(MirelHelper::lobbyMain.Get());
  if (lobby == nullptr || enteredLobby_.Get() == lobby) return;
  if (lobby->status() != UILobbyMain::Status::SELECT_ACTOR || lobby->currentSelectedIndex() < 0) return;
  enteredLobby_ = engine::Ref<UILobbyMain>(lobby);
  engine::Log::Info(kTag, "game start with row {}", lobby->currentSelectedIndex());
  lobby->OnClickedConnectButton();
}
