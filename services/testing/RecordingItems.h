#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <utility>
#include <string>
#include <vector>

#include "net/session/model/KVNFCopyClassInvenItem.h"
#include "services/ItemCoolTimer.h"
#include "services/ItemsFace.h"
#include "services/testing/RecordingDouble.h"

// Records the item calls and answers from its fields (provide it with ScopedFace).
class RecordingItems : public ItemsFace, public RecordingDouble {
 public:
  bool HasItemQueryManager() override { return hasItemQueryManager; }
  // The counts the owned-count lookup answers (0 for keys not set).
  std::map<std::int32_t, std::int64_t> itemCounts;
  std::int64_t GetHaveInvenItemTotalCount(std::int32_t itemKey) override {
    auto it = itemCounts.find(itemKey);
    return it == itemCounts.end() ? 0 : it->second;
  }
  void SendRelayStarReqSubscribe(KVNF::cs_channel_relaystart_req& /*req*/) override {
    Note("SendRelayStarReqSubscribe");
  }
  void CheckRelayStartRes() override { Note("CheckRelayStartRes"); }
  void SetSubscribeData(const KVNF::InvenItemQueryResult& /*result*/, bool isRelayStart) override {
    Note("SetSubscribeData", isRelayStart);
  }
  void UpdateSubscribeData(const KVNF::PCControlUpdateSubscribeItem& /*item*/) override { Note("UpdateSubscribeData"); }
  void ClearSubscribeID() override { Note("ClearSubscribeID"); }
  void SetSubscribeStatus(int id, bool active) override { Note("SetSubscribeStatus", id, active); }
  void ClearUseItems() override { Note("ClearUseItems"); }
  void ApplyPCControlItems(const google::protobuf::RepeatedPtrField<KVNF::PCControlItem>& /*items*/) override {
    Note("ApplyPCControlItems");
  }
  void ApplyPCControlUpdateItems(const KVNF::PCControlUpdateItem& /*items*/) override {
    Note("ApplyPCControlUpdateItems");
  }
  void SetGlobalCoolTime(const google::protobuf::RepeatedField<std::int64_t>& /*itemIds*/, int remainMs,
                         int totalMs) override {
    Note("SetGlobalCoolTime", remainMs, totalMs);
  }
  void InitInventoryModel() override { Note("InitInventoryModel"); }
  void OpenInventory() override { Note("OpenInventory"); }
  void SetFastEquipPopupEnabled(bool enabled) override { Note("SetFastEquipPopupEnabled", enabled); }
  void ForceShowItem(std::int64_t itemId) override { Note("ForceShowItem", itemId); }
  bool CreateDropItem(MirelDropItemRequest request) override {
    Note("CreateDropItem", request.dropActorId, request.delayIndex, request.useDisappear, request.useDropActData);
    if (!dropItemsFly) return false;
    dropItems.push_back(std::move(request));
    return true;
  }
  // Whether drop items fly, and those that did.
  bool dropItemsFly = true;
  std::vector<MirelDropItemRequest> dropItems;
  void SetRelayStartIcons(const google::protobuf::RepeatedPtrField<KVNF::InvenItemQueryResult>& /*results*/) override {
    Note("SetRelayStartIcons");
  }

  // The icons keep what they show and their listener; the list cells the
  // key of their record.
  struct Icon {
    int key = 0;
    int preset = 0;
    bool useTooltip = false;
    bool toggle = false;
    std::function<bool(bool)> listener;
  };
  void SetInvenItemData(engine::SceneObject& icon, const KVNFCopyClass::InvenItem& item, InvenItemIconPreset preset,
                        bool bNotice, bool isLock) override {
    Note("SetInvenItemData", item.record().item().key(), static_cast<int>(preset), bNotice, isLock);
    icons[&icon].key = item.record().item().key();
    icons[&icon].preset = static_cast<int>(preset);
  }
  void SetInvenItemUseTooltip(engine::SceneObject& icon, bool isActive) override { icons[&icon].useTooltip = isActive; }
  void SetInvenItemToggle(engine::SceneObject& icon, bool isOn) override { icons[&icon].toggle = isOn; }
  void SetInvenItemClickListener(engine::SceneObject& icon, std::function<bool(bool isOn)> listener) override {
    icons[&icon].listener = std::move(listener);
  }
  void SetListItemInvenItem(engine::SceneObject& cell, const KVNF::InvenItem& record,
                            InvenItemIconPreset preset) override {
    Note("SetListItemInvenItem", record.item().key(), static_cast<int>(preset));
    listCells[&cell] = record.item().key();
  }
  // A press on the icon: its toggle turns to `isOn` and the listener hears
  // it; whether the tooltip would open.
  bool Press(engine::SceneObject& icon, bool isOn) {
    Icon& i = icons[&icon];
    i.toggle = isOn;
    return i.listener ? i.listener(isOn) : true;
  }
  std::map<const engine::SceneObject*, Icon> icons;
  std::map<const engine::SceneObject*, int> listCells;

