#include "core/create/UICreateActorPanel.h"

#include <algorithm>

#include "core/MirelDimensionManager.h"
#include "core/MirelHelper.h"
#include "core/create/ChatFilterServices.h"
#include "core/create/CreateActorNameCheck.h"
#include "core/create/CreationLobbyPort.h"
#include "core/create/LobbySoundServices.h"
#include "core/create/LobbyUIServices.h"
#include "core/create/UICharacterCreatePopup.h"
#include "core/create/UICharacterShapePanel.h"
#include "data/tables/GameActorData.h"
#include "data/tables/GameFaceType.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "net/connector/records/login.pb.h"
#include "net/session/MirelNetwork.h"
#include "net/session/MirelNetworkFieldServer.h"
#include "net/session/PlatformServices.h"
#include "util/GameStringService.h"

namespace {

constexpr const char* kTag = "UICreateActorPanel";
constexpr const char* kClick = "event:/es2d/ui/UI_common_click";
constexpr const char* kCantClick = "event:/es2d/ui/cant_click";

void TopMessage(const std::string& text) {
  if (MirelHelper::ShowTopMessage) MirelHelper::ShowTopMessage(text, 3.0f, 100);
}

void TopMessageByKey(const char* key) { TopMessage(GameStringService::Text(key)); }

void PlaySound(const char* name) { LobbySoundServices::Get().PlaySound(name); }

}  // namespace

const MirelNetworkMethodTable<UICreateActorPanel>& UICreateActorPanel::NetworkMethods() {
  static const MirelNetworkMethodTable<UICreateActorPanel> table = {
      MIREL_NETWORK_METHOD(UICreateActorPanel, On_sc_login_create_pc_res, AGENTTYPE::FIELD, false),
  };
  return table;
}

void UICreateActorPanel::Awake() {
  MirelNetwork::AssignMethod(this);
  InitControl();
}

void UICreateActorPanel::OnDisable() {
  Clear();
  CreationLobbyPort::Get().ResetModelCamera();
}

void UICreateActorPanel::OnDestroy() {
  MirelNetwork::RemoveMethod(this);
  StopAllRoutines();
  Clear();
}

void UICreateActorPanel::InitControl() {
  if (_controlsReady) return;
  _controlsReady = true;
  if (UICharacterShapePanel* shape = _uiCharacterShapePanel) {
    shape->SetFaceChangedEvent([this](int p, int k) { OnFaceChanged(p, k); });
    shape->SetHairChangedEvent([this](int p, int k) { OnHairChanged(p, k); });
    shape->SetSkinColorChangedEvent([this](int p, const engine::Color& c) { OnSkinColorChanged(p, c); });
    shape->SetHairColorChangedEvent([this](int p, const engine::Color& c) { OnHairColorChanged(p, c); });
    shape->SetEyeColorChangedEvent([this](int p, const engine::Color& c) { OnEyeColorChanged(p, c); });
  }
  if (UICharacterCreatePopup* popup = _uiCharacterCreatePopup) {
    popup->SetOnClickCreateBtnEvent([this](const std::string& name) { OnNicknameConfirm(name); });
  }
  BuildRaceMap();
  ChatFilterServices::Get().Load();
}

void UICreateActorPanel::BuildRaceMap() {
  for (int race = 0; race < 2; ++race) {
    FaceHairDataKey keys;
    if (GameActorData::Ptr actor = GameActorData::Find(raceActorKeys[race])) {
      for (const auto& row : GameFaceType::FindAll(actor->klass, "face")) keys.faceDataKeys.push_back(row->key);
      for (const auto& row : GameFaceType::FindAll(actor->klass, "hair")) {
        if (row->createRndOn > 0) keys.excludeHairDataIndex.push_back(static_cast<int>(keys.hairDataKeys.size()));
        keys.hairDataKeys.push_back(row->key);
      }
    }
    _dicFaceHairID[race] = std::move(keys);
  }
}

void UICreateActorPanel::Show(int index) {
  InitControl();
  if (_dicFaceHairID[0].faceDataKeys.empty() && _dicFaceHairID[1].faceDataKeys.empty()) BuildRaceMap();
  slotIndex = index;
  sceneObject()->SetActive(true);
  engine::Transform* ground = nullptr;
  if (engine::SceneObject* g = engine::SceneObject::Find("viewCamera/acGroundObject")) ground = g->transform();
  for (int race = 0; race < 2; ++race) {
    CreateCustumActorSlot& slot = _actorSlots[race];
    slot._actorDataKey = raceActorKeys[race];
    slot._klassStr = race == 0 ? "humanM" : "humanW";
    slot._modelParent = ground;
    slot.LoadModel(true);
  }
  ClearWeaponModel();
  ShowLoadedModel(true);
  _prevWeaponPresetIndex = -1;
  inited = true;
  OnRaceToggle(0, true);
  OnRaceToggle(1, false);
  FillSelectPanel();
}

