#pragma once

#include "engine/core/SceneObject.h"
#include "engine/testing/FrameDriver.h"

// Plays a built skimlet pack with the primary pointer button, as a player
// would: clicks the start button, taps to start the flight and then presses
// whenever the bird sinks below the middle of the next obstacle gap.
class SkimletPilot {
 public:
  SkimletPilot(engine::SceneObject* root, engine::testing::FrameDriver& frames) : root_(root), frames_(frames) {}

  void Click(const char* button);
  // One press and release, a frame each.
  void Tap();
  void Start();
  // Flies up to `frameCount` frames or until the game ends.
  void FlyFor(int frameCount);
  engine::SceneObject* Bird() const;
  float BirdY() const;
  int Blocks() const;

 private:
  engine::SceneObject* NextBlock() const;

  engine::SceneObject* root_;
  engine::testing::FrameDriver& frames_;
};
