/*
 * Finds the worn pieces of an item set and maps item types to equip slot positions. SetKey reads
 * the set's key from an item's properties, and WornParts compares it over the worn items of two
 * inventories. GetEquipSlotIndex is independent of both and works from the item's table data
 * alone.
 */
#include "features/tooltips/detail/ItemSetEffectParts.h"

#include "data/rows/GameItemData.h"
#include "data/rows/GameItemEquipSlotData.h"
#include "features/tooltips/detail/TextItemIDType.h"
#include "net/connector/records/shared_items.pb.h"
#include "net/session/model/DEZExtensions.h"
#include "services/InvenType.h"
#include "services/ItemsFace.h"

namespace {

constexpr std::int32_t kLookSlots = 2;

// Either the equipped flag or a positive equipped count is enough, but the slot, equipped type and
// owner conditions must all hold as well.
bool IsWornLook(const KVNF::InvenItem& item) {
  const bool equipped = item.equipped() || item.equipped_count() > 0;
  return equipped && item.slot() < 1 && item.equipped_type() == kLookSlots && item.owner_actorkey() == 0;
}

}  // namespace

std::int32_t ItemSetEffectParts::SetKey(const KVNF::InvenItem& item) {
  const KVNF::TextItem* entry =
      DEZExtensions::Find(&item.property(), static_cast<std::int32_t>(Define::Inventory::TextItemIDType::SetEffect));
  return entry ? entry->string_id() : 0;
}

ItemSetEffectParts::Parts ItemSetEffectParts::WornParts(std::int32_t setKey) {
  Parts parts;
  ItemsFace& items = ItemsFace::Get();
  // SetKey gives 0 for an item without a set effect, so a key of 0 has to stop here; otherwise
  // worn items without a set would match it.
  if (setKey == 0 || !items.HasItemQueryManager()) return parts;
  using Define::Inventory::InvenType;
  // Character pieces come before costume pieces in the result, and an inventory without a list is
  // skipped.
  for (InvenType type : {InvenType::CharInven, InvenType::CostumeInven}) {
    const auto* list = items.GetInvenItemList(static_cast<std::int32_t>(type));
    if (!list) continue;
    for (const auto& item : *list)
      if (item && IsWornLook(*item) && SetKey(*item) == setKey) parts.push_back(item);
  }
  return parts;
}

// Gives a position from 0 to 8, or -1 for an unknown item type or slot. Weapons take 1 without a
// slot lookup. Some table slots share a position: 3 and 103 both give 2. The order is not the
// table's own, as 7 gives 7 but 6 gives 8.
int ItemSetEffectParts::GetEquipSlotIndex(const GameItemData& itemData) {
  if (itemData.IsWeaponSort()) return 1;
  std::shared_ptr<const GameItemEquipSlotData> row = GameItemEquipSlotData::Find(itemData.itemtype);
  if (!row) return -1;
  switch (row->slot) {
    case 2: case 102: return 0;
    case 3: case 103: return 2;
    case 4: case 104: return 4;
    case 5: case 105: return 5;
    case 7: return 7;
    case 6: return 8;
    case 15: case 115: return 3;
    case 16: case 116: return 6;
    default: return -1;
  }
}
