/*
 * Runs the character creation screen: it keeps one preview slot for each of the two races, lets
 * the player change the looks of the selected one, and sends the finished character to the server.
 * Show prepares the slots, starts the cut-scene and selects race 0; the toggles, the shape panel's
 * events and the random button then write positions, keys and colours into the selected slot. Most
 * handlers go through Selected, which gives null while no race is chosen, so they do nothing after
 * Clear. A confirmed name leads from OnNicknameConfirm to CompleteCreate, and the server's answer
 * arrives in On_sc_login_create_pc_res.
 */
#include "core/create/UICreateActorPanel.h"

#include <algorithm>

#include "core/MirelDimensionManager.h"
#include "core/MirelHelper.h"
#include "core/UILoadingScreen.h"
#include "core/UIModelController_New.h"
#include "services/UIFrameworkFace.h"
#include "services/ChatFace.h"
#include "core/create/CreateActorNameCheck.h"
#include "services/WorldFace.h"
#include "services/ActorsFace.h"
#include "services/AssetsFace.h"
#include "services/InputCameraFace.h"
#include "services/PlatformFace.h"
#include "core/create/MirelSelectCharacterScene.h"
#include "core/create/SelectSceneCamera.h"
#include "core/create/UICharacterCreatePopup.h"
#include "core/create/UICharacterShapePanel.h"
#include "core/create/UIColorPickWindow.h"
#include "core/create/UIRaceItem.h"
#include "data/tables/GameActorData.h"
#include "data/tables/GameFaceType.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/core/SceneObject.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/TextBase.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"
#include "net/connector/records/login.pb.h"
#include "net/session/MirelNetwork.h"
#include "net/session/MirelNetworkFieldServer.h"
#include "services/PlatformFace.h"
#include "util/EngineEventExtensions.h"
#include "services/StringsFace.h"
#include "services/HudFace.h"

namespace {

constexpr const char* kUICreateActorPanelTag = "UICreateActorPanel";

void TopMessage(const std::string& text) {
  HudFace::Get().OpenTopMessage(text, 3.0f, 100);
}

void TopMessageByKey(const char* key) { TopMessage(StringsFace::Text(key)); }

constexpr const char* kInputMap = "Lobby";

void SetLabel(engine::TextBase* label, const std::string& text) {
  if (label) label->SetText(text);
}

void SetShown(engine::Component* c, bool shown) {
  if (c) c->sceneObject()->SetActive(shown);
}

void SetShown(engine::SceneObject* o, bool shown) {
  if (o) o->SetActive(shown);
}

// The position of a toggle in this list becomes the index its handler receives, so the order of
// the toggles under the group decides which preset or weapon each one means. No group gives an
// empty list, and the wiring loops then do nothing.
std::vector<engine::Toggle*> TogglesUnder(engine::ToggleGroup* group) {
  if (!group) return {};
  return group->sceneObject()->GetComponentsInChildren<engine::Toggle>(true);
}

// Null when no scene is registered and also when the registered one is of another type, so callers
// have to check the result.
MirelSelectCharacterScene* SelectScene() {
  return dynamic_cast<MirelSelectCharacterScene*>(MirelHelper::mirelSelectCharacterScene.Get());
}

// What a weapon toggle stands for. pointWord is the middle part of the cut-scene point's name; a
// null descKey leaves the description label as it is.
struct WeaponPreset {
  WeaponItemType type;
  const char* pointWord;
  const char* descKey;
};

WeaponPreset WeaponPresetOf(int index) {
  switch (index) {
    case 0: return {WeaponItemType::Sword, "sword", "charCreate_UI_sword"};
    case 1: return {WeaponItemType::Bow, "bow", "charCreate_UI_bow"};
    case 2: return {WeaponItemType::Wand, "wand", "charCreate_UI_wand"};
    case 3: return {WeaponItemType::Cball, "cball", "charCreate_UI_cball"};
    // An index outside 0 to 3 gives bare fists but still names the sword's point, so that
    // WeaponSkillPoint can build a complete name.
    default: return {WeaponItemType::Fist, "sword", nullptr};
  }
}

MirelDaySetting::Color DayColor(float r, float g, float b) { return {r, g, b, 1.0f}; }

}  // namespace

const MirelDaySetting& UICreateActorPanel::CreationDaySetting() {
  // Built on the first call and kept for the rest of the run, so the returned reference stays
  // valid.
  static const MirelDaySetting day = [] {
    MirelDaySetting d;
    d.name = "0";
    d.front = d.back = d.left = d.right = "Skybox/00/skybox_fine_day_side.tif";
    d.up = "Skybox/00/skybox_fine_day_top.tif";
    d.down = "Skybox/00/skybox_fine_day_bottom.tif";
    d.lightColor = DayColor(1, 1, 1);
    d.lightIntensity = 1.0f;
    d.isNight = false;
    d.focusLightColor = DayColor(1, 1, 1);
    d.focusLightIntensity = 1.0f;
    d.focusLightRange = 5.0f;
    d.useFog = true;
    d.fogMode = 1;
    d.fogColor = DayColor(0.7632353f, 0.8316177f, 0.9f);
    d.fogDensity = 5.0f;
    d.fogStart = 20.0f;
    d.fogEnd = 50.0f;
    d.landscapeColor = DayColor(0.65f, 0.93f, 0.91f);
    d.environmentSkyColor = DayColor(0.63f, 0.7785f, 0.9f);
    d.environmentEquatorColor = DayColor(0.015f, 0.11475f, 0.3f);
    d.environmentGroundColor = DayColor(0.5709804f, 0.6721156f, 0.8784314f);
    d.environmentFarObject = "";
    d.delayTime = 0.0f;
    d.speed = 10.0f;
    return d;
  }();
  return day;
}

