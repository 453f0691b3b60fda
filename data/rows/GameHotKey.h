#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "data/store/GameData.h"
#include "data/store/NullableString.h"

// One hot key of the developer cheat list. The parsed hot keys live in this
// class's holder under their HotKey text; the first of a text wins.
class GameHotKey : public GameData<GameHotKey> {
 public:
  NullableString Description;
  NullableString HotKey;
  std::int32_t Value = 0;
  bool ShowDescription = false;
  std::optional<std::vector<NullableString>> CheatList;
};
