#pragma once

#include <memory>

#include "data/rows/SharedRow.h"
#include "data/tables/GameSmQuestContentsFields.h"

// A quest-dependent servant requirement, found by quest id (typeValue01)
// and contents type ("smstone_get", "smstone_evolution").
class GameSmQuestContents : public GameSmQuestContentsFields {
 public:
  using Ptr = std::shared_ptr<GameSmQuestContents>;

  static SharedRow<GameSmQuestContents> SingleData;

  static Ptr Find(const NullableString& questId, const NullableString& contentsType);
  static Ptr Find_Single(const NullableString& questId, const NullableString& contentsType);
};
