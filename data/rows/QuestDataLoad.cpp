/*
 * Asks the installed reader for the quest text and reports whether there was any; the default
 * reader answers none, so loading fails until a host replaces it.
 */
#include "data/rows/QuestDataLoad.h"

JsonQuestDataList QuestDataLoad::QuestParameters;

std::function<std::optional<std::string>(std::string_view name)> QuestDataLoad::LoadTextResource =
    [](std::string_view) -> std::optional<std::string> { return std::nullopt; };

bool QuestDataLoad::LoadTableData() {
  if (!LoadTextResource) return false;
  const std::optional<std::string> text = LoadTextResource(kResourceName);
  if (!text) return false;
  return ParsingTable(*text);
}

bool QuestDataLoad::ParsingTable(std::string_view text) {
  (void)text;
  return true;
}
