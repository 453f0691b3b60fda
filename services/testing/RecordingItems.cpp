/*
 * Stands in for the item services in tests: calls pass their name and chosen arguments to Note,
 * and queries are answered from plain members such as maps and flags. Requests to the item query
 * are queued with their answer callbacks rather than answered, while a few other calls run their
 * callbacks before returning. Per-icon and per-control state is keyed by the address of the scene
 * object, so a setter and a later lookup meet only when given the same object. Listeners are
 * registered under handles drawn from one shared counter, and the Raise methods call them by hand.
 * The Build methods create real scene objects so that layout code has something to work on.
 */
#include "services/testing/RecordingItems.h"

#include <algorithm>
#include <utility>

#include "engine/core/SceneObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiMaterial.h"
#include "net/connector/records/items.pb.h"
#include "net/session/model/KVNFCopyClassInvenItem.h"

RecordingItems::RecordingItems() = default;
RecordingItems::~RecordingItems() = default;

std::int64_t RecordingItems::SendItemChange(
    const ItemChangeRequest& req, std::function<void(const KVNF::sc_management_item_change_res&)> onAnswer,
    bool busyIndicator) {
  const int action = static_cast<int>(req.action);
  // The note and lastItemChange come before the manager check, so a request stays visible even
  // when it is refused with 0.
  Note("SendItemChange", action, req.itemId, req.quickSlotIndex);
  lastItemChange = req;
  if (!hasItemQueryManager) return 0;
  const std::int32_t invenType =
      req.invenType != ItemChangeRequest::kInvenOfItem ? req.invenType
      : req.itemId == 0                                ? 0
                                                       : GetInvenTypeByItemId(req.itemId);
  itemChanges.push_back(
      {req.itemId, action, req.value, invenType, req.quickSlotIndex, busyIndicator, std::move(onAnswer)});
  // The result is the position in itemChanges counted from 1, so the first queued request returns
  // 1 and its entry is itemChanges[0]. That keeps 0 free to mean that nothing was queued.
  return static_cast<std::int64_t>(itemChanges.size());
}

std::int64_t RecordingItems::SendInvenItemListForExchange(
    std::int64_t context, std::int32_t invenType,
    std::function<void(const KVNF::sc_management_item_list_res&)> onAnswer) {
  Note("SendInvenItemListForExchange", invenType);
  if (!hasItemQueryManager) return 0;
  itemLists.push_back({context, invenType, std::move(onAnswer)});
  // A positive context is handed back as it is; otherwise the new length of itemLists serves as
  // the id. With two lists already queued, context 40 returns 40 and context 0 returns 3.
  return context > 0 ? context : static_cast<std::int64_t>(itemLists.size());
}

std::int64_t RecordingItems::SendInvenItemList(
    std::int32_t invenType, std::function<void(const KVNF::sc_management_item_list_res&)> onAnswer) {
  Note("SendInvenItemList", invenType);
  if (!hasItemQueryManager) return 0;
  // Shares itemLists with SendInvenItemListForExchange and stores context 0, so the returned
  // positions run on across both kinds of request.
  itemLists.push_back({0, invenType, std::move(onAnswer)});
  return static_cast<std::int64_t>(itemLists.size());
}

std::int64_t RecordingItems::SendItemInfo(const KVNF::cs_management_item_info_req& req,
                                          std::function<void(const KVNF::sc_management_item_info_res&)> onAnswer,
                                          bool busyIndicator) {
  // Only the id of the first query is noted, and 0 stands for a request without queries, since
  // query(0) must not be read on an empty list. The whole request is kept in itemInfos.
  Note("SendItemInfo", req.query_size() > 0 ? req.query(0).item_id() : 0);
  if (!hasItemQueryManager) return 0;
  itemInfos.push_back({req, busyIndicator, std::move(onAnswer)});
  return static_cast<std::int64_t>(itemInfos.size());
}

bool RecordingItems::HasItemQueryManager() { return hasItemQueryManager; }

// Reads itemCounts, while GetHaveInvenItemCount reads haveInvenItemCounts. The two are filled
// separately, so a test that needs both answers must set both; a missing key counts as 0.
std::int64_t RecordingItems::GetHaveInvenItemTotalCount(std::int32_t itemKey) {
  auto it = itemCounts.find(itemKey);
  return it == itemCounts.end() ? 0 : it->second;
}

void RecordingItems::SendRelayStarReqSubscribe(KVNF::cs_channel_relaystart_req& /*req*/) {
  Note("SendRelayStarReqSubscribe");
}

