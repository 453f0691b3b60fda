#pragma once

#include <cstdint>
#include <memory>

#include "data/store/NullableString.h"
#include "data/tables/GameElementDataFields.h"

// An element index and its type name, read through one shared row.
class GameElementData : public GameElementDataFields {
 public:
  static std::shared_ptr<GameElementData> SingleData;

  // The index of the element type `attribute`; 0 when the table has none.
  static std::int32_t ToNumber(const NullableString& attribute);
  // The type name of element `index`; "" when the table has none.
  static NullableString ToText(std::int32_t index);
};
