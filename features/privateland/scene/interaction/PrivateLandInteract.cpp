/*
 * Turns each frame's raw touches into camera moves, object drags and selections while the land is
 * edited. A frame either zooms by the wheel or files its touches in two slots, and the slot count
 * decides whether they are read as one finger or two. That reading fills the shared one-finger and
 * two-finger values and enables a state; the states then do the work from those values. Slots are
 * freed only after the touches are read, so a lifting finger still counts in its last frame. A
 * drag, pan, selection or pinch starts only while no state is enabled.
 */
#include "features/privateland/scene/interaction/PrivateLandInteract.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "engine/core/SceneObject.h"
#include "engine/math/Ray.h"
#include "engine/ui/EventSystem.h"
#include "features/privateland/data/PrivateLandMain.h"
#include "features/privateland/scene/interaction/BaseInteractionPair.h"
#include "features/privateland/scene/interaction/BaseInteractionSingle.h"
#include "features/privateland/scene/interaction/CameraMove.h"
#include "features/privateland/scene/interaction/CameraRotation.h"
#include "features/privateland/scene/interaction/CameraZoomInOut.h"
#include "features/privateland/scene/interaction/ObjectDrag.h"
#include "features/privateland/scene/interaction/ObjectSelect.h"
#include "features/privateland/scene/interaction/ObjectViewPicking.h"
#include "features/privateland/scene/interaction/PrivateLandInteractHolder.h"
#include "features/privateland/scene/view/View.h"
#include "services/InputCameraFace.h"