WeaponItemType UICreateActorPanel::WeaponOfToggle(int weaponIndex) { return WeaponPresetOf(weaponIndex).type; }

// Joins race and weapon into the name of a cut-scene point: race 1 with weapon 2 gives
// "humanw_wand_skill". A race other than 1 takes the "humanm" prefix.
std::string UICreateActorPanel::WeaponSkillPoint(int race, int weaponIndex) {
  return std::string(race == 1 ? "humanw" : "humanm") + "_" + WeaponPresetOf(weaponIndex).pointWord + "_skill";
}

// The key set on the race's item wins over raceActorKeys, which is the fallback when there is no
// item. A race outside 0 and 1 gives 0.
int UICreateActorPanel::RaceActorKey(int race) const {
  if (race < 0 || race > 1) return 0;
  if (const UIRaceItem* item = uiRaceItems[race]) return item->actorKey;
  return raceActorKeys[race];
}

namespace {

}  // namespace

const MirelNetworkMethodTable<UICreateActorPanel>& UICreateActorPanel::NetworkMethods() {
  static const MirelNetworkMethodTable<UICreateActorPanel> table = {
      MIREL_NETWORK_METHOD(UICreateActorPanel, On_sc_login_create_pc_res, AGENTTYPE::FIELD, false),
  };
  return table;
}

void UICreateActorPanel::Awake() {
  MirelNetwork::AssignMethod(this);
  // The input handlers hold a checked reference instead of a bare this, so an action that arrives
  // after the panel is gone does nothing.
  engine::Ref<UICreateActorPanel> self(this);
  InputCameraFace& input = InputCameraFace::Get();
  input.SetActionHandler(kInputMap, "Enter", [self] {
    if (self) self->OnEnterAction();
  });
  input.SetActionHandler(kInputMap, "Cancel", [self] {
    if (self) self->OnCancelAction();
  });
  InitControl();
}

void UICreateActorPanel::OnDisable() {
  Clear();
  if (MirelLobbyMain* lobby = MirelHelper::lobbyMain.Get()) lobby->ResetModelCamera();
}

// Undoes what Awake registered and stops what may still be running. The network method and the two
// input handlers have to be released here because they were registered outside the panel.
void UICreateActorPanel::OnDestroy() {
  for (engine::Transform* panel : {_customPanelLeft.Get(), _customPanelRight.Get()}) {
    if (panel) engine::Tween::Cancel(panel);
  }
  _cutSceneControl.Clear();
  MirelNetwork::RemoveMethod(this);
  InputCameraFace& input = InputCameraFace::Get();
  input.SetActionHandler(kInputMap, "Enter", nullptr);
  input.SetActionHandler(kInputMap, "Cancel", nullptr);
  StopAllRoutines();
  Clear();
  // Needed a second time: Clear calls ShowSidePanels(false), which starts new slides on both
  // panels.
  for (engine::Transform* panel : {_customPanelLeft.Get(), _customPanelRight.Get()}) {
    if (panel) engine::Tween::Cancel(panel);
  }
  // A cut-scene that was assigned from outside is left alone; the flag is set just where
  // LoadCreateCutScene makes the object itself.
  if (engine::SceneObject* cutScene = _ownsCreateCutScene ? _createCutSceneObj.Get() : nullptr) {
    engine::Object::Destroy(cutScene);
  }
}

// Called from Awake and again from Show. The search for the model parent comes before the flag, so
// it is repeated at Show if the object was not there yet, while the wiring below happens once; a
// second pass would add the shape and popup observers twice.
void UICreateActorPanel::InitControl() {
  if (!_modelParent) {
    if (engine::SceneObject* g = engine::SceneObject::Find("viewCamera/acGroundObject")) _modelParent = g->transform();
  }
  if (_controlsReady) return;
  _controlsReady = true;
  WireCustumTabs();
  WireToggles(_selectPreset, &UICreateActorPanel::OnPresetToggle, true);
  WireToggles(_selectWeaponPreset, &UICreateActorPanel::OnWeaponPresetToggle, true);
  for (int race = 0; race < 2; ++race) {
    UIRaceItem* item = uiRaceItems[race];
    if (!item) continue;
    if (engine::Toggle* toggle = item->toggle) {
      toggle->onValueChanged.Clear();
      toggle->onValueChanged.Add([this, race](bool isOn) { OnRaceToggle(race, isOn); });
    }
    item->SetRaceType(static_cast<RaceType>(race));
  }
  if (UICharacterShapePanel* shape = _uiCharacterShapePanel) {
    // The three colour lists share this one window.
    shape->SetSkinColorPickWindow(_uiColorPickWindow);
    shape->SetHairColorPickWindow(_uiColorPickWindow);
    shape->SetEyeColorPickWindow(_uiColorPickWindow);
    shape->FaceChanged().Add(this, &UICreateActorPanel::OnFaceChanged);
    shape->HairChanged().Add(this, &UICreateActorPanel::OnHairChanged);
    shape->SkinColorChanged().Add(this, &UICreateActorPanel::OnSkinColorChanged);
    shape->HairColorChanged().Add(this, &UICreateActorPanel::OnHairColorChanged);
    shape->EyeColorChanged().Add(this, &UICreateActorPanel::OnEyeColorChanged);
  }
  if (UICharacterCreatePopup* popup = _uiCharacterCreatePopup) {
    popup->NameConfirmed.Add(this, &UICreateActorPanel::OnNicknameConfirm);
  }
  WireButtons();
  BuildRaceMap();
  ChatFace::Get().LoadChatFilter();
  SetLabels();
}

