/*
 * Names affector module keys as compile-time constants in a class that cannot be instantiated.
 */
#pragma once

#include <cstdint>

// The affector module keys that buff effects recognise.
class GameAffectorModulesType {
 public:
  GameAffectorModulesType() = delete;

  // The value is 0, so a zero-initialised key compares equal to DEATH.
  static constexpr std::int32_t DEATH = 0;
  static constexpr std::int32_t KNOCKBACK = 3;
  static constexpr std::int32_t AIRBORNE = 6;
  static constexpr std::int32_t PULL = 7;
  static constexpr std::int32_t RIGID = 18;
  static constexpr std::int32_t TIME_PRISON = 23;
  static constexpr std::int32_t ICE = 202;
  static constexpr std::int32_t PETRIFICATION = 302;
};
