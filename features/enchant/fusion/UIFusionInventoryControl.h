#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "services/InvenType.h"

namespace engine {
class SceneObject;
}
namespace KVNF {
class InvenItem;
}

// The fusion window's item list: the costumes of the costume inventory
// that the active costume tab's filter keeps, one icon each in inventory
// order. A touch on an icon offers the item to the tab. The list redraws
// itself when the inventory it shows changes.
class UIFusionInventoryControl : public engine::Behaviour {
 public:
  using Item = std::shared_ptr<KVNF::InvenItem>;
  using Filter = std::function<std::vector<Item>(std::vector<Item>)>;

  static UIFusionInventoryControl* BuildTemplate(engine::SceneObject& root);

  engine::Ref<engine::SceneObject> listRoot;

  void SetFilterItemListEvent(Filter filter) { filter_ = std::move(filter); }
  void SetTouchItemEvent(std::function<void(std::int64_t itemId)> onTouch) { onTouch_ = std::move(onTouch); }
  void Show();
  void Hide();
  bool IsShow() const { return shown_; }
  int InvenType() const { return Define::Inventory::kCostumeInven; }
  // Filters the inventory again and redraws the icons.
  void ManualUpdateListItem();
  const std::vector<std::int64_t>& ListedIds() const { return listed_; }
  // A touch on the listed item of that id; false when it is not listed.
  bool Touch(std::int64_t itemId);

 protected:
  void OnDestroy() override;

 private:
  Filter filter_;
  std::function<void(std::int64_t)> onTouch_;
  std::vector<std::int64_t> listed_;
  std::vector<engine::Ref<engine::SceneObject>> icons_;
  bool shown_ = false;
};
