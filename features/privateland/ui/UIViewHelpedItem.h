#pragma once

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "features/privateland/ui/UIViewPrivateLandHelped.h"

namespace engine {
class RichTextLabel;
class SceneObject;
class Transform;
}  // namespace engine

namespace UI::Common::PopupWindow {

class UIViewHelper;

// One day of the helped log: the day and a line per helping player, with
// the separator after the last line.
class UIViewHelpedItem : public engine::Behaviour {
 public:
  static UIViewHelpedItem* Build(engine::Transform* parent);
  void Set(const UIViewPrivateLandHelped::HelpedData& data);
  const std::vector<engine::Ref<UIViewHelper>>& Lines() const { return _lines; }

  engine::Ref<engine::RichTextLabel> _day;
  engine::Ref<engine::SceneObject> _separator;

 private:
  std::vector<engine::Ref<UIViewHelper>> _lines;
};

}  // namespace UI::Common::PopupWindow
