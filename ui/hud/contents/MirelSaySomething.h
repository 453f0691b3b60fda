#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Ref.h"

class MirelActor;

// The play scene's help requests: a downed player (dead or groggy) asks
// the local player for rescue with a speech bubble once the local player
// comes near. Every other player that goes down joins the list once per
// downing; an entry leaves it when it has asked or is no longer down.
class MirelSaySomething {
 public:
  static constexpr float kAskDistance = 30.0f;
  static constexpr int kBubbleSeconds = 10;
  static constexpr const char* kAskKey = "UI_Roguelike_plzsaveme";

  // The per-frame step; nothing without a local player actor.
  void Update();
  const std::vector<engine::Ref<MirelActor>>& lstPCDeadSay() const { return _lstPCDeadSay; }

 private:
  void FeedDownedPlayers(const MirelActor& self);
  static bool IsWaiting(const MirelActor& actor);
  static bool IsDown(const MirelActor& actor);

  std::vector<engine::Ref<MirelActor>> _lstPCDeadSay;
  // The players down in the last step, so that one downing asks once (few
  // at a time; the two lists swap each step and keep their storage).
  std::vector<std::int64_t> _down;
  std::vector<std::int64_t> _downNow;
};
