#pragma once

#include <array>
#include <map>
#include <memory>
#include <vector>

#include "engine/ui/PointerEventData.h"
#include "engine/ui/RaycastResult.h"
#include "features/privateland/scene/interaction/EditModeHooks.h"
#include "features/privateland/scene/interaction/PairValue.h"
#include "features/privateland/scene/interaction/Vector3Values.h"
#include "input/MirelTouch.h"

namespace PrivateLand::Interaction {

class BaseInteractionPair;
class BaseInteractionSingle;
class CameraZoomInOut;
class IInteractionState;
class ObjectDrag;
class ObjectSelect;

// The edit mode's touch router: the touched-screen handler while the land
// is edited. It keeps at most two touches that did not begin over the UI,
// turns them into one-finger or two-finger values and drives its states:
// one finger on the selected object drags it, one finger that travels more
// than 30 pixels pans the camera, one that lifts without either selects;
// two fingers pinch-zoom once their distance changed by more than 60
// pixels; the wheel zooms at once. When no touch is left every state ends.
// Owned by the housing view; main thread only.
class PrivateLandInteract {
 public:
  static constexpr float kCameraMoveStartDistance = 30.0f;
  static constexpr float kCameraZoomStartDistance = 60.0f;

  PrivateLandInteract();
  ~PrivateLandInteract();
  PrivateLandInteract(const PrivateLandInteract&) = delete;
  PrivateLandInteract& operator=(const PrivateLandInteract&) = delete;

  // The router of the housing view, made with the view on first request;
  // none once the view cannot be made.
  static PrivateLandInteract* OfView();

  void Process(std::vector<MirelTouch>& touches, bool editerMode);

  template <class T>
  T* GetState() const {
    for (const auto& state : _stateStorage) {
      if (T* found = dynamic_cast<T*>(state.get())) return found;
    }
    return nullptr;
  }
  template <class T>
  bool IsEnableState() const {
    const T* state = GetState<T>();
    return state != nullptr && state->IsEnable();
  }
  // Disables every state that is a T (IInteractionState: all of them).
  template <class T>
  void SetDisableState() {
    for (const auto& state : _stateStorage) {
      if (auto* typed = dynamic_cast<T*>(state.get())) typed->Disable();
    }
  }
  bool ExistsEnableState() const;

  int TouchesCount() const { return _touchesCount; }
  const std::array<int, 2>& EnableTouchIds() const { return _enableTouchIds; }
  const Vector3Values& SingleTouch() const { return _singleTouch; }
  const PairValue& PairTouch() const { return _pairTouch; }
  EditModeHooks& Hooks() { return _hooks; }

 private:
  bool ZoomByWheel(const std::vector<MirelTouch>& touches);
  void TakeTouches(const std::vector<MirelTouch>& touches);
  bool IsOverUI(const MirelTouch& touch);
  void RefreshTouchCount();
  const MirelTouch* GetSingleTouch() const;
  bool GetPairTouch(const MirelTouch*& first, const MirelTouch*& second) const;
  void OnSingleTouch();
  void OnPairTouch();
  void ReleaseTouches(const std::vector<MirelTouch>& touches);
  void ProcessStates();

  EditModeHooks _hooks;
  std::vector<engine::RaycastResult> _uiHits;
  std::map<int, MirelTouch> _touches;
  std::array<int, 2> _enableTouchIds{-1, -1};
  Vector3Values _singleTouch;
  PairValue _pairTouch;
  std::vector<std::unique_ptr<IInteractionState>> _stateStorage;
  CameraZoomInOut* _zoom = nullptr;
  ObjectDrag* _drag = nullptr;
  ObjectSelect* _select = nullptr;
  int _touchesCount = 0;
};

}  // namespace PrivateLand::Interaction
