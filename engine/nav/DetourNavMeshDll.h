#pragma once

// The native path functions: C calling convention, meshes named by a
// NUL-terminated 8-bit key, positions in the mesh's frame as three floats.
// They work on NavMeshRegistry::Shared(); a load may run on a worker thread
// while other keys are queried. Unless said otherwise a function returns 1
// on success and 0 otherwise (an unknown key, a null pointer, a key longer
// than 1024 bytes).
extern "C" {

// Loads `count` bytes (at most 16 MiB) as the mesh of `key`, replacing any.
// The bytes are not used after the call; a refused file leaves no mesh.
int LoadNavMesh(const char* key, const unsigned char* bytes, int count);
int DestoryNavMesh(const char* key);
// 1 while a mesh is loaded under the key.
int CheckLoadedNavMesh(const char* key);
// The corners of the path from start to end: `points` takes up to 2048
// points (6144 floats), `ext` their marks (1 where an off-mesh link
// starts), `count` how many (0 when there is none).
int SetSmoothGeneratedPath(const char* key, const float* start, const float* end, float* points, int* ext,
                           int* count);
// The same for a straight walk from start towards end along the mesh: the
// start and where the walk ends.
int SetSmoothRaycastPath(const char* key, const float* start, const float* end, float* points, int* ext,
                         int* count);
// 1 when the position lies over the mesh.
int CheckPosition(const char* key, const float* pos);
// Later path queries on the mesh avoid polygons with any of these flags.
int SetExcludeFilter(const char* key, unsigned short mask);
// Writes the height of the polygon under the position; leaves `height`
// unchanged (and returns 0) when there is none.
int GetPolyHeight(const char* key, const float* pos, float* height);
}

namespace engine {
// The point capacity that the path functions' buffers must have.
inline constexpr int kNavPathPointCapacity = 2048;
}  // namespace engine
