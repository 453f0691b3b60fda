#pragma once

#include <vector>

#include "engine/core/Ref.h"
#include "features/tooltips/detail/UIItemTooltipBaseItem.h"

namespace engine {
class Image;
class SceneObject;
class Text;
class Transform;
}  // namespace engine

class UIItemTooltipAbilityItem;

// The collection preview of an item: its main and inherent stats as rows
// with their ranges, and how many random sub-options registering it makes.
class UIItemTooltipCollectionItem : public UIItemTooltipBaseItem {
 public:
  static constexpr int kPoolSize = 5;
  static engine::SceneObject* Build(engine::Transform* parent);

  void SetData(const KVNFCopyClass::InvenItem* item) override;
  // The rows in use, in sibling order.
  std::vector<UIItemTooltipAbilityItem*> ActiveRows() const;

  engine::Ref<engine::SceneObject> UIAbilityTableRowItemMain;
  engine::Ref<engine::Image> PanelSubItem;
  engine::Ref<engine::Text> TextSubDesc;

 protected:
  void Awake() override;

 private:
  UIItemTooltipAbilityItem* TakeRow();

  std::vector<engine::Ref<UIItemTooltipAbilityItem>> _uiAbilltyPool;
  std::vector<engine::Ref<UIItemTooltipAbilityItem>> _activeRows;
};
