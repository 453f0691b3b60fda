#pragma once

#include <functional>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector2.h"
#include "features/minigames/arcade/QvHostKey.h"

namespace engine {
class Camera;
class Canvas;
}  // namespace engine

// Sits on a cabinet's monitor (a unit plane in its local x-z directions
// with a collider) and turns a pointer on it into a touch on the game
// screen: a ray from the camera the player sees the monitor through hits
// the monitor, and the hit's place on the plane (u along x, v along z,
// 0 to 1) times the game camera's pixel size is the touch, counted from the
// screen's bottom-left corner. The press and the release go to the bound
// callback; a release off every collider is not reported. A press also
// clicks every element of the pack's canvas under the touched point.
//
// The host's primary pointer (the first touch, else the left mouse button)
// reaches it as the engine's pointer events would: its press when it goes
// down on the monitor (and not on a UI element over it), its release when
// that pointer comes up, wherever it is then.
class MonitorRemoteRaycast : public engine::Behaviour {
 public:
  using TOUCHCLICK_EVENT_FUNC = std::function<void(QvHostKey key, bool pressed, int x, int y)>;

  // Scales the monitor to width / pixels per unit / monitorScale by
  // height / pixels per unit / monitorScale.
  void SetMonitorSize(float targetPixelWidth, float targetPixelHeight, int pixelsPerUnit, float monitorScale);
  // The host's pointer going down on the monitor, and that pointer's
  // release wherever it happens (screen pixels of mainCamera).
  void OnPointerDown(engine::Vector2 screenPosition);
  void OnPointerUp(engine::Vector2 screenPosition);
  // Clicks the canvas's elements under a game-screen point (pixels from
  // the bottom-left corner), topmost first; how many were clicked.
  int CastRayToCanvas(engine::Canvas* canvas, engine::Vector2 screenPosition);

  engine::Ref<engine::Camera> mainCamera;
  // The pack's game camera: the game screen is the picture it renders.
  engine::Ref<engine::Camera> portalCamera;
  TOUCHCLICK_EVENT_FUNC _touchClickFunc;
  engine::Ref<engine::Canvas> gameCanvas;

 private:
  void Update() override;
  void FollowTouch();
  void FollowMouse();
  // The game-screen point under a screen point, when the monitor is hit.
  // With `anyCollider` a hit beside the monitor counts too, at the nearest
  // point of the game screen.
  bool GamePoint(engine::Vector2 screenPosition, int& x, int& y, bool anyCollider = false) const;
  bool Report(engine::Vector2 screenPosition, bool pressed);
  bool OverUI(int pointerId) const;
  // The game screen's pixel size: the game camera's target picture, else
  // the camera's own pixel size; false without a game camera.
  bool PortalSize(int& width, int& height) const;

  // The primary pointer went down on the monitor and is not yet up.
  bool held_ = false;
  int heldFinger_ = -1;
};
