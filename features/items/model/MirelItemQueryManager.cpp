/*
 * Keeps one MirelItemQuery per inventory, fills them from the server's lists and pushes, and
 * answers lookups, counts and item requests over them. Server data enters through SetSubscribeData
 * and UpdateSubscribeData, where the subscription id decides whether it goes to the common amounts
 * (common_), to the inventory's query, or to both. A request registers its callback with
 * MirelNetowrkEventReceiver and carries the context it gets back; the On_ handlers use the
 * answer's context to reach that callback. Start registers those handlers and the destructor takes
 * them back. The bag's query also drives the fill shown on the HUD, through capacity_.
 */
#include "features/items/model/MirelItemQueryManager.h"

#include <limits>
#include <unordered_set>

#include "core/MirelPlayer.h"
#include "data/rows/GameItemStorageData.h"
#include "engine/core/Log.h"
#include "net/connector/records/channel.pb.h"
#include "net/connector/records/quest.pb.h"
#include "net/session/MirelNetowrkEventReceiver.h"
#include "net/session/MirelNetwork.h"
#include "net/session/model/ItemTypeRules.h"
#include "services/ActorsFace.h"
#include "services/CashShopFace.h"
#include "services/HudFace.h"
#include "services/StringsFace.h"
#include "services/UIFrameworkFace.h"
#include "services/WidgetsFace.h"

using Define::Inventory::InvenType;
using Define::Inventory::ItemSubscribeType;

namespace {

// Filters of the currency records, which the user inventory keys by item key.
bool IsCurrencyFilter(int filter) { return filter == 1 || filter == 2 || filter == 3 || filter == 22; }

constexpr float kIndicatorSeconds = 30.0f;

// The callers choose only whether it is modal. The On_ handlers stop the indicator again, also for
// answers to requests that never started one.
void StartIndicator(bool modal) { UIFrameworkFace::Get().StartIndicator(modal, true, true, kIndicatorSeconds); }

}  // namespace

namespace {
// ContentsButtonType Inventory: the HUD menu's inventory button.
constexpr int kInventoryButton = 0;
}  // namespace

// The helpers get lambdas that look a query up when they are called, so they can be built here
// before the body has added any query.
MirelItemQueryManager::MirelItemQueryManager()
    : subscribe_([this](ItemSubscribeType type) -> const MirelItemQuery* { return GetItemQuery(type); }),
      common_([this](ItemSubscribeType type, std::int64_t id) -> const KVNF::InvenItem* {
        // Null both for a missing query and for an id it does not hold. Otherwise the pointer
        // leads into the held record and is good only until that record leaves the inventory.
        const MirelItemQuery* query = GetItemQuery(type);
        const KVNFCopyClass::InvenItem* item = query ? query->FindItem(id) : nullptr;
        return item ? &item->record() : nullptr;
      }),
      currencyInfo_([this](const KVNF::cs_management_item_info_req& req,
                           std::function<void(const KVNF::sc_management_item_info_res&)> onAnswer) {
        return SendItemInfo(req, std::move(onAnswer), false);
      }) {
  // The order counts for lookups over every inventory: GetItem by instance id and
  // GetInvenTypeByItemId stop at the first query that holds the id. The user inventory, whose
  // currency records go by item key instead of instance id, is asked last.
  AddItemQuery(InvenType::RawMaterial, ItemSubscribeType::RawMaterial);
  AddItemQuery(InvenType::Housing, ItemSubscribeType::Housing);
  AddItemQuery(InvenType::CharInven, ItemSubscribeType::Inventory);
  AddItemQuery(InvenType::Depository, ItemSubscribeType::Depository);
  AddItemQuery(InvenType::PrivateShop, ItemSubscribeType::PrivateShopSell);
  AddItemQuery(InvenType::PrivateShopCalculate, ItemSubscribeType::PrivateShopSellCalculate);
  AddItemQuery(InvenType::Mannequin, ItemSubscribeType::Mannequin);
  AddItemQuery(InvenType::ExchangeSell, ItemSubscribeType::ExchangeSell);
  AddItemQuery(InvenType::ExchangeSettlement, ItemSubscribeType::ExchangeSettlement);
  AddItemQuery(InvenType::ExchangeRecordSettlement, ItemSubscribeType::ExchangeRecordSettlement);
  AddItemQuery(InvenType::CostumeInven, ItemSubscribeType::CostumeInven);
  AddItemQuery(InvenType::UserInven, ItemSubscribeType::Common_User);
  capacity_.Attach(&MirelItemQueryManager::NotifyTopButtonMessage);
  // Each list or push applied to the bag ends in its change listeners, so the fill follows without
  // a caller asking for it. This line and UpdateItemCapacity rely on the CharInven query added
  // above.
  GetItemQuery(InvenType::CharInven)->AddChangedItemEvent([this] { UpdateItemCapacity(); });
}

// The handlers are registered for this object's address, so the registration has to end before the
// object does.
MirelItemQueryManager::~MirelItemQueryManager() { MirelNetwork::RemoveMethod(this); }

