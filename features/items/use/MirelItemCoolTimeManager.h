#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "services/ItemCoolTimer.h"
#include "services/MirelItemCoolTimeData.h"

namespace KVNFCopyClass {
class InvenItem;
}

// The item cool times on the client: the global cool time of the equipment
// parts that the server sends, and cool times per item sort, item type or
// both (use items, equip-lock buffs). Times are seconds on the shared
// realtime clock, computed when read and kept within 0 and the total. It
// answers whether an item is in cool time and offers every running cool
// time to the registered displays, which take the ones that are theirs.
// Main thread only.
class MirelItemCoolTimeManager {
 public:
  // The sort and type of a character-inventory item by instance id; false
  // when there is no such item or it has no row.
  using FindSortAndType = std::function<bool(std::int64_t itemId, std::string& sort, std::string& type)>;

  explicit MirelItemCoolTimeManager(FindSortAndType findSortAndType);

  void Add(ItemCoolTimer& timer);
  void Remove(ItemCoolTimer& timer);
  void Refresh(ItemCoolTimer& timer, ItemCoolTimeType type);

  // From the server's milliseconds: an empty id list sets the global cool
  // time, ids set the cool time of each item's sort and type. A remaining
  // time of 0 changes nothing; negative times are refused.
  void SetGlobalCoolTime(const std::vector<std::int64_t>& itemIds, int msRemainTime, int msTotalTime);
  // An empty sort or type matches as "null"; both empty change nothing.
  void SetItemSortAndTypeCoolTime(const std::string& itemSort, const std::string& itemType, float curTime,
                                  float totalTime);
  void SetItemSortAndTypeCoolTime(const std::string& itemType, float curTime, float totalTime) {
    SetItemSortAndTypeCoolTime(std::string(), itemType, curTime, totalTime);
  }

  bool IsEquipedItemCoolTime() const { return global_.Remain() > 0.0f; }
  // The global cool time, or any running cool time that matches the item
  // (for a weapon, any running weapon cool time).
  bool IsCoolTime(const KVNFCopyClass::InvenItem& item) const;
  // Forgets the displays and the sort-and-type cool times (the play scene
  // ends); the global cool time runs out by itself.
  void Clear();

  std::size_t TimerCount() const { return timers_.size(); }

 private:
  struct Entry {
    MirelItemCoolTimeData offer;
    float maxTime = 0.0f;
    float currentTime = 0.0f;
    float startupTime = 0.0f;
    void SetTime(float cur, float max);
    float Remain() const;
    float Current() const;
  };

  void Offer(ItemCoolTimer& timer, Entry& entry);

  FindSortAndType findSortAndType_;
  std::vector<ItemCoolTimer*> timers_;
  Entry global_;
  std::vector<Entry> entries_;
};
