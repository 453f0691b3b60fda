/*
 * Keeps the local player's targeting state in one shared record and turns it into an attack order.
 * Registered actors form the candidate list, and SelectNearTarget weighs a forced key, the PK
 * target, the last attacked actor and finally the nearest fitting one. The result, possibly null,
 * goes to SetTarget, which orders the attack and updates the cursor and HUD. The list holds raw
 * pointers, so an actor must be removed before it is destroyed.
 */
#include "actor/MirelActorTargetChange.h"

#include <algorithm>

#include "actor/MirelActor.h"
#include "actor/MirelActorManager.h"
#include "actor/MirelControlActor.h"
#include "data/rows/GameNpcType.h"
#include "engine/core/Engine.h"
#include "services/CombatFace.h"
#include "services/HudFace.h"
#include "services/InputCameraFace.h"
#include "services/PvpFace.h"
#include "services/QuestsFace.h"

namespace {

struct TargetState {
  std::vector<MirelActor*> candidates;
  std::int64_t selected = -1;
  std::int64_t attacked = -1;
  int forceKey = -1;
  engine::Event<std::int64_t> onChange;
};

// The first call registers the reset handler, once. A reset replaces the whole record, including
// the forced key and the onChange listeners, which ClearVariables leaves alone.
TargetState& T() {
  static TargetState state;
  static const int reset = engine::Engine::AddResetHandler([] { state = TargetState{}; });
  (void)reset;
  return state;
}

}  // namespace

// Duplicates are not checked: an actor added twice is listed twice, and RemoveTarget erases both
// entries.
void MirelActorTargetChange::AddTarget(MirelActor* actor) {
  if (actor && actor->NpcType() && actor->NpcType()->defaultEnemyTarget) T().candidates.push_back(actor);
}

void MirelActorTargetChange::RemoveTarget(MirelActor* actor) {
  TargetState& t = T();
  if (!actor) return;
  if (t.attacked == actor->InstanceID()) t.attacked = -1;
  t.candidates.erase(std::remove(t.candidates.begin(), t.candidates.end(), actor), t.candidates.end());
}

void MirelActorTargetChange::SetAttackedTarget(std::int64_t instanceId) { T().attacked = instanceId; }
std::int64_t MirelActorTargetChange::AttackedAID() { return T().attacked; }
std::int64_t MirelActorTargetChange::GetSelectedAID() { return T().selected; }

// The id is stored before the event, so a listener that asks GetSelectedAID already sees the new
// one. The event is raised even when the id is unchanged.
void MirelActorTargetChange::SetChangeTarget(std::int64_t instanceId) {
  T().selected = instanceId;
  T().onChange.Invoke(instanceId);
}

void MirelActorTargetChange::ResetTarget() {
  T().selected = -1;
  T().onChange.Invoke(-1);
}

// Must stay a strict ordering for the sort: two nulls, two downed actors, or two living ones
// without a local player count as equal, and the stable sort then keeps their order.
bool MirelActorTargetChange::Compare(const MirelActor* x, const MirelActor* y) {
  if (!x || !y) return !x && y;
  const bool xDown = x->IsDeadOrGrrogy();
  const bool yDown = y->IsDeadOrGrrogy();
  if (xDown != yDown) return xDown;
  if (xDown) return false;
  MirelControlActor* self = MirelControlActor::Get();
  if (!self) return false;
  const float dx = engine::Vector3::Distance(self->Position(), x->Position());
  const float dy = engine::Vector3::Distance(self->Position(), y->Position());
  return dx < dy;
}

void MirelActorTargetChange::SortTarget() { std::stable_sort(T().candidates.begin(), T().candidates.end(), Compare); }

