/*
 * Animates a local scale, or jumps to the end scale when the engine has no room for another tween.
 */
#include "ui/framework/tween/TweenerScale.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tween.h"

void TweenerScale::OnStart(std::function<void()> startAction, std::function<void()> finishAction) {
  TweenStop(_go.Get());
  if (startReset_) OnReset();
  engine::SceneObject* go = Target();
  _go = go;
  // _go is recorded before this test, so the next TweenStop gets the object on this path too.
  if (engine::Tween::IsAtCapacity()) {
    go->transform()->SetLocalScale(to_);
    return;
  }
  tween_ = engine::Tween::Scale(go->transform(), to_, duration_).SetFrom(from_);
  SetBaseData(tween_, std::move(startAction), std::move(finishAction));
}

void TweenerScale::OnDestroy() { TweenStop(_go.Get()); }
