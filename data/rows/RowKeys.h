#pragma once

#include <cstdint>
#include <string>
#include <string_view>

// Texts and hashes of the composite keys of the item and shop tables.
// Numbers go into a key as plain decimal integers (a negative one keeps its
// minus sign) and a none text contributes nothing; each table's rule says
// whether the text is upper-cased and whether the text or its legacy hash is
// the key. The rarity names and numbers that the rows' rarity texts use
// live here too.
class RowKeys {
 public:
  RowKeys() = delete;

  // The legacy string hash of a key text.
  static std::int32_t Hash(std::string_view text);
  // The rarity name of a rarity code: 0 "none", 1 "normal", 2 "magic",
  // 3 "unique", 4 "hero", 5 "legend"; "" for any other code.
  static std::string RarityName(std::int32_t rarity);
  // The rarity number of a rarity name, compared after lower-casing:
  // "normal" 1, "magic" 2, "unique" 3, "hero" 4, "legend" 5, "mythic" 6;
  // any other text 0.
  static std::int32_t RarityNumber(std::string_view rarity);
  // The same table compared exactly, letter case included.
  static std::int32_t RarityNumberExact(std::string_view rarity);
  // The soul-stone rarity number of a rarity name, compared after
  // lower-casing: the rarity number less one, so "none", "normal", "" and any
  // other text 0, "magic" 1 up to "mythic" 5.
  static std::int32_t SoulStoneRarityNumber(std::string_view rarity);
};
