#pragma once

#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace engine {
class RichTextLabel;
class SceneObject;
class Transform;
}  // namespace engine

namespace UI::Common::PopupWindow {

// One helping player's line in a day of the helped log: the time, the
// player's name and the crop helped.
class UIViewHelper : public engine::Behaviour {
 public:
  static UIViewHelper* Build(engine::Transform* parent);
  void Set(const std::string& time, const std::string& helperName, const std::string& cropName);

  engine::Ref<engine::RichTextLabel> _time, _nickname, _crop;
};

}  // namespace UI::Common::PopupWindow
