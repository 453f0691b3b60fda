/*
 * Sorts the list twice: first by match with the player's culture, to pick at most three dimensions
 * to recommend, then for display with the recommended ones in front. Without a match, the first
 * three dimensions in display order that are not full are marked instead. Ties may land in any
 * order, as std::sort is not stable.
 */
#include "core/MirelDimensionSort.h"

#include <algorithm>

#include "util/StringHelpers.h"

namespace {

// Negative when only x has the flag, so flagged entries come first; 0 passes on to the next
// criterion.
int FlagFirst(bool x, bool y) { return x == y ? 0 : (x ? -1 : 1); }

bool IsFull(const DimensionData& d) { return d.status == DimensionData::Status::FULL; }

bool Matches(const DimensionData& d) {
  return d.recommandData.isCountry || d.recommandData.isContinent || d.recommandData.isLanguage;
}

}  // namespace

int MirelDimensionSort::CompareRecommand(const DimensionData& x, const DimensionData& y) {
  const auto& a = x.recommandData;
  const auto& b = y.recommandData;
  if ((a.dimentionKeyOrder > 0 || b.dimentionKeyOrder > 0) && a.dimentionKeyOrder != b.dimentionKeyOrder) {
    return a.dimentionKeyOrder < b.dimentionKeyOrder ? -1 : 1;
  }
  if (int c = FlagFirst(a.isCountry, b.isCountry)) return c;
  if (int c = FlagFirst(a.isContinent, b.isContinent)) return c;
  return FlagFirst(a.isLanguage, b.isLanguage);
}

int MirelDimensionSort::CompareDimension(const DimensionData& x, const DimensionData& y) {
  const auto& a = x.recommandData;
  const auto& b = y.recommandData;
  if (int c = FlagFirst(a.isRecommnaded, b.isRecommnaded)) return c;
  // The higher status value goes first, so 3 stands before 1.
  if (x.status != y.status) return static_cast<int>(x.status) > static_cast<int>(y.status) ? -1 : 1;
  if (int c = FlagFirst(a.isCountry, b.isCountry)) return c;
  if (int c = FlagFirst(a.isContinent, b.isContinent)) return c;
  return FlagFirst(a.isLanguage, b.isLanguage);
}

void MirelDimensionSort::SetOrder(std::vector<DimensionData>& list) {
  const std::string continent = StringHelpers::Lower(recommandDimensionData.continent);
  const std::string language = StringHelpers::Lower(recommandDimensionData.language);
  for (DimensionData& d : list) {
    auto& r = d.recommandData;
    // Marks are cleared before full dimensions are skipped; a dimension that has filled up since
    // the last call would otherwise keep its old ones.
    r.isRecommnaded = false;
    r.dimentionKeyOrder = 0;
    r.isCountry = false;
    r.isContinent = r.isLanguage = false;
    if (IsFull(d)) continue;
    // A player without a known continent or language matches nothing: an
    // empty value would otherwise recommend every dimension whose culture
    // entries leave that field empty.
    for (const auto& culture : d.lstCultureData) {
      if (!continent.empty() && StringHelpers::Lower(culture.culture.continent) == continent) r.isContinent = true;
      if (!language.empty() && StringHelpers::Lower(culture.culture.language) == language) r.isLanguage = true;
    }
  }
  // Matches must be in front before the count starts: with four of them the cap drops the last,
  // and a continent match wins over a language-only one.
  std::sort(list.begin(), list.end(), [](const auto& x, const auto& y) { return CompareRecommand(x, y) < 0; });
  int recommended = 0;
  for (DimensionData& d : list) {
    if (recommended >= 3) break;
    if (!IsFull(d) && Matches(d)) {
      d.recommandData.isRecommnaded = true;
      ++recommended;
    }
  }
  std::sort(list.begin(), list.end(), [](const auto& x, const auto& y) { return CompareDimension(x, y) < 0; });
  if (recommended > 0) return;
  // The list is already in status order, so marking from the front needs no new sort: with
  // statuses 3, 2, 1, 1, 0 the first three are marked.
  for (DimensionData& d : list) {
    if (recommended >= 3) break;
    if (!IsFull(d)) {
      d.recommandData.isRecommnaded = true;
      ++recommended;
    }
  }
}
