#pragma once

// The abnormal effects an actor can carry while in its abnormal state.
enum class MirelAbnormalEffectType : int {
  KnockbackPulling = 0,
  Airborne = 1,
  Stun = 2,
  Damage = 3,
  Agro = 4,
  Birth = 5,
  Ice = 6,
  Cold = 7,
  Chill = 8,
  Pertrification = 9,
  Blind = 10,
  Spawn = 11,
  Rigid = 12,
  ChangeDarkMode = 13,
  AnimationStop = 14,
};
