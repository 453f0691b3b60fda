/*
 * Queues graphics for rebuilding and drains the queue once per update, after layout. Layout goes
 * first so that graphics are rebuilt against settled rects. The queue and both flags live in one
 * function-local static, shared by all callers.
 */
#include "engine/ui/CanvasUpdateRegistry.h"

#include <vector>

#include "engine/core/Guard.h"
#include "engine/core/Ref.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/LayoutRebuilder.h"

namespace engine {
namespace {

struct State {
  std::vector<Ref<Graphic>> graphics;
  bool updating = false;
  bool rebuildingGraphics = false;
};

State& S() {
  static State s;
  return s;
}

// Passes over graphics queued while rebuilding others before they wait for
// the next frame.
constexpr int kGraphicPasses = 3;

}  // namespace

void CanvasUpdateRegistry::RegisterGraphicForRebuild(Graphic* graphic) {
  if (!graphic) return;
  // A graphic is queued once at most; the search is linear in the queue length.
  for (const Ref<Graphic>& g : S().graphics)
    if (g.Get() == graphic) return;
  S().graphics.emplace_back(graphic);
}

int CanvasUpdateRegistry::pendingGraphicCount() { return static_cast<int>(S().graphics.size()); }

bool CanvasUpdateRegistry::IsRebuildingGraphics() { return S().rebuildingGraphics; }

bool CanvasUpdateRegistry::IsRebuildingLayout() { return LayoutRebuilder::IsRebuilding(); }

void CanvasUpdateRegistry::PerformUpdate() {
  State& s = S();
  // A nested call, say from a willRenderCanvases listener, returns here.
  if (s.updating) return;
  s.updating = true;
  Canvas::willRenderCanvases().Invoke();
  LayoutRebuilder::RebuildQueued();
  s.rebuildingGraphics = true;
  for (int pass = 0; pass < kGraphicPasses && !s.graphics.empty(); ++pass) {
    std::vector<Ref<Graphic>> batch;
    // Swapping leaves the shared queue empty, so graphics registered during a rebuild go to the
    // next pass instead of changing the vector being iterated.
    batch.swap(s.graphics);
    for (const Ref<Graphic>& g : batch) {
      Graphic* graphic = g.Get();
      // Destroyed or inactive graphics drop out of the queue without a rebuild.
      if (graphic && graphic->IsActive()) Guard::Run("graphic rebuild", graphic, [&] { graphic->Rebuild(); });
    }
  }
  s.rebuildingGraphics = false;
  s.updating = false;
}

void CanvasUpdateRegistry::Clear() {
  S().graphics.clear();
  S().updating = false;
  S().rebuildingGraphics = false;
  LayoutRebuilder::Clear();
}

}  // namespace engine
