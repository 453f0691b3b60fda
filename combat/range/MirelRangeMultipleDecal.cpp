/*
 * Passes each call on a composite range to the child decals that its type uses, and grows the cast
 * decal frame by frame. SetSize keeps the full size in _curScale, and SetCastSize scales that by
 * the progress of the cast, so a size has to be set before a cast can show one. PlayCastAnimation
 * sets the clock that Update advances. A decal reference with nothing behind it is skipped, so a
 * template may leave slots empty.
 */
#include "combat/range/MirelRangeMultipleDecal.h"

#include "combat/range/MirelRangeDecal.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"

namespace {

void ShowDecal(const engine::Ref<MirelRangeDecal>& decal) {
  if (MirelRangeDecal* d = decal.Get()) d->Show();
}

// The decal doubles what it is given, so the scale acts as a radius: 4 ends as a local scale of 8.
void SizeDecal(const engine::Ref<MirelRangeDecal>& decal, float scale) {
  if (MirelRangeDecal* d = decal.Get()) d->SetSize(scale, false);
}

// An edge of the rectangle: its size at a place of the composite.
void PlaceEdge(const engine::Ref<MirelRangeDecal>& decal, float size, const engine::Vector3& at) {
  MirelRangeDecal* d = decal.Get();
  if (!d) return;
  d->SetSize(size, false);
  d->SetPosition(at, false, false);
}

// Replaces the yaw alone; the tilt about x and z is read back and kept.
void Yaw(engine::Transform* t, float degrees) {
  engine::Vector3 e = t->localEulerAngles();
  e.y = degrees;
  t->SetLocalEulerAngles(e);
}

}  // namespace

// The cast decal is left out, because PlayCastAnimation is what brings it up.
void MirelRangeMultipleDecal::Show() {
  switch (_type) {
    case DecalPackageType::CIRCLE:
      ShowDecal(_circleDecal);
      break;
    case DecalPackageType::RECTANGLE:
      ShowDecal(_rectangleLeftDecal);
      ShowDecal(_rectangleRightDecal);
      ShowDecal(_rectangleTopDecal);
      break;
    case DecalPackageType::ANGLE:
      ShowDecal(_angleDecal);
      ShowDecal(_angleBorderLeftDecal);
      ShowDecal(_angleBorderRightDecal);
      break;
  }
  sceneObject()->SetActive(true);
}

void MirelRangeMultipleDecal::Hide() {
  // The cast decal is switched off by itself, so the next Show does not bring it back with the
  // root. The other decals merely disappear along with the root.
  if (MirelRangeDecal* cast = _castDecal.Get()) cast->Hide();
  sceneObject()->SetActive(false);
  _isCastAnimation = false;
}

void MirelRangeMultipleDecal::SetSize(float scale, float width) {
  _curScale = {scale, scale, scale};
  switch (_type) {
    case DecalPackageType::CIRCLE:
      SizeDecal(_castDecal, scale);
      SizeDecal(_circleDecal, scale);
      break;
    case DecalPackageType::ANGLE:
      SizeDecal(_angleDecal, scale);
      SizeDecal(_castDecal, scale);
      SizeDecal(_angleBorderLeftDecal, scale);
      SizeDecal(_angleBorderRightDecal, scale);
      break;
    case DecalPackageType::RECTANGLE:
      SetRectangleSize(scale, width);
      break;
  }
}

void MirelRangeMultipleDecal::SetRectangleSize(float scale, float width) {
  // Sizes are doubled by the decal, so half the length covers all of it. For scale 10 and width 4
  // the side edges get size 5 at x -2 and 2, y 5, and the top edge gets size 2 at y 10.
  const float h = scale * 0.5f;
  PlaceEdge(_rectangleLeftDecal, h, {-width * 0.5f, h, 0.0f});
  PlaceEdge(_rectangleRightDecal, h, {width * 0.5f, h, 0.0f});
  PlaceEdge(_rectangleTopDecal, width * 0.5f, {0.0f, scale, 0.0f});
  // Half the width but the whole length: (2, 10, 2) for that rectangle, which the decal doubles to
  // (4, 20, 4).
  _curScale = {width * 0.5f, scale, width * 0.5f};
  if (MirelRangeDecal* cast = _castDecal.Get()) cast->SetSize(_curScale.x, _curScale.y, _curScale.z, false);
}

