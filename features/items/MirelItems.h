#pragma once

#include <map>
#include <utility>

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "actor/equipment/MirelEquipItemManage.h"
#include "features/items/fastequip/MirelFastEquipPopup.h"
#include "features/items/model/MirelInventoryGameModel.h"
#include "features/items/model/MirelItemChangeControl.h"
#include "features/items/model/MirelItemQueryManager.h"
#include "features/items/presets/MirelInventoryPreset.h"
#include "features/items/use/MirelItemCoolTimeManager.h"
#include "features/items/use/MirelSelectPotion.h"
#include "features/items/use/MirelUseItemManager.h"
#include "services/ActorsFace.h"
#include "services/ItemsFace.h"
#include "services/SceneLifecycle.h"

// Items and inventory as the other subsystems reach them: the item query
// manager with its subscriptions, item requests and resource items, the
// item change requests, the item cool times and the drop items with
// their trails (prepared when the play scene starts, cleared when it
// ends), for the run. The handlers of the item answers register when the
// main scene starts; the play scene's unload empties the inventories, its
// end forgets the cool-time displays and the sort-and-type cool times.
// The storage screen's questions are answered by its default panel (none
// while it was never made).
// The item icon operations build the icon widget on the object they get
// (UIInvenItem, ui/widgets/itemicon) on first use. Main thread only.
class InventoryItemControl;

class UIInventoryControl;

class MirelItems final : public ItemsFace {
 public:
  MirelItems();
  ~MirelItems() override;

  MirelItemQueryManager& QueryManager() { return manager_; }
  MirelItemCoolTimeManager& CoolTimeManager() { return coolTimes_; }
  MirelItemChangeControl& ChangeControl() { return changeControl_; }
  // What the local player wears by the item model: the equipment of its
  // own bag records marked worn, kept as the bag changes and handed to
  // the local player's actor when it changes.
  const MirelEquipItemManage& WornEquipment() const { return worn_; }
  MirelInventoryGameModel& InventoryGameModel() { return gameModel_; }
  MirelUseItemManager& UseItemManager() { return useItems_; }
  const MirelSelectPotion& SelectPotion() const { return selectPotion_; }
  MirelInventoryPreset& InventoryPreset() { return preset_; }
  MirelFastEquipPopup& FastEquip() { return fastEquip_; }

  bool HasItemQueryManager() override { return true; }
  void GetCurrencyItemInfo(std::int32_t itemKey,
                           std::function<void(std::shared_ptr<KVNFCopyClass::InvenItem>)> onResult) override;
  void SendRelayStarReqSubscribe(KVNF::cs_channel_relaystart_req& req) override;
  void CheckRelayStartRes() override;
  void SetSubscribeData(const KVNF::InvenItemQueryResult& result, bool isRelayStart) override;
  void UpdateSubscribeData(const KVNF::PCControlUpdateSubscribeItem& item) override;
  void ClearSubscribeID() override;
  // An id that is no subscription is refused and logged.
  void SetSubscribeStatus(int id, bool active) override;
  void SendSubscribeReq(int queryType, std::function<void()> onAnswer) override;
  void SendUnSubScribeReq(int queryType) override;
  std::int64_t GetHaveInvenItemTotalCount(std::int32_t itemKey) override;
  std::int64_t GetHaveInvenItemCount(std::int32_t itemKey) override;
  std::shared_ptr<KVNF::InvenItem> GetItem(std::int32_t invenType, std::int64_t instanceId) override;
  const std::vector<std::shared_ptr<KVNF::InvenItem>>* GetInvenItemList(std::int32_t invenType) override;
  const std::vector<std::shared_ptr<KVNFCopyClass::InvenItem>>* GetInvenItems(std::int32_t invenType) override;
  int GetInvenMaxCount(std::int32_t invenType) override;
  void SetInvenMaxCount(std::int32_t invenType, int capacity) override;
  int AddChangedItemEvent(std::int32_t invenType, std::function<void()> onChanged) override;
  void RemoveChangedItemEvent(int handle) override;
  std::int32_t GetInvenTypeByItemId(std::int64_t id) override;
  std::int64_t SendItemChange(const ItemChangeRequest& request,
                              std::function<void(const KVNF::sc_management_item_change_res&)> onAnswer,
                              bool busyIndicator) override;
  int AddUpdateResourceItemsEvent(std::function<void(int itemKey, std::int64_t count)> onUpdate) override;
  void RemoveUpdateResourceItemsEvent(int handle) override;
  std::int64_t SendItemInfo(const KVNF::cs_management_item_info_req& req,
                            std::function<void(const KVNF::sc_management_item_info_res&)> onAnswer,
                            bool busyIndicator) override;
  std::int64_t SendInvenItemListForExchange(
      std::int64_t context, std::int32_t invenType,
      std::function<void(const KVNF::sc_management_item_list_res&)> onAnswer) override;
  std::int64_t SendInvenItemList(std::int32_t invenType,
                                 std::function<void(const KVNF::sc_management_item_list_res&)> onAnswer) override;
  // Equips with the client's checks: a cool time refuses, a tradeable item
  // asks first.
  void NetSendItemEquipRequest(const KVNF::InvenItem& item, int equipmentMode, std::function<void()> onStart,
                               std::function<void()> onFinish) override;

