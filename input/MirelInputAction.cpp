/*
 * Turns the keys of eight action maps into game behaviour along two paths. Performed notices reach
 * the receiver methods, which hand a callback to Dispatch, either behind the tutorial, popup and
 * panel checks or past them; held movement, zoom and camera keys are polled in Update instead.
 * Callers switch maps by input type or group, and SetBlockAllInput turns off every map but Escape
 * under a nesting count. _backInputStateDic joins these two: it records the map states while
 * unblocked and holds the states to restore while blocked. InitControl builds the maps on first
 * need, and Release drops them with all this state.
 */
#include "input/MirelInputAction.h"

#include <algorithm>

#include "core/MirelHelper.h"
#include "engine/core/Time.h"
#include "engine/math/Vector2.h"
#include "input/MirelPlay.h"
#include "input/Pick3DObject.h"
#include "input/PlayToucheControl.h"
#include "input/UITouchDPad.h"
#include "input/camera/CameraMode.h"
#include "input/camera/MirelCameraManager.h"
#include "services/ActorsFace.h"
#include "services/ChatFace.h"
#include "services/CombatFace.h"
#include "services/GuildsPartiesFace.h"
#include "services/HudFace.h"
#include "services/ItemsFace.h"
#include "services/PlatformFace.h"
#include "services/QuestsFace.h"
#include "services/TutorialsFace.h"
#include "services/WidgetsFace.h"
#include "ui/framework/LayerCanvasEnableType.h"
#include "ui/framework/Manager.h"

namespace {

using Map = MirelInputActionMaps::Map;
using Type = MirelInputAction::InputActionType;

// An axis value of 1 reaches the camera manager as 0.2, with the frame's delta time passed beside
// it.
constexpr float kZoomKeyScale = 0.2f;
constexpr float kLockMessageSeconds = 3.0f;
constexpr int kLockMessageLayer = 100;

// The maps each input type switches.
std::vector<Map> MapsOf(Type type) {
  // UI carries the Escape map too, so switching UI off also switches Escape off. A value outside
  // the enum yields no maps.
  switch (type) {
    case Type::Lobby: return {Map::Lobby};
    case Type::Prologue: return {Map::Prologue};
    case Type::Ingame: return {Map::InGame};
    case Type::UI: return {Map::UI, Map::Escape};
    case Type::Dialog: return {Map::Dialog};
    case Type::ItemTooltip: return {Map::ItemTooltip};
    case Type::Movement: return {Map::Movement};
    case Type::Escape: return {Map::Escape};
  }
  return {};
}

bool IsPlayScene() { return MirelHelper::mirelPlayScene.Get() != nullptr; }

}  // namespace

MirelInputAction::MirelInputAction() = default;

MirelInputAction::~MirelInputAction() = default;

// The match is exact and case-sensitive, and the position found becomes the enum value, so kNames
// must keep the order of InputActionType. "UI" stands at position 3 and gives the value 3; an
// unknown name gives nullopt.
std::optional<MirelInputAction::InputActionType> MirelInputAction::TypeOf(std::string_view name) {
  static constexpr std::array<std::string_view, 8> kNames = {"Lobby",       "Prologue", "Ingame", "UI", "Dialog",
                                                             "ItemTooltip", "Movement", "Escape"};
  for (std::size_t i = 0; i < kNames.size(); ++i) {
    if (kNames[i] == name) return static_cast<InputActionType>(i);
  }
  return std::nullopt;
}

void MirelInputAction::Awake() { InitControl(); }

// The next request makes the service anew (no quitting mark is left).
void MirelInputAction::OnDestroy() { Release(); }

void MirelInputAction::InitControl() {
  // The switching methods come through here as well as Awake, so a call made before Awake builds
  // the maps and Awake then finds the work done.
  if (_isInit) return;
  _isInputMovement = false;
  _actionMaps = std::make_unique<MirelInputActionMaps>();
  RegisterActions();
  _isInit = true;
}

