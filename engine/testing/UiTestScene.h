#pragma once

#include <algorithm>
#include <cstddef>
#include <string>
#include <utility>
#include <vector>

#include "engine/camera/Screen.h"
#include "engine/core/SceneObject.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventInterfaces.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/ExecuteEvents.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/RectTransform.h"

namespace engine::testing {

// Small builders of UI trees for tests: an event system, overlay canvases
// with raycasters, and rect frames placed by their centre in the parent.
// Header-only: include it in tests that link the UI library.
class UiTestScene {
 public:
  static EventSystem* MakeEventSystem() {
    SceneObject* o = SceneObject::Create("EventSystem");
    return o->AddComponent<EventSystem>();
  }

  // A root overlay canvas over the whole screen (world space = pixels).
  static Canvas* MakeCanvas(const std::string& name, int sortingOrder = 0, Transform* parent = nullptr) {
    SceneObject* o = SceneObject::CreateWith<RectTransform>(name, parent);
    Canvas* c = o->AddComponent<Canvas>();
    c->SetSortingOrder(sortingOrder);
    if (parent) c->SetOverrideSorting(true);
    o->AddComponent<GraphicRaycaster>();
    return c;
  }

  // A frame of `size` whose centre sits at `centre` from the parent's centre.
  static RectTransform* MakeRect(const std::string& name, Transform* parent, Vector2 centre, Vector2 size) {
    SceneObject* o = SceneObject::CreateWith<RectTransform>(name, parent);
    RectTransform* rt = RectTransform::Of(o);
    rt->SetSizeDelta(size);
    rt->SetAnchoredPosition(centre);
    return rt;
  }

  static Image* MakeImage(const std::string& name, Transform* parent, Vector2 centre, Vector2 size) {
    return MakeRect(name, parent, centre, size)->sceneObject()->AddComponent<Image>();
  }

  static Button* MakeButton(const std::string& name, Transform* parent, Vector2 centre, Vector2 size) {
    Image* image = MakeImage(name, parent, centre, size);
    return image->sceneObject()->AddComponent<Button>();
  }

  // Screen point of a frame's centre.
  static Vector2 CentreOf(const RectTransform* rect) {
    const auto c = rect->GetWorldCorners();
    return {(c[0].x + c[2].x) * 0.5f, (c[0].y + c[2].y) * 0.5f};
  }

  // The frame of `part` on the screen (world space = pixels); two parts
  // lie over each other when their frames share area (Rect::Overlaps).
  static Rect ScreenRectOf(const SceneObject* part) {
    const auto c = RectTransform::Of(part)->GetWorldCorners();
    return Rect::MinMaxRect(c[0].x, c[0].y, c[2].x, c[2].y);
  }

  // A screen point outside the frames of `part` and of every active object
  // below it: the middle of the widest strip that the screen leaves beside
  // them (world space = pixels). Taps meant to miss a panel go there.
  static Vector2 PointOutside(const SceneObject* part) {
    const float width = static_cast<float>(Screen::width());
    const float height = static_cast<float>(Screen::height());
    Rect frame = ScreenRectOf(part);
    for (const RectTransform* below : part->GetComponentsInChildren<RectTransform>(false)) {
      const Rect r = ScreenRectOf(below->sceneObject());
      frame = Rect::MinMaxRect(std::min(frame.xMin(), r.xMin()), std::min(frame.yMin(), r.yMin()),
                               std::max(frame.xMax(), r.xMax()), std::max(frame.yMax(), r.yMax()));
    }
    const float left = frame.xMin(), right = width - frame.xMax();
    const float below = frame.yMin(), above = height - frame.yMax();
    const float widest = std::max({left, right, below, above});
    if (widest == left) return {left * 0.5f, height * 0.5f};
    if (widest == right) return {frame.xMax() + right * 0.5f, height * 0.5f};
    if (widest == below) return {width * 0.5f, below * 0.5f};
    return {width * 0.5f, frame.yMax() + above * 0.5f};
  }

  // The pairs of named parts whose frames lie over each other, one line
  // "a / b" per pair (empty when every part stands in a place of its own).
  static std::string OverlappingParts(const std::vector<std::pair<std::string, const SceneObject*>>& parts) {
    std::string overlaps;
    for (std::size_t i = 0; i < parts.size(); ++i) {
      for (std::size_t j = i + 1; j < parts.size(); ++j) {
        if (ScreenRectOf(parts[i].second).Overlaps(ScreenRectOf(parts[j].second)))
          overlaps += parts[i].first + " / " + parts[j].first + "\n";
      }
    }
    return overlaps;
  }

  // The object whose click handler a press at the centre of `part`'s frame
  // reaches, as the current event system casts its ray (none when the ray
  // finds nothing that takes clicks there).
  static SceneObject* TakerAtCentreOf(const SceneObject* part) {
    EventSystem* events = EventSystem::current();
    if (!events || !part) return nullptr;
    PointerEventData pointer(events);
    pointer.position = CentreOf(RectTransform::Of(part));
    std::vector<RaycastResult> hits;
    events->RaycastAll(pointer, hits);
    return hits.empty() ? nullptr : ExecuteEvents::GetEventHandler<IPointerClickHandler>(hits.front().sceneObject.Get());
  }
};

}  // namespace engine::testing
