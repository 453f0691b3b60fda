/*
 * Declares the ItemsFace implementation for a program without items, covering inventory, item
 * icons, cool times, item requests and drop events. ItemsFace::Null() creates the single instance,
 * and callers use it through the face. Its one data member is absent_, so no call leaves behind an
 * item, a timer or a listener for a later call to find. Callers can therefore make the calls in
 * any order and need no matching removal for what they add.
 */
#pragma once

#include "services/AbsentSubsystem.h"
#include "services/ItemsFace.h"

// No items: no item query manager; nothing is applied.
class NullItems final : public ItemsFace {
 public:
  // False here tells callers that the Send methods below will bring no answer.
  bool HasItemQueryManager() override;
  void SendRelayStarReqSubscribe(KVNF::cs_channel_relaystart_req& req) override;
  void CheckRelayStartRes() override;
  void SetSubscribeData(const KVNF::InvenItemQueryResult& result, bool isRelayStart) override;
  void UpdateSubscribeData(const KVNF::PCControlUpdateSubscribeItem& item) override;
  void ClearSubscribeID() override;
  // The id and its status are not recorded, so ClearSubscribeID has nothing to clear.
  void SetSubscribeStatus(int id, bool active) override;
  void ClearUseItems() override;
  void ApplyPCControlItems(const google::protobuf::RepeatedPtrField<KVNF::PCControlItem>& items) override;
  void ApplyPCControlUpdateItems(const KVNF::PCControlUpdateItem& items) override;
  void SetGlobalCoolTime(const google::protobuf::RepeatedField<std::int64_t>& itemIds, int remainMs,
                         int totalMs) override;
  void SetIngameShopItemRewardByActorEvent(const std::string& reasonValue1,
                                           const std::vector<ItemChangeStruct>& changes) override;
  void InitInventoryModel() override;
  void OpenInventory() override;
  void SetFastEquipPopupEnabled(bool enabled) override;
  void ForceShowItem(std::int64_t itemId) override;
  // Taken by value, so the caller's own request object is unaffected by the call.
  bool CreateDropItem(MirelDropItemRequest request) override;
  // No inventory: every count is 0.
  std::int64_t GetHaveInvenItemTotalCount(std::int32_t itemKey) override;
  void SetRelayStartIcons(const google::protobuf::RepeatedPtrField<KVNF::InvenItemQueryResult>& results) override;
  // No item icon draws.
  void SetInvenItemData(engine::SceneObject& icon, const KVNFCopyClass::InvenItem& item, InvenItemIconPreset preset,
                        bool bNotice, bool isLock) override;
  void SetInvenItemUseTooltip(engine::SceneObject& icon, bool isActive) override;
  void SetInvenItemToggle(engine::SceneObject& icon, bool isOn) override;
  void SetInvenItemClickListener(engine::SceneObject& icon, std::function<bool(bool isOn)> listener) override;
  void SetListItemInvenItem(engine::SceneObject& cell, const KVNF::InvenItem& record,
                            InvenItemIconPreset preset) override;