void MirelInputAction::Release() {
  // The maps unregister their receivers as they go.
  if (_actionMaps) RemoveReceivers();
  // Flags, saved states and block count go together, so the next InitControl starts unblocked and
  // remembers nothing of the old maps.
  _isInit = false;
  _actionMaps.reset();
  _backInputStateDic.clear();
  _inputActionGroupList.clear();
  _blockCount = 0;
  _isInputMovement = false;
}

// ---- registrations ----

void MirelInputAction::Dispatch(const Regist& regist) {
  // A set inputCallback marks the direct route: it skips the tutorial, popup and panel checks, and
  // the behaviour behind it makes those it needs, as OnMovementHopping does. Only a locked content
  // can still stop it.
  if (regist.inputCallback) {
    if (regist.contentType != kContentsNone && !CheckOpenContents(regist.contentType)) return;
    regist.inputCallback();
    return;
  }
  // In play a shown content panel refuses every guarded key, its own too:
  // the panel closes by its back button or the back key.
  if (!CheckValidInputCommon() || !CheckValidInputContents()) return;
  // Asked after the validity checks because it shows a message on refusal; a key that is refused
  // anyway stays silent.
  if (regist.contentType != kContentsNone && !CheckOpenContents(regist.contentType)) return;
  if (regist.checkVaildInputCallback) regist.checkVaildInputCallback();
}

void MirelInputAction::RegisterActions() {
  // The movement map is on from the start: keys move, turn and zoom the
  // camera and hop before any scene switches maps.
  _actionMaps->Movement().Enable();
  // This object is a receiver of all eight maps, and each cast picks the base whose operations
  // belong to the map. Registering does not enable a map; apart from Movement that is left to
  // SetInputActive.
  _actionMaps->Movement().AddCallbacks(static_cast<IMovementActions*>(this));
  _actionMaps->Prologue().AddCallbacks(static_cast<IPrologueActions*>(this));
  _actionMaps->InGame().AddCallbacks(static_cast<IInGameActions*>(this));
  _actionMaps->UI().AddCallbacks(static_cast<IUIActions*>(this));
  _actionMaps->Escape().AddCallbacks(static_cast<IEscapeActions*>(this));
  _actionMaps->Dialog().AddCallbacks(static_cast<IDialogActions*>(this));
  _actionMaps->ItemTooltip().AddCallbacks(static_cast<IItemTooltipActions*>(this));
  _actionMaps->Lobby().AddCallbacks(static_cast<ILobbyActions*>(this));
}

// Needs the maps alive, so Release calls it before the reset. Each map must be given the same base
// as in RegisterActions, as that is the pointer it was registered with.
void MirelInputAction::RemoveReceivers() {
  _actionMaps->Movement().RemoveCallbacks(static_cast<IMovementActions*>(this));
  _actionMaps->Prologue().RemoveCallbacks(static_cast<IPrologueActions*>(this));
  _actionMaps->InGame().RemoveCallbacks(static_cast<IInGameActions*>(this));
  _actionMaps->UI().RemoveCallbacks(static_cast<IUIActions*>(this));
  _actionMaps->Escape().RemoveCallbacks(static_cast<IEscapeActions*>(this));
  _actionMaps->Dialog().RemoveCallbacks(static_cast<IDialogActions*>(this));
  _actionMaps->ItemTooltip().RemoveCallbacks(static_cast<IItemTooltipActions*>(this));
  _actionMaps->Lobby().RemoveCallbacks(static_cast<ILobbyActions*>(this));
}

// Only the performed notice counts, so a key's started and cancelled notices do not run the
// callback as well.
void MirelInputAction::OnGuardedPerformed(const Context& context, const std::function<void()>& callback) {
  if (context.performed()) Dispatch(Regist{kContentsNone, callback, nullptr});
}

// Same filter, but the callback sits in the last field, which Dispatch treats as the direct route.
void MirelInputAction::OnDirectPerformed(const Context& context, const std::function<void()>& callback) {
  if (context.performed()) Dispatch(Regist{kContentsNone, nullptr, callback});
}

