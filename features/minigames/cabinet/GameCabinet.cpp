/*
 * Turns a cabinet on and off as the player's character enters and leaves its trigger, sets up the
 * pack it shows, and passes keys, stick and touches to that pack. Unless a pack already sits below
 * the cabinet, turning on just raises _coLoading; the next Update reads or reuses the files, makes
 * the pack and gives it to SetupGamePack. Focus is a second state on top of that, recorded by
 * whether the focus camera's object is active, and a pressed Escape toggles it through
 * SendKeyState. The in-focus flag, cabinet list and pack counter are static, shared between
 * cabinets.
 */
#include "features/minigames/cabinet/GameCabinet.h"

#include <algorithm>

#include "engine/camera/Camera.h"
#include "engine/core/AudioListener.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/input/KeyCode.h"
#include "engine/physics/Collider.h"
#include "engine/render/GraphicsSettings.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderPipelineAsset.h"
#include "engine/ui/RectTransform.h"
#include "features/minigames/cabinet/GameCenterMaterials.h"
#include "features/minigames/cabinet/GameCenter_button.h"
#include "features/minigames/cabinet/GameCenter_stick.h"
#include "features/minigames/cabinet/GamePackInstance.h"
#include "features/minigames/cabinet/MonitorRemoteRaycast.h"
#include "services/ActorsFace.h"
#include "services/InputCameraFace.h"
#include "services/UIFrameworkFace.h"
#include "ui/framework/Manager.h"
#include "util/MirelUtil.h"

namespace {
// UICanvasType's HUD.
constexpr int kHudCanvas = 8;
// Multiplied by the running pack count: the third pack set up sits at local x 3000. The count is
// not lowered on turn-off, so an offset is not handed out twice.
constexpr float kPackSpacing = 1000.0f;
}  // namespace

void GameCabinet::Start() {
  cabinets_.push_back(this);
  listed_ = true;
  _useVirtualPad = true;
}

// The HUD, the input block and the field camera live outside the cabinet, so a focus still held
// must be undone here or they would stay switched. The list holds raw pointers, hence the erase.
void GameCabinet::OnDestroy() {
  if (InFocus()) FocusScreenOFF();
  if (listed_) std::erase(cabinets_, this);
  listed_ = false;
}

bool GameCabinet::InFocus() const { return _focusCamera && _focusCamera->sceneObject()->activeSelf(); }

bool GameCabinet::IsOwnCharacter(const engine::Collider* other) const {
  if (!other || !other->sceneObject()) return false;
  if (_isTestScene) return other->sceneObject()->name() == _actionTargetName;
  return ActorsFace::Get().IsControlActorCarrier(other->sceneObject());
}

void GameCabinet::OnTriggerEnter(engine::Collider* other) {
  ActorsFace& actors = ActorsFace::Get();
  if (!actors.HasControlActor() || !IsOwnCharacter(other)) return;
  // Camera and user id are taken together on the first entry and kept while the camera reference
  // holds, so a cabinet given its _mainCamera beforehand also keeps the _userID it was given.
  if (!_mainCamera) {
    _mainCamera = engine::Camera::main();
    if (!_isTestScene) _userID = actors.Guid(actors.ControlActorId());
  }
  TurnON();
}

void GameCabinet::OnTriggerExit(engine::Collider* other) {
  // existPackLoaded marks a pack that was placed below the cabinet in advance; walking out leaves
  // such a cabinet on.
  if (!ActorsFace::Get().HasControlActor() || existPackLoaded || !IsOwnCharacter(other)) return;
  TurnOFF();
}

void GameCabinet::TurnON() {
  if (_turnON) return;
  // Done before _turnON is set, so a cabinet without a relay or renderer stays off and looks again
  // on the next entry. The relay gets its callback in this block alone: a _monitor set by hand
  // needs its relay wired by hand too.
  if (!_monitor) {
    MonitorRemoteRaycast* relay = sceneObject()->GetComponentInChildren<MonitorRemoteRaycast>(true);
    if (!relay) return;
    _monitorRaycast = relay;
    // Touches go by way of the cabinet because this callback is set once, while the pack behind it
    // changes from one turn-on to the next.
    relay->_touchClickFunc = [this](QvHostKey key, bool pressed, int x, int y) { OnScreenTouchClick(key, pressed, x, y); };
    _monitor = relay->sceneObject()->GetComponent<engine::MeshRenderer>();
    if (!_monitor) return;
  }
  _turnON = true;
  if (GamePackInstance* placed = sceneObject()->GetComponentInChildren<GamePackInstance>(true)) {
    _gamePack = placed;
    existPackLoaded = true;
    SetupGamePack();
    return;
  }
  // The pack arrives on a later frame, as a loaded template does.
  _coLoading = true;
}

