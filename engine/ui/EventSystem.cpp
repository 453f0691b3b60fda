/*
 * Polls input once per Process call and delivers it to handler components, keeping one
 * PointerEventData per finger or mouse button between frames. A frame takes either touches or the
 * mouse; a pointer is raycast first, then pressed or released, moved, dragged and checked for a
 * long press, and the keys come last. These steps share state through the pointer's fields: a
 * press records the target objects and start position, which the drag, long-press and release
 * steps read in later frames. Handlers run in the middle of all this and may change the selection
 * or disable the system, so shared fields are read again after some deliveries.
 */
#include "engine/ui/EventSystem.h"

#include <algorithm>

#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/ui/EventInterfaces.h"
#include "engine/ui/ExecuteEvents.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/UiRuntime.h"

namespace engine {
namespace {

// Presses of the same object closer than this count up the click count.
constexpr float kMultiClickTime = 0.3f;

// Gives null for a null object, one without a transform, or a root, which is what ends the upward
// loops below.
SceneObject* Parent(SceneObject* o) {
  const Transform* p = o && o->transform() ? o->transform()->parent() : nullptr;
  return p ? p->sceneObject() : nullptr;
}

// An object counts as its own ancestor. A null on either side gives false.
bool IsAncestorOrSelf(SceneObject* ancestor, SceneObject* o) {
  for (; o; o = Parent(o))
    if (o == ancestor) return true;
  return false;
}

// Climbs from a and returns the first object that also has b beneath it, so the result is the
// nearest shared ancestor. If b lies under a, that is a itself; in separate trees, or with a null
// argument, it is null.
SceneObject* CommonRoot(SceneObject* a, SceneObject* b) {
  for (SceneObject* x = a; x; x = Parent(x))
    if (IsAncestorOrSelf(x, b)) return x;
  return nullptr;
}

// Sort order for hits, topmost first. Each rule decides only when the ones above it tie.
bool Before(const RaycastResult& a, const RaycastResult& b) {
  if (a.overlay != b.overlay) return a.overlay;
  if (a.sortingOrder != b.sortingOrder) return a.sortingOrder > b.sortingOrder;
  const SceneObject* oa = a.sceneObject.Get();
  const SceneObject* ob = b.sceneObject.Get();
  if (oa && ob && oa != ob) {
    // Paths compare element by element, so {0, 2} goes ahead of {0, 1}, and a longer path goes
    // ahead of its own prefix. Distance is left for hits whose objects or paths don't differ, or
    // whose object is gone.
    const std::vector<int> pa = UiRuntime::HierarchyPath(*oa);
    const std::vector<int> pb = UiRuntime::HierarchyPath(*ob);
    if (pa != pb) return pb < pa;  // drawn later is on top
  }
  return a.distance < b.distance;
}

}  // namespace

EventSystem* EventSystem::current() { return UiRuntime::CurrentEventSystem(); }

void EventSystem::SetCurrent(EventSystem* system) { UiRuntime::SetCurrentEventSystem(system); }

void EventSystem::OnEnable() {
  UiRuntime::EnsureInstalled();
  UiRuntime::Register(this);
}

void EventSystem::OnDisable() {
  UiRuntime::Unregister(this);
  // Up the call stack, Process may hold references to entries of pointers_. Clearing the map now
  // would destroy them in use, so Process does it at its end.
  if (processing_) {
    dropPointers_ = true;
  } else {
    pointers_.clear();
  }
}

// A null obj just clears the selection. During OnDeselect the old object is still the current
// selection; during OnSelect the new one already is. A call made from either handler is dropped,
// not queued.
void EventSystem::SetSelectedObject(SceneObject* obj) {
  if (selecting_) return;
  if (obj == selected_.Get()) return;
  selecting_ = true;
  BaseEventData data(this);
  if (SceneObject* old = selected_.Get())
    ExecuteEvents::Execute<IDeselectHandler>(old, [&](IDeselectHandler& h) { h.OnDeselect(data); });
  selected_ = obj;
  if (obj) ExecuteEvents::Execute<ISelectHandler>(obj, [&](ISelectHandler& h) { h.OnSelect(data); });
  selecting_ = false;
}

void EventSystem::RaycastAll(const PointerEventData& eventData, std::vector<RaycastResult>& results) const {
  results.clear();
  for (GraphicRaycaster* r : UiRuntime::Raycasters()) r->Raycast(eventData, results);
  // The stable sort keeps full ties in the order the raycasters added them, and index is numbered
  // afterwards so that it matches the final position.
  std::stable_sort(results.begin(), results.end(), Before);
  for (std::size_t i = 0; i < results.size(); ++i) results[i].index = static_cast<int>(i);
}

// Answers from the hover state left by the latest processing, without a new raycast. An unknown id
// gives false.
bool EventSystem::IsPointerOverUI(int pointerId) const {
  const PointerEventData* data = GetPointerEventData(pointerId);
  return data && data->pointerEnter.Get() != nullptr;
}

const PointerEventData* EventSystem::GetPointerEventData(int pointerId) const {
  auto it = pointers_.find(pointerId);
  return it == pointers_.end() ? nullptr : it->second.get();
}

// Finds or makes the pointer for an id. A created pointer has no earlier position, so callers must
// not derive a delta from it.
PointerEventData& EventSystem::Pointer(int id, bool& created) {
  auto& slot = pointers_[id];
  created = !slot;
  if (!slot) {
    slot = std::make_unique<PointerEventData>(this);
    slot->pointerId = id;
  }
  return *slot;
}

void EventSystem::Raycast(PointerEventData& data) {
  std::vector<RaycastResult> hits;
  RaycastAll(data, hits);
  // A miss stores an empty result, so last frame's hit can't linger.
  data.pointerCurrentRaycast = hits.empty() ? RaycastResult{} : hits.front();
}

void EventSystem::Process() {
  if (!isActiveAndEnabled()) return;
  processing_ = true;
  if (Input::touchCount() > 0) {
    const std::vector<Touch> touches = Input::touches();
    for (const Touch& t : touches) ProcessTouch(t);
  } else if (Input::mousePresent()) {
    ProcessMouse();
  }
  ProcessKeys();
  processing_ = false;
  // No step is using a pointer any more, so a drop requested by OnDisable can be carried out.
  if (dropPointers_) {
    dropPointers_ = false;
    pointers_.clear();
  }
}

void EventSystem::ProcessTouch(const Touch& touch) {
  bool created = false;
  PointerEventData& data = Pointer(touch.fingerId, created);
  data.Reset();
  const bool pressed = touch.phase == TouchPhase::Began;
  const bool released = touch.phase == TouchPhase::Ended || touch.phase == TouchPhase::Canceled;
  data.button = PointerEventData::InputButton::Left;
  // Must come before position is overwritten, as it needs last frame's value: from (100, 50) to
  // (110, 50) gives (10, 0).
  data.delta = (created || pressed) ? Vector2::Zero() : touch.position - data.position;
  data.position = touch.position;
  data.scrollDelta = Vector2::Zero();
  Raycast(data);
  if (pressed) data.delta = Vector2::Zero();
  ProcessPress(data, pressed, released);
  if (!released) {
    ProcessMove(data);
    ProcessDrag(data);
    ProcessLongPress(data);
  } else {
    // A lifted finger hovers over nothing, so all hovered objects get their exit first. The erase
    // destroys data and therefore has to be last.
    HandlePointerExitAndEnter(data, nullptr);
    pointers_.erase(touch.fingerId);
  }
}

// Treats the three buttons as three pointers at one position. The left one also carries hovering
// and the wheel.
void EventSystem::ProcessMouse() {
  const Vector3 m = Input::mousePosition();
  const Vector2 pos(m.x, m.y);
  RaycastResult hit;
  for (int b = 0; b < 3; ++b) {
    const int id = PointerEventData::kMouseLeftId - b;
    const bool down = Input::GetMouseButtonDown(b);
    const bool up = Input::GetMouseButtonUp(b);
    const bool held = Input::GetMouseButton(b);
    // Right and middle buttons are tracked only while they are used.
    if (b > 0 && !down && !up && !held && !pointers_.count(id)) continue;
    bool created = false;
    PointerEventData& data = Pointer(id, created);
    data.Reset();
    data.button = static_cast<PointerEventData::InputButton>(b);
    data.delta = created ? Vector2::Zero() : pos - data.position;
    data.position = pos;
    data.scrollDelta = b == 0 ? Input::mouseScrollDelta() : Vector2::Zero();
    // The buttons share a position, so one raycast serves them all; the left button must be
    // handled first to fill hit.
    if (b == 0) {
      Raycast(data);
      hit = data.pointerCurrentRaycast;
    } else {
      data.pointerCurrentRaycast = hit;
    }
    ProcessPress(data, down, up);
    if (b == 0) {
      ProcessMove(data);
      if (data.IsScrolling()) {
        SceneObject* over = data.pointerCurrentRaycast.sceneObject.Get();
        ExecuteEvents::ExecuteHierarchy<IScrollHandler>(over, [&](IScrollHandler& h) { h.OnScroll(data); });
      }
    }
    ProcessDrag(data);
    ProcessLongPress(data);
    // The left pointer stays, since it remembers what the mouse hovers over between clicks. The
    // others go once released, unless the button is already held again.
    if (b > 0 && up && !Input::GetMouseButton(b)) pointers_.erase(id);
  }
}

// Keeps the selection when the press lands on the selected object or on a child whose nearest
// select handler it is. It only clears; selecting something new is left to the handlers.
void EventSystem::DeselectIfSelectionChanged(SceneObject* currentOver) {
  SceneObject* handler = ExecuteEvents::GetEventHandler<ISelectHandler>(currentOver);
  if (handler != selected_.Get()) SetSelectedObject(nullptr);
}

// Both flags can be set for a mouse button clicked within one frame. The press part runs first, so
// such a click still gives down, up and click.
void EventSystem::ProcessPress(PointerEventData& data, bool pressed, bool released) {
  SceneObject* over = data.pointerCurrentRaycast.sceneObject.Get();
  if (pressed) {
    data.eligibleForClick = true;
    data.delta = Vector2::Zero();
    data.dragging = false;
    data.useDragThreshold = true;
    data.pressPosition = data.position;
    data.pointerPressRaycast = data.pointerCurrentRaycast;
    data.longPressSent = false;
    data.pressTime = Time::realtimeSinceStartup();
    // Done before the down event, so a selection made by a down handler isn't cleared again.
    DeselectIfSelectionChanged(over);
    // A new touch has hovered over nothing yet, so this makes enter arrive before down.
    if (data.pointerEnter.Get() != over) HandlePointerExitAndEnter(data, over);

    SceneObject* newPressed =
        ExecuteEvents::ExecuteHierarchy<IPointerDownHandler>(over, [&](IPointerDownHandler& h) { h.OnPointerDown(data); });
    SceneObject* newClick = ExecuteEvents::GetEventHandler<IPointerClickHandler>(over);
    // An object that only handles clicks still counts as pressed.
    if (!newPressed) newPressed = newClick;
    const float now = static_cast<float>(Time::realtimeSinceStartup());
    // The window runs from the previous press. On the mouse, presses of one object at 1.00 s and
    // 1.25 s count 1 and 2; another at 1.60 s is 0.35 s later and starts again at 1.
    if (newPressed && newPressed == data.lastPress.Get() && now - data.clickTime < kMultiClickTime) {
      ++data.clickCount;
    } else {
      data.clickCount = 1;
    }
    data.clickTime = now;
    data.pointerPress = newPressed;
    data.lastPress = newPressed;
    data.rawPointerPress = over;
    data.pointerClick = newClick;
    data.pointerDrag = ExecuteEvents::GetEventHandler<IDragHandler>(over);
    // Sent after useDragThreshold was set, so a handler may clear it to have the drag begin with
    // the first movement.
    if (SceneObject* drag = data.pointerDrag.Get()) {
      ExecuteEvents::Execute<IInitializePotentialDragHandler>(
          drag, [&](IInitializePotentialDragHandler& h) { h.OnInitializePotentialDrag(data); });
    }
  }
  if (released) {
    if (SceneObject* press = data.pointerPress.Get())
      ExecuteEvents::Execute<IPointerUpHandler>(press, [&](IPointerUpHandler& h) { h.OnPointerUp(data); });
    SceneObject* clickHandler = ExecuteEvents::GetEventHandler<IPointerClickHandler>(over);
    SceneObject* click = data.pointerClick.Get();
    // Needs the same click handler at press and release. A drag that kept its own press can still
    // click, and then no drop is sent.
    if (click && click == clickHandler && data.eligibleForClick) {
      ExecuteEvents::Execute<IPointerClickHandler>(click, [&](IPointerClickHandler& h) { h.OnPointerClick(data); });
    } else if (data.pointerDrag.Get() && data.dragging) {
      ExecuteEvents::ExecuteHierarchy<IDropHandler>(over, [&](IDropHandler& h) { h.OnDrop(data); });
    }
    data.eligibleForClick = false;
    data.pointerPress = nullptr;
    data.rawPointerPress = nullptr;
    data.pointerClick = nullptr;
    // dragging and pointerDrag are cleared only afterwards, so the end-drag handler still sees
    // them.
    if (SceneObject* drag = data.pointerDrag.Get(); drag && data.dragging)
      ExecuteEvents::Execute<IEndDragHandler>(drag, [&](IEndDragHandler& h) { h.OnEndDrag(data); });
    data.dragging = false;
    data.pointerDrag = nullptr;
    if (over != data.pointerEnter.Get()) HandlePointerExitAndEnter(data, over);
  }
}

void EventSystem::ProcessMove(PointerEventData& data) {
  HandlePointerExitAndEnter(data, data.pointerCurrentRaycast.sceneObject.Get());
}

void EventSystem::ProcessDrag(PointerEventData& data) {
  SceneObject* drag = data.pointerDrag.Get();
  if (!drag || !data.IsPointerMoving()) return;
  if (!data.dragging) {
    const float threshold = static_cast<float>(dragThreshold_);
    // Compares squares to avoid a root. With the threshold at 10, a move of (6, 8) gives 100 >=
    // 100 and begins the drag.
    const bool far = (data.pressPosition - data.position).SqrMagnitude() >= threshold * threshold;
    if (data.useDragThreshold && !far) return;
    ExecuteEvents::Execute<IBeginDragHandler>(drag, [&](IBeginDragHandler& h) { h.OnBeginDrag(data); });
    data.dragging = true;
  }
  // The press belongs to another object, such as a button inside a scrolling view. It gets its up
  // now, and clearing eligibleForClick stops the later click.
  if (SceneObject* press = data.pointerPress.Get(); press && press != drag) {
    ExecuteEvents::Execute<IPointerUpHandler>(press, [&](IPointerUpHandler& h) { h.OnPointerUp(data); });
    data.eligibleForClick = false;
    data.pointerPress = nullptr;
    data.rawPointerPress = nullptr;
  }
  // Read again, because the handlers above may have changed it.
  if (SceneObject* d = data.pointerDrag.Get())
    ExecuteEvents::Execute<IDragHandler>(d, [&](IDragHandler& h) { h.OnDrag(data); });
}

void EventSystem::ProcessLongPress(PointerEventData& data) {
  // Uses the object hit at the press, not the one under the pointer now.
  SceneObject* raw = data.pointerPressRaycast.sceneObject.Get();
  if (!data.eligibleForClick || data.dragging || data.longPressSent || !raw) return;
  if (Time::realtimeSinceStartup() - data.pressTime < static_cast<double>(longPressTime_)) return;
  // Set before delivery, so the event goes out once per press. With the default 0.5 s, a press at
  // 12.0 s is sent in the first frame at or after 12.5 s.
  data.longPressSent = true;
  ExecuteEvents::ExecuteHierarchy<IPointerLongPressHandler>(
      raw, [&](IPointerLongPressHandler& h) { h.OnPointerLongPress(data); });
}

void EventSystem::ProcessKeys() {
  if (!sendNavigationEvents_) return;
  SceneObject* sel = selected_.Get();
  if (!sel) return;
  BaseEventData data(this);
  if (Input::GetKeyDown(KeyCode::Return) || Input::GetKeyDown(KeyCode::KeypadEnter))
    ExecuteEvents::Execute<ISubmitHandler>(sel, [&](ISubmitHandler& h) { h.OnSubmit(data); });
  // The submit handler may have changed the selection, so cancel goes to whatever is selected now.
  if ((sel = selected_.Get()) && Input::GetKeyDown(KeyCode::Escape))
    ExecuteEvents::Execute<ICancelHandler>(sel, [&](ICancelHandler& h) { h.OnCancel(data); });
}

// Keeps pointerEnter and the hovered list in step with the object under the pointer. Exit handlers
// still see the old pointerEnter, enter handlers the new one.
void EventSystem::HandlePointerExitAndEnter(PointerEventData& data, SceneObject* newEnter) {
  SceneObject* oldEnter = data.pointerEnter.Get();
  if (!newEnter || !oldEnter) {
    for (auto it = data.hovered.rbegin(); it != data.hovered.rend(); ++it) {
      if (SceneObject* h = it->Get())
        ExecuteEvents::Execute<IPointerExitHandler>(h, [&](IPointerExitHandler& x) { x.OnPointerExit(data); });
    }
    data.hovered.clear();
    if (!newEnter) {
      data.pointerEnter = nullptr;
      return;
    }
  }
  if (oldEnter == newEnter && oldEnter) return;
  // Objects above both ends stay hovered and get no event. Moving from panel/icon to panel/label
  // exits icon and enters label, while panel hears nothing.
  SceneObject* common = CommonRoot(oldEnter, newEnter);
  for (SceneObject* t = oldEnter; t && t != common; t = Parent(t)) {
    ExecuteEvents::Execute<IPointerExitHandler>(t, [&](IPointerExitHandler& x) { x.OnPointerExit(data); });
    std::erase_if(data.hovered, [&](const Ref<SceneObject>& r) { return r.Get() == t; });
  }
  data.pointerEnter = newEnter;
  for (SceneObject* t = newEnter; t && t != common; t = Parent(t)) {
    ExecuteEvents::Execute<IPointerEnterHandler>(t, [&](IPointerEnterHandler& x) { x.OnPointerEnter(data); });
    data.hovered.emplace_back(t);
  }
}

}  // namespace engine
