#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace engine {
class Image;
class Transform;
}  // namespace engine

namespace UI::PrivateLand::Editing {

// A filter tab icon chosen by the filter row's index. The edit panel's own
// tabs take their rows (UIViewObjectViewMode); a template may hold this one.
class UIViewObjectFiter : public engine::Behaviour {
 public:
  static UIViewObjectFiter* Build(engine::Transform* parent);

  // Shows the icon of the filter row at `index`; a row without an icon
  // leaves the picture as it was.
  UIViewObjectFiter* Set(int index);
  int ObjectFilterKey() const { return _objectFilterKey; }

  engine::Ref<engine::Image> _imageIcon;

 private:
  int _objectFilterKey = 0;
};

}  // namespace UI::PrivateLand::Editing