void MirelRangeMultipleDecal::SetPosition(const engine::Vector3& position, bool isAnimation) {
  // Sectors and rectangles move as a whole, at once, whatever isAnimation says. A circle leaves
  // the root where it is and moves its two decals, which may glide.
  if (_type != DecalPackageType::CIRCLE) {
    transform()->SetPosition(position);
    return;
  }
  if (MirelRangeDecal* cast = _castDecal.Get()) cast->SetPosition(position, isAnimation, true);
  if (MirelRangeDecal* circle = _circleDecal.Get()) circle->SetPosition(position, isAnimation, true);
}

void MirelRangeMultipleDecal::SetDegree(float degrees) {
  if (_type == DecalPackageType::CIRCLE) {
    if (MirelRangeDecal* circle = _circleDecal.Get()) circle->SetDgree(degrees);
  } else if (_type == DecalPackageType::ANGLE) {
    if (MirelRangeDecal* sector = _angleDecal.Get()) sector->SetDgree(degrees);
    if (MirelRangeDecal* cast = _castDecal.Get()) cast->SetDgree(degrees);
    // The borders lie half the angle to either side: 90 degrees turns them to -45 and 45.
    if (MirelRangeDecal* left = _angleBorderLeftDecal.Get()) left->SetRotateY(-degrees * 0.5f);
    if (MirelRangeDecal* right = _angleBorderRightDecal.Get()) right->SetRotateY(degrees * 0.5f);
  }
}

void MirelRangeMultipleDecal::SetRotateY(float degrees) { Yaw(transform(), degrees); }

void MirelRangeMultipleDecal::SetAlpha(float value) {
  for (const engine::Ref<MirelRangeDecal>* decal :
       {&_castDecal, &_circleDecal, &_angleDecal, &_angleBorderLeftDecal, &_angleBorderRightDecal,
        &_rectangleLeftDecal, &_rectangleRightDecal, &_rectangleTopDecal}) {
    if (MirelRangeDecal* d = decal->Get()) d->SetAlpha(value);
  }
}

void MirelRangeMultipleDecal::SetCastColor(const engine::Color& color) {
  if (MirelRangeDecal* cast = _castDecal.Get()) cast->SetColor(color);
}

void MirelRangeMultipleDecal::PlayCastAnimation(float remainTime, float totalTime, bool looping) {
  ShowDecal(_castDecal);
  _castAnimationTime = totalTime;
  // A cast may be joined partway: with 1 of 2 seconds remaining the clock starts at 1, so the
  // decal is about half grown at the next Update.
  _curCastTick = totalTime - remainTime;
  _isCastAnimationLooping = looping;
  _isCastAnimation = true;
}

// The cast decal at `progress` of the full size (a rectangle grows in
// length only).
void MirelRangeMultipleDecal::SetCastSize(float progress) {
  MirelRangeDecal* cast = _castDecal.Get();
  if (!cast) return;
  engine::Vector3 size = _curScale;
  if (_type == DecalPackageType::RECTANGLE) {
    size.y *= progress;
  } else {
    size = size * progress;
  }
  cast->SetSize(size.x, size.y, size.z, false);
}

void MirelRangeMultipleDecal::Update() {
  if (!_isCastAnimation || !_castDecal) return;
  _curCastTick += engine::Time::deltaTime();
  // A cast of zero length falls through to the full size at its first update, so the division
  // below never has a zero divisor.
  if (_curCastTick < _castAnimationTime && _castAnimationTime > 0.0f) {
    SetCastSize(_curCastTick / _castAnimationTime);
    return;
  }
  SetCastSize(1.0f);
  // A looping cast starts again from nothing and runs the whole time, even if its first round was
  // joined partway.
  _curCastTick = 0.0f;
  _isCastAnimation = _isCastAnimationLooping;
}
