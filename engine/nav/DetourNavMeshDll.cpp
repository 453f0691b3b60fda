/*
 * Exposes navigation meshes through a C interface in which callers name a mesh by a string key and
 * get 1 for success or 0 for failure. Each call checks its key, then reaches the mesh through the
 * shared NavMeshRegistry, so a mesh must be loaded under a key before it can be queried. Both path
 * functions go through one template that checks the arguments and runs the given query.
 */
#include "engine/nav/DetourNavMeshDll.h"

#include <cstring>
#include <span>
#include <string>

#include "engine/nav/NavMesh.h"
#include "engine/nav/NavMeshRegistry.h"

using engine::NavMesh;
using engine::NavMeshRegistry;

namespace {

constexpr std::size_t kMaxKey = 1024;
// Stops the build if the two capacities drift apart; the path calls pass kMaxPathPoints as the
// limit, so the output buffers must have room for that many points.
static_assert(engine::kNavPathPointCapacity == NavMesh::kMaxPathPoints);

bool KeyOf(const char* key, std::string& out) {
  if (!key) return false;
  // Looking at up to 1025 bytes tells a key of exactly 1024 characters, which is accepted, from a
  // longer one.
  std::size_t n = strnlen(key, kMaxKey + 1);
  if (n > kMaxKey) return false;
  out.assign(key, n);
  return true;
}

// The returned shared_ptr keeps the mesh alive while the caller holds it, even if its key is
// destroyed meanwhile.
std::shared_ptr<NavMesh> MeshOf(const char* key) {
  std::string k;
  return KeyOf(key, k) ? NavMeshRegistry::Shared().Find(k) : nullptr;
}

template <class Query>
int Path(const char* key, const float* start, const float* end, float* points, int* ext, int* count, Query query) {
  // Cleared first, so a call refused below still reports zero points.
  if (count) *count = 0;
  auto mesh = MeshOf(key);
  if (!mesh || !start || !end || !points || !ext || !count) return 0;
  *count = query(*mesh, start, end, points, ext);
  return *count > 0 ? 1 : 0;
}

}  // namespace

extern "C" {

int LoadNavMesh(const char* key, const unsigned char* bytes, int count) {
  std::string k;
  if (!KeyOf(key, k)) return 0;
  // The registry refuses an empty or oversized span before reading it, and
  // leaves no mesh under the key.
  std::span<const unsigned char> span;
  // Keeps a negative count from being cast to a huge size.
  if (bytes && count > 0) span = std::span(bytes, static_cast<std::size_t>(count));
  return NavMeshRegistry::Shared().Load(k, span) ? 1 : 0;
}

int DestoryNavMesh(const char* key) {
  std::string k;
  return KeyOf(key, k) && NavMeshRegistry::Shared().Destroy(k) ? 1 : 0;
}

int CheckLoadedNavMesh(const char* key) {
  std::string k;
  return KeyOf(key, k) && NavMeshRegistry::Shared().IsLoaded(k) ? 1 : 0;
}

int SetSmoothGeneratedPath(const char* key, const float* start, const float* end, float* points, int* ext,
                           int* count) {
  return Path(key, start, end, points, ext, count, [](NavMesh& m, const float* s, const float* e, float* p, int* x) {
    return m.FindPath(s, e, p, x, NavMesh::kMaxPathPoints);
  });
}

int SetSmoothRaycastPath(const char* key, const float* start, const float* end, float* points, int* ext,
                         int* count) {
  return Path(key, start, end, points, ext, count, [](NavMesh& m, const float* s, const float* e, float* p, int* x) {
    return m.RaycastPath(s, e, p, x, NavMesh::kMaxPathPoints);
  });
}

int CheckPosition(const char* key, const float* pos) {
  auto mesh = MeshOf(key);
  return mesh && pos && mesh->CheckPosition(pos) ? 1 : 0;
}

int SetExcludeFilter(const char* key, unsigned short mask) {
  auto mesh = MeshOf(key);
  if (!mesh) return 0;
  mesh->SetExcludeFlags(mask);
  return 1;
}

int GetPolyHeight(const char* key, const float* pos, float* height) {
  auto mesh = MeshOf(key);
  return mesh && pos && height && mesh->PolyHeight(pos, *height) ? 1 : 0;
}
}
