#pragma once

#include <memory>
#include <vector>

#include "data/tables/GameBanTextDataFields.h"

// A banned word of the slang filter: chat 0 puts it in the chat list, ID 0
// in the name list.
class GameBanTextData : public GameBanTextDataFields {
 public:
  // Every row of the table in store order, in a new list with room for 9000.
  static std::vector<std::shared_ptr<GameBanTextData>> FindAll();
};
