#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "features/minigames/skimlet/SkimletStage.h"

// The skimlet pack's stage file ("/game/stage_bin"): the head "SKLT", a
// version, the count of template values, the values in thousandths of a
// unit (little-endian 32-bit), and the sound names, each with its length.
// The file comes from outside: every count, length and value is checked,
// and a file that breaks a bound is refused whole with the reason.
class SkimletStageFile {
 public:
  static constexpr std::uint16_t kVersion = 1;
  static constexpr std::uint16_t kValueCount = 16;
  static constexpr std::size_t kMaxSounds = 16;
  static constexpr std::size_t kMaxSoundName = 32;

  static std::optional<SkimletStage> Read(const std::vector<std::uint8_t>& bytes, std::string* error);
  static std::vector<std::uint8_t> Write(const SkimletStage& stage);
  // The reason a stage's values cannot be played, empty when they can.
  static std::string Check(const SkimletStage& stage);
};