// Connects each toggle of the group to one handler, which receives the toggle's position and its
// new state. Listeners already on the toggle are removed first. With tabSound set, the sound
// accompanies switching on but not switching off.
void UICreateActorPanel::WireToggles(engine::ToggleGroup* group, void (UICreateActorPanel::*handler)(int, bool),
                                     bool tabSound) {
  const std::vector<engine::Toggle*> toggles = TogglesUnder(group);
  for (int i = 0; i < static_cast<int>(toggles.size()); ++i) {
    toggles[i]->onValueChanged.Clear();
    toggles[i]->onValueChanged.Add([this, i, handler, tabSound](bool isOn) {
      if (tabSound && isOn) EngineEventExtensions::Play(UISoundType::SelectTab);
      (this->*handler)(i, isOn);
    });
  }
}

void UICreateActorPanel::WireCustumTabs() {
  const std::vector<engine::Toggle*> toggles = TogglesUnder(_selectCustum);
  // Kept in a member because Show switches on the first tab through it.
  _selectCustumToggles.assign(toggles.begin(), toggles.end());
  for (int i = 0; i < static_cast<int>(toggles.size()); ++i) {
    toggles[i]->onValueChanged.Clear();
    toggles[i]->onValueChanged.Add([this, i](bool isOn) {
      for (int t = 0; t < static_cast<int>(_selectCustumToggles.size()); ++t) {
        engine::Toggle* tab = _selectCustumToggles[t];
        engine::Transform* frame = tab ? tab->transform()->Find("acSelectFrame") : nullptr;
        if (!frame) continue;
        for (int c = 0; c < frame->childCount(); ++c) frame->GetChild(c)->sceneObject()->SetActive(t == i);
      }
      OnCustumTabToggle(i, isOn);
    });
  }
}

void UICreateActorPanel::WireButtons() {
  if (engine::Button* b = _randomBtn) {
    EngineEventExtensions::AddListener(b->onClick, [this] { OnClickRandom(); }, UISoundType::ButtonClick);
  }
  if (engine::Button* b = _createBtn) {
    EngineEventExtensions::AddListener(b->onClick, [this] { OnClickCreate(); }, UISoundType::ButtonClick);
  }
  if (engine::Button* b = _cameraRevertBtn) {
    EngineEventExtensions::AddListener(b->onClick, [this] { OnClickCameraRevert(); }, UISoundType::ButtonClick);
  }
  SetShown(_cameraRevertBtn.Get(), false);
  // Added without a click sound, unlike the three buttons above.
  if (engine::Button* b = _skillCutSceneSkipBtn) b->onClick.Add([this] { OnClickSkillSkip(); });
}

void UICreateActorPanel::SetLabels() {
  SetLabel(_selectWeaponDescText, "");
  SetLabel(_selectPresetTitleText, StringsFace::Text("charCreate_UI_preview"));
  SetLabel(_selectWeaponPresetTitleText, StringsFace::Text("charCreate_UI_weaponPreview"));
  SetLabel(_toggleFaceText, StringsFace::Text("charCreate_UI_faceType"));
  SetLabel(_toggleHairText, StringsFace::Text("charCreate_UI_hairType"));
  SetLabel(_randomBtnTitleText, StringsFace::Text("charCreate_UI_random"));
  SetLabel(_createBtnTitleText, StringsFace::Text("charCreate_UI_charCreate"));
}

// Collects, for each race, the keys of its class's face and hair rows. The positions in these
// lists are also passed to the shape panel's MakeFaceList and MakeHairList, so both sides must
// list the rows in the same order. A race without an actor row gets empty lists.
void UICreateActorPanel::BuildRaceMap() {
  for (int race = 0; race < 2; ++race) {
    FaceHairDataKey keys;
    if (GameActorData::Ptr actor = GameActorData::Find(RaceActorKey(race))) {
      for (const auto& row : GameFaceType::FindAll(actor->klass, "face")) keys.faceDataKeys.push_back(row->key);
      for (const auto& row : GameFaceType::FindAll(actor->klass, "hair")) {
        // Runs before the key is added, so the current size is the position this row is about to
        // take: for the third hair it records 2. Rows with createRndOn above zero are thereby left
        // out of the random draw, but the player can still choose them.
        if (row->createRndOn > 0) keys.excludeHairDataIndex.push_back(static_cast<int>(keys.hairDataKeys.size()));
        keys.hairDataKeys.push_back(row->key);
      }
    }
    _dicFaceHairID[race] = std::move(keys);
  }
}

