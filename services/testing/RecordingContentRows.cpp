/*
 * Answers content lookups from maps that a test fills, with an empty string, 0 or nullopt for a
 * key that isn't there; only GetValueById leaves a line in the log.
 */
#include "services/testing/RecordingContentRows.h"

std::string RecordingContentRows::GetValueStringByKeystring(std::string_view keystr) {
  const auto it = valueStrings.find(keystr);
  return it == valueStrings.end() ? std::string() : it->second;
}

int RecordingContentRows::GetValueById(int id) {
  Note("GetValueById", id);
  const auto it = values.find(id);
  return it == values.end() ? 0 : it->second;
}

std::optional<RecordingContentRows::NatureRow> RecordingContentRows::FindNature(int nature_lv) {
  const auto it = natures.find(nature_lv);
  if (it == natures.end()) return std::nullopt;
  return it->second;
}
