#pragma once

#include "engine/core/Ref.h"

namespace engine {
class LayoutElement;
class RectTransform;
class RichTextLabel;
class SceneObject;
class ScrollRect;
}  // namespace engine

struct RewardGridTemplate;

// The titled reward grid's parts as a reward panel holds them (set in its
// template): the title, the subtitle with its label, the scroll frame with
// its layout element, the scroll rect and the hidden cell template.
class RewardGridFields {
 public:
  engine::Ref<engine::RichTextLabel> _labelTitle;
  engine::Ref<engine::SceneObject> _sceneObjectSubTitle;
  engine::Ref<engine::RichTextLabel> _labelSubTitle;
  engine::Ref<engine::RectTransform> _scrollViewFrame;
  engine::Ref<engine::LayoutElement> _layoutElement;
  engine::Ref<engine::ScrollRect> _scrollRect;
  engine::Ref<engine::SceneObject> _rewardCellTemplate;

  // Takes the parts of a grid its template built.
  void TakeGrid(const RewardGridTemplate& grid);
};
