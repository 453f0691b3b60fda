#pragma once

#include <memory>
#include <vector>

#include "data/tables/GameWeatherEffectSetDataFields.h"

// One visual weather effect: its kind, firing frequency, colour and template.
class GameWeatherEffectSetData : public GameWeatherEffectSetDataFields {
 public:
  using Ptr = std::shared_ptr<GameWeatherEffectSetData>;

  // New rows in store order; never null.
  static std::vector<Ptr> FindAll();
};
