#pragma once

#include <string>

#include "engine/math/Color.h"

// One sky setting of the day control: the six face textures, the light,
// the fog and the ambient colours.
struct SkyboxData {
  std::string id;
  std::string front, back, left, right, up, down;
  engine::Color lightColor{0, 0, 0, 0};
  float lightIntensity = 0.0f;
  bool isNight = false;
  engine::Color focusLightColor{0, 0, 0, 0};
  float focusLightIntensity = 0.0f;
  float focusLightRange = 0.0f;
  bool fogUse = false;
  int fogMode = 0;
  float fogDensity = 0.0f;
  float fogStart = 0.0f;
  float fogEnd = 0.0f;
  engine::Color fogColor{0, 0, 0, 0};
  float lifeTime = 0.0f;
  float speed = 0.1f;
  engine::Color landscapeColor{0, 0, 0, 0};
  engine::Color environmentSkyColor{0, 0, 0, 0};
  engine::Color environmentEquatorColor{0, 0, 0, 0};
  engine::Color environmentGroundColor{0, 0, 0, 0};
  std::string environmentFarObject;

  static constexpr float MAX_LIFE_TIME = 10.0f;
};