// One table shared by every instance, built on the first call. A new answer type needs its row
// here as well as a handler, since it is the handler that passes the answer on to the waiting
// callback.
const MirelNetworkMethodTable<MirelItemQueryManager>& MirelItemQueryManager::NetworkMethods() {
  static const MirelNetworkMethodTable<MirelItemQueryManager> table = {
      MIREL_NETWORK_METHOD(MirelItemQueryManager, On_sc_management_item_list_res, AGENTTYPE::FIELD, false),
      MIREL_NETWORK_METHOD(MirelItemQueryManager, On_sc_management_item_change_res, AGENTTYPE::FIELD, false),
      MIREL_NETWORK_METHOD(MirelItemQueryManager, On_sc_management_item_info_res, AGENTTYPE::FIELD, false),
      MIREL_NETWORK_METHOD(MirelItemQueryManager, On_sc_get_usableitem_reward_catalog_res, AGENTTYPE::FIELD, false),
      MIREL_NETWORK_METHOD(MirelItemQueryManager, On_sc_reward_info_res, AGENTTYPE::FIELD, false),
  };
  return table;
}

// Building the manager does not register the handlers; this does, so call it before sending
// requests whose answers matter.
void MirelItemQueryManager::Start() { MirelNetwork::AssignMethod(this); }

// Each subscribe type has one query: a second add is ignored, which keeps the records and
// listeners of the first. The lambdas capture this, which owns the query, and read onAddedItem and
// its siblings only when an event comes, so those may be set after construction.
void MirelItemQueryManager::AddItemQuery(InvenType invenType, ItemSubscribeType subscribeType) {
  if (GetItemQuery(subscribeType)) return;
  auto query = std::make_unique<MirelItemQuery>(invenType, subscribeType);
  query->onAddedItem = [this](InvenType t, const KVNF::InvenItem& r) {
    if (onAddedItem) onAddedItem(t, r);
  };
  query->onUpdateItem = [this](InvenType t, const KVNF::InvenItem& r) {
    if (onUpdateItem) onUpdateItem(t, r);
  };
  query->onRemoveItem = [this](std::int64_t id) {
    if (onRemoveItem) onRemoveItem(id);
  };
  // The query calls this at the end of Apply, before its per-record and change listeners, so the
  // common amounts are already up to date when those listeners read them.
  query->onRecordsApplied = [this, subscribeType](InvenType, const std::vector<const KVNF::InvenItem*>& items) {
    common_.UpdateResourceItems(subscribeType, items, nullptr);
  };
  // At this moment the query still holds the records, so the lookup given to common_ in the
  // constructor can still find them by id.
  query->onBeforeRemove = [this, subscribeType](InvenType, const MirelItemQuery::Ids& ids) {
    common_.UpdateResourceItems(subscribeType, {}, &ids);
  };
  queries_.push_back(std::move(query));
}

// The queries themselves stay, with their listeners, slot counts and sort settings; only their
// records go. The currency ids go too, because they name records that are no longer held.
void MirelItemQueryManager::Clear() {
  rewardInfo_ = {};
  for (const auto& query : queries_) query->Clear();
  currencyKeyOfId_.clear();
}

// Resets the amounts kept by MirelPlayer, not the queries, which Clear empties. Without a control
// actor nothing is touched.
void MirelItemQueryManager::ResetItemData() {
  if (!ActorsFace::Get().HasControlActor()) return;
  MirelPlayer::SetGold(0);
  MirelPlayer::SetQuestMedal(0);
  MirelPlayer::SetCach(0);
  MirelPlayer::SetStoneMagic(0);
  MirelPlayer::SetMoveItem(0);
  // The skill screens read the skill, ability, rune and passive points as
  // owned amounts.
  for (int key : MirelItemCommon::kSkillPointKeys) MirelPlayer::UpdateHaveCommonItems(key, 0);
}

// The manager keeps ownership. Nothing here takes a query out again, so the pointer lasts as long
// as the manager; it is null when no query has the type.
MirelItemQuery* MirelItemQueryManager::GetItemQuery(InvenType type) const {
  for (const auto& query : queries_) {
    if (query->InvenType() == type) return query.get();
  }
  return nullptr;
}

// The four callbacks capture this, so the returned Access must not be used after the manager is
// gone. Each accepts an inventory without a query: the list is null, the listener handle 0 and the
// change count -1, and stopping does nothing.
ItemQueryList::Access MirelItemQueryManager::ListAccess() {
  ItemQueryList::Access access;
  access.list = [this](std::int32_t invenType) -> const ItemQueryList::ItemList* {
    const MirelItemQuery* query = GetItemQuery(static_cast<InvenType>(invenType));
    return query ? &query->GetList() : nullptr;
  };
  access.listen = [this](std::int32_t invenType, std::function<void()> onChanged) {
    MirelItemQuery* query = GetItemQuery(static_cast<InvenType>(invenType));
    return query ? query->AddChangedItemEvent(std::move(onChanged)) : 0;
  };
  access.stopListening = [this](std::int32_t invenType, int handle) {
    if (MirelItemQuery* query = GetItemQuery(static_cast<InvenType>(invenType))) query->RemoveChangedItemEvent(handle);
  };
  access.changeCount = [this](std::int32_t invenType) -> std::int64_t {
    const MirelItemQuery* query = GetItemQuery(static_cast<InvenType>(invenType));
    // A query's counter starts at 0 and only goes up, so -1 cannot be mistaken for a real count.
    return query ? query->RefreshContext() : -1;
  };
  return access;
}

MirelItemQuery* MirelItemQueryManager::GetItemQuery(ItemSubscribeType type) const {
  for (const auto& query : queries_) {
    if (query->SubscribeType() == type) return query.get();
  }
  return nullptr;
}