void RecordingItems::CheckRelayStartRes() { Note("CheckRelayStartRes"); }

void RecordingItems::SetSubscribeData(const KVNF::InvenItemQueryResult& /*result*/, bool isRelayStart) {
  // Only the flag is noted; the contents of the result are not kept.
  Note("SetSubscribeData", isRelayStart);
}

void RecordingItems::UpdateSubscribeData(const KVNF::PCControlUpdateSubscribeItem& /*item*/) {
  Note("UpdateSubscribeData");
}

void RecordingItems::ClearSubscribeID() { Note("ClearSubscribeID"); }

void RecordingItems::SetSubscribeStatus(int id, bool active) { Note("SetSubscribeStatus", id, active); }

void RecordingItems::SendUnSubScribeReq(int queryType) { Note("SendUnSubScribeReq", queryType); }

// With holdSubscriptions the callback is parked in the entry and left for the test to run. Without
// it the request is answered before this method returns.
void RecordingItems::SendSubscribeReq(int queryType, std::function<void()> onAnswer) {
  Note("SendSubscribeReq", queryType);
  if (holdSubscriptions) {
    subscriptions.push_back({queryType, std::move(onAnswer)});
    return;
  }
  // The entry is added before the callback runs, so the callback already finds its own
  // subscription in the list. It is stored without a callback because the answer is given right
  // here.
  subscriptions.push_back({queryType, nullptr});
  if (onAnswer) onAnswer();
}

void RecordingItems::ClearUseItems() { Note("ClearUseItems"); }

void RecordingItems::ClearUseItemStartCoolTimeEff(int slotIndex) { Note("ClearUseItemStartCoolTimeEff", slotIndex); }

void RecordingItems::ApplyPCControlItems(const google::protobuf::RepeatedPtrField<KVNF::PCControlItem>& /*items*/) {
  Note("ApplyPCControlItems");
}

void RecordingItems::ApplyPCControlUpdateItems(const KVNF::PCControlUpdateItem& /*items*/) {
  Note("ApplyPCControlUpdateItems");
}

void RecordingItems::SetGlobalCoolTime(const google::protobuf::RepeatedField<std::int64_t>& /*itemIds*/, int remainMs,
                                       int totalMs) {
  // The item ids are left out of the note, so only the two times can be checked.
  Note("SetGlobalCoolTime", remainMs, totalMs);
}

void RecordingItems::SetIngameShopItemRewardByActorEvent(const std::string& reasonValue1,
                                                         const std::vector<ItemChangeStruct>& changes) {
  // Notes how many changes arrived, not what they were.
  Note("SetIngameShopItemRewardByActorEvent", reasonValue1, changes.size());
}
void RecordingItems::InitInventoryModel() { Note("InitInventoryModel"); }

void RecordingItems::OpenInventory() { Note("OpenInventory"); }
void RecordingItems::OpenInventoryOnTab(int tabIndex) { Note("OpenInventoryOnTab", tabIndex); }

void RecordingItems::SetFastEquipPopupEnabled(bool enabled) { Note("SetFastEquipPopupEnabled", enabled); }

void RecordingItems::ForceShowItem(std::int64_t itemId) { Note("ForceShowItem", itemId); }
void RecordingItems::DoCheckSkill(int newSkillKey) { Note("DoCheckSkill", newSkillKey); }

bool RecordingItems::CreateDropItem(MirelDropItemRequest request) {
  // The fields are noted before the request is moved into dropItems, as a moved-from request could
  // no longer be relied on.
  Note("CreateDropItem", request.dropActorId, request.delayIndex, request.useDisappear, request.useDropActData);
  // When drops do not fly, the request is noted but not kept, and the caller learns of it by
  // false.
  if (!dropItemsFly) return false;
  dropItems.push_back(std::move(request));
  return true;
}

void RecordingItems::SetRelayStartIcons(
    const google::protobuf::RepeatedPtrField<KVNF::InvenItemQueryResult>& /*results*/) {
  Note("SetRelayStartIcons");
}

void RecordingItems::SetInvenItemData(engine::SceneObject& icon, const KVNFCopyClass::InvenItem& item,
                                      InvenItemIconPreset preset, bool bNotice, bool isLock) {
  Note("SetInvenItemData", item.record().item().key(), static_cast<int>(preset), bNotice, isLock);
  // The lookup creates the icon's entry on first use and then changes just the key and the preset.
  // Toggle, listeners, count text and record from earlier calls stay in place.
  icons[&icon].key = item.record().item().key();
  icons[&icon].preset = static_cast<int>(preset);
}