  // The answers of the queries.
  bool hasItemQueryManager = false;
  std::int64_t GetHaveInvenItemCount(std::int32_t itemKey) override {
    const auto it = haveInvenItemCounts.find(itemKey);
    return it == haveInvenItemCounts.end() ? 0 : it->second;
  }
  // The default equipment keys GetDefaultItemKeysExcludingTypeOf starts with.
  std::vector<int> defaultItemKeys;
  std::vector<int> GetDefaultItemKeysExcludingTypeOf(int excludedItemKey) override {
    Note("GetDefaultItemKeysExcludingTypeOf", excludedItemKey);
    std::vector<int> keys = defaultItemKeys;
    keys.push_back(excludedItemKey);
    return keys;
  }
  std::shared_ptr<KVNF::InvenItem> GetItem(std::int32_t invenType, std::int64_t instanceId) override {
    const auto it = items.find({invenType, instanceId});
    return it == items.end() ? nullptr : it->second;
  }
  IPopupItemSlot* CreateInvenItemSlot(engine::Transform* parent) override {
    Note("CreateInvenItemSlot");
    return makeSlot ? makeSlot(parent) : nullptr;
  }
  std::map<std::int32_t, std::int64_t> haveInvenItemCounts;  // by item key
  std::map<std::pair<std::int32_t, std::int64_t>, std::shared_ptr<KVNF::InvenItem>> items;  // by inventory and id
  std::function<IPopupItemSlot*(engine::Transform*)> makeSlot;