namespace PrivateLand::Interaction {

namespace {

using engine::TouchPhase;

// The z angle, in [0, 360), of the turn that brings "up" onto `v` in the
// screen plane.
float UpToAngle(const engine::Vector3& v) {
  // Up gives 0, left (-1, 0) gives atan2(1, 0) = 90, and right gives -90, which becomes 270.
  float degrees = std::atan2(-v.x, v.y) * 57.29578f;
  if (degrees < 0.0f) degrees += 360.0f;
  // A tiny negative angle plus 360 can round to exactly 360, which would fall outside the range.
  return degrees >= 360.0f ? 0.0f : degrees;
}

bool IsReleased(TouchPhase phase) { return phase == TouchPhase::Ended || phase == TouchPhase::Canceled; }

// Without a ray the callers skip their pick, so nothing is dragged or selected.
std::optional<engine::Ray> ScreenRay(const engine::Vector3& screen) {
  return InputCameraFace::Get().GameCameraScreenPointToRay(screen);
}

}  // namespace

// The states read the router's own touch values through the pointers set here. Those values are
// declared before _stateStorage, so they outlive the states on destruction. The order of the
// push_back calls is the order in which ProcessStates runs the states.
PrivateLandInteract::PrivateLandInteract() {
  _uiHits.reserve(16);
  auto move = std::make_unique<CameraMove>();
  auto rotation = std::make_unique<CameraRotation>();
  auto zoom = std::make_unique<CameraZoomInOut>();
  auto drag = std::make_unique<ObjectDrag>(_hooks);
  auto select = std::make_unique<ObjectSelect>(_hooks);
  move->SetSingle(&_singleTouch);
  drag->SetSingle(&_singleTouch);
  select->SetSingle(&_singleTouch);
  rotation->SetPair(&_pairTouch);
  zoom->SetPair(&_pairTouch);
  // Taken before the moves below, which leave the local pointers null; the objects themselves stay
  // where they are.
  _zoom = zoom.get();
  _drag = drag.get();
  _select = select.get();
  _stateStorage.push_back(std::move(move));
  _stateStorage.push_back(std::move(rotation));
  _stateStorage.push_back(std::move(zoom));
  _stateStorage.push_back(std::move(drag));
  _stateStorage.push_back(std::move(select));
}

// Defined here because the header only forward-declares the state type, and deleting through
// unique_ptr needs it complete.
PrivateLandInteract::~PrivateLandInteract() = default;

// The first call adds the holder to the view's object and later calls find it there, so callers
// share one router. The pointer is good only as long as that holder.
PrivateLandInteract* PrivateLandInteract::OfView() {
  View* view = View::instance();
  if (view == nullptr) return nullptr;
  engine::SceneObject* object = view->sceneObject();
  auto* holder = object->GetComponent<PrivateLandInteractHolder>();
  if (holder == nullptr) holder = object->AddComponent<PrivateLandInteractHolder>();
  return &holder->Router();
}

bool PrivateLandInteract::ExistsEnableState() const {
  return std::any_of(_stateStorage.begin(), _stateStorage.end(), [](const auto& s) { return s->IsEnable(); });
}

// The order matters. When the only finger lifts, OnSingleTouch still finds it in its slot and may
// enable the selection; ReleaseTouches then brings the count to 0, ProcessStates runs the
// selection, and the last line ends it in the same frame.
void PrivateLandInteract::Process(std::vector<MirelTouch>& touches, bool /*editerMode*/) {
  if (!ZoomByWheel(touches)) {
    TakeTouches(touches);
    if (_touchesCount == 1) OnSingleTouch();
    if (_touchesCount == 2) OnPairTouch();
  }
  ReleaseTouches(touches);
  ProcessStates();
  if (_touchesCount == 0) SetDisableState<IInteractionState>();
}

// Looks at the first entry only. A wheel step has no later release to end it, so the zoom is
// enabled, run and disabled within this call. The speed is set here and again for a pinch, because
// both share one state.
bool PrivateLandInteract::ZoomByWheel(const std::vector<MirelTouch>& touches) {
  if (touches.empty() || touches.front().eExtType != MirelTouch::eEXT_TYPE::eScroll) return false;
  _pairTouch.Distance.Delta = touches.front().deltaPos.y;
  _zoom->SetZoomSpeed(CameraZoomInOut::kWheelSpeed);
  _zoom->Enable();
  _zoom->Process();
  _zoom->Disable();
  return true;
}

void PrivateLandInteract::TakeTouches(const std::vector<MirelTouch>& touches) {
  for (const MirelTouch& touch : touches) {
    // A slot is given only when a touch begins, so one that began over the UI stays without a slot
    // even after it slides off.
    if (touch.phase == TouchPhase::Began) {
      _touches.try_emplace(touch.fingerId);
      if (!IsOverUI(touch)) {
        // -1 marks a free slot, and the lower one is taken first. With both taken, a third finger
        // gets none.
        auto free = std::find(_enableTouchIds.begin(), _enableTouchIds.end(), -1);
        if (free != _enableTouchIds.end()) *free = touch.fingerId;
      }
    }
    _touches[touch.fingerId] = touch;
    RefreshTouchCount();
  }
}

// With no event system nothing counts as UI. The hit list is a member reused between calls, so it
// must be emptied first or old hits would count.
bool PrivateLandInteract::IsOverUI(const MirelTouch& touch) {
  engine::EventSystem* system = engine::EventSystem::current();
  if (system == nullptr) return false;
  engine::PointerEventData pointer(system);
  pointer.pointerId = touch.fingerId;
  pointer.position = engine::Vector2(touch.position.x, touch.position.y);
  _uiHits.clear();
  system->RaycastAll(pointer, _uiHits);
  return !_uiHits.empty();
}

// Must follow each change to the slots, since Process and ProcessStates branch on the stored
// count.
void PrivateLandInteract::RefreshTouchCount() {
  _touchesCount = static_cast<int>(std::count_if(_enableTouchIds.begin(), _enableTouchIds.end(),
                                                 [](int id) { return id != -1; }));
}

// The remaining finger may sit in the second slot, when the first finger lifted earlier, so both
// are searched.
const MirelTouch* PrivateLandInteract::GetSingleTouch() const {
  for (int id : _enableTouchIds) {
    if (id == -1) continue;
    auto found = _touches.find(id);
    if (found != _touches.end()) return &found->second;
  }
  return nullptr;
}

bool PrivateLandInteract::GetPairTouch(const MirelTouch*& first, const MirelTouch*& second) const {
  auto a = _touches.find(_enableTouchIds[0]);
  auto b = _touches.find(_enableTouchIds[1]);
  if (a == _touches.end() || b == _touches.end()) return false;
  first = &a->second;
  second = &b->second;
  return true;
}

void PrivateLandInteract::OnSingleTouch() {
  const MirelTouch* touch = GetSingleTouch();
  if (touch == nullptr) return;
  // Stored before the switch, because the cases below read the current position and the distance
  // since the touch began.
  _singleTouch.Set(touch->phase, touch->position);
  View* view = View::Existing();
  switch (touch->phase) {
    case TouchPhase::Began: {
      if (view != nullptr) view->CameraMoveStop();
      ObjectView* selected = view != nullptr ? view->CurrentSelectObject() : nullptr;
      if (selected == nullptr || ExistsEnableState()) break;
      const std::optional<engine::Ray> ray = ScreenRay(_singleTouch.Now);
      if (ray && ObjectViewPicking::CollisionByRay(*selected, *ray)) _drag->Enable();
      break;
    }
    case TouchPhase::Moved:
      // A drag enabled when the touch began blocks the pan here, however far the finger travels.
      if (_singleTouch.BeganToNowInterval() > kCameraMoveStartDistance && !ExistsEnableState()) {
        GetState<CameraMove>()->Enable();
      }
      break;
    case TouchPhase::Ended: {
      // A finished pan is still enabled at this point, as states end at the close of Process, so
      // lifting after a pan selects nothing.
      if (Data::PrivateLand::Main::SelectPlacement() || ExistsEnableState()) break;
      const std::optional<engine::Ray> ray = ScreenRay(_singleTouch.Now);
      if (!ray) break;
      ObjectView* root = View::EditingObject();
      // A miss is passed on as null and the state is enabled all the same, so it also learns of
      // taps on empty ground.
      _select->SetSelectObject(root != nullptr ? ObjectViewPicking::GetObjectViewByRay(*root, *ray) : nullptr);
      _select->Enable();
      break;
    }
    default:
      break;
  }
}

void PrivateLandInteract::OnPairTouch() {
  const MirelTouch* first = nullptr;
  const MirelTouch* second = nullptr;
  if (!GetPairTouch(first, second)) return;
  // Ends a drag or pan when the second finger lands. It must come before the ExistsEnableState
  // check below, or a running one-finger state would block the zoom.
  SetDisableState<BaseInteractionSingle>();
  const TouchPhase phase = second->phase;
  const engine::Vector3 between = first->position - second->position;
  _pairTouch.Distance.Set(phase, between.Magnitude());
  _pairTouch.Angle.Set(phase, UpToAngle(between));
  _pairTouch.Center.Set(phase, (first->position + second->position) * 0.5f);
  const bool moved = first->phase == TouchPhase::Moved || second->phase == TouchPhase::Moved;
  // Fingers 100 pixels apart that spread to 160 have changed by exactly 60 and do not zoom yet; at
  // 180 they do.
  if (moved && !ExistsEnableState() && _pairTouch.Distance.BeganToNowInterval() > kCameraZoomStartDistance) {
    _zoom->SetZoomSpeed(CameraZoomInOut::kPinchSpeed);
    _zoom->Enable();
  }
}

// A cancelled touch frees its slot as an ended one does: a slot kept by a
// touch the system took away would never come free again.
void PrivateLandInteract::ReleaseTouches(const std::vector<MirelTouch>& touches) {
  for (const MirelTouch& touch : touches) {
    if (!IsReleased(touch.phase)) continue;
    for (int& id : _enableTouchIds) {
      if (id == touch.fingerId) id = -1;
    }
    RefreshTouchCount();
  }
}

// Process is called on disabled states too. Two fingers leave out the one-finger states and one
// finger leaves out the two-finger ones; with none left, every state gets its last call before
// Process disables them.
void PrivateLandInteract::ProcessStates() {
  for (const auto& state : _stateStorage) {
    const bool single = dynamic_cast<BaseInteractionSingle*>(state.get()) != nullptr;
    const bool pair = dynamic_cast<BaseInteractionPair*>(state.get()) != nullptr;
    if ((_touchesCount == 2 && single) || (_touchesCount == 1 && pair)) continue;
    state->Process();
  }
}

}  // namespace PrivateLand::Interaction
