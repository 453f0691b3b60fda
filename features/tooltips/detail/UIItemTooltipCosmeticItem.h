#pragma once

#include <vector>

#include "engine/core/Ref.h"
#include "features/tooltips/detail/UIItemTooltipBaseItem.h"

namespace engine {
class SceneObject;
class Text;
class Transform;
}  // namespace engine

// The cosmetic stats of an item, one label per stat text.
class UIItemTooltipCosmeticItem : public UIItemTooltipBaseItem {
 public:
  static engine::SceneObject* Build(engine::Transform* parent, int labels = 3);

  void SetData(const KVNFCopyClass::InvenItem* item) override;

  engine::Ref<engine::Text> _richTextLabelTitle;
  std::vector<engine::Ref<engine::Text>> _richTextLabelValue;
};
