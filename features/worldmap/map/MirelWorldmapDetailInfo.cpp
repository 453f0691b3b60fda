/*
 * Lookups on one tower segment go from a world height or a floor number to a slot from 0 to 3, and
 * from the slot to the objects hung under that placeholder. InitControl builds the model and dummy
 * lists, so until it has run the lookups of those objects give null. SetFloorText stores the
 * numbers that the searches by floor and UpdateDummyState compare. A failed search is -1 inside
 * the class and reaches the caller as null or -1. SetDissolveEffect picks the pieces to animate
 * and leaves the playing to the dissolve component.
 */
#include "features/worldmap/map/MirelWorldmapDetailInfo.h"

#include <cmath>
#include <string>

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "features/worldmap/effects/WorldmapModelDissolveAnimation.h"

namespace {

// Position and scale are set after the new parent, so both are relative to the placeholder; no
// rotation is set here.
engine::SceneObject* PlaceUnder(engine::SceneObject* object, engine::SceneObject* placeholder) {
  object->transform()->SetParent(placeholder->transform(), false);
  object->transform()->SetLocalPosition(engine::Vector3(0, 0, 0));
  object->transform()->SetLocalScale(engine::Vector3(1, 1, 1));
  return object;
}

}  // namespace

void MirelWorldmapDetailInfo::InitControl() {
  modelObjectArray.clear();
  dummyObjectArray.clear();
  if (!dummyObject) return;
  for (int i = 0; i < kFloorCount; ++i) {
    engine::SceneObject* placeholder = floorObjectArray[i].Get();
    if (!placeholder) continue;
    modelObjectArray.emplace_back(PlaceUnder(engine::SceneObject::Create("modelObject"), placeholder));
    // Slot 0 takes the given dummy object itself; the later slots get new objects that share its
    // name, which SetDissolveEffect reads to tell a dummy from a model.
    engine::SceneObject* dummy = i == 0 ? dummyObject.Get() : engine::SceneObject::Create(dummyObject->name());
    dummyObjectArray.emplace_back(PlaceUnder(dummy, placeholder));
  }
}

void MirelWorldmapDetailInfo::SetFloorText(int index, int floor) {
  if (index < 0 || index >= kFloorCount) return;
  floorNumberArray[index] = floor;
  // Shown floors start at 1: a number of 0 or less is still stored, but hides its placeholder.
  if (engine::SceneObject* placeholder = floorObjectArray[index].Get()) placeholder->SetActive(floor >= 1);
}

int MirelWorldmapDetailInfo::FloorNumber(int index) const {
  return index >= 0 && index < kFloorCount ? floorNumberArray[index] : 0;
}

int MirelWorldmapDetailInfo::IndexAt(float worldHeight, bool last) const {
  int found = -1;
  for (int i = 0; i < kFloorCount; ++i) {
    engine::SceneObject* placeholder = floorObjectArray[i].Get();
    // With the tolerance of 0.001 a height of 12.0005 meets a placeholder at 12, while 12.002 does
    // not.
    if (!placeholder || std::fabs(placeholder->transform()->position().y - worldHeight) > kHeightTolerance) continue;
    found = i;
    // With matches in slots 1 and 3, the search gives 1, or 3 when the last one is asked for.
    if (!last) break;
  }
  return found;
}

int MirelWorldmapDetailInfo::IndexOfFloor(int floor) const {
  for (int i = 0; i < kFloorCount; ++i)
    if (floorNumberArray[i] == floor) return i;
  return -1;
}

int MirelWorldmapDetailInfo::GetCurrentFloor(float worldHeight) const {
  const int index = IndexAt(worldHeight, false);
  return index < 0 ? -1 : floorNumberArray[index];
}

engine::Transform* MirelWorldmapDetailInfo::GetFloorModelTransform(float worldHeight, bool isPositionIcon) const {
  const int index = IndexAt(worldHeight, false);
  if (index < 0) return nullptr;
  // IndexAt skips empty placeholders, so a found slot has an object here.
  if (!isPositionIcon) return floorObjectArray[index]->transform();
  if (index >= static_cast<int>(modelObjectArray.size()) || !modelObjectArray[index]) return nullptr;
  return modelObjectArray[index]->transform();
}

engine::Transform* MirelWorldmapDetailInfo::SetActiveFloorMat(float worldHeight) {
  activeFoorArrayIndex = IndexAt(worldHeight, true);
  if (activeFoorArrayIndex < 0 || activeFoorArrayIndex >= static_cast<int>(modelObjectArray.size())) return nullptr;
  engine::SceneObject* model = modelObjectArray[activeFoorArrayIndex].Get();
  return model ? model->transform() : nullptr;
}

void MirelWorldmapDetailInfo::UpdateDummyState(int newFloor) {
  for (std::size_t i = 0; i < dummyObjectArray.size(); ++i)
    if (engine::SceneObject* dummy = dummyObjectArray[i].Get()) dummy->SetActive(floorNumberArray[i] != newFloor);
}

engine::SceneObject* MirelWorldmapDetailInfo::GetDummyObjectByFloor(int floor) const {
  const int index = IndexOfFloor(floor);
  return index >= 0 && index < static_cast<int>(dummyObjectArray.size()) ? dummyObjectArray[index].Get() : nullptr;
}

engine::SceneObject* MirelWorldmapDetailInfo::GetModelObjectByFloor(int floor) const {
  const int index = IndexOfFloor(floor);
  return index >= 0 && index < static_cast<int>(modelObjectArray.size()) ? modelObjectArray[index].Get() : nullptr;
}

std::vector<engine::Transform*> MirelWorldmapDetailInfo::GetChildren(engine::SceneObject* parent) {
  std::vector<engine::Transform*> children;
  if (!parent) return children;
  engine::Transform* t = parent->transform();
  for (int i = 0; i < t->childCount(); ++i) children.push_back(t->GetChild(i));
  return children;
}

void MirelWorldmapDetailInfo::StopDissolveEffect() {
  if (WorldmapModelDissolveAnimation* dissolve = _dissolveAnimation.Get()) dissolve->StopDissolveEffect();
}

void MirelWorldmapDetailInfo::SetDissolveEffect(bool isAppear, engine::SceneObject* target,
                                                const std::function<void()>& endEvent) {
  // This return does not run the callback, so a caller cannot count on it while the segment is
  // inactive.
  if (!sceneObject()->activeInHierarchy() || !target) return;
  WorldmapModelDissolveAnimation* dissolve = _dissolveAnimation.Get();
  if (!dissolve) {
    // The callback runs before the switch and still sees the target's former active state.
    if (endEvent) endEvent();
    target->SetActive(isAppear);
    return;
  }
  engine::Transform* pieces = target->transform();
  // A dummy without children passes null pieces on to the dissolve.
  if (target->name().find(WorldmapModelDissolveAnimation::kDummyName) != std::string::npos)
    pieces = pieces->childCount() > 0 ? pieces->GetChild(0) : nullptr;
  dissolve->PlayDissolveEffect(isAppear, pieces, target, endEvent);
}
