#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <random>
#include <string>
#include <vector>

#include "core/create/CreateCustumActorSlot.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "net/connector/AgentTypes.h"
#include "net/session/MirelNetworkMethod.h"

class UICharacterCreatePopup;
class UICharacterShapePanel;
namespace KVNF {
class sc_login_create_pc_res;
}

enum class RaceType { HUMAN_MALE = 0, HUMAN_FAMALE = 1, MAX_RACE = 2 };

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
class UICreateActorPanel : public engine::Behaviour {
 public:
  static const MirelNetworkMethodTable<UICreateActorPanel>& NetworkMethods();

  engine::Ref<UICharacterCreatePopup> _uiCharacterCreatePopup;
  engine::Ref<UICharacterShapePanel> _uiCharacterShapePanel;
  // Actor rows of the race items (index = race).
  std::array<int, 2> raceActorKeys{1, 2};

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
  // The nickname popup's create callback.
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

  int SlotIndex() const { return slotIndex; }
  int SelectedRace() const { return _selectRaceIndex; }
  CreateCustumActorSlot& Slot(int race) { return _actorSlots[race]; }
  const FaceHairDataKey& FaceHair(int race) { return _dicFaceHairID[race]; }
  UICharacterCreatePopup* CreatePopup() const { return _uiCharacterCreatePopup; }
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

  std::map<int, FaceHairDataKey> _dicFaceHairID;
  std::array<CreateCustumActorSlot, 2> _actorSlots;
  int _prevWeaponPresetIndex = -1;
  int slotIndex = -1;
  int _selectRaceIndex = -1;
  bool inited = false;
  bool _controlsReady = false;
  bool _isShowActorModel = false;
  std::mt19937 _random{std::random_device{}()};
};
