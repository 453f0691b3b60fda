#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include "features/minigames/arcade/ArcadeMemoryResources.h"

// The shipped game packs as the build lays them out (GameCenter/ beside
// the program): under the pack id its game files ("game/action_bin",
// "game/stage_bin"), its numbered pictures ("sprite/<n>.png") and its
// clips ("sounds/<n>", the clip's length in seconds as text); beside the
// packs the engine's 8 x 8 font sheet ("font_8x8.png", 96 glyphs in rows
// of 16). Every file is read whole when the pack loads; a file that cannot
// be read is left out (the game then reports what it misses).
class GamePackFolder {
 public:
  static constexpr int kFontCell = 8;
  static constexpr int kFontGlyphs = 96;

  // GameCenter/ beside the running program.
  static std::filesystem::path DefaultRoot();
  // The pack's files; none when the pack has no folder.
  static std::unique_ptr<ArcadeMemoryResources> Load(const std::filesystem::path& root, const std::string& packId);
  // A PNG picture as an arcade texture (rows from the bottom); none when
  // it cannot be read.
  static std::shared_ptr<ArcadeTexture> ReadPicture(const std::filesystem::path& file);
};
