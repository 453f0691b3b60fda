#include "util/Cube.h"

#include <algorithm>
#include <cmath>
#include <functional>

#include "util/CompositeFormat.h"

const int Cube::_directions[6][3] = {{1, -1, 0}, {1, 0, -1}, {0, 1, -1}, {-1, 1, 0}, {-1, 0, 1}, {0, -1, 1}};

std::string Cube::ToString() const {
  return CompositeFormat::Format("{0}, {1}, {2}", {position.x, position.y, position.z});
}

std::size_t Cube::GetHashCode() const {
  return std::hash<float>{}(position.x) ^ (std::hash<float>{}(position.y) << 2) ^ (std::hash<float>{}(position.z) >> 2);
}

float Cube::Length() const {
  return std::max({std::fabs(position.x), std::fabs(position.y), std::fabs(position.z)});
}

Cube Cube::Round() const {
  float r[3] = {std::nearbyint(position.x), std::nearbyint(position.y), std::nearbyint(position.z)};
  float u[3] = {position.x, position.y, position.z};
  float sum = r[0] + r[1] + r[2];
  if (sum != 0.0f) {
    int far = 0;
    for (int i = 1; i < 3; ++i)
      if (std::fabs(r[i] - u[i]) > std::fabs(r[far] - u[far])) far = i;
    r[far] -= sum;
  }
  return Cube(r[0], r[1], r[2]);
}

Cube Cube::direction(int dir) {
  const int* d = _directions[dir];
  return Cube(static_cast<float>(d[0]), static_cast<float>(d[1]), static_cast<float>(d[2]));
}
