#pragma once

#include <string>
#include <vector>

#include "core/DimensionData.h"

// Orders the dimension list for display and marks up to three dimensions
// as recommended for the player's culture.
class MirelDimensionSort {
 public:
  struct RecommandDimensionData {
    std::string country;
    std::string continent;
    std::string language;
  };
  static inline RecommandDimensionData recommandDimensionData;

  static void SetOrder(std::vector<DimensionData>& list);
  // Negative puts x first.
  static int CompareRecommand(const DimensionData& x, const DimensionData& y);
  static int CompareDimension(const DimensionData& x, const DimensionData& y);
};
