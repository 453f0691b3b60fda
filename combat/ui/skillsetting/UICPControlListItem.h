#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace engine {
class Button;
class Image;
class RichTextLabel;
class SceneObject;
}  // namespace engine

// The references of a CP control row of the skill screen's template: icon,
// name, level-up button and its texts, the value before and after, the
// required points and condition, and the notice. The row itself has no
// behaviour.
class UICPControlListItem : public engine::Behaviour {
 public:
  engine::Ref<engine::Image> acCPControlIcon;
  engine::Ref<engine::RichTextLabel> acCPControlName;
  engine::Ref<engine::Button> acCPControlLevelUpButton;
  engine::Ref<engine::SceneObject> acCPControlDisableBg;
  engine::Ref<engine::RichTextLabel> acCPControlLevelUpButtonText;
  engine::Ref<engine::RichTextLabel> acBfText;
  engine::Ref<engine::RichTextLabel> acAfText;
  engine::Ref<engine::RichTextLabel> acLevelText;
  engine::Ref<engine::Image> acReqPointIcon;
  engine::Ref<engine::RichTextLabel> acReqPointText;
  engine::Ref<engine::RichTextLabel> acReqConditionText;
  engine::Ref<engine::SceneObject> acCPViewArea;
  engine::Ref<engine::SceneObject> _effacCPControlLevelUpButton;
  engine::Ref<engine::SceneObject> acCPControlLevelUpNotice;
  bool _isAbleBtnClick = false;
  bool _isAbleEffect = false;
};
