/*
 * Decides which owned items and servants can fill a numbered place of a collection. CandidatesOf
 * first requires a row for the place, then either compares owned servants with the servant slot or
 * runs the items of the sort's inventories through FitsItemSlot. That check joins the item key,
 * the lock, the equipped test and the row's own demands. The rules keep no state between calls;
 * they read the row table and the item and servant services anew.
 */
#include "features/collections/model/CollectionSlotRule.h"

#include "data/rows/GameCollectionListData.h"
#include "features/collections/model/CollectionInfo.h"
#include "net/session/model/DEZExtensions.h"
#include "services/InvenType.h"
#include "services/ItemsFace.h"

using Define::Inventory::kCharInven;
using Define::Inventory::kHousingInven;
using Define::Inventory::kUserInven;

namespace {

struct SlotRow {
  std::int32_t rarity = 0;
  std::int32_t enchant = 0;
  std::string attribute;
};

// The place row is shared by every lookup: its values are read at once.
std::optional<SlotRow> RowOf(std::int32_t collectionKey, std::int32_t order) {
  const GameCollectionListData::Ptr row = GameCollectionListData::FindSingle(collectionKey, order);
  if (!row) return std::nullopt;
  // The attribute is copied out as a std::string, so the result stays valid when a later lookup
  // changes the shared row.
  return SlotRow{row->type_value_01, row->type_value_02, row->type_str_value_01.str()};
}

}  // namespace

bool CollectionSlotRule::IsLocked(const KVNFCopyClass::InvenItem& item) {
  return DEZExtensions::GetLockState(item.record()) != 0;
}

// A single item is judged by its equipped flag, a stack by its equipped count: 5 of 5 equipped
// fails, 4 of 5 passes because one piece is free. A count below 1 meets neither condition and
// passes.
bool CollectionSlotRule::PassesEquippedTest(const KVNFCopyClass::InvenItem& item) {
  const std::int64_t count = item.Count();
  if (count == 1 && item.record().equipped()) return false;
  if (count > 1 && item.record().equipped_count() >= count) return false;
  return true;
}

bool CollectionSlotRule::HasSlotRow(std::int32_t collectionKey, std::int32_t order) {
  return RowOf(collectionKey, order).has_value();
}

bool CollectionSlotRule::MeetsSlotRow(std::int32_t collectionKey, std::int32_t order,
                                      const KVNFCopyClass::InvenItem& item) {
  const std::optional<SlotRow> row = RowOf(collectionKey, order);
  if (!row) return false;
  if (row->rarity >= 1 && row->rarity != item.rarity()) return false;
  if (item.elv() != row->enchant) return false;
  return row->attribute == "null" || row->attribute == item.attributeText();
}

bool CollectionSlotRule::FitsItemSlot(const CollectionInfo& collection, std::int32_t order,
                                      const KVNFCopyClass::InvenItem& item, bool waiveEquipped) {
  // Places count from 1 and the vector from 0, so this range test must come before the order - 1
  // index below.
  if (order < 1 || order > static_cast<std::int32_t>(collection.InvenItems.size())) return false;
  if (collection.InvenItems[static_cast<std::size_t>(order - 1)].Key() != item.Key()) return false;
  // The lock is tested apart from the waiver, so a locked item is refused even where equipped ones
  // are allowed.
  if (IsLocked(item)) return false;
  if (!waiveEquipped && !PassesEquippedTest(item)) return false;
  return MeetsSlotRow(collection.Key, order, item);
}

bool CollectionSlotRule::WaivesEquippedTest(const std::string& sort) {
  return sort.find("sm_skin") != std::string::npos;
}

std::vector<std::int32_t> CollectionSlotRule::GetInventoryTypes(const std::string& sort) {
  // This test comes first, so a sort holding both "event" and "housing" searches all three
  // inventories. The order of the list becomes the order of the candidates.
  if (sort.find("favorites") != std::string::npos || sort.find("event") != std::string::npos) {
    return {kCharInven, kHousingInven, kUserInven};
  }
  if (sort.find("housing") != std::string::npos) return {kHousingInven};
  return {kCharInven};
}

std::vector<KVNFCopyClass::InvenItem> CollectionSlotRule::OwnedItems(std::int32_t invenType) {
  std::vector<KVNFCopyClass::InvenItem> out;
  const auto* list = ItemsFace::Get().GetInvenItemList(invenType);
  if (!list) return out;
  out.reserve(list->size());
  for (const std::shared_ptr<KVNF::InvenItem>& record : *list) {
    if (!record) continue;
    out.emplace_back();
    out.back().CopyEx(*record);
  }
  return out;
}

std::vector<CollectionSlotRule::Candidate> CollectionSlotRule::CandidatesOf(const CollectionInfo& collection,
                                                                           std::int32_t order) {
  std::vector<KVNFCopyClass::InvenItem> read;
  // The explicit reference return type matters: a deduced one would return a copy, and the
  // reference handed on by OwnedLookup would dangle. Each call overwrites `read`, so a result
  // holds only until the next call.
  return CandidatesOf(collection, order, [&read](std::int32_t invenType) -> const std::vector<KVNFCopyClass::InvenItem>& {
    read = OwnedItems(invenType);
    return read;
  });
}

std::vector<CollectionSlotRule::Candidate> CollectionSlotRule::CandidatesOf(const CollectionInfo& collection,
                                                                           std::int32_t order,
                                                                           const OwnedLookup& owned) {
  std::vector<Candidate> out;
  // Servant places get no other row check, as MeetsSlotRow runs only for items.
  if (!HasSlotRow(collection.Key, order)) return out;
  if (collection.HasServantSlots()) {
    if (order < 1 || order > static_cast<std::int32_t>(collection.SummonInfos.size())) return out;
    const CollectionSummonInfo& slot = collection.SummonInfos[static_cast<std::size_t>(order - 1)];
    for (const ServantsFace::OwnedServant& servant : ServantsFace::Get().OwnedServants()) {
      if (slot.CompareRegistServant(servant)) out.push_back({std::nullopt, servant});
    }
    return out;
  }
  const bool waive = WaivesEquippedTest(collection.Sort);
  for (std::int32_t type : GetInventoryTypes(collection.Sort)) {
    for (const KVNFCopyClass::InvenItem& item : owned(type)) {
      if (FitsItemSlot(collection, order, item, waive)) out.push_back({item, std::nullopt});
    }
  }
  return out;
}
