#pragma once

#include <memory>

#include "engine/core/Ref.h"

namespace engine {

class Material;
class RenderTexture;

// Image copies, recorded: the last blit (source, destination, material;
// no material is a plain copy) and how many ran since the engine's reset.
class Graphics {
 public:
  struct BlitRecord {
    Ref<RenderTexture> source;
    Ref<RenderTexture> destination;
    std::shared_ptr<Material> material;
  };
  static void Blit(RenderTexture* source, RenderTexture* destination, std::shared_ptr<Material> material = nullptr);
  static const BlitRecord& lastBlit();
  static int blitCount();
};

}  // namespace engine
