/*
 * Keeps grass blades in world space and picks out those a camera can see. A load parses the bytes
 * and stores the positions under a new handle; set_active_handle then chooses a grass,
 * set_camera_frustum stores planes and camera on it, and get_visible_positions tests its blades
 * against them. The calls need that order, because a frustum belongs to the grass that was active
 * when it came. The shared state sits in one System, guarded by its mutex.
 */
#include "engine/grass/GrassVisibleComputer.h"

#include <cmath>
#include <cstring>
#include <map>
#include <mutex>
#include <optional>
#include <vector>

namespace {

struct Grass {
  std::vector<float> positions;  // world x, y, z per blade
  // Stays true once a frustum has come, whereas `fresh` drops at each fetch; this is how a fetch
  // tells -1 (no frustum yet) from 0 (nothing new).
  bool hasFrustum = false;
  bool fresh = false;  // a frustum came since the last fetch
  float planes[24] = {};
  float camera[3] = {};
};

struct System {
  std::mutex lock;
  std::map<std::int64_t, Grass> grasses;
  // Handles start at 1, leaving 0 to mean none. Destroying the system does not rewind this, so an
  // old handle cannot come to name newer grass.
  std::int64_t next = 1;
  std::int64_t active = 0;
};

System& Sys() {
  static System system;
  return system;
}

std::uint32_t ReadU32(const unsigned char* p) {
  return static_cast<std::uint32_t>(p[0]) | static_cast<std::uint32_t>(p[1]) << 8 |
         static_cast<std::uint32_t>(p[2]) << 16 | static_cast<std::uint32_t>(p[3]) << 24;
}

float ReadF32(const unsigned char* p) {
  const std::uint32_t bits = ReadU32(p);
  float f;
  std::memcpy(&f, &bits, sizeof f);
  return f;
}

// The blades of a well-formed file, carried into the world.
std::optional<std::vector<float>> Parse(const unsigned char* data, std::int32_t length, const float* m) {
  if (data == nullptr || m == nullptr || length < 8) return std::nullopt;
  if (std::memcmp(data, "MGRS", 4) != 0) return std::nullopt;
  const std::uint32_t count = ReadU32(data + 4);
  if (count > engine::kGrassMaxBlades) return std::nullopt;
  // One blade needs exactly 8 + 12 = 20 bytes. The loop below reads without bounds checks and
  // relies on this; negative lengths were already turned away above.
  if (static_cast<std::uint64_t>(length) != 8u + 12u * static_cast<std::uint64_t>(count)) return std::nullopt;
  for (int i = 0; i < 16; ++i) {
    if (!std::isfinite(m[i])) return std::nullopt;
  }
  std::vector<float> out;
  out.reserve(static_cast<std::size_t>(count) * 3);
  for (std::uint32_t b = 0; b < count; ++b) {
    const unsigned char* p = data + 8 + 12 * b;
    const float x = ReadF32(p), y = ReadF32(p + 4), z = ReadF32(p + 8);
    if (!std::isfinite(x) || !std::isfinite(y) || !std::isfinite(z)) return std::nullopt;
    // The translation is the fourth number of each row (m[3], m[7], m[11]). The last row has to be
    // finite but is not applied.
    out.push_back(m[0] * x + m[1] * y + m[2] * z + m[3]);
    out.push_back(m[4] * x + m[5] * y + m[6] * z + m[7]);
    out.push_back(m[8] * x + m[9] * y + m[10] * z + m[11]);
  }
  return out;
}

bool Visible(const Grass& g, const float* p) {
  for (int i = 0; i < 6; ++i) {
    const float* n = g.planes + 4 * i;
    // A blade exactly on a plane gives 0 and counts as inside.
    if (n[0] * p[0] + n[1] * p[1] + n[2] * p[2] + n[3] < 0.0f) return false;
  }
  const float dx = p[0] - g.camera[0], dy = p[1] - g.camera[1], dz = p[2] - g.camera[2];
  // Compares squares to avoid a root: a blade 35 away gives 1225, more than 900, and is dropped.
  return dx * dx + dy * dy + dz * dz <= engine::kGrassMaxDistance * engine::kGrassMaxDistance;
}

}  // namespace

