#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "ui/framework/UICommonScrollView.h"

namespace engine {
class SceneObject;
class ScrollRect;
}  // namespace engine
class UIInvenItem;

// The gold and materials of the multi-level enchant, a horizontal list of
// one cell per item key: its icon and an amount, white while covered and
// red when not. The selection shows the totals, the run what is left of
// them. A touch on a cell shows the item in the twin tooltip. The list is
// made once the widget is active; entries given before then are shown once
// it exists.
class UIMultipleEnchantRequiredCurrency : public engine::Behaviour {
 public:
  struct Cell {
    std::int32_t itemKey = 0;
    std::int64_t amount = 0;
    bool enough = false;
  };

  static UIMultipleEnchantRequiredCurrency* BuildTemplate(engine::SceneObject& root);

  void Refresh(const std::vector<Cell>& cells);
  // The amounts' texts of the shown cells, in the list's order.
  std::vector<std::string> AmountTexts() const;
  // The shown cell of entry `index`; none when it is not shown.
  UIInvenItem* ShownCell(int index) const;

 protected:
  void OnEnable() override;

 private:
  static engine::SceneObject* BuildCell(engine::Transform* parent);
  static void OpenItemTooltip(const engine::Ref<engine::SceneObject>& cell, std::int32_t itemKey);
  void MakeList();
  void OnUpdateCell(int index, UIInvenItem* cell);

  engine::Ref<engine::ScrollRect> _itemScrollViewRect;
  engine::Ref<UIInvenItem> _uiItemScrollViewItem;
  std::unique_ptr<UICommonScrollView<UIInvenItem>> _scrollView;
  std::vector<Cell> entries_;
};
