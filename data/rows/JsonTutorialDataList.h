#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "data/rows/JsonTutorialData.h"

// The tutorial test file: one object whose member "tutorial" lists the steps.
struct JsonTutorialDataList {
  std::optional<std::vector<JsonTutorialData>> tutorial;

  // False for a text that is not such a document (a member of the wrong
  // JSON type included); `out` is then untouched.
  static bool FromJsonText(std::string_view text, JsonTutorialDataList& out);
};
