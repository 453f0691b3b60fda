#pragma once

#include <array>

// How a navigation mesh is built (world units and degrees) and the query
// box its file carries.
struct NavBuildSettings {
  float cellSize = 0.1f;
  float cellHeight = 0.05f;
  float agentHeight = 2.0f;
  float agentRadius = 0.3f;
  float agentMaxClimb = 0.4f;
  float agentMaxSlope = 45.0f;
  float maxEdgeLength = 12.0f;
  float maxSimplificationError = 1.3f;
  float minRegionSize = 2.0f;  // cells along a side
  float mergeRegionSize = 10.0f;
  float detailSampleDistance = 0.6f;
  float detailSampleMaxError = 0.05f;
  // The half extents of the box in which a query point looks for its
  // polygon.
  std::array<float, 3> queryExtents{2.0f, 4.0f, 2.0f};
};
