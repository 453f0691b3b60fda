/*
 * Plays a ripple where the UI is pressed, drawing on a fixed ring of effect objects. Each frame
 * Update takes the press point from the input, StartEffect restarts the next object there, and
 * Advance ages those playing and hides the expired ones. A position other than the (-1, -1)
 * default is the signal that a press is waiting.
 */
#include "ui/framework/UITouchEffect.h"

#include <string>

#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "ui/framework/UICanvasControl.h"
#include "ui/framework/UiParts.h"

UITouchEffect* UITouchEffect::Create(engine::Transform* parent) {
  engine::SceneObject* root = UiParts::Rect(parent, "UITouchEffect");
  // Built inactive, so that the effect wakes with its ripples listed.
  root->SetActive(false);
  engine::Canvas* canvas = root->AddComponent<engine::Canvas>();
  canvas->SetRenderMode(engine::Canvas::RenderMode::ScreenSpaceOverlay);
  canvas->SetSortingOrder(kSortingOrder);
  root->AddComponent<UICanvasControl>()->_Canvas = canvas;
  engine::RectTransform::Of(root)->SetStretch();
  UITouchEffect* effect = root->AddComponent<UITouchEffect>();
  for (int i = 0; i < kEffectCount; ++i) {
    engine::Image* ripple = UiParts::Image(root->transform(), "Ripple" + std::to_string(i));
    ripple->SetRaycastTarget(false);
    ripple->sceneObject()->SetActive(false);
    effect->_TouchEffectResources.emplace_back(ripple->sceneObject());
  }
  root->SetActive(true);
  return effect;
}

void UITouchEffect::Awake() {
  UICanvasChecker::Awake();
  _position = _default;
  // States and effect objects share an index, so the objects must be listed before the component
  // wakes; one added later would have no state.
  _touchEffectStates.assign(_TouchEffectResources.size(), EffectState());
}

void UITouchEffect::Update() {
  engine::EventSystem* events = engine::EventSystem::current();
  for (const engine::Touch& touch : engine::Input::touches()) {
    if (touch.phase == engine::TouchPhase::Began && events && events->IsPointerOverUI(touch.fingerId))
      _position = touch.position;
  }
  // The mouse is read last, so it wins over touches of the same frame; at most one ripple starts
  // per frame.
  if (engine::Input::GetMouseButtonDown(0) && events && events->IsPointerOverUI()) {
    const engine::Vector3 p = engine::Input::mousePosition();
    _position = {p.x, p.y};
  }
  if (_position != _default) StartEffect();
  if (_isPlaying) Advance(engine::Time::deltaTime());
}

void UITouchEffect::StartEffect() {
  const int count = static_cast<int>(_TouchEffectResources.size());
  if (count > 0) {
    // Advancing first means the first press takes index 1: with three effects the order is 1, 2,
    // 0, 1.
    _touchIndex = (_touchIndex + 1) % count;
    if (engine::SceneObject* effect = _TouchEffectResources[static_cast<std::size_t>(_touchIndex)].Get()) {
      UseCanvas();
      effect->SetActive(false);
      effect->transform()->SetAsLastSibling();
      effect->transform()->SetPosition({_position.x, _position.y, effect->transform()->position().z});
      effect->SetActive(true);
      _touchEffectStates[static_cast<std::size_t>(_touchIndex)] = EffectState{0.0f, true};
      _isPlaying = true;
    }
  }
  // Cleared even when nothing could start, or the same press would be tried again on every frame.
  _position = _default;
}

void UITouchEffect::Advance(float dt) {
  bool any = false;
  for (std::size_t i = 0; i < _touchEffectStates.size(); ++i) {
    EffectState& s = _touchEffectStates[i];
    if (!s.Playing) continue;
    s.LiveTime += dt;
    // The press frame counts too: at 0.25 s a frame, the eighth frame reaches 2.0 and hides the
    // effect.
    if (s.LiveTime >= TOUCH_EFFECT_LIFE_TIME) {
      if (engine::SceneObject* effect = _TouchEffectResources[i].Get()) effect->SetActive(false);
      s = EffectState();
    } else {
      any = true;
    }
  }
  if (!any) {
    UnuseCanvas();
    _isPlaying = false;
  }
}
