/*
 * Finds the chip type whose value equals an amount exactly, and builds a type's template name.
 */
#include "features/minigames/roulette/MirelChipType.h"

std::optional<MirelChipType> MirelChipTypes::OfAmount(std::int64_t amount) {
  for (MirelChipType type : kAscending) {
    if (Value(type) == amount) return type;
  }
  return std::nullopt;
}

std::string MirelChipTypes::LowerName(MirelChipType type) { return "chip_" + std::to_string(Value(type)); }
