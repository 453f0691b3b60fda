#pragma once

#include <cstdint>
#include <memory>
#include <random>
#include <string>
#include <string_view>
#include <vector>

#include "combat/skill/ProjectileKinds.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"
#include "util/GameCubic.h"

class GameSkillEmitterActData;
class GameSkillLineActData;
class MirelActor;
class MirelSkill;

namespace engine {
class LineRenderer;
class SceneObject;
}  // namespace engine

// One pooled flying object of a skill: an emitter projectile flying from
// the caster's socket to one target after another (straight or curved)
// with its flight, end and hit effects; or a pulling line whose head flies
// to the target and back while a line is drawn from the caster. It only
// presents: hits and damage come from the server. The launch manager
// advances it once per frame and pools it again once it has arrived.
// The caster and the targets are held by server id, so the projectile
// keeps no actor alive.
class MirelProjectileItem final : public engine::Behaviour {
 public:
  static constexpr float max_projectile_playtime = 20.0f;
  static constexpr float kEndEffectSeconds = 5.0f;

  void AddTargetInfo(std::int64_t target_id, const engine::Vector3& target_pos, float arrive_time, float waitTime,
                     engine::Transform* target_transform, engine::Transform* start_transform);
  void Launch(engine::Transform* startTransform, const MirelSkill& gameSkill,
              std::shared_ptr<const GameSkillEmitterActData> skillEmitterActData, const MirelActor& actor);
  void Launch(engine::Transform* startTransform, const MirelSkill& gameSkill,
              std::shared_ptr<const GameSkillLineActData> lineEmitterActData, const MirelActor& actor);
  void UpdateProjectile();
  bool IsArrive() const { return _bArriveTarget; }
  void Play3DSound(std::string_view eventName);
  void Stop3DSound();
  void Reset();

  ProjectileType Type() const { return _projectileType; }
  ProjectileMoveState State() const { return _projectileState; }
  const std::vector<TargetInfo>& Targets() const { return _lstTargetInfo; }
  int TargetArrayIndex() const { return _targetArrayIndex; }
  float CurRemainTime() const { return _curRemainTime; }
  float OriginRemainTime() const { return _originRemainTime; }
  const std::string& PlayingSound() const { return _playingSound; }
  engine::SceneObject* LineHead() const { return _lineActHeadModel.Get(); }
  engine::LineRenderer* LineBody() const { return _lineActLineRenderer.Get(); }
  // Seeds the spread of the hit points (tests).
  void SeedSpread(unsigned seed) { _random.seed(seed); }

 protected:
  void OnDestroy() override { Reset(); }

 private:
  void CommonLaunch(engine::Transform* startTransform, const MirelSkill& gameSkill, const MirelActor& actor);
  void LoadLinePart(const std::string& name, bool head);
  void OnLinePart(engine::SceneObject* instance, bool head, unsigned generation);
  void UpdateEmitter();
  void EmitterLaunchWait();
  void EmitterTargetSetting();
  // Counts the leg's time down; the leg's target actor, when it is there.
  MirelActor* StepLeg();
  void EmitterUpdateMove();
  void PlayEndEffect(MirelActor* caster);
  void UpdatePull();
  void PullUpdateMove();
  void DrawPullLine();
  bool CountDownHide();
  void Finish();
  bool StraightMove(const engine::Vector3& start, const engine::Vector3& end, float org_arrive_time,
                    float remainTime, std::string_view easeType);
  bool CurveMove(const engine::Vector3& start, const engine::Vector3& end, float org_arrive_time, float remainTime,
                 std::string_view easeType);
  float Tick(float org_arrive_time, float remainTime);
  engine::Vector3 LegTargetPoint(const TargetInfo& leg, MirelActor* target) const;
  MirelActor* Caster() const;
  bool CasterIsLocalPlayer() const;
  void PlaceAt(const engine::Vector3& position);
  engine::Vector3 Position() const;

  GameCubic _gameCubic;
  bool _bArriveTarget = false;
  int _targetArrayIndex = 0;
  float _curRemainTime = 0.0f;
  float _cur_tick = 0.0f;
  float _pauseAccTime = 0.0f;
  float _originRemainTime = 0.0f;
  float _moveSpeed = 0.0f;
  std::string _fullPath;
  engine::Vector3 _startPos;
  engine::Ref<engine::Transform> _startTransform;
  int _skillKey = 0;
  std::int64_t _actorId = 0;
  std::vector<TargetInfo> _lstTargetInfo;
  std::shared_ptr<const GameSkillEmitterActData> _skillEmitterActData;
  std::shared_ptr<const GameSkillLineActData> _skillLineActData;
  ProjectileMoveState _projectileState = ProjectileMoveState::None;
  ProjectileType _projectileType = ProjectileType::Emitter;
  engine::Vector3 _curStartPos;
  engine::Vector3 _curTargetPos;
  engine::Ref<engine::Transform> _lineActLineRendererTarget;
  engine::Ref<engine::SceneObject> _lineActHeadModel;
  engine::Ref<engine::LineRenderer> _lineActLineRenderer;
  std::int64_t _targetActorId = 0;
  bool _headDetached = false;
  // Loads started before a Reset answer into nothing.
  unsigned _loadGeneration = 0;
  std::string _playingSound;
  engine::Ref<engine::SceneObject> _soundEmitter;
  std::minstd_rand _random;
};
