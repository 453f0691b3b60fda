#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Outline.h"
#include "engine/ui/RichTextLabel.h"
#include "engine/ui/Shadow.h"
#include "engine/ui/Text.h"

// A button with an active and an inactive look: shown objects and the
// colours of its texts, images and their outlines and shadows. The look
// follows the Normal and Disabled states by itself unless told not to.
class ButtonCustom : public engine::Button {
 public:
  enum class COLOR_TYPE : std::int32_t { Text = 0, RichText = 1, Image = 2, TextAndImage = 3, RichTextAndImage = 4 };

  template <class T>
  struct Target {
    engine::Ref<T> target;
    engine::Color activeColor = engine::Color::White();
    engine::Color inactiveColor = engine::Color::White();
  };

  bool _isUseColor = false;
  bool _isAutoActiveObject = true;
  engine::Ref<engine::SceneObject> _activeObject;
  engine::Ref<engine::SceneObject> _inactiveObject;
  std::vector<Target<engine::Text>> _targetTextList;
  std::vector<Target<engine::RichTextLabel>> _targetRichTextLabelList;
  std::vector<Target<engine::Outline>> _targetTextOutlineList;
  std::vector<Target<engine::Shadow>> _targetTextShadowList;
  std::vector<Target<engine::Image>> _targetImageList;
  std::vector<Target<engine::Outline>> _targetImageOutlineList;
  std::vector<Target<engine::Shadow>> _targetImageShadowList;
  COLOR_TYPE _colorType = COLOR_TYPE::Text;

  void SetButtonState(bool isActive);

 protected:
  void DoStateTransition(SelectionState state, bool instant) override;
};
