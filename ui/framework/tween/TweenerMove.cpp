/*
 * Animates a position between two fixed points, in local or world space. _go records the object of
 * the latest start, so the next start and the destruction hand that object to TweenStop even if
 * Target() has changed since.
 */
#include "ui/framework/tween/TweenerMove.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tween.h"

void TweenerMove::OnReset() {
  engine::Transform* t = Target()->transform();
  if (isLocal_) {
    t->SetLocalPosition(from_);
  } else {
    t->SetPosition(from_);
  }
}

void TweenerMove::OnStart(std::function<void()> startAction, std::function<void()> finishAction) {
  TweenStop(_go.Get());
  if (startReset_) OnReset();
  engine::SceneObject* go = Target();
  _go = go;
  tween_ = (isLocal_ ? engine::Tween::MoveLocal(go->transform(), to_, duration_)
                     : engine::Tween::Move(go->transform(), to_, duration_))
               .SetFrom(from_);
  SetBaseData(tween_, std::move(startAction), std::move(finishAction));
}

void TweenerMove::OnDestroy() { TweenStop(_go.Get()); }
