#pragma once

#include <map>
#include <memory>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/RaycastResult.h"
#include "engine/ui/UIBehaviour.h"

namespace engine {

class SceneObject;
struct Touch;

// Turns the frame's input (engine/input) into UI events, once per frame in
// the PreUpdate stage: touches when there are any, else the mouse buttons;
// Return/Enter submits and Escape cancels on the selected object.
//
// For each pointer: the hit is the first element of RaycastAll (overlay
// canvases first, then higher sorting order, then what is drawn later).
// - Press: down to the nearest handler at or above the hit; the click and
//   drag handlers are noted; the potential drag is initialised.
// - Move: enter / exit along the hierarchy as the hovered object changes.
// - Drag: once the pointer has moved more than pixelDragThreshold from the
//   press, begin drag, then drag on every move; a press taken by another
//   object gets its up then and can no longer click.
// - Long press: once, after longPressTime of holding without a drag.
// - Release: up to the pressed object; click when released over the same
//   click handler; drop and end drag after a drag.
// - Scroll (mouse wheel): to the nearest scroll handler under the pointer.
// Touch pointers are forgotten after their release.
class EventSystem : public UIBehaviour {
 public:
  // The active event system (the latest enabled), or null.
  static EventSystem* current();
  static void SetCurrent(EventSystem* system);

  // Pixels a pointer must move from its press before a drag begins.
  int pixelDragThreshold() const { return dragThreshold_; }
  void SetPixelDragThreshold(int pixels) { dragThreshold_ = pixels; }
  // Realtime seconds of holding before the long press is sent (0.5 default).
  float longPressTime() const { return longPressTime_; }
  void SetLongPressTime(float seconds) { longPressTime_ = seconds; }
  bool sendNavigationEvents() const { return sendNavigationEvents_; }
  void SetSendNavigationEvents(bool value) { sendNavigationEvents_ = value; }

  SceneObject* currentSelectedObject() const { return selected_.Get(); }
  // Deselect to the old, select to the new object (no re-entry while one
  // selection change is running).
  void SetSelectedObject(SceneObject* obj);
  bool alreadySelecting() const { return selecting_; }

  // Every element under the pointer's position, topmost first.
  void RaycastAll(const PointerEventData& eventData, std::vector<RaycastResult>& results) const;
  // The pointer is over a UI element now (for a touch: while it is down).
  bool IsPointerOverUI(int pointerId = PointerEventData::kMouseLeftId) const;
  // The tracked pointer, or null.
  const PointerEventData* GetPointerEventData(int pointerId) const;

  // One frame of input (the frame hook calls it for the current system).
  void Process();

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  PointerEventData& Pointer(int id, bool& created);
  void Raycast(PointerEventData& data);
  void ProcessTouch(const Touch& touch);
  void ProcessMouse();
  void ProcessPress(PointerEventData& data, bool pressed, bool released);
  void ProcessMove(PointerEventData& data);
  void ProcessDrag(PointerEventData& data);
  void ProcessLongPress(PointerEventData& data);
  void ProcessKeys();
  void HandlePointerExitAndEnter(PointerEventData& data, SceneObject* newEnter);
  void DeselectIfSelectionChanged(SceneObject* currentOver);

  std::map<int, std::unique_ptr<PointerEventData>> pointers_;
  // Handlers may disable the system while it delivers: the pointers are
  // dropped after the frame's delivery then.
  bool processing_ = false;
  bool dropPointers_ = false;
  Ref<SceneObject> selected_;
  bool selecting_ = false;
  int dragThreshold_ = 10;
  float longPressTime_ = 0.5f;
  bool sendNavigationEvents_ = true;
};

}  // namespace engine
