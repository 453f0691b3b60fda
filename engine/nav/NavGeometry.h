#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// What a navigation mesh is built from: triangles with an area each (1 to
// 16; a polygon of area a gets the flag 1 << (a - 1), which exclude filters
// match) and off-mesh links. Triangles face up when wound clockwise seen
// from above, as the engine's mesh colliders.
//
// Text form, one item a line ('#' starts a comment):
//   v x y z                                 a vertex
//   f i j k [area]                          a triangle of vertices 1..n
//   link x y z x y z radius [bidir [area]]  an off-mesh link (bidir 1 or 0)
struct NavGeometry {
  struct Link {
    float from[3] = {};
    float to[3] = {};
    float radius = 0.5f;
    bool bidirectional = true;
    int area = 1;
  };

  std::vector<float> vertices;  // x, y, z each
  std::vector<int> triangles;   // three vertex indices (0-based) each
  std::vector<int> areas;       // one per triangle
  std::vector<Link> links;

  int AddVertex(float x, float y, float z);
  void AddTriangle(int a, int b, int c, int area = 1);
  // Two triangles over four corners in order (clockwise seen from the front).
  void AddQuad(int a, int b, int c, int d, int area = 1);
  int vertexCount() const { return static_cast<int>(vertices.size() / 3); }

  // Null with a message naming the line when the text is not sound.
  static std::optional<NavGeometry> Parse(std::string_view text, std::string& error);
};

}  // namespace engine