SelectSceneCamera* UICreateActorPanel::BaseCamera() const {
  MirelSelectCharacterScene* scene = SelectScene();
  return scene ? scene->BaseCamera() : nullptr;
}

// Opens the screen for one character slot. The order matters: the slots get their actor keys
// first, the cut-scene control is given the slots next, and the race is selected after that,
// because selecting loads the looks and tells the cut-scene about the class.
void UICreateActorPanel::Show(int index) {
  InitControl();
  // Tries again when the first build found no face rows for either race.
  if (_dicFaceHairID[0].faceDataKeys.empty() && _dicFaceHairID[1].faceDataKeys.empty()) BuildRaceMap();
  // The previews stay out of the base camera until the cut-scene binds them.
  if (SelectSceneCamera* camera = BaseCamera()) camera->RemoveLayer(MirelHelper::CharacterLayer);
  // Counted from zero here; the requests to the server send it plus one.
  slotIndex = index;
  sceneObject()->SetActive(true);
  for (int race = 0; race < 2; ++race) {
    CreateCustumActorSlot& slot = _actorSlots[race];
    slot._actorDataKey = RaceActorKey(race);
    slot._klassStr = race == 0 ? "humanM" : "humanW";
    slot._modelParent = _modelParent;
    slot._uiModelCtrller = _uiModelController;
    slot.LoadModel(true);
  }
  SetCameraView(0, 0.0f);
  StartCutScene();
  SetLabel(_selectWeaponDescText, "");
  SetShown(_selectRace.Get(), true);
  ClearWeaponModel();
  ShowLoadedModel(true);
  SetShown(_actorCustumPanel.Get(), true);
  ShowSidePanels(true);
  // With the toggles off and the remembered index at -1, the first choice of a weapon counts as a
  // change even if it is the one used last time.
  SetWeaponTogglesOff();
  _prevWeaponPresetIndex = -1;
  // Must come before the calls below, since OnRaceToggle returns at once while this is false.
  inited = true;
  OnRaceToggle(0, true);
  OnRaceToggle(1, false);
  if (UIRaceItem* male = uiRaceItems[0]) {
    // If this raises the toggle's event, OnRaceToggle runs again for race 0; as that race is
    // already selected, the looks are not drawn a second time.
    if (engine::Toggle* toggle = male->toggle) toggle->SetIsOn(true);
  }
  // After the race has been selected, because OnCustumTabToggle ignores a tab while there is no
  // selected slot.
  if (!_selectCustumToggles.empty() && _selectCustumToggles[0]) _selectCustumToggles[0]->SetIsOn(true);
  // OnRaceToggle fills the lists when the race changes; this call covers the case where race 0 was
  // selected already.
  FillSelectPanel();
  if (UIModelController_New* control = _uiModelController) {
    control->sceneObject()->SetActive(true);
    control->ResetCamera();
  }
  if (UILoadingScreen* screen = UILoadingScreen::Find()) {
    if (screen->IsShow()) screen->FadeIn([](bool) {});
  }
  engine::Ref<UICreateActorPanel> self(this);
  // The creation day is applied at the end of the frame, after the rest of Show. The panel may be
  // gone by then, hence the check of the reference.
  StartRoutine([self]() -> engine::Routine {
    co_await engine::EndOfFrame();
    if (self) self->ApplyCreationDay();
  });
}

// An object already present, whether assigned or made by an earlier Show, is used again. If the
// asset cannot be made, a warning is logged and the reference stays empty; StartCutScene then
// passes the empty reference on.
void UICreateActorPanel::LoadCreateCutScene() {
  if (_createCutSceneObj) return;
  engine::SceneObject* object = AssetsFace::Get().Instantiate(kCreateCutScenePath);
  if (!object) {
    engine::Log::Warning("UICreateActorPanel", "no creation cut scene at {}", kCreateCutScenePath);
    return;
  }
  object->SetActive(false);
  _createCutSceneObj = object;
  _ownsCreateCutScene = true;
}

void UICreateActorPanel::StartCutScene() {
  LoadCreateCutScene();
  // The callback puts the character layer, which Show removed, back on the base camera. It looks
  // the scene up when it runs instead of keeping a pointer from now.
  _cutSceneControl.Init(this, &_actorSlots, _uiModelController, _createCutSceneObj, [] {
    MirelSelectCharacterScene* scene = SelectScene();
    if (SelectSceneCamera* camera = scene ? scene->BaseCamera() : nullptr) camera->AddLayer(MirelHelper::CharacterLayer);
  });
}

