#pragma once

#include <string>

class MirelActor;
class MirelState;

// The short hop the local player can trigger while standing or running:
// an extra animation on animator layer 2, guarded by a timer of one hop
// length; a new hop may start after 80% of it.
class MirelActorHopping {
 public:
  static constexpr int kLayer = 2;

  explicit MirelActorHopping(MirelActor& actor);

  bool IsCan() const;
  bool IsActive() const { return isActive_; }
  void SetActive(bool active) { isActive_ = active; }
  // Starts a hop; false when refused.
  bool DoHopping();
  void Stop(bool isRevertAnimation);
  // The hop's timer ran out: the hop is over, its layer keeps its weight
  // while the "hopping" state finishes on its own.
  void OnFinishTimer();
  float HoppingTime() const { return hoppingTime_; }

  // Entering a state other than move, move-to-target or idle cuts a hop.
  static void CheckStop(MirelActor& actor, const MirelState* actorState);
  static bool IsActiveByActor(const MirelActor& actor);

 private:
  static bool IsHopState(int key);

  MirelActor& actor_;
  float hoppingTime_ = -1.0f;
  float activeStartupTime_ = 0.0f;
  std::string timerHash_;
  bool isActive_ = false;
};
