#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "data/rows/JsonQuestDataList.h"
#include "data/store/GameData.h"

// The loader of the text form of the quest table from the built-in text
// resource "Tables/Quest". The client's quest definitions are the rows of
// "quest2.db"; this loader accepts the resource's text without reading it,
// so QuestParameters stays as it was made: three empty lists.
class QuestDataLoad : public GameData<QuestDataLoad> {
 public:
  static constexpr const char* kResourceName = "Tables/Quest";

  static JsonQuestDataList QuestParameters;

  // The text of a built-in resource by name, or none. The client has no
  // built-in resources; a host that bundles some installs its reader here.
  static std::function<std::optional<std::string>(std::string_view name)> LoadTextResource;

  // False when there is no "Tables/Quest" resource, else ParsingTable's answer.
  static bool LoadTableData();
  // Accepts any text and leaves QuestParameters unchanged; true.
  static bool ParsingTable(std::string_view text);
  static bool Reload() { return LoadTableData(); }
};
