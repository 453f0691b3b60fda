/*
 * Finds or builds an aiming range below an actor, and shows it with fixed colour and timing
 * arguments.
 */
#include "combat/range/MirelControlSkillRange.h"

#include "actor/MirelControlActor.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "services/AssetsFace.h"

MirelControlSkillRange* MirelControlSkillRange::Find(MirelControlActor& actor) {
  return actor.sceneObject()->GetComponentInChildren<MirelControlSkillRange>(true);
}

MirelControlSkillRange* MirelControlSkillRange::Of(MirelControlActor& actor) {
  // A range made earlier is reused, so repeated calls do not stack instances under the actor.
  if (MirelControlSkillRange* range = Find(actor)) return range;
  engine::SceneObject* instance = AssetsFace::Get().Instantiate(kTemplate);
  if (!instance) return nullptr;
  auto* range = instance->GetComponentInChildren<MirelControlSkillRange>(true);
  if (!range) {
    // An instance without the component is destroyed here, before it is parented, so nothing is
    // left behind.
    engine::Object::Destroy(instance);
    return nullptr;
  }
  instance->transform()->SetParent(actor.transform(), false);
  instance->transform()->SetLocalPosition(engine::Vector3());
  instance->transform()->SetLocalScale(engine::Vector3(1.0f, 1.0f, 1.0f));
  range->Hide();
  return range;
}

void MirelControlSkillRange::Show(float scale, const engine::Vector3& pos, float angle, SkillUIRangeType type) {
  // The zeros are yaw, width, start delay, remaining time and total time; the last argument turns
  // fading out off.
  MirelSkillRange::Show(scale, pos, angle, type, SkillUIRangeColorType::Ally, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f, false);
}