  void SetGlobalCoolTime(const google::protobuf::RepeatedField<std::int64_t>& itemIds, int remainMs,
                         int totalMs) override;
  void AddItemCoolTimer(ItemCoolTimer& timer) override;
  void RemoveItemCoolTimer(ItemCoolTimer& timer) override;
  void RefreshItemCoolTimer(ItemCoolTimer& timer, ItemCoolTimeType type) override;
  void SetItemSortAndTypeCoolTime(const std::string& itemType, float current, float total) override;
  void SetItemSortAndTypeCoolTime(const std::string& itemSort, const std::string& itemType, float current,
                                  float total) override;

  // A drop flies when its drop template has loaded and a copy is free;
  // else the skip event is raised.
  bool CreateDropItem(MirelDropItemRequest request) override;
  int AddDropItemTrailEvent(
      std::function<void(int dropType, const engine::Vector3& worldPosition, engine::Transform* target)> onTrail) override;
  int AddSkipDropItemEvent(std::function<void(int dropType, std::int64_t dropActorId)> onSkip) override;
  void RemoveDropItemEvent(int handle) override;

  void SetIngameShopItemRewardByActorEvent(const std::string& reasonValue1,
                                           const std::vector<ItemChangeStruct>& changes) override;

  // ---- the item icon ----
  // The item is copied: the icon keeps its own record.
  void SetRelayStartIcons(const google::protobuf::RepeatedPtrField<KVNF::InvenItemQueryResult>& results) override;
  void SetInvenItemData(engine::SceneObject& icon, const KVNFCopyClass::InvenItem& item, InvenItemIconPreset preset,
                        bool bNotice, bool isLock) override;
  void SetInvenItemUseTooltip(engine::SceneObject& icon, bool isActive) override;
  void SetInvenItemToggleGroup(engine::SceneObject& icon, engine::ToggleGroup* group) override;
  void SetInvenItemToggleInteractable(engine::SceneObject& icon, bool interactable) override;
  void SetInvenItemUIActive(engine::SceneObject& icon, bool value, ActorKlassType klassType) override;
  void SetInvenItemToggle(engine::SceneObject& icon, bool isOn) override;
  void SetInvenItemClickListener(engine::SceneObject& icon, std::function<bool(bool isOn)> listener) override;
  void SetInvenItemByKey(engine::SceneObject& icon, int itemKey, int tier, int rarity, int enchantLv,
                         int attribute) override;
  void SetInvenItemIconMaterial(engine::SceneObject& icon, engine::UiMaterial* material) override;
  void SetInvenItemCountText(engine::SceneObject& icon, const std::string& text) override;
  void SetInvenItemArrowIcon(engine::SceneObject& icon, bool active, bool up) override;
  void SetInvenItemDoubleClickListener(engine::SceneObject& icon,
                                       std::function<void(std::int64_t itemId)> listener) override;
  void ActiveInvenItemDoubleClickButton(engine::SceneObject& icon, bool active, const std::string& text) override;
  void SetInvenItemRecord(engine::SceneObject& icon, const KVNFCopyClass::InvenItem& item) override;
  std::shared_ptr<KVNFCopyClass::InvenItem> InvenItemOf(engine::SceneObject& icon) override;
  void OpenInvenItemTooltip(engine::SceneObject& icon, bool open) override;
  void SetListItemInvenItem(engine::SceneObject& cell, const KVNF::InvenItem& record,
                            InvenItemIconPreset preset) override;
  IPopupItemSlot* CreateInvenItemSlot(engine::Transform* parent) override;
  engine::SceneObject* BuildEquipPreset(const std::string& name, engine::Transform* parent, float x) override;
  void InitMannequinEquipPreset(engine::SceneObject& preset) override;
  engine::SceneObject* BuildUserInfoEquipPresetPanel(engine::Transform* parent) override;
  engine::SceneObject* BuildEquipPresetPanel(engine::Transform* parent, int presetType) override;
  engine::SceneObject* BuildSwitchingEquipPresetPanel(
      engine::Transform* parent, int presetType,
      std::function<void(int mode, std::function<void(bool)> answer)> onChangeLook) override;
  void SetEquipPresetSlotEvent(
      engine::SceneObject& panel,
      std::function<void(bool on, const std::shared_ptr<KVNFCopyClass::InvenItem>& item)> onSlot) override;
  void SetEquipPresetEquipMode(engine::SceneObject& panel, int mode) override;
  void SetUserInfoEquipItems(engine::SceneObject& panel, int equipmentMode,
                             const std::vector<std::shared_ptr<KVNFCopyClass::InvenItem>>& items) override;
  void SetUserInfoEquipTooltipPosition(engine::SceneObject& panel, const engine::Vector3& position) override;
  void ShowEquipPresetPanel(engine::SceneObject& panel) override;
  void SetEquipPresetToggleGroup(engine::SceneObject& panel, engine::ToggleGroup* group) override;
  void SetEquipPresetItemLockCallback(engine::SceneObject& panel,
                                      std::function<void(std::int64_t itemId, int lockState)> onLock) override;
  void SetEquipPresetTooltipEvent(engine::SceneObject& panel,
                                  std::function<void(int eventType, std::int64_t itemId)> onEvent) override;
  void SetEquipPresetItems(engine::SceneObject& preset,
                           const std::vector<std::shared_ptr<KVNFCopyClass::InvenItem>>& items) override;

