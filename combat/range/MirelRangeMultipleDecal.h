#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "engine/math/Vector3.h"

class MirelRangeDecal;

// A range drawn from several range decals: a circle, a sector with its two
// border lines, or a rectangle of three edges, with a cast decal that grows
// with the cast. A template component; the decals are its children.
class MirelRangeMultipleDecal : public engine::Behaviour {
 public:
  enum class DecalPackageType : int { CIRCLE = 0, ANGLE = 1, RECTANGLE = 2 };

  DecalPackageType _type = DecalPackageType::CIRCLE;
  engine::Ref<MirelRangeDecal> _castDecal;
  engine::Ref<MirelRangeDecal> _circleDecal;
  engine::Ref<MirelRangeDecal> _angleDecal;
  engine::Ref<MirelRangeDecal> _angleBorderLeftDecal;
  engine::Ref<MirelRangeDecal> _angleBorderRightDecal;
  engine::Ref<MirelRangeDecal> _rectangleLeftDecal;
  engine::Ref<MirelRangeDecal> _rectangleRightDecal;
  engine::Ref<MirelRangeDecal> _rectangleTopDecal;

  void Show();
  void Hide();
  void PlayCastAnimation(float remainTime, float totalTime, bool looping);
  void SetSize(float scale, float width);
  void SetPosition(const engine::Vector3& position, bool isAnimation);
  void SetDegree(float degrees);
  void SetRotateY(float degrees);
  void SetAlpha(float value);
  void SetCastColor(const engine::Color& color);
  bool IsCastAnimation() const { return _isCastAnimation; }
  const engine::Vector3& CurScale() const { return _curScale; }

 protected:
  void Update() override;

 private:
  void SetRectangleSize(float scale, float width);
  void SetCastSize(float progress);

  float _curCastTick = 0.0f;
  engine::Vector3 _curScale;
  float _castAnimationTime = 0.0f;
  bool _isCastAnimation = false;
  bool _isCastAnimationLooping = false;
};
