/*
 * Plays a list of sprites on an image. Here _rt only serves the later TweenStop, while the image
 * is looked up anew at each start, and a target without one is left without a tween.
 */
#include "ui/framework/tween/TweenerSpriteAnimationUI.h"

#include "engine/assets/Sprite.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiTween.h"

void TweenerSpriteAnimationUI::OnStart(std::function<void()> startAction, std::function<void()> finishAction) {
  TweenStop(_rt.Get());
  if (startReset_) OnReset();
  _rt = TargetRect();
  auto* image = Target()->GetComponent<engine::Image>();
  if (!image) return;
  tween_ = engine::UiTween::SpriteSequence(image, sprites_, duration_);
  SetBaseData(tween_, std::move(startAction), std::move(finishAction));
}

void TweenerSpriteAnimationUI::OnDestroy() { TweenStop(_rt.Get()); }
