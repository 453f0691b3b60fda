#pragma once

#include "engine/core/Event.h"

namespace engine {

class Camera;
class RenderTexture;

// One render of a camera, recorded: the camera is the current one
// (Camera::current) while the pre-render listeners hear of it, the default
// renderer runs its features' passes for it (RenderPipeline), the camera
// object's enabled image effects turn `source` into `destination` in order
// and the post-render listeners hear of it; its target texture then holds
// the camera's view. A camera renders this way whether enabled or not (a
// disabled camera renders only on request). Nothing is drawn.
class CameraRendering {
 public:
  static Event<Camera*>& PreRender();
  static Event<Camera*>& PostRender();
  static void Render(Camera& camera, RenderTexture* source = nullptr, RenderTexture* destination = nullptr);
};

}  // namespace engine
