#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "data/rows/JsonQuestParameter.h"

// The text form of the quest table: three lists of quests, each created
// empty. The JSON keys are the field names as written; a key the document
// leaves out keeps the field's starting value, and a key the records do not
// know is passed over.
class JsonQuestDataList {
 public:
  std::vector<JsonQuestParameter> Quest;
  std::vector<JsonQuestParameter> Quest_Ranking;
  std::vector<JsonQuestParameter> Quest_Repeat;

  // Reads a document into `out`; false (and `out` untouched) for a text that
  // is not JSON or a field of the wrong JSON type, with the reason in `error`.
  static bool FromJsonText(std::string_view text, JsonQuestDataList& out, std::string* error = nullptr);
  // The document of these lists (none texts and lists as null).
  std::string ToJsonText() const;
};