// These three actions act while held and are polled in OnUpdateMovementAction, so their notices
// are ignored. The empty bodies are here because the receiver interfaces are pure virtual.
void MirelInputAction::OnPlayerMovement(const Context&) {}
void MirelInputAction::OnCameraRotation(const Context&) {}
void MirelInputAction::OnCameraZoom(const Context&) {}
void MirelInputAction::OnPlayerHopping(const Context& c) {
  OnDirectPerformed(c, [this] { OnMovementHopping(); });
}
// One definition overrides OnSkip of both the Dialog and the Prologue receiver, so the skip action
// of either map ends here.
void MirelInputAction::OnSkip(const Context& c) {
  OnDirectPerformed(c, [this] { OnDialogActionSkip(); });
}
void MirelInputAction::OnEquipment(const Context& c) {
  OnGuardedPerformed(c, [this] { OnItemTooltipActionEquipment(); });
}
// The lobby keys have no behaviour of their own: they run whatever SetActionHandler installed
// under the same map and action names, which must match exactly.
void MirelInputAction::OnCancel(const Context& c) {
  OnGuardedPerformed(c, [this] { OnInstalled("Lobby", "Cancel"); });
}
void MirelInputAction::OnEnter(const Context& c) {
  OnGuardedPerformed(c, [this] { OnInstalled("Lobby", "Enter"); });
}
void MirelInputAction::OnCloseUI(const Context& c) {
  OnDirectPerformed(c, [this] { OnUIActionCloseUI(); });
}

// The last argument numbers the slot from 1 for buttons that come in a row; the single ones, such
// as weapon skill and lock-on, pass 0.
void MirelInputAction::OnWeaponSkill(const Context& c) {
  OnGuardedPerformed(c, [this] { OnIngameSkillHud(CombatFace::kSkillHudWeaponSkill, 0); });
}
void MirelInputAction::OnAttackLockOn(const Context& c) {
  OnGuardedPerformed(c, [this] { OnIngameSkillHud(CombatFace::kSkillHudLockOn, 0); });
}
void MirelInputAction::OnEquipSlot01(const Context& c) {
  OnGuardedPerformed(c, [this] { OnIngameSkillHud(CombatFace::kSkillHudEquipSlot, 1); });
}
void MirelInputAction::OnEquipSlot02(const Context& c) {
  OnGuardedPerformed(c, [this] { OnIngameSkillHud(CombatFace::kSkillHudEquipSlot, 2); });
}
void MirelInputAction::OnEquipSlot03(const Context& c) {
  OnGuardedPerformed(c, [this] { OnIngameSkillHud(CombatFace::kSkillHudEquipSlot, 3); });
}
void MirelInputAction::OnEquipSlot04(const Context& c) {
  OnGuardedPerformed(c, [this] { OnIngameSkillHud(CombatFace::kSkillHudEquipSlot, 4); });
}
void MirelInputAction::OnServantSkill01(const Context& c) {
  OnGuardedPerformed(c, [this] { OnIngameSkillHud(CombatFace::kSkillHudServantSkill, 1); });
}
void MirelInputAction::OnServantSkill02(const Context& c) {
  OnGuardedPerformed(c, [this] { OnIngameSkillHud(CombatFace::kSkillHudServantSkill, 2); });
}
void MirelInputAction::OnServantSkill03(const Context& c) {
  OnGuardedPerformed(c, [this] { OnIngameSkillHud(CombatFace::kSkillHudServantSkill, 3); });
}
void MirelInputAction::OnQuickSlot01(const Context& c) {
  OnGuardedPerformed(c, [this] { OnIngameSkillHud(CombatFace::kSkillHudQuickSlot, 1); });
}
void MirelInputAction::OnQuickSlot02(const Context& c) {
  OnGuardedPerformed(c, [this] { OnIngameSkillHud(CombatFace::kSkillHudQuickSlot, 2); });
}
void MirelInputAction::OnQuickSlot03(const Context& c) {
  OnGuardedPerformed(c, [this] { OnIngameSkillHud(CombatFace::kSkillHudQuickSlot, 3); });
}
void MirelInputAction::OnAutoOnOff(const Context& c) {
  OnGuardedPerformed(c, [this] { OnIngameSkillHud(CombatFace::kSkillHudAuto, 0); });
}
void MirelInputAction::OnUIOnOff(const Context& c) {
  OnGuardedPerformed(c, [this] { OnIngameUIOnOff(); });
}

