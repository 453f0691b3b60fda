#pragma once

#include <string>
#include <vector>

// The skimlet pack's template values: speeds and times of the play, the
// sizes of the bird, the obstacles and the floor, and the names of the
// sounds its sound manager carries. World units; seconds.
struct SkimletStage {
  float moveSpeed = 3.0f;
  float blockMakeTime = 2.0f;
  float blockMin = -1.0f;
  float blockMax = 1.0f;
  float blockCreateX = 5.0f;
  float blockCreateZ = 10.0f;
  float jumpPower = 4.5f;
  float smooth = 2.0f;
  float gravity = 9.81f;
  float birdWidth = 0.34f;
  float birdHeight = 0.24f;
  float blockWidth = 0.52f;
  float gapHeight = 2.0f;
  float columnHeight = 4.0f;
  float floorY = -2.9f;
  float floorHeight = 1.0f;
  std::vector<std::string> sounds;
};
