#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "features/minigames/ladder/LadderStage.h"

// The ladder game's stage file: a little-endian stage count and the stage
// records, each naming the absolute offset of the next. The file comes from
// outside: every offset, count and index is checked before it is used, and
// a stage that breaks a bound is refused with the reason.
class LadderStageFile {
 public:
  static constexpr std::size_t kHeadLength = 15;
  static constexpr std::size_t kMapLength = 341;
  static constexpr std::size_t kRecordLength = 24;

  // The stage count; nothing when the file is shorter than its head.
  static std::optional<int> StageCount(const std::vector<std::uint8_t>& bytes);
  // Stage s, counted from 1 and wrapping round the stage count.
  static std::optional<LadderStage> Read(const std::vector<std::uint8_t>& bytes, int stageNumber, std::string* error);
  // The stages one after another, each linked to the next; the counts of
  // items and enemies are those of the records given.
  static std::vector<std::uint8_t> Write(const std::vector<LadderStage>& stages);
};
