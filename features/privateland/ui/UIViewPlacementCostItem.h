#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace engine {
class Image;
class RichTextLabel;
class Slider;
class Transform;
}  // namespace engine

namespace Core::UI::View::Element {
class ElementSaveColor;
}

namespace KVNF {
class PrivateStage_Default_Info_Cost;
}

namespace UI::PrivateLand {

// One placement-cost row of the information tab: the cost type's name and
// icon, and the cost in use against its maximum.
class UIViewPlacementCostItem : public engine::Behaviour {
 public:
  static UIViewPlacementCostItem* Build(engine::Transform* parent);
  void Set(const KVNF::PrivateStage_Default_Info_Cost& cost);

  engine::Ref<engine::RichTextLabel> _name, _value;
  engine::Ref<engine::Slider> _slider;
  engine::Ref<engine::Image> _icon;
  // The slider's fill, coloured by the cost type's `sort`.
  engine::Ref<Core::UI::View::Element::ElementSaveColor> _fillColor;
};

}  // namespace UI::PrivateLand
