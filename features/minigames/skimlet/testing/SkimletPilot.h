#pragma once

#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/testing/FrameDriver.h"

class GameManager;

// Plays a built skimlet pack with the primary pointer button, as a player
// would: clicks the start button, taps to start the flight and then presses
// whenever the bird sinks below the middle of the next obstacle gap. It
// finds the game manager once and the obstacles among the game object's
// children, so that its own looking costs little beside the pack's frame.
class SkimletPilot {
 public:
  SkimletPilot(engine::SceneObject* root, engine::testing::FrameDriver& frames) : root_(root), frames_(frames) {}

  void Click(const char* button);
  // One press and release, a frame each.
  void Tap();
  void Start();
  // Flies up to `frameCount` frames or until the game ends.
  void FlyFor(int frameCount);
  // Whether the pilot presses in the coming frame: the bird sinks below the
  // middle of the next obstacle gap.
  bool WantsPress() const;
  engine::SceneObject* Bird() const;
  float BirdY() const;
  int Blocks() const;

 private:
  engine::SceneObject* NextBlock() const;
  GameManager* Manager() const;

  engine::SceneObject* root_;
  mutable engine::Ref<GameManager> manager_;
  engine::testing::FrameDriver& frames_;
};
