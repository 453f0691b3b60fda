#pragma once

// The kinds of map a stage is (a tower floor has an outdoor field and an
// indoor dungeon; the union map is a kind of its own) and the world map's
// area kinds.
#include "util/MirelAreaType.h"
#include "util/StageType.h"
