#pragma once

#include <cstdint>
#include <memory>

#include "actor/equipment/EquipItemType.h"
#include "actor/equipment/MirelCheckItemColor.h"

class GameItemData;

// One worn item of an actor's equipped-item set. Entries are pooled and
// shared by every actor's set: one returned with Push belongs to the pool
// and must not be used by its former holder.
class MirelEquipItem {
 public:
  // The pool starts with room for this many free entries ...
  static constexpr std::size_t kPoolReserve = 256;
  // ... and keeps at most this many; surplus entries are freed.
  static constexpr std::size_t kPoolLimit = 2048;

  MirelEquipItem() = default;
  // Entries are handed out by the pool, never copied (their colours are
  // not: MirelCheckItemColor).
  MirelEquipItem(const MirelEquipItem&) = delete;
  MirelEquipItem& operator=(const MirelEquipItem&) = delete;

  // A free entry: the pool's latest, or a new one when it is empty.
  static std::unique_ptr<MirelEquipItem> Pop();
  // Resets the entry and gives it back to the pool (none is ignored).
  static void Push(std::unique_ptr<MirelEquipItem> item);
  // The free entries the pool holds.
  static std::size_t PoolCount();

  // Back to free: no instance, key -1, no count, no row, no type, the
  // colours dropped and their flag down.
  void Reset();

  std::int64_t instanceId = 0;
  int Key = -1;
  std::int64_t itemCount = 0;
  // The entry's equipment type (EquipItemType); ITEM_TYPE_MAX when free or
  // when the row has none.
  int itemType = EquipItemType::ITEM_TYPE_MAX;
  MirelCheckItemColor itemColor;
  std::shared_ptr<const GameItemData> itemData;
};
