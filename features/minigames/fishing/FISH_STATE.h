#pragma once

// What a caught fish does: swims or struggles; INVALID when nothing.
enum class FISH_STATE { INVALID = -1, SWIM = 0, STRUGGLING = 1, MAX = 2 };