  // The defaults of the control actor's class and worn face and hair;
  // without the control actor they stay as they were.
  void InitInventoryModel() override;
  std::vector<int> GetDefaultItemKeysExcludingTypeOf(int excludedItemKey) override;
  std::vector<int> GetDefaultItemKeysExcludingTypesOf(const std::vector<int>& excludedItemKeys) override;
  std::vector<int> GetPictorialModelItemKeys(int itemKey) override;
  std::vector<std::shared_ptr<KVNFCopyClass::InvenItem>> GetShowModelItems(
      const std::vector<std::shared_ptr<KVNFCopyClass::InvenItem>>& worn, bool look) override;
  // The quick slots' use items, for the run.
  void ClearUseItems() override;
  void ApplyPCControlItems(const google::protobuf::RepeatedPtrField<KVNF::PCControlItem>& items) override;
  void ApplyPCControlUpdateItems(const KVNF::PCControlUpdateItem& items) override;
  void ClearUseItemStartCoolTimeEff(int slotIndex) override;
  bool HasUseItemManager() override { return true; }
  const std::vector<UseItemEntry>* GetUseItemList() override;
  int AddUseItemUpdateEvent(std::function<void()> onUpdate) override;
  void RemoveUseItemUpdateEvent(int handle) override;

  // Fast equip of the play scene: offers are taken while enabled; a forced
  // item shows at once.
  void SetFastEquipPopupEnabled(bool enabled) override;
  void ForceShowItem(std::int64_t itemId) override;
  void DoCheckSkill(int newSkillKey) override;

