/*
 * Turns the globe toward a selected area and lights that area up. SetArea switches the highlight
 * at once and stores the index, and Update then eases the rotation toward the matching orientation
 * frame by frame. Init has to run before either has its full effect, and the text form of SetArea
 * takes care of that itself.
 */
#include "core/login/MirelEarthModel.h"

#include <cctype>

#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "util/StringHelpers.h"

engine::Quaternion MirelEarthModel::AreaRotation(int index) {
  // Indexed like _areaStrArray, so entry 0 belongs to "af" and entry 7 to "sa". Both must keep the
  // same order.
  static const engine::Quaternion rotations[kAreaCount] = {
      {-0.223f, 0.463f, 0.121f, -0.849f}, {0.892f, 0.050f, -0.069f, 0.442f}, {0.0f, 0.330f, 0.0f, 0.943f},
      {0.126f, 0.346f, -0.0471f, -0.928f}, {0.0f, -0.187f, 0.0f, 0.982f},   {0.016f, 0.983f, -0.136f, -0.121f},
      {0.471f, 0.378f, 0.234f, 0.761f},    {-0.152f, 0.838f, 0.431f, -0.295f},
  };
  if (index < 0 || index >= kAreaCount) return {};
  return rotations[index];
}

// Works once. It switches every area object off, so running it again would wipe the current
// highlight.
void MirelEarthModel::Init() {
  if (_isInit) return;
  _isInit = true;
  for (auto& o : _offAreaArray) {
    if (o) o->SetActive(false);
  }
  for (auto& o : _onAreaArray) {
    if (o) o->SetActive(false);
  }
  _fixedRotationArray.clear();
  for (int i = 0; i < kAreaCount; ++i) _fixedRotationArray.push_back(AreaRotation(i));
}

void MirelEarthModel::SetArea(const std::string& text) {
  Init();
  if (text.empty()) return;
  std::string code = StringHelpers::Lower(text);
  if (code == "unknown") code = "oc";
  for (int i = 0; i < kAreaCount; ++i) {
    // The codes are distinct, so at most one index matches.
    if (_areaStrArray[static_cast<std::size_t>(i)] == code) SetArea(i);
  }
}

void MirelEarthModel::SetArea(int index) {
  _selectedArea = index;
  const auto set = [index](const std::vector<engine::Ref<engine::SceneObject>>& areas, bool onLook) {
    for (int i = 0; i < static_cast<int>(areas.size()); ++i) {
      // With index 2, the on-look is active for area 2 alone and the off-look for every area but
      // 2.
      if (engine::SceneObject* o = areas[static_cast<std::size_t>(i)]) o->SetActive((i == index) == onLook);
    }
  };
  set(_onAreaArray, true);
  set(_offAreaArray, false);
}

void MirelEarthModel::Update() {
  // The rotations are empty until Init has run, and the globe stays still until then.
  if (_fixedRotationArray.empty() || !_rotateTarget) return;
  if (_selectedArea < 0 || _selectedArea >= static_cast<int>(_fixedRotationArray.size())) return;
  const engine::Quaternion target = _fixedRotationArray[static_cast<std::size_t>(_selectedArea)];
  // Covers a share of the remaining angle, so the turn slows toward its end: a frame of 0.02
  // seconds closes a tenth of it.
  _rotateTarget->SetLocalRotation(
      engine::Quaternion::Slerp(_rotateTarget->localRotation(), target, engine::Time::deltaTime() * 5.0f));
}

void MirelEarthModel::Show() {
  sceneObject()->SetActive(true);
  if (_rotateTarget) _rotateTarget->sceneObject()->SetActive(true);
}

void MirelEarthModel::Hide() {
  sceneObject()->SetActive(false);
  if (_rotateTarget) _rotateTarget->sceneObject()->SetActive(false);
}
