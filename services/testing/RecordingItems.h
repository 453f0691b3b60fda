#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <utility>
#include <string>
#include <vector>

#include "data/rows/ActorKlassType.h"
#include "net/connector/records/items.pb.h"
#include "net/session/MirelPCControlUpdateEvent.h"
#include "net/session/model/KVNFCopyClassInvenItem.h"
#include "services/ItemCoolTimer.h"
#include "services/ItemsFace.h"
#include "services/testing/RecordingDouble.h"

// Records the item calls and answers from its fields (provide it with ScopedFace).
class RecordingItems : public ItemsFace, public RecordingDouble {
 public:
  RecordingItems();
  ~RecordingItems() override;

  bool HasItemQueryManager() override;
  // Answers at once from `currencyInfos`, else keeps the call in
  // `currencyInfoAsks` for the test to answer.
  void GetCurrencyItemInfo(std::int32_t itemKey,
                           std::function<void(std::shared_ptr<KVNFCopyClass::InvenItem>)> onResult) override;
  std::map<std::int32_t, std::shared_ptr<KVNFCopyClass::InvenItem>> currencyInfos;
  std::vector<std::pair<std::int32_t, std::function<void(std::shared_ptr<KVNFCopyClass::InvenItem>)>>> currencyInfoAsks;
  // The counts the owned-count lookup answers (0 for keys not set).
  std::map<std::int32_t, std::int64_t> itemCounts;
  std::int64_t GetHaveInvenItemTotalCount(std::int32_t itemKey) override;
  void SendRelayStarReqSubscribe(KVNF::cs_channel_relaystart_req& /*req*/) override;
  void CheckRelayStartRes() override;
  void SetSubscribeData(const KVNF::InvenItemQueryResult& /*result*/, bool isRelayStart) override;
  void UpdateSubscribeData(const KVNF::PCControlUpdateSubscribeItem& /*item*/) override;
  void ClearSubscribeID() override;
  void SetSubscribeStatus(int id, bool active) override;
  // The subscriptions asked for; each one's answer runs at once unless
  // holdSubscriptions is set, when the test runs the kept answer.
  struct Subscription {
    int queryType = 0;
    std::function<void()> onAnswer;
  };
  std::vector<Subscription> subscriptions;
  bool holdSubscriptions = false;
  void SendSubscribeReq(int queryType, std::function<void()> onAnswer) override;
  void SendUnSubScribeReq(int queryType) override;
  void ClearUseItems() override;
  void ApplyPCControlItems(const google::protobuf::RepeatedPtrField<KVNF::PCControlItem>& /*items*/) override;
  void ApplyPCControlUpdateItems(const KVNF::PCControlUpdateItem& /*items*/) override;
  void ClearUseItemStartCoolTimeEff(int slotIndex) override;
  void SetGlobalCoolTime(const google::protobuf::RepeatedField<std::int64_t>& /*itemIds*/, int remainMs,
                         int totalMs) override;
  void SetIngameShopItemRewardByActorEvent(const std::string& reasonValue1,
                                           const std::vector<ItemChangeStruct>& changes) override;
  void InitInventoryModel() override;
  void OpenInventory() override;
  void OpenInventoryOnTab(int tabIndex) override;
  void SetFastEquipPopupEnabled(bool enabled) override;
  void ForceShowItem(std::int64_t itemId) override;
  void DoCheckSkill(int newSkillKey) override;
  bool CreateDropItem(MirelDropItemRequest request) override;
  // Whether drop items fly, and those that did.
  bool dropItemsFly = true;
  std::vector<MirelDropItemRequest> dropItems;
  void SetRelayStartIcons(const google::protobuf::RepeatedPtrField<KVNF::InvenItemQueryResult>& /*results*/) override;