// None when no inventory holds the id. A currency of the user inventory is found under its item
// key, since KeyCurrencies has replaced its instance id.
InvenType MirelItemQueryManager::GetInvenTypeByItemId(std::int64_t itemId) const {
  for (const auto& query : queries_) {
    if (query->Contains(itemId)) return query->InvenType();
  }
  return InvenType::None;
}

// Only the inventory type selects the query; the subscription id is there for the log line. A null
// result tells the caller to drop the whole list or push.
MirelItemQuery* MirelItemQueryManager::QueryOf(int invenType, int subscribeId) const {
  MirelItemQuery* query = GetItemQuery(static_cast<InvenType>(invenType));
  if (!query) {
    engine::Log::Warning("Items", "no inventory {} (subscription {}): its items are left alone", invenType,
                         subscribeId);
  }
  return query;
}

// ---- server data ----

void MirelItemQueryManager::KeyCurrencies(google::protobuf::RepeatedPtrField<KVNF::InvenItem>& items) {
  for (KVNF::InvenItem& r : items) {
    // Other records keep their instance id. One without an item is left as it is, and the query
    // refuses it later.
    if (!IsCurrencyFilter(r.filter()) || !r.has_item()) continue;
    // The instance id must be noted before it is overwritten, because a later deletion names the
    // record by it. With id 9001 and key 5, the map holds 9001 -> 5 and the record goes on as id
    // 5. Records of one key therefore share one place in the user inventory.
    currencyKeyOfId_[r.item().id()] = r.item().key();
    r.mutable_item()->set_id(r.item().key());
  }
}

void MirelItemQueryManager::KeyDeletedCurrencies(google::protobuf::RepeatedField<std::int64_t>& ids) const {
  for (std::int64_t& id : ids) {
    // An id the map does not know belongs to a record that kept its own id, so it passes
    // unchanged: with 9001 -> 5 known, the ids 9001 and 77 become 5 and 77.
    auto it = currencyKeyOfId_.find(id);
    if (it != currencyKeyOfId_.end()) id = it->second;
  }
}

// Applies the full list of one subscription. Common changes amounts only, Common_User changes
// amounts and the user inventory, and any other goes to its inventory's query, whose hook passes
// the records on to common_.
void MirelItemQueryManager::SetSubscribeData(const KVNF::InvenItemQueryResult& r, bool /*isRelayStart*/) {
  const auto subscribeId = static_cast<ItemSubscribeType>(r.subscribe_id());
  if (subscribeId == ItemSubscribeType::Common) {
    // The bag's currencies and potions only: their amounts, no query.
    common_.SetData(subscribeId, &r.item(), nullptr);
    UpdateItemCapacity();
    return;
  }
  MirelItemQuery* query = QueryOf(r.inven_type(), r.subscribe_id());
  if (!query) return;
  if (subscribeId == ItemSubscribeType::Common_User) {
    common_.SetData(subscribeId, &r.item(), nullptr);
    // Keying rewrites the ids, so it works on a copy: the answer itself still goes to the waiting
    // callback and the list listeners with the server's own ids.
    KVNF::InvenItemQueryResult keyed = r;
    KeyCurrencies(*keyed.mutable_item());
    query->SetData(keyed.item(), keyed.inven_size(), keyed.inven_sort(), keyed.sort_type(), keyed.use_asc_sort());
  } else {
    query->SetData(r.item(), r.inven_size(), r.inven_sort(), r.sort_type(), r.use_asc_sort());
  }
  if (subscribeId == ItemSubscribeType::Inventory) UpdateItemCapacity();
}

// Applies a push, split by subscription in the same way as a full list. The after callback runs
// only once an ordinary inventory's query has taken the push, not for the two common subscriptions
// or an unknown inventory.
void MirelItemQueryManager::UpdateSubscribeData(const KVNF::PCControlUpdateSubscribeItem& u,
                                                const std::function<void()>& after) {
  const auto subscribeId = static_cast<ItemSubscribeType>(u.subscribe_id());
  if (subscribeId == ItemSubscribeType::Common) {
    common_.SetData(subscribeId, &u.added_items(), &u.deleted_items());
    common_.SetData(subscribeId, &u.update_items(), nullptr);
    return;
  }
  MirelItemQuery* query = QueryOf(u.inven_type(), u.subscribe_id());
  if (!query) return;
  if (subscribeId == ItemSubscribeType::Common_User) {
    KVNF::PCControlUpdateSubscribeItem keyed = u;
    // Deletions are translated with the map as earlier lists and pushes left it, before this
    // push's own records add to it.
    KeyDeletedCurrencies(*keyed.mutable_deleted_items());
    KeyCurrencies(*keyed.mutable_added_items());
    KeyCurrencies(*keyed.mutable_update_items());
    // The amounts first, while the user inventory still holds what goes.
    common_.SetData(subscribeId, &keyed.added_items(), &keyed.deleted_items());
    common_.SetData(subscribeId, &keyed.update_items(), nullptr);
    query->UpdateData(&keyed.added_items(), &keyed.deleted_items(), &keyed.update_items());
    return;
  }
  query->UpdateData(&u.added_items(), &u.deleted_items(), &u.update_items());
  if (after) after();
}