void MirelInputAction::SetActionHandler(const std::string& map, const std::string& action,
                                        std::function<void()> handler) {
  // An empty handler removes the entry, so _installed holds only callable functions and
  // OnInstalled can call what it finds without a test.
  if (handler) {
    _installed[{map, action}] = std::move(handler);
  } else {
    _installed.erase({map, action});
  }
}

void MirelInputAction::OnInstalled(const std::string& map, const std::string& action) {
  const auto it = _installed.find({map, action});
  if (it == _installed.end()) return;
  std::function<void()> handler = it->second;  // the handler may replace itself
  handler();
}

// ---- switching maps ----

void MirelInputAction::SetMapsOf(InputActionType type, bool isActive) {
  for (Map map : MapsOf(type)) {
    const std::string name(MirelInputActionMaps::kMapNames[static_cast<std::size_t>(map)]);
    // Escape is switched at once even during a block, because a block leaves that map running.
    if (IsBlocked() && map != Map::Escape) {
      // While blocked the change waits in the saved states for the restore.
      _backInputStateDic[name] = isActive;
      continue;
    }
    if (isActive) {
      _actionMaps->Actions(map).Enable();
    } else {
      _actionMaps->Actions(map).Disable();
    }
  }
}

void MirelInputAction::SetInputActive(bool isActive, const std::vector<InputActionType>& inputs) {
  if (inputs.empty()) return;
  InitControl();
  for (InputActionType type : inputs) {
    // A value outside the eight types is skipped and the rest of the list still applies.
    if (static_cast<int>(type) < 0 || static_cast<int>(type) > 7) continue;
    SetMapsOf(type, isActive);
  }
  // Outside a block the saved states follow each change. During one they hold what the restore
  // needs, and saving now would overwrite them with the maps that the block turned off.
  if (!IsBlocked()) SaveMapState();
}

void MirelInputAction::SetInputActiveGroup(bool isActive, const std::vector<InputActionGroup>& groups) {
  if (groups.empty()) return;
  // The rows are picked by the group's numeric value, so their order must follow InputActionGroup.
  // The last row leaves out Type::Movement, so switching that group leaves the movement map as it
  // is.
  if (_inputActionGroupList.empty()) {
    _inputActionGroupList = {
        {Type::Lobby},
        {Type::Prologue},
        {Type::Ingame, Type::UI, Type::Dialog, Type::ItemTooltip, Type::Movement},
        {Type::Ingame, Type::UI, Type::Prologue, Type::Dialog, Type::ItemTooltip, Type::Lobby},
    };
  }
  for (InputActionGroup group : groups) {
    const int index = static_cast<int>(group);
    if (index < 0 || index >= static_cast<int>(_inputActionGroupList.size())) continue;
    SetInputActive(isActive, _inputActionGroupList[static_cast<std::size_t>(index)]);
  }
}

// Turning the prologue on enables its map and disables the lobby and in-game groups, and with
// their UI type the Escape map too. Turning it off does the reverse.
void MirelInputAction::SetPrologueInput(bool isActive) {
  SetInputActiveGroup(isActive, {InputActionGroup::Prologue});
  SetInputActiveGroup(!isActive, {InputActionGroup::Lobby, InputActionGroup::Ingame});
}

void MirelInputAction::SaveMapState() {
  if (!_actionMaps) return;
  for (const std::unique_ptr<engine::InputActionMap>& map : _actionMaps->asset().actionMaps()) {
    _backInputStateDic[map->name()] = map->enabled();
  }
}

