#pragma once

#include "util/Default.h"

class MirelActor;

// Decides the head icon over an actor once its base model is in: the
// action icon over NPCs, the alliance war's team flag over players of an
// alliance group, and in the instant maze the white flag over the maze's
// target objects; any other actor loses its head icon (an NPC's never).
class MirelActorHeadIconControl : public Default<MirelActorHeadIconControl> {
 public:
  static constexpr float FLAG_OFFSET_Y = 0.2f;
  static constexpr float MAZE_FLAG_OFFSET_Y = 0.65f;

  void Refresh(MirelActor& actor);
};