void UICreateActorPanel::ApplyCreationDay() {
  WorldFace& day = WorldFace::Get();
  if (!day.HasDayControl()) return;
  day.ApplyImmediate(CreationDaySetting());
  day.ResumeDayConrol();
}

// The cut-scene object is switched off but kept, so the next Show finds it and does not load it
// again.
void UICreateActorPanel::Hide() {
  SetShown(_createCutSceneObj.Get(), false);
  Clear();
  sceneObject()->SetActive(false);
}

// Returns the screen to the state with no race chosen. It is called from Hide, OnDisable and
// OnDestroy, so it must bear being run on slots that are already cleared. With the index at -1 the
// selection handlers ignore further events, and the next Show treats race 0 as a new choice and
// draws new looks for it.
void UICreateActorPanel::Clear() {
  _selectRaceIndex = -1;
  for (CreateCustumActorSlot& slot : _actorSlots) {
    slot.SetActiveModel(false);
    slot.Clear();
  }
  SetShown(_selectRace.Get(), false);
  ShowLoadedModel(false);
  SetShown(_actorCustumPanel.Get(), false);
  ShowSidePanels(false);
  _prevWeaponPresetIndex = -1;
  SetWeaponTogglesOff();
}

void UICreateActorPanel::SetWeaponTogglesOff() {
  engine::ToggleGroup* group = _selectWeaponPreset;
  if (!group) return;
  // Choosing a weapon forbids the group to have no active toggle, so this has to be allowed again
  // before the toggles are switched off.
  group->SetAllowSwitchOff(true);
  group->SetAllTogglesOff(true);
}

// Moves the panel horizontally from one marker to another. A slide still running is cancelled
// first, as two tweens would pull at the same x. The panel jumps to the start marker, so its
// height comes from there and just x is animated. A missing panel or marker skips the slide.
void UICreateActorPanel::Slide(engine::Transform* panel, engine::Transform* from, engine::Transform* to) {
  if (!panel || !from || !to) return;
  engine::Tween::Cancel(panel);
  panel->SetPosition(from->position());
  engine::Tween::MoveX(panel, to->position().x, kSlideSeconds);
}

void UICreateActorPanel::ShowSidePanels(bool show) {
  if (show) {
    Slide(_customPanelLeft, _customPanelLeftStartPos, _customPanelLeftEndPos);
    Slide(_customPanelRight, customPanelRightStartPos, customPanelRightEndPos);
  } else {
    Slide(_customPanelLeft, _customPanelLeftEndPos, _customPanelLeftStartPos);
    Slide(_customPanelRight, customPanelRightEndPos, customPanelRightStartPos);
  }
}

// Switches between the two virtual cameras, 0 for the first and 1 for the second. The blend time
// is set before the switch so that it applies to it; 0 makes a cut, as Show wants. Another view
// number changes the blend time and nothing else.
void UICreateActorPanel::SetCameraView(int view, float blendTime) {
  MirelSelectCharacterScene* scene = SelectScene();
  if (scene && scene->ModelCamera()) scene->ModelCamera()->SetDefaultBlendTime(blendTime);
  engine::VirtualCamera* first = scene ? scene->VirtualCamera0() : nullptr;
  engine::VirtualCamera* second = scene ? scene->VirtualCamera1() : nullptr;
  if (view == 1) {
    SetShown(first, false);
    SetShown(second, true);
  } else if (view == 0) {
    SetShown(first, true);
    SetShown(second, false);
    SetShown(_cameraRevertBtn.Get(), false);
  }
}

void UICreateActorPanel::OnClickCameraRevert() { SetCameraView(0, 0.5f); }

void UICreateActorPanel::OnClickSkillSkip() {
  InputCameraFace::Get().StopCurrentGoToTimePoint();
  SetShown(_skillCutSceneSkipBtn.Get(), false);
}

void UICreateActorPanel::ClearWeaponModel() {
  // Resets the stored type; the models themselves are not touched here.
  for (CreateCustumActorSlot& slot : _actorSlots) slot._weaponItemType = WeaponItemType::Fist;
}

void UICreateActorPanel::ShowLoadedModel(bool value) {
  // Remembered for later: LoadSelectedSlot uses it to decide whether a newly selected slot counts
  // as shown.
  _isShowActorModel = value;
  for (CreateCustumActorSlot& slot : _actorSlots) {
    if (!slot.HasActor()) continue;
    // Hiding applies to both slots, showing just to the selected one, so two previews are not
    // switched on together. Slots without an actor are skipped.
    if (!value) {
      slot.SetActiveModel(false);
      slot._isShow = false;
    } else if (slot._isSelected) {
      slot.SetActiveModel(true);
      slot._isShow = true;
      if (slot.IsBaseModelLoaded()) slot.HandAnimatorToController(true);
    }
  }
  for (const engine::Ref<engine::SceneObject>& effect : _characterCustumEffectArray) SetShown(effect.Get(), value);
}

// The slot of the chosen race, or null when the index is outside 0 and 1, as after Clear. The
// pointer refers to a member of this panel, so callers do not own it.
CreateCustumActorSlot* UICreateActorPanel::Selected() {
  if (_selectRaceIndex < 0 || _selectRaceIndex > 1) return nullptr;
  return &_actorSlots[_selectRaceIndex];
}

