/*
 * Composes a small fixed scene from rectangles and one link.
 */
#include "tools/navbuilder/NavSampleGeometry.h"

void NavSampleGeometry::AddRect(engine::NavGeometry& g, float x0, float z0, float x1, float z1, float y0, float y1, int area) {
  // With x0 < x1 and z0 < z1, this corner order turns the normal upwards, which the builder's
  // slope test needs; swapping one pair would make the floor unwalkable.
  int a = g.AddVertex(x0, y0, z0);
  int b = g.AddVertex(x0, y0, z1);
  int c = g.AddVertex(x1, y1, z1);
  int d = g.AddVertex(x1, y1, z0);
  g.AddQuad(a, b, c, d, area);
}

engine::NavGeometry NavSampleGeometry::Plaza() {
  engine::NavGeometry g;
  AddRect(g, 0, 0, 4, 10, 0, 0);
  AddRect(g, 6, 0, 10, 10, 0, 0);
  AddRect(g, 4, 4, 6, 6, 0, 0, 2);
  AddRect(g, 0, 10, 10, 12, 0, 0);
  AddRect(g, 0, -6, 4, -2, 0, 0);
  AddRect(g, 12, 0, 22, 4, 0, 2);
  engine::NavGeometry::Link link;
  link.from[0] = 2, link.from[1] = 0, link.from[2] = 0.5f;
  link.to[0] = 2, link.to[1] = 0, link.to[2] = -2.5f;
  link.radius = 0.5f;
  g.links.push_back(link);
  return g;
}
