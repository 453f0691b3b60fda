#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

class SceneObjectFilterData;

namespace engine {
class Image;
class SceneObject;
class Transform;
}  // namespace engine

namespace Core::UI::View::Element {
class ElementToggle;
class ElementToggleGroup;
}  // namespace Core::UI::View::Element

namespace UI::PrivateLand::Editing {

// One filter tab of the edit panel's lists: its icon and its filter row
// (the first tab holds every item, the last the bookmarked ones). The tabs
// of a list are one single-select toggle group: a tab reports only when it
// turns on, and the tab that is on cannot be pressed again.
class UIViewObjectViewMode : public engine::Behaviour {
 public:
  using Row = std::shared_ptr<const SceneObjectFilterData>;

  static UIViewObjectViewMode* Build(engine::Transform* parent, int index);
  // The single-select group over the tabs under `root`, found anew; a tab
  // turning on runs `onTurnOn` with its index, with the tab sound.
  static Core::UI::View::Element::ElementToggleGroup* Group(engine::SceneObject& root,
                                                            std::function<void(int)> onTurnOn);
  // Turns the tab on and raises its change, as a tap on it would.
  static void Select(Core::UI::View::Element::ElementToggleGroup* group, int index);

  UIViewObjectViewMode* Set(const Row& row);
  const Row& ViewMode() const { return _viewMode; }
  // The row's filter icon on `image`, at its native size.
  static void ShowFilterIcon(engine::Image* image, const SceneObjectFilterData& row);
  // The row's item types; none for the tab of every item.
  static std::vector<std::string> ItemTypes(const SceneObjectFilterData& row);

  engine::Ref<Core::UI::View::Element::ElementToggle> _toggle;
  engine::Ref<engine::Image> _imageIcon;

 private:
  Row _viewMode;
};

}  // namespace UI::PrivateLand::Editing