void RecordingItems::SetInvenItemUseTooltip(engine::SceneObject& icon, bool isActive) {
  icons[&icon].useTooltip = isActive;
}

void RecordingItems::SetInvenItemToggle(engine::SceneObject& icon, bool isOn) { icons[&icon].toggle = isOn; }

void RecordingItems::SetInvenItemToggleGroup(engine::SceneObject& icon, engine::ToggleGroup* group) {
  icons[&icon].toggleGroup = group;
}

void RecordingItems::SetInvenItemUIActive(engine::SceneObject& icon, bool value, ActorKlassType klassType) {
  icons[&icon].uiActive = value;
  icons[&icon].klassMark = klassType;
}

void RecordingItems::SetInvenItemToggleInteractable(engine::SceneObject& icon, bool interactable) {
  icons[&icon].toggleInteractable = interactable;
}

// Replaces the listener that Press calls; an empty one makes Press fall back to true.
void RecordingItems::SetInvenItemClickListener(engine::SceneObject& icon, std::function<bool(bool isOn)> listener) {
  icons[&icon].listener = std::move(listener);
}

void RecordingItems::SetInvenItemArrowIcon(engine::SceneObject& icon, bool active, bool up) {
  // The pair is in the order active, then up.
  icons[&icon].arrow = std::make_pair(active, up);
}

void RecordingItems::SetInvenItemDoubleClickListener(engine::SceneObject& icon,
                                                     std::function<void(std::int64_t itemId)> listener) {
  icons[&icon].doubleClick = std::move(listener);
}

void RecordingItems::ActiveInvenItemDoubleClickButton(engine::SceneObject& icon, bool active, const std::string& text) {
  icons[&icon].doubleClickShown = active;
  icons[&icon].doubleClickText = text;
}

void RecordingItems::SetInvenItemIconMaterial(engine::SceneObject& icon, engine::UiMaterial* material) {
  // A null material is noted as "none" and is still stored, which clears an earlier one.
  Note("SetInvenItemIconMaterial", material ? material->name() : std::string("none"));
  icons[&icon].material = material;
}

// Unlike SetInvenItemData, this drops the count text and the record, so an icon that is reused for
// another key does not show the old item's data. InvenItemOf then returns null until
// SetInvenItemRecord is called again. The attribute goes into the note only.
void RecordingItems::SetInvenItemByKey(engine::SceneObject& icon, int itemKey, int tier, int rarity, int enchantLv,
                                       int attribute) {
  Note("SetInvenItemByKey", itemKey, tier, rarity, enchantLv, attribute);
  Icon& shown = icons[&icon];
  shown.key = itemKey;
  shown.tier = tier;
  shown.rarity = rarity;
  shown.enchantLv = enchantLv;
  shown.countText.clear();
  shown.record.reset();
}

void RecordingItems::SetInvenItemCountText(engine::SceneObject& icon, const std::string& text) {
  icons[&icon].countText = text;
}

void RecordingItems::SetInvenItemRecord(engine::SceneObject& icon, const KVNFCopyClass::InvenItem& item) {
  // The caller passes a plain reference, so its item cannot be shared. A new item is filled from
  // its record and owned by the icon's entry.
  auto copy = std::make_shared<KVNFCopyClass::InvenItem>();
  copy->CopyEx(item.record());
  icons[&icon].record = std::move(copy);
}

// Uses find so that asking about an unknown icon adds no entry. Null means either that the icon
// was never touched or that it has no record at present.
std::shared_ptr<KVNFCopyClass::InvenItem> RecordingItems::InvenItemOf(engine::SceneObject& icon) {
  auto it = icons.find(&icon);
  return it == icons.end() ? nullptr : it->second.record;
}

void RecordingItems::OpenInvenItemTooltip(engine::SceneObject& icon, bool open) {
  Note("OpenInvenItemTooltip", open);
  icons[&icon].tooltipOpen = open;
}

void RecordingItems::SetListItemInvenItem(engine::SceneObject& cell, const KVNF::InvenItem& record,
                                          InvenItemIconPreset preset) {
  Note("SetListItemInvenItem", record.item().key(), static_cast<int>(preset));
  // Cells are kept apart from icons, so setting a cell here does not make InvenItemOf find an item
  // for it.
  listCells[&cell] = record.item().key();
}

