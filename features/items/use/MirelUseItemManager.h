#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "features/items/use/UseItemDataEntry.h"
#include "services/ItemsFace.h"
#include "util/ItemListeners.h"
#include "util/SingleInstance.h"

namespace KVNF {
class PCControlItem;
class PCControlUpdateItem;
}  // namespace KVNF

class MirelItemCoolTimeManager;
class MirelItemQueryManager;

// The use items of the player's quick slots as the player-control record
// and its pushed updates carry them: one entry per occupied slot, each
// change shown in the skill HUD's slot (when a HUD is open), and the
// control entries below the first quick slot taken as cool times of an
// item type. Records the server should never send (negative amounts or
// times, a slot outside the bar's range, more entries than the bar holds)
// are refused and logged. Main thread only.
class MirelUseItemManager {
 public:
  // The server's slot number of the bar's first slot.
  static constexpr int USE_ITEM_START_INDEX = 1001;
  // The most slots the bar and the list hold.
  static constexpr int kMaxSlots = 64;

  MirelUseItemManager(const MirelItemQueryManager& items, MirelItemCoolTimeManager& coolTimes);
  ~MirelUseItemManager();
  MirelUseItemManager(const MirelUseItemManager&) = delete;
  MirelUseItemManager& operator=(const MirelUseItemManager&) = delete;
  // The manager of the run (the latest made); none without one.
  static MirelUseItemManager* Default() { return SingleInstance<MirelUseItemManager>::Get(); }

  // The relay start's full list: entries set, none removed, no event.
  void ApplyPCControl(const google::protobuf::RepeatedPtrField<KVNF::PCControlItem>& pcControlItems);
  // A pushed update: removals, additions, updates, emptied slots; then the
  // update event and the HUD's automatic-potion alert when anything changed.
  void ApplyPCControlUpdate(const KVNF::PCControlUpdateItem& controlUpdateItem);
  // Empties the list and the HUD's slots.
  void Clear();
  // The HUD slot of the server slot played the entry's cool-time start
  // effect: the entry's start-effect flag drops (the HUD holds a copy).
  void ClearStartCoolTimeEff(int slotIndex);

  const std::vector<std::unique_ptr<UseItemDataEntry>>& Entries() const { return _useItemDatas; }
  // The first entry of the server slot; none when the slot is empty.
  const UseItemDataEntry* EntryOfSlot(int slotIndex) const;
  // The entries as the HUD and the sleep screen read them, as of now.
  const std::vector<UseItemEntry>& GetUseItemList();
  // A HUD slot holds the key.
  bool IsContainUseItemKey(int key) const;

  int AddUpdateUseItemEvent(std::function<void()> onUpdate) { return onUpdate_.Add(std::move(onUpdate)); }
  void RemoveUpdateUseItemEvent(int handle) { onUpdate_.Remove(handle); }

 private:
  // True when the entry went on the list (or changed a type cool time).
  bool SetUseItem(const KVNF::PCControlItem& item, bool isUpdate);
  void SetTypeCoolTime(int key, float remainTime, float totalTime);
  bool RemoveUseItem(std::int64_t id);
  UseItemDataEntry* FindEntry(std::int64_t id, int slotIndex) const;
  void UpdateUseItemSlotUI(const UseItemDataEntry& entry) const;
  static bool IsValid(const KVNF::PCControlItem& item);

  // The one handed out before this one, handed out again once this one goes.
  MirelUseItemManager* previous_ = nullptr;
  const MirelItemQueryManager& items_;
  MirelItemCoolTimeManager& coolTimes_;
  std::vector<std::unique_ptr<UseItemDataEntry>> _useItemDatas;
  std::vector<std::shared_ptr<const GameItemData>> _cachedGameItemData;
  std::vector<UseItemEntry> view_;
  ItemListeners<> onUpdate_;
};