  // The icons keep what they show and their listener; the list cells the
  // key of their record.
  struct Icon {
    int key = 0;
    int preset = 0;
    bool useTooltip = false;
    bool toggle = false;
    std::function<bool(bool)> listener;
    int tier = 0;
    int rarity = 0;
    int enchantLv = 0;
    std::string countText;
    // The last SetInvenItemIconMaterial (none: normal drawing).
    const engine::UiMaterial* material = nullptr;
    // The full item it holds (a copy), none without one.
    std::shared_ptr<KVNFCopyClass::InvenItem> record;
    // The last OpenInvenItemTooltip.
    bool tooltipOpen = false;
    const engine::ToggleGroup* toggleGroup = nullptr;
    bool toggleInteractable = true;
    // The last SetInvenItemUIActive.
    bool uiActive = true;
    ActorKlassType klassMark = ActorKlassType::None;
    // The compare arrow: none while never set, else (shown, up).
    std::optional<std::pair<bool, bool>> arrow;
    std::function<void(std::int64_t)> doubleClick;
    // The double-tap button and its text.
    bool doubleClickShown = false;
    std::string doubleClickText;
  };
  void SetInvenItemData(engine::SceneObject& icon, const KVNFCopyClass::InvenItem& item, InvenItemIconPreset preset,
                        bool bNotice, bool isLock) override;
  void SetInvenItemUseTooltip(engine::SceneObject& icon, bool isActive) override;
  void SetInvenItemToggle(engine::SceneObject& icon, bool isOn) override;
  void SetInvenItemToggleGroup(engine::SceneObject& icon, engine::ToggleGroup* group) override;
  void SetInvenItemToggleInteractable(engine::SceneObject& icon, bool interactable) override;
  void SetInvenItemUIActive(engine::SceneObject& icon, bool value, ActorKlassType klassType) override;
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
  // A press on the icon: its toggle turns to `isOn` and the listener hears
  // it; whether the tooltip would open.
  bool Press(engine::SceneObject& icon, bool isOn);
  std::map<const engine::SceneObject*, Icon> icons;
  std::map<const engine::SceneObject*, int> listCells;

  // The answers of the queries.
  bool hasItemQueryManager = false;
  std::int64_t GetHaveInvenItemCount(std::int32_t itemKey) override;
  // The default equipment keys GetDefaultItemKeysExcludingTypeOf starts with.
  std::vector<int> defaultItemKeys;
  std::vector<int> GetDefaultItemKeysExcludingTypeOf(int excludedItemKey) override;
  std::vector<int> GetDefaultItemKeysExcludingTypesOf(const std::vector<int>& excludedItemKeys) override;
  // The worn keys GetPictorialModelItemKeys starts with (the item's key is
  // appended).
  std::vector<int> pictorialModelItemKeys;
  std::vector<int> GetPictorialModelItemKeys(int itemKey) override;
  // The worn items followed by a record of each key of `defaultPartKeys`
  // (the look view's when `look`).
  std::vector<int> defaultPartKeys;
  std::vector<int> defaultLookPartKeys;
  std::vector<std::shared_ptr<KVNFCopyClass::InvenItem>> GetShowModelItems(
      const std::vector<std::shared_ptr<KVNFCopyClass::InvenItem>>& worn, bool look) override;
  std::shared_ptr<KVNF::InvenItem> GetItem(std::int32_t invenType, std::int64_t instanceId) override;
  IPopupItemSlot* CreateInvenItemSlot(engine::Transform* parent) override;
  // A plain rectangle named `name` under the parent; the calls are noted.
  engine::SceneObject* BuildEquipPreset(const std::string& name, engine::Transform* parent, float x) override;
  void InitMannequinEquipPreset(engine::SceneObject& preset) override;
  // A plain rectangle; the item keys each set was given are kept.
  engine::SceneObject* BuildUserInfoEquipPresetPanel(engine::Transform* parent) override;
  engine::SceneObject* BuildEquipPresetPanel(engine::Transform* parent, int presetType) override;
  void SetUserInfoEquipItems(engine::SceneObject& panel, int equipmentMode,
                             const std::vector<std::shared_ptr<KVNFCopyClass::InvenItem>>& items) override;
  void SetUserInfoEquipTooltipPosition(engine::SceneObject& panel, const engine::Vector3& position) override;
  // Noted as "ShowEquipPresetPanel" and "SetEquipPresetToggleGroup"; the
  // lock callback is kept to be raised by a test.
  void ShowEquipPresetPanel(engine::SceneObject& panel) override;
  void SetEquipPresetToggleGroup(engine::SceneObject& panel, engine::ToggleGroup* group) override;
  void SetEquipPresetItemLockCallback(engine::SceneObject& panel,
                                      std::function<void(std::int64_t itemId, int lockState)> onLock) override;
  void SetEquipPresetTooltipEvent(engine::SceneObject& panel,
                                  std::function<void(int eventType, std::int64_t itemId)> onEvent) override;
  std::function<void(std::int64_t itemId, int lockState)> equipPresetLockCallback;
  std::function<void(int eventType, std::int64_t itemId)> equipPresetTooltipEvent;
  engine::ToggleGroup* equipPresetToggleGroup = nullptr;
  // Noted as "BuildSwitchingEquipPresetPanel(type)"; the switch, the slot
  // event and the mode are kept for a test to drive and read.
  engine::SceneObject* BuildSwitchingEquipPresetPanel(
      engine::Transform* parent, int presetType,
      std::function<void(int mode, std::function<void(bool)> answer)> onChangeLook) override;
  void SetEquipPresetSlotEvent(
      engine::SceneObject& panel,
      std::function<void(bool on, const std::shared_ptr<KVNFCopyClass::InvenItem>& item)> onSlot) override;
  void SetEquipPresetEquipMode(engine::SceneObject& panel, int mode) override;
  std::function<void(int mode, std::function<void(bool)> answer)> equipPresetLookSwitch;
  std::function<void(bool on, const std::shared_ptr<KVNFCopyClass::InvenItem>& item)> equipPresetSlotEvent;
  int equipPresetMode = 0;
  std::map<int, std::vector<int>> userInfoEquipKeys;  // by equipment mode
  void SetEquipPresetItems(engine::SceneObject& preset,
                           const std::vector<std::shared_ptr<KVNFCopyClass::InvenItem>>& items) override;
  std::map<std::int32_t, std::int64_t> haveInvenItemCounts;  // by item key
  std::map<std::pair<std::int32_t, std::int64_t>, std::shared_ptr<KVNF::InvenItem>> items;  // by inventory and id
  std::function<IPopupItemSlot*(engine::Transform*)> makeSlot;

