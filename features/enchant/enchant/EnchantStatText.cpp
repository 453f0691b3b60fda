/*
 * Turns a stat id into its display name or a formatted value by way of the stat's view row and its
 * string keys. Without a row the name is empty and the value is formatted with the text of an
 * empty key.
 */
#include "features/enchant/enchant/EnchantStatText.h"

#include "data/rows/GameStateViewData.h"
#include "data/strings/GameStringData.h"
#include "services/StringsFace.h"

std::string EnchantStatText::Name(std::int32_t stat) {
  const GameStateViewData::Ptr row = GameStateViewData::Find_Single(stat);
  return row ? StringsFace::Text(row->stateNameString.str()) : std::string();
}

std::string EnchantStatText::Value(std::int32_t stat, double value) {
  const GameStateViewData::Ptr row = GameStateViewData::Find_Single(stat);
  const NullableString pattern = row ? row->stateNumString : NullableString();
  return GameStringData::InsertValueAtPatternString(NullableString(StringsFace::Text(pattern.str())), value, true);
}
