#pragma once

// The kinds of map a stage is. A tower floor has an outdoor field and an
// indoor dungeon; the union map is a kind of its own.
enum class StageType : int { FIELD = 0, DUNGEON = 1, TOWN = 2, POCKET = 3, UNION = 4, UNKNOWN = 5, INSTANCE = 6 };

// The world map's area kinds.
enum class MirelAreaType : int { None = 0, Union = 1, Field = 2, Tower = 3, World = 4, Max = 5 };
