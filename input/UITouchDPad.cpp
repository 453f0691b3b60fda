#include "input/UITouchDPad.h"

#include <algorithm>

#include "engine/core/SceneObject.h"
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
  std::erase_if(views, [](const engine::Ref<UITouchDPad>& v) { return !v; });
  return views.empty() ? nullptr : views.back().Get();
}

UITouchDPad* UITouchDPad::Create(engine::Transform* parent, const engine::Rect& padArea, const engine::Vector3& home) {
  engine::SceneObject* object = engine::SceneObject::Create("UITouchDPad", parent);
  engine::SceneObject* root = engine::SceneObject::Create("JoyStickRoot", object->transform());
  engine::SceneObject* knob = engine::SceneObject::Create("JoyStickCenter", root->transform());
  root->transform()->SetPosition(home);
  knob->transform()->SetPosition(home);
  object->SetActive(false);
  UITouchDPad* pad = object->AddComponent<UITouchDPad>();
  pad->padArea = padArea;
  pad->touchStartArea = padArea;
  pad->homePosition = home;
  object->SetActive(true);
  return pad;
}

void UITouchDPad::Awake() {
  if (engine::Transform* knob = transform()->Find("JoyStickRoot/JoyStickCenter")) joyStickCenter_ = knob;
  engine::Ref<UITouchDPad> self(this);
  MirelTouchDpadControl::getDefault()->Init(joyStickCenter_.Get(), [self] {
    UITouchDPad* pad = self.Get();
    return pad ? pad->homePosition : engine::Vector3();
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
  for (const engine::Rect& area : excludeAreas) {
    if (Inside(area, position)) return false;
  }
  return Inside(padArea, position) || Inside(touchStartArea, position);
}

bool UITouchDPad::IsBackMoving() const {
  const MirelTouchDpadContext& stick = MirelTouchDpadControl::getDefault()->UIDpad().Context();
  return stick.IsMovedTouch && stick.MoveDir.y < 0.0f;
}

void UITouchDPad::NewUpdateKeyBoardDown(float movement_x, float movement_y) {
  MirelTouchDpadControl::getDefault()->KeyboardDpad().UpdateKeyBoardDown(engine::Vector2(movement_x, movement_y));
}
