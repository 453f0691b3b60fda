#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/MirelLobbyMain.h"
#include "core/UIModelController_New.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "net/session/MirelNetworkMethod.h"
#include "ui/framework/UICommonScrollView.h"

class GameActorData;
class UIActorListItem;
class UILobbyTopbar;
class MirelSelectCharacterScene;
class UILoadingScreen;
class UICreateActorPanel;
namespace KVNF {
class LoginPCSlot;
class LoginResult;
class sc_check_duplicate_pc_name_res;
class sc_login_delete_pc_res;
}  // namespace KVNF

// The character-select screen: lists the account's characters of the
// selected dimension in a short slot list with a preview model each, shows
// the selected one's dimension, guild and last position, and offers game
// start, revive, creation in an empty slot and back to the title. It lives
// in the character-select scene and is reached as MirelHelper::lobbyMain.
//
// Slots are numbered per dimension: a slot's relative index (1 or 2) is its
// row + 1; requests carry relative indexes that the senders turn into
// absolute ones. Main thread only.
class UILobbyMain : public MirelLobbyMain {
 public:
  enum class Status { NONE = 0, SELECT_ACTOR = 1, CREATE_ACTOR = 2 };
  struct ActorItem {
    int index = -1;
    // Preview actor instance id, 0 for none.
    std::int64_t dummyActor = 0;
    std::shared_ptr<GameActorData> actorData;
  };
  // The creation panel as the lobby drives it; set by the scene content.
  struct CreatePanel {
    std::function<void(int row)> show;
    std::function<void()> hide;
    std::function<void(bool)> setObjectActive;
  };

  // Slot rows, for relative slot indexes 1 and 2. Slots outside are not listed.
  static inline int OpenSlotMax = 2;
  static constexpr bool _isActiveRemoveBtn = false;
  // How long a game start waits for the selected preview model; after that
  // the start is given up (the player may press again).
  static inline double SelectPCModelWaitSeconds = 30.0;

  // ---- scene content (set by Build or a test) ----
  engine::Ref<engine::RectTransform> acLeftDivision;
  engine::Ref<engine::SceneObject> acActorListScrollView;
  // The slot row template the list clones its rows from.
  engine::Ref<engine::SceneObject> acActorListItemObj;
  engine::Ref<engine::SceneObject> acInformation;
  engine::Ref<engine::Text> acDimensionValueText;
  engine::Ref<engine::Text> dimensionNameText;
  engine::Ref<engine::Text> acGuildNameText;
  // The slot's country-and-language badge (drawn by the common widgets).
  engine::Ref<engine::SceneObject> _uiCountryLangueageIcon;
  engine::Ref<engine::Text> acStartPosValueText;
  engine::Ref<engine::Text> ButtonText;
  engine::Ref<engine::Button> ActionButton;
  engine::Ref<engine::Button> acRebirthButton;
  engine::Ref<engine::Button> RemoveButton;
  engine::Ref<engine::SceneObject> TouchBackground;
  engine::Ref<UILobbyTopbar> _uiLobbyTopbar;
  CreatePanel createActorPanel;

  // The lobby's view under `parent`: the left panel with the slot list,
  // the information panel, the buttons, the title bar and the touch area
  // with its model view controller; the component wakes once it is built.
  static UILobbyMain* Build(engine::Transform* parent);
  // Adds Build to the content of the character-select scene.
  static void RegisterContentBuilder();
  // The preset of the touch area's model view controller.
  static UIModelController_New::ModelControlPreset LobbyModelView();
  // Drives this creation panel (found in the scene at the first frame when
  // none was bound before).
  void BindCreateActorPanel(UICreateActorPanel* panel);

  // The lobby takes no messages itself; it registers with an empty table.
  static const MirelNetworkMethodTable<UILobbyMain>& NetworkMethods();

  // ---- called by the main scene ----
  void OnLoginResult(const KVNF::LoginResult& loginResult) override;
  void OnDeleteCharacter(const KVNF::sc_login_delete_pc_res& res) override;
  void OnCheckDuplicatePCNameResult(const KVNF::sc_check_duplicate_pc_name_res& res) override;
  int GetLastCharacterSlotIndex() const override { return _currentSelectedIndex + 1; }
  std::string GetLastCUIDbySelectedCharacter() const;

  // ---- called by creation ----
  void ResetModelCamera() override;
  void SetTopbarActive(bool active) override;
  engine::SceneObject* TopbarObject() const;
  const CreatePanel& CreateActorPanel() const { return createActorPanel; }
  void Show(bool isCreated);
  void Hide();

  void SetStatus(Status status, int createRow = 0, Status returnStatus = Status::NONE);

  // ---- the screen's buttons ----
  void OnClickedConnectButton();
  void OnClickedRebirthButton();
  void OnClickedBackButton();
  // Deletion is not offered on screen (_isActiveRemoveBtn); kept for the flow.
  void OnClickedRemoveButton();
  // The test button's game start in slot 9999; only with the developer option.
  void OnClickedTutoTestButton();
  void OnValueChangedActorListItem(int index);

  // ---- state ----
  Status status() const { return _status; }
  Status backStatus() const { return _backStatus; }
  int currentSelectedIndex() const { return _currentSelectedIndex; }
  int prevSelectedIndex() const { return _prevSelectedIndex; }
  const std::vector<KVNF::LoginPCSlot>& loginSlotList() const { return _loginSlotList; }
  const std::vector<ActorItem>& actorItems() const { return _lstActorItem; }
  UIActorListItem* Row(int index) const;
  UIModelController_New* modelController() const { return _uiModelCtrller; }
  engine::SceneObject* groundObject() const { return acGroundObject; }

 protected:
  void Awake() override;
  void Start() override;
  void OnDestroy() override;

 private:
  engine::Routine StartUp();
  engine::Routine WaitModelAndSelect(int row);
  engine::Routine ShowRemovePopup2(int slotIndex);
  engine::Routine ShowRemovePopup3(int slotIndex);

  void InitControl();
  void SetupDayControl();
  void OnDefferedLoginResult(const KVNF::LoginResult& loginResult);
  void OnUpdateActorListItem(int index, UIActorListItem* item);
  void RefreshList();
  void UIActorInfoReDraw(int index);
  void ClearInformation();
  void UIShowModel(int index);
  void OnDummyActorLoadedFinish(int actorIndex, std::int64_t actor);
  void ShowModelByIndex(int index);
  void PointModelController();
  void DoConnectButton();
  void DoShow();
  void _ToCreateActorStatus(Status returnStatus);
  void SendDeleteCharacter(int slotIndex);
  bool CanPressStart() const;

  const KVNF::LoginPCSlot* SlotOfRow(int row) const;
  ActorItem* ItemOfRow(int row);
  bool IsRow(int row) const { return row >= 0 && row < static_cast<int>(_lstActorItem.size()); }
  static MirelSelectCharacterScene* SelectScene();
  static void UncoverLoadingScreen();

  engine::Ref<UIModelController_New> _uiModelCtrller;
  engine::Ref<engine::SceneObject> LobbyBackGroundModel;
  engine::Ref<engine::SceneObject> acGroundObject;
  // The slot list, made once (vertical, scrolling off).
  std::unique_ptr<UICommonScrollView<UIActorListItem>> _uiActorListScrollView;
  bool _listMade = false;
  std::vector<ActorItem> _lstActorItem;
  std::vector<KVNF::LoginPCSlot> _loginSlotList;
  int _currentSelectedIndex = -1;
  int _prevSelectedIndex = -1;
  Status _status = Status::NONE;
  Status _backStatus = Status::NONE;
  engine::RoutineHandle _selectRoutine;
};