// Plays the part of a user's press. The new toggle state is stored before the listener runs, so
// the listener sees it, and it stays stored whatever the listener answers. Without a listener the
// press counts as accepted.
bool RecordingItems::Press(engine::SceneObject& icon, bool isOn) {
  Icon& i = icons[&icon];
  i.toggle = isOn;
  return i.listener ? i.listener(isOn) : true;
}

std::int64_t RecordingItems::GetHaveInvenItemCount(std::int32_t itemKey) {
  const auto it = haveInvenItemCounts.find(itemKey);
  return it == haveInvenItemCounts.end() ? 0 : it->second;
}

std::vector<int> RecordingItems::GetDefaultItemKeysExcludingTypeOf(int excludedItemKey) {
  Note("GetDefaultItemKeysExcludingTypeOf", excludedItemKey);
  std::vector<int> keys = defaultItemKeys;
  // The given key goes at the end of the unfiltered defaults, with no check for duplicates:
  // defaults 10 and 20 with key 5 give 10, 20, 5.
  keys.push_back(excludedItemKey);
  return keys;
}

std::vector<int> RecordingItems::GetDefaultItemKeysExcludingTypesOf(const std::vector<int>& excludedItemKeys) {
  Note("GetDefaultItemKeysExcludingTypesOf", excludedItemKeys.size());
  std::vector<int> keys = defaultItemKeys;
  for (const int key : excludedItemKeys) {
    // A key already in the result is skipped, which also covers repeats within the argument.
    // Defaults 10 and 20 with keys 20, 5, 5 give 10, 20, 5.
    if (std::find(keys.begin(), keys.end(), key) == keys.end()) keys.push_back(key);
  }
  return keys;
}

std::vector<int> RecordingItems::GetPictorialModelItemKeys(int itemKey) {
  Note("GetPictorialModelItemKeys", itemKey);
  std::vector<int> keys = pictorialModelItemKeys;
  // The asked key comes last, after the configured ones, so the result is never empty.
  keys.push_back(itemKey);
  return keys;
}

// The lookup needs both the inventory type and the instance id to match, and hands out the stored
// item itself, so a change made through the result is seen by later callers.
std::shared_ptr<KVNF::InvenItem> RecordingItems::GetItem(std::int32_t invenType, std::int64_t instanceId) {
  const auto it = items.find({invenType, instanceId});
  return it == items.end() ? nullptr : it->second;
}

IPopupItemSlot* RecordingItems::CreateInvenItemSlot(engine::Transform* parent) {
  Note("CreateInvenItemSlot");
  // Slots come from the test's makeSlot factory; without one the caller gets null.
  return makeSlot ? makeSlot(parent) : nullptr;
}

engine::SceneObject* RecordingItems::BuildEquipPreset(const std::string& name, engine::Transform* parent, float) {
  Note("BuildEquipPreset", name);
  // The object really exists under the parent and has a RectTransform, so callers can place it.
  // The float argument has no effect here.
  return engine::SceneObject::CreateWith<engine::RectTransform>(name, parent);
}

// The note identifies the preset by its object name, which is the one given to BuildEquipPreset.
// Tests with several presets need distinct names to tell them apart.
void RecordingItems::InitMannequinEquipPreset(engine::SceneObject& preset) { Note("InitMannequinEquipPreset", preset.name()); }

void RecordingItems::SetEquipPresetItems(engine::SceneObject& preset,
                                         const std::vector<std::shared_ptr<KVNFCopyClass::InvenItem>>& items) {
  Note("SetEquipPresetItems", preset.name(), static_cast<int>(items.size()));
}

engine::SceneObject* RecordingItems::BuildUserInfoEquipPresetPanel(engine::Transform* parent) {
  Note("BuildUserInfoEquipPresetPanel");
  // The three panel builders use the same object name, so panels under one parent can be told
  // apart by pointer or by the noted call, not by name.
  return engine::SceneObject::CreateWith<engine::RectTransform>("UIEquipPresetPanel", parent);
}

engine::SceneObject* RecordingItems::BuildEquipPresetPanel(engine::Transform* parent, int presetType) {
  Note("BuildEquipPresetPanel", presetType);
  return engine::SceneObject::CreateWith<engine::RectTransform>("UIEquipPresetPanel", parent);
}

engine::SceneObject* RecordingItems::BuildSwitchingEquipPresetPanel(
    engine::Transform* parent, int presetType,
    std::function<void(int mode, std::function<void(bool)> answer)> onChangeLook) {
  Note("BuildSwitchingEquipPresetPanel", presetType);
  // There is one slot for this callback, not one per panel: building another switching panel
  // replaces it. The test calls it to act out a change of look.
  equipPresetLookSwitch = std::move(onChangeLook);
  return engine::SceneObject::CreateWith<engine::RectTransform>("UIEquipPresetPanel", parent);
}

