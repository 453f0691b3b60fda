#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "net/session/model/KVNFCopyClassInvenItem.h"
#include "services/ServantsFace.h"

class CollectionInfo;

// Which owned items and servants fit which collection place. An item fits
// an item place when it is the item asked for, it is not locked, it is not
// wholly equipped (waived in a sort whose name holds "sm_skin"), and the
// place's row accepts its rarity (a required rarity below 1 is any),
// enchant level (matched exactly) and attribute ("null" is any). A servant
// fits a servant place when it is the servant asked for with at least the
// place's rank and level.
class CollectionSlotRule {
 public:
  // Category key of the servant collections.
  static constexpr std::int32_t kServantCategoryKey = 4;

  // One owned candidate of a place: an own copy of an item, or the servant.
  struct Candidate {
    std::optional<KVNFCopyClass::InvenItem> InvenItemInfo;
    std::optional<ServantsFace::OwnedServant> SummonInfo;
  };

  static bool IsLocked(const KVNFCopyClass::InvenItem& item);
  // Not (a single item that is equipped) and not (a stack wholly equipped).
  static bool PassesEquippedTest(const KVNFCopyClass::InvenItem& item);
  // The place row of (collection, order) exists and accepts the item's
  // rarity, enchant level and attribute.
  static bool MeetsSlotRow(std::int32_t collectionKey, std::int32_t order, const KVNFCopyClass::InvenItem& item);
  static bool HasSlotRow(std::int32_t collectionKey, std::int32_t order);
  // The whole item rule for place `order` of a collection.
  static bool FitsItemSlot(const CollectionInfo& collection, std::int32_t order, const KVNFCopyClass::InvenItem& item,
                           bool waiveEquipped);
  // A sort whose name holds "sm_skin" waives the equipped test.
  static bool WaivesEquippedTest(const std::string& sort);
  // The inventories searched for a sort, in search order.
  static std::vector<std::int32_t> GetInventoryTypes(const std::string& sort);
  // The owned items of an inventory, as copies.
  static std::vector<KVNFCopyClass::InvenItem> OwnedItems(std::int32_t invenType);
  // The owned candidates of place `order` of an incomplete collection, in
  // inventory order and list order, or in the servant list's order; empty
  // when the place has no row.
  static std::vector<Candidate> CandidatesOf(const CollectionInfo& collection, std::int32_t order);
  // The owned items of an inventory as some holder keeps them.
  using OwnedLookup = std::function<const std::vector<KVNFCopyClass::InvenItem>&(std::int32_t invenType)>;
  // The same, the owned items read through `owned`.
  static std::vector<Candidate> CandidatesOf(const CollectionInfo& collection, std::int32_t order,
                                             const OwnedLookup& owned);
};
