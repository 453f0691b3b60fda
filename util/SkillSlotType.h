#pragma once

// Kind of a skill slot. Values are those used in data and on the wire.
enum class SkillSlotType : int { Active = 0, SummonSpawnSkill = 1, RushSkill = 2, Groggy = 3, SummonActiveSkill = 4, WeaponSkill = 5, Reivive = 6, None = 7 };
