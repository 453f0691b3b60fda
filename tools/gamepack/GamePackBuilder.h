#pragma once

#include <filesystem>
#include <string>

namespace gamepack {

// Builds the game packs' binary files from their readable sources: each
// folder of the source holding "stages.json" is a ladder pack named after
// the folder, whose stage file goes to <out>/<pack id>/game/stage_bin. Every
// stage written is read back with the game's own reader, so a pack the game
// would refuse is not built. A folder holding "stage.json" is a skimlet
// pack, whose stage file goes to the same place.
class GamePackBuilder {
 public:
  // The number of packs built; -1 with `error` set on the first failure.
  static int Build(const std::filesystem::path& source, const std::filesystem::path& out, std::string* error);
};

}  // namespace gamepack
