#pragma once

// The phases a model-driven directing plays through; their lower-case
// names are the model's animation states and the context of each phase's
// callbacks.
enum class DirectingState : int { none = 0, start = 1, loop = 2, end = 3 };
