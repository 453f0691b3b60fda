/*
 * Shifts world positions into the capsule's frame, queries PathGuider under the capsule's full
 * name and gives the answers back in world terms. Single-point queries overwrite pos; path queries
 * leave it alone.
 */
#include "world/nav/MirelNavMesh.h"

#include "world/nav/PathGuider.h"

bool MirelNavMesh::CheckPosition(const engine::Vector3& position) {
  pos = position - capsuleDistance;
  return PathGuider::CheckPosition(currentCapsuleFullName, pos);
}

float MirelNavMesh::GetPolyHeight(const engine::Vector3& position) {
  pos = position - capsuleDistance;
  // Seeded with the query's own local height as the fallback: with a capsule y of 10, world 15
  // becomes 5 and, without a polygon, returns as 15.
  float height = pos.y;
  PathGuider::GetPolyHeight(currentCapsuleFullName, pos, height);
  return height + capsuleDistance.y;
}

bool MirelNavMesh::SetExcludeFilter(std::uint16_t mask) {
  return PathGuider::SetExcludeFilter(currentCapsuleFullName, mask);
}

void MirelNavMesh::CalculatePath(const engine::Vector3& start, const engine::Vector3& destination,
                                 std::vector<PathGuiderData>& wayPoints) {
  // PathGuider grows the list but never shrinks it, so old points would otherwise trail a shorter
  // path.
  wayPoints.clear();
  int count = 0;
  PathGuider::FindPath(currentCapsuleFullName, start - capsuleDistance, destination - capsuleDistance,
                       capsuleDistance, wayPoints, count);
}

void MirelNavMesh::CalculateRaycastPath(const engine::Vector3& start, const engine::Vector3& destination,
                                        std::vector<PathGuiderData>& wayPoints) {
  wayPoints.clear();
  int count = 0;
  PathGuider::FindRaycastPath(currentCapsuleFullName, start - capsuleDistance, destination - capsuleDistance,
                              capsuleDistance, wayPoints, count);
}
