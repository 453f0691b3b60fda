#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"
#include "services/InventorySubTabType.h"

namespace engine {
class SceneObject;
class ToggleGroup;
}  // namespace engine
namespace KVNF {
class InvenItem;
}

// The fusion window's item list: the items' inventory list set up for the
// fusion over the costume bag (no sort, disassemble or exclude button; the
// bag's equipment sub-tabs, none chosen at start; every icon usable),
// showing what the active costume tab's filter keeps. A touch on an icon
// opens its fusion tooltip, whose move button (or a double touch) hands the
// costume to the fusion and whose cancel button takes a registered one out.
class UIFusionInventoryControl : public engine::Behaviour {
 public:
  using Item = std::shared_ptr<KVNF::InvenItem>;
  using Filter = std::function<std::vector<Item>(std::vector<Item>)>;

  static UIFusionInventoryControl* BuildTemplate(engine::SceneObject& root);

  engine::Ref<engine::SceneObject> listRoot;
  // The items' inventory list (UIInventoryControl) under listRoot.
  engine::Ref<engine::SceneObject> _inventoryControl;
  // The group the list's icons join.
  engine::Ref<engine::ToggleGroup> _toggleGroup;

  // The sub-tabs the list offers.
  static const std::vector<InventorySubTabType>& InventorySubTabTypes();

  // Once: the list set up for the fusion over the costume bag.
  void InitControl();
  // The costume tab's filter of the costume bag.
  void SetFilterItemListEvent(Filter filter);
  // Where the list's tooltips open.
  void SetTooltipPosition(const engine::Vector3& position);
  void Show();
  void Hide();
  bool IsShow() const { return shown_; }
  // Filters the bag again and redraws the icons.
  void ManualUpdateListItem();
  // The grid scrolled to show the item at that index.
  void MoveScrollTo(int itemIndex);
  // The ids of the items the list shows, in order.
  std::vector<std::int64_t> ListedIds() const;
  // The inventory the list shows: the costumes' bag.
  std::int32_t InvenType() const;

 protected:
  void OnDestroy() override;

 private:
  Filter filter_;
  bool shown_ = false;
  bool isInit_ = false;
};
