/*
 * Holds the widgets of a set heading and hands them to the owner that fills them.
 */
#pragma once

#include <vector>

#include "engine/core/Ref.h"
#include "features/tooltips/detail/UIItemTooltipBaseItem.h"

namespace engine {
class Image;
class SceneObject;
class Text;
}  // namespace engine

class UIItemTooltipPartsItem;

// The heading of a set with its part marks (filled by its owner).
class UIItemTooltipSetEffectItem : public UIItemTooltipBaseItem {
 public:
  const std::vector<engine::Ref<engine::Text>>& SetTexts() const { return setTexts; }
  const std::vector<engine::Ref<engine::Text>>& SetValueText() const { return setValueText; }
  // Empty until Awake has run, and also when acPartsIconParent is not set.
  const std::vector<engine::Ref<UIItemTooltipPartsItem>>& PartsIcons() const { return _partsIcons; }

  engine::Ref<engine::Text> acSetTitle;
  engine::Ref<engine::Image> acSetIcon;
  // Must be set before Awake, which searches it for the marks just once.
  engine::Ref<engine::SceneObject> acPartsIconParent;
  std::vector<engine::Ref<engine::Text>> setTexts;
  std::vector<engine::Ref<engine::Text>> setValueText;

 protected:
  void Awake() override;

 private:
  std::vector<engine::Ref<UIItemTooltipPartsItem>> _partsIcons;
};
