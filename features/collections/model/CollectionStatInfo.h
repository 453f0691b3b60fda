#pragma once

#include <cstdint>
#include <string>

// One stat line of a collection category: the stat, how much of it the
// player gained from completed collections and how much all collections
// of the category can give, with the stat's name key and value format.
class CollectionStatInfo {
 public:
  std::int32_t Order = 0;
  std::int32_t StatKey = 0;
  double StatValue = 0.0;
  double MaxStatvalue = 0.0;
  // The stat's identifier text; the stat filter keys on it.
  std::string StatStr;
  std::string NameStringKey;

  void SetFormat(std::string format) { format_ = std::move(format); }
  // The gained or the greatest value written into the stat's format text.
  std::string GetValueWithSymbol() const;
  std::string GetMaxValueWithSymbol() const;

 private:
  std::string format_;
};
