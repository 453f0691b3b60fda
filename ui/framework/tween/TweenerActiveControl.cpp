/*
 * Runs a timed switch in up to two delayed calls: one waits for delay_ and applies the lists, the
 * next waits for duration_ and reverts. tween_ holds whichever call is pending, so stopping or
 * restarting cancels either.
 */
#include "ui/framework/tween/TweenerActiveControl.h"

#include "engine/core/SceneObject.h"
#include "engine/tween/Tween.h"

namespace {

// Null entries are skipped; onlyReverting limits the pass to elements with endRevert_.
void Switch(const std::vector<ActiveToggleElement>& list, bool on, bool onlyReverting) {
  for (const ActiveToggleElement& e : list) {
    engine::SceneObject* o = e.sceneObject_.Get();
    if (!o || (onlyReverting && !e.endRevert_)) continue;
    o->SetActive(on);
  }
}

}  // namespace

void TweenerActiveControl::HideActiveList() { Switch(activeList_, false, false); }

void TweenerActiveControl::OnStart(std::function<void()> /*startAction*/, std::function<void()> /*finishAction*/) {
  if (startReset_) HideActiveList();
  if (tween_.id() != 0) TweenStop();
  if (delay_ > 0.0f) {
    engine::Ref<TweenerActiveControl> self(this);
    tween_ = engine::Tween::DelayedCall(sceneObject(), delay_, [self] {
      if (self) self->OnDelayCall();
    });
    return;
  }
  OnDelayCall();
}

void TweenerActiveControl::OnDelayCall() {
  Switch(activeList_, true, false);
  Switch(deactiveList_, false, false);
  // With no duration the lists stay switched and no revert is scheduled.
  if (duration_ <= 0.0f) return;
  engine::Ref<TweenerActiveControl> self(this);
  tween_ = engine::Tween::DelayedCall(nullptr, duration_, [self] {
             if (self) self->OnFinishTween();
           }).SetIgnoreTimeScale(ignoreTimeScale_);
}

void TweenerActiveControl::OnFinishTween() {
  Switch(activeList_, false, true);
  Switch(deactiveList_, true, true);
}
