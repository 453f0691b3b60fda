#pragma once

#include <cstdint>
#include <string>
#include <vector>

// One dimension (server world) as the client lists it.
class DimensionData {
 public:
  enum class Status : int { FULL = 0, GOOD = 1, NORMAL = 2, BUSY = 3 };
  struct Culture {
    std::string continent;
    std::string language;
  };
  struct RankData {
    int key = 0;
    int rank = 0;
    std::string contiry;
    std::string guid;
    std::string icon;
    std::string name;
    Culture culture;
  };
  struct CultureData {
    Culture culture;
    int rank = 0;
    float ratio = 0.0f;
  };
  struct RecommandData {
    bool isRecommnaded = false;
    int dimentionKeyOrder = 0;
    bool isCountry = false;
    bool isContinent = false;
    bool isLanguage = false;
  };

  int key = 0;
  std::string icon;
  std::string title;
  Status status = Status::FULL;
  std::int64_t population = 0;
  // The dimension's block in the slot range; -1 when the static data has
  // no row for it (its slots cannot be addressed).
  int startSlotIndex = -1;
  std::vector<RankData> lstRankerData;
  std::vector<CultureData> lstCultureData;
  RecommandData recommandData;
};
