/*
 * Answers row lookups as if no row existed: empty text, zero or an empty optional. Zero and empty
 * text could also be real values, so only FindNature shows clearly that a row is missing.
 */
#include "services/NullContentRows.h"

ContentRowsFace& ContentRowsFace::Null() {
  static NullContentRows instance;
  return instance;
}

std::string NullContentRows::GetValueStringByKeystring(std::string_view) { return absent_.Note(), std::string(); }
int NullContentRows::GetValueById(int) { return absent_.Note(), 0; }
std::optional<ContentRowsFace::NatureRow> NullContentRows::FindNature(int) { return absent_.Note(), std::nullopt; }
