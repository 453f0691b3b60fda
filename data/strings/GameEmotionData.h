#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "data/store/NullableString.h"
#include "data/tables/GameEmotionDataFields.h"

// An emotion: animation, optional effect at a socket ("null": none), icon.
class GameEmotionData : public GameEmotionDataFields {
 public:
  // The shared row of FindSingle, overwritten by every successful call.
  static std::shared_ptr<GameEmotionData> Single;

  static std::shared_ptr<GameEmotionData> Find(std::int32_t key);
  static std::shared_ptr<GameEmotionData> FindSingle(std::int32_t key);
  static std::shared_ptr<GameEmotionData> FindSingle(const NullableString& typestr01);
  static std::vector<std::shared_ptr<GameEmotionData>> FindAll(const NullableString& emotionTab);
};
