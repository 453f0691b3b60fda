#pragma once

#include <cstdint>
#include <memory>

#include "actor/presentation/look/MirelModelRagdoll.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/tween/Ease.h"

class MirelActorLookEffect;
class MirelModelAssets;
namespace engine {
class AudioSource;
class Material;
class Shader;
class Transform;
}  // namespace engine

// How an actor's model looks apart from its templates: the twinkle (a
// flash on hits, the red of a skill target, the green of a searched
// target), fades, dissolves, swapped materials and shaders, the face by
// emotion, the head turning towards the target and the hit reaction
// values. Every change goes to the shown part assets of the model assets
// on the same object. Twinkle tweens count against the easing cap.
class MirelModelLooks final : public engine::Behaviour {
 public:
  struct TwincleType {
    static constexpr int Damage = 0, SkillSelect = 1;
  };
  static constexpr float SKILL_TWINCLE_VALUE = 0.47f;
  static constexpr float SEARCH_TWINCLE_VALUE = 0.43f;
  static constexpr float SEARCH_TWINCLE_SECONDS = 2.0f;
  static constexpr float MIN_DISSOLVE_SECONDS = 2.1f;
  static constexpr float HEAD_VIEW_DISTANCE = 10.0f;
  static constexpr float HEAD_MAX_ANGLE = 70.0f;

  MirelModelLooks();
  ~MirelModelLooks() override;

  void Bind(MirelModelAssets& model);
  MirelModelAssets* model() const { return _model.Get(); }

  // The model's look effects, made on first use. The model runs them on
  // with its own update: every frame for the local player, in batches of
  // at least 0.1 s for other actors.
  MirelActorLookEffect& LookEffect();
  void UpdateLookEffects(float deltaTime);

  // ---- twinkle ----
  void SetTwincleColor(const engine::Color& c);
  void SetTwincleValue(float v);
  void ClearMaterialPropertyBlock();
  void PlayTwincle(float play_time, float start_value, float end_value, engine::Ease ease_type,
                   bool isOnEndClearTwincle);
  void StopTwincle();
  void ClearTwincle();
  void PlayDamageTwincle();
  void PlaySkillTwincle();
  void StopSkillTwincle();
  void PlayTargetSearchingTwincle();
  // The damage flash's start: 0.77 in full day (day rate 1, within a
  // tolerance), 0.4 otherwise.
  static float DamageTwincleStartValue(float dayRate);
  int twincleType() const { return _twincleType; }
  float twincleValue() const { return _twincleValue; }
  const engine::Color& twincleColor() const { return _curTwincleColor; }

  // ---- fades, materials and shaders ----
  void SetAlphaBlendValue(float v);
  void SetSharedMaterial(const std::shared_ptr<engine::Material>& material);
  void SetChangeShader(engine::Shader* shader);
  void RevertOriginSharedMaterial();

  // ---- dissolve ----
  // Type 0: value 0; type 1 runs 0 to 1 and type 2 1 to 0 over `time`
  // seconds, then the property blocks are cleared.
  void PlayDissolve(float time, int type);
  // The model's dissolve object played once where the dissolve mesh is,
  // with the value from 0 to 1 over max(life time, 2.1) seconds.
  void StartDissolveEffect();
  bool IsPlayingDissolve() const { return _isPlayingDissolve; }
  float dissolveValue() const { return _dissolveValue; }

  // ---- face, head, renderers, hit reaction ----
  void SetFacial(int emotionType);
  // Turns the head bone about its local x towards `targetPos` (within 10
  // units, at most 70 degrees), unless attacking or using a skill.
  void UpdateHeadView(const engine::Vector3& pos, const engine::Vector3& targetPos, int animState, float deltaTime);
  bool EnableHeadBone() const { return _isEnableHeadBone; }
  void SetEnableHeadBone(bool value) { _isEnableHeadBone = value; }
  const engine::Quaternion& curHeadRotation() const { return _curHeadRotation; }
  // The signed angle in degrees from `forward` to `direction` about up
  // (negative to the left); 0 for a zero vector.
  static float SignedAngle(const engine::Vector3& forward, const engine::Vector3& direction);
  void ChangeLayerRendererSceneObject(int layer);
  // Occlusion of the shown parts' renderers while they move; skinned
  // parts then update off screen only when it is off (cut scenes).
  void SetDynamicOccusion(bool value);

  // ---- ragdoll and loop sound ----
  void DeadRagdollMotion(bool value, const engine::Vector3& dir);
  void RevertDeadRagdoll();
  const MirelModelRagdoll& Ragdoll() const { return _ragdoll; }
  // The looping sound a model template brings (its first sound source);
  // without one these do nothing.
  void PlayLoopSound();
  void StopLoopSound();
  engine::AudioSource* LoopSound() const;
  void SetHitActTypeData(int hitActTypeKey);
  float damageTwincleDurationTime() const { return _damageTwincleDurationTime; }
  float damageVibrationDurationTime() const { return _damageVibrationDurationTime; }
  float damageVibrationNormalScale() const { return _damageVibrationNormalScale; }
  float damageVibrationCriticalScale() const { return _damageVibrationCriticalScale; }

  // Back to the resting look (the model's pool reset); ends every look
  // effect.
  void ResetLooks();

 private:
  bool IsLoaded() const;
  template <class F>
  void ForEachShown(F&& f) const;
  void SetDissolveValue(float v);

  engine::Ref<MirelModelAssets> _model;
  std::unique_ptr<MirelActorLookEffect> _lookEffect;
  MirelModelRagdoll _ragdoll;
  engine::Color _curTwincleColor{1.0f, 1.0f, 1.0f, 1.0f};
  float _twincleValue = 0.0f;
  int _twincleType = TwincleType::Damage;
  bool _isOnEndClearTwincle = false;
  float _damageTwincleDurationTime = 0.25f;
  float _damageVibrationDurationTime = 0.3f;
  float _damageVibrationNormalScale = 0.35f;
  float _damageVibrationCriticalScale = 0.25f;
  int _dissolveType = 0;
  float _dissolveValue = 0.0f;
  std::uint64_t _dissolveTween = 0;
  bool _isPlayingDissolve = false;
  engine::Quaternion _curHeadRotation = engine::Quaternion::Identity();
  bool _isEnableHeadBone = true;
};
