#include "features/minigames/cabinet/MonitorRemoteRaycast.h"

#include <cmath>

#include "engine/camera/Camera.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"

void MonitorRemoteRaycast::SetMonitorSize(float targetPixelWidth, float targetPixelHeight, int pixelsPerUnit,
                                          float monitorScale) {
  if (pixelsPerUnit == 0 || monitorScale == 0.0f) return;
  const float ppu = static_cast<float>(pixelsPerUnit);
  transform()->SetLocalScale(
      engine::Vector3(targetPixelWidth / ppu / monitorScale, 1.0f, targetPixelHeight / ppu / monitorScale));
}

void MonitorRemoteRaycast::OnPointerDown(engine::Vector2 screenPosition) { Report(screenPosition, true); }
void MonitorRemoteRaycast::OnPointerUp(engine::Vector2 screenPosition) { Report(screenPosition, false); }

void MonitorRemoteRaycast::Report(engine::Vector2 screenPosition, bool pressed) {
  engine::Camera* camera = mainCamera.Get();
  if (!camera) return;
  engine::RaycastHit hit;
  if (!engine::Physics::Raycast(camera->ScreenPointToRay(screenPosition), hit)) return;
  // Only the monitor's own surface has a place on the game screen.
  if (!hit.collider || hit.collider->sceneObject() != sceneObject()) return;
  const engine::Vector3 local = transform()->InverseTransformPoint(hit.point);
  const float u = local.x + 0.5f, v = local.z + 0.5f;
  if (!(u >= 0.0f && u <= 1.0f && v >= 0.0f && v <= 1.0f)) return;
  const int x = static_cast<int>(u * static_cast<float>(portalPixelWidth));
  const int y = static_cast<int>(v * static_cast<float>(portalPixelHeight));
  if (_touchClickFunc) _touchClickFunc(QvHostKey::Mouse0, pressed, x, y);
}
