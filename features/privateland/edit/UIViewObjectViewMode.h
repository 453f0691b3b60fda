#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

class SceneObjectFilterData;

namespace engine {
class Button;
class Image;
class Transform;
}  // namespace engine

namespace UI::PrivateLand::Editing {

// One filter tab of the edit panel's lists: its icon and its filter row
// (the first tab holds every item, the last the bookmarked ones).
class UIViewObjectViewMode : public engine::Behaviour {
 public:
  using Row = std::shared_ptr<const SceneObjectFilterData>;

  static UIViewObjectViewMode* Build(engine::Transform* parent, int index);

  UIViewObjectViewMode* Set(const Row& row);
  const Row& ViewMode() const { return _viewMode; }
  // The row's filter icon on `image`, at its native size.
  static void ShowFilterIcon(engine::Image* image, const SceneObjectFilterData& row);
  // The row's item types; none for the tab of every item.
  static std::vector<std::string> ItemTypes(const SceneObjectFilterData& row);

  engine::Ref<engine::Button> _button;
  engine::Ref<engine::Image> _imageIcon;

 private:
  Row _viewMode;
};

}  // namespace UI::PrivateLand::Editing
