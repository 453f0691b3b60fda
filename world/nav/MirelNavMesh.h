#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/math/Vector3.h"
#include "services/PathGuiderData.h"

// The navigation mesh of one capsule, on the capsule's object. Every
// position it takes and gives is a world position; the mesh frame is the
// world shifted by the capsule's position (no rotation or scale): local =
// world - capsuleDistance. Main thread only.
class MirelNavMesh : public engine::Behaviour {
 public:
  const std::string& CurrentCapsuleName() const { return currentCapsuleName; }
  void SetCurrentCapsuleName(std::string value) { currentCapsuleName = std::move(value); }
  const std::string& CurrentCapsuleFullName() const { return currentCapsuleFullName; }
  void SetCurrentCapsuleFullName(std::string value) { currentCapsuleFullName = std::move(value); }
  const engine::Vector3& CapsuleDistance() const { return capsuleDistance; }
  void SetCapsuleDistance(const engine::Vector3& value) { capsuleDistance = value; }

  // Whether the position lies on the capsule's mesh.
  bool CheckPosition(const engine::Vector3& position);
  // The world height of the mesh under the position; the position's own
  // height when there is no polygon (or no mesh).
  float GetPolyHeight(const engine::Vector3& position);
  bool SetExcludeFilter(std::uint16_t mask);
  // The list is emptied, then filled with the path's world points.
  void CalculatePath(const engine::Vector3& start, const engine::Vector3& destination,
                     std::vector<PathGuiderData>& wayPoints);
  void CalculateRaycastPath(const engine::Vector3& start, const engine::Vector3& destination,
                            std::vector<PathGuiderData>& wayPoints);

  std::string currentCapsuleName;
  std::string currentCapsuleFullName;
  engine::Vector3 capsuleDistance;
  // The local position of the last single-point query (on the mesh,
  // height).
  engine::Vector3 pos;
};