void GameCabinet::Update() {
  if (_coLoading) FinishLoading();
  FollowEscapeWithoutMainRom();
}

// A game on the engine reads the host's keys itself (and leaves the focus
// on its own keys); a pack without a main program reads none, so the
// cabinet passes the host's Escape on for it while in focus.
void GameCabinet::FollowEscapeWithoutMainRom() {
  // Asked while in focus, so the press sent below takes the leaving side of SendKeyState's toggle:
  // the host's Escape can end such a pack's focus but not start it.
  if (!_gamePack || _gamePack->mainRom() || !InFocus()) return;
  if (engine::Input::GetKeyDown(engine::KeyCode::Escape)) {
    SendKeyState(QvHostKey::Escape, true);
  } else if (engine::Input::GetKeyUp(engine::KeyCode::Escape)) {
    SendKeyState(QvHostKey::Escape, false);
  }
}

void GameCabinet::FinishLoading() {
  // Cleared ahead of the early returns, so one turn-on makes one attempt and a pack that cannot be
  // read is not tried again every frame.
  _coLoading = false;
  if (!_turnON) return;
  // The pack's files are read once; every later turn-on makes a fresh pack
  // of them. A pack that could not be read is tried again next time.
  if (packSourceID_ != _gamePackID) packSource_ = nullptr;
  if (!packSource_ && loader) {
    if (std::optional<GamePackSource> source = loader(_gamePackID)) {
      packSource_ = std::make_shared<const GamePackSource>(std::move(*source));
      packSourceID_ = _gamePackID;
    }
  }
  if (!packSource_) {
    // Left true, this would make TurnON return at its first line and the next entry could not try
    // again.
    _turnON = false;
    return;
  }
  engine::SceneObject* object = engine::SceneObject::Create("gamepack_" + _gamePackID, transform());
  // Kept inactive while it is put together; SetupGamePack activates it as its last step, once
  // monitor, relay and main program are connected.
  object->SetActive(false);
  GamePackInstance* pack = object->AddComponent<GamePackInstance>();
  pack->Adopt(packSource_, _gamePackID);
  _gamePack = pack;
  SetupGamePack();
}

// Fits a pack, loaded or placed, to this cabinet. When the pack cannot draw into the monitor the
// method stops halfway: the pack is counted and positioned, but its main program is not turned on,
// and the cabinet still counts as on.
void GameCabinet::SetupGamePack() {
  GamePackInstance* pack = _gamePack.Get();
  if (!pack) return;
  ++gamePackCount_;
  pack->core()._userID = _userID;
  pack->core()._gameDeviceID = _cabinetID;
  engine::Transform* t = pack->transform();
  const engine::Transform* parent = t->parent();
  const engine::Vector3 lossy = parent ? parent->lossyScale() : engine::Vector3(1, 1, 1);
  // Cancels the parent's scale so that the pack has world scale 1: under a cabinet of scale 2 the
  // local scale becomes 0.5. The parent's scale must not be 0 on any axis.
  t->SetLocalScale(engine::Vector3(1.0f / lossy.x, 1.0f / lossy.y, 1.0f / lossy.z));
  t->SetLocalPosition(engine::Vector3(kPackSpacing * static_cast<float>(gamePackCount_), 0.0f, 0.0f));
  t->SetLocalRotation(engine::Quaternion::Identity());
  pack->sceneObject()->SetName("gamepack_" + _gamePackID);
  if (!pack->SwitchToRenderTextureMode(this, _monitor.Get())) return;
  GamePackCore& core = pack->core();
  // The relay outlives the pack, so camera, canvas and size are given anew at every setup. A pack
  // of 256 x 192 at 16 pixels a unit with divisor 20 gives a monitor of 0.8 x 0.6.
  if (MonitorRemoteRaycast* relay = _monitorRaycast.Get()) {
    relay->mainCamera = _mainCamera;
    relay->portalCamera = pack->gameCamera();
    relay->gameCanvas = pack->gameCanvas();
    relay->SetMonitorSize(core._gameResolutionWidth, core._gameResolutionHeight, core._gamePixelsPerUnit, _monitorScaleDiv);
  }
  if (CMainCore* rom = pack->mainRom()) {
    rom->_gamePack = &core;
    pack->BindMainRom(_monitor ? _monitor->sceneObject() : nullptr);
    // Hooked up before OnTurnON, so the program can already leave the focus from its first moment.
    // The hook is optional.
    if (std::function<void()>* leave = pack->leaveFocus()) *leave = [this] { FocusScreenOFF(); };
    pack->OnTurnON();
  }
  pack->sceneObject()->SetActive(true);
}