void MirelInputAction::SetBlockAllInput(bool isBlock) {
  InitControl();
  if (isBlock) {
    // Blocks nest, and only the first one saves and disables. After two blocks the count is 2; the
    // first release lowers it to 1 with the maps still off, and the second restores them.
    if (_blockCount++ > 0) return;
    // Must come before the maps are disabled, or the restore would find them all saved as off.
    SaveMapState();
    // A held movement key is released, so that the player does not walk on
    // while every key is off.
    if (_isInputMovement) SetActionMovement(0.0f, 0.0f);
    _isInputMovement = false;
    for (const std::unique_ptr<engine::InputActionMap>& map : _actionMaps->asset().actionMaps()) {
      if (map->name() != "Escape") map->Disable();
    }
    return;
  }
  if (_blockCount > 1) {
    --_blockCount;
    return;
  }
  // A release with no block open also comes here: the count stays at 0 and the saved states are
  // applied again.
  _blockCount = 0;
  for (const std::unique_ptr<engine::InputActionMap>& map : _actionMaps->asset().actionMaps()) {
    const auto it = _backInputStateDic.find(map->name());
    // A map with no saved state is enabled.
    if (it == _backInputStateDic.end() || it->second) {
      map->Enable();
    } else {
      map->Disable();
    }
  }
}

// ---- checks ----

bool MirelInputAction::_CheckValidInputCommon() { return !(IsPlayScene() && TutorialsFace::Get().IsPlayingAll()); }

// Unlike the tutorial check, these rules hold outside the play scene as well: no keys while the
// play input exists but touch is not allowed, or while a party invitation or the find-user popup
// is shown.
bool MirelInputAction::_CheckValidExtraInputCommon() {
  if (MirelPlay::IsInatance()) {
    MirelPlay* play = MirelPlay::Instance();
    if (play && play->PlayInput() && !Mirel::PlayToucheControl::IsCanTouch()) return false;
  }
  if (GuildsPartiesFace::Get().IsPartyInvitationPanelShown()) return false;
  return !ChatFace::Get().IsFindUserPopupShown();
}

bool MirelInputAction::CheckValidInputCommon() { return _CheckValidInputCommon() && _CheckValidExtraInputCommon(); }

bool MirelInputAction::IsShowContentsTopBar() {
  WidgetsFace& widgets = WidgetsFace::Get();
  return widgets.IsContentsShow() || widgets.IsTopBarViewShown();
}

// Outside the play scene no panel refuses input. Inside it an open chat panel is enough, whether
// or not its text input is focused.
bool MirelInputAction::CheckValidInputContents() {
  if (!IsPlayScene()) return true;
  return !ChatFace::Get().IsChattingPanelShown() && !IsShowContentsTopBar();
}

bool MirelInputAction::CheckValidInputMovement() {
  if (!IsPlayScene()) return true;
  ChatFace& chat = ChatFace::Get();
  // Movement is judged more loosely than other keys, and the order matters. An open chat panel
  // settles the answer alone and refuses only while its input is focused. The inventory and
  // creator support are asked before the top bar, which could otherwise refuse movement on their
  // account.
  if (chat.IsChattingPanelShown()) return !chat.IsChattingInputFocused();
  if (ItemsFace::Get().IsInventoryPanelShown() || PlatformFace::Get().IsCreatorSupportOpen()) return true;
  return !IsShowContentsTopBar();
}

// A locked content says what opens it, on the common top line.
bool MirelInputAction::CheckOpenContents(int type) {
  TutorialsFace& tutorials = TutorialsFace::Get();
  const std::shared_ptr<GameContentsMapData> row = tutorials.FindFirstContentsMapData(type);
  // A type with no row counts as open. Otherwise a refusal also shows the opening condition, so
  // calling this is not a silent query.
  if (!row || tutorials.IsOpenContentsMapData(row.get())) return true;
  HudFace::Get().OpenTopMessage(tutorials.GetOpeningConditionString(row.get()), kLockMessageSeconds,
                                kLockMessageLayer);
  return false;
}

// ---- behaviours ----

