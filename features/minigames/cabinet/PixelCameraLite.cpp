/*
 * Stores a pack's screen settings and, when the object has a camera and pixelsPerUnit is not zero,
 * fits its orthographic view to them.
 */
#include "features/minigames/cabinet/PixelCameraLite.h"

#include "engine/camera/Camera.h"
#include "engine/core/SceneObject.h"

void PixelCameraLite::SetGameScreen(int pixelsPerUnit, int verticalResolution) {
  _pixelsPerUnit = pixelsPerUnit;
  _desiredVerticalResolution = verticalResolution;
  engine::Camera* camera = sceneObject()->GetComponent<engine::Camera>();
  if (!camera || pixelsPerUnit == 0) return;
  camera->SetOrthographic(true);
  // With the default fields, 256 / (100 * 2) gives 1.28.
  camera->SetOrthographicSize(static_cast<float>(verticalResolution) / (static_cast<float>(pixelsPerUnit) * 2.0f));
}