void GameCabinet::TurnOFF() {
  _turnON = false;
  _coLoading = false;
  // Comes while _gamePack is still set, because SetVirtualPad and the button releases inside it
  // speak to the pack's main program.
  FocusScreenOFF();
  GamePackInstance* pack = _gamePack.Get();
  if (!pack) return;
  pack->OnTurnOFF();
  engine::Object::Destroy(pack->sceneObject());
  _gamePack = nullptr;
  existPackLoaded = false;
  // The monitor was showing the picture of the pack just destroyed, so its material is replaced;
  // without a black material it is left with none.
  if (engine::MeshRenderer* monitor = _monitor.Get()) {
    std::shared_ptr<engine::Material> black = GameCenterMaterials::Create(std::string(GameCenterMaterials::kScreenBlack));
    monitor->SetSharedMaterials(black ? std::vector<std::shared_ptr<engine::Material>>{black}
                                      : std::vector<std::shared_ptr<engine::Material>>{});
  }
}

void GameCabinet::FocusScreenON() {
  engine::Camera* focus = _focusCamera.Get();
  if (!focus || focus->sceneObject()->activeSelf()) return;
  isActive_ = true;
  UIFrameworkFace::Get().SetViewCanvas(kHudCanvas, false, 0);
  Core::UI::Manager::SetEnableLayer(false, {Core::UI::Layer::Ingame});
  InputCameraFace::Get().SetBlockAllInput(true);
  // Must precede the listener test below, which depends on whether a listener went inactive with
  // this camera.
  if (_mainCamera) _mainCamera->sceneObject()->SetActive(false);
  // The game is heard from the focus camera when the field's ears went with
  // its camera; one listener there serves every later focus.
  if (!engine::AudioListener::active() && !focus->GetComponent<engine::AudioListener>()) {
    focus->sceneObject()->AddComponent<engine::AudioListener>();
  }
  engine::RenderPipelineAsset* pipeline = engine::GraphicsSettings::defaultRenderPipeline();
  // A backup of 0 means nothing is saved. A scale of 0.75 is kept here and 1 is set;
  // FocusScreenOFF writes 0.75 back and returns the backup to 0. A value still waiting to be
  // restored is not overwritten.
  if (_renderScaleBackup == 0.0f && pipeline) {
    _renderScaleBackup = pipeline->renderScale();
    pipeline->SetRenderScale(1.0f);
  }
  if (engine::RectTransform* rect = engine::RectTransform::Of(focus->sceneObject()); rect && _gamePack) {
    const GamePackCore& core = _gamePack->core();
    rect->SetSizeDelta({core._gameResolutionWidth, core._gameResolutionHeight});
  }
  focus->sceneObject()->SetActive(true);
  if (_monitorRaycast) _monitorRaycast->mainCamera = _focusCamera;
  SetVirtualPad(_useVirtualPad, true);
}

