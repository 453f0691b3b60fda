#pragma once

// The kinds of map a stage is (a tower floor has an outdoor field and an
// indoor dungeon; the union map is a kind of its own) are the shared
// StageType.
#include "util/StageType.h"

// The world map's area kinds.
enum class MirelAreaType : int { None = 0, Union = 1, Field = 2, Tower = 3, World = 4, Max = 5 };
