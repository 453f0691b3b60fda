/*
 * Turns an object by a relative angle. The start angles are set before the tween is made, so the
 * turn adds to them: from_ (0, 0, 30) with addValue_ 90 about z ends at 120, while ignoreBase_
 * turns from the current angles.
 */
#include "ui/framework/tween/TweenerRotateUI.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tween.h"

void TweenerRotateUI::OnReset() {
  if (!ignoreBase_) Target()->transform()->SetEulerAngles(from_);
}

void TweenerRotateUI::OnStart(std::function<void()> startAction, std::function<void()> finishAction) {
  TweenStop(_go.Get());
  if (startReset_) OnReset();
  OnReset();
  engine::SceneObject* go = Target();
  _go = go;
  tween_ = engine::Tween::RotateAround(go->transform(), axis_, addValue_, duration_);
  SetBaseData(tween_, std::move(startAction), std::move(finishAction));
}

void TweenerRotateUI::OnDestroy() { TweenStop(_go.Get()); }