  // The inventory lists and capacities by inventory type, the use items and
  // the listeners, by handle, that the item and use-item events hold.
  const std::vector<std::shared_ptr<KVNF::InvenItem>>* GetInvenItemList(std::int32_t invenType) override;
  const std::vector<std::shared_ptr<KVNFCopyClass::InvenItem>>* GetInvenItems(std::int32_t invenType) override;
  int GetInvenMaxCount(std::int32_t invenType) override;
  void SetInvenMaxCount(std::int32_t invenType, int capacity) override;
  int AddChangedItemEvent(std::int32_t invenType, std::function<void()> onChanged) override;
  void RemoveChangedItemEvent(int handle) override;
  // The resource listeners, by handle; RaiseUpdateResourceItems runs them.
  std::map<int, std::function<void(int, std::int64_t)>> resourceItemEvents;
  int AddUpdateResourceItemsEvent(std::function<void(int itemKey, std::int64_t count)> onUpdate) override;
  void RemoveUpdateResourceItemsEvent(int handle) override;
  void RaiseUpdateResourceItems(int itemKey, std::int64_t count);
  bool HasUseItemManager() override;
  const std::vector<UseItemEntry>* GetUseItemList() override;
  int AddUseItemUpdateEvent(std::function<void()> onUpdate) override;
  void RemoveUseItemUpdateEvent(int handle) override;
  // Raises the changes of an inventory and the use-item update.
  void RaiseChangedItems(std::int32_t invenType);
  void RaiseUseItemUpdate();
  // The cool time manager keeps its timers; the drop items their listeners.
  void AddItemCoolTimer(ItemCoolTimer& timer) override;
  void RemoveItemCoolTimer(ItemCoolTimer& timer) override;
  void RefreshItemCoolTimer(ItemCoolTimer&, ItemCoolTimeType type) override;
  void SetItemSortAndTypeCoolTime(const std::string& itemType, float current, float total) override;
  void SetItemSortAndTypeCoolTime(const std::string& itemSort, const std::string& itemType, float current,
                                  float total) override;
  std::map<std::int64_t, std::int32_t> invenTypesById;
  std::int32_t GetInvenTypeByItemId(std::int64_t id) override;
  // Each request is kept with its answer listener; a test answers it.
  struct ItemChange {
    std::int64_t id = 0;
    int action = 0;
    std::int64_t value = 0;
    std::int32_t invenType = 0;
    int quickSlotIndex = 0;
    bool busyIndicator = false;
    std::function<void(const KVNF::sc_management_item_change_res&)> onAnswer;
  };
  std::vector<ItemChange> itemChanges;
  // The whole record of the last item change sent.
  ItemChangeRequest lastItemChange;
  std::int64_t SendItemChange(const ItemChangeRequest& request,
                              std::function<void(const KVNF::sc_management_item_change_res&)> onAnswer,
                              bool busyIndicator) override;
  struct ItemInfo {
    KVNF::cs_management_item_info_req req;
    bool busyIndicator = false;
    std::function<void(const KVNF::sc_management_item_info_res&)> onAnswer;
  };
  std::vector<ItemInfo> itemInfos;
  std::int64_t SendItemInfo(const KVNF::cs_management_item_info_req& req,
                            std::function<void(const KVNF::sc_management_item_info_res&)> onAnswer,
                            bool busyIndicator) override;
  struct ItemList {
    std::int64_t context = 0;
    std::int32_t invenType = 0;
    std::function<void(const KVNF::sc_management_item_list_res&)> onAnswer;
  };
  std::vector<ItemList> itemLists;
  std::int64_t SendInvenItemListForExchange(
      std::int64_t context, std::int32_t invenType,
      std::function<void(const KVNF::sc_management_item_list_res&)> onAnswer) override;
  // Notes "SendInvenItemList(type)" and keeps the answer in itemLists.
  std::int64_t SendInvenItemList(std::int32_t invenType,
                                 std::function<void(const KVNF::sc_management_item_list_res&)> onAnswer) override;
  void NetSendItemEquipRequest(const KVNF::InvenItem&, int equipmentMode, std::function<void()> onStart,
                               std::function<void()> onFinish) override;
  bool inventoryPanelShown = false;
  bool IsInventoryPanelShown() override;
  int numPresetItems = 0;
  int GetNumPresetItem() override { return numPresetItems; }
  int AddDropItemTrailEvent(
      std::function<void(int dropType, const engine::Vector3& worldPosition, engine::Transform* target)> onTrail) override;
  int AddSkipDropItemEvent(std::function<void(int dropType, std::int64_t dropActorId)> onSkip) override;
  void RemoveDropItemEvent(int handle) override;
  void RaiseDropItemTrail(int dropType, const engine::Vector3& worldPosition, engine::Transform* target);
  void RaiseSkipDropItem(int dropType, std::int64_t dropActorId);
  std::vector<ItemCoolTimer*> coolTimers;
  std::map<int, std::function<void(int, const engine::Vector3&, engine::Transform*)>> trailEvents;
  std::map<int, std::function<void(int, std::int64_t)>> skipEvents;
  std::map<std::int32_t, std::vector<std::shared_ptr<KVNF::InvenItem>>> invenLists;
  // The live items GetInvenItems answers (none for inventories not set).
  std::map<std::int32_t, std::vector<std::shared_ptr<KVNFCopyClass::InvenItem>>> invenItems;
  std::map<std::int32_t, int> invenMaxCounts;
  bool hasUseItemManager = false;
  bool hasUseItemList = true;
  std::vector<UseItemEntry> useItems;
  std::map<int, std::pair<std::int32_t, std::function<void()>>> changedItemEvents;
  std::map<int, std::function<void()>> useItemEvents;
  int lastHandle = 0;

