/*
 * Translates between element type names and their indexes, with both directions reading through
 * the same static row.
 */
#include "data/rows/GameElementData.h"

#include "data/rows/RowLookup.h"
#include "data/store/GameDB.h"

std::shared_ptr<GameElementData> GameElementData::SingleData = std::make_shared<GameElementData>();

std::int32_t GameElementData::ToNumber(const NullableString& attribute) {
  const auto row = RowLookup::Shared(SingleData, [&](auto& r) { return GameDB::Find(attribute, r); });
  // A result of 0 does not tell a miss from a row whose index is 0.
  return row ? row->index : 0;
}

NullableString GameElementData::ToText(std::int32_t index) {
  const auto row = RowLookup::Shared(SingleData, [&](auto& r) { return GameDB::Find(index, r); });
  return row ? row->elementType : NullableString("");
}
