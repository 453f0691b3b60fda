/*
 * Plays the closing clip of an attack at the actor's attack speed: the first state parameter
 * "slash" gives "slash_end", and without a name or a model no animation is set.
 */
#include "actor/state/MirelActorAttackEndState.h"

#include <string>

#include "actor/AnimationState.h"
#include "actor/MirelActor.h"
#include "actor/state/MirelModel.h"

void MirelActorAttackEndState::EnterState() {
  MirelActorState::EnterState();
  const std::string* name = Param<std::string>(paramObj0);
  MirelModel* model = Model();
  if (!name || !model) return;
  model->SetAnimation(*name + "_end", AnimationState::ATTACK_END, _actor->PlayerData().Attackspd(), 0.0f, false, false,
                      false);
}
