#pragma once

#include <cstdint>
#include <functional>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace engine {
class SceneObject;
class Text;
class Transform;
}  // namespace engine

namespace KVNF {
class Production_Cost;
}

// A cell of a material a craft gives back: the item of the cost's key
// drawn from its row alone, its amount beside it. A touch opens the item's
// tooltip beside the icon, kept inside the contents canvas.
class UIMakingReturnMaterial : public engine::Behaviour {
 public:
  // Where the tooltip stands from the icon, in anchored units.
  static constexpr float kTooltipOffsetX = 200.0f;
  static constexpr float kTooltipOffsetY = 50.0f;

  // A cell's object under `parent`.
  static engine::SceneObject* Build(engine::Transform* parent);

  void Set(const KVNF::Production_Cost& cost);
  void OnClick();

  // Told after the tooltip opened, with the cell's item key.
  std::function<void(int itemKey)> onClick;

  int ItemKey() const { return itemKey_; }
  engine::SceneObject* IconSlot() const { return iconSlot_.Get(); }
  engine::Text* AmountText() const { return amountLabel_.Get(); }

 private:
  engine::Ref<engine::SceneObject> iconSlot_;
  engine::Ref<engine::Text> amountLabel_;
  int itemKey_ = 0;
  bool hasItem_ = false;
};
