#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Ref.h"
#include "features/tooltips/detail/UIItemTooltipBaseItem.h"

namespace engine {
class SceneObject;
class Text;
class Transform;
}  // namespace engine

namespace KVNF {
class InvenItem;
}

namespace Core::UI::View::Element {
class ElementToggle;
}

// The set's name with the number of worn parts, and one mark per slot of
// the set that is on when a worn part fills it.
class UIItemTooltipEquipSetEffectSlot : public UIItemTooltipBaseItem {
 public:
  static constexpr int kSlots = 9;
  static engine::SceneObject* Build(engine::Transform* parent);

  void SetData(const KVNFCopyClass::InvenItem* item) override;
  int GetEquipSetItemCount() const { return _equipSetItemCount; }

  engine::Ref<engine::Text> _richTextLabelSetEffectTitle;
  std::vector<engine::Ref<Core::UI::View::Element::ElementToggle>> _elementToggleSlot;

 private:
  int _targetSetEffectKey = 0;
  int _equipSetItemCount = 0;
  std::vector<std::shared_ptr<KVNF::InvenItem>> _equipSetItem;
};
