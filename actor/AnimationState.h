#pragma once

#include <string>
#include <vector>

// Animation states of an actor model, numbered by position, and the table
// of animator state names (each code's name in lower case) that a model's
// animator provides.
class AnimationState {
 public:
  static constexpr int IDLE01 = 0, IDLE01_TOWN = 1, IDLEACT01 = 2, IDLEACT01_TOWN = 3, RUN = 4, RUN_TOWN = 5,
                       RUNBACK = 6, RUNEND = 7, RUNEND_TOWN = 8, ATTACK = 9, ATTACK_END = 10, BIRTH = 11, DEAD = 12,
                       DEAD2 = 13, DAMAGE = 14, SKILL = 15, SLEEP = 16, ROAMING = 17, FISHING = 18, EMOTION = 19,
                       EMOTION_IDLE = 20, JUMP = 21, SPAWN = 22, ENCOUNTER = 23, ABNORMAL = 24, RESULT_VICTORY = 25,
                       SUMMON_APPEAR = 26, KNOCKBACK = 27, KNOCKBACK_END = 28, MAKING = 29, MAKING_IDLE = 30,
                       GROGGY = 31, AIRBORNE = 32, SHOCK = 33, MAX = 34;

  // Builds the name table once; a second call finds it and does nothing.
  static void Create();
  // Empty until Create has run.
  static const std::vector<std::string>& AnimNames();
};
