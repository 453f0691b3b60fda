#pragma once

#include <memory>

#include "engine/core/Ref.h"
#include "engine/render/RenderTexture.h"

namespace engine {

class Material;

// Image copies, recorded: the last blit (source, destination, material;
// no material is a plain copy) and how many ran since the engine's reset.
// The source is any texture; the destination then holds it.
class Graphics {
 public:
  struct BlitRecord {
    Ref<Object> source;
    Ref<RenderTexture> destination;
    std::shared_ptr<Material> material;
  };
  static void Blit(Object* source, RenderTexture* destination, std::shared_ptr<Material> material = nullptr);
  static const BlitRecord& lastBlit();
  static int blitCount();
};

}  // namespace engine