void UICreateActorPanel::OnRaceToggle(int race, bool isOn) {
  if (!inited || race < 0 || race > 1) return;
  EngineEventExtensions::Play(UISoundType::ButtonClick);
  if (UIRaceItem* item = uiRaceItems[race]) item->SetSelectFrame(isOn);
  // Switching a race off changes its frame and nothing more; the selection moves when the other
  // race is switched on. Repeating the current race does not replace the looks the player has
  // chosen.
  if (isOn && race != _selectRaceIndex) {
    _selectRaceIndex = race;
    LoadSelectedSlot(race, true, true);
    FillSelectPanel();
  }
}

// An even draw from 0 to count - 1; the distribution includes both ends, hence the minus one. A
// count of zero or less gives 0, which is no valid index of an empty list, so callers check for
// emptiness before using it.
int UICreateActorPanel::RandomBelow(int count) {
  if (count <= 0) return 0;
  return std::uniform_int_distribution<int>(0, count - 1)(_random);
}

// Fills the slot with a random hair, face and three colours, storing the position next to the key
// or colour. The position marks the entry in the shape panel, the key and colour go to the server,
// so the two must be written together.
void UICreateActorPanel::PickRandomLooks(CreateCustumActorSlot& slot, const FaceHairDataKey& keys) {
  // Hair: a position outside the excluded ones. Drawing among the allowed
  // positions directly ends even when every hair is excluded (then the
  // first hair is taken).
  std::vector<int> allowed;
  // With four hairs and position 1 excluded, allowed becomes 0, 2, 3; drawing 1 from it gives hair
  // position 2, not 1.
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
  // Key 0 marks a missing row when the race has no hair; CompleteCreate looks the key up again
  // before it sends anything.
  slot._hairDataKey = keys.hairDataKeys.empty() ? 0 : keys.hairDataKeys[slot._hairIndex];
  // Colours never take the last (free colour) entry, unless it is the only one.
  const UICharacterShapePanel* shape = _uiCharacterShapePanel;
  // One less than the table size, so seven skin entries allow positions 0 to 5. A table of one
  // entry gives 0, which RandomBelow turns into position 0.
  auto colourCount = [](const std::vector<std::string>& table) { return static_cast<int>(table.size()) - 1; };
  // Used when there is no shape panel to ask. White is the result for a position outside the
  // table.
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

// Makes one race's slot the selected one and loads its model. Both slots are hidden and deselected
// first, so at most one is selected afterwards. newLooks replaces the current choices with random
// ones; changeClass adds the cut-scene's class change and has no effect without newLooks. race
// indexes the slots unchecked and must be 0 or 1.
void UICreateActorPanel::LoadSelectedSlot(int race, bool newLooks, bool changeClass) {
  for (CreateCustumActorSlot& slot : _actorSlots) {
    slot.SetActiveModel(false);
    slot._isShow = false;
    slot._isSelected = false;
  }
  CreateCustumActorSlot& slot = _actorSlots[race];
  slot._isSelected = true;
  slot._isShow = _isShowActorModel;
  if (newLooks) {
    // Before LoadModel, so that the model is loaded with the new choices.
    PickRandomLooks(slot, _dicFaceHairID[race]);
    if (changeClass) _cutSceneControl.DoChangeClass(race, true);
  }
  slot.LoadModel(false);
}

// Draws new looks for the current race without the class change, then moves the marks of the five
// lists to the drawn positions. FillSelectPanel would not do here: it leaves the face and hair
// grids alone while the actor stays the same.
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
  const int actorKey = RaceActorKey(_selectRaceIndex);
  // The grids depend on the actor, so they are made again just when it changes, and the new key
  // must be set before they are made. The colour rows are updated in either case.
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
  EngineEventExtensions::Play(UISoundType::RotateMenu);
  // Compared before the slot is overwritten. Choosing the same face again still turns the camera
  // to view 1, but does not load the model again.
  const bool changed = position != slot->_faceIndex;
  slot->_faceDataKey = key;
  slot->_faceIndex = position;
  SetCameraView(1, 0.5f);
  if (changed) slot->LoadModel(false);
}

void UICreateActorPanel::OnHairChanged(int position, int key) {
  CreateCustumActorSlot* slot = Selected();
  if (!slot) return;
  EngineEventExtensions::Play(UISoundType::RotateMenu);
  // As with the face, the comparison has to come before the new position is stored.
  const bool changed = position != slot->_hairIndex;
  slot->_hairDataKey = key;
  slot->_hairIndex = position;
  SetCameraView(1, 0.5f);
  if (changed) slot->LoadModel(false);
}

// Stores the colour for the request to the server and puts it on the loaded actor directly,
// without loading the model again. The camera stays where it is, unlike for hair and eye colours.
void UICreateActorPanel::OnSkinColorChanged(int position, const engine::Color& color) {
  CreateCustumActorSlot* slot = Selected();
  if (!slot) return;
  slot->_skinColor = color;
  slot->_skinColorIndex = position;
  if (slot->HasActor()) ActorsFace::Get().ApplySkinColor(slot->_dummyActor, color);
}

