#pragma once

#include <string>
#include <vector>

#include "features/minigames/ladder/LadderStage.h"

namespace gamepack {

// The readable source of a ladder pack's stages: a JSON object
// {"stages": [stage, ...]}. A stage has "number", "clear_eat_count", an
// optional "door" {"column", "row"}, "map" (11 rows of 31 cells: '.' plain,
// 'O' pit, 'x' nail, 'H' ladder, 'T' a ladder's top), "items" and "enemies"
// (objects with the stage file's field names).
class LadderStageSource {
 public:
  // The stages of the source; empty with `error` set when it is not valid.
  static std::vector<LadderStage> Parse(const std::string& json, std::string* error);
};

}  // namespace gamepack