void RecordingItems::SetEquipPresetSlotEvent(
    engine::SceneObject& /*panel*/,
    std::function<void(bool on, const std::shared_ptr<KVNFCopyClass::InvenItem>& item)> onSlot) {
  // The panel is ignored, so the handler set last stands for all panels. The lock and tooltip
  // callbacks below work the same way.
  equipPresetSlotEvent = std::move(onSlot);
}

void RecordingItems::SetEquipPresetEquipMode(engine::SceneObject& /*panel*/, int mode) {
  equipPresetMode = mode;
  Note("SetEquipPresetEquipMode", mode);
}

void RecordingItems::SetUserInfoEquipItems(engine::SceneObject& /*panel*/, int equipmentMode,
                                           const std::vector<std::shared_ptr<KVNFCopyClass::InvenItem>>& items) {
  std::vector<int>& keys = userInfoEquipKeys[equipmentMode];
  keys.clear();
  // An empty slot is written as 0 so that the keys keep their slot positions: items with keys 11,
  // none, 13 become 11, 0, 13. The clear above makes each call replace the list for that mode.
  for (const auto& item : items) keys.push_back(item ? item->Key() : 0);
}

void RecordingItems::SetUserInfoEquipTooltipPosition(engine::SceneObject& /*panel*/, const engine::Vector3& /*position*/) {
  Note("SetUserInfoEquipTooltipPosition");
}

void RecordingItems::ShowEquipPresetPanel(engine::SceneObject& /*panel*/) { Note("ShowEquipPresetPanel"); }

void RecordingItems::SetEquipPresetToggleGroup(engine::SceneObject& /*panel*/, engine::ToggleGroup* group) {
  equipPresetToggleGroup = group;
  Note("SetEquipPresetToggleGroup");
}

void RecordingItems::SetEquipPresetItemLockCallback(engine::SceneObject& /*panel*/,
                                                    std::function<void(std::int64_t itemId, int lockState)> onLock) {
  equipPresetLockCallback = std::move(onLock);
}

void RecordingItems::SetEquipPresetTooltipEvent(engine::SceneObject& /*panel*/,
                                                std::function<void(int eventType, std::int64_t itemId)> onEvent) {
  equipPresetTooltipEvent = std::move(onEvent);
}

// Returns the stored list itself, not a copy, so the caller sees later changes to it. Null means
// the type has no entry, which differs from an entry with an empty list.
const std::vector<std::shared_ptr<KVNF::InvenItem>>* RecordingItems::GetInvenItemList(std::int32_t invenType) {
  const auto it = invenLists.find(invenType);
  return it == invenLists.end() ? nullptr : &it->second;
}

// Works like GetInvenItemList but on a separate map of wrapped items; filling one does not fill
// the other.
const std::vector<std::shared_ptr<KVNFCopyClass::InvenItem>>* RecordingItems::GetInvenItems(std::int32_t invenType) {
  const auto it = invenItems.find(invenType);
  return it == invenItems.end() ? nullptr : &it->second;
}

void RecordingItems::SetInvenMaxCount(std::int32_t invenType, int capacity) { invenMaxCounts[invenType] = capacity; }

int RecordingItems::GetInvenMaxCount(std::int32_t invenType) {
  const auto it = invenMaxCounts.find(invenType);
  return it == invenMaxCounts.end() ? 0 : it->second;
}

// Returns 0 without registering when there is no item query manager, so callers can tell a refusal
// from a real handle.
int RecordingItems::AddChangedItemEvent(std::int32_t invenType, std::function<void()> onChanged) {
  if (!hasItemQueryManager) return 0;
  // The counter is raised first and is shared by all event maps, so a handle given out for one
  // kind of event is not reused for another.
  changedItemEvents[++lastHandle] = {invenType, std::move(onChanged)};
  return lastHandle;
}

// Erasing a handle that is not in the map does nothing, so removing twice is harmless.
void RecordingItems::RemoveChangedItemEvent(int handle) { changedItemEvents.erase(handle); }

int RecordingItems::AddUpdateResourceItemsEvent(std::function<void(int itemKey, std::int64_t count)> onUpdate) {
  resourceItemEvents[++lastHandle] = std::move(onUpdate);
  return lastHandle;
}

