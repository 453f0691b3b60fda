#include "features/items/model/MirelItemQuery.h"

#include <algorithm>
#include <unordered_set>

#include "assets/InventoryIconCache.h"
#include "engine/core/Log.h"

MirelItemQuery::MirelItemQuery(Define::Inventory::InvenType invenType,
                               Define::Inventory::ItemSubscribeType subscribeType)
    : invenType_(invenType), subscribeType_(subscribeType) {
  itemQuery_.set_inven_type(static_cast<int>(invenType));
  itemQuery_.set_subscribe_id(static_cast<int>(subscribeType));
}

MirelItemQuery::Item MirelItemQuery::GetItemByKey(std::int32_t key) const {
  for (const Item& item : itemList_.GetList()) {
    if (item->Key() == key) return item;
  }
  return nullptr;
}

std::vector<MirelItemQuery::Item> MirelItemQuery::GetItemAll(const std::vector<std::int64_t>& instanceIds) const {
  const std::unordered_set<std::int64_t> wanted(instanceIds.begin(), instanceIds.end());
  std::vector<Item> out;
  for (const Item& item : itemList_.GetList()) {
    if (wanted.count(item->GetID()) != 0) out.push_back(item);
  }
  return out;
}

std::vector<const KVNF::InvenItem*> MirelItemQuery::Accepted(const Records& items, bool fullList) {
  std::vector<const KVNF::InvenItem*> out = std::move(spareAccepted_);
  spareAccepted_ = {};
  out.clear();
  out.reserve(static_cast<std::size_t>(items.size()));
  const std::size_t held = fullList ? 0 : itemList_.GetList().size();
  std::size_t room = held < kMaxItems ? kMaxItems - held : 0;
  std::size_t leftOut = 0;
  for (const KVNF::InvenItem& r : items) {
    if (!r.has_item() || r.item().id() < 0 || r.item().count() < 0 || r.equipped_count() < 0) {
      engine::Log::Warning("Items", "inventory {}: refused an item record (id {}, count {})",
                           static_cast<int>(invenType_), r.item().id(), r.item().count());
      continue;
    }
    const bool takesRoom = fullList || !Contains(r.item().id());
    if (takesRoom && room == 0) {
      ++leftOut;
      continue;
    }
    out.push_back(&r);
    if (takesRoom) --room;
  }
  if (leftOut > 0) {
    engine::Log::Warning("Items", "inventory {}: more than {} items; {} left out", static_cast<int>(invenType_),
                         kMaxItems, leftOut);
  }
  return out;
}

void MirelItemQuery::Reuse(std::vector<const KVNF::InvenItem*>&& accepted) {
  if (accepted.capacity() > spareAccepted_.capacity()) spareAccepted_ = std::move(accepted);
}

void MirelItemQuery::SetData(const Records& items, int size, int sort, int sortType, bool useAscSort) {
  if (size < 0) {
    engine::Log::Warning("Items", "inventory {}: refused the slot count {}", static_cast<int>(invenType_), size);
  } else {
    invenSize = size;
  }
  invenSortType = sort;
  SortType = sortType;
  UseAscSort = useAscSort;
  std::vector<const KVNF::InvenItem*> accepted = Accepted(items, true);
  RemoveNotExistItem(accepted);
  Apply(accepted);
  Reuse(std::move(accepted));
  CallChangedItemEvent();
}

void MirelItemQuery::RemoveNotExistItem(const std::vector<const KVNF::InvenItem*>& kept) {
  if (itemList_.GetList().empty()) return;
  std::unordered_set<std::int64_t> ids;
  ids.reserve(kept.size());
  for (const KVNF::InvenItem* r : kept) ids.insert(r->item().id());
  const std::size_t removed = itemList_.RemoveWhere([&](const KVNFCopyClass::InvenItem& item) {
    if (ids.count(item.GetID())) return false;
    usedSlots_ -= TakesSlot(item) ? 1 : 0;
    return true;
  });
  if (removed > 0) DropRecords();
}

bool MirelItemQuery::TakesSlot(const KVNFCopyClass::InvenItem& item) {
  return !item.equipped() && item.record().owner_actorkey() == 0;
}

void MirelItemQuery::Forget(const KVNFCopyClass::InvenItem& item) {
  usedSlots_ -= TakesSlot(item) ? 1 : 0;
  itemList_.Remove(item.record());
}

