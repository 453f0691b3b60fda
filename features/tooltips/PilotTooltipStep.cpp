/*
 * Waits for new equipment to appear in the bag and opens its comparison tooltip through
 * TooltipsFace. The first Advance records the ids already there, and later calls look for others
 * until the deadline, then fall back to the highest id present. Leave closes what was opened.
 */
#include "features/tooltips/PilotTooltipStep.h"

#include <memory>

#include "engine/core/Log.h"
#include "features/tooltips/controls/ToolTipControl.h"
#include "net/session/model/KVNFCopyClassInvenItem.h"
#include "services/ItemsFace.h"
#include "services/TooltipsFace.h"

namespace {

constexpr const char* kTag = "AutoPilot";

std::shared_ptr<KVNFCopyClass::InvenItem> CopyOf(const KVNF::InvenItem& record) {
  auto copy = std::make_shared<KVNFCopyClass::InvenItem>();
  copy->CopyEx(record);
  return copy;
}

}  // namespace

PilotTooltipStep::PilotTooltipStep() : PilotStep("tooltip") {}

// Adds to the set without clearing it, so callers pass an empty one. A missing list leaves it as
// it was.
void PilotTooltipStep::UnwornEquipment(std::set<std::int64_t>& ids) {
  const auto* list = ItemsFace::Get().GetInvenItemList(kBag);
  if (!list) return;
  for (const auto& record : *list) {
    if (!record || record->equipped() || record->owner_actorkey() != 0) continue;
    if (ToolTipControl::IsEquipment(CopyOf(*record)->GetSecondTabName())) ids.insert(record->item().id());
  }
}

PilotStep::Progress PilotTooltipStep::Advance() {
  if (!started_) {
    started_ = true;
    UnwornEquipment(before_);
    deadline_ = std::chrono::steady_clock::now() + std::chrono::milliseconds(500);
  }
  std::set<std::int64_t> now;
  UnwornEquipment(now);
  // With 3 and 5 recorded at the start and 3, 5 and 9 found now, only 9 is tried.
  for (std::int64_t id : now) {
    if (!before_.contains(id) && OpenTheTwinTooltip(id)) return Progress::Done;
  }
  if (std::chrono::steady_clock::now() < deadline_) return Progress::Going;
  // The loot may have come with the kill itself: the newest piece it is.
  if (!now.empty() && OpenTheTwinTooltip(*now.rbegin())) return Progress::Done;
  engine::Log::Info(kTag, "no equipment in the bag to show");
  return Progress::Passed;
}

bool PilotTooltipStep::OpenTheTwinTooltip(std::int64_t id) {
  ItemsFace& items = ItemsFace::Get();
  const std::shared_ptr<KVNF::InvenItem> record = items.GetItem(kBag, id);
  if (!record) return false;
  ItemIconTooltipRequest request;
  request.item = CopyOf(*record);
  for (const auto& worn : *items.GetInvenItemList(kBag)) {
    if (!worn || !worn->equipped() || worn->owner_actorkey() != 0) continue;
    auto copy = CopyOf(*worn);
    const int slot = request.item->EquipSlot();
    // A slot of 0 or less matches nothing, so such an item opens without a comparison.
    if (slot > 0 && copy->equipped() && copy->EquipSlot() == slot) request.compareItem = copy;
  }
  TooltipsFace::Get().ShowItemIconTwinTooltip(request);
  engine::Log::Info(kTag, "the tooltip of {} opened", id);
  return TooltipsFace::Get().IsTwinTooltipShow();
}

void PilotTooltipStep::Leave() { TooltipsFace::Get().HideAllTooltip(); }
