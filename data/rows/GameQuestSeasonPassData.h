#pragma once

#include <memory>

#include "data/store/NullableString.h"
#include "data/tables/GameQuestSeasonPassDataFields.h"

// One quest of the season pass mission popup.
class GameQuestSeasonPassData : public GameQuestSeasonPassDataFields {
 public:
  using Ptr = std::shared_ptr<GameQuestSeasonPassData>;

  static Ptr SingleData;

  static Ptr Find(const NullableString& quest_id);
  static Ptr Find_Single(const NullableString& quest_id);
};
