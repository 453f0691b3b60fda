/*
 * Works as a small state machine that is advanced again and again. The first call with a control
 * actor picks an item, sends one equip request and sets a deadline; from then on each call
 * compares the bag and the actor's look with that item. An itemId_ below 0 means that no request
 * has gone out yet.
 */
#include "features/items/PilotEquipStep.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "features/items/MirelItems.h"
#include "actor/equipment/EquipItemSortType.h"
#include "services/ActorsFace.h"
#include "services/EquipmentMode.h"

using Define::Inventory::InvenType;

namespace {
constexpr const char* kPilotEquipStepTag = "AutoPilot";
constexpr auto kPilotEquipStepAnswerWait = std::chrono::seconds(10);

// An item without a table row is no equipment, and MAX itself lies outside the range.
bool IsEquipment(const KVNFCopyClass::InvenItem& item) {
  const std::shared_ptr<const GameItemData> row = item.itemData();
  return row && row->equipItemSortType >= EquipItemSortType::WEAPON &&
         row->equipItemSortType < EquipItemSortType::MAX;
}
}  // namespace

PilotEquipStep::PilotEquipStep() : PilotStep("equip") {}

std::int64_t PilotEquipStep::NewestUnwornEquipment(MirelItems& items) {
  // The highest instance id passes for the newest: unworn pieces 3 and 5 give 5.
  std::int64_t newest = -1;
  for (const MirelItemQueryManager::Item& item : items.QueryManager().GetItemCopyList(InvenType::CharInven)) {
    if (item && !item->equipped() && IsEquipment(*item)) newest = std::max(newest, item->Id());
  }
  return newest;
}

PilotStep::Progress PilotEquipStep::Advance() {
  auto* items = dynamic_cast<MirelItems*>(&ItemsFace::Get());
  if (!items || !ActorsFace::Get().HasControlActor()) return Progress::Going;
  if (itemId_ < 0) {
    itemId_ = NewestUnwornEquipment(*items);
    // With no candidate the id is still -1, so the lookup finds nothing and the step passes.
    const MirelItemQueryManager::Item item = items->QueryManager().GetItem(InvenType::CharInven, itemId_);
    if (!item) {
      engine::Log::Info(kPilotEquipStepTag, "no equipment to wear in the bag");
      return Progress::Passed;
    }
    itemKey_ = item->Key();
    engine::Log::Info(kPilotEquipStepTag, "equips item {} ({})", itemId_, itemKey_);
    items->NetSendItemEquipRequest(item->record(), static_cast<int>(EquipmentMode::NORMAL), nullptr, nullptr);
    deadline_ = std::chrono::steady_clock::now() + kPilotEquipStepAnswerWait;
  }
  // Asked before the deadline, so an item worn by the last call still counts.
  if (Worn(*items)) {
    engine::Log::Info(kPilotEquipStepTag, "the player wears item {}", itemId_);
    return Progress::Done;
  }
  if (std::chrono::steady_clock::now() < deadline_) return Progress::Going;
  engine::Log::Info(kPilotEquipStepTag, "item {} was not worn", itemId_);
  return Progress::GaveUp;
}

bool PilotEquipStep::Worn(MirelItems& items) const {
  const MirelItemQueryManager::Item item = items.QueryManager().GetItem(InvenType::CharInven, itemId_);
  if (!item || !item->equipped()) return false;
  // The bag's record alone is not enough; the look must list the item key too.
  const std::optional<MirelDummyActor> look = ActorsFace::Get().ActorLook(ActorsFace::Get().ControlActorId());
  return look && std::find(look->itemKeys.begin(), look->itemKeys.end(), itemKey_) != look->itemKeys.end();
}
