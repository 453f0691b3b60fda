#pragma once

#include <map>
#include <string>

#include "services/ContentRowsFace.h"
#include "services/testing/RecordingDouble.h"

// Content rows for tests: the rows set in the maps, every other one
// missing; each value lookup by id is recorded.
class RecordingContentRows : public ContentRowsFace, public RecordingDouble {
 public:
  std::map<std::string, std::string, std::less<>> valueStrings;
  std::map<int, int> values;
  std::map<int, NatureRow> natures;

  std::string GetValueStringByKeystring(std::string_view keystr) override;
  int GetValueById(int id) override;
  std::optional<NatureRow> FindNature(int nature_lv) override;
};
