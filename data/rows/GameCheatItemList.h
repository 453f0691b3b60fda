#pragma once

#include <optional>
#include <vector>

#include "data/store/GameData.h"
#include "data/store/NullableString.h"

// One folder of the developer cheat list: its label and its items, each a
// label and the cheat command lines it sends. The parsed folders live in
// this class's holder, by their position in the document.
class GameCheatItemList : public GameData<GameCheatItemList> {
 public:
  struct GameCheatItem {
    NullableString Lable;
    std::optional<std::vector<NullableString>> CheatList;
  };

  NullableString FolderName;
  std::optional<std::vector<GameCheatItem>> Folder;
};
