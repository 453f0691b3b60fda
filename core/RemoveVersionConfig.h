#pragma once

#include <string_view>
#include <vector>

#include "core/versions.h"

// The versions file: one record per client base version under "versions".
struct RemoveVersionConfig {
  std::vector<versions> records;

  // Parses the file's text; throws with a message when it is not JSON,
  // has no "versions" array or holds a record of the wrong shape.
  static RemoveVersionConfig Parse(std::string_view text);
};
