/*
 * Accumulates frame time and, once the interval has passed, compares the player's position with
 * the collider's bounds. The remembered inside flag turns that test into enter and leave edges, so
 * the animator is written on a change and not at every check.
 */
#include "world/portal/MirelPortalAnimTrigger.h"

#include "engine/anim/Animator.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider.h"
#include "services/ActorsFace.h"

void MirelPortalAnimTrigger::Start() {
  _collider = sceneObject()->GetComponent<engine::Collider>();
  _animator = sceneObject()->GetComponent<engine::Animator>();
}

void MirelPortalAnimTrigger::Update() {
  _updateTick += engine::Time::deltaTime();
  if (_updateTick <= _updateCheckTick) return;
  // Restarts from zero without carrying the excess over, so a slow frame leads to one check, not
  // several.
  _updateTick = 0.0f;
  ActorsFace& actors = ActorsFace::Get();
  const engine::Collider* collider = _collider.Get();
  if (!actors.HasControlActor() || collider == nullptr) return;
  const bool inside = collider->bounds().Contains(actors.Position(actors.ControlActorId()));
  engine::Animator* animator = _animator.Get();
  if (inside && !_isTriggerEnter) {
    _isTriggerEnter = true;
    if (animator) animator->SetBool(kIsOpen, true);
  } else if (!inside && _isTriggerEnter) {
    _isTriggerEnter = false;
    if (animator) animator->SetBool(kIsOpen, false);
  }
}
