#pragma once

#include <cstdint>
#include <memory>

#include "data/tables/GameLoadingScreenDataFields.h"

// The guide texts a loading screen may show for a content stage and move type.
class GameLoadingScreenData : public GameLoadingScreenDataFields {
 public:
  using Ptr = std::shared_ptr<GameLoadingScreenData>;

  static Ptr SingleData;

  // The shared row of the content stage whose move types include moveType, or null.
  static Ptr FindSingle(std::int32_t contentStageKey, std::int32_t moveType);
};
