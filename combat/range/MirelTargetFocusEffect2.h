#pragma once

#include <cstdint>
#include <string_view>

#include "combat/range/TargetFocusEffectItem.h"
#include "combat/range/TargetFocusEffectList.h"
#include "engine/math/Vector3.h"

namespace engine {
class Transform;
}

// The focus lines of one actor: a curved line from the actor to each new
// target the server reports, drawn for two seconds and then pooled. The
// items come from one pool of instances of the line's effect template,
// built by Init once per run and shared by all actors.
class MirelTargetFocusEffect2 : public TargetFocusEffectList<TargetFocusEffectItem> {
 public:

  static constexpr int LINE_COUNT = 10;
  static constexpr int kPoolCount = 5;
  static constexpr float kShowSeconds = 2.0f;
  static constexpr std::string_view kTemplate = "FX/common00_mirel/eff_summon_targetchange2.template";

  // Builds the pool when the template can be made.
  static void Init();
  static bool IsInit();
  static int PoolCount();
  // The control point of a curve from start to target.
  static engine::Vector3 ControlPoint(const engine::Vector3& start, const engine::Vector3& target);
  // The centre socket of an actor's model; none without the actor.
  static engine::Transform* CentreOf(std::int64_t actorId);

  explicit MirelTargetFocusEffect2(std::int64_t ownerActorId);

  void PlayTargetFocusEffect(std::int64_t target_actorID);
  void Update(float deltaTime);
};
