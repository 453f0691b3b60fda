/*
 * Runs one input through the stage reader and checks the promises on both outcomes: a refusal
 * gives a reason, and an accepted stage is playable and within its bounds.
 */
#include "features/minigames/skimlet/fuzz/SkimletStageFileFuzzHarness.h"

#include <string>
#include <vector>

#include "engine/testing/FuzzCheck.h"
#include "features/minigames/skimlet/SkimletStageFile.h"

std::size_t SkimletStageFileFuzzOne(const std::uint8_t* data, std::size_t size) {
  using engine::testing::FuzzCheck;
  const std::vector<std::uint8_t> bytes(data, data + size);
  std::string error;
  const auto stage = SkimletStageFile::Read(bytes, &error);
  if (!stage) {
    FuzzCheck(!error.empty(), "a refused file says why");
    return 0;
  }
  FuzzCheck(SkimletStageFile::Check(*stage).empty(), "accepted values can be played");
  FuzzCheck(stage->sounds.size() <= SkimletStageFile::kMaxSounds, "sounds fit the pack");
  for (const auto& name : stage->sounds)
    FuzzCheck(!name.empty() && name.size() <= SkimletStageFile::kMaxSoundName, "sound names fit");
  // Compares whole files, so the reader may not accept a second spelling of a stage that Write
  // would produce differently.
  FuzzCheck(SkimletStageFile::Write(*stage) == bytes, "an accepted file writes back the same");
  return 1;
}
