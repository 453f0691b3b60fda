#pragma once

#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "actor/ActorCodes.h"
#include "actor/SkillEffectTargetType.h"
#include "core/playfx/MirelActorEvent.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"

class GameSkillEmitterActData;
class GameSkillLineActData;
class MirelActor;
class MirelProjectileItem;
class MirelSkill;

namespace engine {
class SceneObject;
class Transform;
}  // namespace engine

// The four times of a line pull within its clip.
enum class PullingEventType : int { Begin = 0, Hit = 1, Return = 2, End = 3, Max = 4 };

// The presentation side of a skill the server has started: launches the
// projectiles of emitter skills and the pulling line of line skills, plays
// and stops the effect templates the skill animations ask for, and plays
// the rush clips. It owns the projectile pool (20 objects, grown by 20)
// and advances every projectile in flight once per frame. It lives for the
// whole run; its objects are made on first use. Main thread only.
class MirelDoSkillManager {
 public:
  static constexpr int kPoolBatch = 20;
  static constexpr float kTowerEffectSeconds = 15.0f;
  using PullTimes = std::array<float, static_cast<int>(PullingEventType::Max)>;

  MirelDoSkillManager() = default;
  ~MirelDoSkillManager();
  MirelDoSkillManager(const MirelDoSkillManager&) = delete;
  MirelDoSkillManager& operator=(const MirelDoSkillManager&) = delete;

  void Launch(engine::Transform* startTransform, float startDelayTime, const MirelSkill& gameSkill,
              const std::shared_ptr<const GameSkillEmitterActData>& skillEmitterActData, const MirelActor& actor,
              const std::vector<MirelEmitterInfoData>& lstEmitterInfoData);
  // A laser skill command of the actor as its last clip starts, with the
  // actor's record of the skill (as its skill state aimed it) and the
  // targets of the plan (`emitters`): emitter row i of the skill for the
  // caster's element flies from its start socket at `hitTimes[i]` seconds
  // toward the targets of that emitter (all of them when none names it). A
  // row whose start socket the model lacks, and each row past the times,
  // launches nothing.
  void LaunchEmitters(MirelActor& actor, const MirelActorEvent& skillEvent, const std::vector<float>& hitTimes,
                      const std::vector<MirelEmitterInfoData>& emitters);
  // A line skill command as its last clip `animName` starts: each pulling
  // line of the skill toward the plan's targets.
  void LaunchLines(MirelActor& actor, const MirelActorEvent& skillEvent, const std::string& animName,
                   const std::vector<MirelEmitterInfoData>& emitters);
  // A laser of a skill without clips: the skill of the command's key takes
  // the command's element, attack speed, change effect, target and
  // emitter records and launches the row from `start` with no delay.
  void LaunchWithoutAnimation(MirelActor& actor, const MirelActorEvent& skillEvent, engine::Transform* start,
                              const std::shared_ptr<GameSkillEmitterActData>& emitterRow);
  // Works on its own copy of the records (the caster's return leg is added
  // there); launches nothing without the clip's four pull times, the first
  // target, its socket or the caster's return socket.
  void LaunchLinePulling(const MirelSkill& gameSkill, const std::string& animName,
                         const std::shared_ptr<const GameSkillLineActData>& skillLineActData, const MirelActor& actor,
                         std::vector<MirelEmitterInfoData> lstEmitterInfoData);
  // The pull times of a clip: zeros for a "null" or empty name; none when
  // the clip is unknown or has no events.
  static std::optional<PullTimes> GetPullingEventData(MirelActor& actor, const std::string& clipName);

  // Where: a SkillEffectTargetType, turned by a SkillEffectRotateType.
  // `skill` is the actor's current skill (none when it has none); `loaded`
  // gets the shown effect.
  void PlaySkillEffect(int effectTargetType, int skillEffectRotateType, MirelActor* actor, const MirelSkill* skill,
                       const std::string& socketName, const std::string& effectPath, float effectSec,
                       std::function<void(engine::SceneObject*)> loaded, const std::string& animName);
  void StopSkillEffect(int effectTargetType, MirelActor& actor, const std::string& socketName,
                       const std::string& effectName, float effectSec);

  // The rush clips of the active act row of the actor's current skill on
  // its model; nothing (0) without a current skill or its act row.
  static void DoPlayAniStartRush(MirelActor& actor);
  static void DoPlayAniLoopRush(MirelActor& actor);
  static void DoPlayAniEndRush(MirelActor& actor);
  static float GetRushStartAnimLength(MirelActor& actor);
  static float GetRushLoopAnimLength(MirelActor& actor);
  static float GetRushEndAnimLength(MirelActor& actor);
  static float GetSkillTotalLengthFromSkillKey(MirelActor& actor, int skillKey);

  // Advances the projectiles; run each frame after the frame's updates.
  void UpdateDoSkill();
  // Drops every projectile in flight back to the pool.
  void Clear();
  // Fills the pool with its first 20 projectiles when it holds none that
  // still exist (objects of an ended scene are gone); run as play starts.
  void PreparePool();

  const std::vector<engine::Ref<MirelProjectileItem>>& Projectiles() const { return lstProjectile; }
  int PoolCount() const { return static_cast<int>(projectilePool.size()); }

 private:
  MirelProjectileItem* Pop();
  void Push(MirelProjectileItem* item);
  void Refill();

  engine::Ref<engine::SceneObject> holder_;
  std::vector<engine::Ref<MirelProjectileItem>> projectilePool;
  std::vector<engine::Ref<MirelProjectileItem>> lstProjectile;
};
