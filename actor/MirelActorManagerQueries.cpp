// MirelActorManager: range tests between points and bodies, standing
// points before a target, and the nearest-enemy and skill-target choices.
#include <cmath>

#include "actor/MirelActor.h"
#include "actor/MirelActorManager.h"
#include "actor/MirelControlActor.h"
#include "data/rows/GameNpcType.h"

namespace {

// Taken off the range in the OVRLAP check, so a range of 5 then reaches 4.85.
constexpr float kOverlap = 0.15f;

// Gives a zero vector when the points nearly coincide. That avoids a division by zero, and callers
// that scale the result then stay at the target point.
engine::Vector3 UnitTowards(const engine::Vector3& from, const engine::Vector3& to) {
  const engine::Vector3 d = to - from;
  const float len = d.Magnitude();
  return len > 0.00001f ? d / len : engine::Vector3();
}

float Shorten(float range, MirelActorManager::ActorRangeCheckType type) {
  return type == MirelActorManager::ActorRangeCheckType::OVRLAP ? range - kOverlap : range;
}

}  // namespace

bool MirelActorManager::IsInRange(engine::Vector3 srcPos, const engine::Vector3& descPos, float range,
                                  bool ignoreHeight, ActorRangeCheckType rangeCheckType) {
  // srcPos is a copy, so levelling it does not touch the caller's point. The bound is strict: a
  // height gap of 9.9 is ignored, while a gap of 10 counts in full.
  if (ignoreHeight && std::abs(srcPos.y - descPos.y) < 10.0f) srcPos.y = descPos.y;
  return engine::Vector3::Distance(srcPos, descPos) <= Shorten(range, rangeCheckType);
}

bool MirelActorManager::IsInRangeBody(const MirelActor& src, const MirelActor& desc, float range,
                                      ActorRangeCheckType rangeCheckType) {
  engine::Vector3 p = src.Position();
  const engine::Vector3 q = desc.Position();
  if (std::abs(p.y - q.y) < 10.0f) p.y = q.y;
  // The range is measured between body edges, not centres. Radii 1 and 0.5 with range 3.5 reach
  // 5.0 between centres, or 4.85 for OVRLAP.
  const float reach = desc.PlayerData().BodyRadius() + src.PlayerData().BodyRadius() + range;
  return engine::Vector3::Distance(p, q) <= Shorten(reach, rangeCheckType);
}

engine::Vector3 MirelActorManager::GetToTargetFrontPos(const MirelActor& src, const MirelActor& desc) {
  const engine::Vector3 dir = UnitTowards(src.Position(), desc.Position());
  // Both factors are below 1, so the point lies inside the summed radii. With radii 1 and 0.5 it
  // is 0.795 from the target's centre, or 1.425 for a BIGBOSS.
  const float factor = desc.IsActorType(ActorType::BIGBOSS) ? 0.95f : 0.53f;
  return desc.Position() - dir * ((desc.PlayerData().BodyRadius() + src.PlayerData().BodyRadius()) * factor);
}

engine::Vector3 MirelActorManager::GetToTargetFrontPos(const MirelActor& src, const engine::Vector3& point) {
  const engine::Vector3 dir = UnitTowards(src.Position(), point);
  // A bare point has no radius, so the source's radius alone sets the gap.
  return point - dir * (src.PlayerData().BodyRadius() * 0.73f);
}

MirelActor* MirelActorManager::GetAdjacentActor() {
  MirelControlActor* self = MirelControlActor::Get();
  if (!self) return nullptr;
  // Starts as the sight range and shrinks to the best distance so far. An actor exactly at sight
  // range is left out, and on a tie the earlier one in the list stays.
  float limit = self->BattleSight();
  MirelActor* result = nullptr;
  for (MirelActor* actor : GetActorValueList()) {
    if (!actor->Model().IsLoadedBaseModel() || !actor->NpcType() || !actor->NpcType()->defaultEnemyTarget ||
        actor->IsDeadOrGrrogy()) {
      continue;
    }
    const float d = engine::Vector3::Distance(self->Position(), actor->Position());
    if (d < limit) {
      result = actor;
      limit = d;
    }
  }
  return result;
}

MirelActor* MirelActorManager::GetSelectActor(const engine::Vector3& pos, float collision_radius,
                                              float max_distance, int useType) {
  MirelControlActor* self = MirelControlActor::Get();
  if (!self) return nullptr;
  MirelActor* result = nullptr;
  float best = 9999.0f;
  for (MirelActor* actor : GetActorValueList()) {
    if (actor == self || !actor->ActorData() || !actor->NpcType()) continue;
    const bool party = MirelControlActor::IsPartyMember(actor->InstanceID());
    // A useType that matches none of the three constants skips these relation filters.
    if (useType == kSelectAlly && self->IsAttackAble(*actor)) continue;
    if (useType == kSelectParty && !party && actor->Owner_instanceId() != self->InstanceID()) continue;
    if (useType == kSelectEnemy &&
        (party || !actor->IsAttackAbleSummonActor(true) || actor->IsDeadOrGrrogy())) {
      continue;
    }
    const float d = engine::Vector3::Distance(actor->Position(), pos);
    // Both limits apply to the distance from pos: collision_radius is inclusive, max_distance
    // exclusive.
    if (d > collision_radius || d >= max_distance || d >= best || !actor->NpcType()->selectOn) continue;
    // best moves only for an actor with hitOn, so a nearer one without it cannot hide a farther
    // valid target.
    if (actor->NpcType()->hitOn) {
      result = actor;
      best = d;
    }
  }
  return result;
}
