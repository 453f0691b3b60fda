#pragma once

// The steps of a fishing: cast start, waiting, the skill's ready, cast and
// fire; INVALID when none.
enum class FISHING_STATE { INVALID = -1, START = 0, IDLE = 1, SKILL_READY = 2, SKILL_CAST = 3, SKILL_FIRE = 4, MAX = 5 };