void UICreateActorPanel::OnHairColorChanged(int position, const engine::Color& color) {
  CreateCustumActorSlot* slot = Selected();
  if (!slot) return;
  slot->_hairColor = color;
  slot->_hairColorIndex = position;
  SetCameraView(1, 0.5f);
  // With no actor yet, the colour just stays in the slot.
  if (slot->HasActor()) ActorsFace::Get().ApplyHairColor(slot->_dummyActor, color);
}

void UICreateActorPanel::OnEyeColorChanged(int position, const engine::Color& color) {
  CreateCustumActorSlot* slot = Selected();
  if (!slot) return;
  slot->_eyeColor = color;
  slot->_eyeColorIndex = position;
  SetCameraView(1, 0.5f);
  if (slot->HasActor()) ActorsFace::Get().ApplyEyeColor(slot->_dummyActor, color);
}

void UICreateActorPanel::OnPresetToggle(int index, bool isOn) {
  MirelDimensionManager* dimensions = MirelDimensionManager::Instance();
  if (!isOn || !dimensions || dimensions->DimensionCount() <= 0) return;
  // Both slots take the preset, so it holds after a change of race; just the selected one is
  // loaded again, and with its present looks.
  for (CreateCustumActorSlot& slot : _actorSlots) slot._presetIndex = index;
  if (Selected()) LoadSelectedSlot(_selectRaceIndex, false, false);
}

// Shows the chosen weapon in its cut-scene. Switching off and repeating the current weapon are
// ignored. For the length of the cut-scene the side panels slide out, the top bar is hidden and
// the skip button appears; OnWeaponPointFinished reverses these three.
void UICreateActorPanel::OnWeaponPresetToggle(int index, bool isOn) {
  if (!isOn || !Selected() || index == _prevWeaponPresetIndex) return;
  // From now on one weapon stays active until SetWeaponTogglesOff lifts this again.
  if (engine::ToggleGroup* group = _selectWeaponPreset) group->SetAllowSwitchOff(false);
  _prevWeaponPresetIndex = index;
  ShowSidePanels(false);
  const WeaponPreset preset = WeaponPresetOf(index);
  if (preset.descKey) SetLabel(_selectWeaponDescText, StringsFace::Text(preset.descKey));
  // Set on both slots, so the other race also carries this type, although the visible change is
  // made on the selected one.
  for (CreateCustumActorSlot& slot : _actorSlots) slot._weaponItemType = preset.type;
  Selected()->ChangeWeapon(preset.type);
  SetShown(_skillCutSceneSkipBtn.Get(), true);
  if (MirelLobbyMain* lobby = MirelHelper::lobbyMain.Get()) lobby->SetTopbarActive(false);
  engine::Ref<UICreateActorPanel> self(this);
  // For race 0 and index 1 the point is "humanm_bow_skill". The callback may come after the panel
  // is gone, hence the checked reference.
  _cutSceneControl.DoChangeWeapon(_selectRaceIndex, WeaponSkillPoint(_selectRaceIndex, index), [self] {
    if (self) self->OnWeaponPointFinished();
  });
}

void UICreateActorPanel::OnWeaponPointFinished() {
  SetShown(_skillCutSceneSkipBtn.Get(), false);
  if (MirelLobbyMain* lobby = MirelHelper::lobbyMain.Get()) lobby->SetTopbarActive(true);
  ShowSidePanels(true);
}

void UICreateActorPanel::OnCustumTabToggle(int index, bool isOn) {
  if (!Selected() || !isOn) return;
  EngineEventExtensions::Play(UISoundType::SelectTab);
  if (UICharacterShapePanel* shape = _uiCharacterShapePanel) {
    // Tab 0 is the face page; another index opens the hair page.
    shape->SetShowType(index == 0 ? UICharacterShapePanel::ShowType::Face : UICharacterShapePanel::ShowType::Hair);
  }
}

void UICreateActorPanel::OnClickCreate() {
  if (UICharacterCreatePopup* popup = _uiCharacterCreatePopup) popup->Show();
}

void UICreateActorPanel::OnEnterAction() {
  // Also with the popup closed: the name left in the field is offered for
  // confirmation again (nothing is sent before the player confirms), an
  // empty field says that a name is needed.
  UICharacterCreatePopup* popup = _uiCharacterCreatePopup;
  // The handlers stay registered from Awake to OnDestroy, also while the panel is hidden, so the
  // action must be ignored unless the panel is on screen in the lobby.
  if (!popup || !MirelHelper::lobbyMain.Get() || !sceneObject()->activeInHierarchy()) return;
  popup->OnClickPositiveBtn();
}

void UICreateActorPanel::OnCancelAction() {
  UICharacterCreatePopup* popup = _uiCharacterCreatePopup;
  if (popup && MirelHelper::lobbyMain.Get() && sceneObject()->activeInHierarchy()) popup->Hide();
}

