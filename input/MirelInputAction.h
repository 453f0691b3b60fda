#pragma once

#include <array>
#include <functional>
#include <map>
#include <optional>
#include <string_view>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "input/IDialogActions.h"
#include "input/IEscapeActions.h"
#include "input/IInGameActions.h"
#include "input/IItemTooltipActions.h"
#include "input/ILobbyActions.h"
#include "input/IMovementActions.h"
#include "input/IPrologueActions.h"
#include "input/IUIActions.h"
#include "input/MirelInputActionMaps.h"
#include "services/InputCameraFace.h"
#include "util/Singleton.h"

class UITouchDPad;

// The keyboard and pad input service: owns the action maps, switches them
// on and off by input type and group as scenes and panels come and go,
// blocks every map but "Escape" while a blocking panel is shown, gives each
// button action its behaviour and polls movement, camera zoom and camera
// rotation once per frame. Keys press what a tap presses, so they obey the
// same rules. A kept-alive single instance. Main thread only.
class MirelInputAction : public Singleton<MirelInputAction>,
                         public IInGameActions,
                         public IUIActions,
                         public IMovementActions,
                         public IPrologueActions,
                         public IDialogActions,
                         public IItemTooltipActions,
                         public ILobbyActions,
                         public IEscapeActions {
 public:
  enum class InputActionType : int {
    Lobby = 0, Prologue = 1, Ingame = 2, UI = 3, Dialog = 4, ItemTooltip = 5, Movement = 6, Escape = 7,
  };
  // MirelContentMapChecker.ContentsType of a key's content (None: no unlock
  // check).
  static constexpr int kContentsNone = 0;

  MirelInputAction();
  ~MirelInputAction() override;

  void InitControl();
  bool IsInit() const { return _isInit; }
  // Enables or disables the maps of each type, then saves the map states.
  void SetInputActive(bool isActive, const std::vector<InputActionType>& inputs);
  void SetInputActiveGroup(bool isActive, const std::vector<InputActionGroup>& groups);
  void SetPrologueInput(bool isActive);
  // The first block saves the maps' states, releases a held movement key
  // and turns every map but "Escape" off; blocks nest, and the last
  // matching restore turns the maps back as saved. Blocks are counted
  // because a second block that saved again would save the blocked states,
  // and its restore would leave every key off for good.
  void SetBlockAllInput(bool isBlock);
  bool IsBlocked() const { return _blockCount > 0; }
  void SaveMapState();
  void Release();
  // The behaviour a screen gives an action ("Enter" of "Lobby"): run in place
  // of the action's own when set; an empty one removes it.
  void SetActionHandler(const std::string& map, const std::string& action, std::function<void()> handler);

  MirelInputActionMaps* ActionMaps() const { return _actionMaps.get(); }
  // The type named as the face names it ("Lobby", "UI", ...), when valid.
  static std::optional<InputActionType> TypeOf(std::string_view name);

  using Context = engine::InputAction::CallbackContext;

  // The typed receivers of every map. The "InGame" map's keys:
  // each acts when its action is performed, after the input checks.
  void OnWeaponSkill(const Context& context) override;
  void OnAttackLockOn(const Context& context) override;
  void OnEquipSlot01(const Context& context) override;
  void OnEquipSlot02(const Context& context) override;
  void OnEquipSlot03(const Context& context) override;
  void OnEquipSlot04(const Context& context) override;
  void OnServantSkill01(const Context& context) override;
  void OnServantSkill02(const Context& context) override;
  void OnServantSkill03(const Context& context) override;
  void OnQuickSlot01(const Context& context) override;
  void OnQuickSlot02(const Context& context) override;
  void OnQuickSlot03(const Context& context) override;
  void OnAutoOnOff(const Context& context) override;
  void OnUIOnOff(const Context& context) override;
  // The "UI" map's keys: the menu, the content hot keys (each after its
  // content's unlock check), the servants and the world map after the input
  // checks; the inventory and the chat without them.
  void OnQuickMenu(const Context& context) override;
  void OnSkill(const Context& context) override;
  void OnPvP(const Context& context) override;
  void OnMission(const Context& context) override;
  void OnConstellation(const Context& context) override;
  void OnInstantDungeon(const Context& context) override;
  void OnStamp(const Context& context) override;
  void OnPictorialBook(const Context& context) override;
  void OnFriend(const Context& context) override;
  void OnGuild(const Context& context) override;
  void OnHousing(const Context& context) override;
  void OnQuest(const Context& context) override;
  void OnRanking(const Context& context) override;
  void OnServant(const Context& context) override;
  void OnPrivateShop(const Context& context) override;
  void OnCashShop(const Context& context) override;
  void OnPostBox(const Context& context) override;
  void OnInventory(const Context& context) override;
  void OnWorldMap(const Context& context) override;
  void OnChatting(const Context& context) override;
  // The movement and prologue maps' stick, turn and zoom are polled once
  // per frame, so their notices do nothing.
  void OnPlayerMovement(const Context& context) override;
  void OnCameraRotation(const Context& context) override;
  void OnCameraZoom(const Context& context) override;
  // The hop, the back key and the skip (of the dialog and of the prologue)
  // act on a performed notice without the input checks; the equip key (of
  // the item tooltip and of the prologue) and the lobby's keys after them.
  void OnPlayerHopping(const Context& context) override;
  void OnSkip(const Context& context) override;
  void OnEquipment(const Context& context) override;
  void OnCancel(const Context& context) override;
  void OnEnter(const Context& context) override;
  void OnCloseUI(const Context& context) override;

 protected:
  void Awake() override;
  void Update() override;
  void OnDestroy() override;

 private:
  struct Regist {
    int contentType = kContentsNone;
    std::function<void()> checkVaildInputCallback;  // runs after the input checks
    std::function<void()> inputCallback;            // runs without them
  };
  void Dispatch(const Regist& regist);
  // A guarded or a direct key with no content check, when its action is
  // performed.
  void OnGuardedPerformed(const Context& context, const std::function<void()>& callback);
  void OnDirectPerformed(const Context& context, const std::function<void()>& callback);
  void SetMapsOf(InputActionType type, bool isActive);
  void RegisterActions();
  void RemoveReceivers();
  // A content hot key of the "UI" map, by its action's name.
  void OnContentKey(const Context& context, std::string_view action);

  // The checks run before a key acts.
  static bool _CheckValidInputCommon();
  static bool _CheckValidExtraInputCommon();
  static bool CheckValidInputCommon();
  static bool CheckValidInputContents();
  static bool CheckValidInputMovement();
  static bool IsShowContentsTopBar();
  static bool CheckOpenContents(int type);

  // The behaviours.
  void OnMovementHopping();
  void OnDialogActionSkip();
  void OnItemTooltipActionEquipment();
  void OnIngameSkillHud(int button, int index);
  void OnIngameUIOnOff();
  void OnUIActionQuickMenu();
  // A content hot key: the content's panel type, and whether it opens
  // through the content-open shortcut instead of the top bar.
  void OnUIActionContents(const std::string& panel, const char* contentOpenType);
  void OnUIActionServant();
  void OnUIActionInventory();
  void OnUIActionWorldMap();
  void OnUIActionChatting();
  void OnUIActionCloseUI();
  void OnInstalled(const std::string& map, const std::string& action);

  // Polling.
  void OnUpdateMovementAction();
  void SetActionMovement(float x, float y);
  UITouchDPad* TouchDPad();

  std::unique_ptr<MirelInputActionMaps> _actionMaps;
  bool _isInit = false;
  bool _isInputMovement = false;
  int _blockCount = 0;
  std::map<std::string, bool> _backInputStateDic;
  std::vector<std::vector<InputActionType>> _inputActionGroupList;
  std::map<std::pair<std::string, std::string>, std::function<void()>> _installed;
  engine::Ref<UITouchDPad> _touchDPad;
};
