#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "data/rows/GuardedRowPool.h"
#include "data/store/NullableString.h"
#include "data/tables/GameQuestDataFields.h"

// A quest definition of "quest2.db" with its lookups: new rows, the shared
// row, the chained lookups that walk a quest chain forward, and the list
// lookups, whose rows come from the pool and may be handed back with RELEASE.
class GameQuestData : public GameQuestDataFields {
 public:
  using Ptr = std::shared_ptr<GameQuestData>;
  using List = std::vector<Ptr>;

  static constexpr std::size_t kPoolBlock = 30;
  static constexpr std::size_t kAllCapacity = 3000;

  static GuardedRowPool<GameQuestData> POOLS;
  static Ptr SingleData;

  static Ptr Find(const NullableString& quest_id);
  // The shared row, or null; read it at once, the next lookup overwrites it.
  static Ptr Find_Single(const NullableString& quest_id);
  // The quest that names quest_id as its previous quest (the next in its chain).
  static Ptr FindPreQuest_Single(const NullableString& quest_id);
  static Ptr Find_Single(const NullableString& prequest_id, std::int32_t nextQuest_start);
  static Ptr Find_Single(const NullableString& prequest_id, std::int32_t nextQuest_start, std::int32_t Quest_onoff);
  // The number of rows of the quest id (0 or 1).
  static std::int32_t GetCount(const NullableString& questId);

  // Pool rows in store order; never null.
  static List FindAll();
  static List FindAll(const NullableString& quest_tab);
  static List FindAll(const NullableString& quest_tab, std::int32_t subtab);
  static List FindAll(const NullableString& quest_tab, std::int32_t subTab, std::int32_t quest_Tower,
                      std::int32_t Quest_onoff);

  // A spare row of the pool, at its defaults.
  static Ptr GET();
  // Hands a row back; a row that is already in the pool, or none, is refused,
  // so that one row can never be handed out to two callers at once.
  static void RELEASE(Ptr data);
};
