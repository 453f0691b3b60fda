#pragma once

#include <functional>
#include <memory>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RichTextLabel.h"

namespace UI::Message {

class DataUIMessageLeft;

// One row of the left gain list: it appears, climbs at the list's speed
// factor, fades near the top and hands itself back when the climb ends.
class UIMessageLeftItem : public engine::Behaviour {
 public:
  static void BuildTemplate(engine::SceneObject& root);

  UIMessageLeftItem* Set(const std::shared_ptr<DataUIMessageLeft>& data, std::function<float()> onSpeed,
                         std::function<void(UIMessageLeftItem*)> onEnd);
  // The row has climbed its own height plus the spacing.
  bool IsHeightOverDistance() const;
  float MoveDistance() const { return _moveDistance; }

  engine::Ref<engine::CanvasGroup> _canvasGroup;
  engine::Ref<engine::SceneObject> _sceneObjectTierStar;
  engine::Ref<engine::RichTextLabel> _richTextLabelTier;
  engine::Ref<engine::Image> _imageItemIcon;
  engine::Ref<engine::RichTextLabel> _richTextLabelMessage;

  float _moveDuration = 3.0f;
  float _moveMaxHeight = 455.0f;
  float _space = 30.0f;
  float _appearScaleDuration = 0.4f;
  float _appearAlphaDuration = 0.5f;
  float _disappearStartRate = 0.8f;
  float _disappearAlphaMinDuration = 0.2f;

 protected:
  void OnDisable() override;

 private:
  engine::Routine Animate();
  void End();

  float _moveDistance = 0.0f;
  float _speedMax = 0.0f;
  std::function<float()> _onSpeed;
  std::function<void(UIMessageLeftItem*)> _onEnd;
  engine::RoutineHandle _routine;
};

}  // namespace UI::Message
