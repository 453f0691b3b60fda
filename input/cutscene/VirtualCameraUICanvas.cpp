/*
 * Reconfigures the canvas on its own object when it starts; with no play scene, or no canvas on
 * the object, it changes nothing, not even the layers.
 */
#include "input/cutscene/VirtualCameraUICanvas.h"

#include "engine/core/Layers.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Canvas.h"
#include "services/ClientCoreFace.h"
#include "util/MirelUtil.h"

void VirtualCameraUICanvas::Start() {
  if (!ClientCoreFace::Get().HasPlayScene()) return;
  engine::Canvas* canvas = sceneObject()->GetComponent<engine::Canvas>();
  if (!canvas) return;
  canvas->SetRenderMode(engine::Canvas::RenderMode::ScreenSpaceCamera);
  MirelUtil::SetLayerRecursively(sceneObject(), engine::Layers::NameToLayer("UI"));
  canvas->SetSortingOrder(kSortingOrder);
}
