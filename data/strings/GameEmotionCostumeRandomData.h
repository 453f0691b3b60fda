#pragma once

#include <memory>
#include <vector>

#include "data/store/NullableString.h"
#include "data/tables/GameEmotionCostumeRandomDataFields.h"

// An emotion that a costume of an item type may show.
class GameEmotionCostumeRandomData : public GameEmotionCostumeRandomDataFields {
 public:
  static std::vector<std::shared_ptr<GameEmotionCostumeRandomData>> FindAll();
  static std::vector<std::shared_ptr<GameEmotionCostumeRandomData>> FindAll(const NullableString& itemType);
};
