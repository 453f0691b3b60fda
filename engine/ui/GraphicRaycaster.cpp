/*
 * Turns a pointer position into a list of hits on the graphics of one canvas. While enabled, the
 * raycaster is registered with UiRuntime. Raycast collects the canvas's graphics in drawing order,
 * tests each against the point, and appends the survivors to the caller's list with the last drawn
 * first.
 */
#include "engine/ui/GraphicRaycaster.h"

#include <algorithm>
#include <cmath>

#include "engine/core/SceneObject.h"
#include "engine/math/Quaternion.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"
#include "engine/camera/Camera.h"
#include "engine/ui/UiRuntime.h"

namespace engine {
namespace {

// The graphics drawn by `canvas`, in drawing order (pre-order), skipping the
// subtrees of nested canvases.
void CollectGraphics(const SceneObject* obj, const Canvas* canvas, bool isRoot, std::vector<Graphic*>& out) {
  if (!obj->activeInHierarchy()) return;
  // The starting object carries the raycaster's own canvas, so isRoot exempts it from the check
  // that stops at nested canvases.
  if (!isRoot && obj->GetComponent<Canvas>()) return;
  // Adding an object's graphics before visiting its children makes the position in the list the
  // drawing order.
  for (Graphic* g : obj->GetComponents<Graphic>()) out.push_back(g);
  const Transform* t = obj->transform();
  for (int i = 0; i < t->childCount(); ++i) CollectGraphics(t->GetChild(i)->sceneObject(), canvas, false, out);
}

}  // namespace

// Looks on this object only, so without a Canvas beside it the raycaster reports no hits.
Canvas* GraphicRaycaster::canvas() const { return GetComponent<Canvas>(); }

const Camera* GraphicRaycaster::eventCamera() const {
  const Canvas* c = canvas();
  return c ? c->eventCamera() : nullptr;
}

void GraphicRaycaster::OnEnable() { UiRuntime::Register(this); }

void GraphicRaycaster::OnDisable() { UiRuntime::Unregister(this); }

void GraphicRaycaster::Raycast(const PointerEventData& eventData, std::vector<RaycastResult>& results) const {
  const Canvas* c = canvas();
  if (!c || !isActiveAndEnabled() || !c->IsDrawn()) return;
  const Camera* camera = eventCamera();
  std::vector<Graphic*> graphics;
  CollectGraphics(sceneObject(), c, true, graphics);
  const int sortingOrder = c->effectiveSortingOrder();
  const bool overlay = c->isScreenSpaceOverlay();
  const Vector2 p = eventData.position;
  // Without an event camera the view is taken to run straight along forward.
  const Vector3 viewDir = camera ? camera->ScreenPointToRay(p).direction : Vector3::Forward();
  std::vector<RaycastResult> hits;
  for (std::size_t i = 0; i < graphics.size(); ++i) {
    const Graphic* g = graphics[i];
    if (!g->isActiveAndEnabled() || !g->raycastTarget()) continue;
    const RectTransform* rt = g->rectTransform();
    if (!rt || !RectTransformUtility::RectangleContainsScreenPoint(rt, p, camera, g->raycastPadding())) continue;
    const Vector3 forward = rt->rotation() * Vector3::Forward();
    // A rect turned half way round the y axis has forward (0, 0, -1). Against a view of (0, 0, 1)
    // the dot product is -1, so it is skipped; an edge-on rect gives 0 and is skipped too.
    if (ignoreReversedGraphics_ && Vector3::Dot(forward, viewDir) <= 0.0f) continue;
    if (!g->Raycast(p, camera)) continue;
    RaycastResult hit;
    hit.sceneObject = g->sceneObject();
    hit.module = const_cast<GraphicRaycaster*>(this);
    // The index counts all collected graphics, including rejected ones, so the depths of the hits
    // may have gaps but keep their order.
    hit.depth = static_cast<int>(i);
    hit.sortingOrder = sortingOrder;
    hit.overlay = overlay;
    hit.screenPosition = p;
    hit.worldNormal = -forward;
    Vector3 world;
    // If the point cannot be projected onto the rect, the hit still counts and keeps its default
    // world position and distance. The distance is also left at its default when there is no
    // camera.
    if (RectTransformUtility::ScreenPointToWorldPointInRectangle(rt, p, camera, world)) {
      hit.worldPosition = world;
      if (camera) hit.distance = Vector3::Distance(camera->ScreenPointToRay(p).origin, world);
    }
    hits.push_back(hit);
  }
  // A higher depth was drawn later and lies on top, so it comes first.
  std::stable_sort(hits.begin(), hits.end(), [](const RaycastResult& a, const RaycastResult& b) { return a.depth > b.depth; });
  // Appending keeps the hits already in results; only this canvas's own hits are sorted here.
  results.insert(results.end(), hits.begin(), hits.end());
}

}  // namespace engine
