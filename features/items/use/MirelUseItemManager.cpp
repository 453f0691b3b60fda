/*
 * Turns player-control records into the list of quick-slot use items and pushes each accepted
 * change to the combat HUD. Both apply calls go through SetUseItem, which validates a record,
 * sends slots below the bar to the type cool times and otherwise fills a found or new entry.
 * Updates also remove entries and raise the update event, which the full list does not. Item rows
 * looked up on the way are shared within one apply call and dropped at its end.
 */
#include "features/items/use/MirelUseItemManager.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "features/items/model/MirelItemQueryManager.h"
#include "features/items/use/MirelItemCoolTimeManager.h"
#include "net/connector/records/control.pb.h"
#include "services/CombatFace.h"

namespace {

constexpr int kUseStateChanged = 1;
constexpr int kUseStateRemoved = 2;
constexpr float kSecondsPerMs = 0.001f;

}  // namespace

MirelUseItemManager::MirelUseItemManager(const MirelItemQueryManager& items, MirelItemCoolTimeManager& coolTimes)
    : previous_(SingleInstance<MirelUseItemManager>::Get()), items_(items), coolTimes_(coolTimes) {
  SingleInstance<MirelUseItemManager>::Set(this);
}

MirelUseItemManager::~MirelUseItemManager() {
  // A manager that is no longer the current one must leave the shared pointer alone, or it would
  // unpublish a newer one.
  if (SingleInstance<MirelUseItemManager>::Get() != this) return;
  SingleInstance<MirelUseItemManager>::Release(this);
  if (previous_) SingleInstance<MirelUseItemManager>::Set(previous_);
}

const UseItemDataEntry* MirelUseItemManager::EntryOfSlot(int slotIndex) const {
  for (const auto& entry : _useItemDatas) {
    if (entry->data.slotIndex == slotIndex) return entry.get();
  }
  return nullptr;
}

bool MirelUseItemManager::IsValid(const KVNF::PCControlItem& item) {
  const bool negative = item.current_amount() < 0 || item.total_amount() < 0 || item.duration() < 0 ||
                        item.cooltime() < 0 || item.slotusecount() < 0 || item.slot() < 0;
  // The bar accepts 1001 to 1064, so 1065 is the first slot refused. Slots from 0 to 1000 pass
  // here because SetUseItem reads them as type cool times.
  const bool beyondBar = item.slot() >= USE_ITEM_START_INDEX + kMaxSlots;
  if (!negative && !beyondBar) return true;
  engine::Log::Warning("Items", "refused the use item {} of slot {}: amounts {}/{}, times {}/{} ms", item.id(),
                       item.slot(), item.current_amount(), item.total_amount(), item.duration(), item.cooltime());
  return false;
}

void MirelUseItemManager::ApplyPCControl(
    const google::protobuf::RepeatedPtrField<KVNF::PCControlItem>& pcControlItems) {
  for (const KVNF::PCControlItem& item : pcControlItems) SetUseItem(item, false);
  _cachedGameItemData.clear();
}

void MirelUseItemManager::ApplyPCControlUpdate(const KVNF::PCControlUpdateItem& controlUpdateItem) {
  bool removed = false;
  // The call stands left of the || so it still runs once removed is true; swapped, the short
  // circuit would skip the later deletions.
  for (const std::int64_t id : controlUpdateItem.deleted_items()) removed = RemoveUseItem(id) || removed;
  // Additions follow the removals so that freed places count towards the limit. The other way
  // round, an item added to a deleted item's slot would overwrite that entry, and the deletion
  // would no longer find its id.
  for (const KVNF::PCControlItem& item : controlUpdateItem.added_items()) SetUseItem(item, false);
  for (const KVNF::PCControlItem& item : controlUpdateItem.update_items()) SetUseItem(item, true);
  for (const int slotIndex : controlUpdateItem.unequipped_quick_slot()) {
    auto it = std::find_if(_useItemDatas.begin(), _useItemDatas.end(),
                           [slotIndex](const auto& entry) { return entry->data.slotIndex == slotIndex; });
    if (it != _useItemDatas.end()) _useItemDatas.erase(it);
    // The HUD is told even when no entry held the slot, so it can empty a slot the list knows
    // nothing of.
    CombatFace::Get().SetEmptyUseItemSlot(slotIndex);
  }
  // Slots emptied by the loop above do not count here: a record carrying only those raises neither
  // the event nor the alert.
  if (removed || controlUpdateItem.added_items_size() > 0 || controlUpdateItem.update_items_size() > 0) {
    onUpdate_.Call();
    CombatFace::Get().UpdateAutoPotionAlert();
  }
  _cachedGameItemData.clear();
}

void MirelUseItemManager::Clear() {
  _useItemDatas.clear();
  CombatFace::Get().SetUseItemClear();
}

void MirelUseItemManager::ClearStartCoolTimeEff(int slotIndex) {
  for (const auto& entry : _useItemDatas) {
    if (entry->data.slotIndex == slotIndex) entry->data.isCanShowStartCoolTimeEff = false;
  }
}

