/*
 * Applies item records and deletions to the local player's counted values. SetData first lets
 * UpdateResourceItems set the owned amounts and tell the amount listeners, then sets the value
 * that belongs to each key and calls the record listeners. Deletions arrive as bare ids, so their
 * keys are looked up in the held records through findHeld_.
 */
#include "features/items/model/MirelItemCommon.h"

#include <vector>

#include "core/MirelPlayer.h"
#include "services/ActorsFace.h"
#include "services/QuestsFace.h"

using Define::Inventory::ItemSubscribeType;

namespace {

// Named because two places have to agree on it: the switch that sets the value and the deletion
// that zeroes it.
constexpr int kMoveItemKey = 7000;

bool CountsResources(ItemSubscribeType type) {
  return type == ItemSubscribeType::Common || type == ItemSubscribeType::Common_User ||
         type == ItemSubscribeType::Inventory || type == ItemSubscribeType::RawMaterial;
}

}  // namespace

MirelItemCommon::MirelItemCommon(FindHeld findHeld) : findHeld_(std::move(findHeld)) {}

// The count replaces the old value and is not added to it: key 101 with 500 makes the gold 500.
// Keys without a case are ignored here.
void MirelItemCommon::SetResourceValue(int key, std::int64_t count) {
  switch (key) {
    case 1: MirelPlayer::SetCach(count); break;
    case 101: MirelPlayer::SetGold(count); break;
    case 102: MirelPlayer::SetStoneMagic(count); break;
    case 109:
      // The count is set before the boards are told, so their listeners read the new value.
      // Without a QuestsFace the call is skipped.
      MirelPlayer::SetQuestMedal(count);
      // The quest boards' sub-tab listeners hear of the new medal count.
      if (FaceSlot<QuestsFace>::IsProvided()) QuestsFace::Get().RaiseUpdateSubTabQuest();
      break;
    case 110: MirelPlayer::SetTowerStone(count); break;
    case 112: MirelPlayer::SetConstellationCoin(count); break;
    case 122: MirelPlayer::guardStampPiece = count; break;
    case 123: MirelPlayer::fertileStampPiece = count; break;
    case 124: MirelPlayer::battleStampPiece = count; break;
    case 130: MirelPlayer::_freeCountDiemsion = count; break;
    case 131: MirelPlayer::_freeCountWorld = count; break;
    case 143: MirelPlayer::SetGameMachineCoin(count); break;
    case 6002: MirelPlayer::instant_dungeon_ticket = count; break;
    case kMoveItemKey: MirelPlayer::SetMoveItem(count); break;
    case 8002: MirelPlayer::ConstellationResetDrug = count; break;
    default: break;
  }
}

void MirelItemCommon::SetData(ItemSubscribeType subscribe, const Records* items, const Ids* deleted) {
  // Without the local player's actor nothing happens at all: no values, no amounts and no listener
  // calls.
  if (!ActorsFace::Get().HasControlActor()) return;
  // These pointers refer into the caller's list and are good only for the duration of this call.
  std::vector<const KVNF::InvenItem*> records;
  if (items) {
    for (const KVNF::InvenItem& r : *items) records.push_back(&r);
  }
  UpdateResourceItems(subscribe, records, deleted);
  for (const KVNF::InvenItem* r : records) {
    if (!r->has_item()) continue;
    setItem_.Call(*r);
    SetResourceValue(r->item().key(), r->item().count());
    MirelPlayer::SetObserverItemCount(r->item().key(), r->item().count());
  }
  if (!deleted) return;
  for (std::int64_t id : *deleted) {
    deletedItem_.Call(id);
    // A lookup works only while the inventory still holds the record, so deletions have to arrive
    // here before it is dropped. An id without a held record zeroes nothing.
    const KVNF::InvenItem* held = findHeld_ ? findHeld_(subscribe, id) : nullptr;
    if (held && held->item().key() == kMoveItemKey) MirelPlayer::SetMoveItem(0);
  }
}

void MirelItemCommon::UpdateResourceItems(ItemSubscribeType subscribe,
                                          const std::vector<const KVNF::InvenItem*>& items, const Ids* deleted) {
  // Other subscriptions change no owned amount, though SetData still sets the player's values from
  // their records.
  if (!CountsResources(subscribe)) return;
  const int skillResetItemKey = MirelPlayer::SkillResetItemKey();
  for (const KVNF::InvenItem* r : items) {
    if (!r->has_item()) continue;
    MirelPlayer::UpdateHaveCommonItems(r->item().key(), r->item().count(), skillResetItemKey);
    listeners_.Call(r->item().key(), r->item().count());
  }
  if (!deleted) return;
  for (std::int64_t id : *deleted) {
    deletedItem_.Call(id);
    const KVNF::InvenItem* held = findHeld_ ? findHeld_(subscribe, id) : nullptr;
    if (!held || !held->has_item()) continue;
    // A deleted item counts as 0 owned, and the amount listeners hear the same 0.
    MirelPlayer::UpdateHaveCommonItems(held->item().key(), 0, skillResetItemKey);
    listeners_.Call(held->item().key(), 0);
  }
}

// The returned handle is what RemoveUpdateResourceItemsEvent takes, so a caller that wants to stop
// listening has to keep it.
int MirelItemCommon::AddUpdateResourceItemsEvent(std::function<void(int, std::int64_t)> onUpdate) {
  return listeners_.Add(std::move(onUpdate));
}

void MirelItemCommon::RemoveUpdateResourceItemsEvent(int handle) { listeners_.Remove(handle); }