void UICreateActorPanel::Hide() {
  Clear();
  sceneObject()->SetActive(false);
}

void UICreateActorPanel::Clear() {
  _selectRaceIndex = -1;
  for (CreateCustumActorSlot& slot : _actorSlots) {
    slot.SetActiveModel(false);
    slot.Clear();
  }
  ShowLoadedModel(false);
  _prevWeaponPresetIndex = -1;
}

void UICreateActorPanel::ClearWeaponModel() {
  for (CreateCustumActorSlot& slot : _actorSlots) slot._weaponItemType = WeaponItemType::Fist;
}

void UICreateActorPanel::ShowLoadedModel(bool value) {
  _isShowActorModel = value;
  for (CreateCustumActorSlot& slot : _actorSlots) {
    if (!slot.HasActor()) continue;
    if (!value) {
      slot.SetActiveModel(false);
      slot._isShow = false;
    } else if (slot._isSelected) {
      slot.SetActiveModel(true);
      slot._isShow = true;
    }
  }
}

CreateCustumActorSlot* UICreateActorPanel::Selected() {
  if (_selectRaceIndex < 0 || _selectRaceIndex > 1) return nullptr;
  return &_actorSlots[_selectRaceIndex];
}

void UICreateActorPanel::OnRaceToggle(int race, bool isOn) {
  if (!inited || race < 0 || race > 1) return;
  PlaySound(kClick);
  if (isOn && race != _selectRaceIndex) {
    _selectRaceIndex = race;
    LoadSelectedSlot(race, true, true);
    FillSelectPanel();
  }
}

int UICreateActorPanel::RandomBelow(int count) {
  if (count <= 0) return 0;
  return std::uniform_int_distribution<int>(0, count - 1)(_random);
}

void UICreateActorPanel::PickRandomLooks(CreateCustumActorSlot& slot, const FaceHairDataKey& keys) {
  // Hair: a position outside the excluded ones. Drawing among the allowed
  // positions directly ends even when every hair is excluded (then the
  // first hair is taken).
  std::vector<int> allowed;
  for (int i = 0; i < static_cast<int>(keys.hairDataKeys.size()); ++i) {
    if (std::find(keys.excludeHairDataIndex.begin(), keys.excludeHairDataIndex.end(), i) ==
        keys.excludeHairDataIndex.end())
      allowed.push_back(i);
  }
  if (!allowed.empty()) {
    slot._hairIndex = allowed[RandomBelow(static_cast<int>(allowed.size()))];
  } else {
    slot._hairIndex = 0;
  }
  slot._hairDataKey = keys.hairDataKeys.empty() ? 0 : keys.hairDataKeys[slot._hairIndex];
  // Colours never take the last (free colour) entry, unless it is the only one.
  const UICharacterShapePanel* shape = _uiCharacterShapePanel;
  auto colourCount = [](const std::vector<std::string>& table) { return static_cast<int>(table.size()) - 1; };
  auto fromTable = [](const std::vector<std::string>& table, int index) {
    engine::Color c(1, 1, 1, 1);
    if (index >= 0 && index < static_cast<int>(table.size())) engine::Color::TryParseHtml(table[index], c);
    return c;
  };
  slot._hairColorIndex = RandomBelow(colourCount(UICharacterShapePanel::HairColorTable()));
  slot._hairColor = shape ? shape->GetHairColorByIndex(slot._hairColorIndex)
                          : fromTable(UICharacterShapePanel::HairColorTable(), slot._hairColorIndex);
  slot._faceIndex = RandomBelow(static_cast<int>(keys.faceDataKeys.size()));
  slot._faceDataKey = keys.faceDataKeys.empty() ? 0 : keys.faceDataKeys[slot._faceIndex];
  slot._skinColorIndex = RandomBelow(colourCount(UICharacterShapePanel::SkinColorTable()));
  slot._skinColor = shape ? shape->GetSkinColorByIndex(slot._skinColorIndex)
                          : fromTable(UICharacterShapePanel::SkinColorTable(), slot._skinColorIndex);
  slot._eyeColorIndex = RandomBelow(colourCount(UICharacterShapePanel::EyeColorTable()));
  slot._eyeColor = shape ? shape->GetEyeColorByIndex(slot._eyeColorIndex)
                         : fromTable(UICharacterShapePanel::EyeColorTable(), slot._eyeColorIndex);
}

