/*
 * Accepts tooltip requests without opening anything, and answers queries as if no tooltip were up.
 * TooltipsFace::Null supplies the shared instance, and the overrides note their call in absent_
 * before returning. Requests leave no trace that a later query could see, so showing a tooltip and
 * then asking whether it is shown still gives false. Grid tooltips follow another path: the
 * factory yields no manager, and the grid operations need a reference to one.
 */
#include "services/NullTooltips.h"

TooltipsFace& TooltipsFace::Null() {
  // The local static is created on first use and shared by all callers, so they also share its
  // absent_ member.
  static NullTooltips instance;
  return instance;
}

void NullTooltips::SetTooltipPosition(const engine::Vector3& /*position*/) { absent_.Note(); }

void NullTooltips::ClearTooltipPosition() { absent_.Note(); }

void NullTooltips::HideAllTooltip() { absent_.Note(); }

void NullTooltips::HideSingleTooltip() { absent_.Note(); }

void NullTooltips::HideTwinTooltip() { absent_.Note(); }

void NullTooltips::ShowItemSummary(int /*itemKey*/) { absent_.Note(); }

// The comma operator runs Note first, drops its result and returns the value on the right;
// swapping the two would change what is returned.
bool NullTooltips::IsSingleTooltipShow() { return absent_.Note(), false; }

// The nullptr becomes an empty std::function. Calling it would throw std::bad_function_call, so
// the receiver has to test it before invoking it.
std::function<void()> NullTooltips::SingleTooltipEquipButtonAction() { return absent_.Note(), nullptr; }

bool NullTooltips::IsTwinTooltipShow() { return absent_.Note(), false; }

void NullTooltips::InputTwinTooltipEquipButton() { absent_.Note(); }

void NullTooltips::ShowItemIconTwinTooltip(const ItemIconTooltipRequest& /*request*/) { absent_.Note(); }

void NullTooltips::ShowItemIconSingleTooltip(const ItemIconTooltipRequest& /*request*/) { absent_.Note(); }

bool NullTooltips::OpenGridTooltip(InventoryTooltipManager& /*manager*/, const GridTooltipRequest& /*request*/) {
  absent_.Note();
  // Tells the caller that no tooltip opened; neither the manager nor the request is touched.
  return false;
}

// Without tooltips no service exists, so the operations below are never
// reached with one.
std::shared_ptr<InventoryTooltipManager> NullTooltips::CreateGridTooltipManager(int /*controlType*/,
                                                                                std::function<void()> /*toggleAllOff*/) {
  // The toggleAllOff callback is not stored or run; it is destroyed with the parameter, along with
  // anything it captured.
  absent_.Note();
  return nullptr;
}
void NullTooltips::SetGridTooltipInvenType(InventoryTooltipManager&, int) { absent_.Note(); }
void NullTooltips::SetGridTooltipPosition(InventoryTooltipManager&, const engine::Vector3&) { absent_.Note(); }
void NullTooltips::SetGridTooltipSettings(InventoryTooltipManager&, const GridTooltipSettings&) { absent_.Note(); }
// Gives 0 whatever was set before, because SetGridTooltipEquipMode does not keep its value:
// setting 2 and reading back yields 0.
int NullTooltips::GridTooltipEquipMode(InventoryTooltipManager&) { return absent_.Note(), 0; }
void NullTooltips::SetGridTooltipEquipMode(InventoryTooltipManager&, int) { absent_.Note(); }
void NullTooltips::GridControlHideTooltip(InventoryTooltipManager&, int, int, bool) { absent_.Note(); }
void NullTooltips::HideGridTooltip(InventoryTooltipManager&) { absent_.Note(); }
void NullTooltips::HideAllGridTooltips(InventoryTooltipManager&) { absent_.Note(); }
void NullTooltips::CleanupGridTooltip(InventoryTooltipManager&) { absent_.Note(); }