// The lists are applied before any callback runs, so a requester that reads the inventories from
// its answer callback finds the new records there.
void MirelItemQueryManager::On_sc_management_item_list_res(AGENTTYPE /*agent*/, std::int64_t /*context*/,
                                                           const KVNF::sc_management_item_list_res& res) {
  for (const KVNF::InvenItemQueryResult& r : res.query()) SetSubscribeData(r, false);
  for (const KVNF::InvenItemQueryResult& r : res.subscribe()) SetSubscribeData(r, false);
  if (res.has_pcstat()) ActorsFace::Get().SetPCStat(res.pcstat());
  MirelNetowrkEventReceiver::ApplyEvent(res.context(), res);
  // These listeners hear every list answer, after the single callback that waited for this
  // context.
  itemListRes_.Call(res);
  UIFrameworkFace::Get().StopIndicator();
}

// The answer changes no inventory here; it only goes to the callback waiting for its context.
void MirelItemQueryManager::On_sc_management_item_change_res(AGENTTYPE /*agent*/, std::int64_t /*context*/,
                                                             const KVNF::sc_management_item_change_res& res) {
  MirelNetowrkEventReceiver::ApplyEvent(res.context(), res);
  UIFrameworkFace::Get().StopIndicator();
}

void MirelItemQueryManager::On_sc_management_item_info_res(AGENTTYPE /*agent*/, std::int64_t /*context*/,
                                                           const KVNF::sc_management_item_info_res& res) {
  MirelNetowrkEventReceiver::ApplyEvent(res.context(), res);
  UIFrameworkFace::Get().StopIndicator();
}

void MirelItemQueryManager::On_sc_get_usableitem_reward_catalog_res(
    AGENTTYPE /*agent*/, std::int64_t /*context*/, const KVNF::sc_get_usableitem_reward_catalog_res& res) {
  MirelNetowrkEventReceiver::ApplyEvent(res.context(), res);
  UIFrameworkFace::Get().StopIndicator();
}

void MirelItemQueryManager::On_sc_reward_info_res(AGENTTYPE /*agent*/, std::int64_t /*context*/,
                                                  const KVNF::sc_reward_info_res& res) {
  MirelNetowrkEventReceiver::ApplyEvent(res.context(), res);
  UIFrameworkFace::Get().StopIndicator();
  // Reaches the standing listeners even when SendRewardInfo was given no callback. The context it
  // was sent with is then the caller's own.
  rewardInfo_.Call(res);
}

// ---- lookups and counts ----

MirelItemQueryManager::Item MirelItemQueryManager::GetItem(std::int64_t instanceId) const {
  for (const auto& query : queries_) {
    // The queries are asked in the order they were added, and the first that holds the id answers.
    if (Item item = query->GetItem(instanceId)) return item;
  }
  return nullptr;
}

MirelItemQueryManager::Item MirelItemQueryManager::GetItem(InvenType type, std::int64_t instanceId) const {
  const MirelItemQuery* query = GetItemQuery(type);
  return query ? query->GetItem(instanceId) : nullptr;
}

// The first match in list order. Several stacks can have the same key; GetItemListByItemKey
// returns them all.
MirelItemQueryManager::Item MirelItemQueryManager::GetItemByKey(InvenType type, std::int32_t key) const {
  const MirelItemQuery* query = GetItemQuery(type);
  return query ? query->GetItemByKey(key) : nullptr;
}

// Copies the list but shares the records. The caller can walk it while records come and go, yet a
// held record that is refilled shows its new values here too.
std::vector<MirelItemQueryManager::Item> MirelItemQueryManager::GetItemCopyList(InvenType type) const {
  const MirelItemQuery* query = GetItemQuery(type);
  return query ? query->GetList() : std::vector<Item>{};
}

// Refers to the live list, so do not keep it across a list or push. The empty list is static
// because a reference to a local one would not outlive the call.
const std::vector<MirelItemQueryManager::Item>& MirelItemQueryManager::GetItemList(InvenType type) const {
  static const std::vector<Item> kNone;
  const MirelItemQuery* query = GetItemQuery(type);
  return query ? query->GetList() : kNone;
}

const std::vector<MirelItemQueryManager::Item>& MirelItemQueryManager::GetItemList(
    InvenType type, std::int64_t& refreshContext) const {
  const MirelItemQuery* query = GetItemQuery(type);
  // The caller can keep this number and compare it at the next call: an equal value means no list,
  // push or Clear has come in between. An inventory without a query gives -1.
  refreshContext = query ? query->RefreshContext() : -1;
  return GetItemList(type);
}

// Appends to what itemList already holds. On false the vector is left untouched.
bool MirelItemQueryManager::TryGetItemList(InvenType type, std::vector<Item>& itemList) const {
  const MirelItemQuery* query = GetItemQuery(type);
  if (!query) return false;
  itemList.insert(itemList.end(), query->GetList().begin(), query->GetList().end());
  return true;
}

// Appends the matches of every inventory, grouped in the order the queries were added, so stacks
// in the bag, the storage or an exchange all end up in one list.
void MirelItemQueryManager::GetInvenItemListByItemKey(std::int32_t itemKey, std::vector<Item>& outList) const {
  for (const auto& query : queries_) {
    for (const Item& item : query->GetList()) {
      if (item->Key() == itemKey) outList.push_back(item);
    }
  }
}

