#pragma once

// What a dye part shows; the low byte of the part's colour value.
enum class ColorStatus : int { EMPTY = 0, COLOR_PICK = 1, PALLETE = 2 };
