#pragma once

#include <cstdint>

#include "data/store/NullableString.h"

// Where a rank key sits in the ranking window: the category's position and
// key, the rank key, its tab label's text key and its content type.
class GameRankKeyInfoData {
 public:
  std::int32_t _index = 0;
  std::int32_t _categoryKey = 0;
  std::int32_t _rankKey = 0;
  NullableString _rankKeyName;
  std::int32_t _contentType = 0;

  GameRankKeyInfoData() = default;
  GameRankKeyInfoData(std::int32_t index, std::int32_t categoryKey, std::int32_t rankKey, NullableString rankKeyName,
                      std::int32_t contentType)
      : _index(index),
        _categoryKey(categoryKey),
        _rankKey(rankKey),
        _rankKeyName(std::move(rankKeyName)),
        _contentType(contentType) {}

  GameRankKeyInfoData& SetData(std::int32_t index, std::int32_t categoryKey, std::int32_t rankKey,
                               NullableString rankKeyName, std::int32_t contentType) {
    *this = GameRankKeyInfoData(index, categoryKey, rankKey, std::move(rankKeyName), contentType);
    return *this;
  }

  void Clear() { *this = GameRankKeyInfoData(-1, -1, -1, NullableString(), -1); }
};