void MirelInputAction::OnMovementHopping() {
  // Hopping comes by the direct route, so it makes its own checks, with the movement rule in place
  // of the stricter panel rule.
  if (QuestsFace::Get().IsDialogShow()) return;
  if (!CheckValidInputCommon() || !CheckValidInputMovement()) return;
  MirelCameraManager* manager = MirelCameraManager::GetDefault();
  if (manager && manager->IsCameraState(CameraMode::FREEVIEW)) return;
  // The movement rule lets an open chat panel pass while its input is not focused, so hopping
  // needs this refusal of its own.
  if (ChatFace::Get().IsChattingPanelShown()) return;
  if (ActorsFace::Get().HasControlActor()) ActorsFace::Get().DoHopping();
}

void MirelInputAction::OnDialogActionSkip() {
  QuestsFace& quests = QuestsFace::Get();
  if (quests.IsDialogShow()) quests.DoClickSpaceKey();
}

void MirelInputAction::OnIngameSkillHud(int button, int index) {
  // A dialog refuses the lock-on button alone; the others need only an open skill panel.
  if (button == CombatFace::kSkillHudLockOn && QuestsFace::Get().IsDialogShow()) return;
  CombatFace& combat = CombatFace::Get();
  if (combat.IsSkillHudPanelOpen()) combat.ClickSkillHudButton(button, index);
}

void MirelInputAction::OnIngameUIOnOff() {
  // The new state is the opposite of what the manager reports, so no flag kept here can fall out
  // of step with it.
  Core::UI::Manager::SetEnableLayerAll(!Core::UI::Manager::IsEnabled(), Core::UI::LayerCanvasEnableType::DEFAULT);
}

// ---- polling ----

UITouchDPad* MirelInputAction::TouchDPad() {
  // The pad is looked up again whenever the kept reference has gone empty, so a replaced pad is
  // found on the next use.
  if (!_touchDPad.Get()) _touchDPad = UITouchDPad::Current();
  return _touchDPad.Get();
}

void MirelInputAction::SetActionMovement(float x, float y) {
  if (UITouchDPad* pad = TouchDPad()) pad->NewUpdateKeyBoardDown(x, y);
}

void MirelInputAction::Update() {
  // Tested first because _actionMaps is null after Release.
  if (!_isInit) return;
  if (!_actionMaps->Movement().enabled() && !_actionMaps->Prologue().enabled()) return;
  OnUpdateMovementAction();
}

void MirelInputAction::OnUpdateMovementAction() {
  auto pressed = [this](const char* action) -> engine::InputAction* {
    // The Movement map is asked first, so its action wins when both maps are enabled and pressed.
    // Both must hold an action of exactly this name, because the result is used without a null
    // test.
    engine::InputAction* movement = _actionMaps->Movement()[action];
    if (movement->enabled() && movement->IsPressed()) return movement;
    engine::InputAction* prologue = _actionMaps->Prologue()[action];
    if (prologue->enabled() && prologue->IsPressed()) return prologue;
    return nullptr;
  };
  // Runs only for an action that is pressed, so idle frames ask no panel or popup.
  auto valid = [] { return CheckValidInputCommon() && CheckValidInputMovement(); };
  if (engine::InputAction* move = pressed("Player Movement"); move && valid()) {
    _isInputMovement = true;
    const engine::Vector2 v = move->ReadValue<engine::Vector2>();
    SetActionMovement(v.x, v.y);
  } else if (_isInputMovement) {
    // The stop is sent once. A key held for three frames sends its vector three times, the next
    // frame sends (0, 0), and later frames send nothing. The same happens when a check starts to
    // refuse while the key is still down.
    _isInputMovement = false;
    SetActionMovement(0.0f, 0.0f);
  }
  // Movement, zoom and rotation are tested apart, so keys held together all act in the same frame.
  if (engine::InputAction* zoom = pressed("Camera Zoom"); zoom && valid()) {
    if (MirelCameraManager* manager = MirelCameraManager::GetDefault()) {
      manager->SetZoomInOut(zoom->ReadValue<float>() * kZoomKeyScale, engine::Time::deltaTime());
    }
  }
  if (engine::InputAction* rotation = pressed("Camera Rotation"); rotation && valid()) {
    Mirel::Pick3DObject::RotateArrowKeyCamera(rotation->ReadValue<float>());
  }
}
