#pragma once

#include <string_view>

// The number of a servant's rarity text: "normal" 1, "magic" 2, "unique" 3,
// "hero" 4, "legend" 5, "myth" or "mythic" 6, any other text 0.
class ServantRarity {
 public:
  static int Number(std::string_view rarity);
};