std::vector<std::int32_t> MirelItemQueryManager::GetItemKeyList(const std::vector<InvenType>& invenTypes) const {
  std::vector<std::int32_t> keys;
  std::unordered_set<std::int32_t> seen;
  for (InvenType type : invenTypes) {
    for (const Item& item : GetItemList(type)) {
      // The set tells whether a key is new, while the vector keeps the order of first sight. Keys
      // 5, 7, 5 in one inventory and 7, 9 in the next give 5, 7, 9.
      if (seen.insert(item->Key()).second) keys.push_back(item->Key());
    }
  }
  return keys;
}

// Adds up the stacks of one inventory in 64 bits: stacks of 3 and 20 give 23. Worn records count
// as well, since nothing but the key is tested.
std::int64_t MirelItemQueryManager::GetItemAllCountByKey(InvenType type, std::int32_t itemKey) const {
  const MirelItemQuery* query = GetItemQuery(type);
  if (!query) return 0;
  std::int64_t sum = 0;
  for (const Item& item : query->GetList()) {
    if (item->Key() == itemKey) sum += item->Count();
  }
  return sum;
}

// The table row decides where the amount is kept, so a key without a row counts as 0. Currencies
// are read from the player's common amounts; the rest are summed from one inventory or two.
std::int64_t MirelItemQueryManager::GetHaveInvenItemCount(std::int32_t itemKey, bool total) const {
  const auto row = GameItemData::Find(itemKey);
  if (!row) return 0;
  const std::string& sort = row->sort.str();
  if (sort == "inGameMoney" || sort == "storeCash" || sort == "inGameMoneyUser") {
    // The player's common amount: a currency may arrive through any of the
    // common subscriptions, not only the user's.
    return MirelPlayer::GetHaveCommonItem(itemKey);
  }
  // This case goes by the item type, not the sort, and is tested before the housing sort, so it
  // wins for a row that would match both.
  if (row->itemtype.str() == "stonePiece") return GetItemAllCountByKey(InvenType::RawMaterial, itemKey);
  if (sort == "housing") return GetItemAllCountByKey(InvenType::Housing, itemKey);
  std::int64_t count = GetItemAllCountByKey(InvenType::CharInven, itemKey);
  // Only items kept in the bag come this far, so total changes nothing for the cases above. With 4
  // in the bag and 10 in storage the result is 14 with total and 4 without.
  if (total) count += GetItemAllCountByKey(InvenType::Depository, itemKey);
  return count;
}

std::vector<MirelItemQueryManager::Item> MirelItemQueryManager::GetEquippedItemList() const {
  std::vector<Item> out;
  const MirelItemQuery* bag = GetItemQuery(InvenType::CharInven);
  if (!bag) return out;
  for (const Item& item : bag->GetList()) {
    // The same owner test as TakesSlot: a worn record that carries another actor's key is left
    // out.
    if (item->equipped() && item->record().owner_actorkey() == 0) out.push_back(item);
  }
  return out;
}

std::vector<MirelItemQueryManager::Item> MirelItemQueryManager::GetItemListByItemKey(InvenType type,
                                                                                   std::int32_t itemKey) const {
  std::vector<Item> out;
  for (const Item& item : GetItemCopyList(type)) {
    if (item->Key() == itemKey) out.push_back(item);
  }
  return out;
}

// The first worn bag item that ItemTypeRules counts as the same type as itemData, or null when
// none is. A worn record without a table row is passed over, because the comparison needs both
// rows.
MirelItemQueryManager::Item MirelItemQueryManager::GetSameEquipItem(const GameItemData& itemData) const {
  for (const Item& item : GetItemCopyList(InvenType::CharInven)) {
    if (!item->equipped() || !item->record().has_item()) continue;
    const auto row = item->itemData();
    if (row && ItemTypeRules::IsSameItemType(*row, itemData)) return item;
  }
  return nullptr;
}

// The argument is a position in kSorted, not an InvenType value: 0 is the bag, 1 raw material and
// 2 housing. Any other number gives -1. The range test has to grow together with the array.
int MirelItemQueryManager::GetSortType(int type) const {
  static constexpr InvenType kSorted[] = {InvenType::CharInven, InvenType::RawMaterial, InvenType::Housing};
  if (type < 0 || type > 2) return -1;
  const MirelItemQuery* query = GetItemQuery(kSorted[type]);
  return query ? query->invenSortType : -1;
}

// Takes the enum, so passing a plain int picks the other overload, where the number means
// something else.
int MirelItemQueryManager::GetSortType(InvenType type) const {
  const MirelItemQuery* query = GetItemQuery(type);
  return query ? query->invenSortType : -1;
}

// ---- bag fill ----

int MirelItemQueryManager::GetItemCapacity(InvenType type) const {
  const MirelItemQuery* query = GetItemQuery(type);
  return query ? query->invenSize : 0;
}

void MirelItemQueryManager::SetItemCapacity(InvenType type, int capacity) {
  MirelItemQuery* query = GetItemQuery(type);
  if (!query) return;
  // Zero is accepted; a negative count is refused and the old one stays, as in
  // MirelItemQuery::SetData.
  if (capacity < 0) {
    engine::Log::Warning("Items", "inventory {}: refused the slot count {}", static_cast<int>(type), capacity);
    return;
  }
  query->invenSize = capacity;
  // Writing invenSize directly runs no change listeners, so the bag's fill has to be brought up to
  // date here.
  if (type == InvenType::CharInven) UpdateItemCapacity();
}