void UICreateActorPanel::LoadSelectedSlot(int race, bool newLooks, bool changeClass) {
  (void)changeClass;
  for (CreateCustumActorSlot& slot : _actorSlots) {
    slot.SetActiveModel(false);
    slot._isShow = false;
    slot._isSelected = false;
  }
  CreateCustumActorSlot& slot = _actorSlots[race];
  slot._isSelected = true;
  slot._isShow = _isShowActorModel;
  if (newLooks) PickRandomLooks(slot, _dicFaceHairID[race]);
  slot.LoadModel(false);
}

void UICreateActorPanel::OnClickRandom() {
  if (!Selected()) return;
  LoadSelectedSlot(_selectRaceIndex, true, false);
  if (UICharacterShapePanel* shape = _uiCharacterShapePanel) {
    CreateCustumActorSlot& slot = *Selected();
    shape->MakeFaceList(slot._faceIndex, true);
    shape->MakeHairList(slot._hairIndex, true);
    shape->MakeSkinColorList(slot._skinColorIndex, true);
    shape->MakeHairColorList(slot._hairColorIndex, true);
    shape->MakeEyeColorList(slot._eyeColorIndex, true);
  }
}

void UICreateActorPanel::FillSelectPanel() {
  UICharacterShapePanel* shape = _uiCharacterShapePanel;
  CreateCustumActorSlot* slot = Selected();
  if (!shape || !slot) return;
  const int actorKey = raceActorKeys[_selectRaceIndex];
  if (shape->ActorKey() != actorKey) {
    shape->SetActorKey(actorKey);
    shape->MakeFaceList(slot->_faceIndex, true);
    shape->MakeHairList(slot->_hairIndex, true);
  }
  shape->MakeSkinColorList(slot->_skinColorIndex, true);
  shape->MakeHairColorList(slot->_hairColorIndex, true);
  shape->MakeEyeColorList(slot->_eyeColorIndex, true);
}

void UICreateActorPanel::OnFaceChanged(int position, int key) {
  CreateCustumActorSlot* slot = Selected();
  if (!slot) return;
  PlaySound("event:/es2d/ui/rorate_menu");
  const bool changed = position != slot->_faceIndex;
  slot->_faceDataKey = key;
  slot->_faceIndex = position;
  if (changed) slot->LoadModel(false);
}

void UICreateActorPanel::OnHairChanged(int position, int key) {
  CreateCustumActorSlot* slot = Selected();
  if (!slot) return;
  PlaySound("event:/es2d/ui/rorate_menu");
  const bool changed = position != slot->_hairIndex;
  slot->_hairDataKey = key;
  slot->_hairIndex = position;
  if (changed) slot->LoadModel(false);
}

void UICreateActorPanel::OnSkinColorChanged(int position, const engine::Color& color) {
  CreateCustumActorSlot* slot = Selected();
  if (!slot) return;
  slot->_skinColor = color;
  slot->_skinColorIndex = position;
}

void UICreateActorPanel::OnHairColorChanged(int position, const engine::Color& color) {
  CreateCustumActorSlot* slot = Selected();
  if (!slot) return;
  slot->_hairColor = color;
  slot->_hairColorIndex = position;
}

void UICreateActorPanel::OnEyeColorChanged(int position, const engine::Color& color) {
  CreateCustumActorSlot* slot = Selected();
  if (!slot) return;
  slot->_eyeColor = color;
  slot->_eyeColorIndex = position;
}

void UICreateActorPanel::OnPresetToggle(int index, bool isOn) {
  MirelDimensionManager* dimensions = MirelDimensionManager::Instance();
  if (!isOn || !dimensions || dimensions->DimensionCount() <= 0) return;
  for (CreateCustumActorSlot& slot : _actorSlots) slot._presetIndex = index;
  if (Selected()) LoadSelectedSlot(_selectRaceIndex, false, false);
}

void UICreateActorPanel::OnClickCreate() {
  if (UICharacterCreatePopup* popup = _uiCharacterCreatePopup) popup->Show();
}

