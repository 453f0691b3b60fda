/*
 * Puts key checks and engine types in front of the native navigation functions. A refused key
 * yields 0 or false without reaching the native side. Both path searches go through Query, which
 * lends the native function this thread's buffers and copies the counted points out with the
 * capsule offset added; the single-point calls use a small stack array instead.
 */
#include "world/nav/PathGuider.h"

#include <algorithm>
#include <array>
#include <limits>

#include "engine/core/Log.h"
#include "engine/nav/DetourNavMeshDll.h"

// The native path functions receive the buffers without a length, so the two capacities have to
// agree for their writes to fit.
static_assert(PathGuider::kMaxPathPoints == engine::kNavPathPointCapacity);

namespace {
constexpr const char* kTag = "PathGuider";

void ToFloats(const engine::Vector3& v, float out[3]) {
  out[0] = v.x;
  out[1] = v.y;
  out[2] = v.z;
}
}  // namespace

thread_local std::array<float, 3> PathGuider::m_startFloat{};
thread_local std::array<float, 3> PathGuider::m_endFloat{};
// Three floats for each of 2048 points take 24 KB, and the marks below another 8 KB, per thread.
thread_local std::array<float, 3 * PathGuider::kMaxPathPoints> PathGuider::m_paramFloat{};
thread_local std::array<int, PathGuider::kMaxPathPoints> PathGuider::m_paramFloatExt{};

// A C string ends at its first NUL, so "plaza@1\0other" would be read as "plaza@1" and act on that
// mesh.
bool PathGuider::UsableKey(const std::string& key) {
  if (key.find('\0') == std::string::npos) return true;
  engine::Log::Warning(kTag, "a navigation mesh key with an embedded NUL is refused");
  return false;
}

int PathGuider::LoadNavMesh(const std::string& key, std::span<const std::uint8_t> bytes) {
  if (!UsableKey(key)) return 0;
  // The native length is an int; a larger size would change value in the cast below.
  if (bytes.size() > static_cast<std::size_t>(std::numeric_limits<int>::max())) return 0;
  return ::LoadNavMesh(key.c_str(), bytes.data(), static_cast<int>(bytes.size()));
}

int PathGuider::DestoryNavMesh(const std::string& key) { return UsableKey(key) ? ::DestoryNavMesh(key.c_str()) : 0; }

bool PathGuider::CheckLoadedNavMesh(const std::string& key) {
  // The leading :: matters: without it the name finds this member, which accepts the C string
  // through a temporary std::string and would call itself without end.
  return UsableKey(key) && ::CheckLoadedNavMesh(key.c_str()) != 0;
}

bool PathGuider::CheckPosition(const std::string& key, const engine::Vector3& localPos) {
  if (!UsableKey(key)) return false;
  float pos[3];
  ToFloats(localPos, pos);
  return ::CheckPosition(key.c_str(), pos) != 0;
}

bool PathGuider::SetExcludeFilter(const std::string& key, std::uint16_t mask) {
  return UsableKey(key) && ::SetExcludeFilter(key.c_str(), mask) != 0;
}

int PathGuider::GetPolyHeight(const std::string& key, const engine::Vector3& localPos, float& height) {
  // A refused key leaves height untouched too, so callers set it to their fallback beforehand.
  if (!UsableKey(key)) return 0;
  float pos[3];
  ToFloats(localPos, pos);
  return ::GetPolyHeight(key.c_str(), pos, &height);
}

int PathGuider::FindPath(const std::string& key, const engine::Vector3& start, const engine::Vector3& end,
                         const engine::Vector3& capsuleOffset, std::vector<PathGuiderData>& wayPoints, int& count) {
  return Query(&::SetSmoothGeneratedPath, key, start, end, capsuleOffset, wayPoints, count);
}

int PathGuider::FindRaycastPath(const std::string& key, const engine::Vector3& start, const engine::Vector3& end,
                                const engine::Vector3& capsuleOffset, std::vector<PathGuiderData>& wayPoints,
                                int& count) {
  return Query(&::SetSmoothRaycastPath, key, start, end, capsuleOffset, wayPoints, count);
}

int PathGuider::Query(NativePath native, const std::string& key, const engine::Vector3& start,
                      const engine::Vector3& end, const engine::Vector3& capsuleOffset,
                      std::vector<PathGuiderData>& wayPoints, int& count) {
  // Zeroed before the key check so that a refused key also reports no points.
  count = 0;
  if (!UsableKey(key)) return 0;
  // The buffers are not cleared between queries (clearing 32 KB took a
  // sixth of a query's time).
  ToFloats(start, m_startFloat.data());
  ToFloats(end, m_endFloat.data());
  const int result =
      native(key.c_str(), m_startFloat.data(), m_endFloat.data(), m_paramFloat.data(), m_paramFloatExt.data(), &count);
  // The native count is never trusted beyond the buffers.
  count = std::clamp(count, 0, kMaxPathPoints);
  // Only growth happens here: a list of 40 given a 5-point path keeps 35 old records, so callers
  // empty it first or read no further than count.
  if (wayPoints.size() < static_cast<std::size_t>(count)) wayPoints.resize(static_cast<std::size_t>(count));
  for (int i = 0; i < count; ++i) {
    PathGuiderData& point = wayPoints[static_cast<std::size_t>(i)];
    // Coordinates are packed x, y, z, so point 2 starts at index 6; its mark is at index 2.
    const std::size_t at = 3 * static_cast<std::size_t>(i);
    point.pos = engine::Vector3(m_paramFloat[at], m_paramFloat[at + 1], m_paramFloat[at + 2]) + capsuleOffset;
    point.ext = m_paramFloatExt[static_cast<std::size_t>(i)];
  }
  return result;
}