// Worn records and those of other actors take no slot: a bag of 30 records, 4 of them worn by the
// player, reports 26 against its slot count.
void MirelItemQueryManager::UpdateItemCapacity() {
  const MirelItemQuery* bag = GetItemQuery(InvenType::CharInven);
  capacity_.SetValue(bag->UsedSlotCount(), bag->invenSize);
}

// Takes the fill from the server's numbers instead of the held records: size 40 with 12 remaining
// reports 28 of 40. The checks keep the result between 0 and the size. The bag query's own slot
// count is not changed.
void MirelItemQueryManager::UpdateItemCapacity(const KVNF::InvenItemQueryResult& queryResult) {
  if (queryResult.inven_size() < 0 || queryResult.inven_remains() < 0 ||
      queryResult.inven_remains() > queryResult.inven_size()) {
    engine::Log::Warning("Items", "refused the bag fill of size {} with {} remaining", queryResult.inven_size(),
                         queryResult.inven_remains());
    return;
  }
  capacity_.SetValue(queryResult.inven_size() - queryResult.inven_remains(), queryResult.inven_size());
}

void MirelItemQueryManager::NotifyTopButtonMessage(int haveItemCount, int openSlotCount) {
  // Without the HUD (a model used on its own) there is no bubble to show.
  if (!FaceSlot<HudFace>::IsProvided() || !HudFace::Get().HasHudMenu()) return;
  // The flag is true once the used slots reach the slot count: at 40 of 40, but not at 39 of 40.
  // Lower fills are passed on too, with false.
  HudFace::Get().SetHudMenuContentsMessage(kInventoryButton, haveItemCount >= openSlotCount,
                                           StringsFace::Text("item_bagOver_inven"));
}

// ---- the purchase reward ----

void MirelItemQueryManager::SetIngameShopItemRewardByActorEvent(const std::string& reason,
                                                                const std::vector<ItemChangeStruct>* changes) {
  // Only this one reason shows the purchase panel; every other actor event is left alone.
  if (reason.empty() || !changes || reason != "@exchange_crystal") return;
  std::vector<std::shared_ptr<KVNFCopyClass::InvenItem>> records;
  for (const ItemChangeStruct& change : *changes) {
    // An entry with neither an instance id nor a key names no item to show.
    if (change.item_id == 0 && change.key == 0) continue;
    KVNF::InvenItem bare;
    // The record is made for display and joins no inventory, so it carries id 0. Key and count are
    // all it takes from the change.
    bare.mutable_item()->set_id(0);
    bare.mutable_item()->set_key(change.key);
    bare.mutable_item()->set_count(change.count);
    auto record = std::make_shared<KVNFCopyClass::InvenItem>();
    record->CopyEx(bare);
    records.push_back(std::move(record));
  }
  WidgetsFace::Get().ShowCommonRewardPanel(records, StringsFace::Text("comn_buy_complete"), "", false, "", false, true,
                                           [] { CashShopFace::Get().CloseInGameShopExchangePopup(); });
}

// ---- subscriptions ----

std::vector<ItemSubscribeType> MirelItemQueryManager::GetSubscribeTypeArray(ItemSubscribeQueryType type) {
  // Subscribing and unsubscribing both use this mapping, so a screen gives up the same
  // subscriptions it asked for. A value without a case gives an empty list.
  switch (type) {
    case ItemSubscribeQueryType::Inventory:
      return {ItemSubscribeType::Inventory, ItemSubscribeType::RawMaterial, ItemSubscribeType::CostumeInven};
    case ItemSubscribeQueryType::PrivateShop:
      return {ItemSubscribeType::PrivateShopSell, ItemSubscribeType::PrivateShopSellCalculate};
    case ItemSubscribeQueryType::Depository: return {ItemSubscribeType::Depository};
    case ItemSubscribeQueryType::Housing: return {ItemSubscribeType::Housing};
    case ItemSubscribeQueryType::Mannequin: return {ItemSubscribeType::Mannequin};
  }
  return {};
}

void MirelItemQueryManager::SendSubscribeReq(ItemSubscribeQueryType type,
                                             MirelItemQuerySubscribeController::OnList onAnswer, bool towerCheck,
                                             bool privateShop) {
  subscribe_.Subscribe(GetSubscribeTypeArray(type), std::move(onAnswer), towerCheck, privateShop);
}

void MirelItemQueryManager::SendUnSubScribeReq(ItemSubscribeQueryType type) {
  subscribe_.UnSubscribe(GetSubscribeTypeArray(type));
}