extern "C" {

std::int32_t init_grass_system(std::int32_t) {
  // destroy_grass_system takes the lock itself; holding it here as well would deadlock, since
  // std::mutex is not recursive.
  destroy_grass_system();
  return 1;
}

void destroy_grass_system() {
  System& s = Sys();
  std::lock_guard<std::mutex> guard(s.lock);
  s.grasses.clear();
  s.active = 0;
}

std::int64_t load_grass_for_runtime(std::uint32_t, const unsigned char* data, std::int32_t length,
                                    const float* world_tm) {
  // Parsing happens before the lock is taken, so a large file does not hold up other threads.
  std::optional<std::vector<float>> blades = Parse(data, length, world_tm);
  if (!blades) return 0;
  System& s = Sys();
  std::lock_guard<std::mutex> guard(s.lock);
  const std::int64_t handle = s.next++;
  s.grasses[handle].positions = std::move(*blades);
  return handle;
}

void unload_grass_for_runtime(std::int64_t handle) {
  System& s = Sys();
  std::lock_guard<std::mutex> guard(s.lock);
  s.grasses.erase(handle);
  if (s.active == handle) s.active = 0;
}

void set_active_handle(std::int64_t handle) {
  System& s = Sys();
  std::lock_guard<std::mutex> guard(s.lock);
  // An unknown handle leaves no grass active rather than keeping the previous one.
  s.active = s.grasses.count(handle) ? handle : 0;
}

void set_camera_frustum(const float* plane, const float* camera_pos) {
  if (plane == nullptr || camera_pos == nullptr) return;
  System& s = Sys();
  std::lock_guard<std::mutex> guard(s.lock);
  const auto it = s.grasses.find(s.active);
  // Without an active grass the frustum is dropped, not kept for a later set_active_handle.
  if (it == s.grasses.end()) return;
  std::memcpy(it->second.planes, plane, sizeof it->second.planes);
  std::memcpy(it->second.camera, camera_pos, sizeof it->second.camera);
  it->second.hasFrustum = true;
  it->second.fresh = true;
}

std::int32_t get_visible_positions(float* result, std::int32_t max_result_buffer_size, float* min_max) {
  System& s = Sys();
  std::lock_guard<std::mutex> guard(s.lock);
  const auto it = s.grasses.find(s.active);
  if (it == s.grasses.end() || !it->second.hasFrustum || result == nullptr || min_max == nullptr) return -1;
  Grass& g = it->second;
  if (!g.fresh) return 0;
  g.fresh = false;
  // Counts whole blades only: room for 10 floats gives 3 blades, and a negative size gives none.
  const std::int32_t capacity = max_result_buffer_size < 0 ? 0 : max_result_buffer_size / 3;
  std::int32_t n = 0;
  for (std::size_t i = 0; i + 2 < g.positions.size() && n < capacity; i += 3) {
    const float* p = g.positions.data() + i;
    if (!Visible(g, p)) continue;
    for (int k = 0; k < 3; ++k) {
      result[3 * n + k] = p[k];
      // The first blade written seeds the bounds, so the caller need not prepare min_max. When no
      // blade is written, min_max keeps its old contents.
      min_max[k] = n == 0 ? p[k] : std::fmin(min_max[k], p[k]);
      min_max[3 + k] = n == 0 ? p[k] : std::fmax(min_max[3 + k], p[k]);
    }
    ++n;
  }
  return n;
}

std::int32_t is_loaded_grass_for_runtime(std::int64_t handle) {
  System& s = Sys();
  std::lock_guard<std::mutex> guard(s.lock);
  return s.grasses.count(handle) ? 1 : 0;
}
}
