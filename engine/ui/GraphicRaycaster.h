#pragma once

#include <vector>

#include "engine/ui/RaycastResult.h"
#include "engine/ui/UIBehaviour.h"

namespace engine {

class Canvas;
class Graphic;
class PointerEventData;
class Camera;

// Finds the graphics of its canvas under a screen point: graphics whose
// nearest canvas is this one (a nested canvas needs a raycaster of its own),
// drawn, raycast targets, whose rect (shrunk by the raycast padding) holds
// the point, facing the camera, and let through by canvas groups and raycast
// filters. Only while the canvas is drawn.
class GraphicRaycaster : public UIBehaviour {
 public:
  enum class BlockingObjects { None = 0, TwoD = 1, ThreeD = 2, All = 3 };

  bool ignoreReversedGraphics() const { return ignoreReversedGraphics_; }
  void SetIgnoreReversedGraphics(bool value) { ignoreReversedGraphics_ = value; }
  // Kept as set: no physics blocks UI hits in the headless build.
  BlockingObjects blockingObjects() const { return blockingObjects_; }
  void SetBlockingObjects(BlockingObjects value) { blockingObjects_ = value; }
  unsigned blockingMask() const { return blockingMask_; }
  void SetBlockingMask(unsigned mask) { blockingMask_ = mask; }

  Canvas* canvas() const;
  const Camera* eventCamera() const;
  // Appends the hits, topmost first within this canvas.
  void Raycast(const PointerEventData& eventData, std::vector<RaycastResult>& results) const;

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  bool ignoreReversedGraphics_ = true;
  BlockingObjects blockingObjects_ = BlockingObjects::None;
  unsigned blockingMask_ = ~0u;
};

}  // namespace engine
