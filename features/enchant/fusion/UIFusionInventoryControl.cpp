/*
 * Wraps the item service's inventory list for use in the fusion window. The list calls back into
 * this control for filtering, and the control applies whichever filter the active tab has set at
 * that moment. Setup happens once, on the first Show or an earlier InitControl, and refreshing,
 * scrolling and reading the listed ids do nothing until then. Hiding keeps the setup for the next
 * Show.
 */
#include "features/enchant/fusion/UIFusionInventoryControl.h"

#include <algorithm>
#include <set>

#include "engine/core/SceneObject.h"
#include "engine/ui/ToggleGroup.h"
#include "net/connector/records/shared_items.pb.h"
#include "net/session/model/KVNFCopyClassInvenItem.h"
#include "services/InventoryBagType.h"
#include "services/InvenType.h"
#include "services/InventoryControlType.h"
#include "services/ItemsFace.h"
#include "ui/framework/UiParts.h"

namespace {

using Define::Inventory::kCharInven;
using CopyItem = InventoryControlSetup::Item;

// The list hands out copies; the tab's filter reads the records. The copies
// whose records it keeps stay, in order.
std::vector<CopyItem> KeepFiltered(std::vector<CopyItem> items, const UIFusionInventoryControl::Filter& filter) {
  // With no filter set the list passes through whole, null entries included.
  if (!filter) return items;
  std::vector<UIFusionInventoryControl::Item> records;
  for (const CopyItem& item : items) records.push_back(item ? std::make_shared<KVNF::InvenItem>(item->record()) : nullptr);
  std::set<std::int64_t> kept;
  for (const UIFusionInventoryControl::Item& record : filter(std::move(records))) {
    // Only ids are taken from the filter's answer, so its order has no effect: for items 5, 7, 9
    // and an answer of 9, 5 the list shows 5, 9.
    if (record) kept.insert(record->item().id());
  }
  // Null copies go too, as they have no id to match.
  std::erase_if(items, [&kept](const CopyItem& item) { return !item || !kept.contains(item->Id()); });
  return items;
}

}  // namespace

UIFusionInventoryControl* UIFusionInventoryControl::BuildTemplate(engine::SceneObject& root) {
  auto* control = root.AddComponent<UIFusionInventoryControl>();
  control->listRoot = UiParts::Rect(root.transform(), "listRoot");
  control->_toggleGroup = control->listRoot->AddComponent<engine::ToggleGroup>();
  // Lets the group have no icon chosen, so a chosen one can be switched off again.
  control->_toggleGroup->SetAllowSwitchOff(true);
  control->_inventoryControl =
      ItemsFace::Get().BuildInventoryControl(control->listRoot->transform(), "UIInventoryControl");
  return control;
}

const std::vector<InventorySubTabType>& UIFusionInventoryControl::InventorySubTabTypes() {
  using T = InventorySubTabType;
  // Built once and kept for the whole run, so the returned reference stays valid.
  static const std::vector<InventorySubTabType> kSubTabs{T::ALL, T::WEAPON, T::ARMOR, T::ACCESSORY};
  return kSubTabs;
}

void UIFusionInventoryControl::InitControl() {
  engine::SceneObject* control = _inventoryControl.Get();
  // The flag is set only when the list object exists, so a call made without it leaves setup open
  // for a later one.
  if (isInit_ || !control) return;
  isInit_ = true;
  const engine::Ref<UIFusionInventoryControl> self(this);
  InventoryControlSetup setup;
  setup.type = InventoryControlType::Fusion;
  setup.bagType = InventoryBagType::Costume;
  setup.toggleGroup = _toggleGroup.Get();
  setup.isActiveDisassembleButton = false;
  setup.isActiveItemExcludeButton = false;
  setup.isActiveSortButton = false;
  // The filter is read through the control at each call, not captured. A tab can change it after
  // setup, and a list that outlives this control gets its items back unfiltered.
  setup.filter = [self](std::vector<CopyItem> items) {
    UIFusionInventoryControl* list = self.Get();
    return list ? KeepFiltered(std::move(items), list->filter_) : items;
  };
  // Every listed costume can be offered; the filter already left out the rest.
  setup.visibleIcon = [](const CopyItem&) { return true; };
  ItemsFace& items = ItemsFace::Get();
  items.SetUpInventoryControl(*control, std::move(setup));
  items.SetInventoryControlSubTabs(*control, InventorySubTabTypes(), false, kCharInven);
}

std::int32_t UIFusionInventoryControl::InvenType() const { return Define::Inventory::kCostumeInven; }

// Only stores the filter; the icons follow at the next refresh, so call ManualUpdateListItem when
// the list is already on screen.
void UIFusionInventoryControl::SetFilterItemListEvent(Filter filter) { filter_ = std::move(filter); }

void UIFusionInventoryControl::SetTooltipPosition(const engine::Vector3& position) {
  if (engine::SceneObject* control = _inventoryControl.Get())
    ItemsFace::Get().SetInventoryControlTooltipPosition(*control, position);
}

// Setup comes first because the closing refresh is skipped without it. The refresh runs on every
// Show, so bag or filter changes made while hidden are picked up.
void UIFusionInventoryControl::Show() {
  InitControl();
  shown_ = true;
  sceneObject()->SetActive(true);
  if (engine::SceneObject* control = _inventoryControl.Get()) ItemsFace::Get().ShowInventoryControl(*control, true);
  ManualUpdateListItem();
}

void UIFusionInventoryControl::Hide() {
  shown_ = false;
  if (engine::SceneObject* control = _inventoryControl.Get()) ItemsFace::Get().ShowInventoryControl(*control, false);
  sceneObject()->SetActive(false);
}

// Frees whatever the tab's filter captured.
void UIFusionInventoryControl::OnDestroy() { filter_ = nullptr; }

void UIFusionInventoryControl::ManualUpdateListItem() {
  if (engine::SceneObject* control = _inventoryControl.Get(); control && isInit_)
    ItemsFace::Get().RefreshInventoryControl(*control);
}

void UIFusionInventoryControl::MoveScrollTo(int itemIndex) {
  if (engine::SceneObject* control = _inventoryControl.Get(); control && isInit_)
    ItemsFace::Get().ScrollInventoryControlTo(*control, itemIndex);
}

// Reads what the list holds now, after filtering. Empty before setup; null entries are left out,
// so a position here can differ from the list's own index.
std::vector<std::int64_t> UIFusionInventoryControl::ListedIds() const {
  std::vector<std::int64_t> ids;
  engine::SceneObject* control = _inventoryControl.Get();
  if (!control || !isInit_) return ids;
  for (const CopyItem& item : ItemsFace::Get().InventoryControlItems(*control)) {
    if (item) ids.push_back(item->Id());
  }
  return ids;
}
