/*
 * Implements render texture descriptions and a shared pool of temporary textures. A request takes
 * a free texture with an equal description or adds a new one; releasing only marks it free, so the
 * pool does not shrink on release.
 */
#include "engine/render/RenderTexture.h"

#include <memory>
#include <vector>

#include "engine/core/ResettingState.h"
#include "engine/core/Ref.h"

namespace engine {
namespace {

struct Pooled {
  // Held by pointer so that textures already lent out keep their address when the vector grows.
  std::unique_ptr<RenderTexture> texture;
  bool inUse = false;
};

struct Pool {
  std::vector<Pooled> items;
  Ref<RenderTexture> active;
};

Pool& P() { return ResettingState<Pool>(); }

// A power of two has a single bit set: 512 & 511 is 0, while 300 & 299 is 296. Zero would pass the
// bit test, hence v > 0.
bool PowerOfTwo(int v) { return v > 0 && (v & (v - 1)) == 0; }

}  // namespace

RenderTexture::RenderTexture(int width, int height, int depth, RenderTextureFormat format) {
  descriptor_.width = width;
  descriptor_.height = height;
  descriptor_.depthBufferBits = depth;
  descriptor_.colorFormat = format;
}

bool RenderTexture::isPowerOfTwo() const { return PowerOfTwo(width()) && PowerOfTwo(height()); }

RenderTexture* RenderTexture::GetTemporary(const RenderTextureDescriptor& descriptor) {
  for (Pooled& p : P().items) {
    if (!p.inUse && p.texture->descriptor() == descriptor) {
      p.inUse = true;
      return p.texture.get();
    }
  }
  Pooled made{std::make_unique<RenderTexture>(descriptor), true};
  made.texture->SetName("TempBuffer");
  made.texture->Create();
  P().items.push_back(std::move(made));
  return P().items.back().texture.get();
}

RenderTexture* RenderTexture::GetTemporary(int width, int height, int depth, RenderTextureFormat format) {
  RenderTextureDescriptor d;
  d.width = width;
  d.height = height;
  d.depthBufferBits = depth;
  d.colorFormat = format;
  return GetTemporary(d);
}

// A null or foreign pointer matches no entry and changes nothing.
void RenderTexture::ReleaseTemporary(RenderTexture* texture) {
  for (Pooled& p : P().items)
    if (p.texture.get() == texture) p.inUse = false;
}

int RenderTexture::temporaryInUse() {
  int n = 0;
  for (const Pooled& p : P().items) n += p.inUse ? 1 : 0;
  return n;
}

RenderTexture* RenderTexture::active() { return P().active.Get(); }

void RenderTexture::SetActive(RenderTexture* texture) { P().active = texture; }

}  // namespace engine
