#pragma once

#include "data/rows/GameHousingThemeData.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace engine {
class Image;
class RichTextLabel;
class SceneObject;
class Transform;
}  // namespace engine

namespace Core::UI::View::Element {
class ElementToggle;
}

namespace UI::PrivateLand {

// One furniture theme in the theme filter: a toggle with its icon and name.
class UIViewObjectFilterItem : public engine::Behaviour {
 public:
  static UIViewObjectFilterItem* Build(engine::Transform* parent);
  void SetData(const GameHousingThemeData& data);
  int ThemeKey() const { return _themeKey; }

  engine::Ref<Core::UI::View::Element::ElementToggle> _toggle;
  engine::Ref<engine::Image> _icon;
  engine::Ref<engine::RichTextLabel> _name;

 private:
  int _themeKey = 0;
};

}  // namespace UI::PrivateLand
