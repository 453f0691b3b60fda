/*
 * Puts the on-screen stick into the scene and passes touches, keys and late updates on to the
 * shared MirelTouchDpadControl. Create builds the objects, Awake binds the knob and home point to
 * that control, and OnEnable adds the view to the list that Current reads. The home point is one
 * of two marks picked by chatOffset_, and the area where a touch may start glides after it by a
 * tween.
 */
#include "input/UITouchDPad.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/core/SceneObject.h"
#include "engine/tween/Tween.h"
#include "input/MirelTouchDpadControl.h"

namespace {

std::vector<engine::Ref<UITouchDPad>>& Enabled() {
  static std::vector<engine::Ref<UITouchDPad>> views;
  return views;
}

bool Inside(const engine::Rect& r, const engine::Vector3& p) { return r.Contains(engine::Vector2(p.x, p.y)); }

}  // namespace

UITouchDPad* UITouchDPad::Current() {
  auto& views = Enabled();
  // Dead references go first, then the view enabled last wins: with A enabled before B, B is
  // current, and disabling B brings A back.
  std::erase_if(views, [](const engine::Ref<UITouchDPad>& v) { return !v; });
  return views.empty() ? nullptr : views.back().Get();
}

UITouchDPad* UITouchDPad::Create(engine::Transform* parent, const engine::Rect& padArea, const engine::Vector3& home) {
  engine::SceneObject* object = engine::SceneObject::Create("UITouchDPad", parent);
  engine::SceneObject* root = engine::SceneObject::Create("JoyStickRoot", object->transform());
  engine::SceneObject* knob = engine::SceneObject::Create("JoyStickCenter", root->transform());
  engine::SceneObject* origin = engine::SceneObject::Create("ChatOriginMark", object->transform());
  engine::SceneObject* target = engine::SceneObject::Create("ChatTargetMark", object->transform());
  root->transform()->SetPosition(home);
  knob->transform()->SetPosition(home);
  origin->transform()->SetPosition(home);
  target->transform()->SetPosition(home + engine::Vector3(0.0f, kChatRise, 0.0f));
  // Switched off until the areas, marks and anchor are filled in, so that the view is not enabled
  // half set up.
  object->SetActive(false);
  UITouchDPad* pad = object->AddComponent<UITouchDPad>();
  pad->padArea = padArea;
  pad->touchStartArea = padArea;
  pad->chatOriginMark = origin->transform();
  pad->chatTargetMark = target->transform();
  // The anchor starts on the origin mark, the point from which the start area's first shift is
  // measured.
  pad->startAreaAnchor_ = engine::Vector2(home.x, home.y);
  object->SetActive(true);
  return pad;
}

void UITouchDPad::Awake() {
  // These paths must match the object names given in Create; a failed lookup leaves the reference
  // unset.
  if (engine::Transform* knob = transform()->Find("JoyStickRoot/JoyStickCenter")) joyStickCenter_ = knob;
  if (engine::Transform* root = transform()->Find("JoyStickRoot")) root_ = root->sceneObject();
  engine::Ref<UITouchDPad> self(this);
  // The shared control keeps this callback, so it captures a checked reference instead of the bare
  // pointer and answers with a zero vector once the view is gone.
  MirelTouchDpadControl::getDefault()->Init(joyStickCenter_.Get(), [self] {
    UITouchDPad* pad = self.Get();
    return pad ? pad->GetOriginStartPos() : engine::Vector3();
  });
}

void UITouchDPad::OnEnable() { Enabled().emplace_back(this); }

void UITouchDPad::OnDisable() {
  std::erase_if(Enabled(), [this](const engine::Ref<UITouchDPad>& v) { return !v || v.Get() == this; });
}

void UITouchDPad::LateUpdate() { MirelTouchDpadControl::getDefault()->ManualLateUpdate(); }

