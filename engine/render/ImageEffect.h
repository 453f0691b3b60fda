#pragma once

#include "engine/core/Behaviour.h"

namespace engine {

class RenderTexture;

// A component on a camera's object that turns the rendered image into the
// output (CameraRendering::Render calls the enabled ones in order).
class ImageEffect : public Behaviour {
 public:
  virtual void OnRenderImage(RenderTexture* source, RenderTexture* destination) = 0;
};

}  // namespace engine
