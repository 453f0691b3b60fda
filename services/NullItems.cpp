/*
 * Answers the item calls when there is no inventory, item query manager or cool time manager.
 * Requests are noted on absent_ and go nowhere; lookups return zero, null, false or -1. Many plain
 * queries, the listener registrations and the removal calls skip the note, so absent_ does not see
 * the full traffic. No callback is run or kept, which means a caller can't rely on an answer to
 * continue.
 */
#include "services/NullItems.h"

ItemsFace& ItemsFace::Null() {
  // Created on the first call and then shared; no NullItems method changes it other than through
  // absent_.
  static NullItems instance;
  return instance;
}

bool NullItems::HasItemQueryManager() {
  absent_.Note();
  return false;
}

// The request is a non-const reference that could be filled in, but it is left exactly as the
// caller passed it.
void NullItems::SendRelayStarReqSubscribe(KVNF::cs_channel_relaystart_req& /*req*/) { absent_.Note(); }

void NullItems::CheckRelayStartRes() { absent_.Note(); }

void NullItems::SetSubscribeData(const KVNF::InvenItemQueryResult& /*result*/, bool /*isRelayStart*/) {
  absent_.Note();
}

void NullItems::UpdateSubscribeData(const KVNF::PCControlUpdateSubscribeItem& /*item*/) { absent_.Note(); }

void NullItems::ClearSubscribeID() { absent_.Note(); }

void NullItems::SetSubscribeStatus(int /*id*/, bool /*active*/) { absent_.Note(); }

void NullItems::ClearUseItems() { absent_.Note(); }

void NullItems::ApplyPCControlItems(const google::protobuf::RepeatedPtrField<KVNF::PCControlItem>& /*items*/) {
  absent_.Note();
}

void NullItems::ApplyPCControlUpdateItems(const KVNF::PCControlUpdateItem& /*items*/) { absent_.Note(); }

void NullItems::SetGlobalCoolTime(const google::protobuf::RepeatedField<std::int64_t>& /*itemIds*/, int /*remainMs*/,
                                  int /*totalMs*/) {
  absent_.Note();
}

void NullItems::SetIngameShopItemRewardByActorEvent(const std::string& /*reasonValue1*/,
                                                    const std::vector<ItemChangeStruct>& /*changes*/) {
  absent_.Note();
}
void NullItems::InitInventoryModel() { absent_.Note(); }

void NullItems::SetFastEquipPopupEnabled(bool /*enabled*/) { absent_.Note(); }
void NullItems::ForceShowItem(std::int64_t /*itemId*/) { absent_.Note(); }
// The request is passed by value and dropped. False tells the caller that no drop item was made.
bool NullItems::CreateDropItem(MirelDropItemRequest /*request*/) { return absent_.Note(), false; }

void NullItems::SetRelayStartIcons(const google::protobuf::RepeatedPtrField<KVNF::InvenItemQueryResult>& /*results*/) {
  absent_.Note();
}

std::int64_t NullItems::GetHaveInvenItemTotalCount(std::int32_t /*itemKey*/) {
  absent_.Note();
  return 0;
}

void NullItems::SetInvenItemData(engine::SceneObject& /*icon*/, const KVNFCopyClass::InvenItem& /*item*/,
                                 InvenItemIconPreset /*preset*/, bool /*bNotice*/, bool /*isLock*/) {
  absent_.Note();
}

void NullItems::SetInvenItemUseTooltip(engine::SceneObject& /*icon*/, bool /*isActive*/) { absent_.Note(); }

void NullItems::SetInvenItemToggle(engine::SceneObject& /*icon*/, bool /*isOn*/) { absent_.Note(); }

// The listener returns a bool to whoever calls it, but nothing here does, so a click on the icon
// has no effect through this object.
void NullItems::SetInvenItemClickListener(engine::SceneObject& /*icon*/, std::function<bool(bool isOn)> /*listener*/) {
  absent_.Note();
}

void NullItems::SetListItemInvenItem(engine::SceneObject& /*cell*/, const KVNF::InvenItem& /*record*/,
                                     InvenItemIconPreset /*preset*/) {
  absent_.Note();
}

std::int64_t NullItems::GetHaveInvenItemCount(std::int32_t /*itemKey*/) {
  absent_.Note();
  return 0;
}

// Without the inventory there is no default equipment: only the item.
std::vector<int> NullItems::GetDefaultItemKeysExcludingTypeOf(int excludedItemKey) {
  absent_.Note();
  // The braces build a vector with one element: for key 5 the result is {5}. Written as
  // std::vector<int>(5) it would hold five zeros instead. The result is thus not empty, although
  // the excluded key itself is what it contains.
  return {excludedItemKey};
}

std::shared_ptr<KVNF::InvenItem> NullItems::GetItem(std::int32_t /*invenType*/, std::int64_t /*instanceId*/) {
  absent_.Note();
  // An empty shared_ptr for any type and instance id, so callers must test it before they read the
  // item.
  return nullptr;
}

IPopupItemSlot* NullItems::CreateInvenItemSlot(engine::Transform* /*parent*/) {
  absent_.Note();
  return nullptr;
}

const std::vector<std::shared_ptr<KVNF::InvenItem>>* NullItems::GetInvenItemList(std::int32_t /*invenType*/) {
  absent_.Note();
  // Null rather than an empty list. A loop over the result needs a null check first, even though
  // GetInvenMaxCount gives 0 for the same type.
  return nullptr;
}

int NullItems::GetInvenMaxCount(std::int32_t /*invenType*/) { return 0; }

