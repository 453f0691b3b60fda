/*
 * Declares a tooltip section made of a title label and a body label, filled from one item's data.
 */
#pragma once

#include "engine/core/Ref.h"
#include "features/tooltips/detail/UIItemTooltipBaseItem.h"

namespace engine {
class SceneObject;
class Text;
class Transform;
}  // namespace engine

// The item's description text.
class UIItemTooltipDescItem : public UIItemTooltipBaseItem {
 public:
  // The section comes back inactive; SetData shows it.
  static engine::SceneObject* Build(engine::Transform* parent);

  void SetData(const KVNFCopyClass::InvenItem* item) override;

  engine::Ref<engine::Text> acDescTitle;
  engine::Ref<engine::Text> acDescText;
};
