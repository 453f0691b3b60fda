/*
 * Watches one UI element and calls back when its world corners or active state differ from the
 * last update, or when a change of dimensions was marked. Disabling drops the change callback, so
 * whoever watches again must set it anew.
 */
#include "features/tutorials/overlay/Target.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/RectTransform.h"

namespace UI::Tutorial {

namespace {

// Two corners are the same below this squared distance.
constexpr float kSameCornerSqr = 9.9999994e-11f;

bool Same(const engine::Vector3& a, const engine::Vector3& b) {
  const float dx = a.x - b.x, dy = a.y - b.y, dz = a.z - b.z;
  // Compares squares to spare the root; corners less than about 0.00001 apart count as the same.
  return dx * dx + dy * dy + dz * dz < kSameCornerSqr;
}

}  // namespace

void Target::Awake() {
  engine::UIBehaviour::Awake();
  _sceneObject = sceneObject();
  _rectFrame = rectTransform();
  _isDimensionsChange = true;
}

void Target::OnEnable() {
  if (_onEnable) _onEnable(true);
  // Makes the next update report even if the element stood still meanwhile.
  _isDimensionsChange = true;
}

void Target::OnDisable() {
  if (_onEnable) _onEnable(false);
  _onChange = nullptr;
  _isDimensionsChange = true;
}

bool Target::IsMatchedConers() const {
  for (std::size_t i = 0; i < _currentConers.size(); ++i)
    if (!Same(_currentConers[i], _beforeCorners[i])) return false;
  return true;
}

void Target::Update() {
  engine::RectTransform* rect = _rectFrame.Get();
  engine::SceneObject* object = _sceneObject.Get();
  if (!rect || !object) return;
  // The old corners must be saved before the new ones are read, or the comparison would find no
  // movement.
  _beforeCorners = _currentConers;
  _currentConers = rect->GetWorldCorners();
  const bool matched = IsMatchedConers();
  if (matched && object->activeSelf() == _beforeActive && !_isDimensionsChange) return;
  _isDimensionsChange = false;
  _beforeActive = object->activeSelf();
  if (_onChange) _onChange();
}

}  // namespace UI::Tutorial
