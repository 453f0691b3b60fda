#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <random>
#include <string>
#include <string_view>
#include <vector>

#include "core/create/CreateCharacterCutsceneControl.h"
#include "core/create/CreateCustumActorSlot.h"
#include "core/create/RaceType.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "net/connector/AgentTypes.h"
#include "net/session/MirelNetworkMethod.h"
#include "ui/framework/UIWindow.h"

class UICharacterCreatePopup;
class UICharacterShapePanel;
class UIColorPickWindow;
class UIModelController_New;
class SelectSceneCamera;
class UIRaceItem;
struct MirelDaySetting;
namespace engine {
class Button;
class SceneObject;
class TextBase;
class Toggle;
class ToggleGroup;
class Transform;
}  // namespace engine
namespace KVNF {
class sc_login_create_pc_res;
}


// The face and hair rows of one race, and the hair positions that random
// looks skip.
struct FaceHairDataKey {
  std::vector<int> faceDataKeys;
  std::vector<int> hairDataKeys;
  std::vector<int> excludeHairDataIndex;
};

// The character creation panel of the lobby: two race previews, looks,
// outfit presets, the nickname and the create request for the lobby slot
// being filled. The create answer either selects the new character or shows
// why the server refused it.
class UICreateActorPanel : public UIWindow {
 public:
  // The creation cut scene of the lobby's assets, loaded at the first
  // opening and kept (hidden) with the panel.
  static constexpr std::string_view kCreateCutScenePath = "Events/create_actor/create_actor.template";
  static const MirelNetworkMethodTable<UICreateActorPanel>& NetworkMethods();

  // Editor references.
  engine::Ref<UICharacterCreatePopup> _uiCharacterCreatePopup;
  engine::Ref<UICharacterShapePanel> _uiCharacterShapePanel;
  engine::Ref<UIColorPickWindow> _uiColorPickWindow;
  engine::Ref<UIModelController_New> _uiModelController;
  engine::Ref<engine::SceneObject> _actorCustumPanel;
  engine::Ref<engine::Button> _randomBtn, _createBtn, _cameraRevertBtn, _skillCutSceneSkipBtn;
  engine::Ref<engine::TextBase> _randomBtnTitleText, _createBtnTitleText, _selectPresetTitleText,
      _selectWeaponPresetTitleText, _toggleFaceText, _toggleHairText, _selectWeaponDescText;
  // Toggle groups of the races, the appearance tabs, the outfit presets and
  // the weapon presets; their toggles are the ones found under them.
  engine::Ref<engine::ToggleGroup> _selectRace, _selectCustum, _selectPreset, _selectWeaponPreset;
  engine::Ref<engine::Transform> _customPanelLeft, _customPanelRight;
  engine::Ref<engine::Transform> _customPanelLeftStartPos, _customPanelLeftEndPos, customPanelRightStartPos,
      customPanelRightEndPos;
  std::vector<engine::Ref<engine::SceneObject>> _characterCustumEffectArray;
  engine::Ref<engine::SceneObject> _createCutSceneObj;
  // The panel loaded the cut scene itself and releases it.
  bool _ownsCreateCutScene = false;
  std::array<engine::Ref<UIRaceItem>, 2> uiRaceItems;
  // Actor rows of the races while a race item is missing (index = race).
  std::array<int, 2> raceActorKeys{1, 2};

  static constexpr float kSlideSeconds = 0.2f;
  // The day setting shown behind character creation.
  static const MirelDaySetting& CreationDaySetting();

  void Show(int index);
  void Hide();
  void ShowLoadedModel(bool value);
  void ClearWeaponModel();

  // Race toggle handler.
  void OnRaceToggle(int race, bool isOn);
  // The randomiser button.
  void OnClickRandom();
  // The create button: opens the nickname popup.
  void OnClickCreate();
  // The nickname popup's confirmed name, which the panel observes.
  void OnNicknameConfirm(const std::string& nickname);
  // The completion check and the create request.
  void CompleteCreate(const std::string& nickname);
  // The "Enter" and "Cancel" actions of the "Lobby" input map.
  void OnEnterAction();
  void OnCancelAction();
  void On_sc_login_create_pc_res(AGENTTYPE agent, std::int64_t context, const KVNF::sc_login_create_pc_res& msg);

  // Looks handlers of the appearance panel.
  void OnFaceChanged(int position, int key);
  void OnHairChanged(int position, int key);
  void OnSkinColorChanged(int position, const engine::Color& color);
  void OnHairColorChanged(int position, const engine::Color& color);
  void OnEyeColorChanged(int position, const engine::Color& color);
  void OnPresetToggle(int index, bool isOn);
  void OnWeaponPresetToggle(int index, bool isOn);
  // Appearance tab: 0 the face page, any other the hair page.
  void OnCustumTabToggle(int index, bool isOn);
  void OnClickCameraRevert();
  // View 0 (the whole body) or 1 (the close-up), blending in blendTime s.
  void SetCameraView(int view, float blendTime);
  // Slides the two side panels in (show) or out.
  void ShowSidePanels(bool show);
  // The skip button of the weapon skill cut-scene.
  void OnClickSkillSkip();
  // The skill point of a weapon toggle for a race, e.g. "humanw_bow_skill".
  static std::string WeaponSkillPoint(int race, int weaponIndex);
  static WeaponItemType WeaponOfToggle(int weaponIndex);

  int SlotIndex() const { return slotIndex; }
  int SelectedRace() const { return _selectRaceIndex; }
  CreateCustumActorSlot& Slot(int race) { return _actorSlots[race]; }
  const FaceHairDataKey& FaceHair(int race) { return _dicFaceHairID[race]; }
  UICharacterCreatePopup* CreatePopup() const { return _uiCharacterCreatePopup; }
  UIModelController_New* ModelController() const { return _uiModelController; }
  CreateCharacterCutsceneControl& CutSceneControl() { return _cutSceneControl; }
  int PrevWeaponPresetIndex() const { return _prevWeaponPresetIndex; }
  int RaceActorKey(int race) const;
  void SetRandomSeed(std::uint32_t seed) { _random.seed(seed); }

 protected:
  void Awake() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  void InitControl();
  void BuildRaceMap();
  void LoadSelectedSlot(int race, bool newLooks, bool changeClass);
  void PickRandomLooks(CreateCustumActorSlot& slot, const FaceHairDataKey& keys);
  int RandomBelow(int count);
  void FillSelectPanel();
  void Clear();
  CreateCustumActorSlot* Selected();
  void WireToggles(engine::ToggleGroup* group, void (UICreateActorPanel::*handler)(int, bool), bool tabSound);
  void WireCustumTabs();
  void WireButtons();
  void SetLabels();
  void StartCutScene();
  void LoadCreateCutScene();
  void SetWeaponTogglesOff();
  void ApplyCreationDay();
  void Slide(engine::Transform* panel, engine::Transform* from, engine::Transform* to);
  void OnWeaponPointFinished();
  SelectSceneCamera* BaseCamera() const;

  std::map<int, FaceHairDataKey> _dicFaceHairID;
  engine::Ref<engine::Transform> _modelParent;
  CreateCharacterCutsceneControl _cutSceneControl;
  std::vector<engine::Ref<engine::Toggle>> _selectCustumToggles;
  std::array<CreateCustumActorSlot, 2> _actorSlots;
  int _prevWeaponPresetIndex = -1;
  int slotIndex = -1;
  int _selectRaceIndex = -1;
  bool inited = false;
  bool _controlsReady = false;
  bool _isShowActorModel = false;
  std::mt19937 _random{std::random_device{}()};
};
