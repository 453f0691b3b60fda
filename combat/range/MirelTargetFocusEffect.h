#pragma once

#include <cstdint>
#include <string_view>

#include "combat/range/TargetFocusEffectList.h"
#include "combat/range/TargetFocusFlightItem.h"

// The flying focus effect of one actor: for each new target the server
// reports, an effect flies from the actor's centre to the target's along
// a curve (1 / 3.5 seconds), rests at the target for one second and goes
// back to the pool. The older form of the focus lines; the items come
// from one pool of instances of its template, built by Init once per run
// and shared by all actors.
class MirelTargetFocusEffect : public TargetFocusEffectList<TargetFocusFlightItem> {
 public:

  static constexpr int kPoolCount = 5;
  // The flight's speed in curve lengths per second, and the seconds from
  // the start to the end of the rest at the target.
  static constexpr float kFlightSpeed = 3.5f;
  static constexpr float kEndSeconds = 2.0f;
  static constexpr std::string_view kTemplate = "FX/common00_mirel/eff_summon_targetchange.template";

  // Builds the pool when the template can be made.
  static void Init();
  static bool IsInit();
  static int PoolCount();

  explicit MirelTargetFocusEffect(std::int64_t ownerActorId);

  void PlayTargetFocusEffect(std::int64_t target_actorID);
  void Update(float deltaTime);

 private:
  // Moves a flying item one step; false once its target is gone.
  static bool Fly(TargetFocusFlightItem& item, float deltaTime);
};
