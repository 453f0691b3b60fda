/*
 * Starts the knocked-down pose: groggy_start with its length as the countdown, or groggy_loop at
 * once with a countdown of 0 when paramObj0 holds true. UpdateState runs the countdown down.
 */
#include "actor/state/MirelActorGroggyState.h"

#include <algorithm>

#include "actor/AnimationState.h"
#include "actor/MirelActor.h"
#include "actor/state/MirelModel.h"

void MirelActorGroggyState::EnterState() {
  MirelActorState::EnterState();
  _status = GroggyAnimationState::START;
  _groggyAnimTime[0] = AnimationLength("groggy_start");
  const bool* already = Param<bool>(paramObj0);
  MirelModel* model = Model();
  if (already && *already) {
    _remainChangeTick = 0.0f;
    _status = GroggyAnimationState::LOOP;
    if (model) model->SetAnimation("groggy_loop", AnimationState::GROGGY, 1.0f, 0.0f, false, false, false);
    return;
  }
  _remainChangeTick = _groggyAnimTime[0];
  if (model) model->SetAnimation("groggy_start", AnimationState::GROGGY, 1.0f, 0.0f, false, false, false);
}

void MirelActorGroggyState::UpdateState(float fDelta) {
  MirelActorState::UpdateState(fDelta);
  // Held at zero: 0.01 s left and a step of 0.03 s give 0, not -0.02.
  _remainChangeTick = std::max(0.0f, _remainChangeTick - fDelta);
}