void MirelActorTargetChange::SelectNearTarget() {
  MirelControlActor* self = MirelControlActor::Get();
  if (!self) return;
  TargetState& t = T();
  MirelActor* candidate = nullptr;
  // A downed attacked actor is forgotten for good; one merely out of sight is passed over now but
  // remembered for later calls.
  if (MirelActor* stored = MirelActorManager::GetActor(t.attacked)) {
    if (stored->IsDeadOrGrrogy()) {
      t.attacked = -1;
    } else if (self->IsInBattleSight(*stored)) {
      candidate = stored;
    }
  }
  PvpFace& pvp = PvpFace::Get();
  // A forced key decides alone: when no actor has it the choice ends with no
  // target rather than locking onto whatever monster is nearest.
  const bool forced = t.forceKey != -1;
  if (forced) {
    candidate = MirelActorManager::GetActorByKey(t.forceKey);
  } else if (const std::optional<std::int64_t> pkTarget = pvp.PKTargetId()) {
    // The PK target replaces the attacked actor without a sight check. If its id finds no actor,
    // the earlier candidate stands.
    if (MirelActor* target = MirelActorManager::GetActor(*pkTarget)) candidate = target;
  }
  if (!candidate && !forced) {
    float best = 9999.0f;
    if (pvp.IsPvpRoom() || pvp.IsAllianceMap()) {
      for (MirelActor* actor : MirelActorManager::GetActorValueList()) {
        float d = 0.0f;
        if (!self->IsAttackAble(*actor) || !self->IsInBattleSight(*actor, d)) continue;
        // Here a player beats a non-player at any distance. With a monster at 3 chosen, a player
        // at 8 replaces it and best becomes 8; a monster at 5 is then skipped, while a pickable
        // player at 6 still wins.
        const bool candidatePc = candidate && candidate->IsActorType(ActorType::PC);
        if (d < best) {
          if (!IsPickable(*actor) || (candidatePc && !actor->IsActorType(ActorType::PC))) continue;
          candidate = actor;
          best = d;
        } else if (candidate && !candidatePc && actor->IsActorType(ActorType::PC)) {
          candidate = actor;
          best = d;
        }
      }
    } else {
      for (MirelActor* actor : t.candidates) {
        float d = 0.0f;
        if (!self->IsAttackAble(*actor) || !self->IsInBattleSight(*actor, d) || !IsPickable(*actor)) continue;
        if (d < best) {
          candidate = actor;
          best = d;
        }
      }
    }
  }
  SetTarget(candidate);
}

void MirelActorTargetChange::SetTarget(MirelActor* actor) {
  InputCameraFace& input = InputCameraFace::Get();
  if (!actor || actor->IsDeadOrGrrogy()) {
    T().selected = -1;
    input.HideSelectCursor();
    return;
  }
  MirelControlActor* self = MirelControlActor::Get();
  if (!self) return;
  // The move-and-attack order records the selection.
  if (!self->DoMoveTargetActor(*actor, MirelControlActor::MoveAfterActionType::Attack, false)) {
    CombatFace::Get().StopSkillControlState();
  }
  input.HideMoveCursor();
  input.ShowSelectCursor(actor->InstanceID(), InputCameraFace::SELECT_ACTOR_TYPE_ENEMY);
  HudFace::Get().ShowSelectActorInfo(actor->InstanceID());
  QuestsFace::Get().CloseActionMenuPanels();
}

bool MirelActorTargetChange::IsPickable(const MirelActor& actor) {
  const MirelPickableObject& pick = actor.GetPickableObject();
  return pick.type == MirelPickableObject::kTypeActor && pick.id != 0 && pick.id == actor.InstanceID();
}

void MirelActorTargetChange::ClearVariables() {
  TargetState& t = T();
  t.candidates.clear();
  t.selected = -1;
  t.attacked = -1;
}

const std::vector<MirelActor*>& MirelActorTargetChange::Candidates() { return T().candidates; }
// SelectNearTarget reads the key without clearing it, so it stays in force until it is set back to
// -1 or an engine reset.
int& MirelActorTargetChange::ForceTargetActorKey() { return T().forceKey; }
engine::Event<std::int64_t>& MirelActorTargetChange::EventChangeSelectedAID() { return T().onChange; }
