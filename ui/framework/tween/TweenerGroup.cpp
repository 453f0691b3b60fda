/*
 * Gathers the tweens of a group once and marks them with isGroupPlay_, which stops auto-play and
 * turns their target to the parent. Tweens added later are not taken in.
 */
#include "ui/framework/tween/TweenerGroup.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "ui/framework/tween/TweenerBase.h"

namespace {

// Every object from `object` up to `top` is switched on (the hierarchy may
// still be waking).
bool ActiveUpTo(const engine::SceneObject* object, const engine::SceneObject* top) {
  for (const engine::SceneObject* o = object; o; o = o->transform()->parent() ? o->transform()->parent()->sceneObject() : nullptr) {
    if (!o->activeSelf()) return false;
    if (o == top) return true;
  }
  return true;
}

}  // namespace

void TweenerGroup::Collect() {
  if (collected_) return;
  collected_ = true;
  for (TweenerBase* tween : sceneObject()->GetComponentsInChildren<TweenerBase>(true)) {
    // activeSelf is tested up to this object only, so an inactive root above doesn't exclude
    // tweens.
    if (!ActiveUpTo(tween->sceneObject(), sceneObject())) continue;
    tween->isGroupPlay_ = true;
    tweenArray_.emplace_back(tween);
  }
}

void TweenerGroup::OnTimeOver() {
  if (finishAction_) finishAction_();
}