// Asks the player to confirm the name; the request goes out only from the confirm callback. The
// name is copied into that callback, so a later edit of the input field does not change what is
// sent.
void UICreateActorPanel::OnNicknameConfirm(const std::string& nickname) {
  EngineEventExtensions::Play(UISoundType::ButtonClick);
  UIFrameworkFace::MessageBox box;
  box.text = StringsFace::Text("charCreate_UI_game_in");
  const std::string marker = "{0}";
  // Replaces the first marker; a text without one is shown unchanged.
  if (auto at = box.text.find(marker); at != std::string::npos) box.text.replace(at, marker.size(), nickname);
  box.onCancel = [] { EngineEventExtensions::Play(UISoundType::ButtonClick); };
  engine::Ref<UICreateActorPanel> self(this);
  box.onConfirm = [self, nickname] {
    if (!self) return;
    // The creation continues one frame after the confirmation. The panel is checked before the
    // wait and again after it, since it may be destroyed in between.
    self->StartRoutine([self, nickname]() -> engine::Routine {
      co_await engine::NextFrame();
      if (!self) co_return;
      PlatformFace::Get().WriteDefaultManualKey(6);
      self->CompleteCreate(nickname);
    });
  };
  UIFrameworkFace::Get().Show(std::move(box));
}

// Checks the choices once more and sends the request. The cleaned name is both checked and sent,
// so the server gets exactly the text that passed. An empty failure key means the name is
// accepted; otherwise its message is shown and nothing is sent.
void UICreateActorPanel::CompleteCreate(const std::string& nickname) {
  CreateCustumActorSlot* slot = Selected();
  if (!slot) return;
  const std::string name = CreateActorNameCheck::Clean(nickname);
  const std::string failure = CreateActorNameCheck::FailureKey(name);
  if (!failure.empty()) {
    TopMessageByKey(failure.c_str());
    EngineEventExtensions::Play(UISoundType::CantClick);
    return;
  }
  // Both shape rows must exist. This comes before the busy indicator is started, because without a
  // request no answer would arrive to stop it.
  if (!GameFaceType::FindSingle(slot->_faceDataKey) || !GameFaceType::FindSingle(slot->_hairDataKey)) return;
  EngineEventExtensions::Play(UISoundType::ButtonClick);
  UIFrameworkFace::Get().StartIndicator(false, true, true, 30.0f);
  int dimension = 0;
  if (MirelDimensionManager* m = MirelDimensionManager::Instance()) dimension = m->GetSelectedDimensionKey();
  // The server counts the slots from one: slotIndex 0 is sent as 1.
  MirelNetworkFieldServer::SendCreateCharacter(slotIndex + 1, RaceActorKey(_selectRaceIndex), name, 0,
                                               slot->_faceDataKey, slot->_hairDataKey, slot->_skinColor,
                                               slot->_hairColor, slot->_eyeColor, dimension, -1);
}

void UICreateActorPanel::On_sc_login_create_pc_res(AGENTTYPE agent, std::int64_t context,
                                                   const KVNF::sc_login_create_pc_res& msg) {
  (void)agent;
  (void)context;
  // The request's busy indicator ends with every answer, not by its time-out.
  UIFrameworkFace::Get().StopIndicator();
  const int result = msg.result();
  engine::Log::Info(kUICreateActorPanelTag, "create result {}", result);
  // 0 is success and leads straight into the game with the new character. The other codes keep the
  // player on this screen with a message, apart from the maintenance code, which ends the
  // application.
  switch (result) {
    case 0:
      // A new indicator, as the one stopped above belonged to the create request and this one
      // covers the login that follows.
      UIFrameworkFace::Get().StartIndicator(true, true, true, 30.0f);
      // Must name the same slot as the create request, again slotIndex plus one.
      MirelNetworkFieldServer::SendLoginSelectPC(MirelHelper::characterIdText, slotIndex + 1, nullptr);
      return;
    case 131075: {
      UIFrameworkFace::MessageBox box;
      box.guid = "maintenance";
      box.text = StringsFace::Text("popUp_serverCheck");
      box.forceShow = true;
      box.onConfirm = [] { MirelHelper::CloseApp(); };
      // Closing the box ends the application just as confirming does, so the player cannot dismiss
      // it and go on.
      box.onClose = [] { MirelHelper::CloseApp(); };
      UIFrameworkFace::Get().Show(std::move(box));
      return;
    }
    case 131078: TopMessageByKey("charCreate_UI_nickCheck"); return;
    case 131089: TopMessageByKey("charCreate_UI_minname12"); return;
    case 131090: TopMessageByKey("charCreate_UI_nickBan"); return;
    case 131091: TopMessageByKey("charCreate_UI_nickSymbol"); return;
    // Two codes share one message.
    case 131092:
    case 131093: TopMessageByKey("charCreate_UI_create_usermax"); return;
    case 131099: TopMessageByKey("comn_FailMsg_banText_language"); return;
    case 131100: TopMessageByKey("comn_FailMsg_banText_symbols"); return;
    case 131101: TopMessageByKey("comn_FailMsg_banText_emoji"); return;
    // An unlisted code is shown with its number: 5 gives the general error text followed by
    // "errorCode:5".
    default: TopMessage(StringsFace::Text("msg_err") + "errorCode:" + std::to_string(result)); return;
  }
}
