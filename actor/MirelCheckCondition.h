#pragma once

class MirelActor;

// Tests made around actor moves.
class MirelCheckCondition {
 public:
  // Whether a server position fix may move the actor now: not while a cut
  // scene plays, an NPC dialog shows or the actor plays an emotion.
  static bool IsCheckFixMove(const MirelActor* actor);
  // The main scene's fade view holds a black screen that stays until it is
  // released (a fade-out only).
  static bool IsCutSceneOnlyFade();
};