  // Gives 0 like GetHaveInvenItemTotalCount, so code that compares a count with a price finds 0 of
  // 10 and treats the item as missing.
  std::int64_t GetHaveInvenItemCount(std::int32_t itemKey) override;
  // invenType and instanceId are both ignored; there is no pair for which an item is returned.
  std::shared_ptr<KVNF::InvenItem> GetItem(std::int32_t invenType, std::int64_t instanceId) override;
  // The one lookup here whose result depends on its argument: the key passed in comes back as the
  // sole element.
  std::vector<int> GetDefaultItemKeysExcludingTypeOf(int excludedItemKey) override;
  // onUpdate is not called, neither now with current counts nor later. The returned handle is 0
  // and can be given to RemoveUpdateResourceItemsEvent without effect.
  int AddUpdateResourceItemsEvent(std::function<void(int itemKey, std::int64_t count)> onUpdate) override;
  void RemoveUpdateResourceItemsEvent(int handle) override;
  // A raw pointer that is null in this class, so parent gets no child and there is no slot to
  // destroy.
  IPopupItemSlot* CreateInvenItemSlot(engine::Transform* parent) override;
  // No inventory list, capacity 0, no use items; listeners are not kept.
  const std::vector<std::shared_ptr<KVNF::InvenItem>>* GetInvenItemList(std::int32_t invenType) override;
  int GetInvenMaxCount(std::int32_t invenType) override;
  int AddChangedItemEvent(std::int32_t invenType, std::function<void()> onChanged) override;
  void RemoveChangedItemEvent(int handle) override;
  bool HasUseItemManager() override;
  const std::vector<UseItemEntry>* GetUseItemList() override;
  int AddUseItemUpdateEvent(std::function<void()> onUpdate) override;
  void RemoveUseItemUpdateEvent(int handle) override;
  // The timer is taken by reference and not held, so it may be destroyed at any time without a
  // call to RemoveItemCoolTimer.
  void AddItemCoolTimer(ItemCoolTimer& timer) override;
  void RemoveItemCoolTimer(ItemCoolTimer& timer) override;
  // Leaves the timer's state untouched, so values the caller has set on it remain as they were.
  void RefreshItemCoolTimer(ItemCoolTimer& timer, ItemCoolTimeType type) override;
  void SetItemSortAndTypeCoolTime(const std::string& itemType, float current, float total) override;
  // The result can be passed on to GetItem or GetInvenItemList, which return null for it as they
  // do for any type.
  std::int32_t GetInvenTypeByItemId(std::int64_t id) override;
  // The return value is available at once, while the answer is meant to come through onAnswer.
  // With this class there is just the first half, and it is 0.
  std::int64_t SendInvenItemChange(const KVNF::cs_management_item_change_req& req,
                                   std::function<void(const KVNF::sc_management_item_change_res&)> onAnswer,
                                   bool busyIndicator) override;
  std::int64_t SendItemInfo(const KVNF::cs_management_item_info_req& req,
                            std::function<void(const KVNF::sc_management_item_info_res&)> onAnswer,
                            bool busyIndicator) override;
  void NetSendItemEquipRequest(const KVNF::InvenItem& item, int equipmentMode, std::function<void()> onStart,
                               std::function<void()> onFinish) override;
  // Consistent with OpenInventory, which opens nothing: the answer is still false after it.
  bool IsInventoryPanelShown() override;
  int AddDropItemTrailEvent(
      std::function<void(int dropType, const engine::Vector3& worldPosition, engine::Transform* target)> onTrail) override;
  int AddSkipDropItemEvent(std::function<void(int dropType, std::int64_t dropActorId)> onSkip) override;
  // Serves the handles of both AddDropItemTrailEvent and AddSkipDropItemEvent. Both return 0, so
  // the handle doesn't tell which of them it came from.
  void RemoveDropItemEvent(int handle) override;

  // No inventory panel: nothing to toggle.
  bool HasInventoryPanel() override;
  // Has no state to flip, so calling it twice is the same as calling it once.
  void SetInventoryActiveToggle() override;
  void NetSendUseItem(const KVNFCopyClass::InvenItem& item, std::function<void(bool success)> callback) override;
  void NetSendUsePackageItem(int packageType, const KVNFCopyClass::InvenItem& item, std::int64_t openCount) override;
  void NetSendItemUnEquipRequest(const KVNFCopyClass::InvenItem& item) override;
  void NetSendItemEquipFromStorageRequest(const KVNFCopyClass::InvenItem& item, int equipmentMode) override;
  // Nothing moves between inventory and storage, and with no return value or callback the caller
  // isn't told so. The same applies to SendItemChangeToInven.
  void SendItemChangeToStorage(std::int64_t itemId, std::int64_t count) override;
  void SendItemChangeToInven(std::int64_t itemId, std::int64_t count) override;
  bool IsInventoryMultiSelect() override;
  int InventoryEquipMode() override;
  // onOpen would receive the chosen count, but no panel is there to choose one, so it is not
  // called.
  void ShowBoxOpenPanel(const KVNFCopyClass::InvenItem& item, std::function<void(std::int64_t count)> onOpen) override;
  bool HasItemStoragePanel() override;
  int ItemStorageEquipMode() override;
  std::shared_ptr<KVNFCopyClass::InvenItem> GetEquippedNormalWeapon() override;

 private:
  // The default initialiser lets the class do without a constructor of its own, which the static
  // instance in Null() depends on.
  AbsentSubsystem absent_{kFaceName};
};