void RecordingItems::RemoveUpdateResourceItemsEvent(int handle) { resourceItemEvents.erase(handle); }

void RecordingItems::RaiseUpdateResourceItems(int itemKey, std::int64_t count) {
  // Walks a copy because a listener may add or remove registrations while it runs, which could
  // invalidate the iterator over the live map. A listener removed during the raise is still called
  // this time, and one added is first called on the next raise.
  const auto listeners = resourceItemEvents;
  for (const auto& [handle, listener] : listeners) listener(itemKey, count);
}

bool RecordingItems::HasUseItemManager() { return hasUseItemManager; }

// Depends on hasUseItemList alone, so a test can have the manager present while its list is still
// null.
const std::vector<UseItemEntry>* RecordingItems::GetUseItemList() { return hasUseItemList ? &useItems : nullptr; }

int RecordingItems::AddUseItemUpdateEvent(std::function<void()> onUpdate) {
  if (!hasUseItemManager) return 0;
  useItemEvents[++lastHandle] = std::move(onUpdate);
  return lastHandle;
}

void RecordingItems::RemoveUseItemUpdateEvent(int handle) { useItemEvents.erase(handle); }

void RecordingItems::RaiseChangedItems(std::int32_t invenType) {
  auto copy = changedItemEvents;
  // Only listeners registered for this inventory type are called. The copy lets them register or
  // remove themselves during the loop.
  for (auto& [handle, entry] : copy)
    if (entry.first == invenType && entry.second) entry.second();
}

void RecordingItems::RaiseUseItemUpdate() {
  auto copy = useItemEvents;
  for (auto& [handle, call] : copy)
    if (call) call();
}

void RecordingItems::AddItemCoolTimer(ItemCoolTimer& timer) {
  Note("AddItemCoolTimer");
  // Stores the address without owning the timer. Adding the same timer twice gives two entries.
  coolTimers.push_back(&timer);
}

void RecordingItems::RemoveItemCoolTimer(ItemCoolTimer& timer) {
  Note("RemoveItemCoolTimer");
  // Removes every entry with this address, so one call undoes repeated adds; an unknown timer
  // changes nothing.
  std::erase(coolTimers, &timer);
}

void RecordingItems::RefreshItemCoolTimer(ItemCoolTimer&, ItemCoolTimeType type) {
  Note("RefreshItemCoolTimer", static_cast<int>(type));
}

void RecordingItems::SetItemSortAndTypeCoolTime(const std::string& itemType, float current, float total) {
  Note("SetItemSortAndTypeCoolTime", itemType, current, total);
}
void RecordingItems::SetItemSortAndTypeCoolTime(const std::string& itemSort, const std::string& itemType,
                                                float current, float total) {
  // Notes the same name as the overload without itemSort, so the two calls differ in the log by
  // the extra leading argument.
  Note("SetItemSortAndTypeCoolTime", itemSort, itemType, current, total);
}

std::int32_t RecordingItems::GetInvenTypeByItemId(std::int64_t id) {
  auto it = invenTypesById.find(id);
  // An unknown id gives 0, which SendItemChange then records as the inventory type.
  return it == invenTypesById.end() ? 0 : it->second;
}

void RecordingItems::NetSendItemEquipRequest(const KVNF::InvenItem&, int equipmentMode, std::function<void()> onStart,
                                             std::function<void()> onFinish) {
  Note("NetSendItemEquipRequest", equipmentMode);
  // Both callbacks run before the method returns, start before finish, so a caller must be ready
  // for the equip to end within its own call. The item itself is not noted.
  if (onStart) onStart();
  if (onFinish) onFinish();
}

bool RecordingItems::IsInventoryPanelShown() { return inventoryPanelShown; }

int RecordingItems::AddDropItemTrailEvent(
    std::function<void(int dropType, const engine::Vector3& worldPosition, engine::Transform* target)> onTrail) {
  trailEvents[++lastHandle] = std::move(onTrail);
  return lastHandle;
}

int RecordingItems::AddSkipDropItemEvent(std::function<void(int dropType, std::int64_t dropActorId)> onSkip) {
  skipEvents[++lastHandle] = std::move(onSkip);
  return lastHandle;
}

// The caller does not say which kind of event the handle belongs to. Trying both maps works
// because the shared counter never gives a trail and a skip listener the same handle.
void RecordingItems::RemoveDropItemEvent(int handle) {
  trailEvents.erase(handle);
  skipEvents.erase(handle);
}

