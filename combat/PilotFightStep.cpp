/*
 * Finds the pilot an opponent and reports how far the step has come. Each Advance call made in
 * play searches the actor list again, makes the closest attackable actor the player's target and
 * ends the step as soon as that succeeds. No skill is cast here; the log line only names the one
 * in the first slot. Time spent before play does not count towards giving up.
 */
#include "combat/PilotFightStep.h"

#include <limits>
#include <optional>

#include "combat/MirelCombat.h"
#include "combat/skill/MirelControlActorSkillSlot.h"
#include "combat/skill/MirelSkillSlotManager.h"
#include "core/play/PilotField.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "services/ActorsFace.h"
#include "services/CombatFace.h"

PilotFightStep::PilotFightStep() : PilotStep("fight") {}

std::int64_t PilotFightStep::NearestMonster() {
  ActorsFace& actors = ActorsFace::Get();
  const std::int64_t self = actors.ControlActorId();
  std::int64_t target = -1;
  float nearest = std::numeric_limits<float>::max();
  for (std::int64_t id : actors.GetActorList()) {
    const std::optional<MirelPickActor> pick = actors.PickActor(id);
    if (id == self || !pick || !pick->isAttackAble || pick->isDeadOrGroggy) continue;
    const float distance = engine::Vector3::Distance(actors.Position(self), actors.Position(id));
    // The strict comparison keeps the first of equals: with distances 8, 5 and 5 the second actor
    // is chosen.
    if (distance < nearest) nearest = distance, target = id;
  }
  return target;
}

std::int64_t PilotFightStep::TargetTheNearestMonster() {
  auto* combat = dynamic_cast<MirelCombat*>(&CombatFace::Get());
  const MirelControlActorSkillSlot::Slot slot = MirelControlActorSkillSlot::GetSlotByArraIndex(0);
  // Tested before the search, so a player without a usable slot keeps the present target.
  if (!combat || !combat->SkillSlotManager() || !slot) return -1;
  const std::int64_t target = NearestMonster();
  return target >= 0 && ActorsFace::Get().SetTargetActor(target) ? target : -1;
}

PilotStep::Progress PilotFightStep::Advance() {
  constexpr double kGiveUpSeconds = 10.0;
  if (!PilotField::InPlay()) return Progress::Going;
  if (inPlaySince_ < 0.0) inPlaySince_ = engine::Time::time();
  if (const std::int64_t target = TargetTheNearestMonster(); target >= 0) {
    engine::Log::Info("AutoPilot", "targeted {}, fighting it with skill {} from the skill HUD", target,
                      MirelControlActorSkillSlot::GetSlotByArraIndex(0)->skillKey);
    return Progress::Done;
  }
  // Reached only after a failed search, so a monster found late still counts.
  if (engine::Time::time() - inPlaySince_ < kGiveUpSeconds) return Progress::Going;
  engine::Log::Info("AutoPilot", "no monster to fight or no skill slot");
  return Progress::GaveUp;
}