  // The inventory panel: made when `inventoryPanel` is set; the toggle
  // shows or hides it.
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
  // The entry records each event in the control's `tooltipEvents`.
  std::function<void(int eventType, std::int64_t itemId)> InventoryControlTooltipEvent(
      engine::SceneObject& control) override;
  void ShowInventoryControl(engine::SceneObject& control, bool shown) override;
  void RefreshInventoryControl(engine::SceneObject& control) override;
  // Keeps the index scrolled to last (scrolledTo).
  void ScrollInventoryControlTo(engine::SceneObject& control, int itemIndex) override;
  // The screen's filter over copies of `invenLists` of the bag's inventory
  // (the bag 0 the character's 2, the materials 2 the raw materials' 7, the
  // furniture 3 the housing's 8, the costumes 1 the costumes' 12).
  std::vector<InventoryControlSetup::Item> InventoryControlItems(engine::SceneObject& control) override;
  // What each embedded list was given last, and how often it was refreshed.
  struct InventoryControlRecord {
    InventoryControlSetup setup;
    bool isSetUp = false;
    std::vector<InventorySubTabType> subTabs;
    bool isStartToggleOn = false;
    std::int32_t invenType = 0;
    engine::Vector3 tooltipPosition;
    std::vector<std::pair<int, std::int64_t>> tooltipEvents;
    bool shown = false;
    int refreshes = 0;
    // The last index the grid was scrolled to (-1: never).
    int scrolledTo = -1;
  };
  std::map<const engine::SceneObject*, InventoryControlRecord> inventoryControls;
  // What the tooltips' requests and screen questions meet.
  bool useSucceeds = true;
  bool inventoryMultiSelect = false;
  int inventoryEquipMode = -1;
  std::function<void(std::int64_t)> boxOpenAction;
  bool itemStoragePanel = false;
  int itemStorageEquipMode = -1;
  std::shared_ptr<KVNFCopyClass::InvenItem> equippedNormalWeapon;
  bool inventoryPanel = false;
};