void RecordingItems::RaiseDropItemTrail(int dropType, const engine::Vector3& worldPosition, engine::Transform* target) {
  auto copy = trailEvents;
  for (auto& [handle, call] : copy)
    if (call) call(dropType, worldPosition, target);
}

void RecordingItems::RaiseSkipDropItem(int dropType, std::int64_t dropActorId) {
  auto copy = skipEvents;
  for (auto& [handle, call] : copy)
    if (call) call(dropType, dropActorId);
}

bool RecordingItems::HasInventoryPanel() { return inventoryPanel; }

void RecordingItems::SetInventoryActiveToggle() {
  Note("SetInventoryActiveToggle");
  // Each call flips the state that IsInventoryPanelShown reports. HasInventoryPanel reads a
  // different flag and is not affected.
  inventoryPanelShown = !inventoryPanelShown;
}

void RecordingItems::NetSendUseItem(const KVNFCopyClass::InvenItem& item, std::function<void(bool)> callback) {
  Note("NetSendUseItem", item.Id());
  // The answer comes before the method returns, with the result the test chose in useSucceeds.
  if (callback) callback(useSucceeds);
}
void RecordingItems::NetSendUsePackageItem(int packageType, const KVNFCopyClass::InvenItem& item,
                                           std::int64_t openCount) {
  Note("NetSendUsePackageItem", packageType, item.Id(), openCount);
}
void RecordingItems::NetSendItemUnEquipRequest(const KVNFCopyClass::InvenItem& item) {
  Note("NetSendItemUnEquipRequest", item.Id());
}
void RecordingItems::NetSendItemEquipFromStorageRequest(const KVNFCopyClass::InvenItem& item, int equipmentMode) {
  Note("NetSendItemEquipFromStorageRequest", item.Id(), equipmentMode);
}
void RecordingItems::SendItemChangeToStorage(std::int64_t itemId, std::int64_t count) {
  Note("SendItemChangeToStorage", itemId, count);
}
void RecordingItems::SendItemChangeToInven(std::int64_t itemId, std::int64_t count) {
  Note("SendItemChangeToInven", itemId, count);
}
bool RecordingItems::IsInventoryMultiSelect() { return inventoryMultiSelect; }

void RecordingItems::UpdateInventoryDisassembleLock(std::int64_t itemId, int lockState) {
  Note("UpdateInventoryDisassembleLock", itemId, lockState);
}
int RecordingItems::InventoryEquipMode() { return inventoryEquipMode; }
void RecordingItems::ShowBoxOpenPanel(const KVNFCopyClass::InvenItem& item, std::function<void(std::int64_t)> onOpen) {
  Note("ShowBoxOpenPanel", item.Id());
  // The callback is only kept, so the box counts as opened when the test calls boxOpenAction with
  // a count. A second panel replaces the first one's callback.
  boxOpenAction = std::move(onOpen);
}
bool RecordingItems::HasItemStoragePanel() { return itemStoragePanel; }
int RecordingItems::ItemStorageEquipMode() { return itemStorageEquipMode; }
std::shared_ptr<KVNFCopyClass::InvenItem> RecordingItems::GetEquippedNormalWeapon() { return equippedNormalWeapon; }

engine::SceneObject* RecordingItems::BuildInventoryControl(engine::Transform* parent, const std::string& name) {
  engine::SceneObject* control = engine::SceneObject::CreateWith<engine::RectTransform>(name, parent);
  // Assigning an empty record, rather than just looking the entry up, matters when a new object
  // gets the address of a destroyed one: it must not inherit that control's setup or counters.
  inventoryControls[control] = {};
  Note("BuildInventoryControl", name);
  return control;
}

void RecordingItems::SetUpInventoryControl(engine::SceneObject& control, InventoryControlSetup setup) {
  InventoryControlRecord& record = inventoryControls[&control];
  // Replaces the whole setup, including a bag type, filter or icon test set earlier, so those
  // setters have to be called after this one to take effect.
  record.setup = std::move(setup);
  record.isSetUp = true;
}

void RecordingItems::SetInventoryControlBag(engine::SceneObject& control, InventoryBagType bagType) {
  inventoryControls[&control].setup.bagType = bagType;
}

void RecordingItems::SetInventoryControlFilter(
    engine::SceneObject& control,
    std::function<std::vector<InventoryControlSetup::Item>(std::vector<InventoryControlSetup::Item>)> filter) {
  inventoryControls[&control].setup.filter = std::move(filter);
}

