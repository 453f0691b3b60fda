#pragma once

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "engine/math/Vector3.h"
#include "engine/render/MaterialPropertyBlock.h"

namespace engine {
class MeshRenderer;
class Object;
}  // namespace engine

// One shape of a skill range drawn on the ground (circle, sector or
// rectangle): its colour, sector angle, cast-progress fill, a texture by
// size and smooth moves. Every shader value goes to the renderer's own
// property block; the shared material is never changed.
class MirelIndicatorDecal final : public engine::Behaviour {
 public:
  static constexpr float kAnimSpeed = 14.0f;
  static constexpr float kNear = 0.01f;

  // Template settings.
  float _minScaleZ = 3.0f;
  std::vector<float> _extraTextureScaleRangeArray;
  std::vector<engine::Ref<engine::Object>> _extraTextureArray;

  void Show();
  void Hide();
  void SetAngleType(bool on);
  void SetIndicatorType(bool on);
  void SetAngle(float degrees);
  void SetDuration(float progress);
  void SetColor(const engine::Color& color);
  // "_AlphaRemap" = the decal's "_Intensity"; the given share is not used.
  void SetAlpha(float alpha = 1.0f);
  void SetSize(float value, bool isAnimation);
  void SetSizeRectangle1(float width, float height, bool isAnimation);
  void SetSizeRectangle2(float width, float height, bool isAnimation);
  void SetPosition(const engine::Vector3& target, bool isAnimation, bool isRelativeCoord);
  void SetRotateYaw(float degrees);
  void SetAddPositionScale(float value) { _addPositionScale = value; }
  void PlayCastAnimation(float remainTime, float totalTime, bool looping);
  void ApplyTextureScale();
  void SetTextureScale(int index);

  const engine::MaterialPropertyBlock& Block() const { return _mpb; }
  bool IsCastAnimation() const { return _isCastAnimation; }
  float Alpha() const { return _alpha; }
  const engine::Vector3& FacingOffset() const { return _fixAnglePositon; }

 protected:
  void Start() override { Prepare(); }
  void Update() override;

 private:
  void Prepare();
  void Write();
  // One float property of the decal's block, written to its renderer.
  void WriteFloat(const char* property, float value);
  void SetTargetScale(const engine::Vector3& scale, float compare, bool isAnimation);
  void UpdateFacingOffset();

  bool _prepared = false;
  float _extraTextureCompareScale = 0.0f;
  engine::MaterialPropertyBlock _mpb;
  engine::Ref<engine::MeshRenderer> _meshRenderer;
  std::vector<engine::Ref<engine::Object>> _textureArray;
  engine::Vector3 _targetScale{1.0f, 1.0f, 1.0f};
  engine::Vector3 _targetPosition;
  bool _isAnimScale = false;
  bool _isAnimPos = false;
  float _alpha = 1.0f;
  float _curCastTick = 0.0f;
  float _castAnimationTime = 0.0f;
  float _addPositionScale = 0.0f;
  engine::Vector3 _fixAnglePositon;
  bool _isCastAnimation = false;
  bool _isCastAnimationLooping = false;
  int _curTextureScaleIndex = 0;
};
