/*
 * Keeps the crop list stable across updates and puts it in order. Merge drops, replaces and
 * appends entries without moving those that stay, while Sort reorders the whole list by the rules
 * for owner or visitor. Sort dereferences its entries, so it needs a list without null crops,
 * which is what Merge leaves.
 */
#include "features/privateland/ui/GatherObjectOrder.h"

#include <algorithm>

#include "features/privateland/scene/interaction/DataCrop.h"

namespace UI::PrivateLand {

bool GatherObjectOrder::HasHelped(const Data::PC::DataCrop& crop, std::int64_t myActorId) {
  return crop.HasHelped(myActorId);
}

// One reason is enough. With a helpLimit of 1, a single help from anybody closes the crop.
bool GatherObjectOrder::IsClosed(const Data::PC::DataCrop& crop, const Rules& rules) {
  return crop.HelpCount >= rules.helpLimit || crop.UpgradeComplete || crop.RemainGatherDuration() < 1 ||
         HasHelped(crop, rules.myActorId);
}

void GatherObjectOrder::Merge(std::vector<Crop>& shown, const std::vector<std::int32_t>& capsuleObjectIds,
                              const std::vector<Crop>& capsuleCrops) {
  // Null entries leave here too, so the search below can dereference every listed crop.
  std::erase_if(shown, [&](const Crop& c) {
    return !c || std::find(capsuleObjectIds.begin(), capsuleObjectIds.end(), c->ObjectId) == capsuleObjectIds.end();
  });
  for (const Crop& crop : capsuleCrops) {
    if (!crop) continue;
    auto listed = std::find_if(shown.begin(), shown.end(), [&](const Crop& c) { return c->ActorId == crop->ActorId; });
    if (listed == shown.end()) {
      shown.push_back(crop);
    } else if (*listed != crop) {
      *listed = crop;
    }
  }
}

void GatherObjectOrder::Sort(std::vector<Crop>& shown, const Rules& rules) {
  if (rules.isMine) {
    std::stable_sort(shown.begin(), shown.end(),
                     [](const Crop& a, const Crop& b) { return a->RemainGatherDuration() < b->RemainGatherDuration(); });
    return;
  }
  // Being open decides first; growing time only orders crops within the same group. Ties keep
  // their earlier order because the sort is stable.
  std::stable_sort(shown.begin(), shown.end(), [&](const Crop& a, const Crop& b) {
    const bool closedA = IsClosed(*a, rules);
    const bool closedB = IsClosed(*b, rules);
    if (closedA != closedB) return !closedA;
    return a->MaxGatherDuration > b->MaxGatherDuration;
  });
}

}  // namespace UI::PrivateLand