void UITouchDPad::TouchControl(const MirelTouch& touche) {
  MirelTouchDpadUI& stick = MirelTouchDpadControl::getDefault()->UIDpad();
  switch (touche.phase) {
    case engine::TouchPhase::Began:
      stick.BeginDrag(touche.position, touchStartArea);
      break;
    case engine::TouchPhase::Moved:
      stick.MoveDrag(touche.position);
      break;
    case engine::TouchPhase::Ended:
      stick.EndDrag(touche);
      break;
    default:
      break;
  }
}

bool UITouchDPad::CheckTouchArea(const engine::Vector3& position) const {
  // Excluded areas win over both others. The start area is tested besides the pad area because the
  // chat offset can slide it outside.
  for (const engine::Rect& area : excludeAreas) {
    if (Inside(area, position)) return false;
  }
  return Inside(padArea, position) || Inside(touchStartArea, position);
}

bool UITouchDPad::IsBackMoving() const {
  MirelTouchDpadControl& control = *MirelTouchDpadControl::getDefault();
  const engine::Vector3 a = control.CurMoveDir();
  const engine::Vector3 b = transform()->up();
  const float lengths = a.Magnitude() * b.Magnitude();
  // With no movement there is no angle to measure, and the division below would be by zero.
  if (lengths < 1e-15f) return false;
  // Rounding can push the quotient just past 1 or -1, where acos gives NaN. A direction straight
  // against the view's up vector gives -1, so 180 degrees.
  const float cosine = std::clamp(engine::Vector3::Dot(a, b) / lengths, -1.0f, 1.0f);
  return std::acos(cosine) * (180.0f / std::numbers::pi_v<float>) > kBackAngle && control.IsOnDpad();
}

// Toggles only the stick's root object, so a hidden stick's view stays enabled and Current still
// finds it.
void UITouchDPad::SetActive(bool value) {
  engine::SceneObject* root = root_.Get();
  if (root && root->activeSelf() != value) root->SetActive(value);
}

void UITouchDPad::SetChatOffset(bool value) {
  chatOffset_ = value;
  // Two running tweens would both move the area. The new one starts from the anchor's present
  // place, so a switch halfway does not jump; the home point itself changes at once with
  // chatOffset_.
  engine::Tween::Cancel(startAreaTween_);
  const engine::Vector3 to = MarkPosition((value ? chatTargetMark : chatOriginMark).Get());
  engine::Ref<UITouchDPad> self(this);
  startAreaTween_ = engine::Tween::Value(this, startAreaAnchor_, engine::Vector2(to.x, to.y), kChatOffsetSeconds,
                                         [self](engine::Vector2 anchor) {
                                           if (UITouchDPad* pad = self.Get()) pad->MoveStartArea(anchor);
                                         })
                        .id();
}

// Adds only the change since the last anchor, which keeps the area's distance from it: an anchor
// going from 150 to 160 and then 175 in y raises the area by 10, then 15.
void UITouchDPad::MoveStartArea(const engine::Vector2& anchor) {
  touchStartArea.x += anchor.x - startAreaAnchor_.x;
  touchStartArea.y += anchor.y - startAreaAnchor_.y;
  startAreaAnchor_ = anchor;
}

engine::Vector3 UITouchDPad::GetOriginStartPos() const {
  return MarkPosition((chatOffset_ ? chatTargetMark : chatOriginMark).Get());
}

engine::Vector3 UITouchDPad::MarkPosition(const engine::Transform* mark) const {
  // Without a mark the parent's position stands in, and without a parent the zero vector.
  if (mark) return mark->position();
  const engine::Transform* parent = transform()->parent();
  return parent ? parent->position() : engine::Vector3();
}

void UITouchDPad::NewUpdateKeyBoardDown(float movement_x, float movement_y) {
  // Keys feed a stick of their own, apart from the one TouchControl drags.
  MirelTouchDpadControl::getDefault()->KeyboardDpad().UpdateKeyBoardDown(engine::Vector2(movement_x, movement_y));
}
