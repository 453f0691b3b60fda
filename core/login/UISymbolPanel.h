#pragma once

#include "core/DimensionData.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace engine {
class Text;
}

// The symbol of a dimension: its abbreviation from the static data.
class UISymbolPanel : public engine::Behaviour {
 public:
  engine::Ref<engine::Text> TeamNextText;
  engine::Ref<engine::Text> TeamAbbreviationText;

  void Set(const DimensionData& data) { Set(data.key); }
  void Set(int dimensionKey);
};
