#pragma once

// The races of character creation; a race is also the index of its race
// item, model slot and per-race tables.
enum class RaceType { HUMAN_MALE = 0, HUMAN_FAMALE = 1, MAX_RACE = 2 };
