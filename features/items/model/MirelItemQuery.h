#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "features/items/model/ItemRecordPool.h"
#include "features/items/model/ItemSubscribeType.h"
#include "net/connector/records/shared_items.pb.h"
#include "net/session/model/KVNFCopyClassInvenItem.h"
#include "net/session/model/MyCopyList.h"
#include "services/InvenType.h"
#include "util/ItemListeners.h"

// The client model of one inventory: the records of every item the server
// listed for it, keyed by instance id, with the inventory's slot count and
// the server's sort settings. A full list replaces what the inventory
// holds (records still listed are refilled in place, so holders keep
// them); a pushed change adds, updates and deletes single records. Each
// applied list or push runs the change listeners once. Records the server
// should never send (no item, a negative id or count) are refused and
// logged; an inventory keeps at most kMaxItems records. Main thread only.
class MirelItemQuery {
 public:
  using Item = std::shared_ptr<KVNFCopyClass::InvenItem>;
  using ItemList = KVNFCopyClass::MyCopyList<std::int64_t, KVNFCopyClass::InvenItem, KVNF::InvenItem>;
  using Records = google::protobuf::RepeatedPtrField<KVNF::InvenItem>;
  using Ids = google::protobuf::RepeatedField<std::int64_t>;

  // More than any inventory's slots can grow to.
  static constexpr std::size_t kMaxItems = 10000;
  // New records of one list or push are made this many to an allocation.
  static constexpr std::size_t kNewRecordBlock = 128;

  MirelItemQuery(Define::Inventory::InvenType invenType, Define::Inventory::ItemSubscribeType subscribeType);

  Define::Inventory::InvenType InvenType() const { return invenType_; }
  Define::Inventory::ItemSubscribeType SubscribeType() const { return subscribeType_; }
  int InvenTypeToInt() const { return static_cast<int>(invenType_); }
  // The query record subscription requests send for this inventory.
  const KVNF::InvenItemQuery& itemQuery() const { return itemQuery_; }

  Item GetItem(std::int64_t instanceId) const { return itemList_.Get(instanceId); }
  // The held record without sharing it; null when not held. Valid until
  // the record leaves the inventory.
  const KVNFCopyClass::InvenItem* FindItem(std::int64_t instanceId) const { return itemList_.Find(instanceId); }
  Item GetItemByKey(std::int32_t key) const;
  // The held records of the given instance ids, in the inventory's order
  // (ids it does not hold are left out).
  std::vector<Item> GetItemAll(const std::vector<std::int64_t>& instanceIds) const;
  const std::vector<Item>& GetList() const { return itemList_.GetList(); }
  // The protocol records of the inventory's items, in list order (each
  // shares its client record's life). Made on the first call after records
  // went (a list, a push's deletions, Clear), kept in step with new records
  // from then on; ask again after a change rather than keep the reference.
  const std::vector<std::shared_ptr<KVNF::InvenItem>>& GetRecordList() const;
  bool Contains(std::int64_t instanceId) const { return itemList_.Find(instanceId) != nullptr; }
  // Changes with every applied list or push.
  std::int64_t RefreshContext() const { return refreshContext_; }
  // How many of the items take a slot (TakesSlot), kept as records come
  // and go, so that a push costs what it changes.
  int UsedSlotCount() const { return usedSlots_; }
  // Not worn and no other actor's.
  static bool TakesSlot(const KVNFCopyClass::InvenItem& item);

  int invenSize = 0;
  int invenSortType = 0;
  int SortType = 0;
  bool UseAscSort = false;

  // A full list: records no longer listed go without events.
  void SetData(const Records& items, int size, int sort, int sortType, bool useAscSort);
  // A push: added, updated, then deleted records; the per-record listeners
  // hear each, then the change listeners once.
  void UpdateData(const Records* added, const Ids* deleted, const Records* updated);
  void RemoveData(const Ids& deleted);
  void Clear();

  // Listeners: a handle for removal.
  int AddChangedItemEvent(std::function<void()> onChanged);
  void RemoveChangedItemEvent(int handle);
  void CallChangedItemEvent();

  // Per record of a push: added or updated (with the record), deleted
  // (with the instance id, also when the inventory did not hold it).
  std::function<void(Define::Inventory::InvenType, const KVNF::InvenItem&)> onAddedItem;
  std::function<void(Define::Inventory::InvenType, const KVNF::InvenItem&)> onUpdateItem;
  std::function<void(std::int64_t)> onRemoveItem;
  // Before records go: the instance ids about to be deleted by a push.
  std::function<void(Define::Inventory::InvenType, const Ids&)> onBeforeRemove;
  // After records arrive: the records of a list or push.
  std::function<void(Define::Inventory::InvenType, const std::vector<const KVNF::InvenItem*>&)> onRecordsApplied;

 private:
  // The records to apply, in a vector that reuses the room of an earlier
  // pass (give it back with Reuse when done).
  std::vector<const KVNF::InvenItem*> Accepted(const Records& items, bool fullList);
  void Reuse(std::vector<const KVNF::InvenItem*>&& accepted);
  void RemoveNotExistItem(const std::vector<const KVNF::InvenItem*>& kept);
  void Apply(const std::vector<const KVNF::InvenItem*>& items);
  // Lets go of the protocol records until they are asked for again.
  void DropRecords();
  // Takes an item out of the list and its slot out of the count.
  void Forget(const KVNFCopyClass::InvenItem& item);

  Define::Inventory::InvenType invenType_;
  Define::Inventory::ItemSubscribeType subscribeType_;
  KVNF::InvenItemQuery itemQuery_;
  ItemList itemList_;
  // The protocol records, when current (GetRecordList).
  mutable std::vector<std::shared_ptr<KVNF::InvenItem>> records_;
  mutable bool recordsCurrent_ = true;
  std::int64_t refreshContext_ = 0;
  int usedSlots_ = 0;
  // The room of the last pass's accepted records: a full list of a large
  // inventory needs no allocation of its own for them. A pass nested in a
  // listener finds it taken and makes its own.
  std::vector<const KVNF::InvenItem*> spareAccepted_;
  // The memory of the record blocks that went, for the next ones.
  std::shared_ptr<ItemRecordPool> blocks_ = std::make_shared<ItemRecordPool>();
  // The row values of a pass's keys (empty between passes).
  KVNFCopyClass::InvenItemRowCache rows_;
  ItemListeners<> changed_;
};
