#pragma once

#include "ui/framework/tween/TweenerAttachTemplate.h"

// The attach step for UI: the copy's anchored position becomes (to_.x, to_.y).
class TweenerAttachTemplateUI : public TweenerAttachTemplate {
 protected:
  void Place(engine::SceneObject& made) override;
};
