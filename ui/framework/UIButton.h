#pragma once

#include <vector>

#include "engine/assets/Sprite.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

// A button whose child images and texts follow the alpha of its colour tint
// in the normal and disabled states, and which shows its normal sprite
// while interactable and its disabled sprite while not (when both are set).
class UIButton : public engine::Button {
 public:
  bool _isColorTintChildAlpha = false;
  engine::Ref<engine::Sprite> _normalBtnSprite;
  engine::Ref<engine::Sprite> _disableBtnSprite;

 protected:
  void OnEnable() override;
  void DoStateTransition(SelectionState state, bool instant) override;

 private:
  void ApplyStateSprite(bool interactable);

  std::vector<engine::Ref<engine::Image>> _childImages;
  std::vector<engine::Ref<engine::Text>> _childTexts;
};