  // ---- the inventory screen ----
  void OpenInventory() override;
  void OpenInventoryOnTab(int tabIndex) override;
  bool IsInventoryPanelShown() override;
  int GetNumPresetItem() override { return preset_.GetNumPresetItem(); }
  bool HasInventoryPanel() override;
  void SetInventoryActiveToggle() override;
  void NetSendUseItem(const KVNFCopyClass::InvenItem& item, std::function<void(bool success)> callback) override;
  void NetSendUsePackageItem(int packageType, const KVNFCopyClass::InvenItem& item, std::int64_t openCount) override;
  void NetSendItemUnEquipRequest(const KVNFCopyClass::InvenItem& item) override;
  void NetSendItemEquipFromStorageRequest(const KVNFCopyClass::InvenItem& item, int equipmentMode) override;
  void SendItemChangeToStorage(std::int64_t itemId, std::int64_t count) override;
  void SendItemChangeToInven(std::int64_t itemId, std::int64_t count) override;
  bool IsInventoryMultiSelect() override;
  void UpdateInventoryDisassembleLock(std::int64_t itemId, int lockState) override;
  int InventoryEquipMode() override;
  void ShowBoxOpenPanel(const KVNFCopyClass::InvenItem& item, std::function<void(std::int64_t count)> onOpen) override;
  bool HasItemStoragePanel() override;
  int ItemStorageEquipMode() override;
  std::shared_ptr<KVNFCopyClass::InvenItem> GetEquippedNormalWeapon() override;
  engine::SceneObject* BuildInventoryControl(engine::Transform* parent, const std::string& name) override;
  void SetUpInventoryControl(engine::SceneObject& control, InventoryControlSetup setup) override;
  void SetInventoryControlBag(engine::SceneObject& control, InventoryBagType bagType) override;
  void SetInventoryControlFilter(
      engine::SceneObject& control,
      std::function<std::vector<InventoryControlSetup::Item>(std::vector<InventoryControlSetup::Item>)> filter)
      override;
  void SetInventoryControlVisibleIcon(engine::SceneObject& control,
                                      std::function<bool(const InventoryControlSetup::Item&)> visible) override;
  void SetInventoryControlSubTabs(engine::SceneObject& control, const std::vector<InventorySubTabType>& subTabs,
                                  bool isStartToggleOn, std::int32_t invenType) override;
  void SetInventoryControlTooltipPosition(engine::SceneObject& control, const engine::Vector3& position) override;
  std::function<void(int eventType, std::int64_t itemId)> InventoryControlTooltipEvent(
      engine::SceneObject& control) override;
  void ShowInventoryControl(engine::SceneObject& control, bool shown) override;
  void RefreshInventoryControl(engine::SceneObject& control) override;
  void ScrollInventoryControlTo(engine::SceneObject& control, int itemIndex) override;
  std::vector<InventoryControlSetup::Item> InventoryControlItems(engine::SceneObject& control) override;

 private:
  // The builders of the item icon's templates.
  static constexpr const char* kInvenItemBuilder = "UIInvenItem";
  static constexpr const char* kInvenItemCloseBtnBuilder = "UIInvenItem_CloseBtn";
  static constexpr const char* kBoxOpenPanelBuilder = "UIBoxOpenPanel";
  static constexpr const char* kInventoryPanelBuilder = "UIInventoryPanel";
  static constexpr const char* kItemStoragePanelBuilder = "UIItemStoragePanel";
  static constexpr const char* kAutoDisassemblePopupBuilder = "UIAutoDisassemblePopup";
  static constexpr const char* kExcludeFilterPopupBuilder = "UIItemExcludeFilterPopup";
  static void RegisterTemplates();
  // The inventory screen's item model and the box-open panel of its
  // packages.
  void WireInventory();
  static std::shared_ptr<InventoryItemControl> InventoryClickControl();
  MirelItemQuery* QueryOf(std::int32_t invenType) const;
  void FollowEquipment();

  MirelItemQueryManager manager_;
  MirelItemCoolTimeManager coolTimes_;
  MirelItemChangeControl changeControl_;
  MirelEquipItemManage worn_;
  // What the local player was last told it wears.
  std::vector<ActorsFace::WornItem> lastWorn_;
  // The face's handles of drop listeners: whether it is the trail event
  // (else the skip event), and its token.
  std::map<int, std::pair<bool, engine::EventToken>> dropHandles_;
  // The inventory lists other screens embed, let go of the item model
  // with this face.
  std::vector<engine::Ref<UIInventoryControl>> embeddedControls_;
  MirelInventoryGameModel gameModel_{manager_};
  MirelUseItemManager useItems_{manager_, coolTimes_};
  MirelSelectPotion selectPotion_;
  MirelInventoryPreset preset_{manager_};
  MirelFastEquipPopup fastEquip_{manager_, coolTimes_, changeControl_};
  // The face's handles of change listeners: the query and its own handle.
  std::map<int, std::pair<MirelItemQuery*, int>> changedHandles_;
  int nextHandle_ = 1;
  SceneLifecycle::Subscription mainScene_;
  SceneLifecycle::Subscription playScene_;
};
