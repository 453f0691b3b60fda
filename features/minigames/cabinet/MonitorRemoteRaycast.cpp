/*
 * Turns the host's touch or left mouse button on a monitor into presses on a game screen. Update
 * follows one pointer, by the touch path while fingers are down or one is held, else by the mouse
 * path. A press has to pass GamePoint, which casts a ray and converts the hit to game pixels; it
 * then goes to the callback through Report and on to the canvas elements under that point.
 * heldFinger_ and held_ remember the press that was taken, so that a release is sent on only for
 * that press.
 */
#include "features/minigames/cabinet/MonitorRemoteRaycast.h"

#include <algorithm>

#include <cmath>

#include "engine/assets/Sprite.h"
#include "engine/camera/Camera.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/input/Input.h"
#include "engine/input/Touch.h"
#include "engine/physics/Physics.h"
#include "engine/render/RenderTexture.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventInterfaces.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/ExecuteEvents.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/RectTransform.h"
#include "features/minigames/cabinet/GamePackCanvas.h"

void MonitorRemoteRaycast::SetMonitorSize(float targetPixelWidth, float targetPixelHeight, int pixelsPerUnit,
                                          float monitorScale) {
  // Both values are divisors, so a zero leaves the present scale alone.
  if (pixelsPerUnit == 0 || monitorScale == 0.0f) return;
  const float ppu = static_cast<float>(pixelsPerUnit);
  // The plane lies in x-z, so the height goes into z: 320 by 240 pixels at 100 per unit and a
  // monitorScale of 2 give (1.6, 1, 1.2).
  transform()->SetLocalScale(
      engine::Vector3(targetPixelWidth / ppu / monitorScale, 1.0f, targetPixelHeight / ppu / monitorScale));
}

void MonitorRemoteRaycast::OnPointerDown(engine::Vector2 screenPosition) {
  int x = 0, y = 0;
  // The callback hears of the press before the canvas is clicked; a press off the monitor stops
  // here and clicks nothing.
  if (!Report(screenPosition, true) || !GamePoint(screenPosition, x, y)) return;
  if (gameCanvas) CastRayToCanvas(gameCanvas.Get(), engine::Vector2(static_cast<float>(x), static_cast<float>(y)));
}

// A press counts on the monitor only; its release counts over any collider,
// so a finger that slid off the monitor does not leave the key held.
void MonitorRemoteRaycast::OnPointerUp(engine::Vector2 screenPosition) { Report(screenPosition, false); }

bool MonitorRemoteRaycast::GamePoint(engine::Vector2 screenPosition, int& x, int& y, bool anyCollider) const {
  engine::Camera* camera = mainCamera.Get();
  if (!camera) return false;
  engine::RaycastHit hit;
  if (!engine::Physics::Raycast(camera->ScreenPointToRay(screenPosition), hit) || !hit.collider) return false;
  const bool onMonitor = hit.collider->sceneObject() == sceneObject();
  if (!onMonitor && !anyCollider) return false;
  // Local space cancels the monitor's scale, so the plane spans -0.5 to 0.5 whatever
  // SetMonitorSize has set. On a 320 by 240 screen a local hit at x 0.25, z 0 gives u 0.75 and v
  // 0.5, hence pixel (240, 120).
  const engine::Vector3 local = transform()->InverseTransformPoint(hit.point);
  float u = local.x + 0.5f, v = local.z + 0.5f;
  const bool inside = u >= 0.0f && u <= 1.0f && v >= 0.0f && v <= 1.0f;
  if (!inside && !anyCollider) return false;
  // Only a hit let through by anyCollider can be outside here; clamping brings it to the nearest
  // edge.
  u = std::clamp(u, 0.0f, 1.0f);
  v = std::clamp(v, 0.0f, 1.0f);
  int width = 0, height = 0;
  if (!PortalSize(width, height)) return false;
  x = static_cast<int>(u * static_cast<float>(width));
  y = static_cast<int>(v * static_cast<float>(height));
  return true;
}

bool MonitorRemoteRaycast::PortalSize(int& width, int& height) const {
  const engine::Camera* camera = portalCamera.Get();
  if (!camera) return false;
  engine::Object* target = camera->targetTexture();
  // A null target fails both casts and so falls through to the camera's own size.
  if (const auto* picture = dynamic_cast<const engine::Sprite*>(target)) {
    width = picture->width();
    height = picture->height();
  } else if (const auto* texture = dynamic_cast<const engine::RenderTexture*>(target)) {
    width = texture->width();
    height = texture->height();
  } else {
    width = camera->pixelWidth();
    height = camera->pixelHeight();
  }
  return true;
}

