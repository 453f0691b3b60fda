#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/Vector3.h"
#include "services/PathGuiderData.h"

// The bridge to the native navigation library (DetourNavMeshDll): loads and
// drops meshes by key and turns path queries into way points. Every query
// names its mesh by key; positions handed to the native side are in the
// mesh's frame. A key with an embedded NUL is refused (it would name another
// mesh on the native side). Loads may run on any thread; queries run on the
// main thread, each with its own point buffers.
class PathGuider {
 public:
  static constexpr std::string_view dllPath = "DetourNavMeshDll";
  // At most this many points a path.
  static constexpr int kMaxPathPoints = 2048;

  // Loads the bytes as the mesh of `key`; the bytes are not used after the
  // call. Afterwards CheckLoadedNavMesh tells whether it succeeded.
  static int LoadNavMesh(const std::string& key, std::span<const std::uint8_t> bytes);
  static int DestoryNavMesh(const std::string& key);
  static bool CheckLoadedNavMesh(const std::string& key);
  static bool CheckPosition(const std::string& key, const engine::Vector3& localPos);
  static bool SetExcludeFilter(const std::string& key, std::uint16_t mask);
  // Writes the local height of the polygon under the position into
  // `height`; leaves it unchanged when there is none.
  static int GetPolyHeight(const std::string& key, const engine::Vector3& localPos, float& height);

  // The smoothed path between two local points, into `wayPoints` as world
  // points (each plus `capsuleOffset`): the list grows to the point count
  // and its first `count` records are written. Returns the native result.
  static int FindPath(const std::string& key, const engine::Vector3& start, const engine::Vector3& end,
                      const engine::Vector3& capsuleOffset, std::vector<PathGuiderData>& wayPoints, int& count);
  // The same for a straight walk along the mesh.
  static int FindRaycastPath(const std::string& key, const engine::Vector3& start, const engine::Vector3& end,
                             const engine::Vector3& capsuleOffset, std::vector<PathGuiderData>& wayPoints, int& count);

 private:
  using NativePath = int (*)(const char*, const float*, const float*, float*, int*, int*);
  static int Query(NativePath native, const std::string& key, const engine::Vector3& start, const engine::Vector3& end,
                   const engine::Vector3& capsuleOffset, std::vector<PathGuiderData>& wayPoints, int& count);
  static bool UsableKey(const std::string& key);

  // The query buffers: start, end, the path's points (x, y, z each) and
  // their marks. Each thread has its own, kept from query to query (the
  // load worker and the main thread never share them); only the points a
  // query counts are read.
  static thread_local std::array<float, 3> m_startFloat;
  static thread_local std::array<float, 3> m_endFloat;
  static thread_local std::array<float, 3 * kMaxPathPoints> m_paramFloat;
  static thread_local std::array<int, kMaxPathPoints> m_paramFloatExt;
};
