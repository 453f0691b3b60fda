#pragma once

#include "actor/SkillTypes.h"

// The kinds a skill slot and the aiming states are sorted by (values as in
// data and on the wire); the skill's own kinds are the actors'.
enum class SkillSlotClickStatus : int { None = 0, ControlSkill = 1, ReserveClient = 2, ReserveServer = 3 };

enum class SkillSlotParticleType : int {
  None = 0,
  Use = 1,
  Active = 2,
  Control_SkillBtn = 3,
  Reserve_Client = 4,
  Reserve_Server = 5,
  Ready = 6,
  Max = 7,
};

// The skill-control states of the control state manager.
enum class MirelControlStateType : int {
  SkillControlDirect = 0,
  SkillControlSelectActor = 1,
  SkillControlSelectPosition = 2,
  Max = 3,
};

// The machines of the local player: its behaviour and its skill aiming.
enum class MirelStateMachineType : int { BehaviorState = 0, SkillControlState = 1, Max = 2 };
