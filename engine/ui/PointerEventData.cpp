/*
 * Finds the camera behind a raycast hit by asking the raycaster stored with it; null when the hit
 * refers to no raycaster.
 */
#include "engine/ui/PointerEventData.h"

#include "engine/ui/GraphicRaycaster.h"

namespace engine {

const Camera* PointerEventData::enterEventCamera() const {
  const GraphicRaycaster* m = pointerCurrentRaycast.module.Get();
  return m ? m->eventCamera() : nullptr;
}

const Camera* PointerEventData::pressEventCamera() const {
  const GraphicRaycaster* m = pointerPressRaycast.module.Get();
  return m ? m->eventCamera() : nullptr;
}

}  // namespace engine