// Only fills the request; sending it is up to the caller.
void MirelItemQueryManager::SendRelayStarReqSubscribe(KVNF::cs_channel_relaystart_req& req) const {
  const auto add = [&](int invenType, ItemSubscribeType id) {
    KVNF::InvenItemQuery* q = req.add_subscribe();
    q->set_inven_type(invenType);
    q->set_subscribe_id(static_cast<int>(id));
    // The entry belongs to the request. It is returned so that the caller can narrow it with keys
    // or filters.
    return q;
  };
  // This entry and the Inventory one below both ask for inventory type 2. The subscribe id is what
  // tells their answers apart in SetSubscribeData: this one changes amounts, the other fills the
  // bag's query.
  KVNF::InvenItemQuery* common = add(2, ItemSubscribeType::Common);
  for (int key : {110, 109, 7000, 8003}) common->add_itemkey(key);
  for (int filter : {7, 3}) common->add_filter(filter);
  // Copies the query record that the housing inventory prepared in its constructor, with its own
  // inventory type and subscribe id.
  if (const MirelItemQuery* housing = GetItemQuery(ItemSubscribeType::Housing)) {
    *req.add_subscribe() = housing->itemQuery();
  }
  KVNF::InvenItemQuery* user = add(1, ItemSubscribeType::Common_User);
  for (int filter : {1, 22}) user->add_filter(filter);
  add(5, ItemSubscribeType::PrivateShopSell);
  add(6, ItemSubscribeType::PrivateShopSellCalculate);
  add(3, ItemSubscribeType::Depository);
  add(2, ItemSubscribeType::Inventory);
  add(7, ItemSubscribeType::RawMaterial);
  add(12, ItemSubscribeType::CostumeInven);
}

// ---- item requests ----

std::int64_t MirelItemQueryManager::SendItemChange(
    const ItemChangeRequest& request, std::function<void(const KVNF::sc_management_item_change_res&)> onAnswer,
    bool indicator) {
  KVNF::cs_management_item_change_req sent;
  sent.set_id(request.itemId);
  sent.set_action(static_cast<int>(request.action));
  sent.set_value(request.value);
  // kInvenOfItem means the inventory is looked up from the item. Item id 0 names no item and sends
  // 0; an id that no inventory holds sends the value of InvenType::None. Any other value is sent
  // as given.
  if (request.invenType != ItemChangeRequest::kInvenOfItem) {
    sent.set_inven_type(request.invenType);
  } else {
    sent.set_inven_type(request.itemId == 0 ? 0 : static_cast<int>(GetInvenTypeByItemId(request.itemId)));
  }
  // Zero stands for not given here, as it does for the price and slot of each amount below, so the
  // field stays unset.
  if (request.quickSlotIndex != 0) sent.set_quick_slot_index(request.quickSlotIndex);
  for (std::int64_t id : request.parts) sent.add_parts(id);
  for (std::int64_t option : request.partsOption) sent.add_parts_option(option);
  for (std::int64_t option : request.targetOption) sent.add_target_option(option);
  for (const ItemChangeRequest::ItemAmount& entry : request.itemAmounts) {
    KVNF::ItemIdAmountParam* param = sent.add_itemidamounts();
    param->set_itemids(entry.itemId);
    param->set_amount(entry.amount);
    if (entry.price != 0) param->set_price(entry.price);
    if (entry.slot != 0) param->set_slot(entry.slot);
  }
  for (const ItemChangeRequest::Dye& dye : request.dyes) {
    KVNF::DyeParam* param = sent.add_dye_info();
    param->set_item_id(dye.itemId);
    for (std::uint32_t color : dye.colors) param->add_color(color);
  }
  // Create registers the callback and returns the context that the answer is matched by, so it has
  // to be in the message before Send.
  sent.set_context(MirelNetowrkEventReceiver::Create<KVNF::sc_management_item_change_res>(std::move(onAnswer),
                                                                                          request.context));
  if (indicator) StartIndicator(true);
  MirelNetwork::Send(AGENTTYPE::FIELD, sent);
  return sent.context();
}

std::int64_t MirelItemQueryManager::SendItemInfo(const KVNF::cs_management_item_info_req& req,
                                                std::function<void(const KVNF::sc_management_item_info_res&)> onAnswer,
                                                bool indicator) {
  // Copied because the context must be written into it; one already present in req is replaced.
  KVNF::cs_management_item_info_req sent = req;
  sent.set_context(MirelNetowrkEventReceiver::Create<KVNF::sc_management_item_info_res>(std::move(onAnswer), 0));
  if (indicator) StartIndicator(true);
  MirelNetwork::Send(AGENTTYPE::FIELD, sent);
  return sent.context();
}

std::int64_t MirelItemQueryManager::SendInvenItemList(
    InvenType type, std::function<void(const KVNF::sc_management_item_list_res&)> onAnswer, int sortSlot,
    bool towerCheck) {
  KVNF::cs_management_item_list_req req;
  req.set_towercheck(towerCheck);
  KVNF::InvenItemQuery* q = req.add_query();
  q->set_inven_type(static_cast<int>(type));
  q->set_req_sort_slot(sortSlot);
  // The callback runs after On_sc_management_item_list_res has applied the returned lists, so it
  // can read the inventories directly.
  req.set_context(MirelNetowrkEventReceiver::Create<KVNF::sc_management_item_list_res>(std::move(onAnswer), 0));
  StartIndicator(false);
  MirelNetwork::Send(AGENTTYPE::FIELD, req);
  return req.context();
}

// The sorting is left to the server: nothing is reordered here, and the new order settings reach
// the query with the list that answers.
std::int64_t MirelItemQueryManager::SendReqSort(InvenType type, int sortType, int useAscSort, OnList onAnswer) {
  KVNF::cs_management_item_list_req req;
  KVNF::InvenItemQuery* q = req.add_query();
  q->set_inven_type(static_cast<int>(type));
  q->set_req_sort_slot(1);
  q->set_sort_type(sortType);
  q->set_use_asc_sort(useAscSort);
  req.set_context(MirelNetowrkEventReceiver::Create<KVNF::sc_management_item_list_res>(std::move(onAnswer), 0));
  StartIndicator(false);
  MirelNetwork::Send(AGENTTYPE::FIELD, req);
  return req.context();
}