bool MirelUseItemManager::SetUseItem(const KVNF::PCControlItem& item, bool isUpdate) {
  if (!IsValid(item)) return false;
  const float remainTime = static_cast<float>(item.duration()) * kSecondsPerMs;
  const float totalTime = static_cast<float>(item.cooltime()) * kSecondsPerMs;
  if (item.slot() < USE_ITEM_START_INDEX) {
    SetTypeCoolTime(item.key(), remainTime, totalTime);
    return true;
  }
  UseItemDataEntry* entry = FindEntry(item.id(), item.slot());
  if (!entry) {
    // The limit applies to new entries only, so a full list still takes records for the items it
    // holds.
    if (_useItemDatas.size() >= static_cast<std::size_t>(kMaxSlots)) {
      engine::Log::Warning("Items", "refused the use item {}: the bar holds {} slots", item.id(), kMaxSlots);
      return false;
    }
    entry = _useItemDatas.emplace_back(std::make_unique<UseItemDataEntry>()).get();
  }
  UseItemData& d = entry->data;
  const std::int64_t previousTotal = d.totalAmount;
  // The state describes this record alone. An update from 5 to 3 gives kUseStateChanged, while 5
  // to 0, 5 to 5 and 0 to 3 all leave 0.
  d.useState = 0;
  if (isUpdate && previousTotal > 0 && item.total_amount() != previousTotal) {
    d.useState = item.total_amount() > 0 ? kUseStateChanged : 0;
  }
  d.id = item.id();
  d.key = item.key();
  d.currentAmount = item.current_amount();
  d.totalAmount = item.total_amount();
  d.slotIndex = item.slot();
  // A record without a slot amount falls back to the current amount.
  d.slotAmount = item.slotusecount() > 0 ? item.slotusecount() : item.current_amount();
  d.slotState = item.state();
  // The remaining time before the new total, so the start effect compares
  // with the total the entry held until this record. A remaining time beyond
  // the record's total is cut to it, so the elapsed time never goes negative.
  entry->SetRemainTime(std::min(remainTime, totalTime));
  d.totalTime = totalTime;
  // 0 is taken as not carried and keeps the earlier value; of the code here, only RemoveUseItem
  // resets the field to 0.
  if (item.active() > 0) d.active = item.active();
  UpdateUseItemSlotUI(*entry);
  return true;
}

void MirelUseItemManager::SetTypeCoolTime(int key, float remainTime, float totalTime) {
  auto it = std::find_if(_cachedGameItemData.begin(), _cachedGameItemData.end(),
                         [key](const auto& row) { return row->Key == key; });
  std::shared_ptr<const GameItemData> row;
  if (it != _cachedGameItemData.end()) {
    row = *it;
  } else if ((row = GameItemData::Find(key))) {
    _cachedGameItemData.push_back(row);
  }
  if (!row) return;
  // The callee takes elapsed time, not remaining: 2 s left of 5 s is passed as 3 s. The cut keeps
  // it from going below 0, as 9 s left of 5 s would give -4.
  const float remain = std::min(remainTime, totalTime);
  coolTimes_.SetItemSortAndTypeCoolTime(row->itemtype.str(), totalTime - remain, totalTime);
}

bool MirelUseItemManager::RemoveUseItem(std::int64_t id) {
  auto it = std::find_if(_useItemDatas.begin(), _useItemDatas.end(),
                         [id](const auto& entry) { return entry->data.id == id; });
  if (it == _useItemDatas.end()) return false;
  UseItemData& d = (*it)->data;
  // The HUD is shown the emptied entry before the erase destroys it; the useState tells it that
  // this is a removal and not just a zero amount.
  d.totalAmount = 0;
  d.useState = kUseStateRemoved;
  d.active = 0;
  UpdateUseItemSlotUI(**it);
  _useItemDatas.erase(it);
  return true;
}

UseItemDataEntry* MirelUseItemManager::FindEntry(std::int64_t id, int slotIndex) const {
  for (const auto& entry : _useItemDatas) {
    // Id 0 identifies nothing, so such entries match by slot alone. Both tests run on each entry
    // in turn, so an earlier slot match wins over a later id match.
    if ((entry->data.id != 0 && entry->data.id == id) || entry->data.slotIndex == slotIndex) return entry.get();
  }
  return nullptr;
}

void MirelUseItemManager::UpdateUseItemSlotUI(const UseItemDataEntry& entry) const {
  CombatFace::Get().SetUpdateUseItemSlot(entry.View());
}

const std::vector<UseItemEntry>& MirelUseItemManager::GetUseItemList() {
  // The vector is reused, so a reference from an earlier call shows the new contents and its
  // elements must not be held across calls.
  view_.clear();
  for (const auto& entry : _useItemDatas) {
    const auto item = entry->InvenItem(items_);
    view_.push_back(UseItemEntry{.itemKey = entry->data.key,
                                 .potionType = entry->PotionType(items_),
                                 .slotState = entry->data.slotState,
                                 .hasInvenItem = item != nullptr,
                                 .totalAmount = entry->data.totalAmount});
  }
  return view_;
}

// Answered by the HUD's slots and not by _useItemDatas, so the two can differ when no HUD shows
// the entries.
bool MirelUseItemManager::IsContainUseItemKey(int key) const { return CombatFace::Get().IsContainUseItemKey(key); }
