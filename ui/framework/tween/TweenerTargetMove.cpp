/*
 * Animates a world position between the places of two objects; a to_ object that moves during the
 * run is not followed.
 */
#include "ui/framework/tween/TweenerTargetMove.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tween.h"

void TweenerTargetMove::OnReset() {
  if (engine::SceneObject* from = from_.Get()) Target()->transform()->SetPosition(from->transform()->position());
}

void TweenerTargetMove::OnStart(std::function<void()> startAction, std::function<void()> finishAction) {
  TweenStop(_go.Get());
  if (startReset_) OnReset();
  engine::SceneObject* go = Target();
  _go = go;
  engine::SceneObject* from = from_.Get();
  engine::SceneObject* to = to_.Get();
  // A start needs both objects, while OnReset needs only from_; with to_ missing, a reset may
  // already have moved the target.
  if (!from || !to) return;
  tween_ = engine::Tween::Move(go->transform(), to->transform()->position(), duration_)
               .SetFrom(from->transform()->position());
  SetBaseData(tween_, std::move(startAction), std::move(finishAction));
}

void TweenerTargetMove::OnDestroy() { TweenStop(_go.Get()); }
