#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/math/Color.h"
#include "features/minigames/arcade/ArcadeResources.h"
#include "features/minigames/cabinet/GamePackProgram.h"

namespace engine {
class SceneObject;
class Transform;
}  // namespace engine

// What a game pack is made of once its files are read and decoded: where
// its files come from, the maker of a fresh main program for every pack
// set up from them, and its screen's resolution and pixels per unit. The
// cabinet reads it once and keeps it while it lives; every turn-on makes a
// fresh pack of it. A pack of plain scene objects has no main program: it
// builds its objects under the pack and they run once the pack is active;
// its game camera clears to `background`.
struct GamePackSource {
  std::shared_ptr<ArcadeResources> resources;
  std::function<GamePackProgram()> mainRom;
  float width = 256.0f;
  float height = 192.0f;
  int pixelsPerUnit = 16;
  std::function<engine::SceneObject*(engine::Transform* parent)> buildScene;
  engine::Color background{0.0f, 0.0f, 0.0f, 1.0f};
};

// Reads the pack of a pack id; none when it has no files.
using GamePackLoader = std::function<std::optional<GamePackSource>(const std::string& packId)>;
