#pragma once

#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "engine/math/Vector3.h"
#include "services/CombatFace.h"

class MirelIndicatorDecal;

// A ground marking of where a skill hits: one indicator decal per shape
// (circle around the caster, sector, circle at a point, rectangle), of
// which a show draws the one of its type; colours, the cast fill, its own
// display time and an optional fade-out. The decals are set by the
// template that carries the range.
class MirelSkillRange : public engine::Behaviour {
 public:
  static constexpr float kDefaultFadeOutTime = 0.5f;

  // Template references.
  engine::Ref<MirelIndicatorDecal> selfCircleRange;
  engine::Ref<MirelIndicatorDecal> circleAngleRange;
  engine::Ref<MirelIndicatorDecal> targetCircleRange;
  engine::Ref<MirelIndicatorDecal> rectangleRange;
  std::vector<engine::Ref<MirelIndicatorDecal>> rectangleRange2;
  engine::Ref<engine::Transform> cache_transform;

  // Collects the decals above; run once the template has set them.
  void CollectDecals();

  virtual void ResetProperty();
  virtual void Show(float scale, const engine::Vector3& pos, float angle, SkillUIRangeType skillUIRangeType,
                    SkillUIRangeColorType colorType, float yaw_rotate, float width, float startDelay,
                    float remainTime, float totalTime, bool fadeOut);
  void Hide();
  void SetPosition(SkillUIRangeType type, const engine::Vector3& pos, bool bImmediately);
  void SetRotate(SkillUIRangeType type, const engine::Vector3& hitPos, const engine::Vector3& pos);
  void SetDisable(SkillUIRangeType type);
  void SetSkillUIRangeSubType(int value) { _skillUIRangeSubType = value; }
  void SetCastColor(const engine::Color& color);
  void SetAlpha(float value, bool bforce);
  void UpdateRotation();

  SkillUIRangeType Type() const { return _skillUIRangeType; }
  float HideRemainTime() const { return _hideRemainTime; }
  float FadeOutRemainTime() const { return _fadeOutRemainTime; }
  bool IsFadeOut() const { return _isFadeOut; }
  const std::vector<MirelIndicatorDecal*> Decals() const;
  // The colour a colour type draws in; none for other types.
  static bool ColorOf(SkillUIRangeColorType type, engine::Color& out);

 protected:
  void Update() override;
  void OnDestroy() override;
  virtual void _Show();
  virtual void _HideProcess();
  void ShowRectangleHalves();
  void StopDelayedShow();
  void CastFill(MirelIndicatorDecal& decal);

  std::vector<engine::Ref<MirelIndicatorDecal>> _lstIndicatorDecal;
  SkillUIRangeType _skillUIRangeType = SkillUIRangeType::SelfCircle;
  int _skillUIRangeSubType = 0;
  float _scale = 0.0f;
  float _yaw_rotate = 0.0f;
  engine::Vector3 _pos;
  float _angle = 0.0f;
  float _width = 0.0f;
  float _hideRemainTime = 0.0f;
  float _totalTime = 0.0f;
  bool _isFadeOut = false;
  float _fadeOutRemainTime = 0.0f;
  float _fadeOutTime = kDefaultFadeOutTime;
  // The pending delayed show's timer key; empty when none waits.
  std::string _delayTimer;
};