// Each registration gets handle 0, so two listeners can't be told apart by it. That does no harm
// here because neither is stored and RemoveChangedItemEvent ignores its handle.
int NullItems::AddChangedItemEvent(std::int32_t /*invenType*/, std::function<void()> /*onChanged*/) { return 0; }

void NullItems::RemoveChangedItemEvent(int /*handle*/) {}

int NullItems::AddUpdateResourceItemsEvent(std::function<void(int, std::int64_t)> /*onUpdate*/) { return 0; }

void NullItems::RemoveUpdateResourceItemsEvent(int /*handle*/) {}

bool NullItems::HasUseItemManager() { return false; }

// Agrees with HasUseItemManager being false: there is no list at all, and the pointer is null.
const std::vector<UseItemEntry>* NullItems::GetUseItemList() { return nullptr; }

int NullItems::AddUseItemUpdateEvent(std::function<void()> /*onUpdate*/) { return 0; }

void NullItems::RemoveUseItemUpdateEvent(int /*handle*/) {}

// No cool time manager: no timer is registered and no cool time runs.
void NullItems::AddItemCoolTimer(ItemCoolTimer& /*timer*/) { absent_.Note(); }
// Removing a timer is a no-op, as AddItemCoolTimer keeps no reference to it. It may also be called
// for a timer that was not added.
void NullItems::RemoveItemCoolTimer(ItemCoolTimer& /*timer*/) {}
void NullItems::RefreshItemCoolTimer(ItemCoolTimer& /*timer*/, ItemCoolTimeType /*type*/) {}
void NullItems::SetItemSortAndTypeCoolTime(const std::string& /*itemType*/, float /*current*/, float /*total*/) {
  absent_.Note();
}

// 0 comes back for any id, so it doesn't prove that the item exists in type 0.
std::int32_t NullItems::GetInvenTypeByItemId(std::int64_t /*id*/) { return 0; }

// No item query manager: nothing is sent and no answer comes.
std::int64_t NullItems::SendInvenItemChange(const KVNF::cs_management_item_change_req& /*req*/,
                                            std::function<void(const KVNF::sc_management_item_change_res&)> /*onAnswer*/,
                                            bool /*busyIndicator*/) {
  absent_.Note();
  // The 0 is returned at once, in place of a request id, and onAnswer stays uncalled. A caller
  // that blocks its screen until the answer arrives would stay blocked.
  return 0;
}

// Behaves like SendInvenItemChange: req is not read, onAnswer is dropped and busyIndicator has no
// effect.
std::int64_t NullItems::SendItemInfo(const KVNF::cs_management_item_info_req& /*req*/,
                                     std::function<void(const KVNF::sc_management_item_info_res&)> /*onAnswer*/,
                                     bool /*busyIndicator*/) {
  absent_.Note();
  return 0;
}

// Neither onStart nor onFinish runs. The two stay consistent: there is no start without a finish.
void NullItems::NetSendItemEquipRequest(const KVNF::InvenItem& /*item*/, int /*equipmentMode*/,
                                        std::function<void()> /*onStart*/, std::function<void()> /*onFinish*/) {
  absent_.Note();
}

// Answers without a note, whereas HasInventoryPanel below notes the call and then returns false as
// well.
bool NullItems::IsInventoryPanelShown() { return false; }

int NullItems::AddDropItemTrailEvent(
    std::function<void(int, const engine::Vector3&, engine::Transform*)> /*onTrail*/) {
  return 0;
}
int NullItems::AddSkipDropItemEvent(std::function<void(int, std::int64_t)> /*onSkip*/) { return 0; }
void NullItems::RemoveDropItemEvent(int /*handle*/) {}
void NullItems::OpenInventory() { absent_.Note(); }

bool NullItems::HasInventoryPanel() { return absent_.Note(), false; }
void NullItems::SetInventoryActiveToggle() { absent_.Note(); }

// The callback is not even called with false, so a failed use is not reported to the caller.
void NullItems::NetSendUseItem(const KVNFCopyClass::InvenItem& /*item*/, std::function<void(bool)> /*callback*/) {
  absent_.Note();
}
void NullItems::NetSendUsePackageItem(int /*packageType*/, const KVNFCopyClass::InvenItem& /*item*/,
                                      std::int64_t /*openCount*/) {
  absent_.Note();
}
void NullItems::NetSendItemUnEquipRequest(const KVNFCopyClass::InvenItem& /*item*/) { absent_.Note(); }
void NullItems::NetSendItemEquipFromStorageRequest(const KVNFCopyClass::InvenItem& /*item*/, int /*equipmentMode*/) {
  absent_.Note();
}
void NullItems::SendItemChangeToStorage(std::int64_t /*itemId*/, std::int64_t /*count*/) { absent_.Note(); }
void NullItems::SendItemChangeToInven(std::int64_t /*itemId*/, std::int64_t /*count*/) { absent_.Note(); }
bool NullItems::IsInventoryMultiSelect() { return false; }
// -1, not 0, so that the result can't be mistaken for a mode numbered 0. ItemStorageEquipMode
// returns the same value.
int NullItems::InventoryEquipMode() { return -1; }
void NullItems::ShowBoxOpenPanel(const KVNFCopyClass::InvenItem& /*item*/, std::function<void(std::int64_t)> /*onOpen*/) {
  absent_.Note();
}
bool NullItems::HasItemStoragePanel() { return false; }
int NullItems::ItemStorageEquipMode() { return -1; }
// The returned shared_ptr is empty, the same as when GetItem finds nothing.
std::shared_ptr<KVNFCopyClass::InvenItem> NullItems::GetEquippedNormalWeapon() { return nullptr; }
