#pragma once

#include <cstdint>

// The native grass visibility functions: C calling convention, grass named
// by a handle that a load returns (0: none). Grass files are ours
// ("MGRS", a little-endian uint32 blade count, then x, y, z per blade as
// floats, in the owner's frame); a file that is not exactly that, holds more
// than kGrassMaxBlades blades or a number that is not finite is refused.
// A load carries the blades into the world by the owner's placement matrix
// (16 floats, row by row). Every function may be called from any thread.
extern "C" {

// Starts the library (again); 1.
std::int32_t init_grass_system(std::int32_t edit_mode);
// Frees every loaded grass.
void destroy_grass_system();
// The handle of the loaded grass, or 0 when the bytes are refused or a
// pointer is null.
std::int64_t load_grass_for_runtime(std::uint32_t hash, const unsigned char* data, std::int32_t length,
                                    const float* world_tm);
void unload_grass_for_runtime(std::int64_t handle);
// The grass the next calls work on.
void set_active_handle(std::int64_t handle);
// The culling camera's six planes (left, right, bottom, top, near, far; each
// normal x, y, z then d, a point p inside when n·p + d >= 0) and position.
void set_camera_frustum(const float* plane, const float* camera_pos);
// Writes the blades of the active grass inside the frustum and within 30
// units of the camera: x, y, z each, at most `max_result_buffer_size` floats,
// and their bounds (minimum x, y, z, then maximum). The number of blades
// written; 0 when nothing is new since the last call (no frustum handed
// over since) and -1 without an active grass or a frustum.
std::int32_t get_visible_positions(float* result, std::int32_t max_result_buffer_size, float* min_max);
// 1 while the handle names loaded grass.
std::int32_t is_loaded_grass_for_runtime(std::int64_t handle);
}

namespace engine {
inline constexpr std::uint32_t kGrassMaxBlades = 200000;
inline constexpr float kGrassMaxDistance = 30.0f;
}  // namespace engine
