#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "actor/event/MirelAbnormalEffectType.h"
#include "actor/event/MirelAirbornEffect.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"
#include "services/MirelBuffEffect.h"

class MirelActor;

// The abnormal effects running on one actor (knock-back or pull, airborne,
// stun, stiffness, ice and stone, spawning, darkening, halted animation):
// each starts its animation, material or move, moves the actor every frame
// where it moves it, and ends after its hide duration, undoing what it
// changed unless another effect of its duplication class still runs. The
// actor's abnormal state owns one and drives it. Main thread only.
class MirelAbnormalEffect {
 public:
  enum class CheckDuplicationType : int { ChangeMaterial = 0, Airborne = 1, KnockbackPulling = 2, Invisible = 3, None = 4 };

  // One running effect.
  struct AbnormalEffectParam {
    std::shared_ptr<MirelAirbornEffect> airbornEffect;
    CheckDuplicationType checkType = CheckDuplicationType::None;
    MirelAbnormalEffectType abnormalEffectType = MirelAbnormalEffectType::Stun;
    float hide_duration = 0.0f;
    float realtimeSinceStartup = 0.0f;
    float moveSpeed = 0.0f;
    float originTargetTime = 0.0f;
    float targetTime = 0.0f;
    float knockbackPull_end_length = 0.0f;
    float knockbackPull_StartHeight = 0.0f;
    float knockbackPull_HighHeight = 0.0f;
    bool isArriveTargetTime = false;
    bool isChangeMoveStatus = false;
    std::string materialName;
    engine::Vector3 moveTarget;
  };

  explicit MirelAbnormalEffect(MirelActor& actor);

  void PushEffect(MirelAbnormalEffectType type, float hideDuration, const MirelBuffEffect* buffEffect,
                  const std::string& materialName);
  // Always true.
  bool Update();
  bool IsPlay() const { return !_lstAbnormalEffectParam.empty(); }
  bool IsPlayEffect(MirelAbnormalEffectType effectType) const;
  void RemoveAllEffect();
  void RemoveEffectByDuplicationType(CheckDuplicationType checkType);
  bool IsSameCheckType(const AbnormalEffectParam& param) const;
  const std::vector<AbnormalEffectParam>& Effects() const { return _lstAbnormalEffectParam; }
  // The abnormal material the model shows ("ice", "stone", "timestop"), or
  // none for its own.
  const std::optional<std::string>& ShownMaterial() const { return shownMaterial_; }

  void OnStart(AbnormalEffectParam& param, const MirelBuffEffect* buffEffect);
  AbnormalEffectParam OnUpdate(AbnormalEffectParam param);
  void OnEnd(const AbnormalEffectParam& param);

 private:
  void Animate(int animState);
  void StartKnockback(AbnormalEffectParam& param, const MirelBuffEffect* buffEffect);
  void StartAirborne(AbnormalEffectParam& param, const MirelBuffEffect* buffEffect);
  void UpdateKnockback(AbnormalEffectParam& param, float dt);
  void EnableController(bool enabled);
  void ResetSkillReservations();
  std::optional<float> NavHeight(const engine::Vector3& p) const;
  void SetAnimationSpeed(float speed);

  std::vector<AbnormalEffectParam> _lstAbnormalEffectParam;
  engine::Ref<MirelActor> _actor;
  std::optional<std::string> shownMaterial_;
};
