#pragma once

#include <string>

namespace engine {

// Checks one Detour tile before Detour reads it: Detour trusts every count
// and index in a tile, so a tile from outside is read only when its sections
// fill the bytes exactly and every index stays inside its section. The data
// must be aligned for Detour's structures (Detour's own allocator is).
class NavTileCheck {
 public:
  static bool Check(const unsigned char* data, int size, std::string& error);
};

}  // namespace engine
