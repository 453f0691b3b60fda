/*
 * Collects the wanted state through chained setters and carries it out in OnProcess, with opening
 * put off until the servant list has answered.
 */
#include "features/items/inventory/screen/Inventory.h"

#include <any>
#include <vector>

#include "features/items/inventory/screen/UIInventoryPanel.h"
#include "services/ServantsFace.h"

namespace Shortcut::Inventory {

Inventory& Inventory::Open() {
  value().IsOpenOrClose = true;
  return *this;
}

Inventory& Inventory::Close() {
  value().IsOpenOrClose = false;
  return *this;
}

Inventory& Inventory::SetTab(int tab_index) {
  value().Tab = tab_index;
  return *this;
}

bool Inventory::IsOpen() { return UIInventoryPanel::IsOpen(); }

engine::Routine Inventory::OnProcess() {
  const Param& p = value();
  if (p.IsOpenOrClose) {
    std::vector<std::any> paramArray;
    // An unset tab leaves the list empty, while SetTab(0) passes one entry, 0. The callback copies
    // the list because OnEnd may drop the parameters first.
    if (p.Tab) paramArray.emplace_back(*p.Tab);
    // The screen's servant parts read the character's own servants: it opens
    // once they are known.
    ServantsFace::Get().SendServantListOwned([paramArray] { UIInventoryPanel::Open(paramArray); });
  } else {
    UIInventoryPanel::Close();
  }
  return {};
}

void Inventory::OnEnd() { _value.reset(); }

}  // namespace Shortcut::Inventory