// A refilled record keeps its place and its protocol record; only a new
// one joins the protocol list. Records of one key share their row's values
// (the pass's row cache, whose slots stay from pass to pass).
// New records of a pass are made kNewRecordBlock at a time in one block
// (each shares the block's life), not one allocation each, in memory of
// blocks that went before where there is some.
void MirelItemQuery::Apply(const std::vector<const KVNF::InvenItem*>& items) {
  KVNFCopyClass::InvenItemRowCache& rows = rows_;
  rows.Clear();  // nothing of a pass that ended early
  std::shared_ptr<KVNFCopyClass::InvenItem[]> block;
  std::size_t blockSize = 0, blockUsed = 0;
  for (std::size_t i = 0; i < items.size(); ++i) {
    const KVNF::InvenItem* r = items[i];
    bool added = false;
    KVNFCopyClass::InvenItem* item = itemList_.FindOrAdd(
        r->item().id(),
        [&] {
          if (blockUsed == blockSize) {
            blockSize = std::min(items.size() - i, kNewRecordBlock);
            // Built by their constructors alone: value-initializing would
            // first zero every record's bytes, which the constructors then
            // fill again.
            block = std::allocate_shared_for_overwrite<KVNFCopyClass::InvenItem[]>(
                ItemRecordPool::Allocator<KVNFCopyClass::InvenItem>(blocks_), blockSize);
            blockUsed = 0;
          }
          return Item(block, &block[blockUsed++]);
        },
        added);
    const bool before = !added && TakesSlot(*item);
    item->CopyEx(*r, rows);  // a held one in place: holders of the record see the new values
    usedSlots_ += (TakesSlot(*item) ? 1 : 0) - (before ? 1 : 0);
    if (added && recordsCurrent_) records_.emplace_back(itemList_.GetList().back(), &item->record());
  }
  rows.Clear();
  ++refreshContext_;
  if (onRecordsApplied && !items.empty()) onRecordsApplied(invenType_, items);
}

void MirelItemQuery::UpdateData(const Records* added, const Ids* deleted, const Records* updated) {
  if (added) {
    auto accepted = Accepted(*added, false);
    Apply(accepted);
    for (const KVNF::InvenItem* r : accepted) {
      if (onAddedItem) onAddedItem(invenType_, *r);
    }
    Reuse(std::move(accepted));
  }
  if (updated) {
    auto accepted = Accepted(*updated, false);
    Apply(accepted);
    for (const KVNF::InvenItem* r : accepted) {
      if (onUpdateItem) onUpdateItem(invenType_, *r);
    }
    Reuse(std::move(accepted));
  }
  if (deleted) RemoveData(*deleted);
  CallChangedItemEvent();
}

// The common amounts of the removed keys are zeroed by the common-item
// holder (onBeforeRemove) for the bag kinds it counts, and only there: a
// storage, housing, costume or exchange record leaving would otherwise zero
// the amount of a key the bag still holds (a move from storage to the bag
// deletes the storage record after adding the bag's).
void MirelItemQuery::RemoveData(const Ids& deleted) {
  if (onBeforeRemove) onBeforeRemove(invenType_, deleted);
  bool removed = false;
  for (std::int64_t id : deleted) {
    InventoryIconCache::ReleaseCache(id);
    if (onRemoveItem) onRemoveItem(id);
    if (const KVNFCopyClass::InvenItem* item = itemList_.Find(id)) {
      Forget(*item);
      removed = true;
    }
  }
  if (removed) DropRecords();
  ++refreshContext_;
}

void MirelItemQuery::Clear() {
  itemList_.Clear();
  usedSlots_ = 0;
  DropRecords();
  ++refreshContext_;
}

const std::vector<std::shared_ptr<KVNF::InvenItem>>& MirelItemQuery::GetRecordList() const {
  if (!recordsCurrent_) {
    records_.reserve(itemList_.GetList().size());
    for (const Item& item : itemList_.GetList()) records_.emplace_back(item, &item->record());
    recordsCurrent_ = true;
  }
  return records_;
}

void MirelItemQuery::DropRecords() {
  records_.clear();
  recordsCurrent_ = false;
}

int MirelItemQuery::AddChangedItemEvent(std::function<void()> onChanged) { return changed_.Add(std::move(onChanged)); }

void MirelItemQuery::RemoveChangedItemEvent(int handle) { changed_.Remove(handle); }

void MirelItemQuery::CallChangedItemEvent() { changed_.Call(); }
