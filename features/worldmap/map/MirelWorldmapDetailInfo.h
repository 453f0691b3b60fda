#pragma once

#include <array>
#include <functional>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace engine {
class SceneObject;
class Transform;
}  // namespace engine

class WorldmapModelDissolveAnimation;

// One segment of the world map's tower: four floor placeholders, the floor
// number each shows, an empty "modelObject" per placeholder that receives
// that floor's capsule models and markers, and a simplified dummy model per
// placeholder shown on every floor but the current one. Placeholders are
// found by their world height, compared within a small tolerance so that
// heights computed along different paths still meet. The map mover places,
// renumbers and asks the segments. Main thread only.
class MirelWorldmapDetailInfo : public engine::Behaviour {
 public:
  static constexpr int kFloorCount = 4;
  // Heights closer than this are the same floor height.
  static constexpr float kHeightTolerance = 0.001f;

  // Builds the model and dummy objects (nothing without a dummy object).
  void InitControl();
  void SetFloorText(int index, int floor);
  int FloorNumber(int index) const;
  // The floor of the first placeholder at that height, or -1.
  int GetCurrentFloor(float worldHeight) const;
  // The first placeholder at that height: its model object's transform for
  // position icons, else its own; none without one.
  engine::Transform* GetFloorModelTransform(float worldHeight, bool isPositionIcon) const;
  // Marks the last placeholder at that height active and gives its model
  // object's transform (none without one).
  engine::Transform* SetActiveFloorMat(float worldHeight);
  int ActiveFloorIndex() const { return activeFoorArrayIndex; }
  // Every dummy shows but the one of the placeholder showing that floor.
  void UpdateDummyState(int newFloor);
  engine::SceneObject* GetDummyObjectByFloor(int floor) const;
  engine::SceneObject* GetModelObjectByFloor(int floor) const;
  static std::vector<engine::Transform*> GetChildren(engine::SceneObject* parent);
  // The swap of dummy and real models, only while the segment is active:
  // the target's materials dissolve in or out and its pieces scale (a
  // dummy's pieces are the children of its first child); the callback runs
  // at the end. Without the segment's dissolve the target switches at once.
  void StopDissolveEffect();
  void SetDissolveEffect(bool isAppear, engine::SceneObject* target, const std::function<void()>& endEvent);
  // The segment's floor-text and material hooks: the tower's look comes
  // from the dummies and the dissolve alone, so these leave it as it is.
  void OnVerticalMoveEnd() {}
  void SetTextIdentityRot() {}
  void SetMeshMaterail() {}
  void UpdateDragFloorTextHighlight() {}
  void SetDeActiveFloorMat() {}

  std::array<engine::Ref<engine::SceneObject>, kFloorCount> floorObjectArray;
  engine::Ref<engine::SceneObject> dummyObject;
  engine::Ref<WorldmapModelDissolveAnimation> _dissolveAnimation;

 private:
  int IndexAt(float worldHeight, bool last) const;
  int IndexOfFloor(int floor) const;

  std::array<int, kFloorCount> floorNumberArray{};
  int activeFoorArrayIndex = -1;
  std::vector<engine::Ref<engine::SceneObject>> modelObjectArray;
  std::vector<engine::Ref<engine::SceneObject>> dummyObjectArray;
};
