#pragma once

#include "engine/core/Event.h"

namespace engine {

class Camera;
class RenderTexture;

// One render of a camera, recorded: the pre-render listeners hear of it,
// the camera object's enabled image effects turn `source` into
// `destination` in order, then the post-render listeners hear of it.
// Nothing is drawn.
class CameraRendering {
 public:
  static Event<Camera*>& PreRender();
  static Event<Camera*>& PostRender();
  static void Render(Camera& camera, RenderTexture* source = nullptr, RenderTexture* destination = nullptr);
};

}  // namespace engine
