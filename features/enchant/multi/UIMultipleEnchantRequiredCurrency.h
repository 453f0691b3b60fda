#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace engine {
class SceneObject;
}

// The gold and materials of the multi-level enchant, one cell per item
// key: its icon and an amount, white while covered and red when not. The
// selection shows the totals, the run what is left of them. A touch on a
// cell shows the item in the twin tooltip.
class UIMultipleEnchantRequiredCurrency : public engine::Behaviour {
 public:
  struct Cell {
    std::int32_t itemKey = 0;
    std::int64_t amount = 0;
    bool enough = false;
  };

  static UIMultipleEnchantRequiredCurrency* BuildTemplate(engine::SceneObject& root);

  void Refresh(const std::vector<Cell>& cells);
  // The amounts' texts, in the cells' order.
  std::vector<std::string> AmountTexts() const;

 private:
  static void OpenItemTooltip(const engine::Ref<engine::SceneObject>& cell, std::int32_t itemKey);

  std::vector<engine::Ref<engine::SceneObject>> cells_;
};
