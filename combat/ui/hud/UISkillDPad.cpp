/*
 * Turns a finger's place on the screen into a camera-relative direction on the ground and from
 * that into an aimed point. Set places and shows the pad, touch moves go through MoveDrag, and the
 * end of a touch hides it. MoveDrag keeps two results: `move_dir` in stick space and
 * `_totalMoveDir` in the world. The aimed point is the player's position plus the world direction
 * times the skill's range.
 */
#include "combat/ui/hud/UISkillDPad.h"

#include "actor/MirelControlActor.h"
#include "engine/camera/Camera.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "services/WorldFace.h"
#include "ui/framework/UiParts.h"

namespace {

constexpr float kTinyLength = 1e-5f;

engine::Vector3 Flat(engine::Vector3 v) {
  v.y = 0.0f;
  return v;
}

// A vector too short to have a usable direction gives zero, which avoids a division by zero when
// the stick is centred.
engine::Vector3 UnitOrZero(const engine::Vector3& v) {
  const float length = v.Magnitude();
  return length > kTinyLength ? v * (1.0f / length) : engine::Vector3();
}

}  // namespace

void UISkillDPad::BuildTemplate(engine::SceneObject& root) {
  auto* pad = root.AddComponent<UISkillDPad>();
  engine::RectTransform::Of(&root)->SetSizeDelta({2 * kRadius, 2 * kRadius});
  // Knob and cancel area take no touches, so they don't catch the finger meant for the pad.
  engine::Image* knob = UiParts::WithoutTouches(UiParts::Image(root.transform(), "Knob", {40, 40}));
  pad->_knob = engine::RectTransform::Of(knob);
  engine::Image* cancel = UiParts::WithoutTouches(UiParts::Image(root.transform(), "CancelArea", {120, 120}, {0, 220}));
  pad->_cancelArea = engine::RectTransform::Of(cancel);
}

void UISkillDPad::Set(const engine::Vector3& position) {
  transform()->SetPosition(position);
  // Clearing the flag makes MoveDrag take its centre anew from the position set just above. Its
  // offset is then zero, which puts the knob in the middle and clears the last direction.
  _touchStarted = false;
  transform()->SetAsLastSibling();
  MoveDrag(position);
  sceneObject()->SetActive(true);
}

// Without a local player this only answers false; a dead or groggy one also hides the pad.
bool UISkillDPad::CheckPlayer() {
  const MirelControlActor* self = MirelControlActor::Get();
  if (!self) return false;
  if (self->IsDeadOrGrrogy()) {
    Hide();
    return false;
  }
  return true;
}

void UISkillDPad::ToucheBegin(const engine::Vector3&) { CheckPlayer(); }

void UISkillDPad::ToucheMoved(const engine::Vector3& position) {
  if (CheckPlayer()) MoveDrag(position);
}

void UISkillDPad::ToucheEnded(const engine::Vector3&) {
  if (CheckPlayer()) Hide();
}

void UISkillDPad::MoveDrag(const engine::Vector3& position) {
  if (!MirelControlActor::Get()) return;
  if (!_touchStarted) {
    _beginPos = transform()->position();
    _beginPos.z = 0.0f;
    _touchStarted = true;
  }
  _movePos = {position.x, position.y, 0.0f};
  engine::Vector3 knob = _movePos;
  const engine::Vector3 offset = _movePos - _beginPos;
  // The knob stops at the rim: a finger 128 pixels to the right puts it at 64, and `move_dir.x`
  // becomes 64 / 64 = 1. A drag of 32 pixels gives 0.5.
  if (offset.Magnitude() > kRadius) knob = _beginPos + UnitOrZero(offset) * kRadius;
  if (engine::RectTransform* k = _knob.Get()) k->SetPosition(knob);
  move_dir = {(knob.x - _beginPos.x) * kStickScale, (knob.y - _beginPos.y) * kStickScale};
  const engine::Camera* camera = engine::Camera::main();
  // Without a main camera the world direction keeps its earlier value, though the knob and
  // `move_dir` have moved.
  if (!camera) return;
  const engine::Transform* eye = camera->transform();
  const engine::Vector3 forward = Flat(eye->forward() * move_dir.y);
  const engine::Vector3 right = Flat(eye->right() * move_dir.x);
  // Flattening shortens the vectors of a tilted camera, so the sum is made unit length and then
  // scaled by the stick's strength. A half-way drag gives length 0.5 at any tilt that leaves a
  // direction on the ground.
  _totalMoveDir = UnitOrZero(forward + right) * move_dir.Magnitude();
}

// Only the stick value is cleared. The world direction stays, so the aimed point can still be read
// after the finger has lifted.
void UISkillDPad::Hide() {
  move_dir = {};
  sceneObject()->SetActive(false);
}

bool UISkillDPad::IsShow() const { return sceneObject()->activeSelf(); }

void UISkillDPad::GetSkillDPadRatioPosition(float range, engine::Vector3& hitPos) const {
  const MirelControlActor* self = MirelControlActor::Get();
  if (!self) return;
  hitPos = self->Position() + _totalMoveDir * range;
  // The mesh's height only where the mesh of a capsule the player has
  // entered accepts the point; elsewhere the player's own height stays.
  WorldFace& world = WorldFace::Get();
  if (!self->Context().IsValidationCapsule || !world.CheckNavPosition(self->CurCUID(), hitPos)) return;
  // If the mesh gives no height, the point keeps the player's.
  if (const auto height = world.GetPolyHeight(self->CurCUID(), hitPos)) hitPos.y = *height;
}

bool UISkillDPad::IsCancelArea(const engine::Vector3& touchPos) const {
  const engine::RectTransform* area = _cancelArea.Get();
  if (!area) return false;
  const auto c = area->GetWorldCorners();
  // Corner 0 is the lower left and corner 2 the upper right; the left and bottom edges count as
  // inside, the right and top ones do not.
  return c[0].x <= touchPos.x && touchPos.x < c[2].x && c[0].y <= touchPos.y && touchPos.y < c[2].y;
}
