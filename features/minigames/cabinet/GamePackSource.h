#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "features/minigames/arcade/ArcadeResources.h"
#include "features/minigames/arcade/CMainCore.h"

// What a game pack is made of once loaded: where its files come from, its
// main program, its screen's resolution and pixels per unit, and (for a
// game that leaves the cabinet's focus itself) the hook the cabinet binds
// to leave it.
struct GamePackSource {
  std::unique_ptr<ArcadeResources> resources;
  std::unique_ptr<CMainCore> mainRom;
  float width = 256.0f;
  float height = 192.0f;
  int pixelsPerUnit = 16;
  std::function<void()>* leaveFocus = nullptr;
};

// Loads the pack of a pack id; none when it has no files.
using GamePackLoader = std::function<std::optional<GamePackSource>(const std::string& packId)>;
