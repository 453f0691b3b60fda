#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

class GameQuickMenuData;

namespace engine {
class HorizontalLayoutGroup;
class SceneObject;
class Transform;
}  // namespace engine

namespace UI::HUD::Menu {

class UIViewQuickMenuButton;

// One line of the quick menu: three cells across, its buttons taken from
// the line's own pool and given back before it is filled again.
class UIViewQuickMenuLine : public engine::Behaviour {
 public:
  static constexpr const char* kTemplateName = "UIViewQuickMenuLine";
  static constexpr int kHorizontalCount = 3;

  // A line row (with its list item) under `parent`.
  static engine::SceneObject* Build(engine::Transform* parent);

  UIViewQuickMenuLine* Set(const std::vector<std::shared_ptr<const GameQuickMenuData>>& data, float width);

  float cellSize() const { return _cellSize; }
  // The buttons shown, in row order.
  const std::vector<engine::Ref<UIViewQuickMenuButton>>& buttons() const { return _shown; }

  engine::Ref<engine::HorizontalLayoutGroup> _layout;

 private:
  UIViewQuickMenuButton* Pop();

  int _horizontalCount = kHorizontalCount;
  float _cellSize = 0.0f;
  std::vector<std::shared_ptr<const GameQuickMenuData>> _data;
  std::vector<engine::Ref<UIViewQuickMenuButton>> _idle;
  std::vector<engine::Ref<UIViewQuickMenuButton>> _shown;
};

}  // namespace UI::HUD::Menu
