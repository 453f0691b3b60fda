#pragma once

#include <cstdint>

// The actor classes as flags; GameSkillKlass.actorKlass holds a set of them.
enum class ActorKlassType : std::uint32_t {
  None = 0x4,
  humanM = 0x8,
  humanW = 0x10,
  Monster = 0x20,
  All = 0x7FFFFFFF,
};

// The value's name ("humanM"); "" for a combination of flags.
const char* ToString(ActorKlassType type);
