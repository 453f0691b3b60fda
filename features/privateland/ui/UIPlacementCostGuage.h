#pragma once

#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace engine {
class Image;
class RichTextLabel;
class SceneObject;
class Slider;
class Transform;
}  // namespace engine

namespace Core::UI::View::Element {
class ElementAlphaAnimation;
class ElementSaveColor;
}  // namespace Core::UI::View::Element

namespace Data::PrivateLand {
struct DataPlacementCost;
}

namespace UI::PrivateLand {

// One placement-cost gauge of the land HUD: the stored cost against its
// maximum, and the cost in use with the unsaved edits; while the two
// differ the value shows the difference and the fill blinks.
class UIPlacementCostGuage : public engine::Behaviour {
 public:
  // A gauge built under `parent` (inactive: a pool's template).
  static UIPlacementCostGuage* Build(engine::Transform* parent);
  // Nothing for a missing cost.
  UIPlacementCostGuage* Set(const Data::PrivateLand::DataPlacementCost* placement_cost);
  // "{0} / {1}" when the values agree, else the stored value with the signed
  // difference and the maximum.
  static std::string ValueText(int value, int realTime, int max);

  engine::Ref<engine::Slider> _sliderConfirm, _sliderRealTime;
  engine::Ref<engine::Image> _icon;
  engine::Ref<engine::RichTextLabel> _value;
  engine::Ref<Core::UI::View::Element::ElementSaveColor> _fillColor;
  engine::Ref<Core::UI::View::Element::ElementAlphaAnimation> _fillAlpha;
};

}  // namespace UI::PrivateLand
