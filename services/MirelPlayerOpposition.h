#pragma once

// Elemental attribute of a caster. Values are those used in data and on the wire.
enum class MirelPlayerOpposition : int { None = 0, Fire = 1, Water = 2, Wind = 3, Light = 4, Darkness = 5, Max = 6 };