// Returns early just for a focus camera that exists and is inactive. With no focus camera the
// steps below all run, so each tests its own pointer.
void GameCabinet::FocusScreenOFF() {
  engine::Camera* focus = _focusCamera.Get();
  // Another cabinet may hold the focus: only the one in focus lets it go.
  if (focus && !focus->sceneObject()->activeSelf()) return;
  isActive_ = false;
  engine::RenderPipelineAsset* pipeline = engine::GraphicsSettings::defaultRenderPipeline();
  if (_renderScaleBackup != 0.0f && pipeline) {
    pipeline->SetRenderScale(_renderScaleBackup);
    _renderScaleBackup = 0.0f;
  }
  // The order matters: SetVirtualPad activates the controller even when given false, so
  // HideVirtualPad has to come second or the pad would stay on screen.
  SetVirtualPad(false, true);
  HideVirtualPad();
  if (focus) focus->sceneObject()->SetActive(false);
  if (_mainCamera) _mainCamera->sceneObject()->SetActive(true);
  if (_monitorRaycast) _monitorRaycast->mainCamera = _mainCamera;
  UIFrameworkFace::Get().SetViewCanvas(kHudCanvas, true, 0);
  Core::UI::Manager::SetEnableLayer(true, {Core::UI::Layer::Ingame});
  InputCameraFace::Get().SetBlockAllInput(false);
}

void GameCabinet::BindButton(GameCenter_button* button) {
  if (!button) return;
  button->onButtonEvent = [this](QvHostKey key, bool pressed) { SendKeyState(key, pressed); };
  button->sceneObject()->SetActive(true);
}

// With virtualPad false the stick, A and B go, but the controller and its Select button stay, so a
// way to send Escape remains.
void GameCabinet::SetVirtualPad(bool virtualPad, bool withDefaultKey) {
  if (!_virtualController) return;
  _virtualController->SetActive(true);
  CMainCore* rom = _gamePack ? _gamePack->mainRom() : nullptr;
  if (!virtualPad) {
    if (_virtualStick) _virtualStick->sceneObject()->SetActive(false);
    if (_virtualButtonA) _virtualButtonA->sceneObject()->SetActive(false);
    if (_virtualButtonB) _virtualButtonB->sceneObject()->SetActive(false);
    BindButton(_virtualButtonSelect.Get());
    if (rom) rom->UseDefaultInput(withDefaultKey);
    return;
  }
  if (rom) rom->UseDefaultInput(withDefaultKey);
  if (GameCenter_stick* stick = _virtualStick.Get()) {
    stick->onMoveStick = [this](engine::Vector2 v, bool pressed) { SendAnalogStickState(v, pressed); };
    stick->sceneObject()->SetActive(true);
  }
  BindButton(_virtualButtonA.Get());
  BindButton(_virtualButtonB.Get());
  BindButton(_virtualButtonSelect.Get());
}

void GameCabinet::HideVirtualPad() {
  for (GameCenter_button* button : {_virtualButtonSelect.Get(), _virtualButtonA.Get(), _virtualButtonB.Get()}) {
    // Released before the pad is hidden, or a button held at that moment could leave its key down
    // in the game.
    if (button) button->ReleaseButton();
  }
  if (_virtualController) _virtualController->SetActive(false);
}

void GameCabinet::SendKeyState(QvHostKey key, bool pressed) {
  if (!_gamePack) return;
  // A pack without a main program takes no keys, but Escape still leaves
  // its focus (nothing else in such a pack does).
  if (CMainCore* rom = _gamePack->mainRom()) rom->SendKeyState(key, pressed);
  // Only the press toggles the focus; acting on the release as well would make one tap enter and
  // leave again.
  if (key != QvHostKey::Escape || !pressed) return;
  if (InFocus()) {
    FocusScreenOFF();
  } else {
    FocusScreenON();
  }
}

void GameCabinet::SendAnalogStickState(engine::Vector2 stick, bool pressed) {
  if (CMainCore* rom = _gamePack ? _gamePack->mainRom() : nullptr) rom->SendAnalogStickState(stick.x, stick.y, pressed);
}

void GameCabinet::OnScreenTouchClick(QvHostKey key, bool isPressed, int screenX, int screenY) {
  // Touches go to the core, not straight to the main program as keys do. They come in from the
  // bottom left and the game gets them from the top: in the tests y 0 on a 192 high screen arrives
  // as 192.
  if (GamePackInstance* pack = _gamePack.Get()) pack->core().OnScreenTouchClick(key, isPressed, screenX, screenY);
}

void GameCabinet::ForceStageClear(const std::string& param) {
  if (CMainCore* rom = _gamePack ? _gamePack->mainRom() : nullptr) rom->ForceStageClear(param);
}

void GameCabinet::ChangeLayerRecursively(engine::SceneObject* object, int layer) {
  MirelUtil::SetLayerRecursively(object, layer);
}