  // The inventory lists and capacities by inventory type, the use items and
  // the listeners, by handle, that the item and use-item events hold.
  const std::vector<std::shared_ptr<KVNF::InvenItem>>* GetInvenItemList(std::int32_t invenType) override {
    const auto it = invenLists.find(invenType);
    return it == invenLists.end() ? nullptr : &it->second;
  }
  int GetInvenMaxCount(std::int32_t invenType) override {
    const auto it = invenMaxCounts.find(invenType);
    return it == invenMaxCounts.end() ? 0 : it->second;
  }
  int AddChangedItemEvent(std::int32_t invenType, std::function<void()> onChanged) override {
    if (!hasItemQueryManager) return 0;
    changedItemEvents[++lastHandle] = {invenType, std::move(onChanged)};
    return lastHandle;
  }
  void RemoveChangedItemEvent(int handle) override { changedItemEvents.erase(handle); }
  // The resource listeners, by handle; RaiseUpdateResourceItems runs them.
  std::map<int, std::function<void(int, std::int64_t)>> resourceItemEvents;
  int AddUpdateResourceItemsEvent(std::function<void(int itemKey, std::int64_t count)> onUpdate) override {
    resourceItemEvents[++lastHandle] = std::move(onUpdate);
    return lastHandle;
  }
  void RemoveUpdateResourceItemsEvent(int handle) override { resourceItemEvents.erase(handle); }
  void RaiseUpdateResourceItems(int itemKey, std::int64_t count) {
    const auto listeners = resourceItemEvents;
    for (const auto& [handle, listener] : listeners) listener(itemKey, count);
  }
  bool HasUseItemManager() override { return hasUseItemManager; }
  const std::vector<UseItemEntry>* GetUseItemList() override { return hasUseItemList ? &useItems : nullptr; }
  int AddUseItemUpdateEvent(std::function<void()> onUpdate) override {
    if (!hasUseItemManager) return 0;
    useItemEvents[++lastHandle] = std::move(onUpdate);
    return lastHandle;
  }
  void RemoveUseItemUpdateEvent(int handle) override { useItemEvents.erase(handle); }
  // Raises the changes of an inventory and the use-item update.
  void RaiseChangedItems(std::int32_t invenType) {
    auto copy = changedItemEvents;
    for (auto& [handle, entry] : copy)
      if (entry.first == invenType && entry.second) entry.second();
  }
  void RaiseUseItemUpdate() {
    auto copy = useItemEvents;
    for (auto& [handle, call] : copy)
      if (call) call();
  }
  // The cool time manager keeps its timers; the drop items their listeners.
  void AddItemCoolTimer(ItemCoolTimer& timer) override {
    Note("AddItemCoolTimer");
    coolTimers.push_back(&timer);
  }
  void RemoveItemCoolTimer(ItemCoolTimer& timer) override {
    Note("RemoveItemCoolTimer");
    std::erase(coolTimers, &timer);
  }
  void RefreshItemCoolTimer(ItemCoolTimer&, ItemCoolTimeType type) override {
    Note("RefreshItemCoolTimer", static_cast<int>(type));
  }
  void SetItemSortAndTypeCoolTime(const std::string& itemType, float current, float total) override {
    Note("SetItemSortAndTypeCoolTime", itemType, current, total);
  }
  std::map<std::int64_t, std::int32_t> invenTypesById;
  std::int32_t GetInvenTypeByItemId(std::int64_t id) override {
    auto it = invenTypesById.find(id);
    return it == invenTypesById.end() ? 0 : it->second;
  }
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
  std::int64_t SendInvenItemChange(const KVNF::cs_management_item_change_req& req,
                                   std::function<void(const KVNF::sc_management_item_change_res&)> onAnswer,
                                   bool busyIndicator) override;
  void NetSendItemEquipRequest(const KVNF::InvenItem&, int equipmentMode, std::function<void()> onStart,
                               std::function<void()> onFinish) override {
    Note("NetSendItemEquipRequest", equipmentMode);
    if (onStart) onStart();
    if (onFinish) onFinish();
  }
  bool inventoryPanelShown = false;
  bool IsInventoryPanelShown() override { return inventoryPanelShown; }
  int AddDropItemTrailEvent(
      std::function<void(int dropType, const engine::Vector3& worldPosition, engine::Transform* target)> onTrail) override {
    trailEvents[++lastHandle] = std::move(onTrail);
    return lastHandle;
  }
  int AddSkipDropItemEvent(std::function<void(int dropType, std::int64_t dropActorId)> onSkip) override {
    skipEvents[++lastHandle] = std::move(onSkip);
    return lastHandle;
  }
  void RemoveDropItemEvent(int handle) override {
    trailEvents.erase(handle);
    skipEvents.erase(handle);
  }
  void RaiseDropItemTrail(int dropType, const engine::Vector3& worldPosition, engine::Transform* target) {
    auto copy = trailEvents;
    for (auto& [handle, call] : copy)
      if (call) call(dropType, worldPosition, target);
  }
  void RaiseSkipDropItem(int dropType, std::int64_t dropActorId) {
    auto copy = skipEvents;
    for (auto& [handle, call] : copy)
      if (call) call(dropType, dropActorId);
  }
  std::vector<ItemCoolTimer*> coolTimers;
  std::map<int, std::function<void(int, const engine::Vector3&, engine::Transform*)>> trailEvents;
  std::map<int, std::function<void(int, std::int64_t)>> skipEvents;
  std::map<std::int32_t, std::vector<std::shared_ptr<KVNF::InvenItem>>> invenLists;
  std::map<std::int32_t, int> invenMaxCounts;
  bool hasUseItemManager = false;
  bool hasUseItemList = true;
  std::vector<UseItemEntry> useItems;
  std::map<int, std::pair<std::int32_t, std::function<void()>>> changedItemEvents;
  std::map<int, std::function<void()>> useItemEvents;
  int lastHandle = 0;

  // The inventory panel: made when `inventoryPanel` is set; the toggle
  // shows or hides it.
  bool HasInventoryPanel() override { return inventoryPanel; }
  void SetInventoryActiveToggle() override {
    Note("SetInventoryActiveToggle");
    inventoryPanelShown = !inventoryPanelShown;
  }
  bool inventoryPanel = false;
};
