/*
 * Rotates the target over duration_, first cancelling whatever still runs on the object of the
 * last start.
 */
#include "ui/framework/tween/TweenRotate.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tween.h"

void TweenRotate::OnReset() { Target()->transform()->SetEulerAngles(from_); }

void TweenRotate::OnStart(std::function<void()> startAction, std::function<void()> finishAction) {
  // Uses _go because the answer of Target() changes once a group takes the component over.
  TweenStop(_go.Get());
  if (startReset_) OnReset();
  engine::SceneObject* go = Target();
  _go = go;
  tween_ = engine::Tween::Rotate(go->transform(), to_, duration_).SetFrom(from_);
  SetBaseData(tween_, std::move(startAction), std::move(finishAction));
}

void TweenRotate::OnDestroy() { TweenStop(_go.Get()); }
