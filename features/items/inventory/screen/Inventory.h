#pragma once

#include <optional>

#include "net/session/model/BaseNode.h"

namespace Shortcut::Inventory {

struct InventoryParam : Core::Shortcut::IValue {
  bool IsOpenOrClose = false;
  std::optional<int> Tab;
};

// The inventory shortcut of menus, alarms and keys: opening pushes the
// inventory screen onto the contents top bar (on the category given by
// SetTab), closing closes it while the top bar shows it. A pooled node:
// its end drops the parameters, so every use starts closed and without a
// category.
class Inventory : public Core::Shortcut::BaseNode<Inventory, InventoryParam> {
 public:
  using Param = InventoryParam;

  Inventory& Open();
  Inventory& Close();
  Inventory& SetTab(int tab_index);
  static bool IsOpen();

 protected:
  engine::Routine OnProcess() override;
  void OnEnd() override;
};

}  // namespace Shortcut::Inventory
