#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "data/rows/GameCheatItemList.h"
#include "data/rows/GameHotKey.h"

// The developer cheat list document: the folders and the hot keys, in
// display order; either may be absent.
struct GameCheatInfo {
  std::optional<std::vector<std::shared_ptr<GameCheatItemList>>> UIQuickCheatList;
  std::optional<std::vector<std::shared_ptr<GameHotKey>>> HotKeyList;
};
