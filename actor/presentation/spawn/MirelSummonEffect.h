#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"

class MirelActor;
namespace engine {
class SceneObject;
class Template;
class Transform;
}  // namespace engine

// The return of a summoned creature to its summoner: a monster ball shows
// where the creature stood (3.2 s, with a burst), then a trail of the
// creature's attacker opposition flies along a curve into the summoner's
// centre socket (1 s, following the summoner) and bursts there. Sits on
// the summoner's object; the ball and trail objects come from one pool
// shared by all summoners, made once the templates have loaded (Init).
class MirelSummonEffect final : public engine::Behaviour {
 public:
  static constexpr float MONSTERBALL_SECONDS = 3.2f;
  static constexpr float TRAIL_SECONDS = 1.0f;
  static constexpr float BURST_SECONDS = 3.0f;
  static constexpr int POOL_BATCH = 5;
  static constexpr int OPPOSITIONS = 6;

  struct Status {
    static constexpr int MONSTERBALL_ANIMATION = 0, MOVE_TRAIL_EFFECT = 1, NONE = 2;
  };

  // One running return, pooled.
  struct SummonHideEffectItem {
    int status = Status::NONE;
    engine::Ref<engine::Transform> targetTransform;
    engine::Vector3 targetPosition;
    engine::Vector3 startPosition;
    float curTick = 0.0f;
    std::array<engine::Ref<engine::SceneObject>, OPPOSITIONS> trailObjArray;
    engine::Ref<engine::SceneObject> trailObj;
    engine::Ref<engine::SceneObject> mosterballObj;
    engine::Vector3 v0, v1, v2;
    std::string startTwincleEffect;
    std::string endTwincleEffect;
  };

  // Loads the ball and trail templates once per run; the pool is made when
  // the seventh load has reported (failed loads count too).
  static void Init();
  static bool IsPoolReady();
  static std::string TrailPath(int opposition);
  static constexpr const char* MONSTERBALL_PATH = "FX/common00_mirel/eff_summon_monsterball.template";

  // The curve's control point for a flight from `start` to `target`, with
  // `r` in [-L, L] (L the flight's length).
  static engine::Vector3 ControlPoint(const engine::Vector3& start, const engine::Vector3& target, float r);

  void PlayHideSummonEffect(std::int64_t summon_actorID);
  void UpdateEffects(float deltaTime);
  void RemoveAll();
  const std::vector<SummonHideEffectItem*>& Running() const { return _lstHideEffectItem; }

 private:
  void Update() override;
  void OnDestroy() override;
  static SummonHideEffectItem* Pop();
  static void Push(SummonHideEffectItem* item);
  static void Hide(SummonHideEffectItem& item);

  std::vector<SummonHideEffectItem*> _lstHideEffectItem;
};