bool MonitorRemoteRaycast::Report(engine::Vector2 screenPosition, bool pressed) {
  int x = 0, y = 0;
  if (!GamePoint(screenPosition, x, y, !pressed)) return false;
  // With no callback bound the point still counts as reported, so OnPointerDown goes on to the
  // canvas.
  if (_touchClickFunc) _touchClickFunc(QvHostKey::Mouse0, pressed, x, y);
  return true;
}

int MonitorRemoteRaycast::CastRayToCanvas(engine::Canvas* canvas, engine::Vector2 screenPosition) {
  int width = 0, height = 0;
  if (!canvas || !PortalSize(width, height)) return 0;
  std::vector<engine::Graphic*> under;
  for (engine::Graphic* g : GamePackCanvas::Drawn(*canvas)) {
    const engine::RectTransform* rect = g->rectTransform();
    if (!g->raycastTarget() || !rect) continue;
    const std::optional<engine::Rect> on = GamePackCanvas::PixelRect(*canvas, *rect, width, height);
    if (on && on->Contains(screenPosition)) under.push_back(g);
  }
  engine::PointerEventData data(engine::EventSystem::current());
  data.position = screenPosition;
  data.button = engine::PointerEventData::InputButton::Left;
  std::vector<engine::Ref<engine::SceneObject>> targets;
  // Reversed, so that what Drawn lists last is clicked first: a panel followed by its button gives
  // button, then panel. The entries are Refs because they can be tested after their object is
  // destroyed, which the raw pointers cannot.
  for (auto it = under.rbegin(); it != under.rend(); ++it) targets.emplace_back((*it)->sceneObject());
  int clicked = 0;
  // A click may hide or destroy the others: each is looked at when its turn comes.
  for (const engine::Ref<engine::SceneObject>& target : targets) {
    if (!target) continue;
    data.pointerPress = target;
    if (engine::ExecuteEvents::Execute<engine::IPointerClickHandler>(
            target.Get(), [&](engine::IPointerClickHandler& h) { h.OnPointerClick(data); })) {
      ++clicked;
    }
  }
  return clicked;
}

bool MonitorRemoteRaycast::OverUI(int pointerId) const {
  const engine::EventSystem* events = engine::EventSystem::current();
  return events && events->IsPointerOverUI(pointerId);
}

void MonitorRemoteRaycast::Update() {
  // A held finger keeps the touch path running in a frame without touches, where its disappearance
  // is noticed and heldFinger_ cleared.
  if (engine::Input::touchCount() > 0 || heldFinger_ >= 0) {
    FollowTouch();
  } else {
    FollowMouse();
  }
}

void MonitorRemoteRaycast::FollowTouch() {
  for (int i = 0; i < engine::Input::touchCount(); ++i) {
    const engine::Touch touch = engine::Input::GetTouch(i);
    const bool ends = touch.phase == engine::TouchPhase::Ended || touch.phase == engine::TouchPhase::Canceled;
    int x = 0, y = 0;
    // Only the first listed touch can start a press, and none can while a finger is held.
    if (heldFinger_ < 0 && i == 0 && touch.phase == engine::TouchPhase::Began && !OverUI(touch.fingerId) &&
        GamePoint(touch.position, x, y)) {
      heldFinger_ = touch.fingerId;
      OnPointerDown(touch.position);
    }
    if (heldFinger_ >= 0 && touch.fingerId == heldFinger_ && ends) {
      heldFinger_ = -1;
      OnPointerUp(touch.position);
    }
  }
  // A touch that vanished without its end is let go unreported.
  bool listed = false;
  for (int i = 0; i < engine::Input::touchCount(); ++i) listed |= engine::Input::GetTouch(i).fingerId == heldFinger_;
  if (!listed) heldFinger_ = -1;
}

void MonitorRemoteRaycast::FollowMouse() {
  const engine::Vector3 at3 = engine::Input::mousePosition();
  const engine::Vector2 at(at3.x, at3.y);
  int x = 0, y = 0;
  if (!held_ && engine::Input::GetMouseButtonDown(0) && !OverUI(engine::PointerEventData::kMouseLeftId) &&
      GamePoint(at, x, y)) {
    held_ = true;
    OnPointerDown(at);
  }
  // Tested after the press, so a click that goes down and up within one frame sends both.
  if (held_ && engine::Input::GetMouseButtonUp(0)) {
    held_ = false;
    OnPointerUp(at);
  }
}
