#pragma once

#include <string>

#include "engine/core/Ref.h"
#include "features/tutorials/directing/DirectingUICore.h"

namespace engine {
class Image;
class RawImage;
class RichTextLabel;
class SceneObject;
class Transform;
}  // namespace engine

// What the opening directings (a package, a costume box, a summon) share
// over the model's workings: the touch prompt, the skip hint, the
// background and the presentation camera's view, and the request's rarity
// (at least 3) and touch-to-open flag.
class DirectingOpenCore : public DirectingUICore {
 public:
  engine::Ref<engine::Image> _imageBg;
  engine::Ref<engine::RawImage> _rawImageView;
  engine::Ref<engine::Transform> _transformCamera;
  engine::Ref<engine::SceneObject> _gameObjectTouch;
  engine::Ref<engine::RichTextLabel> _richTextLabelTouchDesc;
  engine::Ref<engine::RichTextLabel> _richTextLabelTouch;
  engine::Ref<engine::RichTextLabel> _richTextLabelSkip;

  bool IsTouchPromptShown() const;
  bool IsSkipHintShown() const;

  // The parts of an opening view's template under its root object, bound
  // to the view's fields: the close button over the whole screen, the root
  // with the background, the model's target, the camera and its view, the
  // touch prompt and the skip hint.
  static void BuildParts(engine::SceneObject& root, DirectingOpenCore& view);

 protected:
  void InitControl() override;
  // The request's rarity and touch-to-open flag kept.
  void KeepRequest(const DirectingData& data);
  void ShowTouchPrompt(bool shown);
  void ShowSkipHint(bool shown);

  int _rarity = 3;
  bool _useTouchOpen = false;
};
