#pragma once

#include <optional>
#include <string>

#include "features/minigames/skimlet/SkimletStage.h"

namespace gamepack {

// The readable source of a skimlet pack's stage: a JSON object with
// "moveSpeed", "blockMakeTime", "blockMin", "blockMax",
// "blockCreatePosition" [x, z], "jumpPower", "smooth", "gravity", "bird"
// [width, height], "block" {"width", "gap", "column"}, "floor" {"y",
// "height"} and "sounds" (names). A value left out keeps its default.
class SkimletStageSource {
 public:
  // Nothing, with `error` set, when the text is not such an object.
  static std::optional<SkimletStage> Parse(const std::string& json, std::string* error);
};

}  // namespace gamepack
