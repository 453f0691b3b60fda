/*
 * Collects the triangles and links a navigation mesh is built from, either through the Add calls
 * or by parsing text line by line. Parse checks the numbers of an item before it stores them
 * through the same Add calls, and stops at the first bad line with its number in the message.
 */
#include "engine/nav/NavGeometry.h"

#include <cmath>
#include <sstream>

namespace engine {

// The returned index is 0-based: the first vertex gives 0.
int NavGeometry::AddVertex(float x, float y, float z) {
  vertices.insert(vertices.end(), {x, y, z});
  return vertexCount() - 1;
}

// Indices are stored as given, so the caller must have added the vertices; Parse checks this
// itself.
void NavGeometry::AddTriangle(int a, int b, int c, int area) {
  triangles.insert(triangles.end(), {a, b, c});
  areas.push_back(area);
}

// Splits along the diagonal a-c; both halves keep the winding of the four corners, so they face
// the same way.
void NavGeometry::AddQuad(int a, int b, int c, int d, int area) {
  AddTriangle(a, b, c, area);
  AddTriangle(a, c, d, area);
}

namespace {

bool ReadFloats(std::istringstream& in, float* out, int n) {
  for (int i = 0; i < n; ++i)
    if (!(in >> out[i]) || !std::isfinite(out[i])) return false;
  return true;
}

bool Rest(std::istringstream& in) {
  std::string extra;
  return !(in >> extra);
}

}  // namespace

std::optional<NavGeometry> NavGeometry::Parse(std::string_view text, std::string& error) {
  NavGeometry g;
  std::istringstream lines{std::string(text)};
  std::string line;
  int number = 0;
  auto fail = [&](const std::string& why) {
    error = "line " + std::to_string(number) + ": " + why;
    return std::nullopt;
  };
  while (std::getline(lines, line)) {
    ++number;
    // Cutting at the '#' before reading lets a comment follow an item; a line left blank is
    // skipped but still counted.
    if (auto hash = line.find('#'); hash != std::string::npos) line.resize(hash);
    std::istringstream in(line);
    std::string word;
    if (!(in >> word)) continue;
    if (word == "v") {
      float p[3];
      if (!ReadFloats(in, p, 3) || !Rest(in)) return fail("a vertex needs three numbers");
      g.AddVertex(p[0], p[1], p[2]);
    } else if (word == "f") {
      int i[3], area = 1;
      if (!(in >> i[0] >> i[1] >> i[2])) return fail("a triangle needs three vertex numbers");
      if (!(in >> area)) area = 1;
      if (!Rest(in)) return fail("unexpected text after the triangle");
      // Vertices must come before the triangles that use them. With three defined, "f 1 2 3"
      // passes and is stored as 0, 1, 2, while "f 1 2 4" is refused.
      for (int k : i)
        if (k < 1 || k > g.vertexCount()) return fail("vertex number " + std::to_string(k) + " is not defined yet");
      if (area < 1 || area > 16) return fail("the area must be 1 to 16");
      g.AddTriangle(i[0] - 1, i[1] - 1, i[2] - 1, area);
    } else if (word == "link") {
      Link link;
      float p[7];
      if (!ReadFloats(in, p, 7) || p[6] <= 0.0f) return fail("a link needs two points and a positive radius");
      std::copy(p, p + 3, link.from);
      std::copy(p + 3, p + 6, link.to);
      link.radius = p[6];
      int bidir = 1;
      if (in >> bidir) in >> link.area;
      link.bidirectional = bidir != 0;
      if (!Rest(in) || link.area < 1 || link.area > 16) return fail("a link's area must be 1 to 16");
      g.links.push_back(link);
    } else {
      return fail("unknown item \"" + word + "\"");
    }
  }
  // Vertices or links alone give no surface to build from. This concerns the whole text, so the
  // message has no line number.
  if (g.triangles.empty()) {
    error = "no triangles";
    return std::nullopt;
  }
  return g;
}

}  // namespace engine
