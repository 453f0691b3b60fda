#pragma once

// The flight of an item trail: a gained item, an artefact (a curve bowed
// downward, with no effect of its own) or a boss clear.
enum class TrailType : int { GET_ITEM = 0, GET_ARTEFACT = 1, BOSSCLEAR = 2 };