void UICreateActorPanel::OnEnterAction() {
  // Only a visible popup confirms: with the popup closed the field still
  // holds the last name, and confirming it again would send a second create.
  UICharacterCreatePopup* popup = _uiCharacterCreatePopup;
  if (!popup || !sceneObject()->activeInHierarchy() || !popup->IsVisible()) return;
  popup->OnClickPositiveBtn();
}

void UICreateActorPanel::OnCancelAction() {
  UICharacterCreatePopup* popup = _uiCharacterCreatePopup;
  if (popup && sceneObject()->activeInHierarchy()) popup->Hide();
}

void UICreateActorPanel::OnNicknameConfirm(const std::string& nickname) {
  PlaySound(kClick);
  LobbyUIServices::MessageBox box;
  box.text = GameStringService::Text("charCreate_UI_game_in");
  const std::string marker = "{0}";
  if (auto at = box.text.find(marker); at != std::string::npos) box.text.replace(at, marker.size(), nickname);
  box.onCancel = [] { PlaySound(kClick); };
  engine::Ref<UICreateActorPanel> self(this);
  box.onConfirm = [self, nickname] {
    if (!self) return;
    self->StartRoutine([self, nickname]() -> engine::Routine {
      co_await engine::NextFrame();
      if (!self) co_return;
      PlatformServices::Get().WriteDefaultManualKey(6);
      self->CompleteCreate(nickname);
    });
  };
  LobbyUIServices::Get().ShowMessageBox(std::move(box));
}

void UICreateActorPanel::CompleteCreate(const std::string& nickname) {
  CreateCustumActorSlot* slot = Selected();
  if (!slot) return;
  const std::string name = CreateActorNameCheck::Clean(nickname);
  const std::string failure = CreateActorNameCheck::FailureKey(name);
  if (!failure.empty()) {
    TopMessageByKey(failure.c_str());
    PlaySound(kCantClick);
    return;
  }
  if (!GameFaceType::FindSingle(slot->_faceDataKey) || !GameFaceType::FindSingle(slot->_hairDataKey)) return;
  PlaySound(kClick);
  LobbyUIServices::Get().StartIndicator(false, true, true, 30.0f);
  int dimension = 0;
  if (MirelDimensionManager* m = MirelDimensionManager::Instance()) dimension = m->GetSelectedDimensionKey();
  MirelNetworkFieldServer::SendCreateCharacter(slotIndex + 1, raceActorKeys[_selectRaceIndex], name, 0,
                                               slot->_faceDataKey, slot->_hairDataKey, slot->_skinColor,
                                               slot->_hairColor, slot->_eyeColor, dimension, -1);
}

void UICreateActorPanel::On_sc_login_create_pc_res(AGENTTYPE agent, std::int64_t context,
                                                   const KVNF::sc_login_create_pc_res& msg) {
  (void)agent;
  (void)context;
  // The request's busy indicator ends with every answer, not by its time-out.
  LobbyUIServices& ui = LobbyUIServices::Get();
  ui.StopIndicator();
  const int result = msg.result();
  engine::Log::Info(kTag, "create result {}", result);
  switch (result) {
    case 0:
      ui.StartIndicator(true, true, true, 30.0f);
      MirelNetworkFieldServer::SendLoginSelectPC(MirelHelper::characterIdText, slotIndex + 1, nullptr);
      return;
    case 131075: {
      LobbyUIServices::MessageBox box;
      box.guid = "maintenance";
      box.text = GameStringService::Text("popUp_serverCheck");
      box.forceShow = true;
      box.onConfirm = [] { MirelHelper::CloseApp(); };
      box.onClose = [] { MirelHelper::CloseApp(); };
      ui.ShowMessageBox(std::move(box));
      return;
    }
    case 131078: TopMessageByKey("charCreate_UI_nickCheck"); return;
    case 131089: TopMessageByKey("charCreate_UI_minname12"); return;
    case 131090: TopMessageByKey("charCreate_UI_nickBan"); return;
    case 131091: TopMessageByKey("charCreate_UI_nickSymbol"); return;
    case 131092:
    case 131093: TopMessageByKey("charCreate_UI_create_usermax"); return;
    case 131099: TopMessageByKey("comn_FailMsg_banText_language"); return;
    case 131100: TopMessageByKey("comn_FailMsg_banText_symbols"); return;
    case 131101: TopMessageByKey("comn_FailMsg_banText_emoji"); return;
    default: TopMessage(GameStringService::Text("msg_err") + "errorCode:" + std::to_string(result)); return;
  }
}
