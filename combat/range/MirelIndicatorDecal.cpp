/*
 * Keeps one ground decal's shader values in a property block and moves its transform towards a
 * wanted size and place. The setters for shader values first make sure the block has been read
 * from the renderer, change it and write it back whole. Size and position setters either apply at
 * once or leave a target that Update glides to frame by frame. The facing offset is kept apart
 * from the target position, so a turn can recompute it without losing the target.
 */
#include "combat/range/MirelIndicatorDecal.h"

#include <algorithm>

#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/math/Quaternion.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"

namespace {

// Share of the remaining way covered this frame, so glides slow down near their goal. A frame of
// 1/30 s covers about 0.47; from 1/14 s on the share is 1 and the goal is reached at once.
float Step() { return std::clamp(static_cast<float>(engine::Time::deltaTime()) * MirelIndicatorDecal::kAnimSpeed, 0.0f, 1.0f); }

}  // namespace

// Runs once, from Start or from an earlier setter call. Texture 0 is the material's own and extra
// texture i sits at i + 1, which is the numbering SetTextureScale expects. Reading the renderer's
// block first keeps values already set there, such as "_Intensity".
void MirelIndicatorDecal::Prepare() {
  if (_prepared) return;
  _prepared = true;
  engine::MeshRenderer* renderer = sceneObject()->GetComponent<engine::MeshRenderer>();
  _meshRenderer = engine::Ref<engine::MeshRenderer>(renderer);
  const std::shared_ptr<engine::Material> material = renderer ? renderer->sharedMaterial() : nullptr;
  _textureArray.clear();
  _textureArray.emplace_back(material ? material->mainTexture() : nullptr);
  for (const engine::Ref<engine::Object>& texture : _extraTextureArray) _textureArray.push_back(texture);
  if (renderer) renderer->GetPropertyBlock(_mpb);
}

void MirelIndicatorDecal::Write() {
  if (engine::MeshRenderer* renderer = _meshRenderer.Get()) renderer->SetPropertyBlock(_mpb);
}

// Resets the sector and indicator switches left by an earlier use, so a caller that wants either
// must set it after Show.
void MirelIndicatorDecal::Show() {
  SetAngleType(false);
  SetIndicatorType(false);
  sceneObject()->SetActive(true);
}

// Only the scale of the offset is cleared; the offset itself follows at the next SetPosition or
// SetRotateYaw.
void MirelIndicatorDecal::Hide() {
  _addPositionScale = 0.0f;
  sceneObject()->SetActive(false);
}

void MirelIndicatorDecal::WriteFloat(const char* property, float value) {
  Prepare();
  _mpb.SetFloat(property, value);
  Write();
}

void MirelIndicatorDecal::SetAngleType(bool on) { WriteFloat("_Sector", on ? 1.0f : 0.0f); }

void MirelIndicatorDecal::SetIndicatorType(bool on) { WriteFloat("_Indicator", on ? 1.0f : 0.0f); }

void MirelIndicatorDecal::SetAngle(float degrees) { WriteFloat("_Angle", degrees); }

void MirelIndicatorDecal::SetDuration(float progress) { WriteFloat("_Duration", progress); }

void MirelIndicatorDecal::SetColor(const engine::Color& color) {
  Prepare();
  _mpb.SetColor("_Color", color);
  _mpb.SetColor("_FlowColor", color);
  Write();
}

void MirelIndicatorDecal::SetAlpha(float) {
  // The decal is drawn at its material's intensity: a fading range keeps it
  // whole until it hides.
  Prepare();
  // Only the property block is asked, not the material; without an entry there the value is 1.
  const float intensity = _mpb.HasFloat("_Intensity") ? _mpb.GetFloat("_Intensity") : 1.0f;
  _alpha = intensity;
  _mpb.SetFloat("_AlphaRemap", _alpha);
  Write();
}

// The compare length counts at once for ApplyTextureScale, even while the scale is still gliding.
// A call without animation also ends a running glide.
void MirelIndicatorDecal::SetTargetScale(const engine::Vector3& scale, float compare, bool isAnimation) {
  _extraTextureCompareScale = compare;
  _targetScale = scale;
  _isAnimScale = isAnimation;
  if (!isAnimation) transform()->SetLocalScale(scale);
}

// Takes a radius and caps the depth at _minScaleZ: with a cap of 3, radius 5 gives (10, 10, 3) and
// radius 1 gives (2, 2, 2).
void MirelIndicatorDecal::SetSize(float value, bool isAnimation) {
  const float d = 2.0f * value;
  SetTargetScale(engine::Vector3(d, d, std::min(d, _minScaleZ)), d, isAnimation);
}

