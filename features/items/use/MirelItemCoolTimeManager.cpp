/*
 * Keeps one global cool time and a list of entries keyed by sort and type, and offers them to the
 * registered displays. Nothing ticks: setting a time stores the elapsed part and the clock at that
 * moment, and the present value is worked out from these when read. The setters store first and
 * then refresh the displays, while Add offers a new display whatever runs already. Expired entries
 * stay listed without effect until they are replaced or cleared.
 */
#include "features/items/use/MirelItemCoolTimeManager.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "net/session/model/KVNFCopyClassInvenItem.h"
#include "services/ClientCoreFace.h"

namespace {

// Stands for a missing sort or type, so a real value spelled this way counts as missing too.
constexpr const char* kNull = "null";
constexpr const char* kWeaponSort = "weapon";

float Now() { return ClientCoreFace::Get().RealtimeSinceStartup(); }

std::string OrNull(const std::string& value) { return value.empty() ? std::string(kNull) : value; }

}  // namespace

// With cur 2 and max 5 set at clock 100, clock 101 gives Current 3 and Remain 2; from 103 on they
// stay at 5 and 0.
void MirelItemCoolTimeManager::Entry::SetTime(float cur, float max) {
  maxTime = max;
  currentTime = cur;
  startupTime = Now();
}

float MirelItemCoolTimeManager::Entry::Remain() const {
  return std::max(maxTime - (currentTime + Now() - startupTime), 0.0f);
}

float MirelItemCoolTimeManager::Entry::Current() const {
  return std::min(currentTime + Now() - startupTime, maxTime);
}

MirelItemCoolTimeManager::MirelItemCoolTimeManager(FindSortAndType findSortAndType)
    : findSortAndType_(std::move(findSortAndType)) {
  // Set once here, since SetTime touches only the times.
  global_.offer.type = ItemCoolTimeType::GLOBAL_COOLTIME;
}

// The timer is held by plain pointer, so it must be removed before it is destroyed. Adding it
// twice keeps one registration but offers it the running times again.
void MirelItemCoolTimeManager::Add(ItemCoolTimer& timer) {
  if (std::find(timers_.begin(), timers_.end(), &timer) == timers_.end()) timers_.push_back(&timer);
  Refresh(timer, ItemCoolTimeType::ALL);
}

void MirelItemCoolTimeManager::Remove(ItemCoolTimer& timer) {
  timers_.erase(std::remove(timers_.begin(), timers_.end(), &timer), timers_.end());
}

void MirelItemCoolTimeManager::Offer(ItemCoolTimer& timer, Entry& entry) {
  const float remain = entry.Remain();
  if (remain <= 0.0f) return;
  // Brought up to date just before the question, because a display may decide by the time left.
  entry.offer.RemainTime = remain;
  if (timer.IsCanPlayCoolTime(entry.offer)) timer.PlayCoolTime(entry.Current(), entry.maxTime);
}

void MirelItemCoolTimeManager::Refresh(ItemCoolTimer& timer, ItemCoolTimeType type) {
  if (type == ItemCoolTimeType::ALL || type == ItemCoolTimeType::GLOBAL_COOLTIME) Offer(timer, global_);
  if (type == ItemCoolTimeType::ALL || type == ItemCoolTimeType::ITEM_SORT_OR_TYPE) {
    for (Entry& entry : entries_) Offer(timer, entry);
  }
}

void MirelItemCoolTimeManager::SetGlobalCoolTime(const std::vector<std::int64_t>& itemIds, int msRemainTime,
                                                 int msTotalTime) {
  if (msRemainTime < 0 || msTotalTime < 0) {
    engine::Log::Warning("Items", "refused the cool time {} of {} ms", msRemainTime, msTotalTime);
    return;
  }
  if (msRemainTime == 0) return;
  // A remaining time above the total is cut to it, so elapsed never goes below 0: 3000 of 5000 ms
  // gives 2 s, 12000 of 10000 ms gives 0 s.
  const float elapsed = static_cast<float>(msTotalTime - std::min(msRemainTime, msTotalTime)) * 0.001f;
  const float total = static_cast<float>(msTotalTime) * 0.001f;
  if (itemIds.empty()) {
    global_.SetTime(elapsed, total);
    if (global_.Remain() <= 0.0f) return;
    // The loop runs over a copy because a display's callback may call Add or Remove, which would
    // invalidate iterators into timers_.
    const std::vector<ItemCoolTimer*> timers = timers_;
    for (ItemCoolTimer* timer : timers) Refresh(*timer, ItemCoolTimeType::GLOBAL_COOLTIME);
    return;
  }
  for (std::int64_t id : itemIds) {
    std::string sort;
    std::string type;
    // An id that the lookup does not find is skipped and the rest still count.
    if (findSortAndType_ && findSortAndType_(id, sort, type)) SetItemSortAndTypeCoolTime(sort, type, elapsed, total);
  }
}

void MirelItemCoolTimeManager::SetItemSortAndTypeCoolTime(const std::string& itemSort, const std::string& itemType,
                                                          float curTime, float totalTime) {
  const std::string sort = OrNull(itemSort);
  const std::string type = OrNull(itemType);
  if (sort == kNull && type == kNull) return;
  Entry entry;
  entry.offer.type = ItemCoolTimeType::ITEM_SORT_OR_TYPE;
  // The names given choose the comparison: only "potionUse" as type gives TYPE, only "potion" as
  // sort gives SORT, both give SORT_TYPE.
  entry.offer.valueCompareType = sort == kNull   ? ItemValueCompareType::TYPE
                                 : type == kNull ? ItemValueCompareType::SORT
                                                 : ItemValueCompareType::SORT_TYPE;
  entry.offer.itemSort = sort;
  entry.offer.itemType = type;
  entry.SetTime(curTime, totalTime);
  auto it = std::find_if(entries_.begin(), entries_.end(), [&](const Entry& e) {
    return e.offer.itemSort == sort && e.offer.itemType == type;
  });
  // One entry for each pair of sort and type: the new time replaces the old one even when it is
  // shorter.
  if (it != entries_.end()) {
    *it = entry;
  } else {
    entries_.push_back(entry);
  }
  const std::vector<ItemCoolTimer*> timers = timers_;
  for (ItemCoolTimer* timer : timers) Refresh(*timer, ItemCoolTimeType::ITEM_SORT_OR_TYPE);
}

bool MirelItemCoolTimeManager::IsCoolTime(const KVNFCopyClass::InvenItem& item) const {
  if (IsEquipedItemCoolTime()) return true;
  const std::string sort = OrNull(item.sort());
  const std::string type = OrNull(item.itemType());
  // Any matching entry that still runs holds the item: an expired entry
  // listed first must not let a request through while another runs, and a
  // type-only cool time (a use-item slot's) holds the items it shows on:
  // the bag's icons show it on every item of that type (their match is
  // IsEqualItemSortOrType), so a request agrees with what the player sees.
  for (const Entry& entry : entries_) {
    // A weapon goes by its sort alone, so an entry for weapon and bow holds a sword too.
    const bool matches = sort == kWeaponSort ? entry.offer.itemSort == sort
                                             : entry.offer.IsEqualItemSortOrType(sort, type);
    if (matches && entry.Remain() > 0.0f) return true;
  }
  return false;
}

// A display that lives on must be added again to be offered later times.
void MirelItemCoolTimeManager::Clear() {
  timers_.clear();
  entries_.clear();
}
