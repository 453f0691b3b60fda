#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "data/store/NullableString.h"
#include "data/tables/GameContentsMapDataFields.h"

// The content map of "contentsMap2.db": one row per level of every content,
// with the condition that opens it and how its opening is presented. Only
// the keys are preloaded; every lookup asks the store and hands out new rows
// that belong to the caller.
class GameContentsMapData : public GameContentsMapDataFields {
 public:
  using Ptr = std::shared_ptr<GameContentsMapData>;
  using List = std::vector<Ptr>;

  // The keys of all rows in store order, as of the last preload that found
  // rows; none until then.
  static std::optional<std::vector<std::int32_t>> Keys;

  // The start-up preload: replaces Keys when the table has rows, else keeps them.
  static void ReadAllKey();

  static Ptr FindContentMapByKey(std::int32_t key);
  // One row of the content type.
  static Ptr FindByContenttype(const NullableString& contentType);
  // The row of the type's lowest level.
  static Ptr FindFirstLevel(const NullableString& contentsType);
  static Ptr FindContentMap(const NullableString& contentsType, std::int32_t lv);
  // FindContentMap("preset", lv).
  static Ptr GetPresetByContentsType(std::int32_t lv);
  static Ptr FindContentsValue01(const NullableString& contentsType, std::int32_t contentsValue01);
  static Ptr FindContentOpenName(const NullableString& contentsOpenName);
  // Append new rows to `results` (never emptied first).
  static void FindByContentsType(const NullableString& contentType, List& results);
  static void FindContentMapLessEqLv(const NullableString& contentsType, std::int32_t lv, List& results);
};
