#pragma once

#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace engine {
class Image;
class SceneObject;
}  // namespace engine

namespace Core::UI::View::Element {
class ElementSaveColor;
class ElementToggle;
}  // namespace Core::UI::View::Element

namespace UI::Servant {

// One value's icon toggle of a servant filter group; its icon is lit while
// the toggle is on.
class UIViewFilterItem : public engine::Behaviour {
 public:
  static UIViewFilterItem* BuildTemplate(engine::SceneObject& root);

  engine::Ref<Core::UI::View::Element::ElementToggle> _toggle;
  engine::Ref<engine::Image> _icon;
  engine::Ref<Core::UI::View::Element::ElementSaveColor> _iconColor;
  std::string FilterValue;

  UIViewFilterItem* Set(const std::string& value, const std::string& iconPath);
  // 0 lit (on), 1 dimmed (off).
  int ColorIndex() const { return _colorIndex; }

 private:
  void SetColor(bool isOn);

  int _colorIndex = 1;
};

}  // namespace UI::Servant