void RecordingItems::SetInventoryControlVisibleIcon(engine::SceneObject& control,
                                                    std::function<bool(const InventoryControlSetup::Item&)> visible) {
  inventoryControls[&control].setup.visibleIcon = std::move(visible);
}

void RecordingItems::SetInventoryControlSubTabs(engine::SceneObject& control,
                                                const std::vector<InventorySubTabType>& subTabs, bool isStartToggleOn,
                                                std::int32_t invenType) {
  InventoryControlRecord& record = inventoryControls[&control];
  record.subTabs = subTabs;
  record.isStartToggleOn = isStartToggleOn;
  record.invenType = invenType;
}

void RecordingItems::SetInventoryControlTooltipPosition(engine::SceneObject& control, const engine::Vector3& position) {
  inventoryControls[&control].tooltipPosition = position;
}

std::function<void(int, std::int64_t)> RecordingItems::InventoryControlTooltipEvent(engine::SceneObject& control) {
  // A control that was built but not yet set up has no tooltip handler.
  if (!inventoryControls[&control].isSetUp) return nullptr;
  const engine::SceneObject* key = &control;
  // The handler looks the record up by address on each call instead of holding a reference to it,
  // so it writes to whatever record the control has then. It captures this and must not be called
  // after the double is gone.
  return [this, key](int eventType, std::int64_t itemId) {
    inventoryControls[key].tooltipEvents.emplace_back(eventType, itemId);
  };
}

void RecordingItems::ShowInventoryControl(engine::SceneObject& control, bool shown) {
  inventoryControls[&control].shown = shown;
}

void RecordingItems::RefreshInventoryControl(engine::SceneObject& control) { ++inventoryControls[&control].refreshes; }

void RecordingItems::ScrollInventoryControlTo(engine::SceneObject& control, int itemIndex) {
  inventoryControls[&control].scrolledTo = itemIndex;
}

std::vector<InventoryControlSetup::Item> RecordingItems::InventoryControlItems(engine::SceneObject& control) {
  const InventoryControlSetup& setup = inventoryControls[&control].setup;
  // Maps the bag type to the number under which the test filled invenLists; a Costume bag reads
  // list 12, and a type not named here reads list 2.
  const std::int32_t inven = setup.bagType == InventoryBagType::Housing            ? 8
                             : setup.bagType == InventoryBagType::ContentsMaterial ? 7
                             : setup.bagType == InventoryBagType::Costume          ? 12
                                                                                   : 2;
  std::vector<InventoryControlSetup::Item> items;
  for (const auto& record : invenLists[inven]) {
    // New wrappers are made on each call, so items from two calls must be compared by content, not
    // by pointer. The stored records are dereferenced and must not be null.
    auto copy = std::make_shared<KVNFCopyClass::InvenItem>();
    copy->CopyEx(*record);
    items.push_back(copy);
  }
  // The filter gets the full list and may drop or reorder items; without one the list is returned
  // as it is.
  return setup.filter ? setup.filter(std::move(items)) : items;
}

void RecordingItems::GetCurrencyItemInfo(std::int32_t itemKey,
                                         std::function<void(std::shared_ptr<KVNFCopyClass::InvenItem>)> onResult) {
  Note("GetCurrencyItemInfo", itemKey);
  // A key in currencyInfos is answered at once. Any other ask is stored with its callback in
  // currencyInfoAsks, so the test can answer late or not at all.
  if (auto known = currencyInfos.find(itemKey); known != currencyInfos.end()) {
    if (onResult) onResult(known->second);
    return;
  }
  currencyInfoAsks.emplace_back(itemKey, std::move(onResult));
}

std::vector<std::shared_ptr<KVNFCopyClass::InvenItem>> RecordingItems::GetShowModelItems(
    const std::vector<std::shared_ptr<KVNFCopyClass::InvenItem>>& worn, bool look) {
  Note("GetShowModelItems", look);
  std::vector<std::shared_ptr<KVNFCopyClass::InvenItem>> items = worn;
  // The default parts are appended after the worn items whatever is already worn: two worn items
  // and default keys 5 and 6 give four items. The look flag picks which default list is used.
  for (int key : look ? defaultLookPartKeys : defaultPartKeys) {
    KVNF::InvenItem record;
    // Only the key is set on the record, so its other fields keep their protobuf defaults.
    record.mutable_item()->set_key(key);
    auto part = std::make_shared<KVNFCopyClass::InvenItem>();
    part->CopyEx(record);
    items.push_back(std::move(part));
  }
  return items;
}
