#pragma once

#include <functional>

namespace engine {
class LayoutElement;
class RectTransform;
class RichTextLabel;
class SceneObject;
class ScrollRect;
}  // namespace engine

// The titled reward grid the reward panels' templates carry: the title, the
// subtitle with its label, the scroll frame with its layout element, the
// scroll rect over its content and the hidden cell template in it.
struct RewardGridTemplate {
  engine::RichTextLabel* labelTitle = nullptr;
  engine::SceneObject* sceneObjectSubTitle = nullptr;
  engine::RichTextLabel* labelSubTitle = nullptr;
  engine::RectTransform* scrollViewFrame = nullptr;
  engine::LayoutElement* layoutElement = nullptr;
  engine::ScrollRect* scrollRect = nullptr;
  engine::SceneObject* rewardCellTemplate = nullptr;

  // Builds the grid's children under `parent`; `buildCell` fills the cell
  // template before it is hidden.
  static RewardGridTemplate Build(engine::SceneObject& parent,
                                  const std::function<void(engine::SceneObject& cell)>& buildCell);
};