void MirelItemQueryManager::SendPrivateShopState(OnList onAnswer) {
  KVNF::cs_management_item_list_req req;
  req.set_privatestore(true);
  req.add_query()->set_inven_type(static_cast<int>(InvenType::PrivateShop));
  // Without a callback no context is set and nothing waits for the answer. No indicator is started
  // in either case.
  if (onAnswer) {
    req.set_context(MirelNetowrkEventReceiver::Create<KVNF::sc_management_item_list_res>(std::move(onAnswer), 0));
  }
  MirelNetwork::Send(AGENTTYPE::FIELD, req);
}

// The caller's context goes into Create, where the other list requests pass 0. Use the returned
// value to recognise the answer, since that is the one sent.
std::int64_t MirelItemQueryManager::SendInvenItemListForExchange(std::int64_t context, InvenType type,
                                                                 OnList onAnswer) {
  KVNF::cs_management_item_list_req req;
  req.add_query()->set_inven_type(static_cast<int>(type));
  req.set_context(MirelNetowrkEventReceiver::Create<KVNF::sc_management_item_list_res>(std::move(onAnswer), context));
  StartIndicator(true);
  MirelNetwork::Send(AGENTTYPE::FIELD, req);
  return req.context();
}

// Does what SendItemInfo does, but lets the caller supply the context given to Create.
std::int64_t MirelItemQueryManager::SendCustomItemInfo(const KVNF::cs_management_item_info_req& req, OnInfo onAnswer,
                                                       std::int64_t context, bool indicator) {
  KVNF::cs_management_item_info_req sent = req;
  sent.set_context(MirelNetowrkEventReceiver::Create<KVNF::sc_management_item_info_res>(std::move(onAnswer), context));
  if (indicator) StartIndicator(true);
  MirelNetwork::Send(AGENTTYPE::FIELD, sent);
  return sent.context();
}

std::int64_t MirelItemQueryManager::SendBoxOpenItemInfo(const google::protobuf::RepeatedPtrField<KVNF::ItemChange>& changes,
                                                        OnInfo onAnswer, bool indicator) {
  KVNF::cs_management_item_info_req req;
  for (int i = 0; i < changes.size(); ++i) {
    const KVNF::ItemChange& change = changes[i];
    if (change.item_id() == 0 && change.key() == 0) continue;
    const auto row = GameItemData::Find(change.key());
    // The item's sort leads to its storage row, which names the inventory the item is kept in. A
    // change whose key has no item row or no storage row cannot be asked about and is skipped.
    const auto storage = row ? GameItemStorageData::FindSingle(row->sort) : nullptr;
    if (!storage) continue;
    // The change counts in 64 bits but value1 takes 32, so a count above 2147483647 would not
    // survive the cast below.
    if (change.count() < 0 || change.count() > std::numeric_limits<std::int32_t>::max()) {
      engine::Log::Warning("Items", "refused the opened count {} of item {}", change.count(), change.key());
      continue;
    }
    KVNF::InvenItemInfoQuery* q = req.add_query();
    // The position in changes, not in the request, so it still names the right change when others
    // are skipped: if the second of three is left out, the ids sent are 0 and 2.
    q->set_seq_id(i);
    q->set_value1(static_cast<std::int32_t>(change.count()));
    q->set_inven_type(storage->dataStoreLoc);
    // Without an instance id the item can only be asked for by its key.
    if (change.item_id() < 1) {
      q->set_itemkey(change.key());
    } else {
      q->set_item_id(change.item_id());
    }
  }
  return SendItemInfo(req, std::move(onAnswer), indicator);
}

// Starts no indicator, so the caller has to show any waiting state itself.
std::int64_t MirelItemQueryManager::SendUsableItemRewardCatalogRequest(
    std::int32_t itemKey, std::function<void(const KVNF::sc_get_usableitem_reward_catalog_res&)> onAnswer) {
  KVNF::cs_get_usableitem_reward_catalog_req req;
  req.set_item_key(itemKey);
  req.set_context(
      MirelNetowrkEventReceiver::Create<KVNF::sc_get_usableitem_reward_catalog_res>(std::move(onAnswer), 0));
  MirelNetwork::Send(AGENTTYPE::FIELD, req);
  return req.context();
}

// A null questIds or rewardKeys adds nothing to the request.
void MirelItemQueryManager::SendRewardInfo(std::int64_t context, const std::string& klass,
                                           const std::vector<std::string>* questIds,
                                           const std::vector<int>* rewardKeys,
                                           std::function<void(const KVNF::sc_reward_info_res&)> onAnswer) {
  KVNF::cs_reward_info_req req;
  req.set_klass(klass);
  // With a callback the context sent is the one Create returns. Without one the caller's value
  // goes out as it is, and the answer can be picked up by the rewardInfo_ listeners.
  req.set_context(onAnswer ? MirelNetowrkEventReceiver::Create<KVNF::sc_reward_info_res>(std::move(onAnswer), context)
                           : context);
  if (questIds) {
    for (const std::string& id : *questIds) req.add_quest_id(id);
  }
  if (rewardKeys) {
    for (int key : *rewardKeys) req.add_reward_key(key);
  }
  MirelNetwork::Send(AGENTTYPE::FIELD, req);
}
