#pragma once

#include <vector>

#include "engine/core/Ref.h"
#include "engine/ui/RecyclingListItem.h"
#include "features/privateland/ui/UIViewPrivateLandHelped.h"

namespace engine {
class RichTextLabel;
class SceneObject;
class Transform;
}  // namespace engine

namespace UI::Common::PopupWindow {

class UIViewHelper;

// One day of the helped log, a row of its recycling list: the day and a
// line per helping player, with the separator after the last line; its
// height follows its lines.
class UIViewHelpedItem : public engine::RecyclingListItem {
 public:
  static constexpr const char* kTemplateName = "UIViewHelpedItem";
  static engine::SceneObject* Build(engine::Transform* parent);
  void Set(const UIViewPrivateLandHelped::HelpedData& data);
  const std::vector<engine::Ref<UIViewHelper>>& Lines() const { return _lines; }

  engine::Ref<engine::RichTextLabel> _day;
  engine::Ref<engine::SceneObject> _separator;

 private:
  std::vector<engine::Ref<UIViewHelper>> _lines;
};

}  // namespace UI::Common::PopupWindow
