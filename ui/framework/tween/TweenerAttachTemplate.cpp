/*
 * Makes a copy of a template, at once or after a delay. The delayed path passes Attach as part of
 * the finish action of an empty delayed call, so the copy is made before the caller's finishAction
 * and finishEvent_ run.
 */
#include "ui/framework/tween/TweenerAttachTemplate.h"

#include "engine/assets/Template.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tween.h"
#include "util/MirelUtil.h"

// The delay runs once: the delayed call takes the common settings but not
// the start delay again.
void TweenerAttachTemplate::OnStart(std::function<void()> startAction, std::function<void()> finishAction) {
  TweenStop(sceneObject());
  if (startReset_) OnReset();
  if (delay_ <= 0.0f) {
    Attach();
    return;
  }
  engine::Ref<TweenerAttachTemplate> self(this);
  tween_ = engine::Tween::DelayedCall(sceneObject(), delay_, nullptr);
  SetBaseData(tween_, std::move(startAction), [self, finishAction = std::move(finishAction)] {
    if (self) self->Attach();
    if (finishAction) finishAction();
  });
  // SetBaseData has just set delay_ again: with 0.5 the copy would come after 0.5 + 0.5 = 1 s.
  tween_.SetDelay(0.0f);
}

engine::SceneObject* TweenerAttachTemplate::Attach() {
  if (!template_) return nullptr;
  engine::Transform* parent = targetTransform_.Get();
  // Without a target the copy becomes a sibling of this object.
  if (!parent) parent = sceneObject()->transform()->parent();
  engine::SceneObject* made = MirelUtil::AddChild(parent ? parent->sceneObject() : nullptr, template_);
  lastAttached_ = made;
  if (made) Place(*made);
  return made;
}

void TweenerAttachTemplate::Place(engine::SceneObject& made) {
  if (isLocal_) {
    made.transform()->SetLocalPosition(to_);
  } else {
    made.transform()->SetPosition(to_);
  }
}

void TweenerAttachTemplate::OnDestroy() { TweenStop(sceneObject()); }
