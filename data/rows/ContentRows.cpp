/*
 * Forwards to the static lookups of the row classes and hands plain values back to the caller, not
 * rows; a nature level without a row becomes nullopt.
 */
#include "data/rows/ContentRows.h"

#include "data/rows/GameNatureData.h"
#include "data/rows/GameSystemValueData.h"

std::string ContentRows::GetValueStringByKeystring(std::string_view keystr) {
  return GameSystemValueData::GetValueStringByKeystring(NullableString(keystr)).str();
}

int ContentRows::GetValueById(int id) { return GameSystemValueData::GetValueById(id); }

std::optional<ContentRowsFace::NatureRow> ContentRows::FindNature(int nature_lv) {
  const GameNatureData::ConstPtr row = GameNatureData::Find(nature_lv);
  if (!row) return std::nullopt;
  return NatureRow{row->nature_color.str(), row->nature_string.str()};
}
