#pragma once

#include <cstdint>
#include <string>

// What the static data says of one collection: its title, the stat it
// grants with the amount, and whether it is a limited-time collection.
// Built from the collection's key row and the stat's view row; a key
// without a row leaves every text empty and the amount 0.
struct CollectionItemInfo {
  std::string TitleString;
  std::string Stat;
  float StatValue = 0.0f;
  bool IsLimited = false;
  std::string StatTitleString;
  std::string StatValueString;

  static CollectionItemInfo Of(std::int32_t collectionKey);
};
