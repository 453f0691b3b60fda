/*
 * Feeds arbitrary bytes to the stage file reader and checks what comes back. A refused stage must
 * carry an error text, and an accepted one goes through CheckStage, which holds its counts, frames
 * and door to the game's limits. Nothing is kept between inputs.
 */
#include "features/minigames/ladder/fuzz/LadderStageFileFuzzHarness.h"

#include <algorithm>
#include <string>
#include <vector>

#include "engine/testing/FuzzCheck.h"
#include "features/minigames/ladder/LadderStageFile.h"

namespace {

using engine::testing::FuzzCheck;
using Def = GameDefineBrindle;

void CheckStage(const LadderStage& s) {
  FuzzCheck(s.eats.size() == s.data.eat_count && s.eats.size() <= Def::MAX_STAGE_EAT, "items fit the slots");
  FuzzCheck(s.enemies.size() == s.data.enemy_count && s.enemies.size() <= Def::MAX_STAGE_ENEMY,
            "enemies fit the slots");
  const auto counted = std::count_if(s.eats.begin(), s.eats.end(), [](const Def::EAT& e) { return e.isfood != 0; });
  FuzzCheck(counted <= Def::MAX_EAT_COUNT, "counted items fit the board");
  for (const auto& e : s.eats) FuzzCheck(e.eat_number >= 50 && e.eat_number <= 65, "item frames stay in the action");
  for (const auto& m : s.enemies) FuzzCheck(m.isleft <= 1 && m.enemy_number <= 245, "enemy actions stay in the table");
  // The door's cell is only bound to the map when the stage has a door.
  if (s.data.clearpoint == 1)
    FuzzCheck(s.data.clearpointx < Def::GAME_AREA_BLOCK_WIDTH_COUNT &&
                  s.data.clearpointy < Def::GAME_AREA_BLOCK_HEIGHT_COUNT,
              "the door is a map cell");
}

}  // namespace

std::size_t LadderStageFileFuzzOne(const std::uint8_t* data, std::size_t size) {
  const std::vector<std::uint8_t> bytes(data, data + size);
  const int count = LadderStageFile::StageCount(bytes).value_or(0);
  std::size_t accepted = 0;
  // At most four counted stages are read, plus one past them: a count of 2 reads 1 to 3, and an
  // unreadable count still tries stage 1.
  for (int s = 1; s <= std::min(count, 4) + 1; ++s) {
    std::string error;
    const auto stage = LadderStageFile::Read(bytes, s, &error);
    if (!stage) {
      FuzzCheck(!error.empty(), "a refused stage says why");
      continue;
    }
    CheckStage(*stage);
    accepted = 1;
  }
  return accepted;
}
