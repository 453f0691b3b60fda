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

  std::string GetValueStringByKeystring(std::string_view keystr) override {
    const auto it = valueStrings.find(keystr);
    return it == valueStrings.end() ? std::string() : it->second;
  }
  int GetValueById(int id) override {
    Note("GetValueById", id);
    const auto it = values.find(id);
    return it == values.end() ? 0 : it->second;
  }
  std::optional<NatureRow> FindNature(int nature_lv) override {
    const auto it = natures.find(nature_lv);
    if (it == natures.end()) return std::nullopt;
    return it->second;
  }
};
