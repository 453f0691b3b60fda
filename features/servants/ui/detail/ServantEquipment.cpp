/*
 * Answers questions about servant gear from the character inventory and the item tables, keeping
 * no state of its own. Listed filters the inventory by tab and class and sorts what is left with
 * Before, while Worn turns a servant's item ids into copies. A caller passes the result of Worn to
 * GetEquippedItem to find the piece a listed item would replace. The slot and trade questions need
 * only an item or its row.
 */
#include "features/servants/ui/detail/ServantEquipment.h"

#include <algorithm>
#include <array>
#include <tuple>

#include "data/rows/GameItemData.h"
#include "data/rows/GameItemEquipSlotData.h"
#include "features/servants/model/DataInformation.h"
#include "net/connector/records/shared_items.pb.h"
#include "net/session/model/DEZExtensions.h"
#include "net/session/model/KVNFCopyClassInvenItem.h"
#include "services/InvenType.h"
#include "services/ItemsFace.h"
#include "services/TutorialsFace.h"
#include "util/StringHelpers.h"

using Define::Inventory::kCharInven;

namespace {

// The two sixes are unrelated: this one is looked up among a record's enable values, the next
// among its icon badges.
constexpr std::int32_t kEquipEnable = 6;
constexpr std::int32_t kNotTradeableBadge = 6;
constexpr std::int32_t kTradeBinds = 2;

ServantEquipment::Item Copy(const KVNF::InvenItem& record) {
  auto copy = std::make_shared<KVNFCopyClass::InvenItem>();
  copy->CopyEx(record);
  return copy;
}

}  // namespace

// Tab numbers run one ahead of the array: "armor" at index 1 fits tab 2 and also tab 0. A sort
// outside the three, such as "skin", fits no tab, not even tab 0.
bool ServantEquipment::FitsTab(const std::string& sort, int tab) {
  static constexpr std::array<const char*, 3> kSorts{"weapon", "armor", "accessory"};
  for (std::size_t i = 0; i < kSorts.size(); ++i) {
    if (sort == kSorts[i]) return tab == 0 || tab == static_cast<int>(i) + 1;
  }
  return false;
}

bool ServantEquipment::FitsClass(const std::string& klasses, const std::string& servantClass) {
  if (StringHelpers::Lower(klasses) == "all") return true;
  // The empty check matters because find with an empty string succeeds on any text, which would
  // let a servant without a class wear everything.
  return !servantClass.empty() && klasses.find(servantClass) != std::string::npos;
}

ServantEquipment::Items ServantEquipment::Listed(Data::Servant::DataInformation& servant, int tab) {
  Items listed;
  const auto* inventory = ItemsFace::Get().GetInvenItemList(kCharInven);
  if (!inventory) return listed;
  const std::string servantClass = servant.Class();
  for (const auto& record : *inventory) {
    if (!record || record->equipped() || record->slot() == 0) continue;
    Item item = Copy(*record);
    const auto row = item->itemData();
    if (!row || !FitsTab(item->sort(), tab) || !FitsClass(row->klasses.str(), servantClass)) continue;
    listed.push_back(std::move(item));
  }
  // Read once before sorting, so that every comparison uses the same order.
  const bool tutorial = TutorialsFace::Get().IsPlayingAll();
  std::stable_sort(listed.begin(), listed.end(), [tutorial](const Item& a, const Item& b) { return Before(*a, *b, tutorial); });
  return listed;
}

bool ServantEquipment::Before(const KVNFCopyClass::InvenItem& a, const KVNFCopyClass::InvenItem& b, bool tutorial) {
  if (tutorial && a.tutoSort() != b.tutoSort()) return a.tutoSort() > b.tutoSort();
  // Larger first where the key says so: negate those.
  const auto key = [](const KVNFCopyClass::InvenItem& i) {
    // Smaller tuples come first, so tier 3 becomes -3 and precedes tier 1 at -1. Rarity is cast to
    // int before it is negated.
    return std::make_tuple(-i.tier(), i.orderByType(), -static_cast<int>(i.rarity()), -i.attribute(), i.Key(), i.Count(),
                           i.record().slot());
  };
  return key(a) < key(b);
}

ServantEquipment::Items ServantEquipment::Worn(std::span<const std::int64_t> equippedItemIds) {
  Items worn;
  ItemsFace& items = ItemsFace::Get();
  for (const std::int64_t id : equippedItemIds) {
    if (const auto record = items.GetItem(kCharInven, id)) worn.push_back(Copy(*record));
  }
  return worn;
}

ServantEquipment::Item ServantEquipment::GetEquippedItem(const KVNFCopyClass::InvenItem& item, const Items& worn) {
  if (item.IsWeaponFilter()) {
    for (const Item& w : worn) {
      if (w && w->record().filter() == item.record().filter()) return w;
    }
    return nullptr;
  }
  // Equipment that lacks the enable value has no counterpart, whatever is worn.
  if (!DEZExtensions::IsEnable(item.record(), kEquipEnable)) return nullptr;
  const auto row = GameItemEquipSlotData::Find(NullableString(item.itemType()));
  if (!row) return nullptr;
  for (const Item& w : worn) {
    if (!w) continue;
    const auto wornRow = GameItemEquipSlotData::Find(NullableString(w->itemType()));
    if (wornRow && wornRow->slot == row->slot) return w;
  }
  return nullptr;
}

int ServantEquipment::GetServantEquipSlotIndex(const GameItemData* row) {
  if (!row) return -1;
  // Weapons are settled before the slot table is read, so they need no row there; the switch below
  // never gives 1.
  if (row->sort.str() == "weapon") return 1;
  const auto slot = GameItemEquipSlotData::Find(row->itemtype);
  if (!slot) return -1;
  switch (slot->slot) {
    case 2: return 0;
    case 3: return 2;
    case 4: return 4;
    case 5: return 5;
    case 6: return 8;
    case 7: return 7;
    case 15: return 3;
    case 16: return 6;
    default: return -1;
  }
}

bool ServantEquipment::IsTradeable(const KVNFCopyClass::InvenItem& item) {
  const auto row = item.itemData();
  // The badge outweighs the row: an item with it is not tradeable even when its trade type is the
  // binding one.
  return row && !DEZExtensions::IsBadge(item.record(), kNotTradeableBadge) && row->tradeType == kTradeBinds;
}
