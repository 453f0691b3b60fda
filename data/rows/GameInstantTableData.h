#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "data/store/NullableString.h"
#include "data/tables/GameInstantTableDataFields.h"

// One dungeon of "InstantDungeon2.db": map, names, level, entry tickets,
// tower condition and summon conditions.
class GameInstantTableData : public GameInstantTableDataFields {
 public:
  using Ptr = std::shared_ptr<GameInstantTableData>;
  using List = std::vector<Ptr>;

  static constexpr std::size_t kListCapacity = 100;

  static Ptr SingleData;

  // The shared row by dungeon id or map name, or null.
  static Ptr FindSingle(std::int32_t DungeonID);
  static Ptr FindSingle(const NullableString& MapName);
  // Into the caller's row: true on a hit, the row untouched on a miss.
  static bool Find(std::int32_t DungeonID, Ptr& data);
  // New rows in store order; never null.
  static List FindAllByDungeonType(std::int32_t dungeonType);
  static List FindAllByDungeonGroup(std::int32_t dungeonGroup);
  static List FindAll(std::int32_t dungeonType, std::int32_t dungeonGroup);

  // The entrance ticket when it is set (1 or more), else the needed item;
  // key and count fall back separately.
  std::int32_t GetTicketItemKey() const { return entranceItem >= 1 ? entranceItem : NeedItem; }
  std::int32_t GetNeedTicketCount() const { return entranceItem_Count >= 1 ? entranceItem_Count : NeedItem_Count; }
};
