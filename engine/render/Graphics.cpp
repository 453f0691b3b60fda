/*
 * Keeps only the newest blit and a running count in one shared state, and passes the source on to
 * the destination texture.
 */
#include "engine/render/Graphics.h"

#include "engine/core/ResettingState.h"
#include "engine/render/Material.h"
#include "engine/render/RenderTexture.h"

namespace engine {

namespace {

struct BlitState {
  Graphics::BlitRecord last;
  int count = 0;
};

BlitState& Blits() { return ResettingState<BlitState>(); }

}  // namespace

void Graphics::Blit(Object* source, RenderTexture* destination, std::shared_ptr<Material> material) {
  Blits().last = BlitRecord{source, destination, std::move(material)};
  // A null destination is still recorded and counted; only the content change is skipped.
  if (destination != nullptr) destination->SetContents(source);
  ++Blits().count;
}

const Graphics::BlitRecord& Graphics::lastBlit() { return Blits().last; }
int Graphics::blitCount() { return Blits().count; }

}  // namespace engine