void MirelIndicatorDecal::SetSizeRectangle1(float width, float height, bool isAnimation) {
  SetTargetScale(engine::Vector3(width, height, height * 0.5f), height, isAnimation);
}

// Lays the length along x and half the width along y: width 2 and height 6 give (6, 1, 1).
void MirelIndicatorDecal::SetSizeRectangle2(float width, float height, bool isAnimation) {
  SetTargetScale(engine::Vector3(height, width * 0.5f, 1.0f), height, isAnimation);
}

// Depends on the current local rotation, so it must run after every turn made here.
void MirelIndicatorDecal::UpdateFacingOffset() {
  _fixAnglePositon = transform()->localRotation() * engine::Vector3::Up() * _addPositionScale;
}

void MirelIndicatorDecal::SetPosition(const engine::Vector3& target, bool isAnimation, bool isRelativeCoord) {
  engine::Vector3 local = target;
  if (isRelativeCoord) {
    if (const engine::Transform* parent = transform()->parent()) local = local - parent->position();
  }
  _targetPosition = local;
  UpdateFacingOffset();
  _isAnimPos = isAnimation;
  if (!isAnimation) transform()->SetLocalPosition(_targetPosition + _fixAnglePositon);
}

void MirelIndicatorDecal::SetRotateYaw(float degrees) {
  engine::Vector3 euler = transform()->localEulerAngles();
  euler.y = degrees;
  transform()->SetLocalEulerAngles(euler);
  UpdateFacingOffset();
  // During a glide Update picks up the new offset through its goal; otherwise the decal has to be
  // moved here.
  if (!_isAnimPos) transform()->SetLocalPosition(_targetPosition + _fixAnglePositon);
}

// Starts part-way when time has already passed: 1 s left of 2 s begins half filled.
void MirelIndicatorDecal::PlayCastAnimation(float remainTime, float totalTime, bool looping) {
  _isCastAnimation = true;
  _isCastAnimationLooping = looping;
  _curCastTick = totalTime - remainTime;
  _castAnimationTime = totalTime;
}

// Needs the thresholds in ascending order, as it takes the last one not above the compare length.
// With {8, 16}, a length of 5 gives texture 0, 10 gives 1 and 20 gives 2.
void MirelIndicatorDecal::ApplyTextureScale() {
  if (_extraTextureScaleRangeArray.empty() || _extraTextureArray.empty()) return;
  int chosen = 0;
  for (int i = static_cast<int>(_extraTextureScaleRangeArray.size()); i >= 1; --i) {
    if (_extraTextureCompareScale >= _extraTextureScaleRangeArray[static_cast<std::size_t>(i - 1)]) {
      chosen = i;
      break;
    }
  }
  SetTextureScale(chosen);
}

void MirelIndicatorDecal::SetTextureScale(int index) {
  Prepare();
  if (index < 0 || index >= static_cast<int>(_textureArray.size()) || index == _curTextureScaleIndex) return;
  _mpb.SetTexture("_MainTex", _textureArray[static_cast<std::size_t>(index)].Get());
  Write();
  _curTextureScaleIndex = index;
}

void MirelIndicatorDecal::Update() {
  if (_isCastAnimation) {
    _curCastTick += static_cast<float>(engine::Time::deltaTime());
    // A cast without a length counts as full, which also avoids a division by zero.
    SetDuration(_castAnimationTime > 0.0f ? _curCastTick / _castAnimationTime : 1.0f);
    if (_curCastTick >= _castAnimationTime) {
      if (_isCastAnimationLooping) {
        _curCastTick = 0.0f;
      } else {
        _isCastAnimation = false;
      }
    }
  }
  engine::Transform* self = transform();
  if (_isAnimScale) {
    if (engine::Vector3::Distance(self->localScale(), _targetScale) > kNear) {
      self->SetLocalScale(engine::Vector3::Lerp(self->localScale(), _targetScale, Step()));
    } else {
      _isAnimScale = false;
    }
  }
  if (_isAnimPos) {
    // The glide aims at the point it ends on, target plus facing offset:
    // gliding towards the bare target while testing the end against the
    // offset point would never end for a decal with an offset.
    const engine::Vector3 goal = _targetPosition + _fixAnglePositon;
    if (engine::Vector3::Distance(self->localPosition(), goal) > kNear) {
      self->SetLocalPosition(engine::Vector3::Lerp(self->localPosition(), goal, Step()));
    } else {
      _isAnimPos = false;
    }
  }
}
